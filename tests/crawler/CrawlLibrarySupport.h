// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/AtomicFile.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "searchindex/SearchIndexManager.h"

#include "TestHelpers.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

// Notes what the crawl hands to sync.
class CrawlRecorder : public SyncChangeRecorder {
public:
    // One call of recordCrawlManifest. `data` is empty both when the call carried no bytes and
    // when it carried empty ones, so a test can't tell the two apart here.
    struct Manifest {
        QString folder;
        QByteArray data;
    };
    void recordItemUpsert(const ItemMeta &meta, const std::optional<QString> &, bool) override
    {
        // Only the uuid is kept, in call order and with repeats, so an item handed over twice
        // appears twice.
        upserts.append(meta.uuid);
    }
    void recordItemDeletion(const QString &) override { }
    void recordCrawlManifest(const QString &folder, const std::optional<QByteArray> &data,
                             const std::function<bool(const QString &)> &) override
    {
        manifests.append({ folder, data.value_or(QByteArray()) });
    }

    QStringList upserts;
    QList<Manifest> manifests;
};

// A library in a temporary folder with its own store file, search index,
// collections and sync recorder, none of them the process-wide ones.
struct CrawlTestLibrary {
    // A library at `givenRoot` (made there if new), or in a folder of its own.
    explicit CrawlTestLibrary(const QString &givenRoot = {})
    {
        // With a given root, `temp` goes unused and the library can be opened again by a later
        // object on the same path, as the crawl tests do after a child process has filled it.
        root = givenRoot.isEmpty() ? temp.filePath(QStringLiteral("Library")) : givenRoot;
        // The library's folders are set up before the index and the store are opened at their
        // paths below the root. A failed EXPECT is only noted and the constructor goes on, since
        // gtest's ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(layout.initializeLibrary(root));
        searchIndex.open(FileStructureManager::searchIndexURL(root));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(), ModelConfiguration::file(storePath()));
        EXPECT_TRUE(opened) << (opened ? QString() : opened.error().message()).toStdString();
        if (opened)
            container = *opened;
    }

    // The pointers lead to this object's own members, so whatever receives them must be gone
    // before the library is.
    LibraryServices services() { return { &layout, &collections, &recorder, &searchIndex }; }
    // Needs a store that opened: after a failed open `container` is null and this dereferences it.
    ModelContext &context() { return container->mainContext(); }
    QString storePath() const { return root + QStringLiteral("/Database/Model.sqlite"); }
    QString archiv(const QString &relative = {}) const
    {
        return relative.isEmpty() ? root + QStringLiteral("/Archiv") : root + QStringLiteral("/Archiv/") + relative;
    }

    // Runs one statement on the store file through a connection of its own,
    // as another program would; returns the first column of the first row.
    qint64 sql(const QString &statement) const
    {
        // The result is -1 when the file can't be opened or the statement can't be prepared, and 0
        // when the step yields no row, as after an UPDATE. A count of 0 therefore differs from a
        // store that could not be read.
        sqlite3 *db = nullptr;
        qint64 value = -1;
        if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) == SQLITE_OK) {
            sqlite3_stmt *query = nullptr;
            if (sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &query, nullptr) == SQLITE_OK) {
                if (sqlite3_step(query) == SQLITE_ROW)
                    value = sqlite3_column_int64(query, 0);
                else
                    value = 0;
            }
            // Finalized before the close, because sqlite3_close refuses a connection that still
            // has statements. After a failed prepare the pointer is null, which SQLite accepts.
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return value;
    }
    qint64 storedItemCount() const { return sql(QStringLiteral("SELECT COUNT(*) FROM \"Item\"")); }

    // Members are destroyed in reverse order: the container and index go first, then `layout` and
    // `collections`, which hold pointers to members declared above them, and the folder last.
    TempFolder temp;
    QString root;
    CrawlRecorder recorder;
    CollectionManager collections { &recorder };
    FileStructureManager layout { &collections, &recorder };
    Corlith::SearchIndexManager searchIndex;
    std::shared_ptr<ModelContainer> container;
};

// What each page folder of a crawl holds against what its records say: for
// every page whose meta.json, or whose stored row in `context` when given,
// does not describe its snapshot.html as it is on disk (hash, size, and the
// item's size counting its assets), a line naming the page and what differs.
inline QStringList recordsUnlikeFiles(const QString &crawlFolder, ModelContext *context = nullptr)
{
    QStringList unlike;
    // A crawl folder that is missing or holds no pages also gives an empty list, so callers check
    // separately that pages exist.
    const QFileInfoList pages = QDir(crawlFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &page : pages) {
        const QString folder = page.absoluteFilePath();
        if (!QFileInfo::exists(folder + QStringLiteral("/snapshot.html")))
            continue;
        const QString name = page.fileName();
        const auto text = readWholeFile(folder + QStringLiteral("/snapshot.html"));
        const auto metaBytes = readWholeFile(folder + QStringLiteral("/meta.json"));
        const auto meta = metaBytes ? ItemMeta::decode(*metaBytes) : unexpected(metaBytes.error());
        if (!text || !meta) {
            unlike << name + QStringLiteral(": unreadable");
            continue;
        }
        // Counts only files directly in assets, not those in subfolders or hidden ones; a page
        // without that folder counts 0.
        qint64 assets = 0;
        QDirIterator files(folder + QStringLiteral("/assets"), QDir::Files);
        while (files.hasNext())
            assets += files.nextFileInfo().size();
        const QString hash = ContentHashGenerator::sha256Hex(*text);
        const qint64 size = text->size();
        const SnapshotMeta *entry = nullptr;
        for (const SnapshotMeta &snapshot : meta->snapshots) {
            if (snapshot.relativePath == QStringLiteral("snapshot.html"))
                entry = &snapshot;
        }
        // With a text of 900 bytes and 100 bytes of assets, the snapshot entry must say 900 and
        // the item 1000.
        if (!entry || entry->contentHash != hash || entry->byteSize != size || meta->sizeBytes != size + assets) {
            unlike << QStringLiteral("%1: meta.json says %2 bytes (item %3), the file has %4 (item %5)%6")
                          .arg(name)
                          .arg(entry ? entry->byteSize : -1)
                          .arg(meta->sizeBytes)
                          .arg(size)
                          .arg(size + assets)
                          .arg(entry && entry->contentHash != hash ? QStringLiteral(", another hash") : QString());
            // One line per page at most: the stored row is compared only once meta.json itself is
            // right.
            continue;
        }
        if (!context)
            continue;
        // The row is looked up by the uuid in meta.json, not by the folder's name.
        auto items = context->fetch(FetchDescriptor<Item> { Item::Key::uuid == meta->uuid });
        if (!items || items->empty()) {
            unlike << name + QStringLiteral(": no stored item");
            continue;
        }
        const auto &item = items->front();
        // Stays false when the item has no row for snapshot.html, so a missing snapshot is
        // reported as well.
        bool rowMatches = false;
        for (const auto &snapshot : item->snapshots()) {
            if (snapshot->relativePath() == QStringLiteral("snapshot.html"))
                rowMatches = snapshot->contentHash() == hash && snapshot->byteSize() == size;
        }
        // The line names sizes only, so both numbers are equal when just the hash or the
        // snapshot's own size is off.
        if (!rowMatches || item->sizeBytes() != size + assets)
            unlike << QStringLiteral("%1: the stored item says %2 bytes, the folder has %3")
                          .arg(name)
                          .arg(item->sizeBytes())
                          .arg(size + assets);
    }
    return unlike;
}
