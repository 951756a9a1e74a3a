// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ViewerModeControls.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/BackForwardControls.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ViewerModeSwitcher.h"
#include "platform/objectstore/ModelContext.h"

#include <QHBoxLayout>

// Keeps the switcher and the back/forward buttons matched to the current item and the model's
// selection. Model signals and changes of the item's two format flags all end in rebuild, which
// reads the state afresh and passes it down. The model may be null, and the back/forward buttons
// exist only when a navigation state was given.
ViewerModeControls::ViewerModeControls(ItemDetailViewModel *model, ReaderNavigationState *navState, QWidget *parent)
    : QWidget(parent), m_model(model), m_switcher(new ViewerModeSwitcher(model, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (navState) {
        m_backForward = new BackForwardControls(navState, model ? model->selectedFormat() : SnapshotType::html, this);
        row->addWidget(m_backForward, 0, Qt::AlignVCenter);
    }
    row->addWidget(m_switcher, 0, Qt::AlignVCenter);
    if (m_model) {
        // The user's own moves animate; a new item or version does not.
        connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, [this] { rebuild(true); });
        connect(m_model, &ItemDetailViewModel::readerRevealedChanged, this, [this] { rebuild(true); });
    }
    rebuild(false);
}

void ViewerModeControls::setItem(std::shared_ptr<Item> item)
{
    // Without this, changes to the previous item would still trigger rebuilds.
    disconnect(m_itemWatch);
    m_item = std::move(item);
    if (m_item && m_item->context()) {
        // Only compared in the handler, never followed.
        ModelObject *watched = m_item.get();
        m_itemWatch = connect(m_item->context(), &ModelContext::objectChanged, this,
                              [this, watched](ModelObject *object, const QString &property) {
                                  if (object == watched
                                      && (property == QLatin1String("hasHtmlFormat") || property == QLatin1String("hasMarkdownFormat")))
                                      rebuild(false);
                              });
    }
    // A null item comes here too: both flags count as false, which leaves Reader and Live.
    rebuild(false);
}

void ViewerModeControls::rebuild(bool animated)
{
    const bool hasHTML = m_item && m_item->hasHtmlFormat();
    const bool hasMarkdown = m_item && m_item->hasMarkdownFormat();
    if (m_backForward && m_model)
        m_backForward->setTab(m_model->selectedFormat());
    // Goes before setModes, because a segment gets its chevron only when it is built while
    // collapsing is allowed.
    m_switcher->setCanCollapse(hasHTML && hasMarkdown);
    m_switcher->setModes(viewerModes(hasHTML, hasMarkdown, m_switcher->isReaderOpen()), animated && !m_animationsSuspended);
}
