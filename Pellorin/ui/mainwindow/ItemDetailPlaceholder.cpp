// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemDetailPlaceholder.h"

#include "Pellorin/app/AppIcons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shows a dimmed document icon above a line of hint text in the palette's placeholder colour; the
// constructor builds it all once, and the parent widget owns the labels.
QColor secondary(const QWidget &widget)
{
    return widget.palette().color(QPalette::PlaceholderText);
}

} // namespace

ItemDetailPlaceholder::ItemDetailPlaceholder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("itemDetailPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    // This stretch and the one added last share the spare height equally, which keeps the icon and
    // text vertically centred at any size.
    layout->addStretch();

    auto *symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("placeholderSymbol"));
    symbol->setPixmap(AppIcons::icon(QStringLiteral("document")).pixmap(48, 48, QIcon::Disabled));
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *text = new QLabel(tr("Select an item to view details"), this);
    text->setObjectName(QStringLiteral("placeholderText"));
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, secondary(*text));
    text->setPalette(palette);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
}
