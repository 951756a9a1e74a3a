// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SQLiteFileSearchIndex.h"

#include "SQLiteFile.h"

#include <QDir>
#include <QFileInfo>

// Opens a library's search database through SQLiteFile and keeps the open file behind a mutex that
// both open and openPath take.
SQLiteFileSearchIndex::SQLiteFileSearchIndex() = default;
SQLiteFileSearchIndex::~SQLiteFileSearchIndex() = default;

Expected<bool, QString> SQLiteFileSearchIndex::open(const QString &databasePath)
{
    if (!QFileInfo(databasePath).dir().exists())
        return unexpected(QStringLiteral("no folder for ") + databasePath);
    auto file = SQLiteFile::open(databasePath);
    if (!file)
        return unexpected(file.error());
    QMutexLocker lock(&m_mutex);
    // A failed open has already returned, so the earlier file stays in use until here, where
    // replacing it closes it.
    m_file = std::move(*file);
    return true;
}

QString SQLiteFileSearchIndex::openPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_file ? m_file->path() : QString();
}
