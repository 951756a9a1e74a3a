// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

// Reads errno, so call it before any other system call, even a close(), can replace the reason.
QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

Expected<bool, QString> createFolders(const QString &path)
{
    // Dots are resolved in the text before anything is made: "/a/b/../c" creates "/a" and "/a/c"
    // but not "/a/b".
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        // Creating first and looking only on failure leaves no gap in which another process could
        // make the folder. The private mode applies to new folders; existing ones keep theirs.
        if (::mkdir(native.constData(), 0700) == 0)
            continue;
        const int error = errno;
        struct stat info { };
        // stat() follows links, so a link to a folder counts as one.
        if (error == EEXIST && ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        // stat() may have changed errno, so the reason is set again; "file exists" becomes "not a
        // directory", which is what blocks the path.
        errno = error == EEXIST ? ENOTDIR : error;
        return unexpected(QStringLiteral("cannot create folder %1: %2").arg(current, lastSystemError()));
    }
    return true;
}

namespace {

// Writes every byte; false with errno set on failure.
bool writeAll(int out, const char *data, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        // A write may take only part: if 40000 of 65536 bytes went out, the next round offers the
        // other 25536.
        const ssize_t n = ::write(out, data + written, size_t(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += n;
    }
    return true;
}

// Closes a new file written so far with `failure` (empty when all went
// well); a file that did not come out whole is removed.
Expected<bool, QString> closeNewFile(int out, const QString &destination, QString failure)
{
    // Some file systems report a failed write only at close, so its result counts too, but an
    // earlier failure keeps its message.
    if (::close(out) != 0 && failure.isEmpty())
        failure = QStringLiteral("cannot write %1: %2").arg(destination, lastSystemError());
    if (!failure.isEmpty()) {
        ::unlink(QFile::encodeName(destination).constData());
        return unexpected(failure);
    }
    return true;
}

// Copies from an open descriptor (closed here) into a new file made with
// `permissions` (less the umask).
Expected<bool, QString> copyDescriptor(int in, const QString &source, const QString &destination, bool flush,
                                       mode_t permissions = 0600)
{
    // O_EXCL refuses an existing name, even a dangling link. Nothing is overwritten, and
    // closeNewFile() removes only a file made here.
    const int out
        = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (out < 0) {
        // Taken before close(), which may change errno.
        const QString reason = lastSystemError();
        ::close(in);
        return unexpected(QStringLiteral("cannot create %1: %2").arg(destination, reason));
    }
    QString failure;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failure = QStringLiteral("cannot read %1: %2").arg(source, lastSystemError());
            break;
        }
        if (!writeAll(out, buffer, got)) {
            failure = QStringLiteral("cannot write %1: %2").arg(destination, lastSystemError());
            break;
        }
    }
    // A failed copy is about to be removed, so only a complete one is flushed.
    if (flush && failure.isEmpty() && ::fsync(out) != 0)
        failure = QStringLiteral("cannot write %1: %2").arg(destination, lastSystemError());
    ::close(in);
    return closeNewFile(out, destination, std::move(failure));
}

} // namespace

Expected<bool, QString> copyToNewFile(const QString &source, const QString &destination, Flush flush)
{
    // Opened before the destination is created, so an unreadable source leaves nothing behind.
    // Links are followed here, unlike in openRegular().
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return unexpected(QStringLiteral("cannot read %1: %2").arg(source, lastSystemError()));
    return copyDescriptor(in, source, destination, flush == Flush::now);
}

namespace {

// Opens a regular file for reading without following a link and without
// opening anything else; -1 with the reason in `failure` otherwise.
int openRegular(const QString &source, QString &failure)
{
    const QByteArray native = QFile::encodeName(source);
    const auto notRegular = [&] {
        failure = QStringLiteral("cannot read %1: not a regular file").arg(source);
        return -1;
    };
    // Look before opening: opening some devices has effects of its own.
    struct stat before { };
    // lstat() describes a link itself, so the regular-file test below refuses it.
    if (::lstat(native.constData(), &before) != 0) {
        failure = QStringLiteral("cannot read %1: %2").arg(source, lastSystemError());
        return -1;
    }
    if (!S_ISREG(before.st_mode))
        return notRegular();
    // O_NOFOLLOW fails with ELOOP if a link has taken the name since the look, and O_NONBLOCK
    // keeps a pipe put there from blocking the open.
    const int in = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        if (errno == ELOOP)
            return notRegular();
        failure = QStringLiteral("cannot read %1: %2").arg(source, lastSystemError());
        return -1;
    }
    // The entry may have been swapped between the look and the open.
    struct stat opened { };
    // Device and inode together identify a file, so a different regular file under the same name
    // is refused as well.
    if (::fstat(in, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev
        || opened.st_ino != before.st_ino) {
        ::close(in);
        return notRegular();
    }
    return in;
}

} // namespace

Expected<bool, QString> linkOrCopyToNewFile(const QString &source, const QString &destination)
{
    // A second name shares the file's mode: only a private file gets one.
    const QByteArray from = QFile::encodeName(source);
    struct stat info { };
    // The mode must be exactly 0600, with no set-ID or sticky bits, and the owner must be the
    // effective user.
    const bool privateFile = ::lstat(from.constData(), &info) == 0 && S_ISREG(info.st_mode)
        && (info.st_mode & 07777) == 0600 && info.st_uid == ::geteuid();
    // After a link both names share one content, so writing in place to either changes both. errno
    // is consulted below only if link() was really tried.
    if (privateFile && ::link(from.constData(), QFile::encodeName(destination).constData()) == 0)
        return true;
    // Another file system, or one without hard links: a copy does the same.
    if (privateFile && errno != EXDEV && errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP
        && errno != ENOSYS)
        return unexpected(QStringLiteral("cannot create %1: %2").arg(destination, lastSystemError()));
    // Also the way for a source that is not private, whose copy gets mode 0600, and for a missing
    // one, whose error then comes from the open.
    return copyToNewFile(source, destination, Flush::later);
}

Expected<bool, QString> placeForUpload(const QString &source, const QString &destination, bool flushLater)
{
    // With `flushLater` the result may be a link or an unflushed copy, and flushing is left to the
    // caller; otherwise it is a separate, flushed copy.
    return flushLater ? linkOrCopyToNewFile(source, destination) : copyToNewFile(source, destination, Flush::now);
}

Expected<bool, QString> writeNewFile(const QString &destination, const QByteArray &bytes)
{
    const int out = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        return unexpected(QStringLiteral("cannot create %1: %2").arg(destination, lastSystemError()));
    QString failure;
    if (!writeAll(out, bytes.constData(), bytes.size()))
        failure = QStringLiteral("cannot write %1: %2").arg(destination, lastSystemError());
    // Closes the file without flushing it to disk, and removes it if the write fell short.
    return closeNewFile(out, destination, std::move(failure));
}

Expected<bool, QString> copyRegularFileToNew(const QString &source, const QString &destination, CopyMode mode)
{
    QString failure;
    const int in = openRegular(source, failure);
    if (in < 0)
        return unexpected(failure);
    mode_t permissions = 0600;
    if (mode == CopyMode::likeSource) {
        struct stat info { };
        // Asks the open descriptor, not the path, so the mode belongs to the very file being
        // copied.
        if (::fstat(in, &info) != 0) {
            const QString reason = lastSystemError();
            ::close(in);
            return unexpected(QStringLiteral("cannot read %1: %2").arg(source, reason));
        }
        // Drops set-ID and sticky bits: 04755 becomes 0755, and a umask of 077 then leaves 0700.
        permissions = info.st_mode & 0777;
    }
    return copyDescriptor(in, source, destination, false, permissions);
}

Expected<QByteArray, QString> readRegularFile(const QString &source, qint64 maxBytes)
{
    QString failure;
    const int in = openRegular(source, failure);
    if (in < 0)
        return unexpected(failure);
    struct stat info { };
    // If the size cannot be had, zero is assumed and the read loop enforces the limit.
    const qint64 size = ::fstat(in, &info) == 0 ? qint64(info.st_size) : 0;
    const auto tooLarge = [&] {
        ::close(in);
        return unexpected(QStringLiteral("cannot read %1: larger than %2 bytes").arg(source).arg(maxBytes));
    };
    if (size > maxBytes)
        return tooLarge();
    // One byte more than the file held when looked at: a file still growing
    // shows as such, not as its first part.
    QByteArray bytes(std::max<qint64>(size + 1, 4096), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // A full buffer within the limit always grows here, so read() is never asked for zero
        // bytes and a result of 0 means the end of the file.
        if (got == bytes.size()) {
            if (got > maxBytes)
                return tooLarge();
            // One byte past the limit is enough to prove a file too large: with maxBytes 10000 the
            // buffer goes 4096, 8192, 10001.
            bytes.resize(std::min<qint64>(got * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(in, bytes.data() + got, size_t(bytes.size() - got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const QString reason = lastSystemError();
            ::close(in);
            return unexpected(QStringLiteral("cannot read %1: %2").arg(source, reason));
        }
        got += n;
    }
    ::close(in);
    // The buffer starts at 4096 bytes or more, so with a smaller limit a file that grew can end
    // before the check in the loop runs.
    if (got > maxBytes)
        return unexpected(QStringLiteral("cannot read %1: larger than %2 bytes").arg(source).arg(maxBytes));
    // Cuts off the tail that was never filled and holds uninitialized bytes.
    bytes.truncate(got);
    return bytes;
}

} // namespace PrivateFiles
