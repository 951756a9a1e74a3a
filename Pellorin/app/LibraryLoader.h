// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

// Brings a library's items into the store (the start-up scan) and rebuilds
// item folder paths from the folders.
class LibraryLoader : public QObject
{
    Q_OBJECT
public:
    // The library's own loader (its fast path, scan, resume marker, watchdog
    // and re-index), shared by the whole process.
    static std::shared_ptr<LibraryLoader> dataLoader();

    ~LibraryLoader() override = default;

    virtual QCoro::Task<> loadLibrary(QString libraryRoot, StoreContainerPtr container) = 0;
    virtual QCoro::Task<> rebuildItemCollections(QString libraryRoot, StoreContainerPtr container) = 0;

signals:
    // Items read so far by a scan of the library folder; 0 when one starts.
    void scanProgress(int itemsLoaded);
};
