// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ApplierTestLibrary.h"

#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/syncbridge/applier/StoredItemRefresh.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "searchindex/SearchQuery.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

// Sets up a working library in a temporary folder and supplies the items, payload folders and
// operations that tests feed to it. The constructor makes the directories, points the collection
// manager and layout at the root, opens index and store, and builds the applier last, since it
// works on the others. A recorder factory runs while layout, collections and index are still
// unbuilt, and the services it gets have no recorder, so it may keep those pointers but not call
// through them. Operations made by itemUpsert() or itemDelete() go through apply() or
// applyAndFlush() to the applier.
ApplierTestLibrary::ApplierTestLibrary(const RecorderFactory &makeRecorder, qint64 driveBytes)
    : m_drive(driveBytes > 0 && QDir().mkpath(m_folder.path() + QStringLiteral("/Archiv"))
                  ? std::make_unique<SmallDrive>(m_folder.path() + QStringLiteral("/Archiv"), driveBytes)
                  : nullptr)
    , recorder(makeRecorder ? makeRecorder(LibraryServices{&layout, &collections, nullptr, &index})
                            : std::make_unique<NotingRecorder>())
    , aliases([dir = m_folder.path()] { return std::optional(dir + QStringLiteral("/Database/collection-aliases.json")); })
    , collections(recorder.get())
    , layout(&collections, recorder.get())
{
    // Creating the Inbox also creates the Archiv folder above it.
    for (const QString &name : {archiv() + QStringLiteral("/Inbox"), collectionsRoot(), root() + QStringLiteral("/Database")})
        QDir().mkpath(name);
    // The alias store is attached before the collections directory is set up, so the manager
    // already has it during that step.
    collections.setAliasStore(&aliases);
    collections.setLibraryURL(root());
    collections.initializeCollectionsDirectory();
    layout.setLibraryRootURL(root());
    index.open(root() + QStringLiteral("/Database/search.db"));
    auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                       ModelConfiguration::file(root() + QStringLiteral("/Database/Model.sqlite")));
    EXPECT_TRUE(opened);
    container = *opened;
    applier = std::make_shared<LibrarySyncApplier>(container, services(), &aliases);
}

ApplierTestLibrary::~ApplierTestLibrary()
{
    // The applier works on the other members, so this reference goes before they do. Anyone else
    // holding the shared pointer has to let go before the library is destroyed.
    applier.reset();
}

std::shared_ptr<Item> ApplierTestLibrary::item(const QString &uuid)
{
    // A lookup without a result becomes null, so a test can check for absence with a plain
    // EXPECT_FALSE.
    auto found = StoredItemRefresh::fetchItem(uuid, context());
    return found ? *found : nullptr;
}

QString ApplierTestLibrary::itemFolderPath(const ItemMeta &meta) const
{
    // The last part is derived from the meta's folder key, so a meta whose key fields differ leads
    // to another folder.
    return archiv() + QLatin1Char('/') + meta.physicalFolderPath + QLatin1Char('/')
        + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
}

std::shared_ptr<Item> ApplierTestLibrary::addItem(const ItemMeta &meta, const QString &pageText)
{
    // Each listed snapshot gets the same text. Nothing here calls the recorder or the index, so a
    // test that wants the item to travel has to record it, as capture() in ApplierSync does.
    const QString folder = itemFolderPath(meta);
    for (const SnapshotMeta &snapshot : meta.snapshots)
        writeTestFile(folder + QLatin1Char('/') + snapshot.relativePath,
                      QStringLiteral("<html><body><p>%1</p></body></html>").arg(pageText).toUtf8());
    writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
    auto item = Item::fromMeta(meta, context());
    EXPECT_TRUE(context().save());
    return item;
}

bool ApplierTestLibrary::searchFinds(const QString &word, const QString &uuid)
{
    return index.searchIDs(word).contains(uuid);
}

Expected<SyncApplyResult, SyncApplyError> ApplierTestLibrary::apply(const SyncOp &op,
                                                                   const std::optional<QString> &payload)
{
    return applier->apply(op, payload);
}

Expected<SyncApplyResult, SyncApplyError> ApplierTestLibrary::applyAndFlush(const SyncOp &op,
                                                                           const std::optional<QString> &payload)
{
    // Flush and wait also run after a failed apply. The caller gets the result of apply itself,
    // while a failed flush fails the test directly.
    auto result = applier->apply(op, payload);
    EXPECT_TRUE(applier->flush());
    applier->waitForIndexing();
    return result;
}

QString testUuid(int n)
{
    // The number is padded with zeros to twelve decimal digits: 2 gives
    // 00000000-0000-4000-8000-000000000002.
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

QDateTime utc(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
}

ItemMeta testItem(const QString &uuid, qint64 updatedAt, const QString &folder)
{
    ItemMeta meta;
    meta.uuid = uuid;
    // Address, title and hash use the last four characters of the uuid, so testUuid(2) gives "Page
    // 0002". Numbers 10000 apart, such as 2 and 10002, share them and differ by uuid alone.
    meta.url = QStringLiteral("https://example.org/") + uuid.right(4);
    meta.title = QStringLiteral("Page ") + uuid.right(4);
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = utc(1'700'000'000);
    meta.updatedAt = utc(updatedAt);
    meta.physicalFolderPath = folder;
    meta.formats.html = true;
    SnapshotMeta page;
    page.type = SnapshotType::html;
    page.relativePath = QStringLiteral("index.html");
    // Neither hash nor size is computed from the page text, so writing other text leaves the meta
    // as it is.
    page.contentHash = QStringLiteral("hash-") + uuid.right(4);
    page.byteSize = 42;
    page.createdAt = utc(1'700'000'000);
    meta.snapshots = {page};
    return meta;
}

QString payloadFolder(const QString &parent, const ItemMeta &meta, const QString &text)
{
    // The uuid in the name lets payloads of several items share one parent.
    const QString folder = parent + QStringLiteral("/payload-") + meta.uuid;
    for (const SnapshotMeta &snapshot : meta.snapshots)
        writeTestFile(folder + QLatin1Char('/') + snapshot.relativePath,
                      QStringLiteral("<html><body><p>%1</p></body></html>").arg(text).toUtf8());
    writeTestFile(folder + QStringLiteral("/meta.json"), meta.encode());
    return folder;
}

SyncOp syncOp(SyncOp::Kind kind, const QString &subject, const QByteArray &metaJSON, const QDateTime &subjectUpdatedAt)
{
    // The id depends on the subject alone, and clock and device are the same for each operation.
    // Two operations on one subject thus differ just in kind, subject time and meta.
    return SyncOp(QStringLiteral("op-") + subject, HLC{}, QStringLiteral("peer"), kind, subject, subjectUpdatedAt,
                  metaJSON);
}

SyncOp itemUpsert(const ItemMeta &meta)
{
    return syncOp(SyncOp::Kind::itemUpsert, meta.uuid, ItemSyncRecord::encode(meta), meta.updatedAt);
}

SyncOp itemDelete(const QString &uuid, const QDateTime &deletedAt)
{
    // The deletion date goes both into the encoded meta and into the operation's subject time, so
    // the two agree.
    return syncOp(SyncOp::Kind::itemDelete, uuid, ItemDeletionSyncMeta{uuid, true, deletedAt}.encode(), deletedAt);
}

QString capturedOutput(const std::function<void()> &action)
{
    // Googletest allows one stdout capture at a time, so the action must not start another.
    testing::internal::CaptureStdout();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
