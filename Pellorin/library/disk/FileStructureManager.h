// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/FileStructureError.h"
#include "Pellorin/library/disk/ItemDirectoryMoveResult.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMoveError.h"
#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

class CollectionManager;
class Item;
class SyncChangeRecorder;

// The verdict on a folder the user offers as a library.
struct LibraryFolderInspection {
    enum class Kind { existingLibrary, partialLibrary, emptyFolder };
    Kind kind = Kind::emptyFolder;
    int itemCount = 0;       // existingLibrary: at least 1
    bool hasArchiv = false;  // partialLibrary
    bool hasDatabase = false;

    bool operator==(const LibraryFolderInspection &) const = default;
};

// The single owner of the library's folder layout: the root, its standard
// folders, the naming and finding of item folders (with a cache by uuid),
// meta.json writing, and the trash. Paths are absolute file-system paths.
//
// The operations on an item take it either as the stored `Item` (read in its
// store context) or as the plain `ItemFolderKey`/`ItemMeta` values read from it,
// which may be used on any thread.
//
// Everything that comes from an item (its uuid, folder path, collection paths)
// may come from a sidecar or a sync peer, so it is checked before it is joined
// into a path: a uuid must be canonical, a folder path relative without ".",
// ".." or empty components, and no symbolic link is ever followed.
class FileStructureManager
{
public:
    // `collections` and `recorder` default to the process-wide ones.
    explicit FileStructureManager(CollectionManager *collections = nullptr, SyncChangeRecorder *recorder = nullptr);

    static FileStructureManager &shared();

    // The library root. Assigning it always empties the item-folder cache, so
    // no folder of a former library survives a change of root.
    std::optional<QString> libraryRootURL() const;
    void setLibraryRootURL(const std::optional<QString> &root);

    // --- Folder tree ---

    // Assigns the root and creates Archiv, Collections, Database, Exports and
    // Archiv/Inbox, then prepares the collections. Call on the main thread.
    Expected<bool, FileStructureError> initializeLibrary(const QString &root);
    static LibraryFolderInspection inspectLibraryFolder(const QString &folder);
    // <root>/Database/search.db, moving a copy of the earlier layout into place.
    static QString searchIndexURL(const QString &libraryRoot);
    // A collection folder: `path` relative to Collections, or absolute inside it.
    Expected<QString, FileStructureError> createCollectionDirectory(const QString &path);
    // Bytes of every file below `folder`; links are not followed. 0 when missing.
    static qint64 directorySize(const QString &folder);

    // --- Item folders ---

    // A piece of a folder name: path separators and other characters some file
    // systems refuse become "-", white space is trimmed, control characters
    // become "-", and the result is cut to 50 user-perceived characters and to
    // `maxComponentBytes` of UTF-8, always at a character boundary.
    static QString sanitizeNameComponent(const QString &text);
    static constexpr int maxComponentCharacters = 50;
    static constexpr int maxComponentBytes = 96;

    // <capturedAt local "yyyy-MM-dd_HHmmss">_<domain>_<title>__<uuid>
    static QString itemDirectoryName(const ItemFolderKey &item);

    std::optional<QString> cachedItemDirectory(const QString &uuid);
    // The item folders a walk of Archiv found, by uuid: the scan and the
    // start-up walk hand them over, so that a folder whose name is not the one
    // this machine would give it (written in another time zone, a title
    // changed since) is found without listing its parent folder. Folders
    // outside this library's Archiv are ignored.
    void rememberItemDirectories(const QHash<QString, QString> &foldersByUUID);
    // An Archiv folder moved from `from` to `to`: the item folders known
    // inside it are known at their new place.
    void noteFolderMoved(const QString &from, const QString &to);
    // The item's existing folder in that Archiv folder, else the place for a new one.
    std::optional<QString> itemDirectoryInFolder(const ItemFolderKey &item, const QString &folder);
    // The item's folder by the lookup chain; else the place for a new one in the Inbox.
    std::optional<QString> itemDirectory(const ItemFolderKey &item);
    std::optional<QString> itemDirectory(const Item &item);
    std::optional<QString> findItemDirectoryInFolder(const ItemFolderKey &item, const QString &folder);
    std::optional<QString> findItemDirectoryInCollectionPath(const ItemFolderKey &item, const QString &path);
    std::optional<QString> searchArchiv(const ItemFolderKey &item);
    // Depth first; prunes hidden folders and other items' folders; no links.
    static std::optional<QString> searchDirectory(const QString &folder, const QStringList &candidates);
    Expected<QString, FileStructureError> createItemDirectory(const ItemFolderKey &item, const QString &folder);
    Expected<QString, FileStructureError> createItemDirectory(const Item &item, const QString &folder);
    // The folder of an item whose uuid was just made: no folder can hold it
    // yet, so the Archiv folder is not listed for a renamed one. Callers that
    // make many items in one folder stay linear.
    Expected<QString, FileStructureError> createNewItemDirectory(const ItemFolderKey &item, const QString &folder);
    // Where createNewItemDirectory would make that folder in `confinedFolder`,
    // remembered as the item's, but not made: a caller that fills a folder
    // elsewhere and moves it there whole. `confinedFolder` is a folder of the
    // library that the caller has confined once already (a crawl's folder,
    // which takes many new items): its path is not checked again for each item.
    Expected<QString, FileStructureError> placeNewItemDirectoryIn(
        const ItemFolderKey &item, const QString &confinedFolder);

    // --- meta.json and trash ---

    // Writes the record as <item folder>/meta.json atomically, then hands it to sync.
    Expected<bool, FileStructureError> writeMetadata(const ItemMeta &meta);
    Expected<bool, FileStructureError> writeMetadata(const Item &item);
    // The same for many records, with one flush to disk for all of them;
    // one result each, in order.
    QList<Expected<bool, FileStructureError>> writeMetadata(const QList<ItemMeta> &metas);
    Expected<QString, FileStructureError> trashDirectory();
    // Moves to <root>/.trash/<name>_<seconds since 1970>; never replaces an entry.
    Expected<QString, FileStructureError> moveToTrash(const QString &path, const QString &name);
    // Moves the item's folder to the trash, then takes it out of its
    // collections and records the deletion for sync.
    Expected<bool, FileStructureError> moveItemToTrash(const ItemFolderKey &item);
    Expected<bool, FileStructureError> moveItemToTrash(const Item &item);
    // Moves the newest trash entry of `uuid` back to `destination`; false when there is none.
    Expected<bool, FileStructureError> restoreFromTrash(const QString &uuid, const QString &destination);
    // Deletes the trash entries trashed more than `olderThanDays` before `now`;
    // object-store files that earlier versions parked in the trash are kept.
    Expected<bool, FileStructureError> purgeTrash(int olderThanDays);
    Expected<bool, FileStructureError> purgeTrash(int olderThanDays, const QDateTime &now);
    // The time in an entry's name, else the entry's creation date (its
    // modification date where the file system keeps no creation date).
    static std::optional<QDateTime> trashedDate(const QString &entryPath);

    // --- Moving item folders between Archiv folders ---

    // A move destination as a folder path relative to Archiv: an absolute path
    // inside <root>/Archiv gives the part below it, any other absolute path
    // its last component, and a relative path stays as it is (trailing "/" dropped).
    QString archivRelativeFolder(const QString &destination) const;
    // Moves the item's folder into <root>/Archiv/<targetFolder>, creating that
    // folder when missing. Never replaces anything at the destination. The
    // target is confined to Archiv; a refused one fails as a file system error.
    Expected<ItemDirectoryMoveResult, ItemMoveError> moveItemDirectory(const ItemFolderKey &item,
                                                                       const QString &targetFolder);
    Expected<ItemDirectoryMoveResult, ItemMoveError> moveItemDirectory(const Item &item, const QString &targetFolder);
    // The same folder on disk: same device and inode once links are resolved;
    // when either cannot be read, the same canonical path.
    static bool isSameDirectory(const QString &first, const QString &second);

private:
    // <root>/<relative>, confined to the root; nothing (with a warning) when refused.
    std::optional<QString> confined(const QString &root, const QString &relative) const;
    bool checkedUuid(const ItemFolderKey &item) const;
    void cacheItemDirectory(const QString &uuid, const QString &folder);
    Expected<QString, FileStructureError> newItemDirectoryPath(const ItemFolderKey &item, const QString &folder) const;
    std::optional<QString> lookInFolder(const ItemFolderKey &item, const QString &folder, bool forCreation);

    CollectionManager *m_collections;
    SyncChangeRecorder *m_recorder;

    mutable QMutex m_rootLock; // guards m_libraryRootURL: read from any thread
    std::optional<QString> m_libraryRootURL;

    QMutex m_itemDirectoryCacheLock; // held for one read, insertion, removal or emptying
    QHash<QString, QString> m_itemDirectoryCache;
};
