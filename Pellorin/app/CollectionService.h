// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The collection folders as the start-up sequence and the maintenance use
// them: preparing the Collections folder, removing invalid entries and the
// membership repairs. The defaults prepare the folder through the library's
// collection manager and leave the rest as it is until the collection tree
// and its repairs are part of the program.
class CollectionService
{
public:
    virtual ~CollectionService() = default;

    // Both go to the library's collection manager.
    virtual void setLibraryURL(const std::optional<QString> &root);
    // Creates <library>/Collections when it is missing and loads the tree.
    virtual void initializeCollectionsDirectory();

    virtual void cleanupInvalidCollections(const QString &, const StoreContainerPtr &) {}
    virtual QCoro::Task<> validateCollections(const QString &libraryRoot, StoreContainerPtr container);

    // The repairs that run shortly after start-up, in this order.
    virtual QCoro::Task<> runCrawlMembershipRepair(StoreContainerPtr) { co_return; }
    virtual void migrateSmartCollections(const StoreContainerPtr &) {}
    virtual QCoro::Task<> runCollectionMembershipRepair(StoreContainerPtr) { co_return; }
    virtual void removeLegacyInboxCollection(const StoreContainerPtr &) {}
};
