// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlConfiguration.h"

#include <QString>
#include <QStringList>

#include <optional>

class CollectionManager;
class Settings;

// What the crawler form turns into a crawl: the start address as typed, the
// crawl folder's name (safe, and not yet taken), the collection, the tags,
// and the configuration from the form and the crawler settings.
namespace CrawlStartForm {

constexpr qint64 maxDepth = 5;
constexpr qint64 maxPageLimit = 5000;
constexpr int maxFolderNameCharacters = 80;
// Most file systems refuse a longer name.
constexpr int maxFolderNameBytes = 255;

// The crawler settings the settings window writes and the form reads, with
// their defaults; the form's own toggles and engine choice too.
void registerDefaults(Settings &settings);

// Trimmed; "https://" in front of anything that names no scheme.
QString normalizedStartURLString(const QString &input);
// The normalised address parses and has a host.
bool canStartCrawl(const QString &urlInput);

// A name for one folder from a title or a host: trimmed, path and shell
// characters and control characters as "-", no leading dots, at most 80
// characters and 255 bytes. "", "." and ".." give "".
QString sanitizedFolderName(const QString &name);
// `name`, or "name (2)", "name (3)"… whichever is not yet taken in
// Archiv/<parent>; unchanged without a library.
QString uniqueCrawlFolderName(const QString &name, const QString &parent, const std::optional<QString> &libraryRoot);
// The chosen collection while its folder still exists; otherwise nothing,
// with a warning.
std::optional<QString> resolvedCollectionPath(const std::optional<QString> &selected, const CollectionManager &collections);
// Split at ",", each piece trimmed of spaces and tabs, empty pieces dropped.
QStringList parsedTags(const QString &text);

// The initial depth and page limit: the stored defaults, 2 when no depth is
// stored at all (a stored 0 stays), 100 for a page limit of 0.
std::pair<qint64, qint64> storedDefaults(const Settings &settings);

struct Form {
    QString urlInput;
    qint64 depth = 2;
    qint64 maxPages = 100;
    QString parentFolder = QStringLiteral("Inbox");
    QString crawlFolderName;
    std::optional<QString> collection;
    QString tags;
    bool browserUseSavedCookies = false;
    bool browserSaveJavaScript = false;
    bool browserRemoveImages = false;
    double browserRemoveImagesMinSizeKB = 0;
    bool browserMarkdownOnly = false;
};

// The crawl the form describes, with the settings as they are now; nothing
// when the address cannot start one.
std::optional<CrawlConfiguration> configuration(const Form &form, const Settings &settings,
    const std::optional<QString> &libraryRoot, const CollectionManager &collections);

} // namespace CrawlStartForm
