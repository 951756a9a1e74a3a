// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemMenuModel.h"
#include "SearchOptionsPanel.h"

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/itemlist/SidebarFilter.h"
#include "platform/core/SingleShotTimer.h"

#include <QLineEdit>
#include <QPointer>
#include <QUrl>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
enum class FocusContext;
class CaptureQueueStatusBar;
class CrawlGraphView;
class FolderHierarchyService;
class InitializationErrorView;
class InitializationView;
class Item;
class ItemDetailPlaceholder;
class ItemDetailView;
class ItemListView;
class LibrarySidebar;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QSplitter;
class QStackedWidget;
class SelectionExport;

// The main window's content: the start-up screens, then the library in
// three columns (sidebar, item list, detail), with the search field and its
// options, the quick URL capture, the delete confirmation and the requests
// that reach the window through the URL scheme, quick paste and the menus.
class ContentView : public QWidget
{
    Q_OBJECT
public:
    using WindowOpener = std::function<void(const QString &identifier)>;
    using Items = QList<std::shared_ptr<Item>>;
    enum class ColumnVisibility { all, doubleColumn, detailOnly, automatic };
    struct SmartCollectionChoice {
        QString id;
        QString name;
    };

    ContentView(AppState &appState, WindowOpener openWindow, QWidget *parent = nullptr);
    ~ContentView() override;

    // Which screen shows: "initializing", "error" or "library".
    QString currentScreen() const;
    bool showsInMemoryNotice() const;
    // The user folders under Archiv, as last loaded.
    const FolderHierarchyService &archivFolders() const { return *m_archivFolders; }
    // The File ▸ Export commands of this window, on the item list's action targets.
    SelectionExport &selectionExport() { return *m_selectionExport; }

    // --- Columns ---
    ItemListView *itemList() const { return m_itemList; }
    LibrarySidebar *sidebar() const { return m_sidebar; }
    QSplitter *splitter() const { return m_splitter; }
    // What the detail column shows: the graph, the item or the placeholder.
    QWidget *detailContent() const;
    ColumnVisibility columnVisibility() const { return m_columnVisibility; }
    ColumnVisibility listColumnVisibility() const { return m_listColumnVisibility; }
    void toggleSidebar();
    void toggleItemList();
    // Moves the keyboard focus into a column (the sidebar's tree, the list,
    // the shown page) and shows the column first when it was hidden; the
    // arrows then act there. Other areas are left alone.
    void focusArea(FocusContext area);
    // The widget in the detail column that takes the keys: the shown page's
    // view, else the column's own content.
    QWidget *detailFocusTarget() const;

    // --- Shared selection ---
    std::shared_ptr<Item> selectedItem() const { return m_selectedItem; }
    void setSelectedItem(std::shared_ptr<Item> item);
    SidebarFilter selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(SidebarFilter filter);
    std::optional<QString> selectedCollectionPath() const { return m_selectedCollectionPath; }
    void setSelectedCollectionPath(const std::optional<QString> &path);
    std::optional<SmartCollectionChoice> selectedSmartCollection() const { return m_selectedSmartCollection; }
    void setSelectedSmartCollection(const std::optional<SmartCollectionChoice> &collection);
    std::optional<QString> selectedTag() const { return m_selectedTag; }
    void setSelectedTag(const std::optional<QString> &tag);
    bool isScopedToSelection() const;

    // --- Search ---
    QLineEdit *searchField() const { return m_searchField; }
    QString searchText() const;
    QString searchPrompt() const;
    SearchOptionsPanel *searchOptions() const { return m_searchOptions; }
    // The search field's button that drops the options down and folds them away.
    QAction *searchOptionsAction() const { return m_searchOptionsAction; }
    std::optional<SearchFieldMetrics> searchFieldMetrics() const { return m_searchFieldMetrics; }
    void updateSearchFieldMetrics(const std::optional<SearchFieldMetrics> &metrics);

    // --- Toolbar commands the window places ---
    QAction *sidebarToggleAction() const { return m_sidebarToggle; }
    QAction *listToggleAction() const { return m_listToggle; }
    QAction *graphAction() const { return m_graph; }
    QAction *quickURLAction() const { return m_quickURL; }
    QAction *deleteAction() const { return m_delete; }
    // The selected item's own controls: typography, JavaScript, Favorite, Mark Read, Options.
    QWidget *detailToolbarControls() const;
    // Builds the "Sort" menu's entries.
    void fillSortMenu(QMenu &menu);

    // --- Quick URL capture ---
    void captureClipboardURL();
    // Captures `url` into the Inbox with the quick-URL options of the
    // settings, after asking about an item already saved from it.
    void quickCaptureURL(const QUrl &url, bool allowDuplicate);
    // The order a quick-URL capture queues; the settings are read anew each time.
    static CaptureRequest quickCaptureRequest(const QUrl &url, bool allowDuplicate);
    // Seconds to wait for dynamic content, from the setting's value.
    static qint64 quickCaptureWaitTime(int setting);
    bool showingQueueFullToast() const { return m_showingQueueFullToast; }
    QWidget *queueFullNotice() const { return m_queueFullNotice; }
    // A capture that stopped, or was not asked again, because its address is
    // already saved: a notice "already in your library" whose Open shows that item.
    void showAlreadyInLibrary(const QString &uuid, const QString &title);
    QWidget *alreadyInLibraryNotice() const { return m_duplicateNotice; }
    // Brings the saved item with `uuid` into the list (its folder) and the detail column.
    void openExistingItem(const QString &uuid);
    // The timers that hide the notices; tests hand in their clock.
    void setTimerFactory(SingleShotTimer::Factory factory) { m_timers = std::move(factory); }

    // --- Requests ---
    void openQuickCapture(const std::optional<QString> &url = std::nullopt);
    void openCrawlerWindow();
    void presentOnboardingIfNeeded();
    bool showingOnboarding() const { return m_showingOnboarding; }
    void requestDeleteSelected();
    void confirmPendingDeletion();
    void cancelPendingDeletion();
    QString deleteConfirmationMessage() const;

    // --- Item list menus ---
    // The menu for the targets: a crawl row's menu when the one target is the
    // landing page of a crawl row the list shows, else the item menu.
    void fillContextMenu(QMenu &menu, const Items &targets);
    void fillItemMenu(QMenu &menu, const Items &targets);
    void fillCrawlMenu(QMenu &menu, const CrawlGroupInfo &group);
    void deleteTargets(const Items &targets);
    void showAllCrawlPages(const CrawlGroupInfo &group);
    QList<CrawlMoveTarget> crawlMoveTargets(const CrawlGroupInfo &group) const;
    void moveCrawl(const CrawlGroupInfo &group, const CrawlMoveTarget &target);
    void deleteCrawl(const CrawlGroupInfo &group);
    void renameItem(const QString &uuid, const QString &newTitle);
    void presentRenameSheet(const QString &uuid, const QString &currentTitle);
    // Shows the "Action Failed" alert.
    void showActionFailed(const QString &message);

    // --- Crawl folder and graph ---
    std::optional<QString> crawlFolderPathForSelection() const;
    void refreshCrawlFolder();
    std::optional<QString> currentCrawlFolderPath() const { return m_currentCrawlFolderPath; }
    bool showCrawlGraph() const { return m_showCrawlGraph; }
    void setShowCrawlGraph(bool show);
    void openGraphNode(const QString &uuid);

signals:
    void retryRequested();
    // The toolbar follows: the Graph button's presence and state, Delete's enabled state.
    void toolbarStateChanged();
    void selectedItemChanged(const std::shared_ptr<Item> &item);
    void queueFullToastChanged(bool showing);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takesApplicationRequests() const;
    bool presentsConfirmations() const;
    void buildLibrary();
    void updateScreen();
    void handlePendingExtensionRequest();
    void handleQuickPasteNotification(const QVariantMap &info);
    void applyScope();
    void updateDetailColumn();
    // The shown item's title, else the program's name.
    void updateWindowTitle();
    void updateSearchOptions();
    void measureSearchField();
    void applyColumnWidths();
    void setShowingQueueFullToast(bool showing);
    void placeQueueFullNotice();
    void announceDuplicateRows();
    void presentDeleteConfirmation();
    void clearListSelectionKeepingDetail(const std::shared_ptr<Item> &kept);
    void presentOnboarding();
    void followFocus(QWidget *now);
    std::optional<QString> libraryRoot() const;
    Items fetchItems(const QStringList &uuids) const;
    static bool isLive(const std::shared_ptr<Item> &item);

    AppState &m_appState;
    WindowOpener m_openWindow;
    QStackedWidget *m_stack;
    InitializationView *m_initializationView;
    InitializationErrorView *m_errorView;
    QWidget *m_libraryView;
    QLabel *m_inMemoryNotice;
    FolderHierarchyService *m_archivFolders;
    SelectionExport *m_selectionExport;

    QSplitter *m_splitter = nullptr;
    LibrarySidebar *m_sidebar = nullptr;
    ItemListView *m_itemList = nullptr;
    QStackedWidget *m_detailStack = nullptr;
    ItemDetailPlaceholder *m_placeholder = nullptr;
    ItemDetailView *m_detailView = nullptr;
    CrawlGraphView *m_graphView = nullptr;
    CaptureQueueStatusBar *m_queueBar = nullptr;
    SearchOptionsPanel *m_searchOptions = nullptr;
    QWidget *m_queueFullNotice = nullptr;
    QWidget *m_duplicateNotice = nullptr;
    QLabel *m_duplicateNoticeText = nullptr;
    QString m_duplicateNoticeUUID;
    // Duplicate rows already announced: a row is told once, not at every change of the queue.
    QSet<QString> m_announcedDuplicates;
    std::unique_ptr<SingleShotTimer> m_duplicateNoticeTimer;
    QPointer<QLineEdit> m_searchField;
    QAction *m_sidebarToggle = nullptr;
    QAction *m_listToggle = nullptr;
    QAction *m_graph = nullptr;
    QAction *m_quickURL = nullptr;
    QAction *m_delete = nullptr;

    std::shared_ptr<Item> m_selectedItem;
    SidebarFilter m_selectedFilter = SidebarFilter::allItems;
    std::optional<QString> m_selectedCollectionPath;
    std::optional<SmartCollectionChoice> m_selectedSmartCollection;
    std::optional<QString> m_selectedTag;
    ColumnVisibility m_columnVisibility = ColumnVisibility::all;
    ColumnVisibility m_listColumnVisibility = ColumnVisibility::automatic;
    bool m_searchFieldFocused = false;
    bool m_searchOptionsRequested = false;
    QAction *m_searchOptionsAction = nullptr;
    std::optional<SearchFieldMetrics> m_searchFieldMetrics;
    std::optional<QString> m_currentCrawlFolderPath;
    bool m_showCrawlGraph = false;
    bool m_showingQueueFullToast = false;
    bool m_showingOnboarding = false;
    SingleShotTimer::Factory m_timers = &SingleShotTimer::make;
    std::vector<std::unique_ptr<SingleShotTimer>> m_toastTimers;
    QMessageBox *m_deleteConfirmation = nullptr;
};
