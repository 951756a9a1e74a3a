// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FileIdentityBackend.h"

#include "platform/core/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Keeps the identifier in one small text file and holds no state but its path, so each call works
// on the file as it is at that moment. read() reports a missing file apart from an unreadable one,
// which decides whether the caller may create an identifier. addExclusive() prepares a temporary
// file and links it into place, and remove() deletes the result.
FileIdentityBackend::FileIdentityBackend(QString filePath)
    : m_path(std::move(filePath))
{
}

QString FileIdentityBackend::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pellorin/device-id");
}

KeychainReadResult FileIdentityBackend::read()
{
    const QByteArray path = QFile::encodeName(m_path);
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link; that reads as
    // failed, not as missing.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        // Only ENOENT, a missing file or folder, allows a new identifier. EACCES, for example, is
        // a failure.
        return error == ENOENT ? KeychainReadResult::notFound() : KeychainReadResult::failed(error);
    }
    QByteArray data;
    char buffer[512];
    // The file is tiny; anything long is not ours and must not be read whole.
    while (data.size() <= 4096) {
        // The size is checked before each read of up to 512 bytes, so data can reach at most 4096
        // + 512 = 4608 bytes.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved first because close() may change errno.
            const int error = errno;
            ::close(fd);
            return KeychainReadResult::failed(error);
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    ::close(fd);
    if (data.size() > 4096)
        return KeychainReadResult::failed(KeychainStatus::decodeFailure);

    // Stateless makes a sequence cut off at the end an error instead of holding it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError())
        return KeychainReadResult::failed(KeychainStatus::decodeFailure);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString identifier = lines.value(0).trimmed();
    if (identifier.isEmpty())
        return KeychainReadResult::failed(KeychainStatus::decodeFailure);
    // value(1) is empty when there is no second line, which means no binding.
    return KeychainReadResult::found(identifier, lines.value(1).trimmed());
}

int FileIdentityBackend::addExclusive(const QString &identifier, const QString &machineBinding)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return EACCES;
    // Only this user may read the folder: the identifier says which journal
    // files are this machine's.
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    // In the same folder as the target, since a hard link cannot cross file systems. mkstemp()
    // writes the final name into this buffer.
    QByteArray temp = QFile::encodeName(m_path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data()); // 0600
    if (fd < 0)
        return errno;
    QByteArray content = identifier.toUtf8() + '\n';
    if (!machineBinding.isEmpty())
        content += machineBinding.toUtf8() + '\n';
    int status = writeAll(fd, content);
    // Flushed before the link, so the final name does not appear ahead of its content.
    if (status == KeychainStatus::success && ::fsync(fd) != 0)
        status = errno;
    ::close(fd);
    // A hard link appears complete or not at all and refuses to replace:
    // of two creators one wins, and the other reads the winner's whole file.
    if (status == KeychainStatus::success && ::link(temp.constData(), QFile::encodeName(m_path).constData()) != 0)
        status = errno == EEXIST ? KeychainStatus::duplicateItem : errno;
    ::unlink(temp.constData());
    // status was set before the unlink, so a failed cleanup does not alter it. After a successful
    // link the content lives on under m_path.
    return status;
}

int FileIdentityBackend::remove()
{
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
        return errno;
    return KeychainStatus::success;
}
