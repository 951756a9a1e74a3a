// SPDX-License-Identifier: AGPL-3.0-or-later
// The real services of the start-up sequence, wrapped so that a test sees
// which steps ran, in which order and with which library.
#pragma once

#include "Pellorin/app/LifecycleServices.h"
#include "Pellorin/library/disk/LibraryManager.h"

#include "platform/core/Settings.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QFuture>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

// Stands between the start-up sequence and its services: a call is noted in one log shared by all
// wrappers, then passed to the real service, answered with a failure or simply dropped. Recording
// creates the log and one wrapper for each service, and services() hands them over as a set, so
// the order of steps across services can be read from a single list. Switches such as failOpening
// are set before the call they should change, and captured values are read after it. Plain queries
// and purges leave no step in the log.
struct StepLog {
    QMutex mutex;
    QStringList steps;
    void add(const QString &step)
    {
        QMutexLocker lock(&mutex);
        steps.append(step);
    }
    // Returns a copy made under the lock, so a list already fetched does not change when later
    // steps arrive.
    QStringList all()
    {
        QMutexLocker lock(&mutex);
        return steps;
    }
};

class RecordingStore : public ObjectStoreService
{
public:
    explicit RecordingStore(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    Expected<StoreContainerPtr, QString> createModelContainer(const std::optional<QString> &root) override
    {
        // Counted and logged before the outcome is decided, so a failed attempt shows up as well.
        ++opened;
        m_log->add(QStringLiteral("openStore"));
        if (failOpening)
            return unexpected(QStringLiteral("the store file is unreadable"));
        return m_real->createModelContainer(root);
    }
    QString storeURL(const std::optional<QString> &root) const override
    {
        // With dotted set, /a/Database/Model.sqlite becomes
        // /a/Database/./../Database/Model.sqlite, which names the same file. Only the reported
        // path changes; opening the store does not use it.
        QString url = m_real->storeURL(root);
        // The same file written with "." and ".." components must count as the same store.
        return dotted ? url.replace(QStringLiteral("/Database/"), QStringLiteral("/Database/./../Database/")) : url;
    }
    Expected<StoreContainerPtr, QString> createInMemoryContainer() override { return m_real->createInMemoryContainer(); }
    QCoro::Task<Expected<bool, QString>> resetDatabase(StoreContainerPtr container) override
    {
        return m_real->resetDatabase(container);
    }
    int opened = 0;
    bool failOpening = false;
    bool dotted = false;

private:
    std::shared_ptr<StepLog> m_log;
    std::shared_ptr<ObjectStoreService> m_real = ObjectStoreService::library();
};

class RecordingLayout : public FolderLayout
{
public:
    explicit RecordingLayout(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    void setLibraryRootURL(const std::optional<QString> &root) override
    {
        m_log->add(QStringLiteral("layoutRoot"));
        m_real->setLibraryRootURL(root);
    }
    Expected<bool, QString> initializeLibrary(const QString &root) override
    {
        m_log->add(QStringLiteral("initializeLibrary"));
        return m_real->initializeLibrary(root);
    }
    QString searchIndexURL(const QString &root) override { return m_real->searchIndexURL(root); }
    // Kept out of the step list and tracked by counters instead. The days are stored before the
    // count goes up, so a test that waits for the count finds them set. A purge made to fail is
    // counted too.
    Expected<bool, QString> purgeTrash(int olderThanDays) override
    {
        purgeDays = olderThanDays;
        ++purges;
        if (failPurge)
            return unexpected(QStringLiteral("trash folder unreadable"));
        return m_real->purgeTrash(olderThanDays);
    }
    // Atomic, so that a test can read or set them while a purge runs on another thread.
    std::atomic<int> purges{0};
    std::atomic<int> purgeDays{0};
    std::atomic<bool> failPurge{false};

private:
    std::shared_ptr<StepLog> m_log;
    std::shared_ptr<FolderLayout> m_real = FolderLayout::library();
};

class RecordingLocation : public LibraryLocation
{
public:
    explicit RecordingLocation(std::shared_ptr<StepLog> log) : m_log(std::move(log))
    {
        // Listeners connect to the wrapper while the real object emits, so its signal is passed
        // on. m_real is already set here, since member initialisers run before the constructor
        // body.
        connect(m_real.get(), &LibraryLocation::libraryRootURLChanged, this, &LibraryLocation::libraryRootURLChanged);
    }
    QCoro::Task<> restoreLibraryAccess() override
    {
        m_log->add(QStringLiteral("restore"));
        co_await m_real->restoreLibraryAccess();
    }
    std::optional<QString> libraryRootURL() const override { return m_real->libraryRootURL(); }
    // Two steps enclose the real work: whatever is logged between "adopt" and "adopted" ran while
    // the adoption was still under way.
    QCoro::Task<> adoptLibrary(QString folder) override
    {
        m_log->add(QStringLiteral("adopt"));
        co_await m_real->adoptLibrary(folder);
        m_log->add(QStringLiteral("adopted"));
    }
    bool validateLibrary() override
    {
        m_log->add(QStringLiteral("validate"));
        // The step is logged either way; a refusal does not ask the real location.
        return refuseValidation ? false : m_real->validateLibrary();
    }
    bool refuseValidation = false;

private:
    std::shared_ptr<StepLog> m_log;
    std::shared_ptr<LibraryLocation> m_real = LibraryLocation::library();
};

class RecordingIndex : public SearchIndexService
{
public:
    explicit RecordingIndex(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    Expected<bool, QString> open(const QString &path) override
    {
        m_log->add(QStringLiteral("openIndex"));
        // A failure leaves the real index unopened, though "openIndex" is already in the log.
        if (failOpening)
            return unexpected(path + QStringLiteral(": file is not a database"));
        return m_real->open(path);
    }
    bool failOpening = false;

private:
    std::shared_ptr<StepLog> m_log;
    std::shared_ptr<SearchIndexService> m_real = SearchIndexService::corlith();
};

// Only the folder set-up does real work, through the base class. The other steps are noted and
// leave the store as it is, so a test can check their order without their effects.
class RecordingCollections : public CollectionService
{
public:
    explicit RecordingCollections(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    void initializeCollectionsDirectory() override
    {
        m_log->add(QStringLiteral("collections"));
        CollectionService::initializeCollectionsDirectory();
    }
    void cleanupInvalidCollections(const QString &, const StoreContainerPtr &) override
    {
        m_log->add(QStringLiteral("cleanupCollections"));
    }
    QCoro::Task<> runCrawlMembershipRepair(StoreContainerPtr) override
    {
        m_log->add(QStringLiteral("crawlRepair"));
        // Makes this a coroutine that ends at once, so a caller awaiting the repair simply goes
        // on.
        co_return;
    }
    void migrateSmartCollections(const StoreContainerPtr &) override { m_log->add(QStringLiteral("migrateSmart")); }
    QCoro::Task<> runCollectionMembershipRepair(StoreContainerPtr) override
    {
        m_log->add(QStringLiteral("membershipRepair"));
        co_return;
    }
    void removeLegacyInboxCollection(const StoreContainerPtr &) override
    {
        m_log->add(QStringLiteral("legacyInbox"));
    }

private:
    std::shared_ptr<StepLog> m_log;
};

// Replaces the load itself by a wait of chosen length, so that a test can act while a load is
// under way. Only rebuilding the collections reaches the real loader.
class RecordingLoader : public LibraryLoader
{
public:
    explicit RecordingLoader(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    QCoro::Task<> loadLibrary(QString root, StoreContainerPtr container) override
    {
        m_log->add(QStringLiteral("load"));
        loadedRoot = root;
        // A missing container is recorded as an empty path and not dereferenced.
        loadedStore = container ? storeFilePath(*container) : QString();
        // Looked up at the moment the load begins, as a later check could not tell whether the
        // index file was there first.
        indexExistedAtLoad = QFileInfo::exists(root + QStringLiteral("/Database/search.db"));
        // Both waits apply if both are set: first the test's future, then the delay. "loaded" is
        // logged only after them.
        if (holdUntil)
            co_await *holdUntil;
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        m_log->add(QStringLiteral("loaded"));
    }
    QCoro::Task<> rebuildItemCollections(QString root, StoreContainerPtr container) override
    {
        m_log->add(QStringLiteral("rebuildCollections"));
        co_await LibraryLoader::dataLoader()->rebuildItemCollections(root, container);
    }
    // A load that ends when the test says so.
    std::optional<QFuture<void>> holdUntil;
    std::chrono::milliseconds delay{0};
    QString loadedRoot;
    QString loadedStore;
    bool indexExistedAtLoad = false;

private:
    std::shared_ptr<StepLog> m_log;
};

// Logs first and then restores for real, so queued captures do reach the pipeline.
class RecordingQueue : public CaptureQueueRestorer
{
public:
    explicit RecordingQueue(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    void restorePersistedQueue(const StoreContainerPtr &container) override
    {
        m_log->add(QStringLiteral("restoreQueue"));
        m_real->restorePersistedQueue(container);
    }

private:
    std::shared_ptr<StepLog> m_log;
    std::shared_ptr<CaptureQueueRestorer> m_real = CaptureQueueRestorer::pipeline();
};

class RecordingSync : public SyncService
{
public:
    explicit RecordingSync(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    void start(const QString &root, const StoreContainerPtr &) override
    {
        m_log->add(QStringLiteral("sync"));
        // No sync takes place; the folder is kept to show which library it was started for.
        startedRoot = root;
    }
    QString startedRoot;

private:
    std::shared_ptr<StepLog> m_log;
};

class RecordingCache : public ItemListCache
{
public:
    explicit RecordingCache(std::shared_ptr<StepLog> log) : m_log(std::move(log)) {}
    // Nothing is loaded into a cache; only the moment of the call is recorded.
    void prewarm(const StoreContainerPtr &) override { m_log->add(QStringLiteral("prewarm")); }

private:
    std::shared_ptr<StepLog> m_log;
};

struct Recording {
    // Has to stay the first member: members are initialised in order of declaration, and each
    // wrapper below copies this pointer.
    std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>(log);
    std::shared_ptr<RecordingLayout> layout = std::make_shared<RecordingLayout>(log);
    std::shared_ptr<RecordingLocation> location = std::make_shared<RecordingLocation>(log);
    std::shared_ptr<RecordingIndex> index = std::make_shared<RecordingIndex>(log);
    std::shared_ptr<RecordingCollections> collections = std::make_shared<RecordingCollections>(log);
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>(log);
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>(log);
    std::shared_ptr<RecordingSync> sync = std::make_shared<RecordingSync>(log);
    std::shared_ptr<RecordingCache> cache = std::make_shared<RecordingCache>(log);

    LifecycleServices services() const
    {
        // The order has to match that of LifecycleServices. The pointers are shared, so a switch
        // set on a wrapper afterwards still reaches the sequence under test.
        return {store, layout, location, index, collections, loader, queue, sync, cache};
    }
};
