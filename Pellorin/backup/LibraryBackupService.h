// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BackupArchive.h"
#include "BackupError.h"
#include "BackupImportCounts.h"
#include "BackupImportMode.h"
#include "BackupItemApplier.h"
#include "BackupManifest.h"

#include "platform/core/Expected.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppState;
struct RestoreJournal;
class CollectionManager;
class FileStructureManager;
class ModelContainer;
class SyncChangeRecorder;
namespace Corlith {
class SearchIndexManager;
}

// What a replacement needs of the program's store: its container, a way to
// empty it and a way to load the library into it again. The program installs
// it, since the backup cannot reach the application state itself.
struct LibraryStoreControl {
    std::shared_ptr<ModelContainer> container;
    std::function<QCoro::Task<>()> clearStore;
    std::function<QCoro::Task<>(QString libraryRoot)> reloadLibrary;
};

// The library's backup to one ZIP file and its restore, by merge or by
// replacement. Keeps no state between calls. The ZIP handed to a restore is
// outside input: nothing in it is trusted until checked.
class LibraryBackupService
{
public:
    using Progress = std::function<void(qint64 position, qint64 total)>;

    struct Environment {
        FileStructureManager *layout = nullptr;        // the process's when none
        CollectionManager *collections = nullptr;      // the process's when none
        SyncChangeRecorder *recorder = nullptr;        // the process's when none
        Corlith::SearchIndexManager *searchIndex = nullptr; // the process's when none
        // The applier of one merge (the program installs sync's); a merge is
        // refused without one.
        BackupItemApplierFactory applierFactory;
        // Offers the library to sync again after a restore (force: everything).
        std::function<void(bool force)> reseed;
        // The store behind the application state; nothing while there is none.
        std::function<std::optional<LibraryStoreControl>(AppState &)> storeControl;
        std::function<QDateTime()> clock;              // now, when empty
        // Hears how long each step of a restore took ("unpack", "read",
        // "collections", "apply", "memberships", "removal"), on the main thread.
        std::function<void(const QString &phase, qint64 milliseconds)> phaseTimed;
        QString temporaryDirectory;                    // the system's when empty
        // Runs on the export's thread once the library is listed, before any
        // entry is read (tests delete items there).
        std::function<void()> exportListed;
        // Items a merge applies per store save.
        qsizetype mergeBatchSize = 250;
    };

    LibraryBackupService();
    explicit LibraryBackupService(Environment environment);
    virtual ~LibraryBackupService() = default;

    // The program's one service; the program fills its environment at start-up.
    static std::shared_ptr<LibraryBackupService> shared();
    Environment &environment() { return m_environment; }

    // --- Export ---

    // Writes "Archiv" and "Collections" of the open library into a new ZIP in
    // the temporary folder and returns its path; the caller owns the file.
    // `progress` is called on the worker thread.
    QCoro::Task<Expected<QString, BackupError>> exportBackup(Progress progress);
    // "Pellorin-Backup-<yyyy-MM-dd>.zip", the date in the user's locale.
    static QString backupFileName(const QDate &date);

    // --- Reading and restoring ---

    virtual Expected<BackupManifest, BackupError> readManifest(const QString &zipPath);
    // Merge: the counts; replace: zeros. `progress` is called on the main thread.
    virtual QCoro::Task<Expected<BackupImportCounts, BackupError>> importBackup(
        QString zipPath, BackupImportMode mode, AppState &appState, std::shared_ptr<ModelContainer> container,
        Progress progress);
    // The same with the store handed in directly (its container serves a merge too).
    QCoro::Task<Expected<BackupImportCounts, BackupError>> importBackup(QString zipPath, BackupImportMode mode,
                                                                        LibraryStoreControl store, Progress progress);

    // --- A restore interrupted by the end of the process ---

    // What a launch found of a restore that did not end.
    struct Interrupted {
        enum class State {
            none,            // no restore was under way
            rolledBack,      // the library is as it was before it; nothing more to do
            storeToRebuild,  // a replacement's folders are in place: empty the store, load it, then `complete`
            mergeToResume,   // a merge stopped part way: load the library, then `complete`
            mergeStopped,    // a merge stopped while still unpacking: load the library, then `complete`
                             // ends the batch under way and sweeps the rest
            stuck,           // its record cannot be read, or a folder cannot be moved back: left as it is
        };
        State state = State::none;
        QString error;
        // mergeStopped: the items brought in, of those the backup holds.
        qint64 itemsDone = 0;
        qint64 itemCount = 0;
    };
    // Run at launch before anything reads the library: puts the folders of an
    // interrupted restore back, or leaves them for `complete` to go forward.
    static Interrupted recoverFolders(const QString &libraryRoot);
    // After the store is open (and, for a replacement, emptied and loaded
    // again): brings the restore to its end and removes its record.
    QCoro::Task<> complete(QString libraryRoot, Interrupted interrupted, std::shared_ptr<ModelContainer> container);

    // --- The steps of a restore ---

    static Expected<bool, BackupError> extractArchive(const QString &zipPath, const QString &staging,
                                                      const BackupArchive::RecordRewrite &rewriteRecord = {},
                                                      const BackupArchive::ItemsUnpacked &itemsUnpacked = {});
    // `applier`: the one the records were unpacked for (a new one when none);
    // `unpacked`: the records as they were unpacked (read from disk when none).
    // `feed`: item folders handed over while the backup is still being
    // unpacked, applied meanwhile (the rest once it has ended).
    struct UnpackedRecords;
    struct MergeFeed;
    struct MergeState;
    QCoro::Task<BackupImportCounts> mergeBackup(QString staging, std::shared_ptr<ModelContainer> container,
                                                Progress progress, std::shared_ptr<BackupItemApplier> applier = {},
                                                std::shared_ptr<const UnpackedRecords> unpacked = {},
                                                std::shared_ptr<MergeFeed> feed = {});
    QCoro::Task<Expected<bool, BackupError>> replaceLibrary(QString staging, QString libraryRoot, AppState &appState);
    QCoro::Task<Expected<bool, BackupError>> replaceLibrary(QString staging, QString libraryRoot,
                                                            LibraryStoreControl control);
    // Folders below a staged Archiv without a meta.json, parents first, down
    // to 12 levels; and the item folders, found the same way.
    static QStringList collectFolders(const QString &archiv);
    static QStringList collectItemFolders(const QString &archiv);
    QCoro::Task<> importCollections(QString stagedCollections);
    // `given`: memberships (uuid -> collection folders) the item and the
    // collection already hold, left out.
    QCoro::Task<> importMemberships(QString collectionsFolder, std::shared_ptr<ModelContainer> container,
                                    QHash<QString, QStringList> given = {});
    // `path` below `base` ("" for `base` itself), links resolved; nothing when outside.
    static std::optional<QString> relativePath(const QString &path, const QString &base);
    // A sidecar's collection path as the backup's library wrote it, made
    // relative to its Collections folder; nothing when it names none.
    static std::optional<QString> backupCollectionPath(const QString &path);
    static void postImportNotifications();

    // How deep below Archiv a restore looks for folders.
    static constexpr int maxListedDepth = 11;

private:
    // The steps of an import, in the order they run.
    struct ImportRun;
    QCoro::Task<Expected<BackupImportCounts, BackupError>> runImport(QString zipPath, BackupImportMode mode,
                                                                     std::optional<LibraryStoreControl> store,
                                                                     std::shared_ptr<ModelContainer> container,
                                                                     Progress progress);
    Expected<std::unique_ptr<ImportRun>, BackupError> beginImport(QString zipPath, BackupImportMode mode,
                                                                  const std::optional<LibraryStoreControl> &store,
                                                                  std::shared_ptr<ModelContainer> container,
                                                                  Progress progress) const;
    QCoro::Task<Expected<BackupImportCounts, BackupError>> mergeWhileUnpacking(ImportRun *run);
    QCoro::Task<Expected<bool, BackupError>> unpackWhole(ImportRun *run);
    QCoro::Task<Expected<BackupImportCounts, BackupError>> mergeUnpacked(ImportRun *run);
    QCoro::Task<> endImport(ImportRun *run);
    // The steps of a merge, in the order they run.
    bool startMerge(MergeState *state, const QString &staging, std::shared_ptr<ModelContainer> container,
                    Progress progress, std::shared_ptr<BackupItemApplier> applier);
    QCoro::Task<bool> applyHandedOver(MergeState *state, std::shared_ptr<MergeFeed> feed,
                                      std::shared_ptr<const UnpackedRecords> unpacked, QSet<QString> *taken);
    QCoro::Task<> takeRestOfStaged(MergeState *state, std::shared_ptr<const UnpackedRecords> unpacked,
                                   QSet<QString> taken);
    QCoro::Task<> landRemaining(MergeState *state, bool unpackedWhole);
    QCoro::Task<> settleMemberships(MergeState *state);
    QCoro::Task<> prepareMerge(MergeState *state, bool membershipsRead);
    QCoro::Task<> listMembersAhead(MergeState *state);
    void makeParentFolders(MergeState *state, const QString &relative);
    QCoro::Task<> applyStaged(MergeState *state, bool all);
    // The steps of a replacement after its folders are in place.
    // True when every move was taken back.
    static bool rollBackMoves(const QString &libraryRoot, const RestoreJournal &journal);
    QCoro::Task<> rebuildAfterReplacement(QString libraryRoot, std::shared_ptr<ModelContainer> container);
    FileStructureManager &layout() const;
    CollectionManager &collections() const;
    SyncChangeRecorder &recorder() const;
    QDateTime now() const;
    QString temporaryDirectory() const;
    void reseed(bool force) const;
    void timed(const QString &phase, QElapsedTimer &clock) const;
    std::shared_ptr<BackupItemApplier> makeApplier(const std::shared_ptr<ModelContainer> &container) const;

    Environment m_environment;
};
