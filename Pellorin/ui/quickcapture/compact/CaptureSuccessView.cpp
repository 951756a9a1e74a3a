// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/quickcapture/compact/CaptureSuccessView.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/model/Item.h"

#include <QLabel>
#include <QVBoxLayout>

// Shows a green check symbol, a headline and the title of the captured item. The title label gets
// its text from setItem, where a null item clears it.
CaptureSuccessView::CaptureSuccessView(QWidget *parent)
    : StatusCard(8, 12, parent)
{
    setObjectName(QStringLiteral("captureSuccess"));
    auto *symbol = new QLabel(this);
    symbol->setPixmap(tinted(AppIcons::icon(QStringLiteral("checkmark")), 32, QColor(52, 199, 89)));
    column()->addWidget(symbol, 0, Qt::AlignHCenter);
    column()->addWidget(headlineLabel(tr("Captured Successfully!"), this));
    m_title = captionLabel(this);
    m_title->setObjectName(QStringLiteral("itemTitle"));
    // Two lines at most: a long title is cut below the second.
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The limit is worked out once from the label's current font: a line spacing of 15 gives 30
    // pixels, and a font set later would not change it.
    m_title->setMaximumHeight(2 * m_title->fontMetrics().lineSpacing());
    column()->addWidget(m_title);
}

void CaptureSuccessView::setItem(const std::shared_ptr<Item> &item)
{
    m_title->setText(item ? item->title() : QString());
}
