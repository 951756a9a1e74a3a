// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemRowModel.h"

#include "Pellorin/itemlist/ItemListJson.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

namespace {

bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!ItemStore::sameText(a[i], b[i]))
            return false;
    }
    return true;
}

bool sameTransfer(const ItemTransferData &a, const ItemTransferData &b)
{
    return ItemStore::sameText(a.uuid, b.uuid) && ItemStore::sameText(a.title, b.title)
        && ItemStore::sameText(a.url, b.url) && ItemStore::sameText(a.domain, b.domain);
}

} // namespace

ItemRowModel::ItemRowModel(const Item &item)
    : uuid(item.uuid())
    , title(item.title())
    , domain(item.domain())
    , capturedAt(item.capturedAt())
    , tags(item.tags())
    , sizeBytes(item.sizeBytes())
    , isFavorite(item.isFavorite())
    , isRead(item.isRead())
    , isPinned(item.isPinned())
    , contentPending(item.contentPending())
    , hasHtmlFormat(item.hasHtmlFormat())
    , hasMarkdownFormat(item.hasMarkdownFormat())
    , crawlSessionID(item.crawlSessionID())
    , isCrawlLandingPage(item.isCrawlLandingPage())
    , transfer(ItemTransferData::from(item))
{
}

bool operator==(const ItemRowModel &a, const ItemRowModel &b)
{
    return ItemStore::sameText(a.uuid, b.uuid) && ItemStore::sameText(a.title, b.title)
        && ItemStore::sameText(a.domain, b.domain) && a.capturedAt == b.capturedAt && sameTexts(a.tags, b.tags)
        && a.sizeBytes == b.sizeBytes && a.isFavorite == b.isFavorite && a.isRead == b.isRead
        && a.isPinned == b.isPinned && a.contentPending == b.contentPending && a.hasHtmlFormat == b.hasHtmlFormat
        && a.hasMarkdownFormat == b.hasMarkdownFormat
        && a.crawlSessionID.has_value() == b.crawlSessionID.has_value()
        && (!a.crawlSessionID || ItemStore::sameText(*a.crawlSessionID, *b.crawlSessionID))
        && a.isCrawlLandingPage == b.isCrawlLandingPage && sameTransfer(a.transfer, b.transfer);
}

QJsonObject ItemRowModel::toJson() const
{
    QJsonObject object{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("title"), title},
        {QStringLiteral("domain"), domain},
        {QStringLiteral("capturedAt"), ItemListJson::encodeDate(capturedAt)},
        {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
        {QStringLiteral("sizeBytes"), sizeBytes},
        {QStringLiteral("isFavorite"), isFavorite},
        {QStringLiteral("isRead"), isRead},
        {QStringLiteral("isPinned"), isPinned},
        {QStringLiteral("contentPending"), contentPending},
        {QStringLiteral("hasHtmlFormat"), hasHtmlFormat},
        {QStringLiteral("hasMarkdownFormat"), hasMarkdownFormat},
        {QStringLiteral("isCrawlLandingPage"), isCrawlLandingPage},
        {QStringLiteral("transfer"), transfer.toJson()},
    };
    if (crawlSessionID)
        object.insert(QStringLiteral("crawlSessionID"), *crawlSessionID);
    return object;
}

Expected<ItemRowModel, QString> ItemRowModel::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("item row"));
    ItemRowModel row;
    row.uuid = reader.string(QStringLiteral("uuid"));
    row.title = reader.string(QStringLiteral("title"));
    row.domain = reader.string(QStringLiteral("domain"));
    const double captured = reader.number(QStringLiteral("capturedAt"));
    row.tags = reader.stringList(QStringLiteral("tags"));
    row.sizeBytes = reader.integer(QStringLiteral("sizeBytes"));
    row.isFavorite = reader.boolean(QStringLiteral("isFavorite"));
    row.isRead = reader.boolean(QStringLiteral("isRead"));
    row.isPinned = reader.boolean(QStringLiteral("isPinned"));
    row.contentPending = reader.boolean(QStringLiteral("contentPending"));
    row.hasHtmlFormat = reader.boolean(QStringLiteral("hasHtmlFormat"));
    row.hasMarkdownFormat = reader.boolean(QStringLiteral("hasMarkdownFormat"));
    row.crawlSessionID = reader.optionalString(QStringLiteral("crawlSessionID"));
    row.isCrawlLandingPage = reader.boolean(QStringLiteral("isCrawlLandingPage"));
    const QJsonObject transfer = reader.object(QStringLiteral("transfer"));
    if (!reader.ok())
        return unexpected(reader.error());

    const std::optional<QDateTime> date = ItemListJson::decodeDate(captured);
    if (!date)
        return unexpected(QStringLiteral("item row: \"capturedAt\": not a date"));
    row.capturedAt = *date;
    auto decodedTransfer = ItemTransferData::fromJson(transfer);
    if (!decodedTransfer)
        return unexpected(QStringLiteral("item row: \"transfer\": ") + decodedTransfer.error());
    row.transfer = *decodedTransfer;
    return row;
}
