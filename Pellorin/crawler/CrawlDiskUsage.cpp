// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlDiskUsage.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <set>
#include <utility>

#include <sys/stat.h>

namespace CrawlDiskUsage {

qint64 measure(const QString &crawlFolder)
{
    // As the file system allots it: the folders count (each takes a block of
    // its own, and a crawl has two per page), and an asset hard-linked into
    // many pages' folders takes its blocks once.
    qint64 total = 0;
    std::set<std::pair<dev_t, ino_t>> linked;
    const auto add = [&](const QString &path) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return;
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            return;
        if (S_ISREG(info.st_mode) && info.st_nlink > 1 && !linked.insert({info.st_dev, info.st_ino}).second)
            return;
        // st_blocks counts 512-byte units whatever the file system's block size.
        total += qint64(info.st_blocks) * 512;
    };
    add(crawlFolder);
    QDirIterator it(crawlFolder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System
                                     | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        add(it.next());
    return total;
}

void record(const QString &crawlFolder)
{
    const qint64 bytes = measure(crawlFolder);
    const QString path = QDir(crawlFolder).filePath(QLatin1String(fileName));
    if (auto written = writeFileAtomically(path, QByteArray::number(bytes)); !written)
        Log::warning(QStringLiteral("Crawl: the crawl's size could not be kept: ") + written.error());
}

std::optional<qint64> recorded(const QString &crawlFolder)
{
    auto data = readWholeFile(QDir(crawlFolder).filePath(QLatin1String(fileName)), 64);
    if (!data)
        return std::nullopt;
    bool ok = false;
    const qint64 bytes = data->trimmed().toLongLong(&ok);
    if (!ok || bytes < 0)
        return std::nullopt;
    return bytes;
}

} // namespace CrawlDiskUsage
