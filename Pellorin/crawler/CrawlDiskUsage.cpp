// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlDiskUsage.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace CrawlDiskUsage {

qint64 measure(const QString &crawlFolder)
{
    qint64 total = 0;
    QDirIterator it(crawlFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // st_blocks counts 512-byte units whatever the file system's block size.
        total += qint64(info.st_blocks) * 512;
    }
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
