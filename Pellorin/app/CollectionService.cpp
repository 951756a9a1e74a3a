// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionService.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Log.h"

#include <QFileInfo>

void CollectionService::setLibraryURL(const std::optional<QString> &root)
{
    CollectionManager::shared().setLibraryURL(root);
}

void CollectionService::initializeCollectionsDirectory()
{
    CollectionManager::shared().initializeCollectionsDirectory();
}

QCoro::Task<> CollectionService::validateCollections(const QString &libraryRoot, StoreContainerPtr container)
{
    if (!QFileInfo(libraryRoot).isDir()) {
        Log::warning(QStringLiteral("Cannot validate collections: library URL does not exist"));
        co_return;
    }
    cleanupInvalidCollections(libraryRoot, container);
}
