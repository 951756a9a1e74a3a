// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppLifecycleManager.h"

#include "Pellorin/backup/RestoreJournal.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"

#include <QCoro/QCoroSignal>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

const QString rootStagingPrefix = QStringLiteral(".import-staging-");
const QString syncStagingPrefix = QStringLiteral(".sync-incoming-");

QString standardized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// When a staging entry was made. Linux file systems do not all record a birth
// time; the last modification stands in for it then. An entry whose times
// cannot be read at all counts as old.
QDateTime creationDate(const QFileInfo &info)
{
    if (!info.exists() && !info.isSymLink())
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const QDateTime birth = info.birthTime();
    if (birth.isValid())
        return birth;
    const QDateTime modified = info.lastModified();
    return modified.isValid() ? modified : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

// Removes a file, a link (never what it points to) or a whole folder.
bool removeEntry(const QFileInfo &info)
{
    if (info.isDir() && !info.isSymLink())
        return QDir(info.absoluteFilePath()).removeRecursively();
    return QFile::remove(info.absoluteFilePath());
}

bool removeIfOld(const QFileInfo &info, const QDateTime &cutoff)
{
    return creationDate(info) < cutoff && removeEntry(info);
}

// A file written beside its place and not yet moved there: a sync apply's
// meta.json (".meta.json.<uuid>"), or any file staged by a whole-file write
// (".<name>.<id>.staged") that a crash cut off before its move.
bool isWriteStaging(const QString &name)
{
    if (isStagedFileName(name))
        return true;
    constexpr QLatin1StringView syncMetaPrefix(".meta.json.");
    constexpr qsizetype uuidLength = 36;
    if (name.size() != syncMetaPrefix.size() + uuidLength || !name.startsWith(syncMetaPrefix))
        return false;
    return std::all_of(name.cbegin() + syncMetaPrefix.size(), name.cend(), [](QChar c) {
        return c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

bool isPageRewriteLeftover(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    return entry.isFile() && !entry.isSymLink() && name.startsWith(QLatin1Char('.'))
        && (name.contains(QLatin1String(".stripped-")) || name.contains(QLatin1String(".unstripped-")));
}

// Walks a folder without following links, so a link loop cannot keep it going;
// staging folders are judged whole and not entered.
void sweepSyncStaging(const QString &folder, const QDateTime &cutoff, int &count, int &pagesRecovered)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    bool pageRewriteLeftovers = false;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(syncStagingPrefix) || (entry.isFile() && isWriteStaging(entry.fileName()))) {
            if (removeIfOld(entry, cutoff))
                ++count;
        } else if (entry.isDir() && !entry.isSymLink()) {
            sweepSyncStaging(entry.absoluteFilePath(), cutoff, count, pagesRecovered);
        } else if (isPageRewriteLeftover(entry)) {
            pageRewriteLeftovers = true;
        }
    }
    // However new: a removal under way holds the lock the recovery takes.
    if (pageRewriteLeftovers)
        pagesRecovered += ItemPostProcessing::recoverInterruptedImageRemoval(folder);
}

} // namespace

AppLifecycleManager::AppLifecycleManager(LifecycleServices services, MaintenanceTiming timing, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_timing(std::move(timing))
{
    if (m_services.libraryLoader)
        connect(m_services.libraryLoader.get(), &LibraryLoader::scanProgress, this,
                &AppLifecycleManager::setLibraryScanProgress);
}

AppLifecycleManager::~AppLifecycleManager() = default;

void AppLifecycleManager::setupModelContainer()
{
    openContainer(m_services.libraryLocation->libraryRootURL(),
                  QStringLiteral("Failed to initialize model container in AppLifecycleManager: "));
}

void AppLifecycleManager::reinitializeModelContainer(const QString &libraryRoot)
{
    openContainer(libraryRoot, QStringLiteral("Failed to re-initialize ModelContainer: "));
}

void AppLifecycleManager::openContainer(const std::optional<QString> &libraryRoot, const QString &failurePrefix)
{
    auto opened = m_services.objectStore->createModelContainer(libraryRoot);
    if (opened) {
        m_modelContainer = *opened;
        emit modelContainerChanged();
        if (!m_initializationError.isEmpty())
            setInitializationError(QString());
        return;
    }
    Log::error(failurePrefix + opened.error());
    setInitializationError(opened.error());
    auto memory = m_services.objectStore->createInMemoryContainer();
    if (!memory)
        qFatal("Cannot create an in-memory object store: %s", qPrintable(memory.error()));
    m_modelContainer = *memory;
    emit modelContainerChanged();
}

void AppLifecycleManager::retryStoreOpening()
{
    auto opened = m_services.objectStore->createModelContainer(m_services.libraryLocation->libraryRootURL());
    if (!opened) {
        Log::error(QStringLiteral("Failed to re-initialize ModelContainer: ") + opened.error());
        setInitializationError(opened.error());
        return;
    }
    m_modelContainer = *opened;
    emit modelContainerChanged();
    setInitializationError(QString());
}

QCoro::Task<> AppLifecycleManager::initialize()
{
    QPointer<AppLifecycleManager> self(this);
    const LifecycleServices services = m_services;

    co_await services.libraryLocation->restoreLibraryAccess();
    if (!self)
        co_return;

    const std::optional<QString> root = services.libraryLocation->libraryRootURL();
    LibraryBackupService::Interrupted interrupted;
    if (!root) {
        Log::warning(QStringLiteral("AppLifecycleManager.initialize: No library URL found"));
    } else {
        services.folderLayout->setLibraryRootURL(*root);
        // Before the store or anything else reads the library.
        interrupted = LibraryBackupService::recoverFolders(*root);

        const QString wanted = standardized(services.objectStore->storeURL(*root));
        const QString current = m_modelContainer ? storeFilePath(*m_modelContainer) : QString();
        if (current.isEmpty() || standardized(current) != wanted)
            reinitializeModelContainer(*root);
    }
    if (root && libraryStoreRefused()) {
        closeLibraryWithoutStore();
    } else if (root) {
        services.collections->setLibraryURL(*root);
        services.collections->initializeCollectionsDirectory();

        if (auto opened = services.searchIndex->open(services.folderLayout->searchIndexURL(*root)); !opened)
            Log::warning(QStringLiteral("Search index initialization failed: ") + opened.error());

        if (!services.libraryLocation->validateLibrary()) {
            Log::warning(QStringLiteral("AppLifecycleManager.initialize: Library access validation failed"));
        } else {
            co_await loadLibraryAfterRestore(*root, interrupted);
            if (!self)
                co_return;
            const StoreContainerPtr container = m_modelContainer;
            services.collections->cleanupInvalidCollections(*root, container);
            scheduleTrashCleanup();
            services.captureQueue->restorePersistedQueue(container);
            services.sync->start(*root, container);

            const QString libraryRoot = *root;
            const MaintenanceTiming timing = m_timing;
            QThreadPool::globalInstance()->start([libraryRoot, timing, self] {
                sweepStagingLeftovers(libraryRoot, timing.now(), timing.stagingAgeLimit);
                // Crawls a kill cut short: their pages link to each other
                // again and crawl.json names them all.
                const QList<CrawlRecovery::Outcome> outcomes = CrawlRecovery::finishInterruptedCrawls(libraryRoot);
                if (outcomes.isEmpty())
                    return;
                QList<CrawlLinkRewriter::PageRecord> records;
                for (const CrawlRecovery::Outcome &outcome : outcomes)
                    records.append(outcome.records);
                // The stored rows of the pages follow their meta.json, on
                // the store's thread.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, records] {
                        if (self && self->m_modelContainer)
                            CrawlPageAdder::refreshStoredRecordsAndIndex(
                                records, self->m_modelContainer->mainContext());
                        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
                    },
                    Qt::QueuedConnection);
            });
            scheduleDeferredMaintenance();
        }
    }

    setInitialized();
    NotificationCenter::shared().post(QStringLiteral("AppStateInitialized"));
    if (StoreContainerPtr container = m_modelContainer) {
        auto cache = services.itemListCache;
        QTimer::singleShot(0, this, [cache, container] { cache->prewarm(container); });
    }
}

QCoro::Task<> AppLifecycleManager::reinitialize(QString libraryRoot)
{
    QPointer<AppLifecycleManager> self(this);
    const LifecycleServices services = m_services;

    // Awaited: the new library's folders and index are ready before anything
    // is loaded or indexed, so no work lands in the previous library.
    co_await services.libraryLocation->adoptLibrary(libraryRoot);
    if (!self)
        co_return;
    services.folderLayout->setLibraryRootURL(libraryRoot);
    const LibraryBackupService::Interrupted interrupted = LibraryBackupService::recoverFolders(libraryRoot);
    reinitializeModelContainer(libraryRoot);
    if (libraryStoreRefused()) {
        closeLibraryWithoutStore();
        co_return;
    }
    services.collections->setLibraryURL(libraryRoot);
    services.collections->initializeCollectionsDirectory();

    const std::optional<QString> root = services.libraryLocation->libraryRootURL();
    if (!root)
        co_return;
    co_await loadLibraryAfterRestore(*root, interrupted);
    if (!self)
        co_return;
    co_await validateCollections(m_modelContainer);
    if (!self)
        co_return;
    services.sync->start(*root, m_modelContainer);
}

QCoro::Task<> AppLifecycleManager::loadLibrary(QString libraryRoot)
{
    QPointer<AppLifecycleManager> self(this);
    auto loader = m_services.libraryLoader;
    co_await loader->loadLibrary(libraryRoot, m_modelContainer);
    // Whatever way the load ended, no scan runs any longer.
    if (self)
        setLibraryScanProgress(-1);
}

QCoro::Task<> AppLifecycleManager::loadLibraryAfterRestore(QString libraryRoot,
                                                           LibraryBackupService::Interrupted interrupted)
{
    using State = LibraryBackupService::Interrupted::State;
    QPointer<AppLifecycleManager> self(this);
    // The rows describe the folders the replacement moved away: the store is
    // built again from the folders now in place, as the replacement would have.
    if (interrupted.state == State::storeToRebuild && m_modelContainer)
        co_await clearExistingData(m_modelContainer);
    if (!self)
        co_return;
    co_await loadLibrary(libraryRoot);
    if (!self)
        co_return;
    if (interrupted.state == State::storeToRebuild || interrupted.state == State::mergeToResume
        || interrupted.state == State::mergeStopped) {
        // Nothing else has run in this library since the crash: whatever a
        // folder swap left half way is that restore's, however new (its
        // staged backup stays, named by its record).
        sweepStagingLeftovers(libraryRoot, m_timing.now(), std::chrono::seconds(0));
        auto backup = LibraryBackupService::shared();
        co_await backup->complete(libraryRoot, interrupted, m_modelContainer);
        if (!self)
            co_return;
    }
    QString message;
    switch (interrupted.state) {
    case State::none:
        co_return;
    case State::rolledBack:
        message = tr("The replacement of your library from a backup was interrupted. It has been undone: your library "
                     "is as it was before.");
        break;
    case State::storeToRebuild:
        message = tr("The replacement of your library from a backup was interrupted. It has now been completed; your "
                     "previous library is in the library's trash.");
        break;
    case State::mergeToResume:
        message = tr("The restore of a backup into your library was interrupted. It has now been completed.");
        break;
    case State::mergeStopped:
        message = interrupted.itemsDone > 0
            ? tr("The restore of a backup into your library was interrupted after %1 of %n items. Every item of "
                 "your library is still there; restore the backup again to bring in the rest.",
                 nullptr, int(std::min<qint64>(interrupted.itemCount, INT_MAX)))
                  .arg(QLocale().toString(interrupted.itemsDone))
            : tr("The restore of a backup into your library was interrupted before any item was brought in. Every "
                 "item of your library is still there; restore the backup again to bring its items in.");
        break;
    case State::stuck:
        message = tr("A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more "
                     "was changed; nothing will be cleaned up while its record %1 remains.")
                      .arg(RestoreJournal::path(libraryRoot), interrupted.error);
        break;
    }
    NotificationCenter::shared().post(QStringLiteral("LibraryRestoreRecovered"),
                                      {{QStringLiteral("message"), message}});
}

void AppLifecycleManager::setLibraryScanProgress(int itemsLoaded)
{
    if (m_libraryScanProgress == itemsLoaded)
        return;
    m_libraryScanProgress = itemsLoaded;
    emit libraryScanProgressChanged(itemsLoaded);
}

QCoro::Task<> AppLifecycleManager::validateCollections(StoreContainerPtr container)
{
    const std::optional<QString> root = m_services.libraryLocation->libraryRootURL();
    if (!root) {
        Log::warning(QStringLiteral("Cannot validate collections: no library URL set"));
        co_return;
    }
    auto collections = m_services.collections;
    co_await collections->validateCollections(*root, container);
}

QCoro::Task<> AppLifecycleManager::clearExistingData(StoreContainerPtr container)
{
    auto store = m_services.objectStore;
    const auto reset = co_await store->resetDatabase(container);
    if (!reset)
        Log::error(QStringLiteral("Failed to clear existing data: ") + reset.error());
}

int AppLifecycleManager::sweepStagingLeftovers(const QString &libraryRoot, const QDateTime &now,
                                               std::chrono::seconds ageLimit)
{
    const QDateTime cutoff = now.addSecs(-ageLimit.count());
    int count = 0;
    // A restore that has not ended still needs its staged backup.
    QSet<QString> kept;
    for (const QString &path : RestoreJournal::protectedPathsOf(libraryRoot))
        kept.insert(standardized(path));
    if (kept.contains(standardized(libraryRoot)))
        return 0;

    const QFileInfoList rootEntries = QDir(libraryRoot).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : rootEntries) {
        if (entry.fileName().startsWith(rootStagingPrefix) && !kept.contains(standardized(entry.absoluteFilePath()))
            && removeIfOld(entry, cutoff))
            ++count;
    }

    int pagesRecovered = 0;
    const QFileInfo archiv(QDir(libraryRoot).filePath(QStringLiteral("Archiv")));
    if (archiv.isDir() && !archiv.isSymLink())
        sweepSyncStaging(archiv.absoluteFilePath(), cutoff, count, pagesRecovered);

    if (count > 0)
        Log::cleanup(QStringLiteral("Swept %1 staging leftover(s) from interrupted sync/import").arg(count));
    if (pagesRecovered > 0)
        Log::cleanup(QStringLiteral("Dealt with %1 page file(s) left by an interrupted removal of images").arg(pagesRecovered));
    return count + pagesRecovered;
}

void AppLifecycleManager::scheduleTrashCleanup()
{
    Log::warning(QStringLiteral("Periodic collection validation disabled to prevent UI conflicts"));
    QTimer::singleShot(m_timing.firstPurgeDelay, this, &AppLifecycleManager::runPurge);
    // Never stopped: the daily purge lasts as long as the process.
    auto *daily = new QTimer(this);
    daily->setInterval(m_timing.purgeInterval);
    connect(daily, &QTimer::timeout, this, &AppLifecycleManager::runPurge);
    daily->start();
}

void AppLifecycleManager::runPurge()
{
    auto layout = m_services.folderLayout;
    const int days = m_timing.trashAgeDays;
    QThreadPool::globalInstance()->start([layout, days] {
        if (auto purged = layout->purgeTrash(days); !purged)
            Log::warning(QStringLiteral("Trash cleanup failed: ") + purged.error());
    });
}

void AppLifecycleManager::scheduleDeferredMaintenance()
{
    const StoreContainerPtr container = m_modelContainer;
    QTimer::singleShot(m_timing.repairDelay, this, [this, container] { runDeferredRepairs(container); });
}

QCoro::Task<> AppLifecycleManager::runDeferredRepairs(StoreContainerPtr container)
{
    // A restore under way holds memberships and rows that do not match yet:
    // a repair would "mend" what the restore is about to complete.
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    const QPointer<AppLifecycleManager> self(this);
    while (gate.isClosed()) {
        auto reopened = qCoro(&gate, &LibrarySwapGate::reopened);
        co_await std::move(reopened);
        // The library may have been closed meanwhile.
        if (!self)
            co_return;
    }
    // Each repair reports its own failures; one failing does not stop the next.
    auto collections = m_services.collections;
    co_await collections->runCrawlMembershipRepair(container);
    collections->migrateSmartCollections(container);
    co_await collections->runCollectionMembershipRepair(container);
    collections->removeLegacyInboxCollection(container);
}

bool AppLifecycleManager::libraryStoreRefused() const
{
    // The store's own recovery answers what it can with a file or a store in
    // memory; an error that still reaches us (a store of a newer version) means
    // the library's store is not to be used at all.
    return storeIsInMemory() && !m_initializationError.isEmpty();
}

void AppLifecycleManager::closeLibraryWithoutStore()
{
    // Nothing is loaded into the store in memory, and with no library root for
    // the folder layout nothing writes item folders that no store would record.
    Log::warning(QStringLiteral("AppLifecycleManager: the library's store is not open — the library is not loaded"));
    m_services.folderLayout->setLibraryRootURL(std::nullopt);
}

void AppLifecycleManager::setInitialized()
{
    const bool changed = !m_isInitialized;
    m_isInitialized = true;
    if (changed)
        emit isInitializedChanged(true);
}

void AppLifecycleManager::setInitializationError(const QString &error)
{
    m_initializationError = error;
    emit initializationErrorChanged(error);
}
