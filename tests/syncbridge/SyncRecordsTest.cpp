// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/syncbridge/records/CollectionRenameSyncMeta.h"
#include "Pellorin/syncbridge/records/CollectionSyncMeta.h"
#include "Pellorin/syncbridge/records/ContentRequestSyncMeta.h"
#include "Pellorin/syncbridge/records/FolderSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemDeletionSyncMeta.h"
#include "Pellorin/syncbridge/records/ItemSyncRecord.h"
#include "Pellorin/syncbridge/records/MembershipSyncMeta.h"
#include "Pellorin/syncbridge/records/SyncSubjects.h"

#include <gtest/gtest.h>

namespace {

// Pins down the exact bytes and subject strings that sync records use, and how strictly they are
// read back. The golden cases compare encoded JSON literally, while the decoding tests feed in
// hand-written JSON and round-trip the results. Devices must agree on these forms, so a changed
// expectation here means a changed format. The helper parses milliseconds as well, which lets a
// test place two times within the same second.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The common rules are sorted keys, no spaces, escaped slashes and times cut to whole seconds:
// 05:06:07.890 is written as 05:06:07, not rounded up to 08. An optional value that is missing
// leaves out its key and is not written as null.
TEST(SyncRecords, GoldenBytes)
{
    const QDateTime when = at("2026-03-04T05:06:07.890Z");
    // Both dates are overwritten below, so the output doesn't depend on when the test runs.
    CollectionMetadata bare = CollectionMetadata::fresh(u"Japan"_qs);
    bare.createdAt = when;
    bare.updatedAt = when;
    // Given a member and a membership date on purpose: neither may show up in the encoded
    // collection, since memberships travel as records of their own.
    bare.items = {u"U"_qs};
    bare.membershipUpdatedAt = when;

    const struct {
        const char *name;
        QByteArray encoded;
        QByteArray expected;
    } cases[] = {
        {"collection delete, keys in sorted order", ItemDeletionSyncMeta{u"Travel/Japan"_qs, true, when}.encode(),
         R"({"deleted":true,"deletedAt":"2026-03-04T05:06:07Z","uuid":"Travel\/Japan"})"},
        {"collection without description, icon or colour: keys absent, members not carried",
         CollectionSyncMeta::from(u"Travel/Japan"_qs, bare).encode(),
         R"({"createdAt":"2026-03-04T05:06:07Z","name":"Japan","relativePath":"Travel\/Japan","updatedAt":"2026-03-04T05:06:07Z"})"},
        {"folder without creation date", FolderSyncMeta{u"A/B"_qs, std::nullopt}.encode(),
         R"({"relativePath":"A\/B"})"},
        {"membership", MembershipSyncMeta{u"U"_qs, u"Reading"_qs, false, when}.encode(),
         R"({"changedAt":"2026-03-04T05:06:07Z","collectionRelativePath":"Reading","isMember":false,"itemUUID":"U"})"},
        {"rename", CollectionRenameSyncMeta{u"A"_qs, u"B/C"_qs, u"C"_qs, when}.encode(),
         R"({"newName":"C","newRelativePath":"B\/C","oldRelativePath":"A","renamedAt":"2026-03-04T05:06:07Z"})"},
        {"crawl manifest request", ContentRequestSyncMeta{SyncSubjects::crawl(u"S"_qs), when}.encode(),
         R"({"requestedAt":"2026-03-04T05:06:07Z","uuid":"crawl:S"})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.encoded, c.expected) << c.name;
}

// Encoding drops the fraction, so 07.010 and 07.990 give the same bytes, while 08.000, only 10 ms
// later, gives different ones. Code that compares encoded records cannot see a change within one
// second.
TEST(SyncRecords, SameSecondRecordsAreEqualBytes)
{
    const MembershipSyncMeta early{u"U"_qs, u"Reading"_qs, true, at("2026-03-04T05:06:07.010Z")};
    MembershipSyncMeta late = early;
    late.changedAt = at("2026-03-04T05:06:07.990Z");
    EXPECT_EQ(early.encode(), late.encode());
    late.changedAt = at("2026-03-04T05:06:08.000Z");
    EXPECT_NE(early.encode(), late.encode());
}

TEST(SyncRecords, DecodingIsStrictButIgnoresUnknownKeys)
{
    // The extra key must be skipped without an error, so that a record with added fields can still
    // be read.
    const auto full = ItemDeletionSyncMeta::decode(
        R"({"deleted":true,"deletedAt":"2026-03-04T05:06:07Z","uuid":"U","from":"a newer writer"})");
    ASSERT_TRUE(full) << full.error().toStdString();
    EXPECT_EQ(full->uuid, u"U"_qs);
    EXPECT_EQ(full->deletedAt, at("2026-03-04T05:06:07Z"));

    // Among these are a missing key, text in place of a boolean, a date that can't be parsed, a
    // number in place of text and an array in place of an object. Each must fail as a whole
    // instead of yielding a half-filled record.
    const QByteArray unreadable[] = {
        R"({"deleted":true,"uuid":"U"})",
        R"({"deleted":"yes","deletedAt":"2026-03-04T05:06:07Z","uuid":"U"})",
        R"({"deleted":true,"deletedAt":"yesterday","uuid":"U"})",
        R"({"deleted":true,"deletedAt":"2026-03-04T05:06:07Z","uuid":7})",
        R"(["not an object"])",
        "",
    };
    for (const QByteArray &bytes : unreadable)
        EXPECT_FALSE(ItemDeletionSyncMeta::decode(bytes)) << bytes.toStdString();

    const auto folder = FolderSyncMeta::decode(R"({"createdAt":"2026-03-04T05:06:07Z","relativePath":"A"})");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->createdAt, at("2026-03-04T05:06:07Z"));
    // The creation date is optional, but a value of the wrong type is an error and is not treated
    // as absent.
    EXPECT_FALSE(FolderSyncMeta::decode(R"({"createdAt":5,"relativePath":"A"})"));

    const auto collection = CollectionSyncMeta::decode(
        R"({"color":"red","createdAt":"2026-03-04T05:06:07Z","name":"N","relativePath":"N","updatedAt":"2026-03-04T05:06:08Z"})");
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->color, u"red"_qs);
    EXPECT_FALSE(collection->description);
    // Encoding and decoding again gives an equal record. That holds because these dates have no
    // fraction of a second to lose.
    EXPECT_EQ(*CollectionSyncMeta::decode(collection->encode()), *collection);
}

// Absolute collection paths differ from one device to the next, so make() turns them into paths
// below this library's Collections folder before the record is sent.
TEST(SyncRecords, ItemRecordCarriesCollectionsRelativeToThisLibrary)
{
    ItemMeta meta;
    meta.uuid = u"0F6C6A36-4C1B-4C55-9E55-1A6A1E0B9C11"_qs;
    meta.url = u"https://example.org/a"_qs;
    meta.title = u"A"_qs;
    meta.domain = u"example.org"_qs;
    meta.capturedAt = at("2026-01-01T00:00:00Z");
    meta.updatedAt = at("2026-01-02T00:00:00Z");
    meta.physicalFolderPath = u"Inbox"_qs;
    // One entry for each case: a path inside this library is shortened to Travel/Japan, one from
    // another library is dropped, a relative one is kept as it is, and the Collections folder
    // itself is dropped because no name remains.
    meta.collections = {u"/lib/Collections/Travel/Japan"_qs, u"/elsewhere/Collections/X"_qs, u"Reading"_qs,
                        u"/lib/Collections"_qs};

    const ItemMeta record = ItemSyncRecord::make(meta, u"/lib"_qs);
    EXPECT_EQ(record.collections, (QStringList{u"Travel/Japan"_qs, u"Reading"_qs}));

    const QByteArray bytes = ItemSyncRecord::encode(record);
    // The record has to stay on a single line.
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.contains(R"("Travel\/Japan")"));
    const auto decoded = ItemSyncRecord::decode(bytes);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(*decoded, record);

    // Without a library root the list comes out empty; even Reading, which is already relative, is
    // not carried over.
    EXPECT_TRUE(ItemSyncRecord::make(meta, std::nullopt).collections.isEmpty());
}

// A subject is a prefix, a colon and the path or identifier. Slashes stay plain here, unlike in
// the encoded JSON.
TEST(SyncRecords, SubjectIDs)
{
    EXPECT_EQ(SyncSubjects::membership(u"Reading"_qs, u"U"_qs), u"member:Reading#U"_qs);
    EXPECT_EQ(SyncSubjects::collection(u"Travel/Japan"_qs), u"collection:Travel/Japan"_qs);
    EXPECT_EQ(SyncSubjects::folder(u"A/B"_qs), u"folder:A/B"_qs);
    EXPECT_EQ(SyncSubjects::crawl(u"S"_qs), u"crawl:S"_qs);

    // A collection name may itself contain a hash, so the split is made at the last one: this
    // gives "Tags #1" and "U". Splitting at the first would give "Tags " and "1#U".
    const auto parts = SyncSubjects::membershipParts(u"member:Tags #1#U"_qs);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->collectionRelativePath, u"Tags #1"_qs);
    EXPECT_EQ(parts->itemUUID, u"U"_qs);
    EXPECT_FALSE(SyncSubjects::membershipParts(u"member:NoHash"_qs));
    EXPECT_EQ(SyncSubjects::crawlSessionID(u"crawl:S"_qs), u"S"_qs);
    // The prefix is checked, so a folder subject yields no session even though its remainder looks
    // like one.
    EXPECT_FALSE(SyncSubjects::crawlSessionID(u"folder:S"_qs));
}

} // namespace
