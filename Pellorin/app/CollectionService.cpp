// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionService.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFileInfo>

void CollectionService::initializeCollectionsDirectory()
{
    if (!m_libraryURL) {
        Log::warning(QStringLiteral("No library URL set"));
        return;
    }
    const QString folder = QDir(*m_libraryURL).filePath(QStringLiteral("Collections"));
    if (!QDir().mkpath(folder))
        Log::error(QStringLiteral("Failed to initialize Collections directory: cannot create ") + folder);
}

QCoro::Task<> CollectionService::validateCollections(const QString &libraryRoot, StoreContainerPtr container)
{
    if (!QFileInfo(libraryRoot).isDir()) {
        Log::warning(QStringLiteral("Cannot validate collections: library URL does not exist"));
        co_return;
    }
    cleanupInvalidCollections(libraryRoot, container);
}
