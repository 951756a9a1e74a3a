// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarState.h"
#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/library/operations/ItemTransferData.h"
#include "Pellorin/library/operations/LibraryDragPayload.h"
#include "Pellorin/ui/sidebar/CollectionsTree.h"
#include "Pellorin/ui/sidebar/SidebarEnvironment.h"

#include <QWidget>

#include <optional>

class AppState;
class ArchivFolderRenameSheet;
class ArchivFolderTree;
class CollectionEditView;
class ModelContext;
class NewSubfolderSheet;
class QLabel;
class QMenu;
class QMimeData;
class QMessageBox;
class SidebarCollectionCreationView;
class SidebarDelegate;
class SidebarModel;
class SidebarTreeView;
class SmartCollectionCreationView;
class TagCloudView;
class TagCountsStore;

// The first column of the main window: the library filters, the folders
// under Archiv and the collections in one list with one selection, and the
// tags below it. The selection goes to the main window as a filter, a folder
// or collection path, or a tag, and is stored with the expanded folders and
// collections and the user's filter order. Folders are created, renamed,
// moved and deleted from here, and items dropped on a folder move into it.
//
// Any program can offer a library drag payload, so folder and collection
// payloads are taken only from drags of this program; their paths still go
// through the folder operations' own confinement, and item identifiers
// reach the store only as bound values. Names from disk show as plain text.
class LibrarySidebar : public QWidget
{
    Q_OBJECT
public:
    explicit LibrarySidebar(SidebarEnvironment environment, QWidget *parent = nullptr);
    ~LibrarySidebar() override;

    // A sidebar on the application's state, following its library and start-up.
    static LibrarySidebar *make(AppState &appState, QWidget *parent = nullptr);

    SidebarState &state() { return *m_state; }
    ArchivFolderTree &folderTree() { return *m_tree; }
    SidebarModel *model() const { return m_model; }
    SidebarTreeView *treeView() const { return m_view; }
    // The Tags section below the list; the tag cloud goes in here.
    QWidget *tagsSection() const { return m_tagsSection; }
    QWidget *tagsContent() const { return m_tagsContent; }
    TagCountsStore &tagStore() const { return *m_tagStore; }
    TagCloudView *tagCloud() const { return m_tagCloud; }
    // The cloud's new choice: all items with that tag, or none.
    void tagTapped(const std::optional<QString> &tag);
    // Counts the tags of the application's store, once per new store.
    void assignTagContainer();

    // --- The main window's state ---
    const SidebarScope &scope() const;
    void setScope(const SidebarScope &scope);
    // The main window's state, one value at a time (taken without echo).
    void setSelectedFilter(SidebarFilter filter);
    void setSelectedCollectionPath(const std::optional<QString> &path);
    void setSelectedTag(const std::optional<QString> &tag);
    // The library changed: restore the selection and load the new library's folders.
    void handleLibraryRootChange();
    void onShow();

    // A new folder list: the rows that changed, the expansion and selection kept by path.
    void showFolders(const QList<ArchivFolder> &folders);
    // The collection store's tree as the visible rows of the expanded set.
    void showCollections();

    // --- Rows ---
    void toggleExpansion(const QString &folderPath);
    void fillFilterMenu(QMenu &menu, SidebarFilter filter);
    void fillFolderMenu(QMenu &menu, const ArchivFolder &folder);
    void toggleCollectionExpansion(const QString &collectionPath);
    void fillCollectionMenu(QMenu &menu, const CollectionSheetTarget &target);

    // --- Drops ---
    bool handleFolderDrop(const ArchivFolder &target, const QList<LibraryDragPayload> &payloads, bool fromThisProcess);
    bool handleArchivHeaderDrop(const QList<LibraryDragPayload> &payloads, bool fromThisProcess);
    bool handleCollectionsHeaderDrop(const QList<LibraryDragPayload> &payloads, bool fromThisProcess);
    // Items join the collection (once each, in one call), then dragged
    // collections move into it; true when anything was taken.
    bool handleCollectionDrop(const QString &targetPath, const QList<LibraryDragPayload> &payloads,
                              bool fromThisProcess);
    void moveItemsToFolder(const QList<ItemTransferData> &items, const QString &folderPath);
    void moveFolderHere(const QString &draggedPath, const ArchivFolder &target);
    void moveFolderToTopLevel(const QString &path);

    // --- A folder's own actions ---
    struct DeleteConfirmation {
        QString title;
        QString message;
        QString destructiveTitle;
        bool offersMove = false;
    };
    static DeleteConfirmation deleteConfirmation(const QString &folderName, int itemCount);
    QMessageBox *requestDelete(const ArchivFolder &folder);
    void deleteFolder(const ArchivFolder &folder, const std::optional<QString> &contentsTarget);
    void submitNewSubfolder(const ArchivFolder &parent, const QString &name);

    // --- A collection's own actions ---
    QMessageBox *requestCollectionDelete(const CollectionSheetTarget &target);
    void performCollectionDelete(const QString &path);

    // --- Sheets ---
    SidebarCollectionCreationView *presentNewFolderSheet();
    SmartCollectionCreationView *presentNewCollectionSheet(const std::optional<QString> &parentPath = std::nullopt);
    CollectionEditView *presentEditCollectionSheet(const CollectionSheetTarget &target);
    ArchivFolderRenameSheet *presentRenameSheet(const ArchivFolder &folder);
    NewSubfolderSheet *presentNewSubfolderSheet(const ArchivFolder &folder);
    QDialog *presentTargetPicker(const ArchivFolder &folder);

    static QString filterReorderMimeType();

signals:
    // The window's filter, path and tag after a change of the sidebar's
    // choice or a tag click; the window's smart collection is cleared with it.
    void scopeChanged(const SidebarScope &scope);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hands the tag cloud the height the lists above leave unused.
    void updateTagRoom();
    void scheduleTagRoom();
    std::optional<QString> libraryRoot() const;
    std::optional<QString> archivPath() const;
    Settings &settings() const;
    CollectionManager &collections() const;
    ModelContext *mainContext() const;
    void showAlert(const QString &objectName, const QString &title, const QString &message);
    void updateSections();
    void syncExpansion();
    void syncSelection();
    void takeViewSelection();
    bool canDrop(const QMimeData &mime, const QModelIndex &index, bool fromThisProcess) const;
    bool drop(const QMimeData &mime, const QModelIndex &index, bool fromThisProcess, bool lowerHalf);
    QMimeData *dragData(const QModelIndex &index) const;
    bool pressAt(const QModelIndex &index, const QPoint &pos);
    void contextMenuAt(const QModelIndex &index, const QPoint &globalPos);

    SidebarEnvironment m_env;
    SidebarState *m_state;
    ArchivFolderTree *m_tree;
    SidebarModel *m_model;
    SidebarDelegate *m_delegate;
    SidebarTreeView *m_view;
    QWidget *m_tagsSection;
    bool m_tagRoomScheduled = false;
    QWidget *m_tagsContent;
    TagCountsStore *m_tagStore;
    TagCloudView *m_tagCloud;
    std::optional<QString> m_lastLibraryRoot;
    QString m_newSubfolderName;
    bool m_syncingView = false;
};
