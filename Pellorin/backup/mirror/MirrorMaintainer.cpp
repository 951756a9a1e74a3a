// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MirrorMaintainer.h"

#include "MirrorThreads.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/packaging/ItemPackager.h"
#include "platform/core/AtomicFile.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Two overloads under one name let the code below turn a transport failure or a path failure into
// text with the same call.
QString describe(const TransportError &error) { return error.message(); }
QString describe(const RemotePath::ValidationError &error) { return error.message(); }

// Dereferences the result without a check, so pass only constant components that are known to
// validate; a name built at run time goes through appending(), whose error can be reported.
RemotePath fixed(const QStringList &components) { return *RemotePath::make(components); }

// A double near 1.7e9 seconds has steps of about 0.24 microseconds, so two times closer together
// than that can come out equal.
double seconds(const struct timespec &time) { return double(time.tv_sec) + double(time.tv_nsec) / 1e9; }

// Walks an item folder without following links. Any folder that cannot be
// read makes the whole walk fail: a partial count would hide a change.
bool collectFiles(const QString &folder, const QString &relative, QList<MirrorPolicy::FileStat> &into)
{
    const QByteArray native = QFile::encodeName(folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        return false;
    bool ok = true;
    while (struct dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QString below = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        struct stat info { };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            ok = false;
            break;
        }
        // The type comes from lstat, so a link to a folder is not S_ISDIR and is not entered; a
        // link cycle therefore cannot trap the recursion.
        if (S_ISDIR(info.st_mode)) {
            if (!collectFiles(path, below, into)) {
                ok = false;
                break;
            }
            continue;
        }
        // Links, sockets and other special entries are left out without failing the walk. An empty
        // folder adds nothing either, because only regular files are recorded.
        if (!S_ISREG(info.st_mode))
            continue;
        // The change time is recorded beside the modification time because a program can set the
        // latter back after an edit, while the kernel still moves the former. Entries arrive in
        // readdir order, which is not sorted.
        into.append({ below, qint64(info.st_size), seconds(info.st_mtim), seconds(info.st_ctim) });
    }
    ::closedir(dir);
    return ok;
}

} // namespace

MirrorMaintainer::MirrorMaintainer(Environment environment)
    : m_env(std::move(environment)), m_main(MirrorThreads::MainGate::make())
{
    if (!m_env.clock)
        m_env.clock = SyncClock::system();
    // With one thread the pool runs a single task at a time, so passes, restores and deletions
    // queued there wait for each other. Fields such as m_pendingFlush and m_cachedBlock are used
    // without a lock on that footing.
    m_worker.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread alive instead of ending it between tasks.
    m_worker.setExpiryTimeout(-1);
    m_packers.setMaxThreadCount(packingThreads);
    // A missing or undecodable state file is not an error: m_state stays empty, and with no
    // recorded archives prepareItem packs the items again.
    if (auto bytes = readWholeFile(m_env.stateURL)) {
        if (auto decoded = State::decode(*bytes))
            m_state = std::move(*decoded);
    }
    QDir().mkpath(m_env.stagingDirectory);
}

MirrorMaintainer::~MirrorMaintainer()
{
    // Raised before the gate closes and the worker is joined, so that work which tests the flag,
    // such as prepareItem and purgeRetiredArchives, stops early and shortens the wait.
    m_deleteRequested = true;
    // A pass may be waiting for the main thread to read the library: what it
    // asks is no longer done, which ends its task, so the worker can be
    // joined here without serving it.
    m_main->close();
    m_worker.waitForDone();
}

namespace {

// Runs one task of the worker; one the maintainer's end cut short gives `ended`.
template <typename Result, typename Work> Result untilClosed(Work work, Result ended = Result())
{
    // Closed has to be caught inside the task: QtConcurrent would otherwise keep the exception in
    // the future and throw again where the result is read.
    try {
        return work();
    } catch (const MirrorThreads::MainGate::Closed &) {
        return ended;
    }
}

} // namespace

// --- Fronts --------------------------------------------------------------

QCoro::Task<MirrorMaintainer::PassOutcome> MirrorMaintainer::update(bool force,
                                                                    std::optional<HLCClockState> journalClock,
                                                                    Progress progress)
{
    // The order of the two tests matters: while a deletion is pending the claim is not taken at
    // all. Otherwise exchange() claims the pass before it is queued, so a second caller gets an
    // empty outcome at once instead of queueing another pass. Nothing here gives the claim back;
    // that falls to runClaimedUpdate.
    if (m_deleteRequested || m_isUpdating.exchange(true))
        co_return PassOutcome {};
    // Named before it is awaited: g++ 12 mishandles a temporary future in a co_await.
    QFuture<PassOutcome> running = QtConcurrent::run(&m_worker, [this, force, journalClock, progress] {
        return untilClosed<PassOutcome>([&] { return runClaimedUpdate(force, journalClock, progress); });
    });
    co_return co_await running;
}

// Same claim and same task as update(), but the calling thread waits in result() until the pass
// has ended.
MirrorMaintainer::PassOutcome MirrorMaintainer::updateBlocking(bool force, std::optional<HLCClockState> journalClock,
                                                               const Progress &progress)
{
    if (m_deleteRequested || m_isUpdating.exchange(true))
        return PassOutcome {};
    return QtConcurrent::run(&m_worker, [this, force, journalClock, progress] {
        return untilClosed<PassOutcome>([&] { return runClaimedUpdate(force, journalClock, progress); });
    }).result();
}

// Restoring takes no m_isUpdating claim; it relies on its place in the worker's queue to stay
// apart from a pass.
MirrorMaintainer::RestoreCounts MirrorMaintainer::restoreBlocking(const Progress &progress)
{
    return QtConcurrent::run(&m_worker, [this, progress] {
        return untilClosed<RestoreCounts>([&] { return runRestore(progress); });
    }).result();
}

QCoro::Task<MirrorMaintainer::RestoreCounts> MirrorMaintainer::restore(Progress progress)
{
    QFuture<RestoreCounts> restoring = QtConcurrent::run(&m_worker, [this, progress] {
        return untilClosed<RestoreCounts>([&] { return runRestore(progress); });
    });
    co_return co_await restoring;
}

QCoro::Task<Expected<bool, QString>> MirrorMaintainer::deleteBackup()
{
    // Raised here on the caller's side, not only in the task: a pass already on the worker can
    // notice it and give up early, and update() refuses new passes until runDeleteBackup lowers it
    // again.
    m_deleteRequested = true;
    QFuture<Expected<bool, QString>> deleting = QtConcurrent::run(&m_worker, [this] {
        // An explicit error is passed as the cut-short result, so an interrupted deletion cannot
        // look like a finished one.
        return untilClosed<Expected<bool, QString>>([this] { return runDeleteBackup(); },
                                                    unexpected(QStringLiteral("the cloud backup was closed")));
    });
    co_return co_await deleting;
}

Expected<bool, QString> MirrorMaintainer::deleteBackupBlocking()
{
    m_deleteRequested = true;
    return QtConcurrent::run(&m_worker, [this] {
        return untilClosed<Expected<bool, QString>>([this] { return runDeleteBackup(); },
                                                    unexpected(QStringLiteral("the cloud backup was closed")));
    }).result();
}

// The reset is queued on the worker so that it does not change the state and the writer fields in
// the middle of a pass. If the gate closes first, the future simply finishes.
QFuture<void> MirrorMaintainer::claimWriter()
{
    return QtConcurrent::run(&m_worker, [this] {
        try {
            runClaimWriter();
        } catch (const MirrorThreads::MainGate::Closed &) {
        }
    });
}

// --- Small shared pieces -------------------------------------------------

QDateTime MirrorMaintainer::now() const { return m_env.clock->now(); }

void MirrorMaintainer::log(const QString &line) const
{
    if (m_env.log)
        m_env.log(line);
    else
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// The fallback "unknown" serves only to fill in a field. checkWriter reads m_env.deviceID itself,
// since two devices without an identity would both be "unknown" here and would take each other's
// manifest for their own.
QString MirrorMaintainer::ownDeviceID() const
{
    const auto id = m_env.deviceID ? m_env.deviceID() : std::nullopt;
    return id && !id->isEmpty() ? *id : QStringLiteral("unknown");
}

QString MirrorMaintainer::stagingFile(const QString &name) const
{
    return m_env.stagingDirectory + QLatin1Char('/') + name;
}

std::optional<QString> MirrorMaintainer::libraryRoot() const
{
    return m_env.library.fileStructure().libraryRootURL();
}

// Returns a full copy taken under the lock. Callers can walk it while changeState alters the live
// state, but the copy does not see those changes, and its cost grows with the number of items.
MirrorMaintainer::State MirrorMaintainer::state() const
{
    QMutexLocker lock(&m_stateLock);
    return m_state;
}

void MirrorMaintainer::replaceState(State state)
{
    changeState([&](State &current) { current = std::move(state); });
}

RemotePath MirrorMaintainer::backupPath() { return fixed({ QStringLiteral("backup") }); }
RemotePath MirrorMaintainer::itemsPath() { return fixed({ QStringLiteral("backup"), QStringLiteral("items") }); }
RemotePath MirrorMaintainer::collectionsPath()
{
    return fixed({ QStringLiteral("backup"), QStringLiteral("collections") });
}
RemotePath MirrorMaintainer::crawlsPath() { return fixed({ QStringLiteral("backup"), QStringLiteral("crawls") }); }

// Creates the remote folders once per object. The flag is set only after all three succeeded, so a
// failure partway leads to a new attempt on the next call.
Expected<bool, QString> MirrorMaintainer::ensureLayout()
{
    if (m_layoutEnsured)
        return true;
    for (const RemotePath &path : { itemsPath(), collectionsPath(), crawlsPath() }) {
        if (auto made = m_env.transport->createDirectory(path); !made)
            return unexpected(describe(made.error()));
    }
    m_layoutEnsured = true;
    return true;
}

// Sends bytes through a staging file, because the transport takes a file path. With deferFlush the
// uploaded file is noted in m_pendingFlush and flushed later by saveState, which spares a flush
// per small file.
Expected<bool, QString> MirrorMaintainer::uploadData(const QByteArray &bytes, const RemotePath &path, bool deferFlush)
{
    if (auto layout = ensureLayout(); !layout)
        return layout;
    const QString staging
        = stagingFile(QStringLiteral("mirror-up-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Read back and removed at once: a crash leaves only a leftover, so it is
    // not flushed (the transport flushes its copy).
    QFile file(staging);
    // NewOnly refuses an existing file, and the random name keeps uploads apart. flush() hands
    // Qt's buffer to the system, so a full disk shows up here and not as a truncated upload.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is taken before close() and the removal, which could change the file's error
        // text.
        const QString reason = QStringLiteral("cannot write %1: %2").arg(staging, file.errorString());
        file.close();
        removeItemIgnoringErrors(staging);
        return unexpected(reason);
    }
    file.close();
    auto uploaded = deferFlush ? m_env.transport->uploadDeferringFlush(staging, path, true, m_pendingFlush)
                               : m_env.transport->upload(staging, path, true);
    removeItemIgnoringErrors(staging);
    if (!uploaded)
        return unexpected(describe(uploaded.error()));
    return true;
}

// Flushes the deferred uploads first and writes the state second. The other order could leave,
// after a crash, a state that lists archives whose bytes were lost, and unchanged items would then
// not be uploaded again.
void MirrorMaintainer::saveState()
{
    if (!m_pendingFlush.isEmpty()) {
        if (auto flushed = m_env.transport->flushPending(m_pendingFlush); !flushed) {
            log(QStringLiteral("⚠️ Mirror: the uploaded files could not be flushed, the state is saved later: ")
                + describe(flushed.error()));
            // The change counter and the time of the last save stay as they were, so a save that
            // was due remains due at the next noteStateChange.
            return;
        }
    }
    const QByteArray bytes = state().encode();
    (void)writeFileAtomically(m_env.stateURL, bytes);
    m_unsavedChanges = 0;
    m_lastStateSaveAt = now();
}

// Batches saves, as encoding and writing the whole state for each item would be costly. With
// changesPerStateSave at 25, the first change saves at once because no save time exists yet; after
// that the 25th change saves, or an earlier one once stateSaveInterval has passed. Zero or a
// negative setting counts as 1, a save per change.
void MirrorMaintainer::noteStateChange()
{
    ++m_unsavedChanges;
    if (m_unsavedChanges >= std::max(1, m_env.changesPerStateSave) || !m_lastStateSaveAt
        || m_lastStateSaveAt->secsTo(now()) >= stateSaveInterval)
        saveState();
}

QString MirrorMaintainer::hexString(const QByteArray &digest) { return QString::fromLatin1(digest.toHex()); }

QString MirrorMaintainer::sha256Hex(const QByteArray &bytes)
{
    return hexString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

// Gives at most 57 characters: up to 40 readable ones, a dash and 16 hex digits. The digits come
// from the full path, so two paths that look alike once cleaned or cut still get different names.
QString MirrorMaintainer::collectionFileStem(const QString &relativePath)
{
    return RemotePath::safeComponent(relativePath).left(40) + QLatin1Char('-')
        + sha256Hex(relativePath.toUtf8()).left(16);
}

// Hashing makes a valid file name from whatever characters the ID holds: 32 hex digits plus
// ".json", 37 characters in all. The ID cannot be read back from it.
QString MirrorMaintainer::crawlManifestFileName(const QString &sessionID)
{
    return sha256Hex(sessionID.toUtf8()).left(32) + QStringLiteral(".json");
}

void MirrorMaintainer::removeItemIgnoringErrors(const QString &path)
{
    // lstat looks at the path itself, so a link to a folder is unlinked and the contents of its
    // target are left alone.
    struct stat info { };
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(native.constData());
}

// --- Per-item archives ---------------------------------------------------

std::optional<QString> MirrorMaintainer::itemFingerprint(const QString &folder)
{
    QList<MirrorPolicy::FileStat> files;
    if (!collectFiles(folder, QString(), files))
        return std::nullopt;
    return MirrorPolicy::folderFingerprint(files);
}

// Runs both halves in a row. prepareItem does the local work, const and without the transport;
// placeItem does the uploads and changes the state.
Expected<bool, QString> MirrorMaintainer::mirrorItem(const LibraryItemSnapshot &item)
{
    return placeItem(item, prepareItem(item));
}

// Reports failure through prepared.error instead of a return type of its own; placeItem turns it
// into the result. A non-empty prepared.staging means that a new archive file waits there and that
// placeItem must remove it.
MirrorMaintainer::PreparedItem MirrorMaintainer::prepareItem(const LibraryItemSnapshot &item) const
{
    PreparedItem prepared;
    if (m_deleteRequested) {
        prepared.error = QStringLiteral("the copy is being deleted");
        return prepared;
    }
    // Only the one entry is read: a copy of the whole state would copy all
    // its maps, once per item.
    {
        QMutexLocker lock(&m_stateLock);
        if (m_state.archives) {
            if (const auto found = m_state.archives->constFind(item.uuid); found != m_state.archives->cend())
                prepared.recorded = *found;
        }
    }
    const std::optional<MirroredArchive> &recorded = prepared.recorded;
    // Taken before packing on purpose. If a file changes while it is being packed, the recorded
    // fingerprint is the older one, so the next comparison differs and the item is packed again; a
    // fingerprint taken afterwards would hide that change.
    const std::optional<QString> fingerprint = itemFingerprint(item.directory);

    // All of these must be present and equal to skip packing. staging then stays empty, which
    // tells placeItem that there is no archive to upload.
    if (recorded && recorded->fingerprint && fingerprint && *recorded->fingerprint == *fingerprint) {
        prepared.archive = *recorded;
    } else {
        // The name depends on the item alone, so different items can be packed side by side, but
        // the same item must not be prepared twice at once.
        const QString staging = stagingFile(QStringLiteral("mirror-") + item.uuid.toLower() + QStringLiteral(".aar"));
        auto packed = ItemPackager::pack(item.directory, staging);
        if (!packed) {
            removeItemIgnoringErrors(staging);
            prepared.error = packed.error().message();
            return prepared;
        }
        prepared.archive = { MirrorPolicy::backupFileName(item.uuid, packed->contentHash), packed->contentHash,
                             packed->byteSize, fingerprint };
        prepared.staging = staging;
    }
    // Built even when the archive is reused, because the metadata can change while the files stay
    // the same.
    const Sidecar sidecar { 1, item.meta, prepared.archive.contentHash, prepared.archive.byteSize, prepared.archive.name };
    prepared.sidecar = sidecar.encode();
    return prepared;
}

// Uploads the archive, then the sidecar that names it, then records both facts locally, and only
// then retires the old archive. At each point in between, the remote sidecar names an archive that
// has already been uploaded. It adds to m_pendingFlush without a lock, so calls must not overlap.
Expected<bool, QString> MirrorMaintainer::placeItem(const LibraryItemSnapshot &item, const PreparedItem &prepared)
{
    // Set up before the first return, so the packed file goes away on failure as well as on
    // success.
    const auto dropStaging = qScopeGuard([&] {
        if (!prepared.staging.isEmpty())
            removeItemIgnoringErrors(prepared.staging);
    });
    if (auto layout = ensureLayout(); !layout)
        return layout;
    if (!prepared.error.isEmpty())
        return unexpected(prepared.error);
    const std::optional<MirroredArchive> &recorded = prepared.recorded;
    const MirroredArchive &archive = prepared.archive;
    // A folder that was only touched gets a new fingerprint but packs to the same content hash and
    // so the same name. The upload is then skipped, and just the recorded fingerprint is refreshed
    // below.
    const bool newName = !recorded || recorded->name != archive.name;
    if (!prepared.staging.isEmpty() && newName) {
        auto remote = itemsPath().appending(archive.name);
        if (!remote)
            return unexpected(describe(remote.error()));
        if (auto uploaded = m_env.transport->uploadDeferringFlush(prepared.staging, *remote, true, m_pendingFlush);
            !uploaded)
            return unexpected(describe(uploaded.error()));
    }

    Expected<bool, QString> stored = true;
    auto remote = itemsPath().appending(item.uuid.toLower() + QStringLiteral(".meta.json"));
    if (!remote)
        stored = unexpected(describe(remote.error()));
    else
        stored = uploadData(prepared.sidecar, *remote, true);
    if (!stored) {
        // The new archive may already be uploaded while no sidecar names it. Listing it as retired
        // lets purgeRetiredArchives remove it if no later attempt succeeds. When the name is the
        // recorded one, it is still in use and is left alone.
        if (newName)
            retireArchive(archive.name);
        return stored;
    }

    // Without a record, an archive under the older naming scheme may still lie in the copy, so
    // that name is retired instead.
    const QString superseded = recorded ? recorded->name : MirrorPolicy::legacyBackupFileName(item.uuid);
    changeState([&](State &state) {
        if (!state.archives)
            state.archives.emplace();
        state.archives->insert(item.uuid, archive);
        // Content can return to an earlier form. If an item goes from A to B and back to A,
        // archive A was retired at B; it has to leave the list now that it is current again.
        if (state.retiredArchives)
            state.retiredArchives->remove(archive.name);
    });
    if (superseded != archive.name)
        retireArchive(superseded);
    return true;
}

// Deletes the remote files first and changes the state last. An early return on failure keeps the
// item recorded as mirrored, so it can be picked as a removal again; the tombstone is written only
// once the files are gone.
Expected<bool, QString> MirrorMaintainer::removeItem(const QString &uuid)
{
    const State current = state();
    QStringList names { uuid.toLower() + QStringLiteral(".meta.json"), MirrorPolicy::legacyBackupFileName(uuid) };
    // The recorded archive is added only if it differs from the legacy name already in the list,
    // so that no file is removed twice.
    if (current.archives && current.archives->contains(uuid)
        && current.archives->value(uuid).name != MirrorPolicy::legacyBackupFileName(uuid))
        names.append(current.archives->value(uuid).name);
    for (const QString &name : std::as_const(names)) {
        auto remote = itemsPath().appending(name);
        if (!remote)
            return unexpected(describe(remote.error()));
        if (auto removed = m_env.transport->remove(*remote); !removed)
            return unexpected(describe(removed.error()));
    }
    const QDateTime at = now();
    changeState([&](State &state) {
        state.itemMetaHash.remove(uuid);
        if (state.archives)
            state.archives->remove(uuid);
        state.tombstones.insert(uuid, at);
    });
    noteStateChange();
    return true;
}

// Only notes the name and the time; the remote file stays until purgeRetiredArchives finds it old
// enough.
void MirrorMaintainer::retireArchive(const QString &name)
{
    const QDateTime at = now();
    changeState([&](State &state) {
        if (!state.retiredArchives)
            state.retiredArchives.emplace();
        // A name already listed keeps its first time; overwriting it would restart the waiting
        // period with each repeated failure.
        if (!state.retiredArchives->contains(name))
            state.retiredArchives->insert(name, at);
    });
}

// Returns false only when a remote deletion failed; archives still inside their grace period do
// not count. Failed names stay listed and are tried again on the next call.
bool MirrorMaintainer::purgeRetiredArchives()
{
    // The loop walks this copy while changeState removes names from the live map, so the iterator
    // stays valid.
    const State current = state();
    if (!current.retiredArchives || current.retiredArchives->isEmpty())
        return true;
    QSet<QString> inUse;
    if (current.archives) {
        for (const MirroredArchive &archive : *current.archives)
            inUse.insert(archive.name);
    }
    const QDateTime at = now();
    bool clean = true;
    for (auto it = current.retiredArchives->cbegin(); it != current.retiredArchives->cend(); ++it) {
        if (m_deleteRequested)
            break;
        const QString name = it.key();
        // An archive that an item uses is taken off the list without being deleted, whatever its
        // age.
        if (inUse.contains(name)) {
            changeState([&](State &state) { state.retiredArchives->remove(name); });
            continue;
        }
        // If the clock was set back, secsTo is negative and the archive is kept longer, not
        // deleted early.
        if (it.value().secsTo(at) < archiveRetireGrace)
            continue;
        auto remote = itemsPath().appending(name);
        Expected<bool, QString> removed = true;
        if (!remote)
            removed = unexpected(describe(remote.error()));
        else if (auto gone = m_env.transport->remove(*remote); !gone)
            removed = unexpected(describe(gone.error()));
        if (removed) {
            changeState([&](State &state) {
                if (state.retiredArchives)
                    state.retiredArchives->remove(name);
            });
        } else {
            log(QStringLiteral("⚠️ Mirror: deleting superseded archive %1 failed: %2").arg(name, removed.error()));
            clean = false;
        }
    }
    saveState();
    return clean;
}

// --- Writer election -----------------------------------------------------

MirrorMaintainer::WriterCheck MirrorMaintainer::checkWriter()
{
    const QDateTime at = now();
    // Without an identity this device cannot tell its own manifest from
    // another's; two such devices would overwrite each other's copy.
    const auto identity = m_env.deviceID ? m_env.deviceID() : std::nullopt;
    if (!identity || identity->isEmpty()) {
        log(QStringLiteral("⚠️ Mirror: this device has no sync identity — not writing the backup"));
        return {};
    }
    const auto previous = [&]() -> WriterCheck {
        if (m_cachedBlock)
            return { WriterCheck::Kind::blocked, m_cachedBlock->first, m_cachedBlock->second };
        return { WriterCheck::Kind::clear, {}, {} };
    };
    // Set by runClaimWriter and used up by one check: the manifest is not read, so another
    // device's recent entry cannot block the claim. Storing the time makes the clear answer last
    // for a full interval.
    if (m_forceWriterOnce) {
        m_forceWriterOnce = false;
        m_lastWriterCheckAt = at;
        m_cachedBlock.reset();
        return { WriterCheck::Kind::clear, {}, {} };
    }
    if (m_lastWriterCheckAt && m_lastWriterCheckAt->secsTo(at) < writerCheckInterval)
        return previous();

    const QString staging = stagingFile(QStringLiteral("mirror-writer-check.json"));
    const auto cleanup = qScopeGuard([&] { removeItemIgnoringErrors(staging); });
    std::optional<Manifest> manifest;
    QString unreadable;
    auto remote = backupPath().appending(QStringLiteral("library.json"));
    if (auto downloaded = m_env.transport->download(*remote, staging); !downloaded) {
        // A manifest that does not exist is a valid answer and goes on to the decision as "no
        // writer". Any other failure says nothing about who writes, so it must not be mistaken for
        // an empty copy.
        if (!MirrorPolicy::isNotFound(downloaded.error()))
            unreadable = describe(downloaded.error());
    } else if (auto bytes = readWholeFile(staging); !bytes) {
        unreadable = bytes.error();
    } else if (auto decoded = Manifest::decode(*bytes); !decoded) {
        unreadable = decoded.error();
    } else {
        manifest = *decoded;
    }
    if (!unreadable.isEmpty()) {
        log(QStringLiteral("⚠️ Mirror: backup manifest unreadable (%1) — keeping the previous writer decision")
                .arg(unreadable));
        // m_lastWriterCheckAt is not moved on this path, so the next call tries the download
        // again. With no earlier check there is no decision to keep, and the default result is
        // returned.
        if (!m_lastWriterCheckAt)
            return {};
        return previous();
    }

    // Tells a first backup apart from one that has disappeared: both lack a manifest, but only the
    // second has recorded items.
    const bool mirroredBefore = !state().itemMetaHash.isEmpty();
    const auto decision = MirrorPolicy::writerDecision(
        *identity, manifest ? std::optional<QString>(manifest->deviceID) : std::nullopt,
        manifest ? std::optional<QDateTime>(manifest->updatedAt) : std::nullopt, mirroredBefore, staleWriterLimit, at);
    m_lastWriterCheckAt = at;
    switch (decision.kind) {
    case MirrorPolicy::WriterDecision::Kind::write:
        break;
    case MirrorPolicy::WriterDecision::Kind::takeOverStaleWriter:
        log(QStringLiteral("☁️ Mirror: taking over from stale writer ") + manifest->deviceID);
        // The local records describe what this device uploaded before, not what the other writer
        // left behind. Emptying them makes the items be packed and uploaded anew.
        replaceState({});
        saveState();
        break;
    case MirrorPolicy::WriterDecision::Kind::remoteBackupDeleted:
        log(QStringLiteral("☁️ Mirror: remote backup gone — rebuilding from scratch"));
        replaceState({});
        saveState();
        break;
    case MirrorPolicy::WriterDecision::Kind::blockedByActiveWriter:
        // Both names are cached so that previous() can repeat the full answer until the next check
        // is due.
        m_cachedBlock = std::pair { decision.deviceID, manifest->deviceName };
        return { WriterCheck::Kind::blocked, decision.deviceID, manifest->deviceName };
    }
    m_cachedBlock.reset();
    return { WriterCheck::Kind::clear, {}, {} };
}

// Writes the record that checkWriter reads back: the device's ID and the time of writing decide
// later who may write. The local time is stored only after the upload succeeded.
Expected<bool, QString> MirrorMaintainer::writeManifest(qint64 itemCount)
{
    QString host = m_env.hostName ? m_env.hostName() : QSysInfo::machineHostName();
    if (host.isEmpty())
        host = QStringLiteral("Linux");
    const Manifest manifest { 1, now(), itemCount, ownDeviceID(), host };
    auto remote = backupPath().appending(QStringLiteral("library.json"));
    if (auto stored = uploadData(manifest.encode(), *remote); !stored)
        return stored;
    // Passing the time through the text format drops whatever precision that format does not
    // carry, so the stored value equals the one decoded from the uploaded manifest.
    const QDateTime written = *JournalJson::parseDate(JournalJson::formatDate(manifest.updatedAt));
    changeState([&](State &state) { state.lastManifestWriteAt = written; });
    saveState();
    return true;
}

// Forgets the mirrored state, so that items are uploaded anew, and arranges for the next
// checkWriter to answer "clear" once without reading the manifest.
void MirrorMaintainer::runClaimWriter()
{
    replaceState({});
    saveState();
    m_forceWriterOnce = true;
    m_lastWriterCheckAt.reset();
    m_cachedBlock.reset();
}

// The request for a full pass is cleared even when the pass was incomplete; that fact is kept
// separately in m_lastPassIncomplete.
void MirrorMaintainer::recordPassEnd(std::optional<HLCClockState> journalClock, bool incomplete, int pauseReleases)
{
    m_lastFullPassAt = now();
    m_lastPassIncomplete = incomplete;
    m_lastPassJournalClock = journalClock;
    m_lastPassPauseReleases = pauseReleases;
    m_fullPassRequested = false;
}

// --- Tombstones and guarded removals -------------------------------------

QSet<QString> MirrorMaintainer::guardRemovals(const QSet<QString> &present)
{
    const State current = state();
    const QSet<QString> candidates = MirrorPolicy::removalCandidates(current.itemMetaHash.keys(), present);
    const auto guarded = MirrorPolicy::guardRemoval(candidates, current.itemMetaHash.size(), present.size(),
                                                    current.massRemovalSuspicion, now(),
                                                    MirrorPolicy::massRemovalConfirmationDelay);
    // Saved at once, so that the waiting time for a mass removal goes on across a restart instead
    // of beginning again.
    if (guarded.suspicion != current.massRemovalSuspicion) {
        changeState([&](State &state) { state.massRemovalSuspicion = guarded.suspicion; });
        saveState();
    }
    if (guarded.remove.size() < candidates.size())
        log(QStringLiteral("⚠️ Mirror: holding back removal of %1 of %2 mirrored items until a later pass confirms it")
                .arg(candidates.size())
                .arg(current.itemMetaHash.size()));
    return guarded.remove;
}

// An empty map and no value mean different things: an empty map lets the caller write from local
// state, while no value means that remote tombstones may exist but could not be fetched, so
// writing now could drop them.
std::optional<QMap<QString, QDateTime>> MirrorMaintainer::fetchRemoteTombstones()
{
    const QString staging = stagingFile(QStringLiteral("mirror-tombstones-merge.json"));
    const auto cleanup = qScopeGuard([&] { removeItemIgnoringErrors(staging); });
    auto remote = backupPath().appending(QStringLiteral("tombstones.json"));
    if (auto downloaded = m_env.transport->download(*remote, staging); !downloaded) {
        if (MirrorPolicy::isNotFound(downloaded.error()))
            return QMap<QString, QDateTime> {};
        log(QStringLiteral("⚠️ Mirror: tombstones unreadable (%1) — postponing the tombstone write")
                .arg(describe(downloaded.error())));
        return std::nullopt;
    }
    auto bytes = readWholeFile(staging);
    auto decoded = bytes ? MirrorRecords::decodeTombstones(*bytes)
                         : Expected<QMap<QString, QDateTime>, QString>(unexpected(bytes.error()));
    if (!decoded) {
        log(QStringLiteral("⚠️ Mirror: remote tombstones.json does not decode — rewriting it from local state"));
        return QMap<QString, QDateTime> {};
    }
    return *decoded;
}

// --- Deleting the copy ---------------------------------------------------

Expected<bool, QString> MirrorMaintainer::runDeleteBackup()
{
    // Raised again because another deletion queued ahead of this one lowers the flag when it ends.
    m_deleteRequested = true;
    const auto done = qScopeGuard([&] { m_deleteRequested = false; });
    const auto removeRemote = [&](const RemotePath &folder, const QString &name) -> Expected<bool, QString> {
        auto remote = folder.appending(name);
        if (!remote)
            return unexpected(describe(remote.error()));
        if (auto removed = m_env.transport->remove(*remote); !removed)
            return unexpected(describe(removed.error()));
        return true;
    };
    // The manifest goes first: if the deletion stops partway, the files left behind no longer have
    // a manifest that presents them as a current backup.
    if (auto removed = removeRemote(backupPath(), QStringLiteral("library.json")); !removed)
        return removed;
    for (const RemotePath &folder : { itemsPath(), collectionsPath(), crawlsPath() }) {
        const auto entries = m_env.transport->list(folder);
        if (!entries)
            continue;
        // Only files are deleted. The three folders stay in place, which is why m_layoutEnsured
        // need not be reset.
        for (const RemoteEntry &entry : *entries) {
            if (entry.isFolder)
                continue;
            if (auto removed = removeRemote(folder, entry.name); !removed)
                return removed;
        }
    }
    for (const QString &name : { QStringLiteral("folders.json"), QStringLiteral("tombstones.json") }) {
        if (auto removed = removeRemote(backupPath(), name); !removed)
            return removed;
    }
    // Reached only if no deletion failed. An earlier return keeps the local records, and clearing
    // them here means that a later backup starts from nothing.
    replaceState({});
    saveState();
    m_lastWriterCheckAt.reset();
    m_cachedBlock.reset();
    return true;
}
