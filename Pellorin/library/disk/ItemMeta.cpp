// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/ItemMeta.h"

#include "Pellorin/library/model/JsonRecord.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/TextBounds.h"
#include "platform/objectstore/Predicate.h"

#include <QJsonArray>

#include <algorithm>

using LibraryJson::ObjectReader;
using namespace Qt::StringLiterals;

namespace {

// Converts an item's record between the stored Item, the plain ItemMeta value and its JSON text.
// Going out, from() copies the item and sorts its snapshots, then toJson() builds a JSON object or
// encode() writes the text directly. Coming in, decode() takes bytes and fromJson() takes an
// object, checking it and bounding its display texts; either gives a complete record or an error
// text. The key names are spelled out separately in toJson(), encode() and fromJson(), so a change
// to a field has to be made in all three.
QJsonArray stringArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &text : list)
        array.append(text);
    return array;
}

} // namespace

// A snapshot without a type has no valid record, since fromJson requires one; nullopt tells
// ItemMeta::from to leave it out.
std::optional<SnapshotMeta> SnapshotMeta::from(const Snapshot &snapshot)
{
    const auto type = snapshot.type();
    if (!type)
        return std::nullopt;
    return SnapshotMeta{*type, snapshot.relativePath(), snapshot.contentHash(), snapshot.byteSize(),
                        snapshot.createdAt()};
}

QJsonObject SnapshotMeta::toJson() const
{
    return QJsonObject{
        {QStringLiteral("type"), rawValue(type)},
        {QStringLiteral("relativePath"), relativePath},
        {QStringLiteral("contentHash"), contentHash},
        {QStringLiteral("byteSize"), byteSize},
        {QStringLiteral("createdAt"), LibraryJson::formatDate(createdAt)},
    };
}

Expected<SnapshotMeta, QString> SnapshotMeta::fromJson(const QJsonObject &object)
{
    // The reader remembers a failed read, so the fields are read one after another and checked
    // once at the end. Until that check, meta may hold values that were never in the object.
    ObjectReader reader(object, QStringLiteral("snapshots"));
    SnapshotMeta meta;
    const QString typeText = reader.string(QStringLiteral("type"));
    meta.relativePath = reader.string(QStringLiteral("relativePath"));
    meta.contentHash = reader.string(QStringLiteral("contentHash"));
    meta.byteSize = reader.integer(QStringLiteral("byteSize"));
    meta.createdAt = reader.date(QStringLiteral("createdAt"));
    const auto type = snapshotTypeFromRawValue(typeText);
    // The type text is judged only when all other reads succeeded, so a missing or wrongly typed
    // field is reported as such and not as an unknown snapshot type.
    if (reader.ok() && !type)
        reader.fail(QStringLiteral("type"), QStringLiteral("unknown snapshot type: %1").arg(typeText));
    if (!reader.ok())
        return unexpected(reader.error());
    // type holds a value here: an unknown one has failed the reader above and returned.
    meta.type = *type;
    return meta;
}

// Orders by type text, then by relative path, so the written record does not depend on the order
// in which the store returns the snapshots. Two entries of the same type with paths "b" and "a"
// come out as "a", "b". Entries equal in both keep their given order, because the sort is stable.
void ItemMeta::sortSnapshots(QList<SnapshotMeta> &snapshots)
{
    std::stable_sort(snapshots.begin(), snapshots.end(), [](const SnapshotMeta &a, const SnapshotMeta &b) {
        if (const int c = compareCodePoints(rawValue(a.type), rawValue(b.type)); c != 0)
            return c < 0;
        return compareCodePoints(a.relativePath, b.relativePath) < 0;
    });
}

ItemMeta ItemMeta::from(const Item &item)
{
    return from(item, item.snapshots());
}

// Takes the snapshots from the caller instead of asking the item for them. Each pointer is
// dereferenced, so none may be null. The list may be empty and in any order, as the copies are
// sorted here.
ItemMeta ItemMeta::from(const Item &item, const std::vector<std::shared_ptr<Snapshot>> &snapshots)
{
    ItemMeta meta;
    meta.uuid = item.uuid();
    meta.url = item.url();
    meta.canonicalUrl = item.canonicalUrl();
    meta.title = item.title();
    meta.authors = item.authors();
    meta.domain = item.domain();
    meta.capturedAt = item.capturedAt();
    meta.updatedAt = item.updatedAt();
    meta.sizeBytes = item.sizeBytes();
    meta.tags = item.tags();
    meta.collections = item.collections();
    meta.physicalFolderPath = item.physicalFolderPath();
    meta.crawlSessionID = item.crawlSessionID();
    // Set only when true. For an ordinary page the optional stays unset, and the key is then left
    // out of the JSON instead of being written as false.
    if (item.isCrawlLandingPage())
        meta.isCrawlLandingPage = true;
    // Filled by position: the order must follow the members of the flags struct. All six values
    // are yes-or-no answers, so two swapped ones would still compile and be saved under each
    // other's key.
    meta.flags = {item.isFavorite(), item.isPinned(), item.isRead(), item.ocrDone(), item.hasScripts(),
                  item.scriptsEnabledInViewer()};
    // Positional as well, with the same risk for its seven values.
    meta.formats = {item.hasArticleFormat(), item.hasHtmlFormat(), item.hasPdfFormat(), item.hasScreenshotFormat(),
                    item.hasMhtmlFormat(), item.hasWebarchiveFormat(), item.hasMarkdownFormat()};
    for (const auto &snapshot : snapshots) {
        if (auto entry = SnapshotMeta::from(*snapshot))
            meta.snapshots.append(std::move(*entry));
    }
    sortSnapshots(meta.snapshots);
    return meta;
}

// The order of the keys in this list has no effect, since QJsonObject keeps its keys sorted.
// encode() has no such help and must place each key itself.
QJsonObject ItemMeta::toJson() const
{
    QJsonObject object{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("url"), url},
        {QStringLiteral("title"), title},
        {QStringLiteral("authors"), stringArray(authors)},
        {QStringLiteral("domain"), domain},
        {QStringLiteral("capturedAt"), LibraryJson::formatDate(capturedAt)},
        {QStringLiteral("updatedAt"), LibraryJson::formatDate(updatedAt)},
        {QStringLiteral("sizeBytes"), sizeBytes},
        {QStringLiteral("tags"), stringArray(tags)},
        {QStringLiteral("collections"), stringArray(collections)},
        {QStringLiteral("physicalFolderPath"), physicalFolderPath},
        {QStringLiteral("flags"),
         QJsonObject{
             {QStringLiteral("favorite"), flags.favorite},
             {QStringLiteral("pin"), flags.pin},
             {QStringLiteral("read"), flags.read},
             {QStringLiteral("ocrDone"), flags.ocrDone},
             {QStringLiteral("hasScripts"), flags.hasScripts},
             {QStringLiteral("scriptsEnabledInViewer"), flags.scriptsEnabledInViewer},
         }},
        {QStringLiteral("formats"),
         QJsonObject{
             {QStringLiteral("article"), formats.article},
             {QStringLiteral("html"), formats.html},
             {QStringLiteral("pdf"), formats.pdf},
             {QStringLiteral("screenshot"), formats.screenshot},
             {QStringLiteral("mhtml"), formats.mhtml},
             {QStringLiteral("webarchive"), formats.webarchive},
             {QStringLiteral("markdown"), formats.markdown},
         }},
    };
    // Optional fields are left out when empty, never written as null.
    if (canonicalUrl)
        object.insert(QStringLiteral("canonicalUrl"), *canonicalUrl);
    // The test is whether the optional is set, not whether its text is empty: a set but empty
    // string is still written.
    if (crawlSessionID)
        object.insert(QStringLiteral("crawlSessionID"), *crawlSessionID);
    if (isCrawlLandingPage)
        object.insert(QStringLiteral("isCrawlLandingPage"), *isCrawlLandingPage);
    QJsonArray snapshotArray;
    for (const SnapshotMeta &snapshot : snapshots)
        snapshotArray.append(snapshot.toJson());
    // Written even when there are no snapshots, as an empty array, because fromJson reads this key
    // as a required one.
    object.insert(QStringLiteral("snapshots"), snapshotArray);
    return object;
}

QByteArray ItemMeta::encode() const
{
    // Written directly, keys in the sorted order of toJson()'s encoding: a
    // crawl writes one of these for every page it saves.
    LibraryJson::Writer out;
    // A size estimate to avoid regrowing: three snapshots ask for 1024 + 3 * 256 = 1792.
    out.reserve(1024 + 256 * snapshots.size());
    out.beginObject();
    // A new field goes at its sorted place, not at the end. "canonicalUrl" precedes "capturedAt"
    // because "n" sorts before "p", and "collections" precedes "crawlSessionID" because "o" sorts
    // before "r". An optional key keeps its place whether or not it is written.
    out.field("authors"_L1, authors);
    if (canonicalUrl) {
        out.field("canonicalUrl"_L1, *canonicalUrl);
    }
    out.field("capturedAt"_L1, LibraryJson::formatDate(capturedAt));
    out.field("collections"_L1, collections);
    if (crawlSessionID) {
        out.field("crawlSessionID"_L1, *crawlSessionID);
    }
    out.field("domain"_L1, domain);
    // A nested object is sorted on its own, so its fields stand in a different order here than in
    // toJson(), where "pin" comes second.
    out.key("flags"_L1);
    out.beginObject();
    out.field("favorite"_L1, flags.favorite);
    out.field("hasScripts"_L1, flags.hasScripts);
    out.field("ocrDone"_L1, flags.ocrDone);
    out.field("pin"_L1, flags.pin);
    out.field("read"_L1, flags.read);
    out.field("scriptsEnabledInViewer"_L1, flags.scriptsEnabledInViewer);
    out.endObject();
    out.key("formats"_L1);
    out.beginObject();
    out.field("article"_L1, formats.article);
    out.field("html"_L1, formats.html);
    out.field("markdown"_L1, formats.markdown);
    out.field("mhtml"_L1, formats.mhtml);
    out.field("pdf"_L1, formats.pdf);
    out.field("screenshot"_L1, formats.screenshot);
    out.field("webarchive"_L1, formats.webarchive);
    out.endObject();
    if (isCrawlLandingPage) {
        out.field("isCrawlLandingPage"_L1, *isCrawlLandingPage);
    }
    out.field("physicalFolderPath"_L1, physicalFolderPath);
    out.field("sizeBytes"_L1, sizeBytes);
    out.key("snapshots"_L1);
    out.beginArray();
    // Entries go out in list order without sorting. ItemMeta::from has sorted them already, while
    // a record from fromJson keeps the order of its source unless sortSnapshots is called on it.
    for (const SnapshotMeta &snapshot : snapshots) {
        out.beginObject();
        out.field("byteSize"_L1, snapshot.byteSize);
        out.field("contentHash"_L1, snapshot.contentHash);
        out.field("createdAt"_L1, LibraryJson::formatDate(snapshot.createdAt));
        out.field("relativePath"_L1, snapshot.relativePath);
        out.field("type"_L1, rawValue(snapshot.type));
        out.endObject();
    }
    out.endArray();
    out.field("tags"_L1, tags);
    out.field("title"_L1, title);
    out.field("updatedAt"_L1, LibraryJson::formatDate(updatedAt));
    out.field("url"_L1, url);
    out.field("uuid"_L1, uuid);
    out.endObject();
    return out.take();
}

// Reads in stages: the top-level fields, then flags, formats and the snapshots, each with its own
// reader and check. The first stage that fails ends the read, so a partly filled record is never
// returned.
Expected<ItemMeta, QString> ItemMeta::fromJson(const QJsonObject &object)
{
    ObjectReader reader(object);
    ItemMeta meta;
    meta.uuid = reader.string(QStringLiteral("uuid"));
    meta.url = reader.string(QStringLiteral("url"));
    meta.canonicalUrl = reader.optionalString(QStringLiteral("canonicalUrl"));
    meta.title = reader.string(QStringLiteral("title"));
    meta.authors = reader.stringList(QStringLiteral("authors"));
    meta.domain = reader.string(QStringLiteral("domain"));
    meta.capturedAt = reader.date(QStringLiteral("capturedAt"));
    meta.updatedAt = reader.date(QStringLiteral("updatedAt"));
    meta.sizeBytes = reader.integer(QStringLiteral("sizeBytes"));
    meta.tags = reader.stringList(QStringLiteral("tags"));
    meta.collections = reader.stringList(QStringLiteral("collections"));
    meta.physicalFolderPath = reader.string(QStringLiteral("physicalFolderPath"));
    meta.crawlSessionID = reader.optionalString(QStringLiteral("crawlSessionID"));
    // Missing and false stay distinct: an explicit false is kept as a set value and is written out
    // again by encode().
    meta.isCrawlLandingPage = reader.optionalBoolean(QStringLiteral("isCrawlLandingPage"));
    // Every record read here came from outside the store: a file on disk,
    // another device or a backup. Texts shown in one line are bounded.
    if (reader.ok()) {
        // Bounded only after good reads, since the uuid passed along must have been read. The
        // address, folder path and collections are left as they are: they identify things, and
        // searchDirectoryForURL compares the address exactly.
        meta.title = TextBounds::bounded(meta.title, QStringLiteral("title"), meta.uuid);
        meta.domain = TextBounds::bounded(meta.domain, QStringLiteral("domain"), meta.uuid);
        meta.authors = TextBounds::boundedList(meta.authors, QStringLiteral("authors"), meta.uuid);
        meta.tags = TextBounds::boundedList(meta.tags, QStringLiteral("tags"), meta.uuid);
    }

    const QJsonObject flagsObject = reader.object(QStringLiteral("flags"));
    const QJsonObject formatsObject = reader.object(QStringLiteral("formats"));
    const QJsonArray snapshotArray = reader.array(QStringLiteral("snapshots"));
    // Must come before the nested readers: it also covers the two objects and the array just
    // fetched, which are not usable if their reads failed.
    if (!reader.ok())
        return unexpected(reader.error());

    ObjectReader flagsReader(flagsObject, QStringLiteral("flags"));
    meta.flags.favorite = flagsReader.boolean(QStringLiteral("favorite"));
    meta.flags.pin = flagsReader.boolean(QStringLiteral("pin"));
    meta.flags.read = flagsReader.boolean(QStringLiteral("read"));
    meta.flags.ocrDone = flagsReader.boolean(QStringLiteral("ocrDone"));
    // A record without these two keys is accepted and reads as false, whereas a missing
    // "favorite", "pin", "read" or "ocrDone" fails the whole record.
    meta.flags.hasScripts = flagsReader.optionalBoolean(QStringLiteral("hasScripts")).value_or(false);
    meta.flags.scriptsEnabledInViewer =
        flagsReader.optionalBoolean(QStringLiteral("scriptsEnabledInViewer")).value_or(false);
    if (!flagsReader.ok())
        return unexpected(flagsReader.error());

    ObjectReader formatsReader(formatsObject, QStringLiteral("formats"));
    meta.formats.article = formatsReader.boolean(QStringLiteral("article"));
    meta.formats.html = formatsReader.boolean(QStringLiteral("html"));
    meta.formats.pdf = formatsReader.boolean(QStringLiteral("pdf"));
    meta.formats.screenshot = formatsReader.boolean(QStringLiteral("screenshot"));
    meta.formats.mhtml = formatsReader.boolean(QStringLiteral("mhtml"));
    meta.formats.webarchive = formatsReader.boolean(QStringLiteral("webarchive"));
    // The one format key that may be missing; it then counts as false.
    meta.formats.markdown = formatsReader.optionalBoolean(QStringLiteral("markdown")).value_or(false);
    if (!formatsReader.ok())
        return unexpected(formatsReader.error());

    // One bad entry rejects the whole record, unlike ItemMeta::from, which merely leaves out a
    // snapshot without a type. An empty array is fine and gives no snapshots.
    for (const QJsonValue &element : snapshotArray) {
        if (!element.isObject())
            return unexpected(QStringLiteral("\"snapshots\": expected a list of objects"));
        auto snapshot = SnapshotMeta::fromJson(element.toObject());
        if (!snapshot)
            return unexpected(snapshot.error());
        meta.snapshots.append(std::move(snapshot.value()));
    }
    return meta;
}

// The entry point for raw file bytes, as searchDirectoryForURL uses it; the error is a text, not
// an exception.
Expected<ItemMeta, QString> ItemMeta::decode(const QByteArray &data)
{
    return JsonRecord::decode<ItemMeta>(data);
}
