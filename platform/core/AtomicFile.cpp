// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AtomicFile.h"

#include "FreeMemory.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <QUuid>

#include <atomic>
#include <functional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Expected<bool, QString> writeFileAtomically(const QString &path, const QByteArray &content,
                                            std::optional<QFileDevice::Permissions> permissions)
{
    // The save writes through a symbolic link to its target. Records live in
    // folders that come from anywhere (restored, synced), where a link could
    // aim at any file of the user's: the link itself is replaced instead.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return unexpected(QStringLiteral("cannot replace the link %1").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (permissions && !file.setPermissions(*permissions)) {
        file.cancelWriting();
        return unexpected(QStringLiteral("cannot set permissions of %1: %2").arg(path, file.errorString()));
    }
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, reason));
    }
    if (!file.commit())
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

int writeAll(int descriptor, const QByteArray &content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : EIO;
        done += wrote;
    }
    return 0;
}

// Makes `temporary` anew (never through a link or over a file), has
// `write` fill it and, when asked, flushes it; the file is left open for
// the caller. A failure leaves no file.
template<typename Write>
Expected<int, QString> writeNewFileLeftOpen(const QString &path, const QString &temporary, int mode, bool flushToDisk,
                                            Write write)
{
    const QByteArray name = QFile::encodeName(temporary);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0)
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, errnoText(errno)));
    int error = write(descriptor);
    if (error == 0 && flushToDisk && ::fsync(descriptor) != 0)
        error = errno;
    if (error != 0) {
        ::close(descriptor);
        ::unlink(name.constData());
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, errnoText(error)));
    }
    return descriptor;
}

// The same, closed: a failure to close (a write the file system could
// not complete) is a failure to write.
template<typename Write>
Expected<bool, QString> writeNewFileWith(const QString &path, const QString &temporary, int mode, bool flushToDisk,
                                         Write write)
{
    const auto descriptor = writeNewFileLeftOpen(path, temporary, mode, flushToDisk, write);
    if (!descriptor)
        return unexpected(descriptor.error());
    if (::close(*descriptor) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(temporary).constData());
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, errnoText(error)));
    }
    return true;
}

namespace {

std::atomic<int> descriptorsHeldForFlush { 0 };

} // namespace

HeldDescriptor::HeldDescriptor(int descriptor)
    : m_descriptor(descriptor)
{
}

HeldDescriptor::~HeldDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// The file left open for its flush while the descriptors held so allow it,
// closed (and flushed later by its path) otherwise.
template<typename Write>
Expected<FlushTarget, QString> writeNewFileToFlushWith(const QString &path, const QString &temporary, int mode,
                                                       Write write)
{
    const auto descriptor = writeNewFileLeftOpen(path, temporary, mode, false, write);
    if (!descriptor)
        return unexpected(descriptor.error());
    FlushTarget target { temporary, false, {} };
    if (descriptorsHeldForFlush.fetch_add(1) < maxDescriptorsHeldForFlush) {
        target.open = std::shared_ptr<const HeldDescriptor>(new HeldDescriptor(*descriptor),
                                                            [](const HeldDescriptor *held) {
                                                                delete held;
                                                                descriptorsHeldForFlush.fetch_sub(1);
                                                            });
        return target;
    }
    descriptorsHeldForFlush.fetch_sub(1);
    if (::close(*descriptor) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(temporary).constData());
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, errnoText(error)));
    }
    return target;
}

Expected<bool, QString> writeNewFile(const QString &path, const QString &temporary, const QByteArray &content,
                                     int mode, bool flushToDisk)
{
    return writeNewFileWith(path, temporary, mode, flushToDisk,
                            [&content](int descriptor) { return writeAll(descriptor, content); });
}

namespace {

// Writes `content` to `descriptor` gathered into blocks of a mebibyte;
// 0, or the errno of the failure.
int writePieces(int descriptor, const ContentPieces &content)
{
    constexpr qsizetype block = 1024 * 1024;
    QByteArray gathered;
    int error = 0;
    const auto put = [&](QByteArrayView bytes) {
        error = writeAll(descriptor, QByteArray::fromRawData(bytes.data(), bytes.size()));
        return error == 0;
    };
    content([&](QByteArrayView piece) {
        if (!gathered.isEmpty() && gathered.size() + piece.size() > block) {
            if (!put(gathered))
                return false;
            gathered.resize(0);
        }
        // A long piece goes as it is, not through the block.
        if (piece.size() >= block)
            return put(piece);
        if (gathered.capacity() < block)
            gathered.reserve(block);
        gathered.append(piece);
        return true;
    });
    if (error == 0 && !gathered.isEmpty())
        put(gathered);
    return error;
}

} // namespace

Expected<bool, QString> writeNewFileInPieces(const QString &path, const QString &temporary,
                                             const ContentPieces &content, int mode, bool flushToDisk)
{
    return writeNewFileWith(path, temporary, mode, flushToDisk,
                            [&content](int descriptor) { return writePieces(descriptor, content); });
}

Expected<FlushTarget, QString> writeNewFileToFlush(const QString &path, const QString &temporary,
                                                   const QByteArray &content, int mode)
{
    return writeNewFileToFlushWith(path, temporary, mode,
                                   [&content](int descriptor) { return writeAll(descriptor, content); });
}

Expected<FlushTarget, QString> writeNewFileInPiecesToFlush(const QString &path, const QString &temporary,
                                                           const ContentPieces &content, int mode)
{
    return writeNewFileToFlushWith(path, temporary, mode,
                                   [&content](int descriptor) { return writePieces(descriptor, content); });
}

Expected<bool, QString> writeThenRename(const QString &path, const QString &temporary, const QByteArray &content,
                                        int mode, bool flushToDisk)
{
    if (auto written = writeNewFile(path, temporary, content, mode, flushToDisk); !written)
        return written;
    const QByteArray name = QFile::encodeName(temporary);
    if (::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        return unexpected(QStringLiteral("cannot write %1: %2").arg(path, errnoText(error)));
    }
    return true;
}

Expected<StagedFile, QString> stageFile(const QString &path, const QByteArray &content, bool flushToDisk)
{
    const QFileInfo target(path);
    const QString staged = target.path() + QStringLiteral("/.") + target.fileName().left(64) + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".staged");
    if (auto written = writeNewFile(path, staged, content, 0644, flushToDisk); !written)
        return unexpected(written.error());
    return StagedFile { path, staged, flushToDisk };
}

Expected<StagedFile, QString> stageFileInPieces(const QString &path, const ContentPieces &content, bool flushToDisk)
{
    const QFileInfo target(path);
    const QString staged = target.path() + QStringLiteral("/.") + target.fileName().left(64) + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".staged");
    if (auto written = writeNewFileInPieces(path, staged, content, 0644, flushToDisk); !written)
        return unexpected(written.error());
    return StagedFile { path, staged, flushToDisk };
}

namespace {

QString flush(const QString &path, int flags, int (*call)(int), FlushTrust trust = FlushTrust::ownFiles)
{
    const bool folder = (flags & O_DIRECTORY) != 0;
    if (trust == FlushTrust::othersWrite && !folder)
        flags |= O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
    if (descriptor < 0) {
        if (trust == FlushTrust::othersWrite && (folder || errno == ENOENT || errno == ELOOP))
            return {};
        return QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    if (trust == FlushTrust::othersWrite && !folder
        && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return {};
    }
    const int result = call(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (result != 0)
        return QStringLiteral("cannot flush %1 to disk: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return {};
}

// Flushes one file's content and size to disk; an error text, empty when done.
QString flushFile(const QString &path)
{
    return flush(path, 0, ::fsync);
}

} // namespace

QString flushFolder(const QString &folder)
{
    return flush(folder, O_DIRECTORY, ::fsync);
}

namespace {

// Runs `step(i)` for each i below `count`, side by side on `pool` (a shared
// one when none is given) and on the calling thread: the disk serves many
// waiting flushes at once.
void inLanes(qsizetype count, QThreadPool *pool, const std::function<void(qsizetype)> &step)
{
    static constexpr int sharedFlushThreads = 8;
    static QThreadPool *shared = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(sharedFlushThreads);
        threads->setObjectName(QStringLiteral("file-flush"));
        // A job's flushes end with the job: its threads need not outlive it.
        FreeMemory::addThreadPool(*threads);
        return threads;
    }();
    if (!pool)
        pool = shared;
    std::atomic<qsizetype> next { 0 };
    auto work = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            step(i);
    };
    // Helpers only on threads free now, never queued: a caller that is itself
    // a thread of the pool cannot end up waiting for a helper that waits for it.
    QSemaphore helpersDone;
    int helpers = 0;
    while (helpers + 1 < count && pool->tryStart([&] {
        work();
        helpersDone.release();
    }))
        ++helpers;
    work();
    helpersDone.acquire(helpers);
}

// Every file's write-back starts before the first wait: the disk then
// takes them together, where each flush alone would start its own and wait
// for it. A file that cannot be opened here gets its error from its flush.
void startWriteBack(const QString &path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(descriptor);
}

} // namespace

QStringList flushEach(const QList<FlushTarget> &targets, FlushTrust trust, QThreadPool *pool)
{
    for (const FlushTarget &target : targets) {
        if (target.open)
            ::sync_file_range(target.open->get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        else if (!target.folder)
            startWriteBack(target.path);
    }
    QStringList errors(targets.size());
    inLanes(targets.size(), pool, [&](qsizetype i) {
        const FlushTarget &target = targets.at(i);
        if (!target.open) {
            errors[i] = flush(target.path, target.folder ? O_DIRECTORY : 0, ::fsync, trust);
        } else if (::fsync(target.open->get()) != 0) {
            errors[i] = QStringLiteral("cannot flush %1 to disk: %2")
                            .arg(target.path, QString::fromLocal8Bit(std::strerror(errno)));
        }
    });
    return errors;
}

QStringList moveStagedFiles(const QList<StagedFile> &files)
{
    QStringList errors(files.size());
    if (files.isEmpty())
        return errors;
    // Each file moves over its target as soon as its own content is on
    // disk, side by side with the others: a move never waits for the
    // flushes of files it does not depend on. Texts for the same target
    // keep their order, so the last one given stays.
    for (const StagedFile &file : files) {
        if (!file.flushed)
            startWriteBack(file.staged);
    }
    QHash<QString, qsizetype> groupOfTarget;
    QList<QList<qsizetype>> groups;
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto found = groupOfTarget.constFind(files.at(i).path);
        if (found == groupOfTarget.constEnd()) {
            found = groupOfTarget.insert(files.at(i).path, groups.size());
            groups.append(QList<qsizetype>());
        }
        groups[found.value()].append(i);
    }
    inLanes(groups.size(), nullptr, [&](qsizetype group) {
        for (const qsizetype i : groups.at(group)) {
            const StagedFile &file = files.at(i);
            if (!errors.at(i).isEmpty())
                continue;
            if (QString flushed = file.flushed ? QString() : flushFile(file.staged);
                !flushed.isEmpty()) {
                ::unlink(QFile::encodeName(file.staged).constData());
                errors[i] = std::move(flushed);
            } else if (::rename(QFile::encodeName(file.staged).constData(), QFile::encodeName(file.path).constData())
                != 0) {
                const int error = errno;
                ::unlink(QFile::encodeName(file.staged).constData());
                errors[i]
                    = QStringLiteral("cannot write %1: %2").arg(file.path, QString::fromLocal8Bit(std::strerror(error)));
            }
        }
    });
    return errors;
}

QList<FlushTarget> foldersOfMoves(const QList<StagedFile> &files, const QStringList &errors)
{
    QSet<QString> folders;
    QList<FlushTarget> moves;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!errors.at(i).isEmpty())
            continue;
        const QString folder = QFileInfo(files.at(i).path).path();
        if (!folders.contains(folder)) {
            folders.insert(folder);
            moves.append({ folder, true });
        }
    }
    return moves;
}

QStringList commitStagedFiles(const QList<StagedFile> &files)
{
    const QStringList errors = moveStagedFiles(files);
    // The moves themselves: one flush of each folder they went into.
    flushEach(foldersOfMoves(files, errors));
    return errors;
}

bool isStagedFileName(const QString &name)
{
    static const QString suffix = QStringLiteral(".staged");
    constexpr qsizetype uuidDigits = 32;
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(suffix))
        return false;
    const qsizetype uuidEnd = name.size() - suffix.size();
    const qsizetype uuidStart = uuidEnd - uuidDigits;
    if (uuidStart < 3 || name.at(uuidStart - 1) != QLatin1Char('.'))
        return false;
    for (qsizetype i = uuidStart; i < uuidEnd; ++i) {
        const QChar c = name.at(i);
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

Expected<QByteArray, QString> readWholeFile(const QString &path, qint64 maxBytes)
{
    // Files under the library may come from anywhere: a FIFO or a device
    // named like a record would block the open or never end, so only a
    // regular file is read (opened without waiting for a writer).
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return unexpected(QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return unexpected(QStringLiteral("cannot read %1: not a regular file").arg(path));
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return unexpected(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    if (file.size() > maxBytes)
        return unexpected(QStringLiteral("cannot read %1: larger than %2 bytes").arg(path).arg(maxBytes));
    // Read what the file holds rather than asking for the limit at once: a
    // read of `maxBytes` allocates that much for every small file.
    QByteArray data;
    qint64 want = qMin(file.size(), maxBytes) + 1;
    for (;;) {
        const QByteArray chunk = file.read(want);
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > maxBytes)
            return unexpected(QStringLiteral("cannot read %1: larger than %2 bytes").arg(path).arg(maxBytes));
        // Fewer bytes than asked for: the end of the file. Asking again
        // would take a buffer of the next read's size (a mapping of its own
        // for each small file, unmapped in every thread) to learn nothing.
        if (chunk.size() < want)
            break;
        want = qMin<qint64>(maxBytes + 1 - data.size(), 1 << 20);
    }
    if (file.error() != QFileDevice::NoError)
        return unexpected(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return data;
}

Expected<QString, QString> setFileAside(const QString &path, const QString &suffix)
{
    const QString first = path + suffix;
    QString target = first;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = first + QLatin1Char('.') + QString::number(n);
    QFile file(path);
    // rename() never replaces an existing file, so a name taken meanwhile fails here instead.
    if (!file.rename(target))
        return unexpected(QStringLiteral("cannot move %1 to %2: %3").arg(path, target, file.errorString()));
    return target;
}
