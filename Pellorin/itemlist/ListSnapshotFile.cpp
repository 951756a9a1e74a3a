// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ListSnapshotFile.h"

#include "Pellorin/itemlist/ItemListJson.h"
#include "Pellorin/itemlist/ItemListQueryCore.h"

// Turns the cached first rows of recent queries into one JSON document and back. encode writes the
// rows under their cache keys and then the order of those keys; decode takes the two members in
// either order, reads rows through ItemListRow and compares a crawl group's stored folder with the
// one derived from its relative path. A fault ends decode with a message, and the partly filled
// value is dropped.
QByteArray ListSnapshotFile::encode() const
{
    ItemListJson::Writer out;
    out.beginObject();
    out.key(QLatin1StringView("entries"));
    out.beginObject();
    // Keys in sorted order: the same rows always give the same bytes,
    // whatever order the hash holds them in this run.
    QStringList keys = entries.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        out.key(key);
        out.beginArray();
        for (const ItemListRow &row : entries.value(key))
            row.write(out);
        out.endArray();
    }
    out.endObject();
    out.key(QLatin1StringView("order"));
    out.beginArray();
    // Written as it stands, unlike the sorted keys above, because the position of a key here
    // carries its age.
    for (const QString &key : order)
        out.string(key);
    out.endArray();
    out.endObject();
    return out.bytes();
}

Expected<ListSnapshotFile, QString> ListSnapshotFile::decode(const QByteArray &data,
                                                             const std::optional<QString> &archivRootPath)
{
    ItemListJson::Reader in(data);
    ListSnapshotFile file;
    bool hasEntries = false;
    bool hasOrder = false;
    // One crawl folder is checked once, however many lists show its crawl.
    QHash<QString, std::optional<QString>> confined;
    auto crawlFolderOf = [&](const QString &relative) {
        auto it = confined.find(relative);
        if (it == confined.end())
            it = confined.insert(relative, ItemListQueryCore::crawlFolderPath(archivRootPath, relative));
        return *it;
    };

    if (!in.beginObject())
        return unexpected(QStringLiteral("list snapshots: ") + in.error());
    while (const auto key = in.nextKey()) {
        if (*key == u"entries") {
            if (!in.beginObject())
                break;
            while (const auto entryKey = in.nextKey()) {
                if (!in.beginArray())
                    break;
                ItemListRows rows;
                while (in.hasNext()) {
                    auto row = ItemListRow::read(in);
                    if (!row)
                        return unexpected(QStringLiteral("list snapshots: ") + row.error());
                    if (row->isCrawlGroup()) {
                        const CrawlGroupInfo &group = row->crawlGroup();
                        // A group without an absolute path passes, as there is nothing to compare.
                        // A stored path must equal the derived one; when the relative path would
                        // leave Archiv nothing is derived, and a stored path then differs from it
                        // and is refused.
                        if (group.folderAbsolutePath
                            && group.folderAbsolutePath != crawlFolderOf(group.folderRelativePath))
                            return unexpected(QStringLiteral("list snapshots: crawl folder outside the library"));
                    }
                    rows.append(std::move(*row));
                }
                // A key that occurs twice keeps the rows read last, as insert replaces the earlier
                // value.
                file.entries.insert(*entryKey, rows);
            }
            hasEntries = in.ok();
        } else if (*key == u"order") {
            if (auto keys = in.stringList()) {
                file.order = std::move(*keys);
                hasOrder = true;
            }
        } else {
            in.skipValue();
        }
    }
    // The breaks above only leave their loops; this is where a reader fault met there becomes the
    // returned error.
    if (!in.atEnd())
        return unexpected(QStringLiteral("list snapshots: ") + in.error());
    // Presence is what counts: an empty "entries" object is accepted, a missing one is not.
    if (!hasEntries || !hasOrder)
        return unexpected(QStringLiteral("list snapshots: \"entries\" and \"order\" are required"));
    return file;
}
