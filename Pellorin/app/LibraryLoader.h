// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QCoro/QCoroTask>
#include <QString>

// Brings a library's items into the store (the start-up scan) and rebuilds
// item memberships from the collection folders. Without a loader nothing is
// scanned and the store keeps what it holds.
class LibraryLoader
{
public:
    virtual ~LibraryLoader() = default;

    virtual QCoro::Task<> loadLibrary(QString, StoreContainerPtr) { co_return; }
    virtual QCoro::Task<> rebuildItemCollections(QString, StoreContainerPtr) { co_return; }
};
