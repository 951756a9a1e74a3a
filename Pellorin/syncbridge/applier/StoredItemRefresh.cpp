// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/applier/StoredItemRefresh.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/objectstore/ModelContext.h"

#include <QSet>

namespace StoredItemRefresh {

namespace {

// Compares an item's snapshot rows with the snapshots of an incoming record by text signatures,
// and rewrites the item from the record. updateItem sets the descriptive fields first, then asks
// snapshotsMatch whether the rows still fit, and replaces them as a whole if not. Rows and record
// entries go through the same joined text, so both sides are cut to whole seconds alike.
qint64 wholeSeconds(const QDateTime &date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    // Rounds down before 1970 too: -1 ms gives -(1000 / 1000) = -1 and -1001 ms gives -2, where
    // plain division would put -1 ms into second 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

QString joined(const QString &type, const QString &path, const QString &hash, qint64 size, const QDateTime &created)
{
    return type + QLatin1Char('|') + path + QLatin1Char('|') + hash + QLatin1Char('|') + QString::number(size)
        + QLatin1Char('|') + QString::number(wholeSeconds(created));
}

} // namespace

Expected<std::shared_ptr<Item>, ObjectStoreError> fetchItem(const QString &uuid, ModelContext &context)
{
    return ItemStore::fetch(uuid, context);
}

QString signature(const Snapshot &row)
{
    return joined(row.typeRawValue(), row.relativePath(), row.contentHash(), row.byteSize(), row.createdAt());
}

QString signature(const SnapshotMeta &entry)
{
    return joined(rawValue(entry.type), entry.relativePath, entry.contentHash, entry.byteSize, entry.createdAt);
}

QString contentSignature(const SnapshotMeta &entry)
{
    return rawValue(entry.type) + QLatin1Char('|') + entry.relativePath + QLatin1Char('|') + entry.contentHash
        + QLatin1Char('|') + QString::number(entry.byteSize);
}

bool snapshotsMatch(const std::vector<std::shared_ptr<Snapshot>> &rows, const QList<SnapshotMeta> &entries)
{
    // Counts come first because the sets below drop repeats: two equal rows against one such entry
    // would otherwise match. The order of the snapshots does not matter.
    if (rows.size() != static_cast<size_t>(entries.size()))
        return false;
    QSet<QString> stored;
    for (const auto &row : rows)
        stored.insert(signature(*row));
    QSet<QString> incoming;
    for (const SnapshotMeta &entry : entries)
        incoming.insert(signature(entry));
    return stored == incoming;
}

void updateItem(const std::shared_ptr<Item> &item, const ItemMeta &meta, ModelContext &context)
{
    item->setUrl(meta.url);
    item->setCanonicalUrl(meta.canonicalUrl);
    item->setTitle(meta.title);
    item->setAuthors(meta.authors);
    item->setDomain(meta.domain);
    item->setCapturedAt(meta.capturedAt);
    item->setUpdatedAt(meta.updatedAt);
    item->setSizeBytes(meta.sizeBytes);
    item->setTags(meta.tags);
    item->setCollections(meta.collections);
    item->setPhysicalFolderPath(meta.physicalFolderPath);
    item->setCrawlSessionID(meta.crawlSessionID);
    item->setIsCrawlLandingPage(meta.isCrawlLandingPage.value_or(false));
    item->setFlagsAndFormats(meta);

    // A list of its own, so the old rows can still be removed from the context after the item has
    // let go of them.
    const auto rows = item->snapshots();
    if (snapshotsMatch(rows, meta.snapshots))
        return;
    item->setSnapshots({});
    for (const auto &row : rows)
        context.remove(row);
    for (const SnapshotMeta &entry : meta.snapshots) {
        auto row = std::make_shared<Snapshot>(item->uuid(), entry.type, entry.relativePath, entry.contentHash,
                                              entry.byteSize);
        // The date is part of the signature, so the new row must carry the entry's date to match
        // the same record next time.
        row->setCreatedAt(entry.createdAt);
        row->setItem(item);
        item->addSnapshot(row);
        if (!row->context())
            context.insert(row);
    }
}

} // namespace StoredItemRefresh
