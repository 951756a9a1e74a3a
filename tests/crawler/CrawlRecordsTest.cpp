// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlError.h"
#include "Pellorin/crawler/CrawlEvent.h"
#include "Pellorin/crawler/CrawlPageRecord.h"
#include "Pellorin/crawler/CrawlPhase.h"
#include "Pellorin/crawler/CrawlStats.h"

#include "QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(CrawlConfiguration, AMinimalStoredConfigurationTakesTheDefaults)
{
    auto config = CrawlConfiguration::fromJson(
        object(R"({"startURL":"https://example.com/","depth":2,"maxPages":10,"crawlFolderName":"Site"})"));
    ASSERT_TRUE(config.has_value()) << config.error().toStdString();
    EXPECT_EQ(config->startURL, QUrl(u"https://example.com/"_qs));
    EXPECT_EQ(config->depth, 2);
    EXPECT_EQ(config->maxPages, 10);
    EXPECT_TRUE(config->includeSubdomains);
    EXPECT_FALSE(config->allowExternalDomains);
    EXPECT_EQ(config->engineMode, CrawlEngineMode::staticDownload);
    EXPECT_EQ(config->parentFolderRelativePath, u"Inbox");
    EXPECT_EQ(config->politenessDelayMs, 500);
    EXPECT_EQ(config->maxParallelDownloads, 4);
    EXPECT_FALSE(config->respectRobotsTxt);
    EXPECT_FALSE(config->browserUseSavedCookies || config->browserSaveJavaScript || config->browserRemoveImages
        || config->browserMarkdownOnly);
    EXPECT_EQ(config->browserRemoveImagesMinSizeKB, 0);
    EXPECT_FALSE(config->collectionRelativePath.has_value());
    EXPECT_TRUE(config->tags.isEmpty());
}

TEST(CrawlConfiguration, RoundTripsAndWritesTheCollectionOnlyWhenSet)
{
    CrawlConfiguration config;
    config.startURL = QUrl(u"http://user:secret@example.com:8080/a?q=1"_qs);
    config.depth = 3;
    config.maxPages = 50;
    config.crawlFolderName = u"Docs"_qs;
    config.engineMode = CrawlEngineMode::singleFile;
    config.tags = { u"a"_qs, u"b"_qs };
    QJsonObject json = config.toJson();
    EXPECT_FALSE(json.contains(u"collectionRelativePath"_qs));
    EXPECT_EQ(json.value(u"engineMode"_qs).toString(), u"singleFile");
    // Credentials in the address never reach crawl.json.
    EXPECT_EQ(json.value(u"startURL"_qs).toString(), u"http://example.com:8080/a?q=1");

    config.collectionRelativePath = u"Reading/Later"_qs;
    json = config.toJson();
    EXPECT_EQ(json.value(u"collectionRelativePath"_qs).toString(), u"Reading/Later");
    auto back = CrawlConfiguration::fromJson(json);
    ASSERT_TRUE(back.has_value());
    config.startURL = QUrl(u"http://example.com:8080/a?q=1"_qs);
    EXPECT_EQ(*back, config);
}

TEST(CrawlConfiguration, RefusesWhatItCannotRead)
{
    const char *cases[] = {
        R"({"depth":2,"maxPages":10,"crawlFolderName":"S"})",
        R"({"startURL":"https://e.com/","maxPages":10,"crawlFolderName":"S"})",
        R"({"startURL":"https://e.com/","depth":2,"maxPages":10})",
        R"({"startURL":"https://e.com/","depth":"2","maxPages":10,"crawlFolderName":"S"})",
        R"({"startURL":"https://e.com/","depth":2,"maxPages":10,"crawlFolderName":"S","engineMode":"warp"})",
        R"({"startURL":"https://e.com/","depth":2,"maxPages":10,"crawlFolderName":"S","tags":"x"})",
        R"({"startURL":"https://e.com/","depth":2,"maxPages":10,"crawlFolderName":"S","respectRobotsTxt":1})",
    };
    for (const char *json : cases)
        EXPECT_FALSE(CrawlConfiguration::fromJson(object(json)).has_value()) << json;
    auto mode = CrawlConfiguration::fromJson(
        object(R"({"startURL":"https://e.com/","depth":2,"maxPages":10,"crawlFolderName":"S","engineMode":"warp"})"));
    EXPECT_TRUE(mode.error().contains(u"engineMode"_qs));
}

TEST(CrawlConfiguration, CrawlFolderRelativePath)
{
    CrawlConfiguration config;
    config.crawlFolderName = u"Site"_qs;
    config.parentFolderRelativePath = QString();
    EXPECT_EQ(config.crawlFolderRelativePath(), u"Site");
    config.parentFolderRelativePath = u"Work/Research"_qs;
    EXPECT_EQ(config.crawlFolderRelativePath(), u"Work/Research/Site");
    EXPECT_EQ(config.crawlFolderRelativePath().split(u'/').size(), 3);
}

TEST(CrawlEngineMode, RawValuesInOrder)
{
    EXPECT_EQ(allCrawlEngineModes(),
        (QList<CrawlEngineMode> { CrawlEngineMode::staticDownload, CrawlEngineMode::singleFile }));
    EXPECT_EQ(crawlEngineModeFromRawValue(u"singleFile"_qs), CrawlEngineMode::singleFile);
    EXPECT_FALSE(crawlEngineModeFromRawValue(u"SingleFile"_qs).has_value());
}

TEST(CrawlPageRecord, OptionalKeysAreWrittenOnlyWhenSet)
{
    auto record = CrawlPageRecord::fromJson(
        object(R"({"url":"https://e.com/","finalURL":"https://e.com/x","itemUUID":"U","itemDirName":"d","depth":1})"));
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->browserHint.has_value());
    EXPECT_FALSE(record->engine.has_value());
    const QJsonObject json = record->toJson();
    EXPECT_EQ(json.keys(), (QStringList { u"depth"_qs, u"finalURL"_qs, u"itemDirName"_qs, u"itemUUID"_qs, u"url"_qs }));

    record->browserHint = u"carousel, app shell"_qs;
    record->engine = u"browser"_qs;
    auto back = CrawlPageRecord::fromJson(record->toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, *record);
    EXPECT_FALSE(CrawlPageRecord::fromJson(object(R"({"url":"https://e.com/","depth":1})")).has_value());
}

TEST(CrawlPhase, EqualityComparesFailureMessages)
{
    EXPECT_EQ(CrawlPhase::failedWith(u"a"_qs), CrawlPhase::failedWith(u"a"_qs));
    EXPECT_FALSE(CrawlPhase::failedWith(u"a"_qs) == CrawlPhase::failedWith(u"b"_qs));
    EXPECT_FALSE(CrawlPhase::failedWith(u"a"_qs) == (CrawlPhase { CrawlPhase::Case::cancelled, {} }));
    EXPECT_EQ((CrawlPhase { CrawlPhase::Case::paused, u"ignored"_qs }), (CrawlPhase { CrawlPhase::Case::paused, {} }));
}

TEST(CrawlError, Descriptions)
{
    EXPECT_EQ(CrawlError::http(404).errorDescription(), u"Server responded with status 404.");
    EXPECT_EQ(CrawlError::notHTMLContent(u"image/png"_qs).errorDescription(), u"Not an HTML page (image/png).");
    EXPECT_EQ(CrawlError::of(CrawlError::Code::manifestUnavailable).errorDescription(),
        u"The crawl's manifest (crawl.json) could not be read.");
    EXPECT_EQ(CrawlError::of(CrawlError::Code::undecodableContent).errorDescription(),
        u"The page content could not be decoded.");
}

TEST(CrawlRecords, IdentitiesAndEmptyStats)
{
    DiscoveredPage page { u"https://e.com/a"_qs, 2 };
    EXPECT_EQ(page.id(), u"https://e.com/a");
    CrawlJSHintPage hint;
    hint.record.url = u"https://e.com/b"_qs;
    EXPECT_EQ(hint.id(), u"https://e.com/b");
    EXPECT_NE(CrawlFailedPage().id, CrawlFailedPage().id);
    const CrawlStats stats;
    EXPECT_EQ(stats.discovered + stats.downloaded + stats.failed + stats.skipped, 0);
    EXPECT_TRUE(stats.currentURLs.isEmpty() && stats.failedPages.isEmpty() && stats.jsHintPages.isEmpty());
    EXPECT_EQ(CrawlEvent::linksDiscovered(3).count, 3);
    EXPECT_EQ(CrawlEvent::pageFailed(QUrl(u"https://e.com/"_qs), 1, u"x"_qs).kind, CrawlEvent::Kind::pageFailed);
}
