// SPDX-License-Identifier: AGPL-3.0-or-later
// What the tests of a crawl whose drive fills share: pages too large for the
// room left, the filler that leaves that room, and the check that a relink
// reached every page.
#pragma once

#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlManifest.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>
#include <vector>

#include <sys/statvfs.h>

namespace CrawlOutOfSpace {

// Pages far larger than the room the full drive leaves, each linking to the
// others, so that every relink has something to write and none fits.
inline std::string bigPage(const std::string &title, const std::vector<std::string> &links)
{
    std::string html = "<!DOCTYPE html><html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>";
    for (const auto &link : links)
        html += "<a href=\"" + link + "\">" + link + "</a> ";
    for (int i = 0; i < 1500; ++i)
        html += "<p>Tide table line " + std::to_string(i) + " for " + title + ": high water at the north quay.</p>";
    return html + "</body></html>";
}

// Fills the drive holding `filler` up to `leftBytes` with that one file;
// false when it could not.
inline bool fill(const QString &filler, qint64 leftBytes)
{
    struct statvfs drive {};
    if (::statvfs(QFile::encodeName(QFileInfo(filler).absolutePath()).constData(), &drive) != 0)
        return false;
    qint64 toWrite = qint64(drive.f_bavail) * qint64(drive.f_frsize) - leftBytes;
    QFile file(filler);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(64 * 1024, 'x');
    while (toWrite > 0) {
        const qint64 written = file.write(block.constData(), qMin<qint64>(toWrite, block.size()));
        if (written <= 0)
            return false;
        toWrite -= written;
    }
    return file.flush();
}

// Every page of the crawl links to another saved page of it.
inline bool linksLocally(const QString &crawlFolder, const CrawlManifest &manifest)
{
    for (const CrawlPageRecord &page : manifest.pages) {
        QFile file(crawlFolder + u'/' + page.itemDirName + QStringLiteral("/snapshot.html"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString html = QString::fromUtf8(file.readAll());
        bool local = false;
        for (const CrawlPageRecord &other : manifest.pages)
            local = local || (other.itemDirName != page.itemDirName && html.contains(CrawlLinkRewriter::localLink(other.itemDirName)));
        if (!local)
            return false;
    }
    return true;
}

} // namespace CrawlOutOfSpace
