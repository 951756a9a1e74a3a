// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlPageRecord.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

// Turns one crawled page's record into a JSON object and back under the same keys. Optional
// members are written only when they hold something, and reading accepts their absence, so a
// record survives the round trip unchanged. Reading reports a bad object as an error text instead
// of a half-filled record.
QJsonObject CrawlPageRecord::toJson() const
{
    QJsonObject object;
    object.insert(u"url"_qs, url);
    object.insert(u"finalURL"_qs, finalURL);
    object.insert(u"itemUUID"_qs, itemUUID);
    object.insert(u"itemDirName"_qs, itemDirName);
    object.insert(u"depth"_qs, depth);
    if (browserHint)
        object.insert(u"browserHint"_qs, *browserHint);
    if (engine)
        object.insert(u"engine"_qs, *engine);
    if (!aliases.isEmpty())
        object.insert(u"aliases"_qs, QJsonArray::fromStringList(aliases));
    return object;
}

Expected<CrawlPageRecord, QString> CrawlPageRecord::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("page"));
    CrawlPageRecord record;
    record.url = reader.string(u"url"_qs);
    record.finalURL = reader.string(u"finalURL"_qs);
    record.itemUUID = reader.string(u"itemUUID"_qs);
    record.itemDirName = reader.string(u"itemDirName"_qs);
    record.depth = reader.integer(u"depth"_qs);
    record.browserHint = reader.optionalString(u"browserHint"_qs);
    record.engine = reader.optionalString(u"engine"_qs);
    // A missing list reads as an empty one, the counterpart of toJson() leaving out empty aliases.
    record.aliases = reader.optionalStringList(u"aliases"_qs).value_or(QStringList());
    // One check after all the reads covers every field; on an error the partly filled record is
    // dropped.
    if (!reader.ok())
        return unexpected(reader.error());
    return record;
}
