// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include "platform/core/Expected.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// Opens, re-creates and empties the object store of a library.
class ObjectStoreService
{
public:
    // The library's own store manager.
    static std::shared_ptr<ObjectStoreService> library();

    virtual ~ObjectStoreService() = default;

    // The store of the library at `libraryRoot`, or of the default library
    // when none is given. A failure that the store's own recovery could not
    // answer comes back as the error.
    virtual Expected<StoreContainerPtr, QString> createModelContainer(const std::optional<QString> &libraryRoot) = 0;

    // Where the store of `libraryRoot` (or of the default library) lives: <root>/Database/Model.sqlite.
    virtual QString storeURL(const std::optional<QString> &libraryRoot) const = 0;

    // A store that keeps its rows in memory only: the last resort.
    virtual Expected<StoreContainerPtr, QString> createInMemoryContainer() = 0;

    // Deletes every row of the store.
    virtual QCoro::Task<Expected<bool, QString>> resetDatabase(StoreContainerPtr container) = 0;
};
