// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlItemWriter.h"

#include "Pellorin/crawler/CrawlDiskUsage.h"
#include "Pellorin/crawler/CrawlFolderLock.h"

#include <QCoreApplication>
#include <QDirIterator>

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreeMemory.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/ModelContext.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>
#include <QUuid>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

#include <cerrno>
#include <coroutine>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString archivFolderName = QStringLiteral("Archiv");
const QString refreshArchivFolders = QStringLiteral("RefreshArchivFolders");
// The search index keeps this much of a page's text.
constexpr qsizetype maxIndexCharacters = 500000;
// Enough for any real clash of names; a loop without end is not.
constexpr int maxFolderNameAttempts = 1000;

CrawlError fileSystemError(const QString &detail)
{
    return CrawlError::of(CrawlError::Code::fileSystem, detail);
}

bool linkFile(const QString &source, const QString &target)
{
    return ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

// Written and left open: the batch flushes it through the descriptor that
// wrote it, without looking it up again.
Expected<FlushTarget, QString> writePlainFile(const QString &path, const QByteArray &data)
{
    // The page's folder is new, so a file is almost always new too. One
    // already there may be linked to other pages' copies: a new one replaces
    // it rather than writing through it into theirs.
    auto written = writeNewFileToFlush(path, path, data, 0644);
    struct stat status {};
    if (written || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return written;
    QFile::remove(path);
    return writeNewFileToFlush(path, path, data, 0644);
}

// The same for a text kept in pieces, written as it is laid out.
Expected<FlushTarget, QString> writePlainFile(const QString &path, const CrawlPageText &text)
{
    if (text.isWhole())
        return writePlainFile(path, text.toByteArray());
    const ContentPieces pieces = [&text](const std::function<bool(QByteArrayView)> &take) {
        return text.forEachPiece(take);
    };
    auto written = writeNewFileInPiecesToFlush(path, path, pieces, 0644);
    struct stat status {};
    if (written || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return written;
    QFile::remove(path);
    return writeNewFileInPiecesToFlush(path, path, pieces, 0644);
}

// A folder of a page being put together: its parent is almost always there.
bool makeFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0755) == 0)
        return true;
    return errno == EEXIST ? QFileInfo(path).isDir() : QDir().mkpath(path);
}

// An address as the library keeps it: a password typed into the start
// address is no part of what is stored.
QString stringOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

bool recordsAddress(const CrawlPageRecord &record, const QString &key)
{
    return crawlURLKey(QUrl(record.url)) == key || crawlURLKey(QUrl(record.finalURL)) == key;
}

void mergeAliases(CrawlPageRecord &record, const QStringList &aliases)
{
    for (const QString &alias : aliases) {
        if (!record.aliases.contains(alias) && !recordsAddress(record, alias))
            record.aliases.append(alias);
    }
}

} // namespace

class CrawlItemWriter::PageWrite {
public:
    // Any thread, once. A save waiting for it is resumed on its own thread
    // by one queued call: a future's watcher would cost several events and
    // wake-ups there for every page.
    static void finish(const std::shared_ptr<PageWrite> &write, QString error)
    {
        std::coroutine_handle<> waiting;
        QObject *home = nullptr;
        {
            QMutexLocker lock(&write->m_mutex);
            write->m_error = std::move(error);
            waiting = std::exchange(write->m_waiting, {});
            home = write->m_home;
            write->m_done.wakeAll();
        }
        if (waiting)
            QMetaObject::invokeMethod(home, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }

    // Blocks the calling thread until the outcome is given.
    QString wait()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_error)
            m_done.wait(&m_mutex);
        return *m_error;
    }

    // co_await: on a thread with an event loop.
    struct Awaiter {
        std::shared_ptr<PageWrite> write;
        bool await_ready() const
        {
            QMutexLocker lock(&write->m_mutex);
            return write->m_error.has_value();
        }
        bool await_suspend(std::coroutine_handle<> handle) const
        {
            QMutexLocker lock(&write->m_mutex);
            if (write->m_error)
                return false;
            write->m_waiting = handle;
            write->m_home = QAbstractEventDispatcher::instance();
            return true;
        }
        QString await_resume() const
        {
            QMutexLocker lock(&write->m_mutex);
            return *write->m_error;
        }
    };

private:
    QMutex m_mutex;
    QWaitCondition m_done;
    std::optional<QString> m_error;
    std::coroutine_handle<> m_waiting;
    // The waiting thread's event dispatcher: it lasts as long as that thread.
    QObject *m_home = nullptr;
};

class CrawlItemWriter::DurableMoves {
public:
    DurableMoves()
    {
        m_thread.setMaxThreadCount(1);
        m_thread.setObjectName(QStringLiteral("crawl-moves"));
        m_threadReleaser = FreeMemory::addThreadPool(m_thread);
    }
    ~DurableMoves()
    {
        FreeMemory::removeCacheReleaser(m_threadReleaser);
        m_thread.waitForDone();
    }

    // Moves `from` to `to` (which must not exist) once everything written
    // into `from` is on disk: `written` names each file and folder made
    // there that is not on disk yet. `done` gets an error text, empty when done.
    void move(const QString &from, const QString &to, QList<FlushTarget> written, std::shared_ptr<PageWrite> done)
    {
        bool start = false;
        {
            QMutexLocker lock(&m_mutex);
            m_pending.append({ from, to, std::move(written), std::move(done) });
            start = !m_running;
            m_running = true;
            if (!start && m_pending.size() >= gatherPages)
                m_gathered.wakeOne();
        }
        if (start)
            m_thread.start([this] { run(); });
    }

private:
    struct Move {
        QString from;
        QString to;
        QList<FlushTarget> written;
        std::shared_ptr<PageWrite> done;
    };
    // Pages come a fraction of a millisecond apart while a crawl saves
    // them: a batch waits this long for more pages, or until it holds this
    // many, so that their flushes wait on the disk side by side. Few enough
    // that the crawl's pages in flight never wait for a batch to fill.
    static constexpr int gatherMilliseconds = 3;
    static constexpr qsizetype gatherPages = 16;

    void run()
    {
        for (;;) {
            QList<Move> batch;
            {
                QMutexLocker lock(&m_mutex);
                const QDeadlineTimer window(gatherMilliseconds);
                while (!m_pending.isEmpty() && m_pending.size() < gatherPages && !window.hasExpired())
                    m_gathered.wait(&m_mutex, window);
                batch.swap(m_pending);
                if (batch.isEmpty()) {
                    m_running = false;
                    return;
                }
            }
            // What each page wrote, flushed file by file, side by side:
            // only then may a page take its place.
            QList<FlushTarget> targets;
            QList<qsizetype> firstTarget;
            for (Move &move : batch) {
                firstTarget.append(targets.size());
                targets.append(std::exchange(move.written, {}));
            }
            firstTarget.append(targets.size());
            const QStringList flushed = flushEach(targets);
            // The files written are closed once flushed.
            targets.clear();
            QStringList errors;
            QHash<QString, qsizetype> placeOfParent;
            QList<FlushTarget> parents;
            QList<qsizetype> parentOf;
            for (qsizetype m = 0; m < batch.size(); ++m) {
                const Move &move = batch.at(m);
                QString error;
                for (qsizetype t = firstTarget.at(m); t < firstTarget.at(m + 1) && error.isEmpty(); ++t)
                    error = flushed.at(t);
                if (error.isEmpty()
                    && ::renameat2(AT_FDCWD, QFile::encodeName(move.from).constData(), AT_FDCWD,
                           QFile::encodeName(move.to).constData(), RENAME_NOREPLACE)
                        != 0) {
                    error = QStringLiteral("cannot move %1 to %2: %3")
                                .arg(move.from, move.to, QString::fromLocal8Bit(std::strerror(errno)));
                }
                const QString parent = QFileInfo(move.to).path();
                auto known = placeOfParent.constFind(parent);
                if (known == placeOfParent.constEnd()) {
                    known = placeOfParent.insert(parent, parents.size());
                    parents.append({ parent, true });
                }
                parentOf.append(known.value());
                errors.append(error);
            }
            // The moves themselves: one flush of each folder they went into.
            const QStringList parentFlushed = flushEach(parents);
            for (qsizetype m = 0; m < batch.size(); ++m) {
                QString error = errors.at(m);
                if (error.isEmpty())
                    error = parentFlushed.at(parentOf.at(m));
                if (!error.isEmpty())
                    Log::warning(u"CrawlItemWriter: "_qs + error);
                PageWrite::finish(batch.at(m).done, error);
            }
        }
    }

    QMutex m_mutex;
    QWaitCondition m_gathered;
    QList<Move> m_pending;
    bool m_running = false;
    QThreadPool m_thread;
    int m_threadReleaser = 0;
};

CrawlItemWriter::CrawlItemWriter(
    CrawlConfiguration config, QString sessionID, ModelContext &context, LibraryServices services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_context(&context)
    , m_config(std::move(config))
    , m_sessionID(std::move(sessionID))
{
    m_manifest.version = 1;
    m_manifest.sessionID = m_sessionID;
    m_manifest.startURL = stringOf(m_config.startURL);
    m_manifest.configuration = m_config;
    m_manifest.createdAt = QDateTime::currentDateTimeUtc();
    m_collectionAbsolutePath = collectionPathFor(m_config, m_services.collectionManager());
    if (const auto start = normalizeCrawlURL(m_config.startURL))
        m_startKey = stringOf(*start);
    m_indexThread.setMaxThreadCount(1);
    m_indexThread.setObjectName(QStringLiteral("crawl-index"));
    m_manifestThread.setMaxThreadCount(1);
    m_manifestThread.setObjectName(QStringLiteral("crawl-manifest"));
    m_fileThreads.setMaxThreadCount(fileThreadCount);
    m_fileThreads.setObjectName(QStringLiteral("crawl-files"));
    // A finished crawl's writer stays with its session: its idle threads end
    // when the program lets go of memory.
    m_threadReleasers = { FreeMemory::addThreadPool(m_indexThread), FreeMemory::addThreadPool(m_manifestThread),
        FreeMemory::addThreadPool(m_fileThreads) };
    m_libraryGeneration = LibrarySwapGate::shared().replacements();
    m_moves = std::make_shared<DurableMoves>();
    m_lastSaveMs = m_clock->nowMs();
}

void CrawlItemWriter::setClock(std::shared_ptr<CrawlClock> clock)
{
    m_clock = std::move(clock);
    m_lastSaveMs = m_clock->nowMs();
}

bool CrawlItemWriter::libraryReplaced() const
{
    return LibrarySwapGate::shared().replacements() != m_libraryGeneration;
}

Expected<LibrarySwapGate::Pass, CrawlError> CrawlItemWriter::enterLibrary() const
{
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    if (!gate.tryEnter())
        return unexpected(CrawlError::of(CrawlError::Code::libraryRestored));
    LibrarySwapGate::Pass pass(&gate);
    if (libraryReplaced())
        return unexpected(CrawlError::of(CrawlError::Code::libraryRestored));
    return std::move(pass);
}

QCoro::Task<Expected<LibrarySwapGate::Pass, CrawlError>> CrawlItemWriter::waitForLibrary()
{
    QPointer<CrawlItemWriter> self(this);
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    while (!gate.tryEnter()) {
        auto reopened = qCoro(&gate, &LibrarySwapGate::reopened);
        co_await std::move(reopened);
        if (!self)
            co_return unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable));
    }
    LibrarySwapGate::Pass pass(&gate);
    if (libraryReplaced())
        co_return unexpected(CrawlError::of(CrawlError::Code::libraryRestored));
    co_return std::move(pass);
}

void CrawlItemWriter::writeManifestAfterRestore(bool save)
{
    m_saveDeferred = m_saveDeferred || save;
    if (m_manifestDeferred)
        return;
    m_manifestDeferred = true;
    connect(
        &LibrarySwapGate::shared(), &LibrarySwapGate::reopened, this,
        [this] {
            m_manifestDeferred = false;
            const bool save = std::exchange(m_saveDeferred, false);
            if (save && m_context && !libraryReplaced()) {
                if (auto saved = m_context->save(); saved)
                    m_unsavedChanges = 0;
                else
                    Log::warning(u"CrawlItemWriter: final save failed: "_qs + saved.error().message());
            }
            writeManifest();
        },
        Qt::SingleShotConnection);
}

CrawlItemWriter::~CrawlItemWriter()
{
    for (const int ticket : m_threadReleasers)
        FreeMemory::removeCacheReleaser(ticket);
    flushIndex();
    m_indexThread.waitForDone();
    m_manifestThread.waitForDone();
    m_fileThreads.waitForDone();
    m_moves.reset();
}

std::optional<QString> CrawlItemWriter::collectionPathFor(
    const CrawlConfiguration &config, CollectionManager &collections)
{
    if (!config.collectionRelativePath)
        return std::nullopt;
    const auto root = collections.collectionsFolder();
    if (!root)
        return std::nullopt;
    auto confined = SafePath::confine(*root, *config.collectionRelativePath);
    if (!confined) {
        Log::warning(QStringLiteral("CrawlItemWriter: the crawl's collection \"%1\" is not allowed (%2); "
                                    "its pages join no collection")
                         .arg(*config.collectionRelativePath, confined.error()));
        return std::nullopt;
    }
    return *confined;
}

Expected<QString, CrawlError> CrawlItemWriter::claimCrawlFolder(const QString &archiv)
{
    const QString wanted = m_config.crawlFolderName;
    for (int attempt = 1; attempt <= maxFolderNameAttempts; ++attempt) {
        CrawlConfiguration candidate = m_config;
        candidate.crawlFolderName = attempt == 1 ? wanted : QStringLiteral("%1 (%2)").arg(wanted).arg(attempt);
        const QString relative = candidate.crawlFolderRelativePath();
        auto folder = SafePath::confine(archiv, relative);
        if (!folder)
            return unexpected(
                fileSystemError(QCoreApplication::translate("CrawlItemWriter", "The crawl folder \"%1\" is not allowed: %2").arg(relative, folder.error())));
        // A folder of another crawl keeps its crawl.json: writing ours there
        // would lose the record of every page it holds.
        const QString manifestPath = CrawlManifest::filePath(*folder);
        if (QFileInfo(manifestPath).exists() || QFileInfo(manifestPath).isSymLink()) {
            auto bytes = readWholeFile(manifestPath);
            auto header = bytes ? CrawlManifest::SyncHeader::decode(*bytes)
                                : Expected<CrawlManifest::SyncHeader, QString>(unexpected(bytes.error()));
            if (!header || header->sessionID != m_sessionID)
                continue;
        }
        // Claimed before anything is written there: the start-up's recovery
        // and a second program on this library leave a held folder alone,
        // and this crawl does not write into one held by another.
        if (!QDir().mkpath(*folder))
            return unexpected(fileSystemError(QStringLiteral("cannot create the crawl folder %1").arg(*folder)));
        auto lock = CrawlFolderLock::tryTake(*folder);
        if (!lock) {
            if (lock.error().held)
                continue;
            return unexpected(fileSystemError(lock.error().message));
        }
        m_folderLock = std::move(*lock);
        if (candidate.crawlFolderName != wanted) {
            Log::info(QStringLiteral("CrawlItemWriter: \"%1\" holds another crawl; this one goes to \"%2\"")
                          .arg(m_config.crawlFolderRelativePath(), relative));
            m_config = candidate;
            const qint64 recordedDepth = m_manifest.configuration.depth;
            m_manifest.configuration = m_config;
            m_manifest.configuration.depth = recordedDepth;
        }
        return *folder;
    }
    return unexpected(
        fileSystemError(QCoreApplication::translate("CrawlItemWriter", "No free name for the crawl folder \"%1\"").arg(m_config.crawlFolderRelativePath())));
}

Expected<bool, CrawlError> CrawlItemWriter::ensureCrawlFolder()
{
    if (m_crawlFolderURL)
        return true;
    auto pass = enterLibrary();
    if (!pass)
        return unexpected(pass.error());
    const auto root = m_services.fileStructure().libraryRootURL();
    if (!root)
        return unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable));
    auto folder = claimCrawlFolder(QDir(*root).filePath(archivFolderName));
    if (!folder)
        return unexpected(folder.error());
    if (!QDir().mkpath(*folder))
        return unexpected(fileSystemError(QStringLiteral("cannot create the crawl folder %1").arg(*folder)));
    m_crawlFolderURL = *folder;
    // Before the first page: a crawl killed from here on is found and
    // finished at the next start.
    writeJournal(CrawlJournal::Phase::downloading);
    writeManifest();
    NotificationCenter::shared().post(refreshArchivFolders);
    return true;
}

void CrawlItemWriter::setSelectedAddresses(const QStringList &addresses)
{
    m_selectedAddresses = addresses;
    if (m_crawlFolderURL)
        writeJournal(CrawlJournal::Phase::downloading);
}

Expected<bool, QString> CrawlItemWriter::continueCrawl(const CrawlManifest &existing, const QString &crawlFolder)
{
    auto lock = CrawlFolderLock::tryTake(crawlFolder);
    if (!lock)
        return unexpected(lock.error().message);
    m_folderLock = std::move(*lock);
    m_manifest = existing;
    m_manifest.sessionID = m_sessionID;
    m_manifest.finishedAt.reset();
    // The background writes add to what the manifest thread holds: it holds
    // the pages already named.
    m_manifestThreadLists->pages = existing.pages;
    m_manifestThreadLists->assetAddresses = existing.assetAddresses;
    m_manifestThreadPages = existing.pages.size();
    m_manifestWrittenPages = existing.pages.size();
    m_nextManifestAt = existing.pages.size() + manifestEvery;
    m_earlierDownloads = qMax(existing.stats.downloaded, qint64(existing.pages.size()));
    m_crawlFolderURL = crawlFolder;
    return true;
}

Expected<bool, QString> CrawlItemWriter::holdFolder()
{
    if (!m_crawlFolderURL || m_folderLock.isHeld())
        return true;
    auto lock = CrawlFolderLock::tryTake(*m_crawlFolderURL);
    if (!lock)
        return unexpected(lock.error().message);
    m_folderLock = std::move(*lock);
    return true;
}

void CrawlItemWriter::writeJournal(CrawlJournal::Phase phase, const QStringList &unlinked)
{
    if (!m_crawlFolderURL || libraryReplaced())
        return;
    CrawlJournal journal;
    journal.phase = phase;
    journal.sessionID = m_sessionID;
    journal.selected = m_selectedAddresses;
    journal.unlinked = unlinked;
    if (auto written = journal.write(*m_crawlFolderURL); !written)
        Log::warning(QStringLiteral("CrawlItemWriter: the crawl's state could not be written: ") + written.error());
}

QCoro::Task<QString> CrawlItemWriter::markFinished()
{
    if (!m_crawlFolderURL)
        co_return QString();
    QPointer<CrawlItemWriter> self(this);
    m_manifest.finishedAt = QDateTime::currentDateTimeUtc();
    // A restore moving the folders is waited for; a replace that took the
    // crawl's library away leaves nothing to finish.
    QCoro::Task<Expected<LibrarySwapGate::Pass, CrawlError>> entering = waitForLibrary();
    auto pass = co_await std::move(entering);
    if (!self || !pass)
        co_return QString();
    // On the manifest thread, after every write asked for before: encoding
    // and flushing the whole file is no work for the window's thread. The
    // state goes only once crawl.json says the crawl is finished, so that a
    // crash before leaves it for the next start to finish.
    const quint64 write = ++m_manifestWrites;
    CrawlManifest manifest = m_manifest;
    manifest.updatedAt = QDateTime::currentDateTimeUtc();
    QFuture<QString> finishing = QtConcurrent::run(&m_manifestThread,
        [this, write, manifest = std::move(manifest), folder = *m_crawlFolderURL, encoder = m_manifestEncoder,
            held = std::make_shared<LibrarySwapGate::Pass>(std::move(*pass))]() mutable -> QString {
            const QByteArray bytes = encoder.encode(manifest);
            if (auto stored = writeFileAtomically(CrawlManifest::filePath(folder), bytes); !stored) {
                QMetaObject::invokeMethod(
                    this,
                    [this, write] {
                        if (write == m_manifestWrites)
                            m_manifestWrittenPages = -1;
                    },
                    Qt::QueuedConnection);
                Log::warning(u"CrawlItemWriter: writing crawl.json failed: "_qs + stored.error());
                return stored.error();
            }
            QMetaObject::invokeMethod(
                this,
                [this, write, folder, bytes, pages = manifest.pages.size()] {
                    m_services.syncRecorder().recordCrawlManifest(folder, bytes);
                    if (write == m_manifestWrites)
                        m_manifestWrittenPages = pages;
                },
                Qt::QueuedConnection);
            if (auto removed = CrawlJournal::remove(folder); !removed)
                Log::warning(QStringLiteral("CrawlItemWriter: ") + removed.error());
            held.reset();
            // Every file of the crawl is in place now: what it takes on
            // disk, for the item list.
            CrawlDiskUsage::record(folder);
            NotificationCenter::shared().post(refreshArchivFolders);
            return QString();
        });
    const QString error = co_await std::move(finishing);
    co_return error;
}

QString CrawlItemWriter::writePageFiles(const QString &stagingFolder, const QString &itemFolder,
    const CrawlPageText &snapshot, const QByteArray &meta, const QList<CrawlAssetStore::StoredAsset> &assets,
    AssetFiles &shared, QList<FlushTarget> &toFlush)
{
    const QString assetFolder = QDir(stagingFolder).filePath(QStringLiteral("assets"));
    if (!makeFolder(stagingFolder) || (!assets.isEmpty() && !makeFolder(assetFolder)))
        return QStringLiteral("cannot create %1").arg(assets.isEmpty() ? stagingFolder : assetFolder);
    // The folders hold the names of everything below: flushed with the files.
    toFlush.append({ stagingFolder, true });
    if (!assets.isEmpty())
        toFlush.append({ assetFolder, true });
    for (const CrawlAssetStore::StoredAsset &asset : assets) {
        if (!SafePath::isSafeComponent(asset.name))
            return QStringLiteral("asset name refused: %1").arg(asset.name);
        const QString target = QDir(assetFolder).filePath(asset.name);
        // One name is one address of this crawl, so one content: the file
        // another page holds serves this one too, where it is being written
        // or where it lies once that page is in place. Where no link can be
        // made (another file system, a file gone) it is written.
        std::shared_ptr<AssetFiles::Slot> slot;
        {
            QMutexLocker lock(&shared.mutex);
            auto &entry = shared.byName[asset.name];
            if (!entry)
                entry = std::make_shared<AssetFiles::Slot>();
            slot = entry;
        }
        QMutexLocker lock(&slot->mutex);
        if (!slot->path.isEmpty()) {
            // A link to a file still being put together reaches the disk
            // with this page, which may go into place before the page that
            // wrote it: its content is flushed with this page's files.
            if (linkFile(slot->path, target)) {
                toFlush.append({ target, false });
                continue;
            }
            // Its page has gone into place (or failed): the pages after this
            // one look only where it lies.
            slot->path.clear();
        }
        // A page in place had its files flushed before it moved: the
        // content is on disk, and the new name is flushed with its folder.
        if (!slot->finalPath.isEmpty() && linkFile(slot->finalPath, target))
            continue;
        auto written = writePlainFile(target, asset.data);
        if (!written)
            return written.error();
        toFlush.append(std::move(*written));
        slot->path = target;
        slot->finalPath = QDir(itemFolder).filePath(QStringLiteral("assets/") + asset.name);
    }
    // Flushed to disk with the rest of its batch before the folder moves
    // into place.
    auto written = writePlainFile(QDir(stagingFolder).filePath(QStringLiteral("snapshot.html")), snapshot);
    if (!written)
        return written.error();
    toFlush.append(std::move(*written));
    written = writePlainFile(QDir(stagingFolder).filePath(QStringLiteral("meta.json")), meta);
    if (!written)
        return written.error();
    toFlush.append(std::move(*written));
    return {};
}

std::shared_ptr<CrawlItemWriter::PageWrite> CrawlItemWriter::writeAndMove(const NewPage &page,
    const CrawlPageText &snapshot, const QByteArray &meta, const QList<CrawlAssetStore::StoredAsset> &assets)
{
    auto done = std::make_shared<PageWrite>();
    m_fileThreads.start([staging = page.staging, folder = page.folder, snapshot, meta, assets, shared = m_assetFiles,
                            moves = m_moves, done] {
        QList<FlushTarget> toFlush;
        const QString error = writePageFiles(staging, folder, snapshot, meta, assets, *shared, toFlush);
        if (error.isEmpty()) {
            moves->move(staging, folder, std::move(toFlush), done);
            return;
        }
        // Closed before the caller removes the folder.
        toFlush.clear();
        PageWrite::finish(done, error);
    });
    return done;
}

Expected<CrawlItemWriter::NewPage, CrawlError> CrawlItemWriter::beginPage(
    const QUrl &pageURL, const QUrl &finalURL, const QString &title)
{
    if (!m_context)
        return unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable));
    if (auto folder = ensureCrawlFolder(); !folder)
        return unexpected(folder.error());

    QString itemTitle = title.trimmed();
    if (itemTitle.isEmpty())
        itemTitle = finalURL.host().isEmpty() ? QStringLiteral("Untitled") : finalURL.host();

    const QDateTime now = QDateTime::currentDateTimeUtc();
    NewPage page;
    CrawlURLForms pageForms = crawlURLForms(pageURL);
    page.pageKey = std::move(pageForms.key);
    page.pageRecordURL = std::move(pageForms.record);
    if (finalURL == pageURL) {
        page.finalKey = page.pageKey;
        page.finalRecordURL = page.pageRecordURL;
    } else {
        CrawlURLForms finalForms = crawlURLForms(finalURL);
        page.finalKey = std::move(finalForms.key);
        page.finalRecordURL = std::move(finalForms.record);
    }
    const QString pageAddress = stringOf(pageURL);
    page.item = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), pageAddress,
        finalURL == pageURL ? pageAddress : stringOf(finalURL), itemTitle, QStringList(), finalURL.host(), now, m_config.tags);
    Item &item = *page.item;
    item.setHasHtmlFormat(true);
    item.setHasScripts(false);
    item.setCrawlSessionID(m_sessionID);
    item.setPhysicalFolderPath(m_config.crawlFolderRelativePath());
    if (m_collectionAbsolutePath)
        item.setCollections({ *m_collectionAbsolutePath });
    if (m_startKey)
        item.setIsCrawlLandingPage(page.pageKey == *m_startKey || page.finalKey == *m_startKey);

    // The crawl folder was confined to the library when it was made.
    auto placed = m_services.fileStructure().placeNewItemDirectoryIn(ItemFolderKey::from(item), *m_crawlFolderURL);
    if (!placed)
        return unexpected(fileSystemError(placed.error().message()));
    page.folder = *placed;
    page.staging = *m_crawlFolderURL + QStringLiteral("/.partial-") + item.uuid();
    return page;
}

Expected<QByteArray, QString> CrawlItemWriter::describePage(NewPage &page, const CrawlPageText &snapshotBytes,
    const QList<CrawlAssetStore::StoredAsset> &assets, const QString &snapshotHash)
{
    const std::shared_ptr<Item> &item = page.item;
    auto snapshot = std::make_shared<Snapshot>(item->uuid(), SnapshotType::html, QStringLiteral("snapshot.html"),
        snapshotHash.isEmpty() ? snapshotBytes.sha256Hex() : snapshotHash, snapshotBytes.size());
    snapshot->setItem(item);
    item->addSnapshot(snapshot);
    qint64 assetBytes = 0;
    for (const CrawlAssetStore::StoredAsset &asset : assets)
        assetBytes += asset.data.size();
    item->setSizeBytes(assetBytes + snapshotBytes.size());
    item->setUpdatedAt(QDateTime::currentDateTimeUtc());
    // Built once: the sync record of the stored item is the same, and the
    // item's snapshots would be looked up again in the store for it.
    page.meta = ItemMeta::from(*item);
    auto meta = itemMetadata(page.meta);
    if (!meta)
        return unexpected(meta.error().message());
    return *meta;
}

Expected<CrawlPageRecord, CrawlError> CrawlItemWriter::completePage(qint64 turn, const NewPage &page,
    const QString &writeError, const QString &text,
    const QList<CrawlAssetStore::StoredAsset> &assets, qint64 depth, const std::optional<QString> &browserHint)
{
    if (!writeError.isEmpty())
        return unexpected(fileSystemError(writeError));
    if (!m_context)
        return unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable));
    const std::shared_ptr<Item> &item = page.item;
    m_context->insert(item);

    if (m_collectionAbsolutePath) {
        if (auto added = m_services.collectionManager().addItem(item->uuid(), *m_collectionAbsolutePath, true); !added)
            Log::warning(u"CrawlItemWriter: adding page to collection failed: "_qs + added.error().message());
    }
    QString indexed = SearchIndexSupport::truncatedToCharacters(text, maxIndexCharacters);
    m_pendingIndexCharacters += indexed.size();
    m_pendingIndex.append(SearchIndexSupport::BatchOp::index(
        SearchIndexSupport::makeIndexEntry(*item), Corlith::SearchContent { std::move(indexed), std::nullopt }));
    m_services.syncRecorder().recordItemUpsert(page.meta, page.folder, false);

    ++m_unsavedChanges;
    const qint64 now = m_clock->nowMs();
    const bool late = now - m_lastSaveMs >= saveAfterMs;
    // The text waiting for the index is bounded too.
    if (m_unsavedChanges >= saveEvery || late || m_pendingIndexCharacters >= indexBatchCharacters) {
        // The page itself is stored on disk and in the context; a failed save
        // is tried again with the next page and at the end.
        if (auto saved = m_context->save(); saved) {
            m_unsavedChanges = 0;
            m_lastSaveMs = now;
        } else {
            Log::warning(u"CrawlItemWriter: saving the store failed: "_qs + saved.error().message());
        }
        // The index follows the store, never ahead of it.
        flushIndex();
    }

    CrawlPageRecord record;
    record.url = page.pageRecordURL;
    record.finalURL = page.finalRecordURL;
    record.itemUUID = item->uuid();
    record.itemDirName = QFileInfo(page.folder).fileName();
    record.depth = depth;
    record.browserHint = browserHint;
    for (const QString &key : { page.pageKey, page.finalKey }) {
        if (auto pending = m_pendingAliases.constFind(key); pending != m_pendingAliases.constEnd()) {
            mergeAliases(record, *pending);
            m_pendingAliases.erase(pending);
        }
    }
    recordAssetAddresses(assets);
    settleRecord(turn, record);
    return record;
}

void CrawlItemWriter::settleRecord(qint64 turn, std::optional<CrawlPageRecord> record)
{
    m_settledRecords[turn] = std::move(record);
    appendSettledRecords(false);
}

void CrawlItemWriter::appendSettledRecords(bool all)
{
    bool appended = false;
    while (!m_settledRecords.isEmpty() && (all || m_settledRecords.firstKey() == m_nextRecordTurn)) {
        m_nextRecordTurn = m_settledRecords.firstKey() + 1;
        std::optional<CrawlPageRecord> next = m_settledRecords.take(m_settledRecords.firstKey());
        if (next) {
            m_manifest.pages.append(std::move(*next));
            appended = true;
            PausePoint::reach("crawl-page-recorded");
        }
    }
    if (appended)
        writeManifestWhenDue();
}

Expected<CrawlPageRecord, CrawlError> CrawlItemWriter::savePage(const QUrl &pageURL, const QUrl &finalURL,
    const QString &title, const QString &html, const QList<CrawlAssetStore::StoredAsset> &assets, qint64 depth,
    const std::optional<QString> &browserHint, const std::optional<QString> &indexText)
{
    const qint64 turn = m_nextSaveTurn++;
    auto saved = saveInTurn(turn, pageURL, finalURL, title, html, assets, depth, browserHint, indexText);
    if (!saved)
        settleRecord(turn, std::nullopt);
    return saved;
}

Expected<CrawlPageRecord, CrawlError> CrawlItemWriter::saveInTurn(qint64 turn, const QUrl &pageURL,
    const QUrl &finalURL, const QString &title, const QString &html, const QList<CrawlAssetStore::StoredAsset> &assets,
    qint64 depth, const std::optional<QString> &browserHint, const std::optional<QString> &indexText)
{
    // Called on the thread a restore runs on: it cannot wait for one here.
    auto pass = enterLibrary();
    if (!pass)
        return unexpected(pass.error());
    auto page = beginPage(pageURL, finalURL, title);
    if (!page)
        return unexpected(page.error());
    const QByteArray snapshot = html.toUtf8();
    const auto meta = describePage(*page, snapshot, assets);
    if (!meta)
        return unexpected(fileSystemError(meta.error()));
    const QString error = writeAndMove(*page, snapshot, *meta, assets)->wait();
    if (!error.isEmpty())
        QDir(page->staging).removeRecursively();
    return completePage(turn, *page, error,
        indexText ? *indexText : SearchIndexSupport::plainText(html), assets, depth, browserHint);
}

QCoro::Task<Expected<CrawlPageRecord, CrawlError>> CrawlItemWriter::savePageAsync(QUrl pageURL, QUrl finalURL,
    QString title, CrawlPageText utf8Html, QList<CrawlAssetStore::StoredAsset> assets, qint64 depth,
    std::optional<QString> browserHint, std::optional<QString> indexText, QString utf8HtmlHash)
{
    QPointer<CrawlItemWriter> self(this);
    // The turn is taken as the save is asked for: records keep that order
    // whichever page is on disk first.
    const qint64 turn = m_nextSaveTurn++;
    QCoro::Task<Expected<CrawlPageRecord, CrawlError>> saving = saveInTurnAsync(turn, std::move(pageURL),
        std::move(finalURL), std::move(title), std::move(utf8Html), std::move(assets), depth, std::move(browserHint),
        std::move(indexText), std::move(utf8HtmlHash));
    auto saved = co_await std::move(saving);
    if (self && !saved)
        settleRecord(turn, std::nullopt);
    co_return saved;
}

QCoro::Task<Expected<CrawlPageRecord, CrawlError>> CrawlItemWriter::saveInTurnAsync(qint64 turn, QUrl pageURL,
    QUrl finalURL, QString title, CrawlPageText snapshot, QList<CrawlAssetStore::StoredAsset> assets, qint64 depth,
    std::optional<QString> browserHint, std::optional<QString> indexText, QString snapshotHash)
{
    QPointer<CrawlItemWriter> self(this);
    // A restore moving the library's folders: the page waits for it, and
    // goes into the library it finds afterwards only when that is still the
    // crawl's own (a replace took the crawl folder with it).
    QCoro::Task<Expected<LibrarySwapGate::Pass, CrawlError>> entering = waitForLibrary();
    const Expected<LibrarySwapGate::Pass, CrawlError> pass = co_await std::move(entering);
    if (!pass)
        co_return unexpected(pass.error());
    auto page = beginPage(pageURL, finalURL, title);
    if (!page)
        co_return unexpected(page.error());
    // The page is described in full before anything is written, so that
    // its files, meta.json among them, are written and moved into place in
    // one go off this thread.
    const auto meta = describePage(*page, snapshot, assets, snapshotHash);
    if (!meta)
        co_return unexpected(fileSystemError(meta.error()));
    // Only what the index needs is kept while the files are written: the
    // bytes go with the writing.
    const QString text = indexText ? *indexText : SearchIndexSupport::plainTextUtf8(snapshot.toByteArray());
    indexText.reset();
    const std::shared_ptr<PageWrite> saving = writeAndMove(*page, std::exchange(snapshot, CrawlPageText()), *meta, assets);
    for (CrawlAssetStore::StoredAsset &asset : assets)
        asset.data = QByteArray();
    // Awaited by name: a temporary awaiter in the co_await expression is
    // destroyed too early by the compiler we build with.
    PageWrite::Awaiter written { saving };
    const QString error = co_await written;
    if (!self) {
        QDir(page->staging).removeRecursively();
        co_return unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable));
    }
    if (!error.isEmpty())
        QDir(page->staging).removeRecursively();
    co_return completePage(turn, *page, error, text, assets, depth, browserHint);
}

void CrawlItemWriter::recordAssetAddresses(const QList<CrawlAssetStore::StoredAsset> &assets)
{
    for (const CrawlAssetStore::StoredAsset &asset : assets) {
        if (asset.address.isEmpty())
            continue;
        // Most assets are shared by many pages: one already known leaves the
        // map untouched, which a write of crawl.json may be sharing.
        QMap<QString, QString> &addresses = m_manifest.assetAddresses;
        auto known = addresses.lowerBound(asset.name);
        if (known != addresses.end() && known.key() == asset.name) {
            if (*known == asset.address)
                continue;
            *known = asset.address;
        } else {
            addresses.insert(known, asset.name, asset.address);
        }
        m_newAssetAddresses.append({ asset.name, asset.address });
    }
}

Expected<QByteArray, FileStructureError> CrawlItemWriter::itemMetadata(const ItemMeta &meta)
{
    return meta.encode();
}

void CrawlItemWriter::flushIndex()
{
    if (m_pendingIndex.isEmpty())
        return;
    QList<SearchIndexSupport::BatchOp> batch;
    batch.swap(m_pendingIndex);
    m_pendingIndex.reserve(qMin<qsizetype>(batch.size(), saveEvery));
    m_pendingIndexCharacters = 0;
    Corlith::SearchIndexManager *index = &m_services.searchIndexManager();
    m_indexThread.start([batch = std::move(batch), index] { SearchIndexSupport::apply(batch, *index); });
}

void CrawlItemWriter::updateIndex(QList<SearchIndexSupport::BatchOp> operations)
{
    if (operations.isEmpty())
        return;
    m_pendingIndex.append(std::move(operations));
    flushIndex();
}

void CrawlItemWriter::waitForIndex()
{
    flushIndex();
    m_indexThread.waitForDone();
}

void CrawlItemWriter::waitForManifest()
{
    m_manifestThread.waitForDone();
    // Their word to the recorder, before that of any write after them.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CrawlItemWriter::writeManifest()
{
    writeManifest(false);
}

void CrawlItemWriter::writeManifest(bool grown, bool inBackground)
{
    if (!inBackground)
        waitForManifest();
    if (!m_crawlFolderURL)
        return;
    if (libraryReplaced()) {
        Log::warning(QStringLiteral("CrawlItemWriter: crawl.json not written: the library was replaced from a backup"));
        return;
    }
    LibrarySwapGate &gate = LibrarySwapGate::shared();
    if (!gate.tryEnter()) {
        writeManifestAfterRestore(false);
        return;
    }
    LibrarySwapGate::Pass pass(&gate);
    // Records added since this writer last wrote the file: it differs.
    const bool changed
        = grown && m_manifestWrittenPages >= 0 && m_manifest.pages.size() > m_manifestWrittenPages;
    const quint64 write = ++m_manifestWrites;
    if (changed && inBackground) {
        // The pass goes with the write: a restore waits for it to land.
        m_manifestWrittenPages = m_manifest.pages.size();
        CrawlManifest header = m_manifest;
        header.pages = {};
        header.assetAddresses = {};
        header.updatedAt = QDateTime::currentDateTimeUtc();
        QList<std::pair<qsizetype, CrawlPageRecord>> changedPages;
        for (const qsizetype page : std::as_const(m_changedPages))
            changedPages.append({ page, m_manifest.pages.at(page) });
        m_changedPages.clear();
        QList<CrawlPageRecord> newPages = m_manifest.pages.mid(m_manifestThreadPages);
        m_manifestThreadPages = m_manifest.pages.size();
        m_manifestThread.start([this, write, header = std::move(header), changedPages = std::move(changedPages),
                                   newPages = std::move(newPages),
                                   newAssets = std::exchange(m_newAssetAddresses, {}),
                                   lists = m_manifestThreadLists, folder = *m_crawlFolderURL,
                                   encoder = m_manifestEncoder,
                                   held = std::make_shared<LibrarySwapGate::Pass>(std::move(pass))]() mutable {
            for (auto &[page, record] : changedPages)
                lists->pages[page] = std::move(record);
            lists->pages.append(std::move(newPages));
            for (const auto &[name, address] : std::as_const(newAssets))
                lists->assetAddresses.insert(name, address);
            header.pages = std::move(lists->pages);
            header.assetAddresses = std::move(lists->assetAddresses);
            const QByteArray bytes = encoder.encode(header);
            lists->pages = std::move(header.pages);
            lists->assetAddresses = std::move(header.assetAddresses);
            Expected<QByteArray, QString> written = bytes;
            if (auto stored = writeFileAtomically(CrawlManifest::filePath(folder), bytes); !stored)
                written = unexpected(stored.error());
            QMetaObject::invokeMethod(
                this,
                [this, write, folder, written = std::move(written)] {
                    if (written) {
                        m_services.syncRecorder().recordCrawlManifest(folder, *written);
                        return;
                    }
                    Log::warning(u"CrawlItemWriter: writing crawl.json failed: "_qs + written.error());
                    // The next write compares with what is there instead,
                    // unless a later one has written the file since.
                    if (write == m_manifestWrites)
                        m_manifestWrittenPages = -1;
                },
                Qt::QueuedConnection);
        });
        return;
    }
    const CrawlManifest copy = m_manifest;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto written = changed
        ? copy.writeChanged(*m_crawlFolderURL, m_services.syncRecorder(), now, m_manifestEncoder)
        : copy.write(*m_crawlFolderURL, m_services.syncRecorder(), now, m_manifestEncoder);
    if (!written) {
        m_manifestWrittenPages = -1;
        Log::warning(u"CrawlItemWriter: writing crawl.json failed: "_qs + written.error());
        return;
    }
    m_manifestWrittenPages = copy.pages.size();
}

void CrawlItemWriter::writeManifestWhenDue()
{
    const qint64 pages = m_manifest.pages.size();
    if (pages < m_nextManifestAt)
        return;
    m_nextManifestAt = pages + qBound(manifestEvery, pages, manifestEveryAtMost);
    writeManifest(true, true);
}

void CrawlItemWriter::addRedirectSources(const QList<QUrl> &sources, const QUrl &target)
{
    const QString targetKey = crawlURLKey(target);
    QStringList keys;
    for (const QUrl &source : sources) {
        const QString key = crawlURLKey(source);
        if (key != targetKey && !keys.contains(key))
            keys.append(key);
    }
    if (keys.isEmpty())
        return;
    for (qsizetype page = 0; page < m_manifest.pages.size(); ++page) {
        if (recordsAddress(std::as_const(m_manifest.pages).at(page), targetKey)) {
            mergeAliases(m_manifest.pages[page], keys);
            notePageChanged(page);
            return;
        }
    }
    for (std::optional<CrawlPageRecord> &record : m_settledRecords) {
        if (record && recordsAddress(*record, targetKey)) {
            mergeAliases(*record, keys);
            return;
        }
    }
    QStringList &pending = m_pendingAliases[targetKey];
    for (const QString &key : std::as_const(keys)) {
        if (!pending.contains(key))
            pending.append(key);
    }
}

void CrawlItemWriter::notePageChanged(qsizetype page)
{
    // Records not handed to the manifest thread yet go there as they are.
    if (page < m_manifestThreadPages)
        m_changedPages.insert(page);
}

void CrawlItemWriter::appendPageRecord(const CrawlPageRecord &record)
{
    m_manifest.pages.append(record);
    writeManifestWhenDue();
}

void CrawlItemWriter::markBrowserRecapture(const QString &itemUUID)
{
    for (qsizetype page = 0; page < m_manifest.pages.size(); ++page) {
        if (std::as_const(m_manifest.pages).at(page).itemUUID != itemUUID)
            continue;
        CrawlPageRecord &record = m_manifest.pages[page];
        record.browserHint.reset();
        record.engine = QStringLiteral("browser");
        notePageChanged(page);
        return;
    }
}

void CrawlItemWriter::finish(const CrawlStats &stats)
{
    // Every save has ended by now; a turn that never settled holds up no record.
    appendSettledRecords(true);
    // Finished only once its relink is (markFinished).
    m_manifest.finishedAt.reset();
    m_manifest.stats = { m_earlierDownloads + stats.downloaded, stats.failed, stats.skipped };
    if (LibrarySwapGate::shared().isClosed() && !libraryReplaced()) {
        // The restore holds the store and the folders: both follow once it is done.
        waitForIndex();
        writeManifestAfterRestore(true);
        NotificationCenter::shared().post(refreshArchivFolders);
        return;
    }
    if (!m_context) {
        Log::warning(QStringLiteral("CrawlItemWriter: final save failed: the library store is closed"));
    } else if (auto saved = m_context->save(); !saved) {
        Log::warning(u"CrawlItemWriter: final save failed: "_qs + saved.error().message());
    } else {
        m_unsavedChanges = 0;
    }
    waitForIndex();
    // Pages saved since this writer last wrote the file: it differs, and
    // needs no reading and comparing first.
    writeManifest(true);
    NotificationCenter::shared().post(refreshArchivFolders);
}
