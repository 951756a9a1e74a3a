// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListRow.h"

namespace {

const QString itemKey = QStringLiteral("item");
const QString crawlGroupKey = QStringLiteral("crawlGroup");
const QString payloadKey = QStringLiteral("_0");

Expected<QJsonObject, QString> payloadOf(const QJsonObject &object, const QString &caseName)
{
    const QJsonValue wrapper = object.value(caseName);
    if (!wrapper.isObject())
        return unexpected(QStringLiteral("\"%1\": expected an object").arg(caseName));
    const QJsonValue payload = wrapper.toObject().value(payloadKey);
    if (!payload.isObject())
        return unexpected(QStringLiteral("\"%1._0\": expected an object").arg(caseName));
    return payload.toObject();
}

} // namespace

ItemListRow::ItemListRow(ItemRowModel item)
    : m_value(std::in_place_index<0>, std::make_shared<const ItemRowModel>(std::move(item)))
{
}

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

QJsonObject ItemListRow::toJson() const
{
    if (isItem())
        return QJsonObject{{itemKey, QJsonObject{{payloadKey, item().toJson()}}}};
    return QJsonObject{{crawlGroupKey, QJsonObject{{payloadKey, crawlGroup().toJson()}}}};
}

QString ItemListRow::invalidKeyCountMessage()
{
    return QStringLiteral("Invalid number of keys found, expected one.");
}

Expected<ItemListRow, QString> ItemListRow::fromJson(const QJsonObject &object)
{
    const bool hasItem = object.contains(itemKey);
    const bool hasGroup = object.contains(crawlGroupKey);
    if (hasItem == hasGroup)
        return unexpected(invalidKeyCountMessage());
    if (hasItem) {
        auto payload = payloadOf(object, itemKey);
        if (!payload)
            return unexpected(payload.error());
        auto item = ItemRowModel::fromJson(*payload);
        if (!item)
            return unexpected(item.error());
        return ItemListRow(std::move(*item));
    }
    auto payload = payloadOf(object, crawlGroupKey);
    if (!payload)
        return unexpected(payload.error());
    auto group = CrawlGroupInfo::fromJson(*payload);
    if (!group)
        return unexpected(group.error());
    return ItemListRow(std::move(*group));
}
