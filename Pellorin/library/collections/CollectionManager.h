// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/collections/CollectionNode.h"

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CollectionAliasStore;
class ModelContext;
class SyncChangeRecorder;

// The owner of the Collections folder tree. Each non-hidden folder below
// <library>/Collections is a collection, with a collection.json naming it and
// listing its members; the folders and those files are the truth, and this
// class loads them into `collections()`, keeps an index from item uuid to the
// collections that list it, and makes every change to them.
//
// Collections are named by the absolute path of their folder. Those paths
// come from collection.json, meta.json and sync, so every operation confines
// the path to the Collections folder (no "..", no symbolic link on the way)
// before it reads, writes, moves or deletes anything there.
//
// Belongs to the main thread; only the folder walk of reloadCollections()
// runs elsewhere.
class CollectionManager : public QObject
{
    Q_OBJECT
public:
    using CollectionMetadata = ::CollectionMetadata;
    using CollectionNode = ::CollectionNode;
    using MembershipIndex = QHash<QString, QSet<QString>>;

    // `recorder` defaults to the process-wide one.
    explicit CollectionManager(SyncChangeRecorder *recorder = nullptr, QObject *parent = nullptr);
    ~CollectionManager() override;

    // The installed manager, or the process-wide one made on first use.
    static CollectionManager &shared();
    // Installs `manager` (not owned; nullptr restores the process-wide one).
    static void install(CollectionManager *manager);

    // Where moves are recorded (not owned); defaults to the process-wide store.
    void setAliasStore(CollectionAliasStore *aliases);

    // --- State ---

    std::optional<QString> libraryURL() const { return m_libraryURL; }
    // Does not reload: call initializeCollectionsDirectory() afterwards.
    void setLibraryURL(std::optional<QString> url);
    // <library>/Collections, or nothing while no library is set.
    std::optional<QString> collectionsFolder() const;

    const QList<CollectionNode> &collections() const { return m_collections; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<MembershipIndex> &membershipIndex() const { return m_membershipIndex; }
    // The node at `path` anywhere in the loaded tree.
    std::optional<CollectionNode> node(const QString &path) const;

    // <Collections>/<relative>, unchanged; nothing while no library is set.
    std::optional<QString> absolutePath(const QString &collectionPath) const;
    // For a path inside the Collections folder, the part after "<Collections>/";
    // an already relative path unchanged; nothing otherwise.
    std::optional<QString> relativePathInCollections(const QString &path) const;

    // --- The tree ---

    // Creates the Collections folder when missing, loads the tree and rebuilds
    // the index, synchronously. Never fails: problems are logged.
    virtual void initializeCollectionsDirectory();
    // The same load with the folder walk on a worker thread; the tree and the
    // index are published together on this object's thread, then `done` runs.
    // A walk overtaken by a membership change or another load is made again.
    void reloadCollections(std::function<void()> done = {});
    void rebuildMembershipIndex();
    // The collections below `folder`, each record read or recovered with
    // loadRecord(); `known` lends the members of a record that cannot be read
    // at all. Any thread.
    static QList<CollectionNode> loadCollectionTree(const QString &folder, const QString &rootPath,
                                                    const MembershipIndex &known = {});
    // The record of the collection folder `folder`. An absent collection.json
    // gets a fresh record. One that does not read is never overwritten: it is
    // moved aside as collection.json.bad, with a log line, and replaced by what
    // can still be read from it, else by a fresh record listing `knownMembers`.
    // Nothing, with the folder as it was, when that cannot be done. Any thread.
    static std::optional<CollectionMetadata> loadRecord(const QString &folder, const QString &name,
                                                        const QStringList &knownMembers = {});
    static MembershipIndex buildMembershipIndex(const QList<CollectionNode> &tree);

    // The trimmed name, or invalidName / collectionExists. `excluded` is the
    // folder being renamed or moved, which never clashes with itself.
    Expected<QString, CollectionError> checkCollectionName(const QString &name, const QString &parentFolder,
                                                           const std::optional<QString> &excluded = std::nullopt) const;
    Expected<CollectionNode, CollectionError> createCollection(const QString &name,
                                                               const std::optional<QString> &parentPath = std::nullopt,
                                                               const std::optional<QString> &iconName = std::nullopt);
    // Removes an empty collection without sub-collections. With a context,
    // members whose items are gone are dropped first, and the items' paths are
    // cleaned afterwards. Only collection.json is deleted, then the folder when
    // nothing else is in it: false (and a log line) when the folder was kept.
    Expected<bool, CollectionError> deleteCollection(const QString &path, ModelContext *context = nullptr);
    Expected<bool, CollectionError> setIconName(const QString &path, const QString &iconName);
    // Once per Collections folder: removes an unused "Inbox" collection left by an earlier layout.
    void removeLegacyInboxCollection(ModelContext &context);

    // --- Memberships ---

    virtual Expected<bool, CollectionError> addItem(const QString &uuid, const QString &collectionPath,
                                                    bool stampMembershipUpdate = true);
    virtual Expected<bool, CollectionError> removeItem(const QString &uuid, const QString &collectionPath,
                                                       bool stampMembershipUpdate = true);
    // The collections that list `uuid`: sorted from the index, else in walk order.
    virtual QStringList collectionURLs(const QString &uuid);
    // Makes `uuid` listed in exactly `newPaths` (of those it was in `oldPaths`);
    // returns the paths of `newPaths` that list it afterwards. Never fails.
    QStringList replaceMemberships(const QString &uuid, const QStringList &oldPaths, const QStringList &newPaths);
    // Overwrites a collection's member list; records nothing for sync.
    void replaceItems(const QStringList &uuids, const QString &collectionPath);
    // Drops several items on one collection; returns the uuids newly listed.
    QStringList addItems(const QStringList &uuids, const QString &collectionPath, ModelContext &context);
    // Lists each of `uuids` not listed yet in one collection with a single
    // write of its record (a restore brings thousands); returns the uuids newly
    // listed, in their order. The items' own paths and meta.json are the caller's.
    Expected<QStringList, CollectionError> addMembers(const QStringList &uuids, const QString &collectionPath,
                                                      bool stampMembershipUpdate = true);

    // --- Paths ---

    // Maps a stored collection path (from another machine, an older library
    // place or a backup) onto `collectionsRoot`.
    static std::optional<QString> rebaseCollectionPath(const QString &stored,
                                                       const std::optional<QString> &collectionsRoot);
    // Moves a collection under `newParent` (default: the Collections folder)
    // and/or renames it; returns its new path. Puts the folder back when its
    // record cannot be rewritten. Posts "CollectionRelocated".
    Expected<QString, CollectionError> relocateCollection(const QString &path,
                                                          const std::optional<QString> &newParent,
                                                          const std::optional<QString> &newName,
                                                          ModelContext *context = nullptr,
                                                          const std::optional<QDateTime> &renamedAt = std::nullopt);
    // Rewrites every item's collection paths at or below `from` to lie below `to`.
    void rewriteItemCollectionPaths(const QString &from, const QString &to, ModelContext &context);
    // Drops every item's collection paths at or below `path`.
    void removeCollectionPathFromItems(const QString &path, ModelContext &context);

    // The absolute path confined to the Collections folder (no "..", no link
    // on the way, not the folder itself); invalidPath or noLibrary otherwise.
    Expected<QString, CollectionError> confinedCollectionPath(const QString &path) const;

signals:
    void collectionsChanged();
    void isLoadingChanged();

private:
    SyncChangeRecorder &recorder() const;
    CollectionAliasStore &aliases() const;
    // The Collections folder itself when `path` is absent or names it, else the confined path.
    Expected<QString, CollectionError> confinedFolderOrRoot(const std::optional<QString> &path) const;
    void publish(QList<CollectionNode> tree, MembershipIndex index);
    Expected<CollectionMetadata, CollectionError> readRecord(const QString &confinedPath) const;
    // The confined folder of `path` with its record (collectionNotFound when it does not read).
    Expected<std::pair<QString, CollectionMetadata>, CollectionError> confinedRecord(const QString &path) const;
    // Reads the record at `collectionPath`, lets `edit` change its members
    // (or refuse), stamps and writes it; returns the confined folder.
    Expected<QString, CollectionError> rewriteMembers(
        const QString &collectionPath, bool stampMembershipUpdate,
        const std::function<std::optional<CollectionError>(QStringList &items)> &edit);
    Expected<bool, CollectionError> writeRecord(const CollectionMetadata &record, const QString &confinedPath) const;

    SyncChangeRecorder *m_recorder;
    CollectionAliasStore *m_aliases = nullptr;
    std::optional<QString> m_libraryURL;
    QList<CollectionNode> m_collections;
    bool m_isLoading = false;
    std::optional<MembershipIndex> m_membershipIndex;
    // Counts publishes and membership changes, so that a background load can
    // tell whether what it read is still the newest state.
    quint64 m_generation = 0;
};
