// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "MirrorRecords.h"

#include "Pellorin/backup/BackupItemApplier.h"
#include "Pellorin/library/LibraryServices.h"
#include "Tarvane/journal/HLCClock.h"
#include "Tarvane/journal/SyncClock.h"
#include "Tarvane/transport/RemotePath.h"
#include "Tarvane/transport/SyncTransport.h"
#include "platform/core/Expected.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CollectionManager;
class ModelContainer;
namespace MirrorThreads {
class MainGate;
}
struct CollectionNode;

// Keeps a complete, restorable copy of the library in the sync folder: one
// archive and one sidecar per item, the collections, the user folders, the
// crawl manifests, the tombstones of removed items and a manifest naming the
// one device that writes the copy.
//
// Its work runs in order on one worker thread of its own; the `update`,
// `restore`, `deleteBackup` and `claimWriter` fronts queue it there and the
// caller awaits the result. The worker reads the library on the main thread
// (blocking on it); the main thread never waits for the worker. The `run...`
// forms and the step operations do the work on the calling thread, which must
// be that worker or the main thread.
class MirrorMaintainer
{
public:
    using State = MirrorRecords::State;
    using Sidecar = MirrorRecords::Sidecar;
    using Manifest = MirrorRecords::Manifest;
    using MirrorCollection = MirrorRecords::MirrorCollection;
    using MirroredArchive = MirrorRecords::MirroredArchive;
    using MirroredCrawlManifest = MirrorRecords::MirroredCrawlManifest;
    using Progress = std::function<void(const QString &)>;

    struct Environment {
        std::shared_ptr<SyncTransport> transport;
        QString stateURL;
        QString stagingDirectory;
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<SyncClock> clock = SyncClock::system();
        // This device's sync identifier; none while it has none.
        std::function<std::optional<QString>()> deviceID = [] { return std::optional<QString>(); };
        std::function<QString()> hostName; // empty: the system's host name
        LibraryServices library;
        BackupItemApplierFactory applierFactory; // the program installs sync's; a restore fails without one
        std::function<void(const QString &)> log; // empty: the console
        // A pass saves its state after this many changes or `stateSaveInterval`
        // seconds, whichever comes first, and when it ends: a pass cut short
        // does again at most what it did since its last save.
        int changesPerStateSave = 200;
    };

    struct LibraryItemSnapshot {
        QString uuid; // as stored, not lower-cased
        ItemMeta meta; // collections relative to Collections
        QString metaHash;
        QString directory;
    };
    struct LibrarySnapshot {
        QList<LibraryItemSnapshot> items;
        QSet<QString> presentUUIDs;
        QList<MirrorCollection> collectionRecords;
        QStringList folders;
    };

    struct PassOutcome {
        enum class Kind { none, ran, blocked };
        Kind kind = Kind::none;
        QString deviceID; // the writer that blocks this device
        std::optional<QString> deviceName;
        friend bool operator==(const PassOutcome &, const PassOutcome &) = default;
    };

    struct WriterCheck {
        enum class Kind { clear, blocked, undecided };
        Kind kind = Kind::undecided;
        QString deviceID;
        std::optional<QString> deviceName;
        friend bool operator==(const WriterCheck &, const WriterCheck &) = default;
    };

    struct RestoreCounts {
        int restored = 0;
        int skipped = 0;
        int failed = 0;
        friend bool operator==(const RestoreCounts &, const RestoreCounts &) = default;
    };

    static constexpr qint64 writerCheckInterval = 900;
    static constexpr qint64 archiveRetireGrace = 3600;
    static constexpr qint64 staleWriterLimit = 604800;
    static constexpr qint64 stateSaveInterval = 10;
    // How many items are packed side by side ahead of a pass's uploads.
    static constexpr int packingThreads = 2;

    explicit MirrorMaintainer(Environment environment);
    ~MirrorMaintainer();
    MirrorMaintainer(const MirrorMaintainer &) = delete;
    MirrorMaintainer &operator=(const MirrorMaintainer &) = delete;

    // --- Queued on the worker ---

    QCoro::Task<PassOutcome> update(bool force, std::optional<HLCClockState> journalClock, Progress progress = {});
    QCoro::Task<RestoreCounts> restore(Progress progress = {});
    // Sets `deleteRequested` at once, so a running pass stops at its next
    // check; the deletion itself waits for that pass to return.
    QCoro::Task<Expected<bool, QString>> deleteBackup();
    // Blocks until the deletion has run; not from the main thread.
    Expected<bool, QString> deleteBackupBlocking();
    QFuture<void> claimWriter();
    // The same queued work for callers off the main thread that wait for it.
    PassOutcome updateBlocking(bool force, std::optional<HLCClockState> journalClock, const Progress &progress);
    RestoreCounts restoreBlocking(const Progress &progress);

    // --- The work, on the calling thread ---

    PassOutcome runUpdate(bool force, std::optional<HLCClockState> journalClock, const Progress &progress);
    RestoreCounts runRestore(const Progress &progress);
    Expected<bool, QString> runDeleteBackup();
    void runClaimWriter();

    // Layout, records and state.
    Expected<bool, QString> ensureLayout();
    // `deferFlush`: the file joins the uploads the next `saveState` flushes.
    Expected<bool, QString> uploadData(const QByteArray &bytes, const RemotePath &path, bool deferFlush = false);
    // Flushes the deferred uploads first: the saved state names only what is
    // on disk. Left unsaved when they cannot be flushed.
    void saveState();
    // A change of the state that a pass keeps: saved with the batch it falls in.
    void noteStateChange();

    // Per-item archives. `mirrorItem` is `prepareItem` then `placeItem`; a
    // pass prepares the next items on other threads while it places one.
    struct PreparedItem {
        std::optional<MirroredArchive> recorded; // what the state held when prepared
        MirroredArchive archive;
        QString staging; // the packed archive when the folder changed; `placeItem` removes it
        QByteArray sidecar;
        QString error;
    };
    Expected<bool, QString> mirrorItem(const LibraryItemSnapshot &item);
    // Any thread: fingerprints the folder and packs it when it changed.
    PreparedItem prepareItem(const LibraryItemSnapshot &item) const;
    // Uploads what changed and records it; removes the staged archive.
    Expected<bool, QString> placeItem(const LibraryItemSnapshot &item, const PreparedItem &prepared);
    Expected<bool, QString> removeItem(const QString &uuid);
    void retireArchive(const QString &name);
    bool purgeRetiredArchives();
    static std::optional<QString> itemFingerprint(const QString &folder);

    // The library, read on the main thread.
    struct SnapshotFailure {
        bool paused = false; // a restore runs: nothing was read
        QString message;
    };
    Expected<LibrarySnapshot, SnapshotFailure> librarySnapshot();
    bool hasCurrentLocalCopy(const QString &uuid, const QDateTime &date);

    // Writer election.
    WriterCheck checkWriter();
    Expected<bool, QString> writeManifest(qint64 itemCount);
    void recordPassEnd(std::optional<HLCClockState> journalClock, bool incomplete, int pauseReleases);

    Expected<bool, QString> mirrorCrawlManifests(const QStringList &folders);
    static QString crawlFingerprint(qint64 byteSize, double modifiedAt);

    QSet<QString> guardRemovals(const QSet<QString> &present);
    std::optional<QMap<QString, QDateTime>> fetchRemoteTombstones();

    // Text functions, usable anywhere.
    static QString sha256Hex(const QByteArray &bytes);
    static QString hexString(const QByteArray &digest);
    static QString collectionFileStem(const QString &relativePath);
    static QString crawlManifestFileName(const QString &sessionID);
    static void removeItemIgnoringErrors(const QString &path);

    static void collectMirrorCollections(const QList<CollectionNode> &nodes, const CollectionManager &manager,
                                         QList<MirrorCollection> &into);
    static void collectArchivFolders(const QString &folder, const QString &archiv, QStringList &into, int depth);

    // --- Fields ---

    State state() const;
    void replaceState(State state);
    const QString &stagingDirectory() const { return m_env.stagingDirectory; }
    const std::shared_ptr<SyncTransport> &transport() const { return m_env.transport; }
    static RemotePath backupPath();
    static RemotePath itemsPath();
    static RemotePath collectionsPath();
    static RemotePath crawlsPath();

    bool isUpdating() const { return m_isUpdating; }
    bool deleteRequested() const { return m_deleteRequested; }
    bool fullPassRequested() const { return m_fullPassRequested; }
    void requestFullPass() { m_fullPassRequested = true; }
    bool manifestWritePending() const { return m_manifestWritePending; }
    bool lastPassIncomplete() const { return m_lastPassIncomplete; }
    std::optional<QDateTime> lastFullPassAt() const { return m_lastFullPassAt; }
    bool layoutEnsured() const { return m_layoutEnsured; }

private:
    template <typename Mutate> void changeState(Mutate mutate)
    {
        QMutexLocker lock(&m_stateLock);
        mutate(m_state);
    }
    PassOutcome runClaimedUpdate(bool force, std::optional<HLCClockState> journalClock, const Progress &progress);
    PassOutcome failPass(const QString &message, std::optional<HLCClockState> journalClock, int generation,
                         const Progress &progress);
    QDateTime now() const;
    QString ownDeviceID() const;
    void log(const QString &line) const;
    QString stagingFile(const QString &name) const;
    std::optional<QString> libraryRoot() const;
    void restoreCrawlManifests(const std::shared_ptr<BackupItemApplier> &applier);
    void restoreFoldersAndCollections();
    // Main thread; returns the members' meta.json files to write (path, bytes).
    QList<std::pair<QString, QByteArray>> applyMirroredCollection(const MirrorCollection &record);
    void announceRestore();
    // Runs `call` on the main thread and waits for its answer.
    Expected<SyncApplyResult, QString> applyOnMain(std::function<QCoro::Task<Expected<SyncApplyResult, QString>>()> call);

    Environment m_env;
    mutable QMutex m_stateLock;
    State m_state;
    std::atomic<bool> m_isUpdating = false;
    std::atomic<bool> m_deleteRequested = false;
    std::atomic<bool> m_fullPassRequested = false;
    std::optional<QDateTime> m_lastWriterCheckAt;
    std::optional<std::pair<QString, std::optional<QString>>> m_cachedBlock;
    bool m_forceWriterOnce = false;
    bool m_manifestWritePending = false;
    std::optional<QDateTime> m_lastFullPassAt;
    bool m_lastPassIncomplete = false;
    std::optional<HLCClockState> m_lastPassJournalClock;
    int m_lastPassPauseReleases = 0;
    bool m_layoutEnsured = false;
    PendingFlush m_pendingFlush;
    QThreadPool m_packers;
    int m_unsavedChanges = 0;
    std::optional<QDateTime> m_lastStateSaveAt;
    // Closed as the maintainer ends: what the worker still asks of the main
    // thread is not done, and the worker's task ends.
    std::shared_ptr<MirrorThreads::MainGate> m_main;
    QThreadPool m_worker;
};
