// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncFolderChoice.h"

#include "Pellorin/syncbridge/manager/SyncFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Texts of this file, under one translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SyncFolderChoice)
};

// The slash is added before the prefix test so that "/data/lib2" does not count as inside
// "/data/lib". A folder that ends in a slash, such as "/", is taken as it is. Both paths must be
// canonical for the comparison to mean anything.
bool isAtOrInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

Expected<QString, QString> SyncFolderChoice::accept(const QString &folder, const QString &libraryRoot)
{
    const QFileInfo info(folder);
    // Empty for a path that does not exist, a dangling link included.
    const QString resolved = info.canonicalFilePath();
    if (folder.isEmpty() || resolved.isEmpty() || !QFileInfo(resolved).isDir())
        return unexpected(Texts::tr("The folder “%1” does not exist.").arg(folder));
    if (!QFileInfo(resolved).isWritable())
        return unexpected(Texts::tr("The folder “%1” cannot be written to.").arg(folder));
    // Without a library, or with one whose path does not resolve, this stays empty and both
    // overlap checks are skipped.
    const QString library = libraryRoot.isEmpty() ? QString() : QFileInfo(libraryRoot).canonicalFilePath();
    if (!library.isEmpty() && isAtOrInside(resolved, library))
        return unexpected(Texts::tr("The sync folder cannot lie inside the library. Choose a folder outside it."));
    if (!library.isEmpty() && isAtOrInside(library, resolved))
        return unexpected(Texts::tr("The sync folder cannot hold the library. Choose a folder outside it."));
    const QString root = resolved + u'/' + QString::fromLatin1(SyncFolder::rootName);
    // The link test comes before exists(), which follows links and would report a dangling one as
    // missing.
    const QFileInfo rootInfo(root);
    if (rootInfo.isSymLink() || (rootInfo.exists() && !rootInfo.isDir()))
        return unexpected(Texts::tr("“%1” in that folder is not a folder of its own.").arg(QString::fromLatin1(SyncFolder::rootName)));
    // Only this user's devices write the journal.
    if (!rootInfo.exists() && ::mkdir(QFile::encodeName(root).constData(), 0700) != 0)
        return unexpected(Texts::tr("The folder “%1” cannot be written to.").arg(folder));
    // The chosen folder itself, not the root made inside it.
    return resolved;
}
