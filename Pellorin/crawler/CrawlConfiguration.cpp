// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlConfiguration.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

// Converts a crawl's configuration to a JSON object and back, with the engine mode stored as text.
// toJson() and fromJson() must use the same keys, since a value written under one name is looked
// up under that name again. Reading goes through one ObjectReader that remembers a failure, so
// fields are read in a row and the outcome is checked once at the end. Engine names are written by
// a switch and read by comparing against the listed modes.
QString crawlEngineModeRawValue(CrawlEngineMode mode)
{
    switch (mode) {
    case CrawlEngineMode::staticDownload:
        return QStringLiteral("staticDownload");
    case CrawlEngineMode::singleFile:
        return QStringLiteral("singleFile");
    }
    return {};
}

std::optional<CrawlEngineMode> crawlEngineModeFromRawValue(const QString &raw)
{
    // Searching the list with the writing function keeps both directions in agreement. The
    // comparison is case-sensitive, so "SingleFile" finds nothing.
    for (CrawlEngineMode mode : allCrawlEngineModes()) {
        if (crawlEngineModeRawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

QList<CrawlEngineMode> allCrawlEngineModes()
{
    // A mode left out of this list could be written but not read back, so a new one has to be
    // added here and in the switch above.
    return { CrawlEngineMode::staticDownload, CrawlEngineMode::singleFile };
}

QString CrawlConfiguration::crawlFolderRelativePath() const
{
    // Without this case an empty parent would give a leading slash. "Inbox" and "Docs" give
    // "Inbox/Docs", an empty parent just "Docs".
    if (parentFolderRelativePath.isEmpty())
        return crawlFolderName;
    return parentFolderRelativePath + u'/' + crawlFolderName;
}

QJsonObject CrawlConfiguration::toJson() const
{
    QJsonObject object;
    // Fully encoded text is what the strict parsing in fromJson() can take back, for instance when
    // the path contains a space.
    object.insert(u"startURL"_qs, startURL.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded));
    object.insert(u"depth"_qs, depth);
    object.insert(u"maxPages"_qs, maxPages);
    object.insert(u"includeSubdomains"_qs, includeSubdomains);
    object.insert(u"allowExternalDomains"_qs, allowExternalDomains);
    object.insert(u"engineMode"_qs, crawlEngineModeRawValue(engineMode));
    object.insert(u"parentFolderRelativePath"_qs, parentFolderRelativePath);
    object.insert(u"crawlFolderName"_qs, crawlFolderName);
    object.insert(u"politenessDelayMs"_qs, politenessDelayMs);
    object.insert(u"maxParallelDownloads"_qs, maxParallelDownloads);
    object.insert(u"respectRobotsTxt"_qs, respectRobotsTxt);
    object.insert(u"browserUseSavedCookies"_qs, browserUseSavedCookies);
    object.insert(u"browserSaveJavaScript"_qs, browserSaveJavaScript);
    object.insert(u"browserRemoveImages"_qs, browserRemoveImages);
    object.insert(u"browserRemoveImagesMinSizeKB"_qs, browserRemoveImagesMinSizeKB);
    object.insert(u"browserMarkdownOnly"_qs, browserMarkdownOnly);
    // The key is left out when unset, so that reading gives an unset value again and not an empty
    // path.
    if (collectionRelativePath)
        object.insert(u"collectionRelativePath"_qs, *collectionRelativePath);
    object.insert(u"tags"_qs, QJsonArray::fromStringList(tags));
    return object;
}

Expected<CrawlConfiguration, QString> CrawlConfiguration::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("configuration"));
    CrawlConfiguration config;
    const QString start = reader.string(u"startURL"_qs);
    // Strict mode rejects a malformed address where the tolerant default would try to repair it.
    config.startURL = QUrl(start, QUrl::StrictMode);
    // Checked only while the reader is fine, so a missing or mistyped key is not reported as a bad
    // address.
    if (reader.ok() && (start.isEmpty() || !config.startURL.isValid()))
        reader.fail(u"startURL"_qs, QStringLiteral("not an address"));
    config.depth = reader.integer(u"depth"_qs);
    config.maxPages = reader.integer(u"maxPages"_qs);
    // The fallbacks from here on repeat the member defaults in the header; the two have to change
    // together.
    config.includeSubdomains = reader.optionalBoolean(u"includeSubdomains"_qs).value_or(true);
    config.allowExternalDomains = reader.optionalBoolean(u"allowExternalDomains"_qs).value_or(false);
    // A missing mode keeps the member's default, but an unknown name fails, so a crawl does not
    // silently run with another engine.
    if (auto mode = reader.optionalString(u"engineMode"_qs)) {
        auto parsed = crawlEngineModeFromRawValue(*mode);
        if (!parsed)
            reader.fail(u"engineMode"_qs, QStringLiteral("no engine is named \"%1\"").arg(*mode));
        else
            config.engineMode = *parsed;
    }
    config.parentFolderRelativePath
        = reader.optionalString(u"parentFolderRelativePath"_qs).value_or(QStringLiteral("Inbox"));
    config.crawlFolderName = reader.string(u"crawlFolderName"_qs);
    config.politenessDelayMs = reader.optionalInteger(u"politenessDelayMs"_qs).value_or(500);
    config.maxParallelDownloads = reader.optionalInteger(u"maxParallelDownloads"_qs).value_or(4);
    config.respectRobotsTxt = reader.optionalBoolean(u"respectRobotsTxt"_qs).value_or(false);
    config.browserUseSavedCookies = reader.optionalBoolean(u"browserUseSavedCookies"_qs).value_or(false);
    config.browserSaveJavaScript = reader.optionalBoolean(u"browserSaveJavaScript"_qs).value_or(false);
    config.browserRemoveImages = reader.optionalBoolean(u"browserRemoveImages"_qs).value_or(false);
    config.browserRemoveImagesMinSizeKB = reader.optionalInteger(u"browserRemoveImagesMinSizeKB"_qs).value_or(0);
    config.browserMarkdownOnly = reader.optionalBoolean(u"browserMarkdownOnly"_qs).value_or(false);
    config.collectionRelativePath = reader.optionalString(u"collectionRelativePath"_qs);
    config.tags = reader.optionalStringList(u"tags"_qs).value_or(QStringList());
    // After a failure the fields may hold fallbacks, so the half-read configuration is dropped and
    // only the error is returned.
    if (!reader.ok())
        return unexpected(reader.error());
    return config;
}
