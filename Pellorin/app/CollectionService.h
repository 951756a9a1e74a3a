// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The collection folders as the start-up sequence and the maintenance use
// them: preparing the Collections folder, removing invalid entries and the
// membership repairs. The defaults do what needs no collection store: the
// folder is created, everything else is left as it is.
class CollectionService
{
public:
    virtual ~CollectionService() = default;

    virtual void setLibraryURL(const std::optional<QString> &root) { m_libraryURL = root; }
    const std::optional<QString> &libraryURL() const { return m_libraryURL; }

    // Creates <library>/Collections when it is missing and loads the tree.
    virtual void initializeCollectionsDirectory();

    virtual void cleanupInvalidCollections(const QString &, const StoreContainerPtr &) {}
    virtual QCoro::Task<> validateCollections(const QString &libraryRoot, StoreContainerPtr container);

    // The repairs that run shortly after start-up, in this order.
    virtual QCoro::Task<> runCrawlMembershipRepair(StoreContainerPtr) { co_return; }
    virtual void migrateSmartCollections(const StoreContainerPtr &) {}
    virtual QCoro::Task<> runCollectionMembershipRepair(StoreContainerPtr) { co_return; }
    virtual void removeLegacyInboxCollection(const StoreContainerPtr &) {}

private:
    std::optional<QString> m_libraryURL;
};
