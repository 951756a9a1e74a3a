// SPDX-License-Identifier: AGPL-3.0-or-later
// The shell's service interfaces over the library's own process-wide managers.
#include "FolderLayout.h"
#include "LibraryLoader.h"
#include "LibraryLocation.h"
#include "ObjectStoreService.h"
#include "SearchIndexService.h"

#include "Pellorin/library/disk/DataLoadingService.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/Log.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QUrl>


namespace {

// Turns the optional path of the interfaces into the URL that DatabaseManager takes; no root
// becomes an empty QUrl. The store calls and the root provider below share it, so both express a
// missing root the same way.
QUrl folderURL(const std::optional<QString> &root)
{
    return root ? QUrl::fromLocalFile(*root) : QUrl();
}

// Holds no state of its own: the calls go to DatabaseManager, and a failure is reduced to its
// message text, which is all the interface's callers get.
class DatabaseManagerStore : public ObjectStoreService
{
public:
    Expected<StoreContainerPtr, QString> createModelContainer(const std::optional<QString> &libraryRoot) override
    {
        auto opened = DatabaseManager::shared().createModelContainer(folderURL(libraryRoot));
        if (!opened)
            return unexpected(opened.error().message());
        return *opened;
    }

    QString storeURL(const std::optional<QString> &libraryRoot) const override
    {
        return DatabaseManager::storeURL(folderURL(libraryRoot)).toLocalFile();
    }

    Expected<StoreContainerPtr, QString> createInMemoryContainer() override
    {
        auto opened = DatabaseManager::shared().createInMemoryContainer(DatabaseManager::makeSchema());
        if (!opened)
            return unexpected(opened.error().message());
        return *opened;
    }

    QCoro::Task<Expected<bool, QString>> resetDatabase(StoreContainerPtr container) override
    {
        // Turns the manager's callback into something a coroutine can await. QPromise can only be
        // moved, so a shared pointer lets the callback be copied and keeps the promise alive until
        // it has run. The future is taken and started before the call, so a callback that fires at
        // once is not missed.
        auto promise = std::make_shared<QPromise<QString>>();
        QFuture<QString> done = promise->future();
        promise->start();
        DatabaseManager::shared().resetDatabase(container, [promise](std::optional<ObjectStoreError> error) {
            // Success travels as an empty string, which the check after the await tells from an
            // error text.
            promise->addResult(error ? error->message() : QString());
            promise->finish();
        });
        const QString error = co_await done;
        if (!error.isEmpty())
            co_return unexpected(error);
        co_return true;
    }
};

class FileStructureLayout : public FolderLayout
{
public:
    void setLibraryRootURL(const std::optional<QString> &root) override
    {
        // The root goes on as a plain optional path; unlike the store calls, nothing is converted
        // to a URL here.
        FileStructureManager::shared().setLibraryRootURL(root);
    }
    Expected<bool, QString> initializeLibrary(const QString &root) override
    {
        auto made = FileStructureManager::shared().initializeLibrary(root);
        if (!made)
            return unexpected(made.error().message());
        return true;
    }
    QString searchIndexURL(const QString &root) override { return FileStructureManager::searchIndexURL(root); }
    Expected<bool, QString> purgeTrash(int olderThanDays) override
    {
        // Only success or the error text goes back to the caller; whatever value a successful
        // purge carries is dropped.
        auto purged = FileStructureManager::shared().purgeTrash(olderThanDays);
        if (!purged)
            return unexpected(purged.error().message());
        return true;
    }
};

class CorlithIndex : public SearchIndexService
{
public:
    Expected<bool, QString> open(const QString &databasePath) override
    {
        return SearchIndexSupport::openIndex(databasePath);
    }
};

class LibraryManagerLocation : public LibraryLocation
{
public:
    // Wires the process-wide managers together, so constructing this object has effects beyond it.
    // The opener holds its own reference to the index service, which therefore lives as long as
    // the manager keeps the opener.
    explicit LibraryManagerLocation(std::shared_ptr<SearchIndexService> index)
    {
        LibraryManager &manager = LibraryManager::shared();
        manager.setSearchIndexOpener([index](const QString &path) { return index->open(path); });
        // Before the start-up publishes a root, the library it will open: the
        // store opened while the program is built must not make a default
        // library where the user chose another (or chose none yet at all).
        DatabaseManager::shared().setLibraryRootProvider([] {
            // Asked anew at each call, so a root published later takes over from libraryToOpen().
            // value_or leaves a plain string, so folderURL gets a value every time; an empty path
            // still yields an empty URL, as QUrl::fromLocalFile gives one for empty text.
            const LibraryManager &library = LibraryManager::shared();
            return folderURL(library.libraryRootURL().value_or(library.libraryToOpen()));
        });
        connect(&manager, &LibraryManager::libraryRootURLChanged, this, &LibraryLocation::libraryRootURLChanged);
    }

    QCoro::Task<> restoreLibraryAccess() override
    {
        // Nothing suspends here: the manager's call has returned before the task completes. The
        // coroutine form only serves the interface.
        LibraryManager::shared().restoreLibraryAccess();
        co_return;
    }

    std::optional<QString> libraryRootURL() const override { return LibraryManager::shared().libraryRootURL(); }

    // Completes once the folder has been prepared, whether that succeeded or not; the result is
    // not passed on. The folder is taken by value because a reference could dangle while the
    // coroutine is suspended.
    QCoro::Task<> adoptLibrary(QString folder) override
    {
        LibraryManager &manager = LibraryManager::shared();
        // Decides whether a libraryPrepared signal is to be expected. An empty, relative or
        // missing folder brings none to wait for, and awaiting one would leave the caller
        // suspended.
        const bool prepares = !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir();
        // The signal is compared with the cleaned path: "/data/Lib/" is awaited as "/data/Lib".
        // Comparing the raw text would miss it because of the trailing slash.
        const QString root = QDir::cleanPath(folder);
        manager.setLibraryURL(folder);
        if (!prepares)
            co_return; // adopted without a folder tree, nothing to wait for
        // The preparation runs on the next turns of the event loop and always
        // ends with this signal, success or not.
        for (;;) {
            // The signal may belong to another folder, such as one adopted just before. With root
            // "/data/Lib", a signal for "/data/Old" only starts the next wait.
            const auto [prepared, succeeded] = co_await qCoro(&manager, &LibraryManager::libraryPrepared);
            Q_UNUSED(succeeded);
            if (prepared == root)
                co_return;
        }
    }

    bool validateLibrary() override { return LibraryManager::shared().validateLibrary(); }
};

class DataLoader : public LibraryLoader
{
public:
    DataLoader()
    {
        connect(&DataLoadingService::shared(), &DataLoadingService::scanProgress, this, &LibraryLoader::scanProgress);
    }

    QCoro::Task<> loadLibrary(QString libraryRoot, StoreContainerPtr container) override
    {
        // Without a store there is nothing to load into: the task ends at once, with no log line.
        if (!container)
            co_return;
        // The same bridge from callback to coroutine as in resetDatabase, here carrying the
        // outcome of the load.
        auto promise = std::make_shared<QPromise<DataLoadingService::Outcome>>();
        QFuture<DataLoadingService::Outcome> done = promise->future();
        promise->start();
        DataLoadingService::shared().loadLibrary(libraryRoot, container, [promise](DataLoadingService::Outcome outcome) {
            promise->addResult(outcome);
            promise->finish();
        });
        const DataLoadingService::Outcome outcome = co_await done;
        // One line per load, so that a log shows which way the start-up took.
        // The fast path counted the store for its decision; a scan changed it.
        qint64 items = DataLoadingService::shared().fastPathItemCount();
        if (outcome != DataLoadingService::Outcome::fastPath) {
            const auto count = container->mainContext().fetchCount(FetchDescriptor<Item>{});
            // A count that cannot be fetched is logged as -1 items; it does not change the outcome
            // of the load.
            items = count ? *count : -1;
        }
        switch (outcome) {
        case DataLoadingService::Outcome::fastPath:
            Log::success(QStringLiteral("DataLoader: %1 items ready from the store").arg(items));
            break;
        case DataLoadingService::Outcome::scanned:
            Log::success(QStringLiteral("DataLoader: %1 items ready after scanning the library folder").arg(items));
            break;
        // The outcome is not returned, so for the caller a cancelled or failed load ends like a
        // complete one; only this warning tells them apart.
        case DataLoadingService::Outcome::cancelled:
        case DataLoadingService::Outcome::failed:
            Log::warning(QStringLiteral("DataLoader: %1 items ready; the library folder was not read completely")
                             .arg(items));
            break;
        }
    }

    QCoro::Task<> rebuildItemCollections(QString libraryRoot, StoreContainerPtr container) override
    {
        if (container)
            DataLoadingService::rebuildItemCollections(libraryRoot, container->mainContext());
        co_return;
    }
};

} // namespace

std::shared_ptr<LibraryLoader> LibraryLoader::dataLoader()
{
    // One loader for the process, so that everyone who connects to scanProgress listens to the
    // same object. Its constructor, and with it the relay from DataLoadingService, runs at the
    // first call.
    static std::shared_ptr<LibraryLoader> loader = std::make_shared<DataLoader>();
    return loader;
}

std::shared_ptr<ObjectStoreService> ObjectStoreService::library()
{
    // A new adapter per call is enough, since it keeps no state; the folder layout and the search
    // index below do the same.
    return std::make_shared<DatabaseManagerStore>();
}

std::shared_ptr<FolderLayout> FolderLayout::library()
{
    return std::make_shared<FileStructureLayout>();
}

std::shared_ptr<SearchIndexService> SearchIndexService::corlith()
{
    return std::make_shared<CorlithIndex>();
}

std::shared_ptr<LibraryLocation> LibraryLocation::library()
{
    // Built once, because the constructor installs the index opener and the root provider in
    // shared managers, and a second object would install them again. The first call must come
    // before a store is opened without a root, or the provider is not yet there to name the
    // library.
    static std::shared_ptr<LibraryLocation> location = std::make_shared<LibraryManagerLocation>(SearchIndexService::corlith());
    return location;
}
