// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/DatabaseManager.h"

#include "Pellorin/library/model/ArchiveTask.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/library/model/Snapshot.h"
#include "platform/core/Log.h"
#include "searchindex/SearchIndexManager.h"
#include "platform/core/NotificationCenter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The store lives at Database/Model.sqlite below the library root. The same file name directly in
// the root marks the legacy layout that migrateLegacyRootStore() looks for.
const QString storeFileName = QStringLiteral("Model.sqlite");
const QString databaseFolderName = QStringLiteral("Database");
// The main file, then SQLite's shared-memory and write-ahead-log files. They have to move
// together, because committed transactions may still exist only in the -wal file. The empty suffix
// stands first so that the loops below handle the main file before its companions.
const QStringList storeSuffixes { QString(), QStringLiteral("-shm"), QStringLiteral("-wal") };

// An empty URL selects the default library. Any other has to be a file URL, as toLocalFile()
// returns an empty string for other schemes.
QString rootOf(const QUrl &libraryURL)
{
    return libraryURL.isEmpty() ? DatabaseManager::defaultLibraryPath() : libraryURL.toLocalFile();
}

// A free name beside the store for files set aside: "Model.sqlite.<reason>-<UTC time>".
// They stay in the Database folder, where no purge reaches them, and a name
// never replaces an earlier one. The journal suffixes follow the name so SQLite
// pairs them again when the file is opened by hand.
QString setAsideBase(const QString &databaseFolder, const QString &reason)
{
    // The stamp has a resolution of one second, so two files set aside within the same second
    // would share a name; the loop below then tries the endings ".2", ".3" and so on.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString first = QDir(databaseFolder).filePath(storeFileName + QLatin1Char('.') + reason + QLatin1Char('-') + stamp);
    QString base = first;
    // A name counts as taken if any of its three files exists. A leftover -wal alone would
    // otherwise end up beside a main file it does not belong to.
    for (int n = 2; std::any_of(storeSuffixes.begin(), storeSuffixes.end(),
             [&](const QString &suffix) { return QFileInfo::exists(base + suffix); });
         ++n)
        base = first + QLatin1Char('.') + QString::number(n);
    return base;
}

} // namespace

DatabaseManager::DatabaseManager(QObject *parent)
    : QObject(parent)
{
}

DatabaseManager::~DatabaseManager() = default;

DatabaseManager &DatabaseManager::shared()
{
    // Created on first use and never deleted, so it is still there for code that runs during
    // static destruction.
    static DatabaseManager *instance = new DatabaseManager;
    return *instance;
}

Schema DatabaseManager::makeSchema()
{
    // An entity added here also needs a place in the list of performReset(), or its rows survive a
    // reset.
    return Schema(QStringLiteral("1.0.0"),
        { &Item::entityDescription(), &Snapshot::entityDescription(), &Collection::entityDescription(),
            &ArchiveTask::entityDescription(), &SmartCollection::entityDescription() });
}

QString DatabaseManager::defaultLibraryPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    // The fallback applies only when the platform reports no documents location at all.
    const QString base = documents.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : documents.first();
    return QDir(base).filePath(QStringLiteral("Pellorin"));
}

QUrl DatabaseManager::storeURL(const QUrl &libraryURL)
{
    return QUrl::fromLocalFile(
        QDir(rootOf(libraryURL)).filePath(databaseFolderName + QLatin1Char('/') + storeFileName));
}

QUrl DatabaseManager::storeURL()
{
    const QString root = rootOf(m_libraryURL);
    // Has to run before the store is opened. Otherwise a new store would be created in the
    // Database folder, and the legacy one would later be parked beside it instead of becoming the
    // store.
    migrateLegacyRootStore(root);
    // A chosen library that is missing (an unmounted drive, a moved folder) must
    // not reappear as an empty folder just because its store was looked for:
    // the open then fails and the store is held in memory. The default
    // location is ours to create, as a first launch has no library yet.
    if (m_libraryURL.isEmpty())
        QDir(root).mkpath(databaseFolderName);
    else if (QFileInfo(root).isDir())
        QDir(root).mkdir(databaseFolderName);
    return storeURL(m_libraryURL);
}

void DatabaseManager::migrateLegacyRootStore(const QString &libraryRoot)
{
    const QDir root(libraryRoot);
    // Nothing to do on most calls. Returning here also means that a missing library folder is not
    // created by the mkpath() further down.
    if (!QFileInfo::exists(root.filePath(storeFileName)))
        return;
    const QString databaseFolder = root.filePath(databaseFolderName);

    // Both layouts hold a store: the one in the Database folder stays in use, and the root files
    // are renamed out of the way, not merged.
    if (QFileInfo::exists(QDir(databaseFolder).filePath(storeFileName))) {
        // Kept beside the store rather than in .trash, whose purge would delete it unseen.
        const QString parked = setAsideBase(databaseFolder, QStringLiteral("legacy"));
        for (const QString &suffix : storeSuffixes) {
            const QString source = root.filePath(storeFileName + suffix);
            if (QFileInfo::exists(source))
                QFile::rename(source, parked + suffix);
        }
        Log::warning(QStringLiteral("Parked legacy root store as %1 — Database/Model.sqlite already exists in %2")
                         .arg(QFileInfo(parked).fileName(), libraryRoot));
        return;
    }

    // Names already moved, kept so that a failure part way can be undone and the main file is not
    // left apart from its journal.
    QStringList moved;
    QString failure;
    if (!root.mkpath(databaseFolderName)) {
        failure = QStringLiteral("cannot create ") + databaseFolder;
    } else {
        for (const QString &suffix : storeSuffixes) {
            const QString name = storeFileName + suffix;
            const QString source = root.filePath(name);
            if (!QFileInfo::exists(source))
                continue;
            const QString target = QDir(databaseFolder).filePath(name);
            QFile file(source);
            // QFile::rename() does not overwrite, so a stray -wal already in the Database folder
            // makes this fail and leads to the rollback.
            if (!file.rename(target)) {
                failure = QStringLiteral("cannot move %1 to %2: %3").arg(source, target, file.errorString());
                break;
            }
            moved.append(name);
        }
    }
    if (failure.isEmpty()) {
        Log::success(QStringLiteral("Migrated legacy root store into ") + databaseFolder);
        return;
    }
    // Undone in reverse. If the -wal file could not be moved, the -shm file goes back first and
    // the main file last.
    for (auto it = moved.crbegin(); it != moved.crend(); ++it)
        QFile::rename(QDir(databaseFolder).filePath(*it), root.filePath(*it));
    Log::error(QStringLiteral("Legacy store migration failed (rolled back): ") + failure);
}

DatabaseManager::ContainerResult DatabaseManager::openContainer(const Schema &schema, const QUrl &storeURL)
{
    return ModelContainer::open(schema, ModelConfiguration::file(storeURL.toLocalFile()));
}

// Picks the library, tries its store on disk, and turns a failed open into one of three answers by
// the error: refuse, set aside and recreate, or hold in memory. A caller that gets a container can
// learn from initializationError() whether a store in memory has been used.
DatabaseManager::ContainerResult DatabaseManager::createModelContainer(const QUrl &libraryURL)
{
    // The argument wins over the provider, and an empty result from both means the default
    // location. This must be set before storeURL() is called, which reads m_libraryURL.
    m_libraryURL = !libraryURL.isEmpty() ? libraryURL : (m_libraryRootProvider ? m_libraryRootProvider() : QUrl());
    const Schema schema = makeSchema();
    const QUrl url = storeURL();
    auto container = openContainer(schema, url);
    if (container)
        return container;
    Log::info(QStringLiteral("Failed to initialize model container: ") + container.error().message());
    if (container.error().code() == ObjectStoreError::Code::newerSchema) {
        // Setting it aside would lose the newer program's library to a purge, and a
        // store in memory would let captures write folders it never records.
        Log::error(QStringLiteral("Refusing the store %1: %2. It is left as it is; update Pellorin to open it.")
                       .arg(url.toLocalFile(), container.error().detail()));
        return container;
    }
    // The newer-schema case has already returned above, so such a store cannot reach the step that
    // moves files aside, whatever isMigrationError() would say of it.
    if (isMigrationError(container.error())) {
        Log::info(QStringLiteral("Attempting to recover from migration error..."));
        return recreateStoreAfterMigrationError(schema, url);
    }
    Log::info(QStringLiteral("Creating fallback in-memory container..."));
    // Reached for instance when the chosen library folder is missing: storeURL() creates no
    // Database folder there, so the open has no place for its file.
    return createInMemoryContainer(schema);
}

DatabaseManager::ContainerResult DatabaseManager::recreateStoreAfterMigrationError(
    const Schema &schema, const QUrl &storeURL)
{
    const QString path = storeURL.toLocalFile();
    // Chosen once for all files, so the main file and its journals keep a common base name.
    const QString aside = setAsideBase(QFileInfo(path).absolutePath(), QStringLiteral("unreadable"));
    Log::info(QStringLiteral("Moving database files aside at: ") + path);

    QString failure;
    QStringList moved; // pairs of (from, to)
    for (const QString &suffix : storeSuffixes) {
        const QString source = path + suffix;
        if (!QFileInfo::exists(source))
            continue;
        const QString target = aside + suffix;
        QFile file(source);
        if (!file.rename(target)) {
            failure = QStringLiteral("cannot move %1 to %2: %3").arg(source, target, file.errorString());
            break;
        }
        moved << source << target;
    }
    // The list holds two entries per file, so it is walked back in steps of two. With two files
    // moved its size is 4: i is 2 and then 0, renaming moved[3] to moved[2] and moved[1] to
    // moved[0]. With nothing moved i starts at -2 and the loop is skipped, which needs the signed
    // index.
    if (!failure.isEmpty()) {
        // Nothing is deleted: put back what moved and hold the store in memory instead.
        for (qsizetype i = moved.size() - 2; i >= 0; i -= 2)
            QFile::rename(moved[i + 1], moved[i]);
        Log::error(QStringLiteral("Could not move the unreadable store aside: ") + failure);
        return createInMemoryContainer(schema);
    }
    // moved[1] is the new path of the first file moved, which is the main file whenever it
    // existed.
    if (!moved.isEmpty())
        Log::cleanup(QStringLiteral("Moved unreadable store to ") + moved[1]);

    // The path is free now, so this creates an empty store. If that fails too, the error goes to
    // the caller, with no further fallback to memory.
    auto container = openContainer(schema, storeURL);
    if (container) {
        Log::info(QStringLiteral("Successfully created new database after migration error"));
        return container;
    }
    Log::info(QStringLiteral("Failed to create new database after migration error: ") + container.error().message());
    return container;
}

DatabaseManager::ContainerResult DatabaseManager::createInMemoryContainer(const Schema &schema)
{
    auto container = ModelContainer::open(schema, ModelConfiguration::inMemory());
    if (container) {
        // Set only after the open succeeded, and before the signal, so listeners read the new
        // value. The signal is sent on each fallback, even if the value was already set.
        m_initializationError = DatabaseError::fallbackToInMemory();
        emit initializationErrorChanged();
    }
    return container;
}

void DatabaseManager::resetDatabase(std::shared_ptr<ModelContainer> container, ResetCompletion completion)
{
    // Completes at once, on the caller's thread and before this method returns.
    if (!container) {
        if (completion)
            completion(ObjectStoreError(ObjectStoreError::Code::invalidRequest, QStringLiteral("no container")));
        return;
    }
    // The main context is used on the container's thread: directly if the caller is already there,
    // otherwise through a queued call. The captured pointer keeps the container alive until that
    // call has run, and this manager must outlive it as well.
    if (QThread::currentThread() == container->thread()) {
        performReset(container, completion);
        return;
    }
    QMetaObject::invokeMethod(
        container.get(), [this, container, completion] { performReset(container, completion); }, Qt::QueuedConnection);
}

void DatabaseManager::performReset(const std::shared_ptr<ModelContainer> &container, const ResetCompletion &completion)
{
    ModelContext &context = container->mainContext();
    const std::vector<const EntityDescription *> order { &Item::entityDescription(), &Collection::entityDescription(),
        &SmartCollection::entityDescription(), &Snapshot::entityDescription(), &ArchiveTask::entityDescription() };
    // Deleted in SQL, model by model: a library of many thousand items is
    // emptied without reading every row into objects first.
    for (const EntityDescription *entity : order) {
        // The first failure ends the reset before save(), so the index stays as it is and no
        // notification is posted.
        auto removed = context.deleteAll(*entity);
        if (!removed) {
            if (completion)
                completion(removed.error());
            return;
        }
    }
    auto saved = context.save();
    if (!saved) {
        if (completion)
            completion(saved.error());
        return;
    }
    // Left alone, the index would still find the items that are gone.
    Corlith::SearchIndexManager &index = m_searchIndex ? *m_searchIndex : Corlith::SearchIndexManager::shared();
    // Reached only after a successful save, so a failed reset does not empty the index. An
    // exception here is logged and does not turn the reset into a failure, as the rows are already
    // deleted.
    if (index.isOpen()) {
        try {
            index.removeAll();
        } catch (const std::exception &error) {
            Log::error(QStringLiteral("Failed to clear the search index: ") + QString::fromUtf8(error.what()));
        }
    }
    NotificationCenter::shared().post(QStringLiteral("DatabaseReset"));
    // Success is reported through the event loop of this manager's thread, while the errors above
    // are reported directly from the container's thread. With this manager as the context object,
    // the completion is dropped if the manager is destroyed within the 500 ms.
    QTimer::singleShot(500, this, [completion] {
        if (completion)
            completion(std::nullopt);
    });
}
