// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlDiskUsage.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CrawlDiskUsage {

namespace {

// Adds the allotted bytes of the open folder `folder` (closed here) and of
// every folder and regular file below it to `total`. The folders count: each
// takes blocks of its own, and a crawl has two per page. Entries are looked
// at by name within their folder, each folder opened once: a path looked up
// from the root for every file of a large crawl costs more than the walk. A
// file with more names than one (an asset its pages share) counts once.
void addBelow(int folder, qint64 &total, QSet<std::pair<dev_t, ino_t>> &shared)
{
    if (struct stat info {}; ::fstat(folder, &info) == 0)
        total += qint64(info.st_blocks) * 512;
    DIR *entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return;
    }
    const int at = ::dirfd(entries);
    while (const dirent *entry = ::readdir(entries)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        // Links are not followed, and nothing but files and folders counts.
        if (entry->d_type != DT_REG && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
            continue;
        if (entry->d_type != DT_DIR) {
            struct stat info {};
            if (::fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(info.st_mode)) {
                if (info.st_nlink > 1) {
                    const std::pair<dev_t, ino_t> file { info.st_dev, info.st_ino };
                    if (shared.contains(file))
                        continue;
                    shared.insert(file);
                }
                // st_blocks counts 512-byte units whatever the file system's block size.
                total += qint64(info.st_blocks) * 512;
                continue;
            }
            if (!S_ISDIR(info.st_mode))
                continue;
        }
        const int below = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below >= 0)
            addBelow(below, total, shared);
    }
    ::closedir(entries);
}

} // namespace

qint64 measure(const QString &crawlFolder)
{
    qint64 total = 0;
    const int folder = ::open(QFile::encodeName(crawlFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return total;
    QSet<std::pair<dev_t, ino_t>> shared;
    addBelow(folder, total, shared);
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
