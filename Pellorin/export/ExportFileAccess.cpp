// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/export/ExportFileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ExportFileAccess {

namespace {

QString readError(const QString &path, const QString &reason)
{
    // Both values are filled in by one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    return QCoreApplication::translate("ExportService", "Cannot read “%1”: %2").arg(path, reason);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

Expected<QByteArray, QString> readRegularFile(const QString &path)
{
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Copied at once, because later calls may overwrite errno. O_NOFOLLOW makes a link as the
        // last part of the path fail with ELOOP; links among its parent folders are still
        // followed.
        const int code = errno;
        return unexpected(readError(path, code == ELOOP ? QStringLiteral("it is a symbolic link") : systemError(code)));
    }
    struct stat status {};
    // Asks about the open descriptor and not the path, so the file checked is the very one that is
    // read.
    if (::fstat(fd, &status) != 0) {
        const int code = errno;
        ::close(fd);
        return unexpected(readError(path, systemError(code)));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return unexpected(readError(path, S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder")
                                                                  : QStringLiteral("it is not a regular file")));
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it on every return; on failure it is
    // still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unexpected(readError(path, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got even after an error, so only this check tells a broken read from
    // a short or empty file.
    if (file.error() != QFileDevice::NoError)
        return unexpected(readError(path, file.errorString()));
    return bytes;
}

Expected<QString, QString> readUTF8File(const QString &path)
{
    auto bytes = readRegularFile(path);
    if (!bytes)
        return unexpected(bytes.error());
    // A leading byte-order mark is taken as the encoding's mark, not as text.
    // Stateless: a sequence cut off at the end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return unexpected(readError(path, QStringLiteral("the content is not valid UTF-8 text")));
    return text;
}

// Gives nothing if the text has no valid UTF-8 form, for example with half a surrogate pair,
// instead of bytes with a replacement character.
std::optional<QByteArray> encodeUTF8(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

Expected<bool, QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return unexpected(QCoreApplication::translate("ExportService", "Cannot write “%1”: %2").arg(path, file.errorString()));
    // write may only fill the buffer, so a full disk can show up as late as the flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        return unexpected(QCoreApplication::translate("ExportService", "Cannot write “%1”: %2").arg(path, reason));
    }
    // Closing can report an error of its own, hence the second check.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return unexpected(QCoreApplication::translate("ExportService", "Cannot write “%1”: %2").arg(path, file.errorString()));
    return true;
}

} // namespace ExportFileAccess
