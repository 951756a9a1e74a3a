// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PlainFolderLayout.h"

#include "LibraryPaths.h"

#include <QDir>

// Guards the stored root with one mutex shared by setter and getter. Creating folders, locating
// the index and purging work from their arguments and leave the stored root unread.
void PlainFolderLayout::setLibraryRootURL(const std::optional<QString> &root)
{
    QMutexLocker lock(&m_mutex);
    m_root = root;
}

std::optional<QString> PlainFolderLayout::libraryRootURL() const
{
    QMutexLocker lock(&m_mutex);
    return m_root;
}

Expected<bool, QString> PlainFolderLayout::initializeLibrary(const QString &root)
{
    const QDir dir(root);
    // mkpath makes missing parents and accepts a folder that already exists, so a second run
    // changes nothing. A failure leaves the folders made before it.
    for (const char *name : {"Archiv", "Collections", "Database", "Exports", "Archiv/Inbox"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (!QDir().mkpath(path))
            return unexpected(QStringLiteral("cannot create ") + path);
    }
    return true;
}

QString PlainFolderLayout::searchIndexURL(const QString &root)
{
    return QDir(LibraryPaths::databaseFolder(root)).filePath(QStringLiteral("search.db"));
}

Expected<bool, QString> PlainFolderLayout::purgeTrash(int)
{
    return true;
}
