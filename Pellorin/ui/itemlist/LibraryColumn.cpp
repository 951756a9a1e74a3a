// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryColumn.h"

#include "FaviconStore.h"
#include "ItemListView.h"
#include "ItemRowDelegate.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/ContentView.h"
#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/viewer/views/ItemViewerPane.h"
#include "platform/core/NotificationCenter.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>

namespace LibraryColumn {

// Builds the item list for one library screen and joins it to its window, mostly through signals.
// App state changes refresh the list, its context menu borrows the window's own menu actions, and
// a sort button goes into the main toolbar if there is one. Opening a crawl swaps the list's scope
// and stores the earlier one in state shared with the back handler, which restores it. The factory
// registered at the end sets the list beside a viewer pane that follows its selected item.
ItemListView *make(ContentView &contentView, AppState &appState, QWidget *parent)
{
    auto *list = new ItemListView(ItemListEnvironment::fromAppState(appState), parent);
    QPointer<ItemListView> guarded(list);
    // The export side keeps this function, so it may be asked after the list is gone; the guard
    // then yields no items.
    contentView.selectionExport().setTargetProvider([guarded] {
        return guarded ? guarded->actionTargetItems() : SelectionExport::Items();
    });
    QObject::connect(&appState, &AppState::itemListBackTargetDescriptionChanged, list, &ItemListView::updateBackBar);
    QObject::connect(&appState, &AppState::libraryRootURLChanged, list, &ItemListView::refresh);

    // The window's Item menu, on the rows the menu opens on (the list's selection).
    list->setContextMenuHook([list](QMenu &menu, const ItemListView::Items &) {
        // Looked up when the hook runs, not when the list is built, so it works on the menus the
        // window has at that moment. Without a DeleteSelection action, or a menu holding it,
        // nothing is added.
        const auto *remove = list->window()->findChild<QAction *>(QStringLiteral("DeleteSelection"));
        for (QMenu *itemMenu : list->window()->findChildren<QMenu *>()) {
            if (remove && itemMenu->actions().contains(remove)) {
                // These are the same QAction objects as in the window's menu, not copies, so their
                // enabled state and handlers are shared.
                menu.addActions(itemMenu->actions());
                return;
            }
        }
    });

    // The orders, until the window's own toolbar lays out its buttons.
    if (auto *toolbar = contentView.window()->findChild<QToolBar *>(QStringLiteral("mainToolbar"))) {
        auto *sort = new QToolButton(toolbar);
        sort->setObjectName(QStringLiteral("itemListSort"));
        sort->setText(ItemListView::tr("Sort"));
        sort->setToolTip(ItemListView::tr("Sort"));
        sort->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(sort);
        // Refilled at each opening, so the entries match the list's current order. The list is the
        // context because the button belongs to the toolbar: once the list is destroyed, the
        // handler no longer runs.
        QObject::connect(menu, &QMenu::aboutToShow, list, [list, menu] {
            menu->clear();
            list->fillSortMenu(*menu);
        });
        sort->setMenu(menu);
        toolbar->addWidget(sort);
    }

    FaviconStore &favicons = FaviconStore::shared();
    list->delegate()->setFaviconProvider([&favicons](const QString &domain) { return favicons.icon(domain); });
    // Icons are asked for while rows are painted, so a repaint of the viewport is enough to show
    // new ones.
    QObject::connect(&favicons, &FaviconStore::versionChanged, list, [list] { list->listView()->viewport()->update(); });

    // Until the sidebar takes the user into folders, the list goes into a
    // crawl's folder itself and remembers where it came from.
    auto previous = std::make_shared<std::optional<ItemListView::Scope>>();
    QObject::connect(list, &ItemListView::openCrawlFolderRequested, list,
                     [list, previous, &appState](const CrawlGroupInfo &info) {
                         if (!info.folderAbsolutePath)
                             return;
                         // Must run before setScope replaces the current scope. A value already
                         // held is kept: going from A into crawl B and on into crawl C still
                         // leaves A to return to.
                         if (!*previous)
                             *previous = list->scope();
                         // Also read before the scope changes, since it names the place being
                         // left.
                         const QString from = list->scopeTitle().value_or(title(list->scope().filter));
                         ItemListView::Scope scope;
                         scope.filter = list->scope().filter;
                         scope.collection = info.folderAbsolutePath;
                         list->setScope(scope);
                         appState.setItemListBackTargetDescription(from);
                     });
    // Does nothing unless a crawl was opened from this list. The reset comes after setScope, which
    // reads the stored value, and lets the next crawl store a fresh one.
    NotificationCenter::shared().observe(QStringLiteral("NavigateItemListBack"), list,
                                         [list, previous, &appState](const QVariantMap &) {
                                             if (!*previous)
                                                 return;
                                             list->setScope(**previous);
                                             previous->reset();
                                             appState.setItemListBackTargetDescription(QString());
                                         });

    QObject::connect(&appState, &AppState::showingDeleteConfirmationChanged, list, [list, &appState](bool showing) {
        // A hidden list stays out, and so does one whose window is inactive while another window
        // of the application is active. With no active window at all, a visible list still asks.
        if (!showing || !list->isVisible() || (QApplication::activeWindow() && !list->window()->isActiveWindow()))
            return;
        const QStringList uuids = appState.itemsPendingDeletion();
        const auto answer = QMessageBox::question(
            list->window(), ItemListView::tr("Delete Items?"),
            uuids.size() == 1 ? ItemListView::tr("The selected item will be moved to the Trash.")
                              : ItemListView::tr("%1 items will be moved to the Trash.").arg(uuids.size()),
            QMessageBox::Cancel | QMessageBox::Ok, QMessageBox::Cancel);
        // Both pending values are cleared whatever the answer, so Cancel leaves no request behind.
        // The identifiers were copied beforehand and still serve the deletion below.
        appState.setShowingDeleteConfirmation(false);
        appState.setItemsPendingDeletion({});
        if (answer != QMessageBox::Ok)
            return;
        const auto items = list->fetchItems(uuids);
        appState.appStateCore().deleteItems(std::vector<std::shared_ptr<Item>>(items.begin(), items.end()));
        list->setSelectedItems({});
    });
    return list;
}

void install()
{
    ContentView::setLibraryViewFactory(
        [](ContentView &contentView, AppState &appState, QWidget *parent) -> QWidget * {
            // The list, and beside it the selected item's viewers.
            auto *columns = new QSplitter(Qt::Horizontal, parent);
            columns->setObjectName(QStringLiteral("libraryColumns"));
            columns->setChildrenCollapsible(false);
            ItemListView *list = make(contentView, appState, columns);
            auto *viewers = new ItemViewerPane(columns);
            viewers->setObjectName(QStringLiteral("detailColumn"));
            QObject::connect(list, &ItemListView::selectedItemChanged, viewers,
                             [viewers](const std::shared_ptr<Item> &item) { viewers->setItem(item); });
            // The order fixes the indexes used below: the list is 0, the viewers 1.
            columns->addWidget(list);
            columns->addWidget(viewers);
            // Extra width goes to the viewers when the window grows. The sizes act as proportions,
            // so 360 to 840 gives the list about 30 percent at first.
            columns->setStretchFactor(1, 1);
            columns->setSizes({360, 840});
            return columns;
        });
}

} // namespace LibraryColumn
