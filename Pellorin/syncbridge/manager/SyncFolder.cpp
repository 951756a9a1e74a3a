// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncFolder.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString unavailable(const QString &folder)
{
    return QCoreApplication::translate("SyncFolder",
                                       "The sync folder is not available. Check that it exists and is mounted. (%1)")
        .arg(QDir::toNativeSeparators(folder));
}

bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

Expected<QString, QString> SyncFolder::usableRoot(const QString &folder, const QString &libraryRoot)
{
    if (folder.trimmed().isEmpty())
        return unexpected(QCoreApplication::translate("SyncFolder", "Choose a sync folder to sync this library."));
    const QFileInfo info(folder);
    if (!info.isAbsolute() || !info.isDir())
        return unexpected(unavailable(folder));
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || ::access(QFile::encodeName(canonical).constData(), W_OK | X_OK) != 0)
        return unexpected(unavailable(folder));

    const QString library = QFileInfo(libraryRoot).canonicalFilePath();
    if (!library.isEmpty() && (isWithin(canonical, library) || isWithin(library, canonical)))
        return unexpected(QCoreApplication::translate("SyncFolder", "The sync folder must not be inside the library or hold it. "
                                                                 "Choose another folder. (%1)")
                              .arg(QDir::toNativeSeparators(folder)));

    const QFileInfo root(canonical + QLatin1Char('/') + QLatin1String(rootName));
    if (!root.isDir() || ::access(QFile::encodeName(root.absoluteFilePath()).constData(), W_OK | X_OK) != 0)
        return unexpected(unavailable(folder));
    return root.absoluteFilePath();
}
