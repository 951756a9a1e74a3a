// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ItemViewerPane.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/CenteredClusterLayout.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ReaderTypographyControls.h"
#include "Pellorin/viewer/views/ViewerModeControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a header row (title, mode controls, typography buttons) over the content tabs and passes
// each item to both. The controls and the tabs share one view model and one navigation state, so a
// tab chosen in either place reaches the other through the model's signal. setItem() resets that
// shared state first, then updates the header, and gives the item to the tabs last, as that may
// change the selected tab.
ItemViewerPane::ItemViewerPane(QWidget *parent)
    : QWidget(parent), m_model(new ItemDetailViewModel(this)), m_navState(new ReaderNavigationState(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = m_header = new QWidget(this);
    header->setObjectName(QStringLiteral("itemViewerHeader"));
    auto *row = new CenteredClusterLayout(12, header);
    row->setContentsMargins(12, 6, 12, 6);
    m_title = new QLabel(header);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setMinimumWidth(0);
    // An ignored width hint keeps a long title from forcing the row, and with it the pane, to grow
    // wider.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_title);
    m_controls = new ViewerModeControls(m_model, m_navState, header);
    row->addWidget(m_controls);
    // The reader's and the Markdown page's typography, beside the switcher
    // while one of them is shown (the detail pane's toolbar takes it over).
    auto *trailing = new QWidget(header);
    auto *trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->addStretch();
    for (SnapshotType tab : {SnapshotType::article, SnapshotType::markdown}) {
        auto *button = new ReaderTypographyToolbarButton(m_navState, tab, trailing);
        button->setObjectName(QStringLiteral("typography-") + rawValue(tab));
        trailingRow->addWidget(button);
        m_typography[tab] = button;
    }
    row->addWidget(trailing);
    column->addWidget(header);
    connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, &ItemViewerPane::showTypographyFor);
    // The signal fires only on a change, so the starting tab is applied by hand; the model starts
    // on html, which hides both buttons.
    showTypographyFor(m_model->selectedFormat());

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    m_tabs = new ItemContentTabView(m_model, m_navState, this);
    column->addWidget(m_tabs, 1);
    // Nothing is shown yet; setItem() reveals the header with the first item.
    m_header->hide();
}

void ItemViewerPane::setItem(std::shared_ptr<Item> item)
{
    // The same test as in ItemContentTabView::setItem(), so both treat an item as new in the same
    // cases. Setting the same uuid again leaves the navigation state and the revealed Reader
    // alone.
    const bool otherItem = !m_item || !item || m_item->uuid() != item->uuid();
    m_item = item;
    if (otherItem) {
        // A new item starts with its shown addresses and the Reader folded away.
        m_navState->reset();
        m_model->setReaderRevealed(false);
    }
    // Without an item there is nothing to switch between.
    m_header->setVisible(m_item != nullptr);
    m_title->setText(m_item ? m_item->title() : QString());
    m_title->setToolTip(m_item ? m_item->url() : QString());
    // Covers both calls, because m_tabs->setItem() can move the selection that the controls
    // follow.
    m_controls->setAnimationsSuspended(true);
    m_controls->setItem(m_item);
    m_tabs->setItem(m_item);
    m_controls->setAnimationsSuspended(false);
}

// Null for tabs other than article and markdown, which have no button.
ReaderTypographyToolbarButton *ItemViewerPane::typographyButton(SnapshotType tab) const
{
    const auto found = m_typography.find(tab);
    return found == m_typography.end() ? nullptr : found->second;
}

void ItemViewerPane::showTypographyFor(SnapshotType format)
{
    for (const auto &[tab, button] : m_typography) {
        // Going from article to markdown closes the article button's controls before hiding it, so
        // they are not left open for a tab that is no longer shown.
        if (tab != format)
            button->setShowControls(false);
        button->setVisible(tab == format);
    }
}
