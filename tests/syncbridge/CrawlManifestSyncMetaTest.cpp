// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Checks when a crawl folder's manifest becomes a sync record, which bytes are refused and which
// date stamps it. The tests build a crawl folder in a temporary folder and pass it to read, either
// with a crawl.json in it or with the bytes given directly. manifestBytes supplies both that input
// and the text the record is expected to hold.
const QString uuidA = u"6F1C2A0E-8D51-4C3B-9A57-3E0D8C1B2A4F"_qs;
const QString uuidB = u"0B7D3E21-55AA-4F0C-8E6B-1C9D2F3A4B5C"_qs;

// The ".." entry names a folder that exists, the crawl's parent, so a read that merely looked for
// the name on disk would offer this manifest without a page folder. extra lands right after the
// last member and has to bring its own comma.
QByteArray manifestBytes(const QString &extra = {})
{
    return (uR"({
  "createdAt" : "2026-03-14T09:26:53Z",
  "finishedAt" : "2026-03-14T09:31:02Z",
  "pages" : [
    { "itemDirName" : "page a __)"_qs + uuidA + uR"(", "itemUUID" : ")"_qs + uuidA + uR"(" },
    { "itemDirName" : "page \u00e9 __)"_qs + uuidB + uR"(", "itemUUID" : ")"_qs + uuidB + uR"(" },
    { "itemDirName" : "..", "itemUUID" : "X" }
  ],
  "sessionID" : "S1")"_qs + extra + u"\n}\n"_qs)
        .toUtf8();
}

TEST(CrawlManifestSyncMeta, OfferedOnlyWhenOneOfItsPageFoldersIsHere)
{
    TempFolder temp;
    const QString crawl = temp.filePath(u"Docs"_qs);
    writeTestFile(crawl + u"/crawl.json"_qs, manifestBytes());

    EXPECT_FALSE(CrawlManifestSyncMeta::read(crawl, u"Docs"_qs));

    // A link to a folder elsewhere is not a page folder of this crawl.
    TempFolder outside;
    ASSERT_TRUE(QFile::link(outside.path(), crawl + u"/page a __"_qs + uuidA));
    EXPECT_FALSE(CrawlManifestSyncMeta::read(crawl, u"Docs"_qs));

    ASSERT_TRUE(QDir().mkpath(crawl + u"/page \u00e9 __"_qs + uuidB));
    const auto result = CrawlManifestSyncMeta::read(crawl, u"Docs"_qs);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first.sessionID, u"S1"_qs);
    EXPECT_EQ(result->first.relativePath, u"Docs"_qs);
    // Byte equality shows that the text is kept as it was, escape included, not rewritten from
    // parsed JSON.
    EXPECT_EQ(result->first.manifestJSON.toUtf8(), manifestBytes());
    EXPECT_EQ(CrawlManifestSyncMeta::stamp(result->second), QDateTime::fromString(u"2026-03-14T09:31:02Z"_qs, Qt::ISODate));

    const auto decoded = CrawlManifestSyncMeta::decode(result->first.encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, result->first);
}

TEST(CrawlManifestSyncMeta, UnusableBytesGiveNothing)
{
    TempFolder temp;
    const QString crawl = temp.filePath(u"Docs"_qs);
    ASSERT_TRUE(QDir().mkpath(crawl + u"/page a __"_qs + uuidA));

    EXPECT_FALSE(CrawlManifestSyncMeta::read(crawl, u"Docs"_qs)) << "no crawl.json";
    EXPECT_TRUE(CrawlManifestSyncMeta::read(crawl, u"Docs"_qs, manifestBytes())) << "bytes given need no file";

    const QByteArray unusable[] = {
        "{}",
        "not json",
        QByteArray(manifestBytes()).replace("\"S1\"", "1"),
        manifestBytes(uR"(, "note" : ")"_qs) + "\xff\"",
    };
    for (const QByteArray &bytes : unusable)
        EXPECT_FALSE(CrawlManifestSyncMeta::read(crawl, u"Docs"_qs, bytes)) << bytes.toStdString();
}

TEST(CrawlManifestSyncMeta, StampPrefersUpdatedThenFinishedThenCreated)
{
    CrawlManifest::SyncHeader header;
    header.createdAt = QDateTime::fromSecsSinceEpoch(100, Qt::UTC);
    EXPECT_EQ(CrawlManifestSyncMeta::stamp(header).toSecsSinceEpoch(), 100);
    header.finishedAt = QDateTime::fromSecsSinceEpoch(200, Qt::UTC);
    EXPECT_EQ(CrawlManifestSyncMeta::stamp(header).toSecsSinceEpoch(), 200);
    // 150 lies between the other two dates, so it wins by rank and not by being the latest.
    header.updatedAt = QDateTime::fromSecsSinceEpoch(150, Qt::UTC);
    EXPECT_EQ(CrawlManifestSyncMeta::stamp(header).toSecsSinceEpoch(), 150);
}

} // namespace
