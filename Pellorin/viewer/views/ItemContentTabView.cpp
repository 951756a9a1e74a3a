// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ItemContentTabView.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/LiveWebView.h"
#include "Pellorin/viewer/views/MarkdownReaderView.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/SavedWebView.h"
#include "platform/objectstore/ModelContext.h"

#include <QApplication>
#include <QStackedLayout>

namespace {

// Keeps a viewer widget for each opened tab in a stacked layout and shows the one the view model
// selects. The factories here return a new viewer with a closure that hands it a later item; the
// closure holds a guarded pointer, so it does nothing once the widget is gone. Tab changes arrive
// through the model's selectedFormatChanged signal and go to visit(), which makes the viewer on
// first use. A different item picks its first tab before old viewers are dropped, because the
// chosen tab decides which viewer may be reused.
ItemContentTabView::Viewer articleReader(const std::shared_ptr<Item> &item, ReaderNavigationState *navState,
                                         std::function<void()> onShowSaved, QWidget *parent)
{
    auto *view = new ArticleReaderView(item, navState, parent);
    view->setOnShowSaved(std::move(onShowSaved));
    QPointer<ArticleReaderView> guarded = view;
    return {view, [guarded](const std::shared_ptr<Item> &next) {
                if (guarded)
                    guarded->setItem(next);
            }};
}

ItemContentTabView::ReaderFactory &defaultReaderFactory()
{
    static ItemContentTabView::ReaderFactory factory = &articleReader;
    return factory;
}

// Works for a View that has an (item, navState, parent) constructor and a setItem() method.
template <typename View>
ItemContentTabView::Viewer contentViewer(const std::shared_ptr<Item> &item, ReaderNavigationState *navState, QWidget *parent)
{
    auto *view = new View(item, navState, parent);
    QPointer<View> guarded = view;
    return {view, [guarded](const std::shared_ptr<Item> &next) {
                if (guarded)
                    guarded->setItem(next);
            }};
}

} // namespace

// Views already built keep the factory they copied in their constructor; only later ones get the
// new one.
void ItemContentTabView::setDefaultReaderFactory(ReaderFactory factory)
{
    defaultReaderFactory() = std::move(factory);
}

ItemContentTabView::ItemContentTabView(QWidget *parent)
    : ItemContentTabView(nullptr, nullptr, parent)
{
}

// A null model or navigation state is replaced by one parented to this view; those passed in are
// not reparented.
ItemContentTabView::ItemContentTabView(ItemDetailViewModel *model, ReaderNavigationState *navState, QWidget *parent)
    : QWidget(parent), m_model(model ? model : new ItemDetailViewModel(this)),
      m_navState(navState ? navState : new ReaderNavigationState(this)), m_readerFactory(defaultReaderFactory()),
      m_stack(new QStackedLayout(this)), m_empty(new QWidget(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    // Added first, so it is the current page until a viewer is shown.
    m_stack->addWidget(m_empty);
    // The article tab has no entry here: makeViewer() sends it to m_readerFactory, which takes one
    // more argument.
    m_factories[SnapshotType::html] = &contentViewer<SavedWebView>;
    m_factories[SnapshotType::markdown] = &contentViewer<MarkdownReaderView>;
    m_factories[SnapshotType::live] = &contentViewer<LiveWebView>;
    connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, &ItemContentTabView::onSelectedFormatChanged);
}

ItemContentTabView::~ItemContentTabView() = default;

// The factory is looked up when a viewer is made, so one already open for this tab stays as it is.
void ItemContentTabView::setViewerFactory(SnapshotType tab, ViewerFactory factory)
{
    m_factories[tab] = std::move(factory);
}

QSet<SnapshotType> ItemContentTabView::visitedFormats() const
{
    QSet<SnapshotType> tabs;
    for (const auto &[tab, viewer] : m_viewers)
        tabs.insert(tab);
    return tabs;
}

QWidget *ItemContentTabView::viewer(SnapshotType tab) const
{
    const auto found = m_viewers.find(tab);
    return found == m_viewers.end() ? nullptr : found->second.widget;
}

void ItemContentTabView::setItem(std::shared_ptr<Item> item)
{
    // Has to be worked out before m_item is overwritten. A missing item on either side counts as a
    // change, so the first item after none takes the full path.
    const bool otherItem = !m_item || !item || m_item->uuid() != item->uuid();
    m_item = std::move(item);
    // Renewed even for the same uuid, since the new pointer may be another object and the watch
    // compares addresses.
    watchItem();
    // Same item again: the selection and every open viewer stay, and each viewer that can take the
    // item gets it.
    if (!otherItem) {
        for (auto &[tab, viewer] : m_viewers) {
            if (viewer.setItem)
                viewer.setItem(m_item);
        }
        return;
    }
    m_hasInitialized = false;
    if (!m_item) {
        dropViewersExcept(SnapshotType::info);
        // Called directly because visit() returns early when there is no item.
        showSelected();
        return;
    }
    // Must run before resetVisited(), which keeps the viewer of whatever tab is selected by then.
    initializeSelectionIfNeeded();
    resetVisited();
}

void ItemContentTabView::watchItem()
{
    disconnect(m_itemWatch);
    if (!m_item || !m_item->context())
        return;
    // Only compared, never dereferenced; m_item keeps the object alive until the next call
    // replaces the connection.
    ModelObject *watched = m_item.get();
    m_itemWatch = connect(m_item->context(), &ModelContext::objectChanged, this,
                          [this, watched](ModelObject *object, const QString &property) {
                              if (object == watched
                                  && (property == QLatin1String("hasHtmlFormat") || property == QLatin1String("hasMarkdownFormat")))
                                  revalidateSelection();
                          });
}

void ItemContentTabView::initializeSelectionIfNeeded()
{
    if (m_hasInitialized || !m_item)
        return;
    // Set before the selection changes, because the signal runs slots at once and a nested call
    // must not choose again. An item with both HTML and Markdown gets html, one with Markdown
    // alone gets markdown, and one with neither gets live.
    m_hasInitialized = true;
    // The reader is never the first choice: it has to extract before it shows anything.
    m_model->setSelectedFormat(m_item->hasHtmlFormat() ? SnapshotType::html
                               : m_item->hasMarkdownFormat() ? SnapshotType::markdown
                                                             : SnapshotType::live);
}

void ItemContentTabView::revalidateSelection()
{
    if (!m_item)
        return;
    bool reset = false;
    switch (m_model->selectedFormat()) {
    case SnapshotType::markdown:
        reset = !m_item->hasMarkdownFormat();
        break;
    case SnapshotType::html:
        reset = !m_item->hasHtmlFormat();
        break;
    // The reader is left only when the HTML has gone and Markdown is there instead, as after a
    // conversion. With neither format it stays selected.
    case SnapshotType::article:
        reset = !m_item->hasHtmlFormat() && m_item->hasMarkdownFormat();
        break;
    default:
        break;
    }
    if (!reset)
        return;
    // Without this, initializeSelectionIfNeeded() would return at once and the vanished format
    // would stay selected.
    m_hasInitialized = false;
    initializeSelectionIfNeeded();
    resetVisited();
}

void ItemContentTabView::resetVisited()
{
    const SnapshotType keep = m_model->selectedFormat();
    dropViewersExcept(keep);
    // The kept viewer may still show the previous item, so it is handed the current one: going
    // from one HTML item to another reuses the same widget. One without setItem is dropped
    // instead, and visit() below makes it anew.
    if (const auto kept = m_viewers.find(keep); kept != m_viewers.end()) {
        if (kept->second.setItem) {
            kept->second.setItem(m_item);
        } else {
            dropViewersExcept(SnapshotType::info);
        }
    }
    visit(keep);
}

void ItemContentTabView::dropViewersExcept(SnapshotType keep)
{
    for (auto it = m_viewers.begin(); it != m_viewers.end();) {
        if (it->first == keep) {
            ++it;
            continue;
        }
        if (QWidget *widget = it->second.widget) {
            // Taking a widget out of the layout neither hides it nor changes its parent, hence
            // hide(). deleteLater() waits for the event loop, so a viewer whose own signal led
            // here is not destroyed in the middle of its call.
            m_stack->removeWidget(widget);
            widget->hide();
            widget->deleteLater();
        }
        it = m_viewers.erase(it);
    }
}

ItemContentTabView::Viewer ItemContentTabView::makeViewer(SnapshotType tab)
{
    if (tab == SnapshotType::html || tab == SnapshotType::markdown || tab == SnapshotType::live) {
        const auto factory = m_factories.find(tab);
        if (factory != m_factories.end() && factory->second)
            return factory->second(m_item, m_navState, this);
        return {};
    }
    // Stays empty when the item has no saved HTML. The model is held weakly, as the reader may
    // keep the callback for longer than the model lives.
    std::function<void()> onShowSaved;
    if (m_item && m_item->hasHtmlFormat()) {
        QPointer<ItemDetailViewModel> model = m_model;
        onShowSaved = [model] {
            if (model)
                model->setSelectedFormat(SnapshotType::html);
        };
    }
    if (!m_readerFactory)
        return {};
    return m_readerFactory(m_item, m_navState, std::move(onShowSaved), this);
}

void ItemContentTabView::visit(SnapshotType tab)
{
    if (!m_item)
        return;
    // A tab that already has a viewer is only brought to the front, which is what preserves its
    // page state.
    if (!m_viewers.count(tab)) {
        Viewer made = makeViewer(tab);
        if (!made.widget)
            return;
        m_stack->addWidget(made.widget);
        m_viewers[tab] = std::move(made);
    }
    showSelected();
}

void ItemContentTabView::showSelected()
{
    QWidget *selected = viewer(m_model->selectedFormat());
    m_stack->setCurrentWidget(selected ? selected : m_empty);
}

void ItemContentTabView::onSelectedFormatChanged(SnapshotType format)
{
    visit(format);
    // Keys typed next must not reach a viewer that just went to the background.
    if (QWidget *window = QApplication::activeWindow()) {
        if (QWidget *focus = window->focusWidget())
            focus->clearFocus();
    }
}

void ItemContentTabView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Does nothing once a tab has been chosen for the item, so hiding and showing the view keeps
    // the user's tab.
    initializeSelectionIfNeeded();
    visit(m_model->selectedFormat());
}
