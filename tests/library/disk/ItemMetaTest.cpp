// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/ItemMeta.h"

#include "platform/core/LibraryJson.h"

#include "TestHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks how ItemMeta turns into the JSON of meta.json and back, with a stored fixture as the
// reference. sampleMeta builds in memory the record whose encoding must match that fixture byte
// for byte, while goldenObject parses the fixture anew so that a test can alter its own copy and
// see whether decoding accepts it. Dates are built in UTC, which keeps the results independent of
// the machine's time zone. They carry milliseconds, which the written form drops, so a decoded
// record equals the original only to the second.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// Hash and date are the same for each snapshot, so only type, path and size tell them apart. The
// 480 ms are there to be lost in encoding.
SnapshotMeta snapshot(SnapshotType type, const char *path, qint64 size)
{
    return SnapshotMeta{type, QString::fromLatin1(path),
                        QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"), size,
                        utc(2026, 3, 5, 14, 7, 9, 480)};
}

// A full record: canonical address, crawl, landing page, several snapshots
// given out of order, and dates with milliseconds.
ItemMeta sampleMeta()
{
    ItemMeta meta;
    meta.uuid = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    meta.url = QStringLiteral("https://example.org/articles/caf\u00e9?ref=feed");
    meta.canonicalUrl = QStringLiteral("https://example.org/articles/caf\u00e9");
    meta.title = QStringLiteral("Caf\u00e9 \"culture\" / notes: 東京");
    meta.authors = {QStringLiteral("Ada Lovelace"), QStringLiteral("Grace Hopper")};
    meta.domain = QStringLiteral("example.org");
    meta.capturedAt = utc(2026, 3, 5, 14, 7, 9, 250);
    meta.updatedAt = utc(2026, 3, 6, 8, 0, 1, 999);
    // Larger than 32 bits can hold, so a size that passed through an int on its way would come
    // back changed.
    meta.sizeBytes = 5000000000LL;
    meta.tags = {QStringLiteral("reading"), QStringLiteral("coffee")};
    meta.collections = {QStringLiteral("/library/Collections/Work")};
    meta.physicalFolderPath = QStringLiteral("Research/2026");
    meta.crawlSessionID = QStringLiteral("crawl-42");
    meta.isCrawlLandingPage = true;
    // The values are assigned by position, so the order of the fields in the struct matters. As
    // neighbouring flags differ, swapping two of them would change the encoded bytes.
    meta.flags = {true, false, true, false, true, false};
    meta.formats = {true, true, false, true, false, false, true};
    meta.snapshots = {snapshot(SnapshotType::screenshot, "snapshot.webp", 120000),
                      snapshot(SnapshotType::markdown, "snapshot.md", 900), snapshot(SnapshotType::html, "z.html", 20),
                      snapshot(SnapshotType::html, "snapshot.html", 48000)};
    ItemMeta::sortSnapshots(meta.snapshots);
    return meta;
}

QJsonObject goldenObject()
{
    return LibraryJson::decodeObject(readTestFile(fixturePath(QStringLiteral("library/meta.json")))).value();
}

} // namespace

TEST(ItemMeta, GoldenFileByteIdenticalAndStableAcrossWrites)
{
    const QByteArray golden = readTestFile(fixturePath(QStringLiteral("library/meta.json")));
    const ItemMeta meta = sampleMeta();
    // The fixture ends with a line break that encode does not write, so it is added for the
    // comparison.
    EXPECT_EQ(meta.encode() + '\n', golden);
    EXPECT_EQ(meta.encode(), meta.encode());

    // Reading the file back gives the record without the sub-second parts, and
    // writing that again gives the same bytes.
    const auto decoded = ItemMeta::decode(golden);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    // The record was captured at 14:07:09.250 and its snapshots at 14:07:09.480; both come back as
    // 14:07:09.
    EXPECT_EQ(decoded->capturedAt, utc(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(decoded->snapshots.at(0).createdAt, utc(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(decoded->encode() + '\n', golden);
    // Compared with a filled optional, so a missing key fails here just as a false value would.
    EXPECT_EQ(decoded->isCrawlLandingPage, std::optional(true));
    EXPECT_EQ(decoded->sizeBytes, 5000000000LL);
}

TEST(ItemMeta, EncodingGivesTheBytesOfTheGeneralEncoder)
{
    // meta.json is written field by field; its bytes must stay those of the
    // record's JSON object through the library's one encoder.
    ItemMeta bare;
    // Starts from the full record and changes what encoders tend to treat differently, while the
    // record above keeps its defaults.
    ItemMeta odd = sampleMeta();
    // Covers the characters that JSON must escape (tab, quote, backslash, a control character) and
    // some that encoders may write in more than one way, such as the slash and an emoji beyond 16
    // bits.
    odd.title = QStringLiteral("tab\there \"q\" back\\slash \u0007 \U0001F600 a/b");
    odd.url = QStringLiteral("https://example.org/a/b?q=\u00fc");
    odd.authors.clear();
    odd.tags = {QString(), QStringLiteral("/")};
    odd.isCrawlLandingPage = false;
    // These flags and the formats below are the exact opposite of those in sampleMeta, so each of
    // them is written once as true and once as false.
    odd.flags = {false, true, false, true, false, true};
    odd.formats = {false, false, true, false, true, true, false};
    ItemMeta oneSnapshot = sampleMeta();
    // A list with one entry has no comma, unlike the four snapshots of the full record, so the
    // separators of the hand-written output are tried both ways.
    oneSnapshot.snapshots.resize(1);
    oneSnapshot.canonicalUrl.reset();
    for (const ItemMeta &meta : {sampleMeta(), bare, odd, oneSnapshot})
        EXPECT_EQ(meta.encode(), LibraryJson::encode(meta.toJson())) << meta.title.toStdString();
}

// Types are ordered by their stored names, html before markdown before screenshot, and equal types
// by path. sampleMeta lists z.html ahead of snapshot.html, so the two html entries must change
// places.
TEST(ItemMeta, SnapshotsSortByTypeThenPathInCodePointOrder)
{
    const ItemMeta meta = sampleMeta();
    QStringList order;
    for (const SnapshotMeta &s : meta.snapshots)
        order.append(rawValue(s.type) + QLatin1Char(':') + s.relativePath);
    EXPECT_EQ(order, (QStringList{QStringLiteral("html:snapshot.html"), QStringLiteral("html:z.html"),
                                  QStringLiteral("markdown:snapshot.md"), QStringLiteral("screenshot:snapshot.webp")}));
}

TEST(ItemMeta, OptionalKeysLeftOutAndReadBackEmpty)
{
    ItemMeta meta = sampleMeta();
    meta.canonicalUrl.reset();
    meta.crawlSessionID.reset();
    meta.isCrawlLandingPage.reset();
    meta.snapshots.clear();
    const QByteArray bytes = meta.encode();
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (const char *key : {"canonicalUrl", "crawlSessionID", "isCrawlLandingPage"})
        EXPECT_FALSE(object.contains(QLatin1String(key))) << key;
    // An empty optional is left out and not written as null. Searching the raw bytes works because
    // no text in the sample contains that word.
    EXPECT_FALSE(bytes.contains("null"));
    // An empty list is still written as an array, because decoding refuses a record in which the
    // snapshots key is missing.
    EXPECT_TRUE(object.value(QStringLiteral("snapshots")).isArray());
    EXPECT_TRUE(object.value(QStringLiteral("snapshots")).toArray().isEmpty());

    const auto decoded = ItemMeta::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->canonicalUrl);
    EXPECT_FALSE(decoded->crawlSessionID);
    EXPECT_FALSE(decoded->isCrawlLandingPage);
}

TEST(ItemMeta, LenientBooleansReadFalseWhenAbsent)
{
    QJsonObject object = goldenObject();
    // toObject returns a copy, so the changed flags and formats have to be inserted again below to
    // take effect.
    QJsonObject flags = object.value(QStringLiteral("flags")).toObject();
    flags.remove(QStringLiteral("hasScripts"));
    flags.remove(QStringLiteral("scriptsEnabledInViewer"));
    QJsonObject formats = object.value(QStringLiteral("formats")).toObject();
    formats.remove(QStringLiteral("markdown"));
    object.insert(QStringLiteral("flags"), flags);
    object.insert(QStringLiteral("formats"), formats);
    // A key that the decoder does not know must not make the record unreadable.
    object.insert(QStringLiteral("someFutureKey"), QStringLiteral("ignored"));

    const auto decoded = ItemMeta::fromJson(object);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_FALSE(decoded->flags.hasScripts);
    EXPECT_FALSE(decoded->flags.scriptsEnabledInViewer);
    EXPECT_FALSE(decoded->formats.markdown);
    // A flag left in place keeps its value, so one missing neighbour does not reset the whole
    // group. The leniency covers only some keys: the failure table below requires flags.favorite
    // and formats.pdf.
    EXPECT_TRUE(decoded->flags.favorite);
}

TEST(ItemMeta, DecodeFailureTable)
{
    // Each case alters a sound record in one place and names the key that the error text has to
    // mention.
    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> change;
        const char *errorMentions;
    };
    // The lambdas keep just the pointer to the key, which is fine for string literals, as they
    // last for the whole program.
    auto removeKey = [](const char *key) { return [key](QJsonObject &o) { o.remove(QLatin1String(key)); }; };
    auto setKey = [](const char *key, QJsonValue value) {
        return [key, value](QJsonObject &o) { o.insert(QLatin1String(key), value); };
    };
    // An undefined value stands for "remove the key", so one helper serves both missing and
    // mistyped entries. The inner object is a copy and must be put back.
    auto changeNested = [](const char *outer, const char *key, QJsonValue value) {
        return [=](QJsonObject &o) {
            QJsonObject inner = o.value(QLatin1String(outer)).toObject();
            if (value.isUndefined())
                inner.remove(QLatin1String(key));
            else
                inner.insert(QLatin1String(key), value);
            o.insert(QLatin1String(outer), inner);
        };
    };
    // Does the same for the first snapshot, with two copies to put back: the snapshot into the
    // array, then the array into the record.
    auto changeSnapshot = [](const char *key, QJsonValue value) {
        return [=](QJsonObject &o) {
            QJsonArray array = o.value(QStringLiteral("snapshots")).toArray();
            QJsonObject first = array.at(0).toObject();
            if (value.isUndefined())
                first.remove(QLatin1String(key));
            else
                first.insert(QLatin1String(key), value);
            array.replace(0, first);
            o.insert(QStringLiteral("snapshots"), array);
        };
    };
    // Types are not converted: "true" is no flag, 12.5 no size, and "HTML" is not the type html.
    // Dates must be whole seconds with a zone, so the milliseconds of a record in memory have to
    // be dropped before writing, or the file could not be read again.
    const Case cases[] = {
        {"missing uuid", removeKey("uuid"), "uuid"},
        {"missing url", removeKey("url"), "url"},
        {"missing authors", removeKey("authors"), "authors"},
        {"missing tags", removeKey("tags"), "tags"},
        {"missing collections", removeKey("collections"), "collections"},
        {"missing snapshots", removeKey("snapshots"), "snapshots"},
        {"missing physicalFolderPath", removeKey("physicalFolderPath"), "physicalFolderPath"},
        {"missing flags", removeKey("flags"), "flags"},
        {"missing flags.favorite", changeNested("flags", "favorite", QJsonValue::Undefined), "favorite"},
        {"missing formats.pdf", changeNested("formats", "pdf", QJsonValue::Undefined), "pdf"},
        {"fractional-second date", setKey("capturedAt", QStringLiteral("2026-03-05T14:07:09.250Z")), "capturedAt"},
        {"zone-less date", setKey("updatedAt", QStringLiteral("2026-03-05T14:07:09")), "updatedAt"},
        {"date as number", setKey("capturedAt", 1772719629), "capturedAt"},
        {"sizeBytes as text", setKey("sizeBytes", QStringLiteral("12")), "sizeBytes"},
        {"sizeBytes fractional", setKey("sizeBytes", 12.5), "sizeBytes"},
        {"title as number", setKey("title", 7), "title"},
        {"title null", setKey("title", QJsonValue::Null), "title"},
        {"tags with a number", setKey("tags", QJsonArray{QStringLiteral("a"), 1}), "tags"},
        {"flag as text", changeNested("flags", "read", QStringLiteral("true")), "read"},
        {"landing page as text", setKey("isCrawlLandingPage", QStringLiteral("yes")), "isCrawlLandingPage"},
        {"unknown snapshot type", changeSnapshot("type", QStringLiteral("HTML")), "type"},
        {"snapshot without hash", changeSnapshot("contentHash", QJsonValue::Undefined), "contentHash"},
        {"snapshot date with fraction", changeSnapshot("createdAt", QStringLiteral("2026-03-05T14:07:09.5Z")),
         "createdAt"},
        {"snapshot not an object", setKey("snapshots", QJsonArray{QStringLiteral("x")}), "snapshots"},
    };
    for (const Case &c : cases) {
        // Starts from a fresh copy each time, so the damage of one case can't be what makes the
        // next one fail.
        QJsonObject object = goldenObject();
        c.change(object);
        const auto decoded = ItemMeta::fromJson(object);
        // Stops at the first record that is wrongly accepted, because reading the error of a
        // successful result below would be invalid.
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_TRUE(decoded.error().contains(QLatin1String(c.errorMentions)))
            << c.name << ": " << decoded.error().toStdString();
    }

    // Empty arrays are fine where a missing key is not.
    QJsonObject empty = goldenObject();
    for (const char *key : {"authors", "tags", "collections", "snapshots"})
        empty.insert(QLatin1String(key), QJsonArray{});
    EXPECT_TRUE(ItemMeta::fromJson(empty));

    EXPECT_FALSE(ItemMeta::decode("not json"));
    // This is valid JSON, but the top level has to be an object.
    EXPECT_FALSE(ItemMeta::decode("[]"));
}
