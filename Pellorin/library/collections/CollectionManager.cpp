// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionManager.h"

#include "Pellorin/library/collections/CollectionAliasStore.h"
#include "Pellorin/library/collections/CollectionMembershipRepair.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/SyncChangeRecorder.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QSet>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// Keeps collections as folders whose collection.json lists their members, and holds a tree of them
// plus an index from item uuid to collection paths in memory. An edit confines the given path,
// reads the record, changes it and writes it back; most edits then tell the sync recorder.
// Creating, deleting, relocating or changing an icon reloads the tree, while membership edits
// patch the index and raise m_generation, which makes a background reload already under way start
// again. setLibraryURL has to come first, as paths cannot be confined without a root.
std::atomic<CollectionManager *> installed{nullptr};

const QString collectionsFolderName = QStringLiteral("Collections");

QDateTime now()
{
    // Cut to whole seconds, so two edits within the same second carry equal stamps.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
}

QString lastComponent(const QString &path)
{
    // Without a slash lastIndexOf gives -1 and the whole text is returned. A trailing slash would
    // give an empty name, so callers pass paths without one.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isAtOrBelow(const QString &path, const QString &folder)
{
    // The added slash keeps the match on whole folder names: "Workshop" is not below "Work".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool sortedByName(const CollectionNode &a, const CollectionNode &b)
{
    return a.name < b.name; // code-unit order: upper-case initials first, never localised
}

// The largest collection.json read; a record is a few kilobytes per thousand members.
constexpr qint64 maxRecordBytes = 16 * 1024 * 1024;

// The members `known` lists for the collection at `path`, in a stable order.
QStringList membersOf(const CollectionManager::MembershipIndex &known, const QString &path)
{
    QStringList members;
    // The index is keyed by item, so finding the members of one folder means walking all of it.
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (it->contains(path))
            members.append(it.key());
    }
    std::sort(members.begin(), members.end());
    return members;
}

// Moves <folder>/collection.json to the first free collection.json.bad[.N];
// returns where it went.
Expected<QString, QString> setAside(const QString &folder)
{
    const QString file = folder + QLatin1Char('/') + CollectionMetadata::fileName();
    const QString base = folder + QLatin1Char('/') + CollectionMetadata::setAsideFileName();
    QString lastError;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // The first try has no number and the second is number 2, so the names run .bad, .bad.2,
        // .bad.3 up to .bad.100.
        const QString target = attempt == 1 ? base : base + QLatin1Char('.') + QString::number(attempt);
        if (LibraryFileOps::exists(target))
            continue;
        auto moved = LibraryFileOps::moveWithoutReplacing(file, target);
        if (moved)
            return target;
        lastError = moved.error();
        // If the target has appeared meanwhile, another writer took that name and the next number
        // is tried. If it is still free, another name would not help.
        if (LibraryFileOps::exists(file) && !LibraryFileOps::exists(target))
            break; // not a clash with another writer: the move itself fails
    }
    return unexpected(lastError.isEmpty() ? QStringLiteral("no free name beside %1").arg(file) : lastError);
}

} // namespace

CollectionManager::CollectionManager(SyncChangeRecorder *recorder, QObject *parent)
    : QObject(parent)
    , m_recorder(recorder)
{
}

CollectionManager::~CollectionManager() = default;

CollectionManager &CollectionManager::shared()
{
    // An installed manager takes precedence; without one, the process-wide manager is created on
    // first use.
    if (CollectionManager *manager = installed.load())
        return *manager;
    static CollectionManager *processWide = new CollectionManager; // lives for the whole run
    return *processWide;
}

void CollectionManager::install(CollectionManager *manager)
{
    // Stores the pointer without taking ownership: whoever installs a manager must replace it, or
    // install null to return to the process-wide one, before destroying it.
    installed.store(manager);
}

void CollectionManager::setLibraryURL(std::optional<QString> url)
{
    // Paths are joined and compared as text further on, so "/L/" has to become "/L" or the folder
    // would read "/L//Collections". The tree and index stay as they are until the next load.
    if (url)
        url = QDir::cleanPath(*url);
    m_libraryURL = std::move(url);
}

void CollectionManager::setAliasStore(CollectionAliasStore *aliases)
{
    m_aliases = aliases;
}

std::optional<QString> CollectionManager::collectionsFolder() const
{
    if (!m_libraryURL)
        return std::nullopt;
    return *m_libraryURL + QLatin1Char('/') + collectionsFolderName;
}

std::optional<CollectionNode> CollectionManager::node(const QString &path) const
{
    QList<const CollectionNode *> pending;
    for (const CollectionNode &top : m_collections)
        pending.append(&top);
    while (!pending.isEmpty()) {
        // Depth-first with an explicit stack of pointers into m_collections. The result is a copy
        // with its whole subtree and does not follow later loads.
        const CollectionNode *current = pending.takeLast();
        if (current->path == path)
            return *current;
        for (const CollectionNode &child : current->children)
            pending.append(&child);
    }
    return std::nullopt;
}

std::optional<QString> CollectionManager::absolutePath(const QString &collectionPath) const
{
    auto root = collectionsFolder();
    if (!root)
        return std::nullopt;
    // Joins text only: it checks neither that the collection exists nor that the path stays inside
    // the folder. Disk work goes through confinedCollectionPath instead.
    return *root + QLatin1Char('/') + collectionPath;
}

// Gives the form the alias store uses: "/L/Collections/Work/a" becomes "Work/a", and a relative
// path comes back unchanged. The Collections folder itself, an empty path and an absolute path
// elsewhere give nothing.
std::optional<QString> CollectionManager::relativePathInCollections(const QString &path) const
{
    auto root = collectionsFolder();
    if (!root)
        return std::nullopt;
    const QString prefix = *root + QLatin1Char('/');
    if (path.startsWith(prefix)) {
        const QString rest = path.mid(prefix.size());
        return rest.isEmpty() ? std::nullopt : std::optional(rest);
    }
    if (!path.startsWith(QLatin1Char('/')) && !path.isEmpty())
        return path;
    return std::nullopt;
}

// Accepts absolute paths below the Collections folder. A relative path, or the folder itself,
// fails the prefix test and is refused as invalidPath.
Expected<QString, CollectionError> CollectionManager::confinedCollectionPath(const QString &path) const
{
    auto root = collectionsFolder();
    if (!root)
        return unexpected(CollectionError(CollectionError::Kind::noLibrary));
    QString relative = path;
    if (!relative.startsWith(*root + QLatin1Char('/')))
        return unexpected(CollectionError(CollectionError::Kind::invalidPath));
    relative = relative.mid(root->size() + 1);
    // A trailing slash is dropped so that "/L/Collections/Work/" and "/L/Collections/Work" lead to
    // the same index key.
    if (relative.endsWith(QLatin1Char('/')))
        relative.chop(1);
    auto confined = SafePath::confine(*root, relative);
    if (!confined) {
        Log::warning(QStringLiteral("Collection path refused: ") + confined.error());
        return unexpected(CollectionError(CollectionError::Kind::invalidPath));
    }
    // The path in the library's own spelling (the confinement's is canonical),
    // so it compares equal with the paths stored on items and in the index.
    return *root + QLatin1Char('/') + relative;
}

Expected<QString, CollectionError> CollectionManager::confinedFolderOrRoot(const std::optional<QString> &path) const
{
    auto root = collectionsFolder();
    if (!root)
        return unexpected(CollectionError(CollectionError::Kind::noLibrary));
    // A null path stands for the top level. The root needs its own case because
    // confinedCollectionPath refuses it; cleaning lets a trailing slash pass too.
    if (!path || QDir::cleanPath(*path) == *root)
        return *root;
    return confinedCollectionPath(*path);
}

SyncChangeRecorder &CollectionManager::recorder() const
{
    // Falls back to the process-wide recorder when none was given to the constructor; aliases()
    // does the same for the alias store.
    return m_recorder ? *m_recorder : SyncChangeRecorder::shared();
}

CollectionAliasStore &CollectionManager::aliases() const
{
    return m_aliases ? *m_aliases : CollectionAliasStore::shared();
}

// Any read failure becomes collectionNotFound, so to the edits a damaged record looks the same as
// a missing one. Repairing records is left to loadRecord during a tree load.
Expected<CollectionMetadata, CollectionError> CollectionManager::readRecord(const QString &confinedPath) const
{
    auto record = CollectionMetadata::read(confinedPath);
    if (!record)
        return unexpected(CollectionError(CollectionError::Kind::collectionNotFound));
    return std::move(*record);
}

Expected<std::pair<QString, CollectionMetadata>, CollectionError> CollectionManager::confinedRecord(
    const QString &path) const
{
    auto folder = confinedCollectionPath(path);
    if (!folder)
        return unexpected(folder.error());
    auto record = readRecord(*folder);
    if (!record)
        return unexpected(record.error());
    // Hands back the confined spelling with the record. Callers must use it for index keys and
    // sync records, not the path they were given, which may end in a slash.
    return std::pair(std::move(*folder), std::move(*record));
}

Expected<bool, CollectionError> CollectionManager::writeRecord(const CollectionMetadata &record,
                                                              const QString &confinedPath) const
{
    auto written = record.write(confinedPath);
    if (!written)
        return unexpected(CollectionError::fileSystem(written.error()));
    return true;
}

// --- The tree ---

void CollectionManager::initializeCollectionsDirectory()
{
    if (!m_libraryURL) {
        Log::warning(QStringLiteral("No library URL set"));
        return;
    }
    m_isLoading = true;
    emit isLoadingChanged();
    const QString folder = *collectionsFolder();
    if (!LibraryFileOps::exists(folder)) {
        auto made = LibraryFileOps::makeFolder(folder);
        if (!made)
            Log::error(QStringLiteral("Failed to initialize Collections directory: ") + made.error());
    }
    // The previous index goes along so that a collection whose record can no longer be read gets
    // back the members last known for it. On the first load there is none, and an empty one is
    // used.
    QList<CollectionNode> tree = loadCollectionTree(folder, folder, m_membershipIndex.value_or(MembershipIndex{}));
    MembershipIndex index = buildMembershipIndex(tree);
    publish(std::move(tree), std::move(index));
    m_isLoading = false;
    emit isLoadingChanged();
}

void CollectionManager::publish(QList<CollectionNode> tree, MembershipIndex index)
{
    // Tells a background walk that started earlier that its result is out of date. Tree and index
    // are both replaced before the signal, so that slots see a matching pair.
    ++m_generation;
    m_collections = std::move(tree);
    m_membershipIndex = std::move(index);
    emit collectionsChanged();
}

// Walks the folders on a pool thread using copies of the location and index, then publishes on the
// manager's own thread. `done` runs after publishing, or at once when no library is set; it is not
// called if the manager is destroyed first.
void CollectionManager::reloadCollections(std::function<void()> done)
{
    if (!m_libraryURL) {
        Log::warning(QStringLiteral("No library URL set"));
        if (done)
            done();
        return;
    }
    const QString folder = *collectionsFolder();
    // Taken before the walk starts, so that any change made while it runs shows up as a different
    // number.
    const quint64 generation = m_generation;
    const MembershipIndex known = m_membershipIndex.value_or(MembershipIndex{});
    QPointer<CollectionManager> self(this);
    QThreadPool::globalInstance()->start([self, folder, generation, known, done = std::move(done)] {
        if (!LibraryFileOps::exists(folder))
            (void)LibraryFileOps::makeFolder(folder);
        QList<CollectionNode> tree = loadCollectionTree(folder, folder, known);
        MembershipIndex index = buildMembershipIndex(tree);
        if (!self)
            return;
        // Queues the result to the thread the manager lives in, so that the tree and index are
        // replaced there and not on the pool thread.
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, tree = std::move(tree), index = std::move(index), done]() mutable {
                if (!self)
                    return;
                // A membership change or another load since the walk began may
                // be missing from what the walk read: walk again rather than
                // publish a tree older than the index in use.
                if (generation != self->m_generation) {
                    // Starts again with the current library, index and generation, passing `done`
                    // on to the new walk. If a walk began at 7 and addItem raised the count to 8,
                    // the result for 7 is dropped and the next walk carries 8.
                    self->reloadCollections(std::move(done));
                    return;
                }
                self->publish(std::move(tree), std::move(index));
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

void CollectionManager::rebuildMembershipIndex()
{
    // Reads the member lists held in the tree, not the records on disk, so the index is as recent
    // as the last load.
    m_membershipIndex = buildMembershipIndex(m_collections);
}

CollectionManager::MembershipIndex CollectionManager::buildMembershipIndex(const QList<CollectionNode> &tree)
{
    MembershipIndex index;
    QList<const CollectionNode *> pending;
    // The stack is emptied from its end, so pushing in reverse visits nodes in tree order, a
    // parent before its children.
    for (auto it = tree.crbegin(); it != tree.crend(); ++it)
        pending.append(&*it);
    while (!pending.isEmpty()) {
        const CollectionNode *current = pending.takeLast();
        // The value is a set, so an item that a record lists twice still has that collection's
        // path once.
        for (const QString &uuid : current->metadata.items)
            index[uuid].insert(current->path);
        for (auto it = current->children.crbegin(); it != current->children.crend(); ++it)
            pending.append(&*it);
    }
    return index;
}

// Turns the subfolders of `folder` into nodes and calls itself for their children. A folder that
// cannot be listed gives an empty list, not an error.
QList<CollectionNode> CollectionManager::loadCollectionTree(const QString &folder, const QString &rootPath,
                                                           const MembershipIndex &known)
{
    QList<CollectionNode> nodes;
    auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return nodes;
    for (const LibraryFileOps::Entry &entry : *entries) {
        // A link is never a collection: following it could leave the library or loop.
        if (!entry.typeKnown || !entry.isFolder)
            continue;
        auto record = loadRecord(entry.path, entry.name, membersOf(known, entry.path));
        // Without a usable record the folder is left out, together with everything below it,
        // because the recursion comes later.
        if (!record)
            continue;
        CollectionNode node;
        // The absolute path doubles as the id, so a collection that was moved or renamed appears
        // as a different node.
        node.id = entry.path;
        node.path = entry.path;
        node.url = entry.path;
        node.name = entry.name;
        node.metadata = std::move(*record);
        node.children = loadCollectionTree(entry.path, rootPath, known);
        nodes.append(std::move(node));
    }
    std::sort(nodes.begin(), nodes.end(), sortedByName);
    return nodes;
}

// Returns a record that reads as it is. A missing one is created, and one that is there but does
// not read is rebuilt, with the old file set aside first. Nothing is returned if the replacement
// cannot be put in place.
std::optional<CollectionMetadata> CollectionManager::loadRecord(const QString &folder, const QString &name,
                                                                const QStringList &knownMembers)
{
    auto read = CollectionMetadata::read(folder);
    if (read)
        return std::move(*read);

    const QString file = folder + QLatin1Char('/') + CollectionMetadata::fileName();
    if (!LibraryFileOps::exists(file)) {
        // A plain folder that turns up below Collections becomes a collection here, named after
        // the folder and with no members taken from the index.
        CollectionMetadata record = CollectionMetadata::fresh(name);
        if (auto written = record.write(folder); !written) {
            Log::warning(QStringLiteral("Failed to create collection.json for %1: %2").arg(name, written.error()));
            return std::nullopt;
        }
        return record;
    }

    // A record that is damaged, half-synced or written by a newer version still
    // names the collection's members: what can be read of it is kept, and the
    // file itself stays beside the new one for whoever wants the rest.
    std::optional<CollectionMetadata> recovered;
    // Content is recovered from a real file only. If a link stands in its place, the members known
    // from the index are used instead.
    if (LibraryFileOps::existsNotLink(file)) {
        if (auto bytes = readWholeFile(file, maxRecordBytes))
            recovered = CollectionMetadata::decodeLeniently(*bytes, name);
    }
    if (!recovered) {
        recovered = CollectionMetadata::fresh(name);
        recovered->items = knownMembers;
    }

    // The old file must be out of the way before the new record is written to the same name. If it
    // cannot be moved, nothing is written and the folder is left out of the tree.
    auto aside = setAside(folder);
    if (!aside) {
        Log::warning(QStringLiteral("collection.json of %1 does not read and cannot be set aside, left as it is: %2")
                         .arg(name, aside.error()));
        return std::nullopt;
    }
    Log::warning(QStringLiteral("collection.json of %1 does not read (%2); kept as %3 and replaced by a record "
                                "with %4 member(s)")
                     .arg(name, read.error(), lastComponent(*aside), QString::number(recovered->items.size())));
    // If the new record cannot be written, the old file is moved back to its name, so that a later
    // load can try the repair again.
    if (auto written = recovered->write(folder); !written) {
        Log::warning(QStringLiteral("Failed to create collection.json for %1: %2").arg(name, written.error()));
        (void)LibraryFileOps::moveWithoutReplacing(*aside, file);
        return std::nullopt;
    }
    return recovered;
}

// Returns the trimmed name to use for the folder, which may differ from `name`. `excluded` is the
// collection being renamed, whose own folder does not count as a clash.
Expected<QString, CollectionError> CollectionManager::checkCollectionName(const QString &name,
                                                                          const QString &parentFolder,
                                                                          const std::optional<QString> &excluded) const
{
    const QString trimmed = name.trimmed();
    const auto invalid = unexpected(CollectionError(CollectionError::Kind::invalidName));
    // A slash would make a nested path, a leading dot covers "." and ".." as well as hidden
    // folders, and collection.json would collide with the parent's record. The limit counts UTF-8
    // bytes, not characters: 128 letters of two bytes each make 256 and are refused.
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.startsWith(QLatin1Char('.'))
        || trimmed.toLower() == CollectionMetadata::fileName() || trimmed.toUtf8().size() > 255
        || trimmed.contains(QChar(u'\0')))
        return invalid;
    // A parent that cannot be listed is not treated as a clash; the create or move that follows
    // reports the real failure.
    auto entries = LibraryFileOps::list(parentFolder, false);
    if (!entries)
        return trimmed;
    const QString parent = QDir::cleanPath(parentFolder);
    for (const LibraryFileOps::Entry &entry : *entries) {
        // Case is ignored because "work" and "Work" are the same folder on some file systems.
        if (QString::compare(entry.name, trimmed, Qt::CaseInsensitive) != 0)
            continue;
        // Compares the spelling on disk, so renaming "work" to "Work" passes: the one match is the
        // excluded folder itself.
        if (!excluded || parent + QLatin1Char('/') + entry.name != QDir::cleanPath(*excluded))
            return unexpected(CollectionError(CollectionError::Kind::collectionExists));
    }
    return trimmed;
}

Expected<CollectionNode, CollectionError> CollectionManager::createCollection(const QString &name,
                                                                              const std::optional<QString> &parentPath,
                                                                              const std::optional<QString> &iconName)
{
    auto parent = confinedFolderOrRoot(parentPath);
    if (!parent)
        return unexpected(parent.error());
    auto accepted = checkCollectionName(name, *parent);
    if (!accepted)
        return unexpected(accepted.error());
    // The joined path is confined once more, since the name has become part of it only now.
    auto folder = confinedCollectionPath(*parent + QLatin1Char('/') + *accepted);
    if (!folder)
        return unexpected(folder.error());
    auto made = LibraryFileOps::makeFolder(*folder);
    if (!made)
        return unexpected(CollectionError::fileSystem(made.error()));
    const CollectionMetadata record = CollectionMetadata::fresh(*accepted, iconName);
    auto written = writeRecord(record, *folder);
    if (!written)
        return unexpected(written.error());

    // Recorded once the folder and its record are on disk, so a failed creation is not passed on
    // to sync.
    recorder().recordCollectionUpsert(*folder, record, false);
    // If a collection was moved away from this path earlier, its alias would send records for the
    // new collection to the old one's present place.
    if (auto relative = relativePathInCollections(*folder))
        aliases().forgetAlias(*relative);
    initializeCollectionsDirectory();

    // Built by hand from the record just written, not looked up in the reloaded tree, so its
    // children are empty.
    CollectionNode node;
    node.id = *folder;
    node.path = *folder;
    node.url = *folder;
    node.name = lastComponent(*folder);
    node.metadata = record;
    return node;
}

// Refuses while members or subfolders remain, then removes the record before the folder. The
// result is true if the folder went too and false if it was kept for other files in it; both count
// as deleted.
Expected<bool, CollectionError> CollectionManager::deleteCollection(const QString &path, ModelContext *context)
{
    auto found = confinedRecord(path);
    if (!found)
        return unexpected(found.error());
    auto &[folder, record] = *found;

    // Without a context there is no way to tell which members still exist, so all listed ones
    // count and block the deletion.
    if (context && !record.items.isEmpty()) {
        QSet<QString> present;
        auto rows = context->fetch(FetchDescriptor<Item>{Item::Key::uuid.in(record.items)});
        if (rows) {
            for (const auto &item : *rows)
                present.insert(item->uuid());
        }
        for (const QString &uuid : record.items) {
            // Drops a member the fetch did not return. With a and b listed and a alone found, b is
            // dropped and the deletion is refused for one item.
            if (!present.contains(uuid))
                (void)removeItem(uuid, folder, true);
        }
        // removeItem works on its own copy of the record and writes that, so the one held here
        // still lists the dropped members.
        if (auto reread = readRecord(folder))
            record = std::move(*reread);
    }
    if (!record.items.isEmpty())
        return unexpected(CollectionError::notEmpty(record.items.size()));

    if (auto entries = LibraryFileOps::list(folder, true)) {
        for (const auto &entry : *entries) {
            if (entry.isFolder)
                return unexpected(CollectionError(CollectionError::Kind::collectionHasChildren));
        }
    }
    // Only the record is the collection's own: hidden folders and files the
    // user put beside it stay, and so does the folder that holds them.
    std::error_code error;
    std::filesystem::remove(LibraryFileOps::toPath(folder + QLatin1Char('/') + CollectionMetadata::fileName()), error);
    if (error)
        return unexpected(CollectionError::fileSystem(
            QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(error.message()))));
    // Removes a directory only if it is empty, which is what keeps the user's other files. Failing
    // here is logged but does not fail the deletion, as the record is already gone.
    const bool folderRemoved = std::filesystem::remove(LibraryFileOps::toPath(folder), error);
    if (!folderRemoved) {
        const QString reason = error == std::errc::directory_not_empty
            ? QStringLiteral("it holds other files")
            : QString::fromLocal8Bit(error.message());
        Log::warning(QStringLiteral("Collection %1 deleted; its folder %2 is kept: %3")
                         .arg(lastComponent(folder), folder, reason));
    }

    recorder().recordCollectionDeletion(folder);
    // Items store their collection paths themselves, so the deleted path has to be taken out of
    // them as well.
    if (context)
        removeCollectionPathFromItems(folder, *context);
    initializeCollectionsDirectory();
    return folderRemoved;
}

Expected<bool, CollectionError> CollectionManager::setIconName(const QString &path, const QString &iconName)
{
    auto found = confinedRecord(path);
    if (!found)
        return unexpected(found.error());
    auto &[folder, record] = *found;
    // Choosing the same icon again counts as success, without a new stamp, a write or a sync
    // record.
    if (record.iconName == iconName)
        return true;
    record.iconName = iconName;
    // Stamps the record itself; membershipUpdatedAt stays as it was, because the member list has
    // not changed.
    record.updatedAt = now();
    auto written = writeRecord(record, folder);
    if (!written)
        return unexpected(written.error());
    recorder().recordCollectionUpsert(folder, record, false);
    initializeCollectionsDirectory();
    return true;
}

void CollectionManager::removeLegacyInboxCollection(ModelContext &context)
{
    auto root = collectionsFolder();
    if (!root || !LibraryFileOps::isFolder(*root))
        return;
    // The root is part of the key, so the cleanup is remembered per library location.
    const QString key = QStringLiteral("didRemoveLegacyInboxCollection:") + *root;
    Settings &settings = Settings::shared();
    if (settings.boolValue(key))
        return;
    const QString inbox = *root + QStringLiteral("/Inbox");
    // Returns without setting the flag, so a library that has no such collection is looked at
    // again on the next call.
    if (!LibraryFileOps::existsNotLink(inbox + QLatin1Char('/') + CollectionMetadata::fileName()))
        return;
    auto rows = context.fetch(FetchDescriptor<SmartCollection>{});
    if (rows) {
        for (const auto &row : *rows) {
            // A smart collection of that name makes the folder collection stay; the library is
            // marked as done without deleting anything.
            if (row->name() == QLatin1String("Inbox")) {
                settings.setValue(key, true);
                return;
            }
        }
    }
    // Tests whether the deletion succeeded, not the bool inside, so a folder kept for other files
    // also counts as removed. A refusal, for members still present, leaves the collection in
    // place, and the flag is set in either case.
    if (deleteCollection(inbox, &context))
        Log::cleanup(QStringLiteral("Removed legacy auto-created 'Inbox' collection"));
    settings.setValue(key, true);
}

// --- Memberships ---

Expected<QString, CollectionError> CollectionManager::rewriteMembers(
    const QString &collectionPath, bool stampMembershipUpdate,
    const std::function<std::optional<CollectionError>(QStringList &items)> &edit)
{
    auto found = confinedRecord(collectionPath);
    if (!found)
        return unexpected(found.error());
    auto &[folder, record] = *found;
    // The callback edits the list in place or refuses with an error, and a refusal leaves the file
    // untouched. Generation, index and recorder are left to the caller.
    if (auto refused = edit(record.items))
        return unexpected(*refused);
    if (stampMembershipUpdate)
        record.membershipUpdatedAt = now();
    auto written = writeRecord(record, folder);
    if (!written)
        return unexpected(written.error());
    return std::move(folder);
}

Expected<bool, CollectionError> CollectionManager::addItem(const QString &uuid, const QString &collectionPath,
                                                          bool stampMembershipUpdate)
{
    auto folder = rewriteMembers(collectionPath, stampMembershipUpdate, [&](QStringList &items) -> std::optional<CollectionError> {
        if (items.contains(uuid))
            return CollectionError(CollectionError::Kind::itemAlreadyInCollection);
        items.append(uuid);
        return std::nullopt;
    });
    if (!folder)
        return unexpected(folder.error());
    // Raised once the record is on disk: a walk that read the folder before this write must not
    // replace the index.
    ++m_generation;
    // An index that has not been built stays unset. collectionURLs takes a present index as
    // complete, so starting one with a single item would hide the other memberships.
    if (m_membershipIndex)
        (*m_membershipIndex)[uuid].insert(*folder);
    recorder().recordMembership(uuid, *folder, true);
    return true;
}

// Adds a batch with one read and one write of the record. With a and b listed, passing b, c, c, d
// adds and returns c, d and leaves a, b, c, d.
Expected<QStringList, CollectionError> CollectionManager::addMembers(const QStringList &uuids,
                                                                   const QString &collectionPath,
                                                                   bool stampMembershipUpdate)
{
    QStringList added;
    auto folder = rewriteMembers(collectionPath, stampMembershipUpdate, [&](QStringList &items) -> std::optional<CollectionError> {
        const QSet<QString> listed(items.cbegin(), items.cend());
        QSet<QString> seen;
        for (const QString &uuid : uuids) {
            if (listed.contains(uuid) || seen.contains(uuid))
                continue;
            seen.insert(uuid);
            added.append(uuid);
        }
        // Refusing here is how an unneeded write is avoided; the error is turned into an empty
        // list below, so the caller sees success with nothing added.
        if (added.isEmpty())
            return CollectionError(CollectionError::Kind::itemAlreadyInCollection);
        items.append(added);
        return std::nullopt;
    });
    if (!folder) {
        if (folder.error().kind() == CollectionError::Kind::itemAlreadyInCollection)
            return QStringList();
        return unexpected(folder.error());
    }
    ++m_generation;
    for (const QString &uuid : std::as_const(added)) {
        if (m_membershipIndex)
            (*m_membershipIndex)[uuid].insert(*folder);
        recorder().recordMembership(uuid, *folder, true);
    }
    return added;
}

Expected<bool, CollectionError> CollectionManager::removeItem(const QString &uuid, const QString &collectionPath,
                                                             bool stampMembershipUpdate)
{
    auto folder = rewriteMembers(collectionPath, stampMembershipUpdate, [&](QStringList &items) -> std::optional<CollectionError> {
        const qsizetype at = items.indexOf(uuid); // only the first: a repeat further on stays
        if (at < 0)
            return CollectionError(CollectionError::Kind::itemNotInCollection);
        items.removeAt(at);
        return std::nullopt;
    });
    if (!folder)
        return unexpected(folder.error());
    ++m_generation;
    if (m_membershipIndex) {
        // Looked up with find because operator[] would add an empty entry for an item the index
        // does not know.
        auto found = m_membershipIndex->find(uuid);
        if (found != m_membershipIndex->end())
            found->remove(*folder);
    }
    recorder().recordMembership(uuid, *folder, false);
    return true;
}

QStringList CollectionManager::collectionURLs(const QString &uuid)
{
    // The index answers without touching the disk; its sets have no order, hence the sort. An item
    // it does not know gives an empty list.
    if (m_membershipIndex) {
        QStringList paths = m_membershipIndex->value(uuid).values();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    auto root = collectionsFolder();
    if (!root)
        return {};
    QStringList found;
    // Without an index each call reads the records from disk again; the result is not kept.
    // Folders whose record does not read are passed over.
    for (const auto &[path, record] : CollectionMembershipRepair::scanCollectionFolders(*root)) {
        if (record && record->items.contains(uuid))
            found.append(path);
    }
    return found;
}

QStringList CollectionManager::replaceMemberships(const QString &uuid, const QStringList &oldPaths,
                                                  const QStringList &newPaths)
{
    const QSet<QString> kept(newPaths.cbegin(), newPaths.cend());
    // Paths in both lists are not removed. Going from A, B to B, C removes the item from A, finds
    // it already in B, adds it to C and returns B, C.
    const QSet<QString> removed = QSet<QString>(oldPaths.cbegin(), oldPaths.cend()).subtract(kept);
    for (const QString &path : removed) {
        // A collection that is gone, or does not list the item, already is in the wanted state, so
        // neither is logged.
        auto result = removeItem(uuid, path, true);
        if (!result && result.error().kind() != CollectionError::Kind::collectionNotFound
            && result.error().kind() != CollectionError::Kind::itemNotInCollection)
            Log::warning(QStringLiteral("Failed to remove %1 from collection %2: %3")
                             .arg(uuid, path, result.error().message()));
    }
    QStringList listed;
    QSet<QString> seen;
    for (const QString &path : newPaths) {
        if (seen.contains(path))
            continue;
        seen.insert(path);
        auto result = addItem(uuid, path, true);
        // The result holds the paths whose records do list the item now; one that failed is logged
        // and left out.
        if (result || result.error().kind() == CollectionError::Kind::itemAlreadyInCollection)
            listed.append(path);
        else
            Log::warning(QStringLiteral("Failed to add %1 to collection %2: %3")
                             .arg(uuid, path, result.error().message()));
    }
    return listed;
}

void CollectionManager::replaceItems(const QStringList &uuids, const QString &collectionPath)
{
    // Replaces the whole list, with no membership stamp and no sync record, unlike the add and
    // remove methods. A collection that cannot be read is skipped silently.
    auto folder = confinedCollectionPath(collectionPath);
    if (!folder)
        return;
    auto record = readRecord(*folder);
    if (!record)
        return;
    record->items = uuids;
    (void)writeRecord(*record, *folder); // the index follows all the same, as the repair expects
    ++m_generation;
    if (m_membershipIndex) {
        // The folder is first taken out of all items' sets; otherwise items missing from the new
        // list would still count as members.
        for (auto it = m_membershipIndex->begin(); it != m_membershipIndex->end(); ++it)
            it->remove(*folder);
        for (const QString &uuid : uuids)
            (*m_membershipIndex)[uuid].insert(*folder);
    }
}

QStringList CollectionManager::addItems(const QStringList &uuids, const QString &collectionPath,
                                        ModelContext &context)
{
    // Keeps the first occurrence of each uuid, which fixes the order in which members are
    // appended.
    QStringList unique;
    for (const QString &uuid : uuids) {
        if (!unique.contains(uuid))
            unique.append(uuid);
    }
    if (unique.isEmpty())
        return {};
    QStringList added;
    auto rows = context.fetch(FetchDescriptor<Item>{Item::Key::uuid.in(unique)});
    if (!rows)
        return added;
    // Members are listed in the order they were dropped, not the store's.
    QHash<QString, std::shared_ptr<Item>> byUuid;
    for (const auto &item : *rows)
        byUuid.insert(item->uuid(), item);
    for (const QString &uuid : unique) {
        // Items the store did not return, or that are marked as deleted, are passed over without
        // an error.
        const std::shared_ptr<Item> item = byUuid.value(uuid);
        if (!item || item->isDeleted())
            continue;
        auto result = addItem(item->uuid(), collectionPath, true);
        if (result) {
            added.append(item->uuid());
        } else if (result.error().kind() != CollectionError::Kind::itemAlreadyInCollection) {
            Log::warning(QStringLiteral("Adding %1 to collection %2 failed: %3")
                             .arg(item->uuid(), collectionPath, result.error().message()));
            // A real failure skips the step below, so the item does not claim a collection that
            // does not list it.
            continue;
        }
        // Also reached when the item already was a member: its own path list may still lack the
        // collection and is brought into line. Such an item is not part of the returned list,
        // which holds the new members.
        QStringList paths = item->collections();
        if (!paths.contains(collectionPath)) {
            paths.append(collectionPath);
            item->setCollections(paths);
            (void)FileStructureManager::shared().writeMetadata(*item);
        }
    }
    (void)context.save();
    return added;
}

// --- Paths ---

std::optional<QString> CollectionManager::rebaseCollectionPath(const QString &stored,
                                                               const std::optional<QString> &collectionsRoot)
{
    // Maps a stored path, perhaps written when the library lay elsewhere, onto the present
    // Collections folder. It works on text alone and does not check that the collection exists.
    if (!collectionsRoot || collectionsRoot->isEmpty() || stored.isEmpty())
        return std::nullopt;
    const QString &root = *collectionsRoot;
    if (stored.startsWith(root + QLatin1Char('/'))) {
        if (stored.size() == root.size() + 1)
            return std::nullopt;
        return stored;
    }
    if (stored == root)
        return std::nullopt;
    const QString marker = QStringLiteral("/Collections/");
    // With the root at "/new/Collections", "/old/Collections/Work/a" becomes
    // "/new/Collections/Work/a". The last marker is used because the library itself may lie below
    // another folder of that name.
    const qsizetype at = stored.lastIndexOf(marker);
    if (at >= 0) {
        const QString rest = stored.mid(at + marker.size());
        if (rest.isEmpty())
            return std::nullopt;
        return root + QLatin1Char('/') + rest;
    }
    // An absolute path without the marker gives no hint where its collection part begins. A
    // relative one, such as "Work/a", is simply joined to the root below.
    if (stored.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return root + QLatin1Char('/') + stored;
}

// Moves, renames or does both in a single folder move. A missing newName keeps the name, but a
// missing newParent means the top level, not the present parent, so a plain rename of a nested
// collection has to pass its parent.
Expected<QString, CollectionError> CollectionManager::relocateCollection(const QString &path,
                                                                         const std::optional<QString> &newParent,
                                                                         const std::optional<QString> &newName,
                                                                         ModelContext *context,
                                                                         const std::optional<QDateTime> &renamedAt)
{
    auto root = collectionsFolder();
    if (!root)
        return unexpected(CollectionError(CollectionError::Kind::noLibrary));
    auto source = confinedCollectionPath(path);
    if (!source)
        return unexpected(source.error());
    if (!LibraryFileOps::existsNotLink(*source + QLatin1Char('/') + CollectionMetadata::fileName()))
        return unexpected(CollectionError(CollectionError::Kind::collectionNotFound));
    auto parent = confinedFolderOrRoot(newParent);
    if (!parent)
        return unexpected(parent.error());
    // A folder cannot be moved into itself: Work must not end up in Work or in Work/a.
    if (isAtOrBelow(*parent, *source))
        return unexpected(CollectionError(CollectionError::Kind::invalidPath));
    if (!LibraryFileOps::isFolder(*parent))
        return unexpected(CollectionError(CollectionError::Kind::collectionNotFound));

    auto accepted = checkCollectionName(newName.value_or(lastComponent(*source)), *parent, *source);
    if (!accepted)
        return unexpected(accepted.error());
    const QString destination = *parent + QLatin1Char('/') + *accepted;
    // Nothing would change, so no stamp, sync record, alias or notification results.
    if (destination == *source)
        return *source;

    // Carries the subfolders along. It does not replace an existing folder, which covers a
    // destination that appeared after the name check.
    auto moved = LibraryFileOps::moveWithoutReplacing(*source, destination);
    if (!moved)
        return unexpected(CollectionError::fileSystem(moved.error()));
    // Undoes the move when the record cannot be read or written at the new place. It is a best
    // effort: its own failure is ignored and the first error is reported.
    const auto moveBack = [&] { (void)LibraryFileOps::moveWithoutReplacing(destination, *source); };

    auto record = readRecord(destination);
    if (!record) {
        moveBack();
        return unexpected(record.error());
    }
    record->name = *accepted;
    // A rename time handed in must not turn the record's stamp back: with the record at 500 and
    // the rename at 400 it stays at 500, while 600 would replace it.
    record->updatedAt = renamedAt ? std::max(*renamedAt, record->updatedAt) : now();
    auto written = writeRecord(*record, destination);
    if (!written) {
        moveBack();
        return unexpected(written.error());
    }

    // From here on the disk is final and nothing is rolled back; the remaining steps bring sync,
    // aliases, items and the tree into line with it.
    recorder().recordCollectionRename(*source, destination, *accepted);
    auto oldRelative = relativePathInCollections(*source);
    auto newRelative = relativePathInCollections(destination);
    // One alias for the moved folder is enough, as the alias store also matches parents of a path
    // and so finds the collections below it.
    if (oldRelative && newRelative)
        aliases().record(*oldRelative, *newRelative, renamedAt.value_or(now()));
    if (context)
        rewriteItemCollectionPaths(*source, destination, *context);
    // Comes before the notification so that its receivers find the collection at the new path in
    // the tree and index.
    initializeCollectionsDirectory();
    NotificationCenter::shared().post(QStringLiteral("CollectionRelocated"),
                                      {{QStringLiteral("oldPath"), *source}, {QStringLiteral("newPath"), destination}});
    return destination;
}

void CollectionManager::rewriteItemCollectionPaths(const QString &from, const QString &to, ModelContext &context)
{
    auto rows = context.fetch(FetchDescriptor<Item>{});
    if (rows) {
        for (const auto &item : *rows) {
            QStringList paths = item->collections();
            bool changed = false;
            for (QString &entry : paths) {
                // Covers the collection and those below it. From "/L/Work" to "/L/Jobs",
                // "/L/Work/a" keeps its tail "/a" and becomes "/L/Jobs/a", while "/L/Workshop" is
                // left alone.
                if (isAtOrBelow(entry, from)) {
                    entry = to + entry.mid(from.size());
                    changed = true;
                }
            }
            // Items that do not mention the collection are skipped, which spares them a metadata
            // write.
            if (!changed)
                continue;
            item->setCollections(paths);
            (void)FileStructureManager::shared().writeMetadata(*item);
        }
    }
    (void)context.save();
}

void CollectionManager::removeCollectionPathFromItems(const QString &path, ModelContext &context)
{
    auto rows = context.fetch(FetchDescriptor<Item>{});
    if (rows) {
        for (const auto &item : *rows) {
            QStringList paths = item->collections();
            // Paths below the deleted collection go as well, so an item does not keep a leftover
            // entry for a former subcollection.
            const qsizetype dropped = paths.removeIf([&](const QString &entry) { return isAtOrBelow(entry, path); });
            if (dropped == 0)
                continue;
            item->setCollections(paths);
            (void)FileStructureManager::shared().writeMetadata(*item);
        }
    }
    (void)context.save();
}
