// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/CrawlGroupInfo.h"

#include "Pellorin/itemlist/ItemListJson.h"

#include <QJsonDocument>

// Turns a crawl group into a JSON object and back. write() and read() work on the item list's own
// writer and reader; toJson() and fromJson() pass through the same bytes, so both routes share one
// format. read() takes the keys in whatever order they come, passes over unknown ones and hands
// back the reader's error text when the object does not hold up. The rows in "items" and
// "landingModel" are left to ItemRowModel.
void CrawlGroupInfo::write(ItemListJson::Writer &out) const
{
    using K = QLatin1StringView;
    out.beginObject();
    out.key(K("sessionID"));
    out.string(sessionID);
    out.key(K("title"));
    out.string(title);
    out.key(K("domain"));
    out.string(domain);
    out.key(K("pageCount"));
    out.integer(pageCount);
    out.key(K("latestDate"));
    out.date(latestDate);
    out.key(K("folderRelativePath"));
    out.string(folderRelativePath);
    if (folderAbsolutePath) {
        out.key(K("folderAbsolutePath"));
        out.string(*folderAbsolutePath);
    }
    out.key(K("items"));
    out.beginArray();
    for (const ItemRowModel &item : items)
        item.write(out);
    out.endArray();
    out.key(K("landingModel"));
    landingModel.write(out);
    out.key(K("totalSizeBytes"));
    out.integer(totalSizeBytes);
    out.endObject();
}

Expected<CrawlGroupInfo, QString> CrawlGroupInfo::read(ItemListJson::Reader &in)
{
    ItemListJson::JsonFields fields(in, QStringLiteral("crawl group"));
    CrawlGroupInfo group;
    if (!fields.begin())
        return unexpected(in.error());
    while (const auto key = fields.next()) {
        // The number given with a field is its position in the name list passed to finish():
        // sessionID is 0, items 6, totalSizeBytes 8. Change both together.
        if (*key == u"sessionID") {
            fields.text(0, group.sessionID);
        } else if (*key == u"title") {
            fields.text(1, group.title);
        } else if (*key == u"domain") {
            fields.text(2, group.domain);
        } else if (*key == u"pageCount") {
            fields.integer(3, group.pageCount);
        } else if (*key == u"latestDate") {
            fields.date(4, group.latestDate);
        } else if (*key == u"folderRelativePath") {
            fields.text(5, group.folderRelativePath);
        } else if (*key == u"folderAbsolutePath") {
            // Carries no number and is missing from the list below, since write() leaves the key
            // out when there is no path.
            fields.optionalText(group.folderAbsolutePath);
        } else if (*key == u"items") {
            if (!in.beginArray())
                break;
            // A second "items" key replaces the first list instead of adding to it.
            group.items.clear();
            while (in.hasNext()) {
                auto item = ItemRowModel::read(in);
                if (!item)
                    break;
                group.items.append(std::move(*item));
            }
            // A bad row ends the loop above with the error left in the reader, so the list counts
            // as read only when the reader is still fine.
            if (in.ok())
                fields.mark(6);
        } else if (*key == u"landingModel") {
            if (auto landing = ItemRowModel::read(in)) {
                group.landingModel = std::move(*landing);
                fields.mark(7);
            }
        } else if (*key == u"totalSizeBytes") {
            fields.integer(8, group.totalSizeBytes);
        } else {
            in.skipValue();
        }
    }
    if (!fields.finish({"sessionID", "title", "domain", "pageCount", "latestDate", "folderRelativePath", "items",
                        "landingModel", "totalSizeBytes"}))
        return unexpected(in.error());
    return group;
}

QJsonObject CrawlGroupInfo::toJson() const
{
    ItemListJson::Writer out;
    write(out);
    return QJsonDocument::fromJson(out.bytes()).object();
}

Expected<CrawlGroupInfo, QString> CrawlGroupInfo::fromJson(const QJsonObject &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    ItemListJson::Reader in(json);
    return read(in);
}
