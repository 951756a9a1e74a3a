// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlManifest.h"

#include "CrawlLibrarySupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"
#include "platform/core/LibraryJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The crawl the golden file records.
CrawlManifest goldenManifest()
{
    CrawlManifest manifest;
    manifest.sessionID = u"C3A1F7B2-9E44-4D0A-B6E1-7F2D9C8B1A00"_qs;
    // Credentials typed into the crawl form never reach the file.
    manifest.startURL = u"https://reader:s3cret@docs.example.org/3/index.html"_qs;
    CrawlConfiguration &config = manifest.configuration;
    config.startURL = QUrl(manifest.startURL);
    config.depth = 0;
    config.maxPages = 2;
    config.crawlFolderName = u"Python Docs"_qs;
    config.politenessDelayMs = 250;
    config.maxParallelDownloads = 8;
    config.respectRobotsTxt = true;
    config.browserRemoveImages = true;
    config.browserRemoveImagesMinSizeKB = 40;
    config.collectionRelativePath = u"Reading/Docs"_qs;
    config.tags = { u"python"_qs, u"reference"_qs };
    manifest.createdAt = at("2026-03-14T09:26:53Z");
    manifest.finishedAt = at("2026-03-14T09:31:02Z");
    manifest.updatedAt = at("2026-03-14T09:31:05Z");
    manifest.stats = { 2, 1, 3 };
    CrawlPageRecord home;
    home.url = home.finalURL = u"https://docs.example.org/3/"_qs;
    home.itemUUID = u"6F1C2A0E-8D51-4C3B-9A57-3E0D8C1B2A4F"_qs;
    home.itemDirName = u"2026-03-14_092654_docs.example.org_Python 3 Documentation__"_qs + home.itemUUID;
    CrawlPageRecord tutorial;
    tutorial.url = tutorial.finalURL = u"https://docs.example.org/3/tutorial/"_qs;
    tutorial.itemUUID = u"0B7D3E21-55AA-4F0C-8E6B-1C9D2F3A4B5C"_qs;
    tutorial.itemDirName = u"2026-03-14_092701_docs.example.org_The Python Tutorial__"_qs + tutorial.itemUUID;
    tutorial.browserHint = u"carousel,app-shell"_qs;
    tutorial.engine = u"browser"_qs;
    manifest.pages = { home, tutorial };
    return manifest;
}

QByteArray goldenFile()
{
    return readTestFile(fixturePath(u"crawl/manifest/crawl.json"_qs));
}

QJsonObject goldenObject()
{
    return QJsonDocument::fromJson(goldenFile()).object();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(CrawlManifest, EncodesToTheGoldenFileAndReadsItBack)
{
    const CrawlManifest manifest = goldenManifest();
    EXPECT_EQ(CrawlManifest::makeEncoder().encode(manifest), goldenFile());

    auto decoded = CrawlManifest::decode(goldenFile());
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    CrawlManifest expected = manifest;
    expected.startURL = u"https://docs.example.org/3/index.html"_qs;
    expected.configuration.startURL = QUrl(expected.startURL);
    EXPECT_EQ(*decoded, expected);
    // Readers take plain slashes as well as escaped ones.
    EXPECT_EQ(CrawlManifest::decode(json(goldenObject())).value_or(CrawlManifest()), expected);
}

TEST(CrawlManifest, AnEncoderKeptAcrossWritesGivesTheBytesOfTheWholeDocument)
{
    // The writer of a running crawl keeps one encoder while pages are
    // added, changed (aliases, a capture in the browser) or taken away; each
    // encode must give the bytes of the whole manifest through the library's
    // one encoder, as a fresh encoder does.
    const auto general = [](const CrawlManifest &manifest) {
        return LibraryJson::encode(manifest.toJson(), { .escapeSlashes = true });
    };
    const CrawlManifest::Encoder kept = CrawlManifest::makeEncoder();
    CrawlManifest manifest = goldenManifest();
    manifest.pages.clear();
    manifest.finishedAt.reset();
    EXPECT_EQ(kept.encode(manifest), general(manifest));
    for (int i = 0; i < 5; ++i) {
        CrawlPageRecord record = goldenManifest().pages.at(i % 2);
        record.itemUUID += QString::number(i);
        record.depth = i;
        manifest.pages.append(record);
        manifest.assetAddresses.insert(u"a%1 \u00e9.png"_qs.arg(i), u"https://docs.example.org/img/%1.png"_qs.arg(i));
        EXPECT_EQ(kept.encode(manifest), general(manifest)) << i;
    }
    manifest.pages[1].aliases = { u"https://docs.example.org/3/old/"_qs, u"https://docs.example.org/3/x"_qs };
    manifest.pages[2].browserHint.reset();
    manifest.pages[2].engine = u"browser"_qs;
    manifest.finishedAt = at("2026-03-14T09:31:02Z");
    EXPECT_EQ(kept.encode(manifest), general(manifest));
    manifest.pages.removeLast();
    manifest.pages[0].itemDirName = u"other \"name\"/x"_qs;
    EXPECT_EQ(kept.encode(manifest), general(manifest));
    EXPECT_EQ(kept.encode(manifest), CrawlManifest::makeEncoder().encode(manifest));
    // A finished list keeps no records between writes; one written as
    // unfinished again starts keeping them anew.
    manifest.finishedAt.reset();
    EXPECT_EQ(kept.encode(manifest), general(manifest));
    manifest.pages[0].depth = 9;
    EXPECT_EQ(kept.encode(manifest), general(manifest));
}

TEST(CrawlManifest, OptionalAndUnknownKeysReadButUnknownOnesAreNotWrittenBack)
{
    QJsonObject object = goldenObject();
    object.remove(u"finishedAt"_qs);
    object.remove(u"updatedAt"_qs);
    object.insert(u"futureKey"_qs, 7);
    QJsonObject config = object.value(u"configuration"_qs).toObject();
    config.insert(u"futureOption"_qs, true);
    object.insert(u"configuration"_qs, config);
    QJsonObject stats = object.value(u"stats"_qs).toObject();
    stats.insert(u"retried"_qs, 4);
    object.insert(u"stats"_qs, stats);
    QJsonArray pages = object.value(u"pages"_qs).toArray();
    QJsonObject first = pages.at(0).toObject();
    first.insert(u"thumbnail"_qs, u"x.png"_qs);
    pages.replace(0, first);
    object.insert(u"pages"_qs, pages);

    auto decoded = CrawlManifest::decode(json(object));
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_FALSE(decoded->finishedAt.has_value());
    EXPECT_FALSE(decoded->updatedAt.has_value());
    EXPECT_FALSE(decoded->pages.at(0).browserHint.has_value());
    EXPECT_FALSE(decoded->pages.at(0).engine.has_value());
    const QByteArray written = CrawlManifest::makeEncoder().encode(*decoded);
    for (const char *key : { "futureKey", "futureOption", "retried", "thumbnail", "finishedAt", "updatedAt",
             "\"browserHint\" : \"carousel\"" })
        EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_TRUE(written.contains("\"browserHint\" : \"carousel,app-shell\""));

    // A configuration holding only its required keys takes the defaults.
    object.insert(u"configuration"_qs,
        QJsonObject { { u"startURL"_qs, u"https://docs.example.org/"_qs }, { u"depth"_qs, 1 }, { u"maxPages"_qs, 5 },
            { u"crawlFolderName"_qs, u"Docs"_qs } });
    auto minimal = CrawlManifest::decode(json(object));
    ASSERT_TRUE(minimal) << minimal.error().toStdString();
    EXPECT_EQ(minimal->configuration.parentFolderRelativePath, u"Inbox");
    EXPECT_EQ(minimal->configuration.politenessDelayMs, 500);
    EXPECT_TRUE(minimal->configuration.includeSubdomains);
}

TEST(CrawlManifest, AnyMalformedPartMakesTheWholeFileUnreadable)
{
    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> spoil;
    };
    const auto inConfiguration = [](const char *key, QJsonValue value) {
        return [key, value](QJsonObject &o) {
            QJsonObject config = o.value(u"configuration"_qs).toObject();
            config.insert(QString::fromLatin1(key), value);
            o.insert(u"configuration"_qs, config);
        };
    };
    const QList<Case> cases {
        { "engine mode of no engine", inConfiguration("engineMode", u"browser"_qs) },
        { "configuration value of the wrong type", inConfiguration("depth", u"2"_qs) },
        { "missing session", [](QJsonObject &o) { o.remove(u"sessionID"_qs); } },
        { "missing version", [](QJsonObject &o) { o.remove(u"version"_qs); } },
        { "start address that is no address", [](QJsonObject &o) { o.insert(u"startURL"_qs, u"docs page"_qs); } },
        { "fractional seconds", [](QJsonObject &o) { o.insert(u"createdAt"_qs, u"2026-03-14T09:26:53.250Z"_qs); } },
        { "date without zone", [](QJsonObject &o) { o.insert(u"updatedAt"_qs, u"2026-03-14T09:26:53"_qs); } },
        { "counter as text",
            [](QJsonObject &o) {
                QJsonObject stats = o.value(u"stats"_qs).toObject();
                stats.insert(u"failed"_qs, u"1"_qs);
                o.insert(u"stats"_qs, stats);
            } },
        { "counter missing",
            [](QJsonObject &o) {
                QJsonObject stats = o.value(u"stats"_qs).toObject();
                stats.remove(u"skipped"_qs);
                o.insert(u"stats"_qs, stats);
            } },
        { "page without depth",
            [](QJsonObject &o) {
                QJsonArray pages = o.value(u"pages"_qs).toArray();
                QJsonObject page = pages.at(1).toObject();
                page.remove(u"depth"_qs);
                pages.replace(1, page);
                o.insert(u"pages"_qs, pages);
            } },
        { "page that is not an object",
            [](QJsonObject &o) { o.insert(u"pages"_qs, QJsonArray { u"https://docs.example.org/"_qs }); } },
        { "no page list", [](QJsonObject &o) { o.remove(u"pages"_qs); } },
    };
    for (const Case &c : cases) {
        QJsonObject object = goldenObject();
        c.spoil(object);
        EXPECT_FALSE(CrawlManifest::decode(json(object)).has_value()) << c.name;
    }
    EXPECT_FALSE(CrawlManifest::decode("{ not json").has_value());
}

TEST(CrawlManifest, WritesOnlyWhatChangedAndKeepsTheStoredUpdateTime)
{
    // Each write with an encoder of its own, and all with one kept encoder,
    // as a running crawl's writer does: it knows the file it wrote last.
    for (const bool keptEncoder : { false, true }) {
        SCOPED_TRACE(keptEncoder ? "one kept encoder" : "an encoder per write");
        const CrawlManifest::Encoder kept = CrawlManifest::makeEncoder();
        const auto encoder = [&] { return keptEncoder ? kept : CrawlManifest::makeEncoder(); };
        TempFolder folder;
        CrawlRecorder recorder;
        CrawlManifest manifest = goldenManifest();
        manifest.updatedAt.reset();
        const QString path = CrawlManifest::filePath(folder.path());

        const QDateTime first = at("2026-04-01T10:00:00Z");
        ASSERT_EQ(manifest.write(folder.path(), recorder, first, encoder()).value_or(false), true);
        const QByteArray written = readTestFile(path);
        EXPECT_EQ(CrawlManifest::read(folder.path()).value_or(CrawlManifest()).updatedAt, first);
        ASSERT_EQ(recorder.manifests.size(), 1);
        EXPECT_EQ(recorder.manifests[0].folder, folder.path());
        EXPECT_EQ(recorder.manifests[0].data, written);
        EXPECT_FALSE(manifest.updatedAt.has_value()) << "the caller's value is not changed";

        // The same content, with no update time or another one in memory: the
        // file, its update time and sync all stay as they were.
        for (const std::optional<QDateTime> &inMemory : { std::optional<QDateTime>(), std::optional(at("2030-01-01T00:00:00Z")) }) {
            CrawlManifest same = manifest;
            same.updatedAt = inMemory;
            EXPECT_EQ(same.write(folder.path(), recorder, at("2026-04-02T10:00:00Z"), encoder()).value_or(true), false);
            EXPECT_EQ(readTestFile(path), written);
        }
        EXPECT_EQ(recorder.manifests.size(), 1);

        // The same content written by someone else at another time: their
        // update time stays.
        CrawlManifest theirs = manifest;
        theirs.updatedAt = at("2026-04-01T12:00:00Z");
        const QByteArray theirBytes = CrawlManifest::makeEncoder().encode(theirs);
        writeTestFile(path, theirBytes);
        EXPECT_EQ(manifest.write(folder.path(), recorder, at("2026-04-02T10:00:00Z"), encoder()).value_or(true), false);
        EXPECT_EQ(readTestFile(path), theirBytes);

        // A changed counter is a change.
        manifest.stats.failed += 1;
        const QDateTime later = at("2026-04-03T10:00:00Z");
        EXPECT_EQ(manifest.write(folder.path(), recorder, later, encoder()).value_or(false), true);
        auto reread = CrawlManifest::read(folder.path());
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->updatedAt, later);
        EXPECT_EQ(reread->stats.failed, 2);
        EXPECT_EQ(recorder.manifests.size(), 2);

        // A file that does not read is replaced as new.
        writeTestFile(path, "{ half a file");
        EXPECT_EQ(manifest.write(folder.path(), recorder, later, encoder()).value_or(false), true);
        EXPECT_TRUE(CrawlManifest::read(folder.path()).has_value());

        // A folder that is not there: an error, and nothing for sync.
        const auto missing = manifest.write(folder.filePath(u"gone"_qs), recorder, later, encoder());
        EXPECT_FALSE(missing.has_value());
        EXPECT_EQ(recorder.manifests.size(), 3);
    }
}

TEST(CrawlManifest, SyncHeaderNamesOnlyFoldersThatStayInsideTheCrawl)
{
    const QString uuid = u"6F1C2A0E-8D51-4C3B-9A57-3E0D8C1B2A4F"_qs;
    const QString other = u"0B7D3E21-55AA-4F0C-8E6B-1C9D2F3A4B5C"_qs;
    const QString third = u"11111111-2222-4333-8444-555555555555"_qs;
    const QString fourth = u"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"_qs;
    CrawlManifest::SyncHeader header;
    header.pages = {
        { uuid, u"2026_page__"_qs + uuid },
        { uuid, u"second claim__"_qs + uuid }, // the first page naming a uuid wins
        { other, u"folder without its uuid"_qs },
        { third, u"../"_qs + third }, // holds its uuid but leaves the folder
        { third, u".."_qs },
        { fourth, QString() },
        { QString(), u"no uuid"_qs },
        { fourth, u"nul\0"_qs + fourth },
    };
    const QHash<QString, QString> names = header.itemDirNamesByUUID();
    EXPECT_EQ(names, (QHash<QString, QString> { { uuid, u"2026_page__"_qs + uuid } }));

    auto decoded = CrawlManifest::SyncHeader::decode(goldenFile());
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->sessionID, u"C3A1F7B2-9E44-4D0A-B6E1-7F2D9C8B1A00");
    EXPECT_EQ(decoded->updatedAt, at("2026-03-14T09:31:05Z"));
    EXPECT_EQ(decoded->itemDirNamesByUUID().size(), 2);
}
