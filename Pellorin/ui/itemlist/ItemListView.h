// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemListScrollBehavior.h"
#include "SelectionDragCoordinator.h"

#include "Pellorin/app/StoreContainer.h"
#include "Pellorin/export/ItemExportKind.h"
#include "Pellorin/itemlist/ItemListRequest.h"
#include "Pellorin/itemlist/ItemListRow.h"
#include "platform/core/SingleShotTimer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class FocusManager;
class Item;
class ItemListFetchCache;
class ItemListModel;
class ItemRowDelegate;
class QLabel;
class QListView;
class QMenu;
class QMimeData;
class QModelIndex;
class QPushButton;
class QToolButton;

// What the list needs of the application around it. The program fills it
// from AppState; tests fill it with a library of their own.
struct ItemListEnvironment {
    std::function<StoreContainerPtr()> container;
    std::function<std::optional<QString>()> libraryRoot;
    FocusManager *focusManager = nullptr;
    std::function<bool()> showDeleteButton = [] { return true; };
    // Opens the window's delete confirmation for these items.
    std::function<void(const QStringList &uuids)> confirmDeletion;
    std::function<void(const std::vector<std::shared_ptr<Item>> &)> deleteItems;
    // The description of where "Back" leads; empty for no back bar.
    std::function<QString()> backTargetDescription = [] { return QString(); };
    ItemListFetchCache *cache = nullptr; // the shared cache when null
    SingleShotTimer::Factory timers = &SingleShotTimer::make;

    static ItemListEnvironment fromAppState(AppState &appState);
};

// The middle column of the main window: the saved items of the sidebar's
// scope, narrowed by the search text and sorted, with each crawl folded into
// one row. Rows come from the shared fetch cache; the view lays out no more
// than its render window and never a widget per row.
class ItemListView : public QWidget
{
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<Item>>;
    struct Scope {
        SidebarFilter filter = SidebarFilter::allItems;
        std::optional<QString> collection;
        std::optional<QString> smartCollectionID;
        std::optional<QString> smartCollectionName;
        std::optional<QString> tag;
        bool operator==(const Scope &) const = default;
    };
    struct RenameTarget {
        QString uuid;
        QString currentTitle;
    };
    static constexpr int debounceMs = 300;

    explicit ItemListView(ItemListEnvironment environment, QWidget *parent = nullptr);
    ~ItemListView() override;

    // --- State the window sets ---
    void setScope(const Scope &scope);
    const Scope &scope() const { return m_scope; }
    void setSelectedTag(const std::optional<QString> &tag);
    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }
    QString debouncedSearchText() const { return m_debouncedSearchText; }
    void setSortOption(ContentSortOption option);
    ContentSortOption sortOption() const { return m_sortOption; }

    // --- The query ---
    ItemListRequest listRequest() const;
    QString cacheKey() const;
    std::optional<QStringList> collectionMemberUUIDs() const;
    ItemListScrollBehavior::Context scrollContext() const;
    // The rows the cache gives for the current key, all of them.
    ItemListRows currentRows() const;
    std::optional<ItemRowModel> crawlFolderLandingRow(const ItemListRows &rows) const;
    std::optional<QString> scopeTitle() const;
    // Fills the toolbar's "Sort" menu: the eight orders and "Group Crawls".
    void fillSortMenu(QMenu &menu);

    // --- Selection ---
    const QSet<QString> &selectedItems() const { return m_selectedItems; }
    void setSelectedItems(const QSet<QString> &ids);
    std::shared_ptr<Item> selectedItem() const { return m_selectedItem; }
    void setSelectedItem(std::shared_ptr<Item> item);
    Items fetchItems(const QStringList &uuids) const;
    QHash<QString, CrawlGroupInfo> crawlGroupsByLandingUUID() const;
    static QHash<QString, CrawlGroupInfo> crawlGroupsByLandingUUID(const ItemListRows &rows);
    QStringList expandingCrawlGroups(const QStringList &ids) const;
    Items actionTargetItems() const;
    Items expandedTargetItems() const;
    Items contextMenuTargets(const QSet<QString> &ids) const;
    std::optional<QList<ItemTransferData>> dragPayload(const ItemListRows &rows) const;
    const SelectionDragCoordinator &dragCoordinator() const { return m_dragCoordinator; }
    // The drag of the rows at these indexes: the items kind, or a crawl's folder.
    QMimeData *dragData(const QList<int> &modelRows) const;

    // --- Actions ---
    enum class Flag { favorite, read };
    void toggleSelectionFlag(Flag flag);
    void deleteSelection();
    // The unread dot: the item becomes read.
    void markRead(const QString &uuid);

    // --- State the window's sheets and alerts show ---
    std::shared_ptr<Item> tagEditItem() const { return m_tagEditItem; }
    std::optional<RenameTarget> renameTarget() const { return m_renameTarget; }
    const Items &markdownConversionCandidates() const { return m_markdownConversionCandidates; }
    const Items &removeImagesCandidates() const { return m_removeImagesCandidates; }
    std::optional<QString> postProcessingError() const { return m_postProcessingError; }
    void setPostProcessingError(const std::optional<QString> &message);
    void clearPostProcessingCandidates();
    void clearSheets();

    // Where the window adds its item and crawl menus for the given targets.
    using ContextMenuHook = std::function<void(QMenu &menu, const Items &targets)>;
    void setContextMenuHook(ContextMenuHook hook) { m_contextMenuHook = std::move(hook); }
    // The Markdown and image actions, until their services take them.
    using ItemsAction = std::function<void(const Items &)>;
    void setSaveMarkdownVersions(ItemsAction action) { m_saveMarkdownVersions = std::move(action); }
    // What Item ▸ Save Markdown Version does, for `items` (those with a page and no Markdown yet).
    void saveMarkdownVersions(const Items &items);
    using ExportAction = std::function<void(ItemExportKind, const Items &)>;
    void setExportAction(ExportAction action) { m_exportAction = std::move(action); }

    QListView *listView() const { return m_list; }
    ItemListModel *model() const { return m_model; }
    ItemRowDelegate *delegate() const { return m_delegate; }
    QWidget *backBar() const { return m_backBar; }
    QWidget *tagBar() const { return m_tagBar; }
    // Says, beside a search, that the search index is being rebuilt.
    QLabel *searchNotice() const { return m_searchNotice; }
    // "No results for …", shown while a finished search found nothing.
    QLabel *emptySearchNotice() const { return m_emptySearchNotice; }
    // The line on how to capture, while the library is empty.
    QLabel *emptyLibraryNotice() const { return m_emptyLibraryNotice; }
    // A new list identity: rebuilt from the cache even with the same key.
    int refreshCount() const { return m_refreshCount; }

public slots:
    void refresh();
    void updateBackBar();

signals:
    void selectedItemsChanged(const QSet<QString> &ids);
    void selectedItemChanged(const std::shared_ptr<Item> &item);
    void selectedTagChanged(const std::optional<QString> &tag);
    void sortOptionChanged(ContentSortOption option);
    void tagEditRequested(const std::shared_ptr<Item> &item);
    void renameRequested(const RenameTarget &target);
    void removeImagesRequested(const Items &items);
    void convertToMarkdownRequested(const Items &items);
    void postProcessingErrorChanged(const QString &message);
    void openCrawlFolderRequested(const CrawlGroupInfo &info);
    // After each build of the list from the cache.
    void rowsApplied();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void takeRows();
    void applySelectionToView();
    void keepSelectionInRows(const QString &key, const ItemListRows &rows, const std::optional<ItemRowModel> &startPage);
    void readSelectionFromView();
    void updateSelectedItem();
    void observeNotifications();
    void showContextMenu(const QPoint &position);
    void scrollToTop(bool animated);
    void updateSearchNotice();
    void updateEmptyLibraryNotice();
    // Page-text snippets of searched rows shown beyond the first window: asked
    // for as the window grows, and put into the rows they belong to.
    void askForLaterSnippets();
    ItemListRows withLaterSnippets(ItemListRows rows) const;

    ItemListEnvironment m_env;
    ItemListFetchCache *m_cache;
    Scope m_scope;
    QString m_searchText;
    QString m_debouncedSearchText;
    std::unique_ptr<SingleShotTimer> m_searchDebounce;
    ContentSortOption m_sortOption = ContentSortOption::dateNewest;
    QString m_shownKey;
    bool m_hasShownKey = false;
    // The key and generation of the last complete rows the selection was held against.
    QString m_selectionCheckedKey;
    qint64 m_selectionCheckedEpoch = -1;
    int m_refreshCount = 0;
    QString m_snippetKey;
    QHash<QString, QString> m_laterSnippets;
    QSet<QString> m_snippetsAsked;

    QSet<QString> m_selectedItems;
    std::shared_ptr<Item> m_selectedItem;
    SelectionDragCoordinator m_dragCoordinator;
    bool m_applyingSelection = false;

    std::shared_ptr<Item> m_tagEditItem;
    std::optional<RenameTarget> m_renameTarget;
    Items m_markdownConversionCandidates;
    Items m_removeImagesCandidates;
    std::optional<QString> m_postProcessingError;

    ItemListScrollBehavior m_scrollBehavior;
    std::optional<ItemListScrollBehavior::Fingerprint> m_fingerprint;

    ContextMenuHook m_contextMenuHook;
    ItemsAction m_saveMarkdownVersions;
    ExportAction m_exportAction;

    QWidget *m_backBar;
    QPushButton *m_backButton;
    QWidget *m_tagBar;
    QLabel *m_tagLabel;
    QLabel *m_searchNotice;
    QLabel *m_emptySearchNotice = nullptr;
    QLabel *m_emptyLibraryNotice = nullptr;
    bool m_searchWasRebuilding = false;
    QListView *m_list;
    ItemListModel *m_model;
    ItemRowDelegate *m_delegate;
};
