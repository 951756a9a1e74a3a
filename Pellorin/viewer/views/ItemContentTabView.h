// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class Item;
class QStackedLayout;

// The content area of the detail pane: the viewer of the selected tab, with
// every tab opened for the current item kept alive behind it, so switching
// back shows the page as it was left (scroll position and followed links
// included) without loading it again. It picks an item's first tab, starts
// afresh when the item changes, and moves the selection when the version
// shown goes away (a conversion, or its undo).
class ItemContentTabView : public QWidget
{
    Q_OBJECT
public:
    // A viewer made for a tab; `setItem` takes a later item of the same tab
    // (absent: the viewer is made anew for it).
    struct Viewer {
        QWidget *widget = nullptr;
        std::function<void(const std::shared_ptr<Item> &)> setItem;
    };
    using ViewerFactory = std::function<Viewer(const std::shared_ptr<Item> &item, ReaderNavigationState *navState, QWidget *parent)>;
    // The reader also gets the way back to the saved page: empty for an item
    // without one.
    using ReaderFactory = std::function<Viewer(const std::shared_ptr<Item> &item, ReaderNavigationState *navState,
                                               std::function<void()> onShowSaved, QWidget *parent)>;

    // The reader every new content area makes (the article reader unless replaced).
    static void setDefaultReaderFactory(ReaderFactory factory);

    // With its own view model and navigation state.
    explicit ItemContentTabView(QWidget *parent = nullptr);
    ItemContentTabView(ItemDetailViewModel *model, ReaderNavigationState *navState, QWidget *parent = nullptr);
    ~ItemContentTabView() override;

    const std::shared_ptr<Item> &item() const { return m_item; }
    void setItem(std::shared_ptr<Item> item);

    ItemDetailViewModel *model() const { return m_model; }
    ReaderNavigationState *navState() const { return m_navState; }

    // Replaces the viewer of one tab ("html", "markdown", "live").
    void setViewerFactory(SnapshotType tab, ViewerFactory factory);
    void setReaderFactory(ReaderFactory factory) { m_readerFactory = std::move(factory); }

    // The tabs whose viewers are alive, and the viewer of one (none when not opened).
    QSet<SnapshotType> visitedFormats() const;
    QWidget *viewer(SnapshotType tab) const;

    void initializeSelectionIfNeeded();
    void revalidateSelection();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void visit(SnapshotType tab);
    void resetVisited();
    void dropViewersExcept(SnapshotType keep);
    void showSelected();
    void onSelectedFormatChanged(SnapshotType format);
    Viewer makeViewer(SnapshotType tab);
    void watchItem();

    QPointer<ItemDetailViewModel> m_model;
    QPointer<ReaderNavigationState> m_navState;
    std::shared_ptr<Item> m_item;
    std::map<SnapshotType, ViewerFactory> m_factories;
    ReaderFactory m_readerFactory;
    bool m_hasInitialized = false;
    std::map<SnapshotType, Viewer> m_viewers;
    QStackedLayout *m_stack;
    QWidget *m_empty;
    QMetaObject::Connection m_itemWatch;
};
