// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/LibraryFileOps.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace LibraryFileOps {

// Puts POSIX calls and std::filesystem behind QString paths, encoding names with QFile on the way
// in and decoding them on the way out. The three existence tests use lstat, so a link is judged as
// itself, and they answer false for an empty path. Listing, creating and moving hand failures back
// as values with the system's text; makeFolder and moveWithoutReplacing lean on those tests to
// settle what the system call alone leaves open.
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
    // Plain readdir: the kind of each entry comes with the listing on most
    // file systems, so a folder of thousands of saved pages costs one pass and
    // no call per entry (the file system is asked only where the kind is missing).
    const QByteArray encoded = QFile::encodeName(folder);
    // An empty path is not passed to opendir; it is reported as ENOENT, because errno would then
    // hold a leftover of some earlier call.
    DIR *directory = encoded.isEmpty() ? nullptr : ::opendir(encoded.constData());
    if (!directory) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(encoded.isEmpty() ? ENOENT : errno));
        return std::nullopt;
    }
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QList<Entry> entries;
    int failure = 0;
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is cleared before each call.
        errno = 0;
        const dirent *record = ::readdir(directory);
        if (!record) {
            failure = errno;
            break;
        }
        const char *raw = record->d_name;
        // Dropping "." and ".." keeps a recursive caller from walking in circles; a name such as
        // "..x" passes this test.
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
            continue;
        if (skipHidden && raw[0] == '.')
            continue;
        Entry entry;
        entry.name = QFile::decodeName(raw);
        entry.path = prefix + entry.name;
        unsigned char type = record->d_type;
        // Whatever is neither link nor folder, a socket included, is entered as DT_REG, since only
        // those two kinds are told apart below. If fstatat fails too, the entry is still listed,
        // with typeKnown false.
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(::dirfd(directory), raw, &info, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        entry.typeKnown = type != DT_UNKNOWN;
        entry.isSymLink = type == DT_LNK;
        entry.isFolder = type == DT_DIR;
        entries.append(entry);
    }
    ::closedir(directory);
    // A listing that breaks off midway is dropped whole, so a caller cannot take part of a folder
    // for all of it.
    if (failure != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(failure));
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
    // create_directories is content with a link that leads to a folder; isFolder is not, so such a
    // path fails here.
    if (!isFolder(path))
        return unexpected(QStringLiteral("cannot create folder %1: something else is in the way").arg(path));
    return true;
}

Expected<bool, QString> moveWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel checks the target and renames in one step, so nothing can appear at the target in
    // between.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int error = errno;
    // Other errors are reported as they are: a target on another file system gives EXDEV, and
    // nothing is copied.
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
