// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace LibraryPaths {

QString defaultLibraryRoot()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation returns empty text when the platform knows no such folder. Joining onto
    // that would give a path relative to the working directory, so Documents under the home folder
    // stands in.
    if (documents.isEmpty())
        documents = QDir::home().filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Pellorin"));
}

QString databaseFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Database"));
}

} // namespace LibraryPaths
