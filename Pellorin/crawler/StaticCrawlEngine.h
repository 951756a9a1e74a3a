// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlAssetStore.h"
#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlEvent.h"
#include "Pellorin/crawler/CrawlPageText.h"
#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"

#include <QPointer>
#include <QPromise>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class CrawlBodyCache;
class CrawlFrontier;
class CrawlItemWriter;
class QThread;

// Walks a website with plain HTTP requests. The scan (`discoverOnly`) only
// reports the pages it reaches; the download fetches each page the frontier
// hands out, downloads its images and stylesheets, rewrites it for offline
// reading and has the writer save it. Everything is reported as events; a run
// never fails.
//
// A run has a thread of its own. The frontier, the network session, the
// robots.txt answers and the asset store live there, and 1 to 8 workers run
// there as coroutines; parsing and rewriting pages go to the thread pool, and
// the save of a page is a call on the writer's thread that the worker awaits.
class StaticCrawlEngine {
public:
    // Called on the run's thread, possibly for several workers in turn; a
    // handler that hands events to another thread must do so safely.
    using EventHandler = std::function<void(const CrawlEvent &)>;

    static constexpr int maximumWorkers = 8;
    // A page body is held whole in memory; one larger than an asset may be is
    // refused as it arrives.
    static constexpr qint64 maxPageBytes = CrawlAssetStore::maximumAssetBytes;

    StaticCrawlEngine(CrawlConfiguration config, CrawlItemWriter *writer, bool discoverOnly, EventHandler events);

    const CrawlConfiguration &config() const { return m_config; }
    bool discoverOnly() const { return m_discoverOnly; }

    // The session of a run: the capture's user agent for the start address,
    // the user's language, 30 s / 120 s time-outs. Tests may shorten them.
    CrawlSession::Options makeSessionOptions() const;
    void setSessionOptions(const CrawlSession::Options &options) { m_sessionOptions = options; }
    // Where a scan keeps the pages it fetched and a download takes them
    // from instead of asking the server again; none: every page is fetched.
    void setBodyCache(std::shared_ptr<CrawlBodyCache> cache) { m_bodies = std::move(cache); }

    static int workerCount(qint64 maxParallelDownloads);
    // Whether a link found on any page belongs to the crawl: every link with
    // allowExternalDomains; else the start host, with or without "www.", and
    // with includeSubdomains every host of the start host's site, each on
    // the start address's scheme and port (isSameService).
    bool isInScope(const QUrl &link) const;
    static bool isInScope(const QUrl &link, const CrawlConfiguration &config);
    // Same scheme and port (default ports filled in), or http on 80 and
    // https on 443 for each other.
    static bool isSameService(const QUrl &link, const QUrl &start);

    // Runs until the frontier hands out no more pages, then returns on the
    // calling thread. The frontier must live on the calling thread without a
    // parent: it moves to the run's thread for the run and comes back after,
    // so that pause, resume and cancel keep reaching it meanwhile.
    QCoro::Task<> run(CrawlFrontier &frontier) const;

    // A page ready for the writer.
    struct SaveRequest {
        QUrl pageURL;
        QUrl finalURL;
        QString title;
        CrawlPageText html; // UTF-8
        QList<CrawlAssetStore::StoredAsset> assets;
        qint64 depth = 0;
        std::optional<QString> hints;
        QString indexText;
        QList<HtmlSerializer::ValueSpan> linkSpans;
        // The SHA-256 of `html` in hex, worked out as the save is handed
        // over, off the writer's thread; empty until then.
        QString htmlHash;
    };
    // Pages saved at once while the workers fetch on: enough that small
    // pages keep coming while a flush to disk takes its time (the first of a
    // crawl may carry much else that waits to be written), and texts few
    // enough to stay small beside the run's.
    static constexpr int maxSavesInFlight = 128;
    static constexpr qint64 maxSaveBytesInFlight = 8 * 1024 * 1024;
    // Page bytes whose parsed trees may be held at once; a larger page is
    // read alone. Bounds the run's memory on sites with very large pages.
    static constexpr qint64 maxTreeBytes = 2 * 1024 * 1024;
    // The most of a page that is read as a tree: a tree takes twenty times
    // its page and more, so a larger page the one pass cannot read is saved
    // as far as this, cut before a tag, with a line saying so.
    static constexpr qint64 maxTreePageBytes = 4 * 1024 * 1024;
    // Pages up to this size are read (and rewritten) on the run's own
    // thread: handing them to another and back costs more than reading them.
    static constexpr qint64 maxInlineReadBytes = 64 * 1024;
    // A page read in one pass whose saved text is longer than this keeps it
    // as its own bytes and the rewrite's changes until the text is written,
    // never as a rewritten copy beside the page.
    static constexpr qint64 maxWholeSavedTextBytes = 1024 * 1024;
    // What the search index is given of a page kept so: the first bytes of
    // its saved text, no more than the index ever reads of a page (the
    // characters it takes, four bytes each at most), and of a text of plain
    // characters a quarter more characters than it takes.
    static constexpr qint64 maxIndexedCharacters = 2'000'000;
    static constexpr qint64 maxIndexedTextBytes = 4 * maxIndexedCharacters;

private:
    struct Run;
    // A page fetched, checked and read: the steps both phases share.
    struct PageFetch {
        enum class Outcome { failed, redirectedToVisitedPage, notHTML, page };
        Outcome outcome = Outcome::failed;
        QString failure; // the message of a failed page
        std::optional<CrawlError::Code> failureCode; // its kind, when it came from a CrawlError
        QUrl finalURL; // as fetched
        QList<QUrl> redirectedFrom; // addresses that redirected on the way
        std::shared_ptr<HTMLLinkExtractor::ParsedPage> page; // read whole
        // Read whole in one pass over its bytes, without its tree (else `page`).
        std::shared_ptr<HTMLLinkExtractor::StreamedPage> streamed;
        std::optional<HTMLLinkExtractor::PageLinks> links; // read for its links alone
        std::optional<QString> hints;
        // The page's share of the room for trees, given back when it goes.
        std::shared_ptr<void> treeHold;
        qint64 pageBytes = 0; // of its text in UTF-8
    };
    static QCoro::Task<> work(StaticCrawlEngine engine, CrawlFrontier *frontier, QThread *home,
        std::shared_ptr<QPromise<void>> done);
    QCoro::Task<> runWorker(Run &run) const;
    // A page read for its links alone (the scan) has no tree made of it.
    enum class Reading { linksOnly, wholeWithHints };
    QCoro::Task<PageFetch> fetchPage(Run &run, QUrl url, Reading reading) const;
    QCoro::Task<> scanPage(Run &run, QUrl url, qint64 depth) const;
    QCoro::Task<> downloadPage(Run &run, QUrl url, qint64 depth) const;
    // Queues the links of `page` that are in scope; the number queued. A link
    // to another port or scheme of the site's own host is off-site: one line
    // says so for each such address the run meets.
    qint64 followLinks(Run &run, const QUrl &page, const QList<QUrl> &links, const QStringList &keys, qint64 depth) const;
    // One line when the page limit ended the scan with addresses found and not fetched.
    void reportPageLimit(const CrawlFrontier &frontier) const;
    // The page's assets fetched and stored: the name each is saved under,
    // and the files that go with the page (a stylesheet's own too), each once.
    struct StoredAssets {
        QHash<QUrl, QString> names;
        QList<CrawlAssetStore::StoredAsset> files;
    };
    QCoro::Task<StoredAssets> storeAssets(Run &run, const HTMLLinkExtractor::PageReading &reading, QUrl final) const;
    // Takes a place among the saves in flight for a text of `textBytes`,
    // waiting while the writer holds too many or too much.
    QCoro::Task<> waitForSaveRoom(Run &run, qint64 textBytes) const;
    // Saves on the writer's thread and reports the outcome; the run waits
    // for every such save before it ends.
    QCoro::Task<> savePage(Run &run, QUrl url, qint64 depth, qint64 textBytes, SaveRequest request) const;
    void emitEvent(const CrawlEvent &event) const;
    // Tells the writer which addresses led to `target`, on its thread.
    void reportRedirects(const QList<QUrl> &sources, const QUrl &target) const;

    CrawlConfiguration m_config;
    QPointer<CrawlItemWriter> m_writer;
    bool m_hasWriter = false;
    bool m_discoverOnly = true;
    EventHandler m_events;
    std::optional<CrawlSession::Options> m_sessionOptions;
    std::shared_ptr<CrawlBodyCache> m_bodies;
};
