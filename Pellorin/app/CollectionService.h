// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The collection folders as the start-up sequence and the maintenance use
// them: preparing the Collections folder, removing invalid folder rows and
// the repairs after start-up, all through the library's process-wide
// collection manager, validator and sync recorder. Tests replace single steps.
class CollectionService
{
public:
    virtual ~CollectionService() = default;

    // Both go to the library's collection manager.
    virtual void setLibraryURL(const std::optional<QString> &root);
    // Creates <library>/Collections when it is missing and loads the tree.
    virtual void initializeCollectionsDirectory();

    virtual void cleanupInvalidCollections(const QString &libraryRoot, const StoreContainerPtr &container);
    virtual QCoro::Task<> validateCollections(QString libraryRoot, StoreContainerPtr container);

    // The repairs that run shortly after start-up, in this order.
    virtual QCoro::Task<> runCrawlMembershipRepair(StoreContainerPtr container);
    virtual void migrateSmartCollections(const StoreContainerPtr &container);
    virtual QCoro::Task<> runCollectionMembershipRepair(StoreContainerPtr container);
    virtual void removeLegacyInboxCollection(const StoreContainerPtr &container);
};
