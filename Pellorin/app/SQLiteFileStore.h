// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ObjectStoreService.h"

// The object store reduced to its file: opened (and created) at the library's
// Database/Model.sqlite, or in memory. It holds no models yet.
class SQLiteFileStore : public ObjectStoreService
{
public:
    Expected<StoreContainerPtr, QString> createModelContainer(const std::optional<QString> &libraryRoot) override;
    QString storeURL(const std::optional<QString> &libraryRoot) const override;
    Expected<StoreContainerPtr, QString> createInMemoryContainer() override;
    QCoro::Task<Expected<bool, QString>> resetDatabase(StoreContainerPtr container) override;
};
