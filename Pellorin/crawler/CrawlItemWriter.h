// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlAssetStore.h"
#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlError.h"
#include "Pellorin/crawler/CrawlFolderLock.h"
#include "Pellorin/crawler/CrawlJournal.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlPageRecord.h"
#include "Pellorin/crawler/CrawlPageText.h"
#include "Pellorin/crawler/CrawlStats.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/LibraryServices.h"
#include "Pellorin/library/disk/FileStructureError.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Expected.h"
#include "platform/html/HtmlSerializer.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <array>
#include <memory>
#include <optional>

class Item;
class ModelContext;

// Turns the pages of one crawl into library items: one crawl folder under
// Archiv, one item folder per page in it (snapshot.html and its assets), a
// stored item with its snapshot row, meta.json, an optional collection
// membership, the search index entry, and a record in the crawl's manifest,
// which goes to crawl.json when the folder is made, at the 20th page, then
// each time the pages saved since make up as many as before (at most
// `manifestEveryAtMost`), and at the end: each write holds every record, so
// a fixed step would make a large crawl's writes grow with its square. The
// store is saved every `saveEvery` pages, one transaction each, sooner with
// the first page `saveAfterMs` after the last save (a slow crawl's pages
// reach the library all the same), and at the end.
//
// Belongs to the thread of its store context (the main thread); the crawl
// engine's workers hop there to save a page. Each step on that thread runs
// whole, so the counters and the manifest need no lock; only the writing of a
// page's own files may run beside the steps of other pages.
class CrawlItemWriter : public QObject {
    Q_OBJECT
public:
    // Each commit of the store rewrites the pages of its indexes that the
    // batch touched, which a batch of a few dozen items touches nearly all.
    static constexpr qint64 saveEvery = 200;
    static constexpr qint64 saveAfterMs = 1000;
    static constexpr qint64 manifestEvery = 20;
    static constexpr qint64 manifestEveryAtMost = 200;
    ~CrawlItemWriter() override;

    // A new crawl: a version-1 manifest of `sessionID` created now, no folder
    // yet. The collection of `config`, when it names one, is confined to the
    // library's Collections folder; a path that would leave it is dropped with
    // a warning and the pages join no collection.
    CrawlItemWriter(CrawlConfiguration config, QString sessionID, ModelContext &context,
        LibraryServices services = {}, QObject *parent = nullptr);

    // Saves one downloaded page. `pageURL` is the address the crawl asked for
    // and `finalURL` the one that answered, both as fetched; the record keeps
    // their normal forms. `html` is the page rewritten for offline reading.
    // `indexText`, when the caller has worked it out already (off this
    // thread), is the page's plain text for the search index.
    Expected<CrawlPageRecord, CrawlError> savePage(const QUrl &pageURL, const QUrl &finalURL, const QString &title,
        const QString &html, const QList<CrawlAssetStore::StoredAsset> &assets, qint64 depth,
        const std::optional<QString> &browserHint, const std::optional<QString> &indexText = std::nullopt);
    // The same, with the page's text in UTF-8, as its file holds it, and its
    // files written on the thread pool meanwhile: other pages go on being
    // saved here while they are written. `utf8HtmlHash`, when not empty, is
    // the SHA-256 of `utf8Html` in hex, worked out by the caller.
    QCoro::Task<Expected<CrawlPageRecord, CrawlError>> savePageAsync(QUrl pageURL, QUrl finalURL, QString title,
        CrawlPageText utf8Html, QList<CrawlAssetStore::StoredAsset> assets, qint64 depth,
        std::optional<QString> browserHint, std::optional<QString> indexText, QString utf8HtmlHash = {});

    // Admits another write of the crawl into the library: waits while a
    // restore swaps its folders, and fails once a replace has taken away the
    // crawl's library. The pass keeps the restore out until it goes.
    QCoro::Task<Expected<LibrarySwapGate::Pass, CrawlError>> waitForLibrary();

    // Makes the crawl folder (once) and writes the first crawl.json there. A
    // folder whose crawl.json belongs to another crawl is never adopted: the
    // crawl takes the next free name ("Name (2)", ...) instead.
    Expected<bool, CrawlError> ensureCrawlFolder();
    // crawl.json from the manifest in memory, when the folder exists. A
    // failure is logged, not reported.
    void writeManifest();
    // Addresses that redirected to `target` (as fetched): the page saved
    // from `target`, now or later in the run, records them, so that links
    // to them lead to it.
    void addRedirectSources(const QList<QUrl> &sources, const QUrl &target);
    // The depth the pages were found with, for crawl.json: a download runs
    // with depth 0 but keeps the scan's.
    void setRecordedDepth(qint64 depth) { m_manifest.configuration.depth = depth; }
    // A page saved by another engine (added to or re-captured in the crawl).
    void appendPageRecord(const CrawlPageRecord &record);
    void appendPage(const CrawlPageRecord &record) { appendPageRecord(record); }
    // The page of `itemUUID` was captured again in the browser: its hint goes,
    // its engine becomes "browser". Only the manifest in memory changes.
    void markBrowserRecapture(const QString &itemUUID);
    void markBrowserCaptured(const QString &itemUUID) { markBrowserRecapture(itemUUID); }
    // The download ended: stamps and counts the manifest, saves the store,
    // completes the search index, writes crawl.json. Never fails; the writer
    // stays usable afterwards.
    // crawl.json keeps no "finishedAt" until markFinished.
    void finish(const CrawlStats &stats);
    // The relink is done: crawl.json with "finishedAt" is written, then the
    // crawl's state beside it goes (nothing is left for the next start) and
    // what the crawl takes on disk is measured and kept, all off this
    // thread, after every crawl.json asked for before. Ends once they are,
    // with the error of a crawl.json that could not be written (logged; the
    // state then stays, so the next start finishes the crawl); empty when
    // done, or when a restore took the crawl's library away.
    QCoro::Task<QString> markFinished();
    // What the crawl's state beside crawl.json says from here on (once the
    // crawl folder exists); `unlinked` names the pages whose relink failed.
    void writeJournal(CrawlJournal::Phase phase, const QStringList &unlinked = {});
    // The addresses the user chose, kept in that state for a resume.
    void setSelectedAddresses(const QStringList &addresses);
    // Goes on with the crawl in `crawlFolder`, whose crawl.json is
    // `existing`: the pages saved from here on join its records, and every
    // write of crawl.json keeps the ones it names. Before the first page.
    // An error when another holds the folder (a running crawl, the
    // start-up finishing it): nothing is written then.
    Expected<bool, QString> continueCrawl(const CrawlManifest &existing, const QString &crawlFolder);
    // The claim on the crawl folder (CrawlFolderLock), taken when the folder
    // is made or taken over and held while the crawl runs: let go when it
    // ends, taken again before a retry writes there. An error when another
    // holds it (the crawl finished by hand, another program); nothing to
    // take before the folder exists.
    Expected<bool, QString> holdFolder();
    void releaseFolder() { m_folderLock.release(); }
    // Returns once every page saved so far is in the search index.
    void waitForIndex();
    // Index work for pages of this crawl, run after the pages' own, off
    // this thread.
    void updateIndex(QList<SearchIndexSupport::BatchOp> operations);
    // Returns once every crawl.json asked for so far is on disk and handed
    // to the sync recorder, in the order they were asked for.
    void waitForManifest();

    // The clock that times the saves of the store; tests set one of their own.
    void setClock(std::shared_ptr<CrawlClock> clock);

    const CrawlConfiguration &config() const { return m_config; }
    const QString &sessionID() const { return m_sessionID; }
    const CrawlManifest &manifest() const { return m_manifest; }
    // Where the links of each page saved in this run lie in its text
    // (by item folder name), so the relink need not parse it again.
    void keepLinkSpans(const QString &itemDirName, QList<HtmlSerializer::ValueSpan> spans)
    {
        m_linkSpans.insert(itemDirName, std::move(spans));
    }
    const QHash<QString, QList<HtmlSerializer::ValueSpan>> &linkSpans() const { return m_linkSpans; }
    // The spans, handed to the relink: it is their one reader, and the writer
    // outlives the crawl (a megabyte or more for a large site's pages).
    QHash<QString, QList<HtmlSerializer::ValueSpan>> takeLinkSpans() { return std::exchange(m_linkSpans, {}); }
    const std::optional<QString> &crawlFolderURL() const { return m_crawlFolderURL; }
    qint64 unsavedChanges() const { return m_unsavedChanges; }
    const std::optional<QString> &collectionAbsolutePath() const { return m_collectionAbsolutePath; }

    // <Collections>/<collectionRelativePath> of `config`, confined to the
    // Collections folder; nothing without a collection, a library or when the
    // path would leave the folder.
    static std::optional<QString> collectionPathFor(const CrawlConfiguration &config, CollectionManager &collections);

protected:
    // The bytes of a new page's meta.json, written with the page's other
    // files; a seam where tests make it fail.
    virtual Expected<QByteArray, FileStructureError> itemMetadata(const ItemMeta &meta);

private:
    // A page between the making of its folder and the storing of its item.
    // Its files are written into a hidden folder beside its place and
    // moved there whole once they are on disk: a crash leaves either the
    // whole page or nothing the library would take for an item.
    struct NewPage {
        std::shared_ptr<Item> item;
        // The item's record as meta.json holds it, once the page is described.
        ItemMeta meta;
        // The crawl keys of the address asked for and of the one that answered.
        QString pageKey;
        QString finalKey;
        // The same two addresses as the page's crawl.json record names them.
        QString pageRecordURL;
        QString finalRecordURL;
        QString folder;
        QString staging;
    };
    // Where each asset of the crawl was first written: later pages link to
    // that file instead of holding a copy of their own. Shared by the file
    // threads.
    struct AssetFiles {
        // One per asset name: pages saved side by side wait for the one
        // writing its first copy instead of writing copies of their own.
        struct Slot {
            QMutex mutex;
            QString path; // where it was written, until its page is known to be in place
            QString finalPath; // where it lies once its page is in place
        };
        QMutex mutex;
        QHash<QString, std::shared_ptr<Slot>> byName;
    };
    // Moves page folders into place after one flush to disk of all their
    // files, whoever asks meanwhile joining the next pass: one flush before
    // a batch's moves and one after, instead of one per file.
    class DurableMoves;
    // The outcome of writing one page's files and moving its folder into
    // place, given on the file threads and awaited where the save runs.
    class PageWrite;
    Expected<NewPage, CrawlError> beginPage(const QUrl &pageURL, const QUrl &finalURL, const QString &title);
    // The page's snapshot entry and size, from the text about to be written
    // as snapshot.html, and the meta.json that goes with them; an error text
    // when the page cannot be saved.
    Expected<QByteArray, QString> describePage(NewPage &page, const CrawlPageText &snapshot,
        const QList<CrawlAssetStore::StoredAsset> &assets, const QString &snapshotHash = {});
    // The assets, snapshot.html and meta.json; touches nothing but the folder
    // (and the files it links to), so any thread. An error text, empty when
    // every file was written.
    // `toFlush` gets each file and folder written that must reach the disk
    // before the page takes its place.
    static QString writePageFiles(const QString &stagingFolder, const QString &itemFolder, const CrawlPageText &snapshot,
        const QByteArray &meta, const QList<CrawlAssetStore::StoredAsset> &assets, AssetFiles &shared,
        QList<FlushTarget> &toFlush);
    // The page's files written on a file thread and its folder moved into
    // place with the next batch; its outcome is an error text, empty when done.
    std::shared_ptr<PageWrite> writeAndMove(const NewPage &page, const CrawlPageText &snapshot, const QByteArray &meta,
        const QList<CrawlAssetStore::StoredAsset> &assets);
    // The item stored and its record settled once its files are in place;
    // `text` is what the search index gets.
    Expected<CrawlPageRecord, CrawlError> completePage(qint64 turn, const NewPage &page, const QString &writeError,
        const QString &text,
        const QList<CrawlAssetStore::StoredAsset> &assets, qint64 depth, const std::optional<QString> &browserHint);
    // A save's steps, its record appended in its turn.
    Expected<CrawlPageRecord, CrawlError> saveInTurn(qint64 turn, const QUrl &pageURL, const QUrl &finalURL,
        const QString &title, const QString &html, const QList<CrawlAssetStore::StoredAsset> &assets, qint64 depth,
        const std::optional<QString> &browserHint, const std::optional<QString> &indexText);
    QCoro::Task<Expected<CrawlPageRecord, CrawlError>> saveInTurnAsync(qint64 turn, QUrl pageURL, QUrl finalURL,
        QString title, CrawlPageText snapshot, QList<CrawlAssetStore::StoredAsset> assets, qint64 depth,
        std::optional<QString> browserHint, std::optional<QString> indexText, QString snapshotHash);
    // The outcome of the save of `turn` (no record: it failed); records go
    // into the manifest in the order their saves were asked for.
    void settleRecord(qint64 turn, std::optional<CrawlPageRecord> record);
    // Appends the records whose turn has come; `all`: every settled one.
    void appendSettledRecords(bool all);
    Expected<QString, CrawlError> claimCrawlFolder(const QString &archiv);
    // The record at `page` of the manifest changed in place.
    void notePageChanged(qsizetype page);
    // Remembers in the manifest where each asset of a saved page came from.
    void recordAssetAddresses(const QList<CrawlAssetStore::StoredAsset> &assets);
    void flushIndex();
    // Admits a write into the library: fails while a restore swaps its
    // folders, and for good once a replace has taken away the crawl's library.
    Expected<LibrarySwapGate::Pass, CrawlError> enterLibrary() const;
    bool libraryReplaced() const;
    // crawl.json when the pages saved since its last write are due.
    void writeManifestWhenDue();
    // `grown`: records were only added since this writer's last write of the
    // file, which then needs no reading to tell that it changed.
    // `inBackground`: a write while pages are still being saved, which goes
    // to the manifest thread when the file needs no reading first.
    void writeManifest(bool grown, bool inBackground = false);
    // Writes crawl.json (and saves the store) once a running restore is done.
    void writeManifestAfterRestore(bool save);

    LibraryServices m_services;
    QPointer<ModelContext> m_context;
    CrawlConfiguration m_config;
    QString m_sessionID;
    CrawlManifest m_manifest;
    QStringList m_selectedAddresses;
    std::optional<QString> m_crawlFolderURL;
    // Held from the making (or the taking over) of the crawl folder for as
    // long as this writer may write there.
    CrawlFolderLock m_folderLock;
    // Pages a crawl this one goes on with had saved before (continueCrawl).
    qint64 m_earlierDownloads = 0;
    qint64 m_unsavedChanges = 0;
    std::shared_ptr<CrawlClock> m_clock = CrawlClock::system();
    qint64 m_lastSaveMs = 0;
    std::optional<QString> m_collectionAbsolutePath;
    // Redirect sources whose target has no record yet, by the target's key.
    QHash<QString, QStringList> m_pendingAliases;
    QHash<QString, QList<HtmlSerializer::ValueSpan>> m_linkSpans;
    // The crawl key of the start address: the page of that key is the landing page.
    std::optional<QString> m_startKey;
    // Index entries go in batches, one transaction each, on a thread of their
    // own, in the order of the pages: a commit per page would hold up the
    // thread that saves them. A batch goes with each save of the store;
    // their text, which waits here in memory, brings the save forward once
    // it makes up `indexBatchCharacters`.
    static constexpr qsizetype indexBatchCharacters = 1024 * 1024;
    QList<SearchIndexSupport::BatchOp> m_pendingIndex;
    qsizetype m_pendingIndexCharacters = 0;
    QThreadPool m_indexThread;
    // crawl.json written while pages are saved: encoding and flushing the
    // whole file would hold up the thread that saves them. One thread, so
    // the writes land in the order they were asked for; every other write
    // waits for it first.
    QThreadPool m_manifestThread;
    // Keeps each page's record encoded between writes of crawl.json.
    CrawlManifest::Encoder m_manifestEncoder;
    // The page records and asset addresses as the manifest thread last
    // wrote them, touched only there. Each write in the background takes
    // along only what changed since the last one: sharing the whole lists
    // with it would have the next page saved here copy every record and
    // address, once per write.
    std::shared_ptr<CrawlManifest> m_manifestThreadLists = std::make_shared<CrawlManifest>();
    // Records of the manifest that thread has, and which of them changed since.
    qsizetype m_manifestThreadPages = 0;
    QSet<qsizetype> m_changedPages;
    // Asset addresses recorded since the last write in the background.
    QList<std::pair<QString, QString>> m_newAssetAddresses;
    // Page files are written here, off the shared pool where pages are
    // parsed, and flushed by the moves. Two threads keep up with a local
    // server; more only contend for the folders' locks.
    static constexpr int fileThreadCount = 2;
    QThreadPool m_fileThreads;
    std::shared_ptr<AssetFiles> m_assetFiles = std::make_shared<AssetFiles>();
    // The library this crawl writes into, as counted by the swap gate.
    quint64 m_libraryGeneration = 0;
    // The page count at which crawl.json is written next.
    qint64 m_nextManifestAt = manifestEvery;
    // Saves run side by side; each takes a turn when asked for, and its
    // record waits here until every earlier turn has settled.
    qint64 m_nextSaveTurn = 0;
    qint64 m_nextRecordTurn = 0;
    QMap<qint64, std::optional<CrawlPageRecord>> m_settledRecords;
    // Records in crawl.json as this writer last wrote it; -1 when unknown.
    qint64 m_manifestWrittenPages = -1;
    // Writes of crawl.json asked for so far, the last one's number.
    quint64 m_manifestWrites = 0;
    bool m_manifestDeferred = false;
    bool m_saveDeferred = false;
    std::shared_ptr<DurableMoves> m_moves;
    std::array<int, 3> m_threadReleasers {};
};
