// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListRow.h"

#include "Pellorin/itemlist/ItemListJson.h"

#include <QJsonDocument>

// Holds one list row as a shared pointer to either an item or a crawl group, and turns it into
// JSON and back. The variant's index is the row's kind, 0 for an item and 1 for a crawl group, so
// the constructors must fill the slot that kind() expects. write and read work on a stream; toJson
// and fromJson go through JSON text to reuse them, so the layout is defined once.
ItemListRow::ItemListRow(ItemRowModel item)
    : m_value(std::in_place_index<0>, std::make_shared<const ItemRowModel>(std::move(item)))
{
}

// The pointer must not be null, as item() dereferences it without a check.
ItemListRow::ItemListRow(std::shared_ptr<const ItemRowModel> item)
    : m_value(std::in_place_index<0>, std::move(item))
{
}

ItemListRow::ItemListRow(CrawlGroupInfo group)
    : m_value(std::in_place_index<1>, std::make_shared<const CrawlGroupInfo>(std::move(group)))
{
}

QString ItemListRow::id() const
{
    return isItem() ? item().uuid : QStringLiteral("crawl-") + crawlGroup().sessionID;
}

QString ItemListRow::invalidKeyCountMessage()
{
    return QStringLiteral("Invalid number of keys found, expected one.");
}

void ItemListRow::write(ItemListJson::Writer &out) const
{
    out.beginObject();
    out.key(QLatin1StringView(isItem() ? "item" : "crawlGroup"));
    out.beginObject();
    out.key(QLatin1StringView("_0"));
    if (isItem())
        item().write(out);
    else
        crawlGroup().write(out);
    out.endObject();
    out.endObject();
}

Expected<ItemListRow, QString> ItemListRow::read(ItemListJson::Reader &in)
{
    std::optional<ItemListRow> row;
    int cases = 0;
    if (!in.beginObject())
        return unexpected(in.error());
    while (const auto key = in.nextKey()) {
        const bool isItemCase = *key == u"item";
        if (!isItemCase && *key != u"crawlGroup") {
            in.skipValue();
            continue;
        }
        // Counted per key seen, not per row filled: an object with "item" twice ends at 2 and is
        // refused below, although row holds a value by then.
        ++cases;
        // {"_0": payload}
        bool hasPayload = false;
        if (!in.beginObject())
            break;
        while (const auto inner = in.nextKey()) {
            if (*inner != u"_0") {
                in.skipValue();
                continue;
            }
            if (isItemCase) {
                auto item = ItemRowModel::read(in);
                if (item)
                    row.emplace(std::move(*item));
            } else {
                auto group = CrawlGroupInfo::read(in);
                if (group)
                    row.emplace(std::move(*group));
            }
            hasPayload = in.ok();
        }
        if (in.ok() && !hasPayload)
            in.fail(QStringLiteral("\"%1\": missing key \"_0\"").arg(*key));
    }
    // Checked before the key count, so a fault inside a payload is reported as itself and not as a
    // wrong number of keys.
    if (!in.ok())
        return unexpected(in.error());
    if (cases != 1 || !row)
        return unexpected(invalidKeyCountMessage());
    return std::move(*row);
}

QJsonObject ItemListRow::toJson() const
{
    ItemListJson::Writer out;
    write(out);
    return QJsonDocument::fromJson(out.bytes()).object();
}

Expected<ItemListRow, QString> ItemListRow::fromJson(const QJsonObject &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    ItemListJson::Reader in(json);
    return read(in);
}
