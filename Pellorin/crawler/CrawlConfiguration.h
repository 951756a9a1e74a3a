// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The engine of a crawl's download phase; stored by its raw text.
enum class CrawlEngineMode { staticDownload, singleFile };

QString crawlEngineModeRawValue(CrawlEngineMode mode);
std::optional<CrawlEngineMode> crawlEngineModeFromRawValue(const QString &raw);
QList<CrawlEngineMode> allCrawlEngineModes();

// What the user chose in the crawl form. Stored as the "configuration" object
// of crawl.json; keys absent from an older file take the defaults below.
struct CrawlConfiguration {
    QUrl startURL;
    qint64 depth = 0;
    qint64 maxPages = 0;
    bool includeSubdomains = true;
    bool allowExternalDomains = false;
    CrawlEngineMode engineMode = CrawlEngineMode::staticDownload;
    QString parentFolderRelativePath = QStringLiteral("Inbox");
    QString crawlFolderName;
    qint64 politenessDelayMs = 500;
    qint64 maxParallelDownloads = 4;
    bool respectRobotsTxt = false;
    bool browserUseSavedCookies = false;
    bool browserSaveJavaScript = false;
    bool browserRemoveImages = false;
    qint64 browserRemoveImagesMinSizeKB = 0;
    bool browserMarkdownOnly = false;
    std::optional<QString> collectionRelativePath;
    QStringList tags;

    // The crawl folder's path below Archiv.
    QString crawlFolderRelativePath() const;

    // The start address is written without user name or password.
    QJsonObject toJson() const;
    // Fails with a message naming the key on a missing required key, a wrong
    // type, or an engine mode that names no engine.
    static Expected<CrawlConfiguration, QString> fromJson(const QJsonObject &object);

    bool operator==(const CrawlConfiguration &) const = default;
};
