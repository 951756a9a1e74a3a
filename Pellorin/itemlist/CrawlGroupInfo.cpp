// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/CrawlGroupInfo.h"

#include "Pellorin/itemlist/ItemListJson.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

QJsonObject CrawlGroupInfo::toJson() const
{
    QJsonArray pages;
    for (const ItemRowModel &item : items)
        pages.append(item.toJson());
    QJsonObject object{
        {QStringLiteral("sessionID"), sessionID},
        {QStringLiteral("title"), title},
        {QStringLiteral("domain"), domain},
        {QStringLiteral("pageCount"), pageCount},
        {QStringLiteral("latestDate"), ItemListJson::encodeDate(latestDate)},
        {QStringLiteral("folderRelativePath"), folderRelativePath},
        {QStringLiteral("items"), pages},
        {QStringLiteral("landingModel"), landingModel.toJson()},
        {QStringLiteral("totalSizeBytes"), totalSizeBytes},
    };
    if (folderAbsolutePath)
        object.insert(QStringLiteral("folderAbsolutePath"), *folderAbsolutePath);
    return object;
}

Expected<CrawlGroupInfo, QString> CrawlGroupInfo::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("crawl group"));
    CrawlGroupInfo group;
    group.sessionID = reader.string(QStringLiteral("sessionID"));
    group.title = reader.string(QStringLiteral("title"));
    group.domain = reader.string(QStringLiteral("domain"));
    group.pageCount = reader.integer(QStringLiteral("pageCount"));
    const double latest = reader.number(QStringLiteral("latestDate"));
    group.folderRelativePath = reader.string(QStringLiteral("folderRelativePath"));
    group.folderAbsolutePath = reader.optionalString(QStringLiteral("folderAbsolutePath"));
    const QJsonArray pages = reader.array(QStringLiteral("items"));
    const QJsonObject landing = reader.object(QStringLiteral("landingModel"));
    group.totalSizeBytes = reader.integer(QStringLiteral("totalSizeBytes"));
    if (!reader.ok())
        return unexpected(reader.error());

    const std::optional<QDateTime> date = ItemListJson::decodeDate(latest);
    if (!date)
        return unexpected(QStringLiteral("crawl group: \"latestDate\": not a date"));
    group.latestDate = *date;
    group.items.reserve(pages.size());
    for (const QJsonValue &page : pages) {
        if (!page.isObject())
            return unexpected(QStringLiteral("crawl group: \"items\": expected objects"));
        auto item = ItemRowModel::fromJson(page.toObject());
        if (!item)
            return unexpected(item.error());
        group.items.append(*item);
    }
    auto landingModel = ItemRowModel::fromJson(landing);
    if (!landingModel)
        return unexpected(landingModel.error());
    group.landingModel = *landingModel;
    return group;
}
