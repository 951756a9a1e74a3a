// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include "BackupArchive.h"
#include "LibraryRestoreApplier.h"
#include "RestoreCounters.h"

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/ItemStore.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <system_error>

namespace {

const QString archivName = QStringLiteral("Archiv");
const QString collectionsName = QStringLiteral("Collections");

void removeTree(const QString &path)
{
    std::error_code error;
    std::filesystem::remove_all(LibraryFileOps::toPath(path), error);
}

QCoro::Task<> removeInBackground(QString path)
{
    // Named: GCC mishandles a lambda's captures inside a co_await expression.
    auto removing = QtConcurrent::run([path] { removeTree(path); });
    co_await removing;
}

QString standardized(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// depth: that of `folder` below Archiv (0 for Archiv itself).
void walkArchiv(const QString &folder, const QString &relative, int depth, bool wantItems, QStringList &found)
{
    if (depth > LibraryBackupService::maxListedDepth)
        return;
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown || !entry.isFolder)
            continue;
        const QString path = relative.isEmpty() ? entry.name : relative + QLatin1Char('/') + entry.name;
        if (LibraryFileOps::exists(entry.path + QStringLiteral("/meta.json"))) {
            if (wantItems)
                found.append(entry.path);
            continue;
        }
        if (!wantItems)
            found.append(path);
        walkArchiv(entry.path, path, depth + 1, wantItems, found);
    }
}

void findCollectionFiles(const QString &folder, QStringList &found)
{
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        if (!entry.typeKnown || entry.isSymLink)
            continue;
        if (entry.isFolder)
            findCollectionFiles(entry.path, found);
        else if (entry.name == CollectionMetadata::fileName())
            found.append(entry.path);
    }
}

} // namespace

LibraryBackupService::LibraryBackupService() = default;

LibraryBackupService::LibraryBackupService(Environment environment) : m_environment(std::move(environment)) {}

std::shared_ptr<LibraryBackupService> LibraryBackupService::shared()
{
    static const std::shared_ptr<LibraryBackupService> service = std::make_shared<LibraryBackupService>();
    return service;
}

FileStructureManager &LibraryBackupService::layout() const
{
    return m_environment.layout ? *m_environment.layout : FileStructureManager::shared();
}

CollectionManager &LibraryBackupService::collections() const
{
    return m_environment.collections ? *m_environment.collections : CollectionManager::shared();
}

SyncChangeRecorder &LibraryBackupService::recorder() const
{
    return m_environment.recorder ? *m_environment.recorder : SyncChangeRecorder::shared();
}

QDateTime LibraryBackupService::now() const
{
    return m_environment.clock ? m_environment.clock() : QDateTime::currentDateTimeUtc();
}

QString LibraryBackupService::temporaryDirectory() const
{
    return m_environment.temporaryDirectory.isEmpty() ? QDir::tempPath() : m_environment.temporaryDirectory;
}

void LibraryBackupService::reseed(bool force) const
{
    if (m_environment.reseed)
        m_environment.reseed(force);
}

QString LibraryBackupService::backupFileName(const QDate &date)
{
    return QStringLiteral("Pellorin-Backup-") + QLocale().toString(date, QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".zip");
}

// --- Export ---

QCoro::Task<Expected<QString, BackupError>> LibraryBackupService::exportBackup(Progress progress)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    const QString folder = temporaryDirectory();
    const QString version = QCoreApplication::applicationVersion();
    const QString appVersion = version.isEmpty() ? QStringLiteral("?") : version;
    const std::function<QDateTime()> clock =
        m_environment.clock ? m_environment.clock : std::function<QDateTime()>(&QDateTime::currentDateTimeUtc);
    const QString libraryRoot = *root;

    auto writing = QtConcurrent::run([=]() -> Expected<QString, BackupError> {
        const QString target = folder + QLatin1Char('/') + backupFileName(clock().toLocalTime().date());
        QFile::remove(target);
        const BackupArchive::Collected collected = BackupArchive::collect(libraryRoot);
        BackupManifest manifest;
        manifest.version = 1;
        manifest.appVersion = appVersion;
        manifest.exportedAt = clock();
        manifest.itemCount = collected.itemCount;
        const QString manifestFile = folder + QStringLiteral("/backup-manifest-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
        const auto dropManifest = qScopeGuard([&] { QFile::remove(manifestFile); });
        if (auto written = writeFileAtomically(manifestFile, manifest.encode()); !written)
            return unexpected(BackupError::file(written.error()));
        if (auto archived = BackupArchive::write(target, manifestFile, collected.entries, progress); !archived)
            return unexpected(archived.error());
        return target;
    });
    co_return co_await writing;
}

// --- Restore ---

Expected<BackupManifest, BackupError> LibraryBackupService::readManifest(const QString &zipPath)
{
    return BackupArchive::readManifest(zipPath);
}

Expected<bool, BackupError> LibraryBackupService::extractArchive(const QString &zipPath, const QString &staging)
{
    return BackupArchive::extract(zipPath, staging);
}

QCoro::Task<Expected<BackupImportCounts, BackupError>> LibraryBackupService::importBackup(
    QString zipPath, BackupImportMode mode, AppState &appState, std::shared_ptr<ModelContainer> container,
    Progress progress)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    // A replacement that could not rebuild the store must not begin at all.
    if (mode == BackupImportMode::replace) {
        const auto control = m_environment.storeControl ? m_environment.storeControl(appState) : std::nullopt;
        if (!control || !control->container)
            co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    } else if (!container) {
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
    }

    const QString staging =
        *root + QStringLiteral("/.import-staging-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    auto extracting = QtConcurrent::run([zipPath, staging] { return extractArchive(zipPath, staging); });
    const Expected<bool, BackupError> extracted = co_await extracting;
    if (!extracted) {
        co_await removeInBackground(staging);
        co_return unexpected(extracted.error());
    }
    if (!LibraryFileOps::exists(staging + QLatin1Char('/') + archivName)) {
        co_await removeInBackground(staging);
        co_return unexpected(BackupError::noArchiv());
    }

    BackupImportCounts counts;
    if (mode == BackupImportMode::replace) {
        const Expected<bool, BackupError> replaced = co_await replaceLibrary(staging, *root, appState);
        if (!replaced) {
            co_await removeInBackground(staging);
            co_return unexpected(replaced.error());
        }
        reseed(true);
    } else {
        counts = co_await mergeBackup(staging, container, progress);
    }
    co_await removeInBackground(staging);
    co_return counts;
}

QCoro::Task<BackupImportCounts> LibraryBackupService::mergeBackup(QString staging,
                                                                  std::shared_ptr<ModelContainer> container,
                                                                  Progress progress)
{
    RestoreCounters::Scope restoring;
    const BackupItemApplierFactory factory =
        m_environment.applierFactory ? m_environment.applierFactory : LibraryRestoreApplier::factory();
    std::unique_ptr<BackupItemApplier> applier = factory(container);
    const QString archiv = staging + QLatin1Char('/') + archivName;

    const QStringList folders = collectFolders(archiv);
    if (const std::optional<QString> root = layout().libraryRootURL()) {
        LibraryFileOps::makeFolder(*root + QLatin1Char('/') + archivName);
        for (const QString &path : folders) {
            const auto local = SafePath::confine(*root + QLatin1Char('/') + archivName, path);
            if (!local || LibraryFileOps::exists(*local))
                continue;
            if (LibraryFileOps::makeFolder(*local))
                recorder().recordFolder(*local);
        }
    }

    for (const QString &path : folders) {
        const auto bytes = readWholeFile(archiv + QLatin1Char('/') + path + QStringLiteral("/crawl.json"));
        if (!bytes)
            continue;
        const auto header = CrawlManifest::SyncHeader::decode(*bytes);
        if (!header)
            continue;
        co_await applier->applyCrawlManifest(path, header->sessionID, *bytes);
    }

    importCollections(staging + QLatin1Char('/') + collectionsName);

    BackupImportCounts counts;
    const QStringList items = collectItemFolders(archiv);
    const qint64 total = items.size();
    for (qint64 i = 0; i < total; ++i) {
        const QString &folder = items.at(i);
        const QString name = QFileInfo(folder).fileName();
        const auto bytes = readWholeFile(folder + QStringLiteral("/meta.json"));
        auto meta = bytes ? ItemMeta::decode(*bytes) : Expected<ItemMeta, QString>(unexpected(bytes.error()));
        if (!meta) {
            Log::warning(QStringLiteral("Backup import: item at %1 failed: %2").arg(name, meta.error()));
            ++counts.failed;
        } else {
            QStringList paths;
            for (const QString &path : std::as_const(meta->collections)) {
                if (const auto relative = backupCollectionPath(path))
                    paths.append(*relative);
            }
            meta->collections = paths;
            const Expected<SyncApplyResult, QString> applied = co_await applier->applyItem(*meta, folder);
            if (!applied) {
                Log::warning(QStringLiteral("Backup import: item at %1 failed: %2").arg(name, applied.error()));
                ++counts.failed;
            } else if (*applied == SyncApplyResult::applied || *applied == SyncApplyResult::appliedPayloadOnly) {
                ++counts.imported;
            } else {
                ++counts.kept;
            }
        }
        if (i % 10 == 0 && progress)
            progress(i, total);
    }
    applier->flushPendingChanges();
    if (progress)
        progress(total, total);

    importMemberships(staging + QLatin1Char('/') + collectionsName, container);
    collections().initializeCollectionsDirectory();
    postImportNotifications();
    reseed(false);
    co_return counts;
}

QCoro::Task<Expected<bool, BackupError>> LibraryBackupService::replaceLibrary(QString staging, QString libraryRoot,
                                                                              AppState &appState)
{
    const std::optional<LibraryStoreControl> control =
        m_environment.storeControl ? m_environment.storeControl(appState) : std::nullopt;
    if (!control || !control->container)
        co_return unexpected(BackupError(BackupError::Kind::libraryNotAvailable));

    RestoreCounters::Scope restoring;
    SyncChangeRecorder &quietRecorder = recorder();
    quietRecorder.beginSuppression();
    const auto lowerSuppression = qScopeGuard([&quietRecorder] { quietRecorder.endSuppression(); });

    const QString preRestore = libraryRoot + QStringLiteral("/.trash/pre-restore-")
        + QString::number(now().toSecsSinceEpoch());
    if (!QDir().mkpath(preRestore))
        co_return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(preRestore)));

    // Every step is noted so that a failure can put the library back as it
    // was; otherwise it would stay empty with its content in the trash.
    struct Step {
        QString from; // empty: `to` was created
        QString to;
    };
    QList<Step> done;
    const auto rollBack = [&] {
        for (auto step = done.crbegin(); step != done.crend(); ++step) {
            if (step->from.isEmpty())
                QDir().rmdir(step->to);
            else if (auto back = LibraryFileOps::moveWithoutReplacing(step->to, step->from); !back)
                Log::error(QStringLiteral("Restore: could not move %1 back: %2").arg(step->to, back.error()));
        }
        QDir().rmdir(preRestore);
    };
    for (const QString &name : {archivName, collectionsName}) {
        const QString current = libraryRoot + QLatin1Char('/') + name;
        if (LibraryFileOps::exists(current)) {
            const QString aside = preRestore + QLatin1Char('/') + name;
            if (auto moved = LibraryFileOps::moveWithoutReplacing(current, aside); !moved) {
                rollBack();
                co_return unexpected(BackupError::file(moved.error()));
            }
            done.append({current, aside});
        }
        const QString staged = staging + QLatin1Char('/') + name;
        if (LibraryFileOps::exists(staged)) {
            if (auto moved = LibraryFileOps::moveWithoutReplacing(staged, current); !moved) {
                rollBack();
                co_return unexpected(BackupError::file(moved.error()));
            }
            done.append({staged, current});
        } else {
            if (auto made = LibraryFileOps::makeFolder(current); !made) {
                rollBack();
                co_return unexpected(BackupError::file(made.error()));
            }
            done.append({QString(), current});
        }
    }
    LibraryFileOps::makeFolder(libraryRoot + QStringLiteral("/Archiv/Inbox"));

    const std::shared_ptr<ModelContainer> container = control->container;
    co_await control->clearStore();
    co_await control->reloadLibrary(libraryRoot);
    collections().initializeCollectionsDirectory();
    importMemberships(libraryRoot + QLatin1Char('/') + collectionsName, container);

    ModelContext &context = container->mainContext();
    const auto items = context.fetch(FetchDescriptor<Item>{});
    const QDateTime stamp = now();
    QSet<QString> present;
    QList<std::pair<QString, QByteArray>> sidecars;
    for (const auto &item : items.value_or(std::vector<std::shared_ptr<Item>>{})) {
        item->setUpdatedAt(stamp);
        present.insert(item->uuid());
        if (const std::optional<QString> folder = layout().itemDirectory(*item))
            sidecars.append({*folder + QStringLiteral("/meta.json"), ItemMeta::from(*item).encode()});
    }
    // Each atomic write waits for the disk; side by side the waits overlap.
    // Sync hears nothing of these writes: the re-seed that follows offers
    // every item anyway.
    auto restamping = QtConcurrent::run([sidecars] {
        QtConcurrent::blockingMap(sidecars, [](const std::pair<QString, QByteArray> &sidecar) {
            if (LibraryFileOps::exists(sidecar.first) && !LibraryFileOps::existsNotLink(sidecar.first))
                QFile::remove(sidecar.first);
            if (auto written = writeFileAtomically(sidecar.first, sidecar.second); !written)
                Log::warning(QStringLiteral("Restore: ") + written.error());
        });
    });
    co_await restamping;
    context.save();

    // Rows of items the backup does not hold would otherwise stay findable.
    Corlith::SearchIndexManager *index =
        m_environment.searchIndex ? m_environment.searchIndex : &Corlith::SearchIndexManager::shared();
    QThreadPool::globalInstance()->start([index, present] {
        if (!index->isOpen())
            return;
        const QSet<QString> indexed = index->indexedItemIDs();
        for (const QString &uuid : indexed) {
            if (!present.contains(uuid))
                index->remove(uuid);
        }
    });

    postImportNotifications();
    co_return true;
}

// --- Steps of a merge ---

QStringList LibraryBackupService::collectFolders(const QString &archiv)
{
    QStringList found;
    walkArchiv(archiv, QString(), 0, false, found);
    return found;
}

QStringList LibraryBackupService::collectItemFolders(const QString &archiv)
{
    QStringList found;
    walkArchiv(archiv, QString(), 0, true, found);
    return found;
}

std::optional<QString> LibraryBackupService::relativePath(const QString &path, const QString &base)
{
    const QString child = standardized(path);
    const QString parent = standardized(base);
    if (child == parent)
        return QString();
    if (child.startsWith(parent + QLatin1Char('/')))
        return child.mid(parent.size() + 1);
    return std::nullopt;
}

std::optional<QString> LibraryBackupService::backupCollectionPath(const QString &path)
{
    const QString marker = QStringLiteral("/Collections/");
    const qsizetype at = path.indexOf(marker);
    if (at >= 0) {
        const QString rest = path.mid(at + marker.size());
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    if (path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path;
}

void LibraryBackupService::importCollections(const QString &stagedCollections)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root)
        return;
    const QString libraryCollections = *root + QLatin1Char('/') + collectionsName;
    QStringList files;
    findCollectionFiles(stagedCollections, files);
    for (const QString &file : std::as_const(files)) {
        const auto relative = relativePath(QFileInfo(file).absolutePath(), stagedCollections);
        if (!relative || relative->isEmpty())
            continue;
        const auto target = SafePath::confine(libraryCollections, *relative);
        if (!target) {
            Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, target.error()));
            continue;
        }
        if (LibraryFileOps::exists(*target + QLatin1Char('/') + CollectionMetadata::fileName()))
            continue;
        const auto written = [&]() -> Expected<CollectionMetadata, QString> {
            if (auto made = LibraryFileOps::makeFolder(*target); !made)
                return unexpected(made.error());
            const auto bytes = readWholeFile(file);
            if (!bytes)
                return unexpected(bytes.error());
            auto metadata = CollectionMetadata::decode(*bytes);
            if (!metadata)
                return metadata;
            metadata->items.clear();
            if (auto saved = metadata->write(*target); !saved)
                return unexpected(saved.error());
            return metadata;
        }();
        if (!written) {
            Log::warning(QStringLiteral("Backup import: collection %1 failed: %2").arg(*relative, written.error()));
            continue;
        }
        recorder().recordCollectionUpsert(*target, *written, false);
    }
}

void LibraryBackupService::importMemberships(const QString &collectionsFolder,
                                             const std::shared_ptr<ModelContainer> &container)
{
    const std::optional<QString> root = layout().libraryRootURL();
    if (!root || !container)
        return;
    const QString libraryCollections = QDir::cleanPath(*root + QLatin1Char('/') + collectionsName);
    ModelContext &context = container->mainContext();
    QStringList files;
    findCollectionFiles(collectionsFolder, files);
    for (const QString &file : std::as_const(files)) {
        const auto relative = relativePath(QFileInfo(file).absolutePath(), collectionsFolder);
        if (!relative)
            continue;
        QString target = libraryCollections;
        if (!relative->isEmpty()) {
            const auto confined = SafePath::confine(libraryCollections, *relative);
            if (!confined)
                continue;
            target = QDir::cleanPath(*confined);
        }
        const auto bytes = readWholeFile(file);
        if (!bytes)
            continue;
        const auto metadata = CollectionMetadata::decode(*bytes);
        if (!metadata)
            continue;
        for (const QString &uuid : metadata->items) {
            const auto fetched = ItemStore::fetch(uuid, context);
            if (!fetched || !*fetched)
                continue;
            const std::shared_ptr<Item> item = *fetched;
            if (auto added = collections().addItem(uuid, target, true);
                !added && added.error().kind() != CollectionError::Kind::itemAlreadyInCollection) {
                Log::warning(QStringLiteral("Backup import: membership %1 → %2 failed: %3")
                                 .arg(uuid, *relative, added.error().message()));
                continue;
            }
            QStringList paths = item->collections();
            if (!paths.contains(target)) {
                paths.append(target);
                item->setCollections(paths);
                context.save();
                layout().writeMetadata(*item);
            }
        }
    }
}

void LibraryBackupService::postImportNotifications()
{
    ItemStore::postRefreshItemList();
    ItemStore::postRefreshArchivFolders();
    NotificationCenter::shared().post(QStringLiteral("LibraryImported"));
}
