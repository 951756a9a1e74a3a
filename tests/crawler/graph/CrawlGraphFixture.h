// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Writes crawl folders as the crawler leaves them: crawl.json, one folder per
// page with its snapshot.html and, when given, its meta.json.

#include "Pellorin/crawler/CrawlManifest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Turns a list of page descriptions into a crawl folder on disk for tests. The writer makes the
// crawl folder, then each page's subfolder with its files, and writes the manifest built from the
// same list last. A page whose subfolder is skipped still gets its manifest record, so a test can
// describe a manifest that disagrees with the disk. The first failed write ends the work and
// leaves what was already written.
struct FixturePage {
    QString dirName;
    QString url;
    std::optional<QString> html; // nothing: no snapshot.html
    std::optional<QByteArray> meta; // raw meta.json
    qint64 depth = 1;
    bool createFolder = true;
    QString uuid = {};
};

inline QString fixtureUUID(int n)
{
    // Padded with zeros to twelve digits: 7 ends the UUID in 000000000007.
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

inline bool writeFixtureFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

inline CrawlManifest fixtureManifest(const QString &sessionID, const QString &startURL, const QList<FixturePage> &pages)
{
    CrawlManifest manifest;
    manifest.sessionID = sessionID;
    manifest.startURL = startURL;
    manifest.configuration.startURL = QUrl(startURL);
    // A fixed instant, so equal arguments give equal creation times.
    manifest.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    int n = 0;
    for (const FixturePage &page : pages) {
        CrawlPageRecord record;
        record.url = page.url;
        record.finalURL = page.url;
        // The counter moves only for pages without a UUID of their own.
        record.itemUUID = page.uuid.isEmpty() ? fixtureUUID(++n) : page.uuid;
        record.itemDirName = page.dirName;
        record.depth = page.depth;
        manifest.pages.append(record);
    }
    return manifest;
}

// The crawl folder `folder` with these pages; false when anything could not be written.
inline bool writeFixtureCrawl(const QString &folder, const QString &sessionID, const QString &startURL,
                              const QList<FixturePage> &pages)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const FixturePage &page : pages) {
        // An empty name would put the page's files into the crawl folder itself, and a slash would
        // put them in a nested one.
        if (!page.createFolder || page.dirName.contains(QLatin1Char('/')) || page.dirName.isEmpty())
            continue;
        const QString pageFolder = QDir(folder).filePath(page.dirName);
        if (!QDir().mkpath(pageFolder))
            return false;
        // An empty string still writes an empty file; only an unset optional writes none.
        if (page.html && !writeFixtureFile(pageFolder + QStringLiteral("/snapshot.html"), page.html->toUtf8()))
            return false;
        if (page.meta && !writeFixtureFile(pageFolder + QStringLiteral("/meta.json"), *page.meta))
            return false;
    }
    return bool(fixtureManifest(sessionID, startURL, pages).write(folder));
}
