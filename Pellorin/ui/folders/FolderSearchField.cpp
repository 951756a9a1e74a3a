// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/FolderSearchField.h"

#include "Pellorin/ui/folders/FolderSheetIcons.h"
#include "Pellorin/ui/folders/SheetFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

// Builds a search box from a plain line edit, two symbols and a hand-painted background. The outer
// widget holds only margins and m_chrome; the controls sit inside m_chrome, and paintEvent fills a
// rounded shape behind it. Text changes flow from the line edit through one lambda, which updates
// the clear button and then emits textChanged. The clear button only empties the line edit, so its
// effect reaches listeners by that same path.
FolderSearchField::FolderSearchField(const QString &prompt, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderSearchField"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(14, 0, 14, 10);
    m_chrome = new QWidget(this);
    outer->addWidget(m_chrome);

    auto *row = new QHBoxLayout(m_chrome);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(6);

    const QFont caption = SheetFonts::caption(*this);
    // Both symbols take their size from the caption font's height, so they scale with the text.
    const int symbolSize = QFontMetrics(caption).height();
    auto *magnifier = new QLabel(m_chrome);
    magnifier->setPixmap(FolderSheetIcons::icon(QStringLiteral("search")).pixmap(symbolSize, symbolSize, QIcon::Disabled));
    row->addWidget(magnifier);

    m_field = new QLineEdit(m_chrome);
    m_field->setFrame(false);
    m_field->setPlaceholderText(prompt);
    m_field->setFont(SheetFonts::subheadline(*this));
    // The native macOS focus ring would outline the inner edit instead of the rounded shape.
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The rounded background shows through the borderless field.
    QPalette transparent = m_field->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(transparent);
    row->addWidget(m_field, 1);

    m_clear = new QToolButton(m_chrome);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clear->setAutoRaise(true);
    m_clear->setIcon(FolderSheetIcons::icon(QStringLiteral("clear-text")));
    m_clear->setIconSize(QSize(symbolSize, symbolSize));
    m_clear->setToolTip(tr("Clear"));
    // Without a focus policy, a click on the button leaves the keyboard in the text field.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setVisible(false);
    row->addWidget(m_clear);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        emit textChanged(text);
    });
    connect(m_clear, &QToolButton::clicked, m_field, &QLineEdit::clear);
}

QString FolderSearchField::text() const
{
    return m_field->text();
}

void FolderSearchField::setText(const QString &text)
{
    m_field->setText(text);
}

void FolderSearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The geometry of m_chrome is in this widget's coordinates, so the outer margins stay
    // unpainted: at a width of 320 the shape is 320 - 14 - 14 = 292 wide.
    shape.addRoundedRect(QRectF(m_chrome->geometry()), 10, 10);
    painter.fillPath(shape, palette().color(QPalette::Base));
}
