// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LocalFolderOps.h"

#include "Tarvane/journal/PrivateFiles.h"
#include "Tarvane/transport/SkippedEntryLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalFolderOps {

// Turns remote paths into local ones and does the file work on them. Callers run checkRoot first,
// then walk down from the root with reach or createFoldersBelow, and pass the resulting location
// to the other helpers. Below the root, items are examined with lstat, which reports a link as a
// link and not as its target. Failure texts come from errno, so it must be read before another
// system call can change it.
QString locate(const QString &root, const RemotePath &path)
{
    QString location = root;
    for (const QString &component : path.components())
        location += QLatin1Char('/') + component;
    return location;
}

std::optional<TransportError> checkRoot(const QString &root)
{
    struct stat info { };
    // stat follows links, so a root that is a link to a folder passes; a plain file there counts
    // as missing.
    if (::stat(QFile::encodeName(root).constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return std::nullopt;
    return TransportError::unavailable(QStringLiteral("sync folder missing: ") + root);
}

Expected<QString, TransportError> reach(const QString &root, const RemotePath &path, Reach how)
{
    const QStringList &components = path.components();
    // For "a/b/c", `whole` checks all three levels and `parentsOnly` just "a" and "a/b". The root
    // path gives -1 here, but the loop then never runs and the root is returned.
    const qsizetype checked = how == Reach::whole ? components.size() : components.size() - 1;
    QString location = root;
    for (qsizetype i = 0; i < components.size(); ++i) {
        location += QLatin1Char('/') + components.at(i);
        if (i >= checked)
            break;
        struct stat info { };
        // A component that does not exist is no error here; the caller's own operation finds that
        // out.
        if (::lstat(QFile::encodeName(location).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
            const QString linked = QStringList(components.mid(0, i + 1)).join(QLatin1Char('/'));
            return unexpected(TransportError::io(QStringLiteral("refusing to follow the link %1").arg(linked)));
        }
    }
    return location;
}

Expected<bool, QString> createFoldersBelow(const QString &root, const RemotePath &path)
{
    QString current = root;
    for (const QString &component : path.components()) {
        current += QLatin1Char('/') + component;
        const QByteArray native = QFile::encodeName(current);
        // Creating first and looking only on failure leaves no gap between a check and the
        // creation. Folders made before a later failure stay in place.
        if (::mkdir(native.constData(), 0700) == 0)
            continue;
        // Saved because the lstat below may overwrite errno.
        const int error = errno;
        struct stat info { };
        if (error == EEXIST && ::lstat(native.constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode))
                continue;
            if (S_ISLNK(info.st_mode))
                return unexpected(QStringLiteral("cannot create folder %1: a link is in the way").arg(current));
        }
        // A file in the way is reported as "not a directory", which tells more than "already
        // exists" would.
        errno = error == EEXIST ? ENOTDIR : error;
        return unexpected(QStringLiteral("cannot create folder %1: %2").arg(current, PrivateFiles::lastSystemError()));
    }
    return true;
}

Expected<QFileInfoList, TransportError> folderChildren(const QString &root, const RemotePath &folder)
{
    if (auto missing = checkRoot(root))
        return unexpected(*missing);
    auto location = reach(root, folder, Reach::whole);
    if (!location)
        return unexpected(location.error());
    // The root is exempt from both tests: checkRoot has already accepted it, and isFolder would
    // refuse a root that is a link.
    if (!folder.isRoot() && !exists(*location))
        return unexpected(TransportError::notFound(folder.description()));
    if (!folder.isRoot() && !isFolder(*location))
        return unexpected(TransportError::io(QStringLiteral("cannot list %1: not a folder").arg(*location)));
    QFileInfoList children;
    // QDir::System also brings in broken links and special files, so a broken link is noted below
    // and not silently missed.
    const QFileInfoList all
        = QDir(*location).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &child : all) {
        if (!child.isSymLink())
            children.append(child);
        else
            SkippedEntryLog::note(child.filePath(), QStringLiteral("a symbolic link"));
    }
    return children;
}

Expected<bool, TransportError> copyOut(const QString &location, const QString &localFile)
{
    (void)removeItem(localFile);
    // The copy wants a new file, which is why the old item at `localFile` is removed first.
    if (auto copied = PrivateFiles::copyRegularFileToNew(location, localFile); !copied)
        return unexpected(TransportError::localWrite(copied.error()));
    return true;
}

Expected<QByteArray, TransportError> readOut(const QString &location, qint64 maxBytes)
{
    auto bytes = PrivateFiles::readRegularFile(location, maxBytes);
    if (!bytes)
        return unexpected(TransportError::io(bytes.error()));
    return *bytes;
}

bool exists(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool isFolder(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

Expected<bool, QString> removeItem(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info { };
    // Nothing at the path is the wanted end state, so it counts as success.
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT
            ? Expected<bool, QString>(true)
            : unexpected(QStringLiteral("cannot remove %1: %2").arg(path, PrivateFiles::lastSystemError()));
    // A link to a folder is not a folder to lstat, so it goes to unlink below and its target keeps
    // its contents.
    if (S_ISDIR(info.st_mode)) {
        if (!QDir(path).removeRecursively())
            return unexpected(QStringLiteral("cannot remove folder %1").arg(path));
        return true;
    }
    // ENOENT here means that something else removed the item after the lstat, which is just as
    // good.
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return unexpected(QStringLiteral("cannot remove %1: %2").arg(path, PrivateFiles::lastSystemError()));
    return true;
}

QString temporaryName(QLatin1String prefix)
{
    // A fresh UUID for each call keeps writers in the same folder from picking the same name.
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

Expected<PlaceResult, QString> place(const QString &temporary, const QString &destination, bool overwrite)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(destination);
    // Reads errno when called, so it must directly follow the call that failed.
    const auto failure = [&] {
        return unexpected(
            QStringLiteral("cannot move %1 to %2: %3").arg(temporary, destination, PrivateFiles::lastSystemError()));
    };
    if (overwrite) {
        // rename works only within one file system, so the temporary file has to be on the same
        // one as its destination.
        if (::rename(from.constData(), to.constData()) != 0)
            return failure();
        return PlaceResult::placed;
    }
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return PlaceResult::placed;
    if (errno == EEXIST)
        return PlaceResult::destinationExists;
    // Only the codes for an unsupported call go on to the hard link; others, such as a denied
    // permission, are real failures.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return failure();
    // A file system without the no-replace rename (some network and FUSE
    // mounts): a hard link is just as exclusive.
    if (::link(from.constData(), to.constData()) != 0)
        return errno == EEXIST ? Expected<PlaceResult, QString>(PlaceResult::destinationExists) : failure();
    ::unlink(from.constData());
    // After the link both names stood for the same file, so dropping the temporary one leaves the
    // contents at the destination.
    return PlaceResult::placed;
}

} // namespace LocalFolderOps
