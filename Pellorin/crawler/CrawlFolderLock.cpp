// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlFolderLock.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

CrawlFolderLock::CrawlFolderLock(CrawlFolderLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

CrawlFolderLock &CrawlFolderLock::operator=(CrawlFolderLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

CrawlFolderLock::~CrawlFolderLock()
{
    release();
}

void CrawlFolderLock::release()
{
    // Closing the file ends the lock; the empty file stays, so that a
    // holder that takes it meanwhile keeps locking the same file.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

Expected<CrawlFolderLock, CrawlFolderLock::Refusal> CrawlFolderLock::tryTake(const QString &crawlFolder)
{
    const QString path = QDir(crawlFolder).filePath(QLatin1String(fileName));
    const QByteArray encoded = QFile::encodeName(path);
    // Opened for writing: where the lock is carried by byte-range locks
    // (network file systems) an exclusive one needs it.
    const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return unexpected(Refusal { false,
            QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))) });
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd);
            return unexpected(Refusal { true,
                QCoreApplication::translate("CrawlFolderLock", "The crawl in \"%1\" is in use by a running crawl.")
                    .arg(crawlFolder) });
        }
        // A library on a share or a file system that keeps no locks: crawls
        // there go on as they did before locks were taken, unguarded.
        if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL) {
            Log::warning(QStringLiteral("Crawl: %1 takes no locks (%2); the crawl there is not guarded against a second writer")
                             .arg(path, QString::fromLocal8Bit(std::strerror(error))));
            return CrawlFolderLock(fd);
        }
        ::close(fd);
        return unexpected(Refusal { false,
            QStringLiteral("cannot lock %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))) });
    }
    return CrawlFolderLock(fd);
}
