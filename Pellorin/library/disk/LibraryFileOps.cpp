// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/LibraryFileOps.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace LibraryFileOps {

fs::path toPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

bool exists(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool existsNotLink(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISLNK(info.st_mode);
}

bool isFolder(const QString &path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<QList<Entry>> list(const QString &folder, bool skipHidden, QString *error)
{
    std::error_code ec;
    fs::directory_iterator it(toPath(folder), ec);
    if (ec) {
        if (error)
            *error = QString::fromStdString(ec.message());
        return std::nullopt;
    }
    QList<Entry> entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        Entry entry;
        entry.path = fromPath(it->path());
        entry.name = fromPath(it->path().filename());
        if (skipHidden && entry.name.startsWith(QLatin1Char('.')))
            continue;
        // The kind usually comes with the listing, so this costs no extra call.
        std::error_code typeError;
        const fs::file_status status = it->symlink_status(typeError);
        if (typeError) {
            entry.typeKnown = false;
        } else {
            entry.isSymLink = fs::is_symlink(status);
            entry.isFolder = fs::is_directory(status);
        }
        entries.append(entry);
    }
    if (ec) {
        if (error)
            *error = QString::fromStdString(ec.message());
        return std::nullopt;
    }
    return entries;
}

Expected<bool, QString> makeFolder(const QString &path)
{
    std::error_code ec;
    fs::create_directories(toPath(path), ec);
    if (ec)
        return unexpected(QStringLiteral("cannot create folder %1: %2").arg(path, QString::fromStdString(ec.message())));
    if (!isFolder(path))
        return unexpected(QStringLiteral("cannot create folder %1: something else is in the way").arg(path));
    return true;
}

Expected<bool, QString> moveWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        // File systems without the no-replace flag: check, then rename.
        if (exists(to)) {
            error = EEXIST;
        } else if (::rename(source.constData(), target.constData()) == 0) {
            return true;
        } else {
            error = errno;
        }
    }
    return unexpected(QStringLiteral("cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace LibraryFileOps
