// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlBodyCache.h"

#include "Pellorin/crawler/CrawlURL.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A file without a name in `folder`: nothing is left behind whatever ends
// the process.
int openNamelessFile(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int file = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file >= 0)
        return file;
    // File systems without O_TMPFILE: a named file, unlinked at once.
    QByteArray pattern = path + "/crawl-bodies-XXXXXX";
    // mkostemp() writes the chosen name into the buffer, and the unlink needs that name. The open
    // descriptor keeps the file usable afterwards.
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(pattern.constData());
    return named;
}

// Writes at an explicit offset and leaves the descriptor's own position alone, so threads can
// share the file. A short write continues where it stopped; a length of 0 succeeds at once.
bool writeAll(int file, const char *data, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t written = ::pwrite(file, data, size_t(length), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        length -= written;
        offset += written;
    }
    return true;
}

bool readAll(int file, char *data, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t read = ::pread(file, data, size_t(length), off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before the body did, which counts as failure and also keeps
        // the loop from spinning.
        if (read <= 0)
            return false;
        data += read;
        length -= read;
        offset += read;
    }
    return true;
}

} // namespace

CrawlBodyCache::CrawlBodyCache(QString folder, qint64 limitBytes)
    : m_limitBytes(limitBytes)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        Log::warning(QStringLiteral("CrawlBodyCache: no cache folder; the download fetches every page again"));
        return;
    }
    // With a negative descriptor put() refuses every body, so take() finds nothing and the crawl
    // goes on without the cache.
    m_file = openNamelessFile(folder);
    if (m_file < 0)
        Log::warning(QStringLiteral("CrawlBodyCache: no file in %1 (%2); the download fetches every page again")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
}

CrawlBodyCache::~CrawlBodyCache()
{
    if (m_file >= 0)
        ::close(m_file);
}

// Small bodies are gathered in memory and written in batches; larger ones go straight to the file.
// Both take their place from m_end, so offsets follow one sequence.
bool CrawlBodyCache::put(const QUrl &url, const CrawlResponse &response)
{
    const qint64 length = response.body.size();
    Entry entry;
    entry.length = length;
    entry.head = response;
    // Only the rest of the response stays in memory with the entry; take() puts the body back.
    entry.head.body.clear();
    const QString key = crawlURLKey(url);
    {
        QMutexLocker lock(&m_mutex);
        // m_end does not shrink when a body is taken, so the limit covers all space ever claimed.
        // With a limit of 100, a body of 60 put and taken again still leaves no room for one of
        // 50.
        if (m_file < 0 || m_end + length > m_limitBytes)
            return false;
        if (length < smallBodyBytes) {
            if (m_gathered.isEmpty()) {
                // Kept between batches: taking it from the system each time
                // costs more than the writes it saves.
                m_gathered.reserve(gatheredBytes + smallBodyBytes);
                m_gatheredAt = m_end;
            }
            entry.offset = m_end;
            m_end += length;
            m_gathered.append(response.body);
            m_entries.insert(key, std::move(entry));
            if (m_gathered.size() >= gatheredBytes)
                writeGathered();
            return true;
        }
        // A larger body is written on its own, after what was gathered. The
        // place is claimed first: other threads write beside it meanwhile.
        writeGathered();
        entry.offset = m_end;
        m_end += length;
    }
    // Written without the lock so that other threads are not held up. The entry is inserted only
    // afterwards, so take() cannot find a body that is still half written.
    if (!writeAll(m_file, response.body.constData(), length, entry.offset))
        return false;
    QMutexLocker lock(&m_mutex);
    m_entries.insert(key, std::move(entry));
    return true;
}

// The caller must hold m_mutex, since this changes both the buffer and the entries.
void CrawlBodyCache::writeGathered()
{
    if (m_gathered.isEmpty())
        return;
    if (!writeAll(m_file, m_gathered.constData(), m_gathered.size(), m_gatheredAt)) {
        // Those pages are fetched again.
        const qint64 from = m_gatheredAt;
        const qint64 to = m_gatheredAt + m_gathered.size();
        // A batch of 300 bytes gathered at 1000 drops the entries with offsets from 1000 to 1299;
        // the bodies before it are already in the file and stay.
        m_entries.removeIf([&](const auto &item) { return item.value().offset >= from && item.value().offset < to; });
    }
    m_gathered.resize(0);
}

// Hands out each stored body once: the entry is removed even if the read then fails, and a second
// call finds nothing.
std::optional<CrawlResponse> CrawlBodyCache::take(const QUrl &url)
{
    const QString key = crawlURLKey(url);
    Entry entry;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return std::nullopt;
        entry = std::move(*found);
        m_entries.erase(found);
        // Such a body is not in the file yet, so it is cut from the buffer under the lock. With
        // m_gatheredAt at 1000, an entry at offset 1200 starts at byte 200 of the buffer.
        if (!m_gathered.isEmpty() && entry.offset >= m_gatheredAt && entry.length < smallBodyBytes) {
            CrawlResponse response = std::move(entry.head);
            response.body = m_gathered.mid(entry.offset - m_gatheredAt, entry.length);
            return response;
        }
    }
    CrawlResponse response = std::move(entry.head);
    response.body.resize(entry.length);
    // Needs no lock: the entry now belongs to this call, and put() gives later bodies places
    // further on, so these bytes are not overwritten.
    if (!readAll(m_file, response.body.data(), entry.length, entry.offset))
        return std::nullopt;
    return response;
}

qsizetype CrawlBodyCache::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.size();
}
