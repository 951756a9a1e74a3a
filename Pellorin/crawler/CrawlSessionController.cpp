// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlSessionController.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/crawler/CrawlBodyCache.h"
#include "Pellorin/crawler/CrawlCapture.h"
#include "Pellorin/crawler/CrawlEventCollector.h"
#include "Pellorin/crawler/CrawlFolderLock.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/PausePoint.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Drives a website crawl through its phases and publishes the state a window shows. A scan
// collects addresses, a download saves the chosen ones, a relink then rewrites the links of the
// saved pages, and a browser reload captures hinted pages again. These operations check the phase,
// set up the shared state at once and queue a coroutine through startTask, which then owns its own
// references to the frontier and writer. Engine events gather in a collector and reach applyEvents
// in batches. While isBusy is true none of these operations starts, and setPhase gives up the
// crawl folder when a busy phase ends.
QString addressText(const QUrl &url)
{
    // This one spelling is the key for page statuses, the selection, the list of pages in progress
    // and the scan's time-outs, so addresses must pass through here before they are compared with
    // any of those.
    return url.toString(QUrl::FullyEncoded);
}

// Judged by the error's kind. An event that carries only a message (one
// made from a message alone) is compared with the time-out's own text, made
// by the same translation in this same run.
bool isTimeOut(const CrawlEvent &event)
{
    if (event.errorCode)
        return *event.errorCode == CrawlError::Code::timedOut;
    return event.message == CrawlError::of(CrawlError::Code::timedOut).errorDescription();
}

QString noPagesFoundMessage()
{
    return QCoreApplication::translate("CrawlSessionController", "No pages found - check the URL and the scope settings.");
}

bool isPowerOfTwo(qint64 n)
{
    // n & (n - 1) clears the lowest set bit, which leaves zero only when there was just one: 8 & 7
    // is 0 and passes, 6 & 5 is 4 and does not. The first test keeps 0 out, which would pass the
    // second.
    return n > 0 && (n & (n - 1)) == 0;
}

// Starts `body` from the event loop, after the calling operation returned.
template <typename Body>
void startTask(QObject *context, Body body)
{
    // A queued call is dropped by Qt when the context object is destroyed before it is delivered,
    // so a body may never run.
    QMetaObject::invokeMethod(context, std::move(body), Qt::QueuedConnection);
}

} // namespace

CapturePipeline &CrawlServices::capturePipeline() const
{
    // A pipeline set in the services takes precedence; the process-wide one is used only when none
    // was given.
    return pipeline ? *pipeline : CapturePipeline::shared();
}

CrawlSessionController::CrawlSessionController(CrawlServices services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

CrawlSessionController::~CrawlSessionController() = default;

CrawlSessionController &CrawlSessionController::shared()
{
    // Created at the first call and never deleted, so no QObject destructor runs during static
    // teardown, when the application object may be gone already.
    static CrawlSessionController *instance = new CrawlSessionController();
    return *instance;
}

// Reviewing is not a busy phase: a finished scan that waits for the user's choice may be replaced
// by a new scan or cleared by reset().
bool CrawlSessionController::isBusy(CrawlPhase::Case phase)
{
    switch (phase) {
    case CrawlPhase::Case::discovering:
    case CrawlPhase::Case::running:
    case CrawlPhase::Case::paused:
    case CrawlPhase::Case::rewritingLinks:
    case CrawlPhase::Case::recapturing:
        return true;
    default:
        return false;
    }
}

void CrawlSessionController::setPhase(const CrawlPhase &phase)
{
    // The message is compared as well as the phase, so a second failure with another text still
    // reaches the listeners.
    if (m_phase == phase && m_phase.message == phase.message)
        return;
    // The crawl folder is held only while the crawl runs: once it ends, a
    // Finish by hand or a start's recovery may take it.
    if (!isBusy(phase.phase) && m_writer)
        m_writer->releaseFolder();
    // Assigned and announced after the folder was released, so a listener that reacts to the end
    // of a crawl by working on its folder finds it free.
    m_phase = phase;
    emit phaseChanged();
}

void CrawlSessionController::setStats(const CrawlStats &stats)
{
    m_stats = stats;
    emit statsChanged();
}

void CrawlSessionController::setActiveConfig(const std::optional<CrawlConfiguration> &config)
{
    m_activeConfig = config;
    emit activeConfigChanged();
}

// Replaces the list and rebuilds the index from address to position. applyEvents relies on that
// index to place titles without searching the list, so the list must not be reordered or shortened
// anywhere without rebuilding it.
void CrawlSessionController::setDiscoveredPages(const QList<DiscoveredPage> &pages)
{
    m_discoveredPages = pages;
    m_discoveredIndex.clear();
    for (qsizetype i = 0; i < m_discoveredPages.size(); ++i)
        m_discoveredIndex.insert(m_discoveredPages[i].url, i);
    emit discoveredPagesChanged();
}

void CrawlSessionController::setSelectedURLs(const QSet<QString> &urls)
{
    // An unchanged set sends no signal, so a view that writes back the selection it was just told
    // about does not start a loop.
    if (urls == m_selectedURLs)
        return;
    m_selectedURLs = urls;
    emit selectedURLsChanged();
}

void CrawlSessionController::setSelected(const QString &url, bool selected)
{
    if (selected == m_selectedURLs.contains(url))
        return;
    if (selected)
        m_selectedURLs.insert(url);
    else
        m_selectedURLs.remove(url);
    emit selectedURLsChanged();
}

void CrawlSessionController::setPageStatuses(const CrawlPageStatuses &statuses)
{
    m_pageStatuses = statuses;
    emit pageStatusesChanged();
}

qint64 CrawlSessionController::processedCount(const CrawlPhase &phase, const CrawlStats &stats)
{
    // The download's counters still hold the crawl's own numbers during a recapture, so the
    // recapture is measured by a counter of its own.
    if (phase.phase == CrawlPhase::Case::recapturing)
        return stats.recaptureDone;
    return stats.downloaded + stats.failed + stats.skipped;
}

// Gives the number of pages that counts as all of the work, or nothing while it is unknown. It
// never returns zero, which progressFraction relies on when it divides.
std::optional<qint64> CrawlSessionController::expectedTotal(
    const CrawlPhase &phase, const CrawlStats &stats, const std::optional<CrawlConfiguration> &config)
{
    if (phase.phase == CrawlPhase::Case::recapturing) {
        if (stats.recaptureTotal > 0)
            return stats.recaptureTotal;
        return std::nullopt;
    }
    if (!config)
        return std::nullopt;
    // The page limit caps what was found: with a limit of 100, 40 pages found give 40 and 250
    // found give 100.
    const qint64 total = qMin(config->maxPages, stats.discovered);
    if (total < 1)
        return std::nullopt;
    return total;
}

std::optional<double> CrawlSessionController::progressFraction(
    const CrawlPhase &phase, const CrawlStats &stats, const std::optional<CrawlConfiguration> &config)
{
    // Before a download starts there is no fixed amount of work to measure against, so these
    // phases report no fraction at all rather than 0.
    switch (phase.phase) {
    case CrawlPhase::Case::idle:
    case CrawlPhase::Case::discovering:
    case CrawlPhase::Case::reviewing:
        return std::nullopt;
    default:
        break;
    }
    const auto total = expectedTotal(phase, stats, config);
    if (!total)
        return std::nullopt;
    // 12 pages processed of 40 give 0.3. The cap holds the result at 1.0 if more pages are counted
    // than were expected, such as 45 of 40.
    return qMin(1.0, double(processedCount(phase, stats)) / double(*total));
}

// Folds a batch into a local copy of the counters and a few collections, then publishes them after
// the loop. However many events a batch holds, each signal is sent at most once for it.
void CrawlSessionController::applyEvents(const QList<CrawlEvent> &batch)
{
    if (batch.isEmpty())
        return;
    CrawlStats stats = m_stats;
    // The statuses change in place: a copy of every page's status, and a
    // comparison of all of them, for each batch would grow with the crawl.
    bool statusesChanged = false;
    // Sets a status only when it differs from the known one. The lookup goes through std::as_const
    // so that reading alone does not detach a hash that is shared with a copy.
    const auto setStatus = [&](const QString &key, CrawlPageLiveStatus status) {
        const auto known = std::as_const(m_pageStatuses).constFind(key);
        if (known != m_pageStatuses.cend() && *known == status)
            return;
        m_pageStatuses.insert(key, status);
        statusesChanged = true;
    };
    QList<DiscoveredPage> newPages;
    QSet<QString> newSelection;
    QHash<QString, QString> titles;
    for (const CrawlEvent &event : batch) {
        const QString key = addressText(event.url);
        switch (event.kind) {
        case CrawlEvent::Kind::pageStarted:
            // Only the latest few addresses are kept for display, the oldest going first. A page
            // dropped here is still being loaded, and the removeAll at its end then simply finds
            // nothing.
            stats.currentURLs.append(key);
            while (stats.currentURLs.size() > maxCurrentURLs)
                stats.currentURLs.removeFirst();
            setStatus(key, CrawlPageLiveStatus::loading);
            break;
        case CrawlEvent::Kind::pageSaved: {
            // The frontier's address, which started the page; a record alone
            // names the page by its normal form.
            const QString saved = event.url.isEmpty() ? event.record.url : key;
            stats.currentURLs.removeAll(saved);
            ++stats.downloaded;
            // These entries are the work list of reloadWithBrowser, which captures each of them
            // again in the browser.
            if (event.record.browserHint)
                stats.jsHintPages.append({ event.record, std::nullopt });
            if (!event.message.isEmpty())
                stats.savedAsLoadedPages.append({ QUuid::createUuid(), event.url, 0, event.message });
            setStatus(saved, CrawlPageLiveStatus::saved);
            // Writes go through again: a later failure is asked about anew.
            m_writeFailuresSinceSave = 0;
            break;
        }
        case CrawlEvent::Kind::pageFailed:
            // A page the scan waited for in vain is not waited for again
            // in the download, unless the user retries it.
            if (m_phase.phase == CrawlPhase::Case::discovering && isTimeOut(event))
                m_scanTimedOut.insert(key);
            // Taken off the pages in progress and put on the failed list with its depth, from
            // which retryFailed later queues it again.
            stats.currentURLs.removeAll(key);
            ++stats.failed;
            stats.failedPages.append({ QUuid::createUuid(), event.url, event.depth, event.message });
            setStatus(key, CrawlPageLiveStatus::failed);
            // One page's write may fail for its own reasons; one the library
            // as a whole refuses fails every page after it, and the window
            // says so instead of listing the same error page after page.
            // Not asked for each page of a run of failed writes, which most
            // often fail for one reason, while each ask writes (and flushes)
            // a file on that drive: at the 1st, 2nd, 4th, 8th... failure
            // since the last page written, so a library that turns
            // read-only midway is still named.
            if (event.writeFailed && stats.libraryRefusal.isEmpty()
                && isPowerOfTwo(++m_writeFailuresSinceSave)) {
                // The failure counter moves only for failed writes while no refusal is named yet,
                // since the condition stops before the increment otherwise. Only a read-only
                // library is named; any other problem leaves the pages with their own errors.
                const std::optional<QString> root = m_services.library.fileStructure().libraryRootURL();
                const LibraryManager::LibraryProblem problem
                    = root ? LibraryManager::checkUsable(*root, true) : LibraryManager::LibraryProblem {};
                if (problem.fault == LibraryManager::LibraryFault::readOnly)
                    stats.libraryRefusal = problem.detail;
            }
            break;
        case CrawlEvent::Kind::pageSkipped:
            stats.currentURLs.removeAll(key);
            ++stats.skipped;
            setStatus(key, CrawlPageLiveStatus::skipped);
            break;
        // This event carries a bare count: it raises the total but adds no row to the page list,
        // unlike urlDiscovered below.
        case CrawlEvent::Kind::linksDiscovered:
            stats.discovered += event.count;
            break;
        // A page found by the scan starts out selected, so the user removes pages rather than
        // adding them. It becomes pending only if it has no status yet, so that a status set
        // earlier for the same address is kept.
        case CrawlEvent::Kind::urlDiscovered:
            newPages.append({ key, event.depth });
            newSelection.insert(key);
            ++stats.discovered;
            if (!m_pageStatuses.contains(key))
                setStatus(key, CrawlPageLiveStatus::pending);
            break;
        // A scanned page goes back to pending because nothing of it is saved yet. Its title is set
        // aside until after the loop, since its row may come from this same batch and not be in
        // the list yet.
        case CrawlEvent::Kind::pageScanned:
            stats.currentURLs.removeAll(key);
            setStatus(key, CrawlPageLiveStatus::pending);
            if (!event.title.isEmpty())
                titles.insert(key, event.title);
            break;
        }
    }
    setStats(stats);
    bool pagesChanged = false;
    // Each row is indexed at the size the list has before the append, which is the position it
    // then takes.
    for (const DiscoveredPage &page : std::as_const(newPages)) {
        m_discoveredIndex.insert(page.url, m_discoveredPages.size());
        m_discoveredPages.append(page);
        pagesChanged = true;
    }
    // Runs after the rows were appended, so a title finds a page discovered in the same batch. A
    // title whose address has no row is dropped, and an unchanged one causes no signal.
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        const auto place = m_discoveredIndex.constFind(it.key());
        if (place != m_discoveredIndex.cend() && m_discoveredPages[*place].title != it.value()) {
            m_discoveredPages[*place].title = it.value();
            pagesChanged = true;
        }
    }
    if (pagesChanged)
        emit discoveredPagesChanged();
    if (!newSelection.isEmpty()) {
        // Uniting can only add addresses, so comparing the sizes is enough to see whether the
        // selection changed.
        const qsizetype before = m_selectedURLs.size();
        m_selectedURLs.unite(newSelection);
        if (m_selectedURLs.size() != before)
            emit selectedURLsChanged();
    }
    if (statusesChanged)
        emit pageStatusesChanged();
}

std::shared_ptr<CrawlFrontier> CrawlSessionController::makeFrontier(qint64 maxPages, qint64 politenessDelayMs) const
{
    return std::make_shared<CrawlFrontier>(maxPages, politenessDelayMs, m_frontierClock);
}

// Runs an engine to its end while a timer moves the collected events into applyEvents at
// intervals, for the scan and the static download alike. The engine and frontier come by
// reference, so the caller must keep both alive until this task is done; the callers hold them in
// their own coroutine frames.
QCoro::Task<> CrawlSessionController::runEngine(
    const StaticCrawlEngine &engine, CrawlFrontier &frontier, std::shared_ptr<CrawlEventCollector> collector)
{
    QTimer drain;
    drain.setInterval(drainIntervalMs);
    // The controller may be destroyed while the engine is awaited, so members are touched after
    // that point only when this pointer is still set. The other coroutines here follow the same
    // rule.
    QPointer<CrawlSessionController> self(this);
    connect(&drain, &QTimer::timeout, this, [self, collector] {
        if (self)
            self->applyEvents(collector->drain());
    });
    drain.start();
    // The copy takes the session options, which the caller's const engine could not, and lives in
    // this frame for as long as the run needs it.
    StaticCrawlEngine running = engine;
    if (m_engineSessionOptions)
        running.setSessionOptions(*m_engineSessionOptions);
    QCoro::Task<> run = running.run(frontier);
    co_await std::move(run);
    drain.stop();
    // Every event was appended before the run returned: this batch holds the last of them.
    if (self)
        self->applyEvents(collector->drain());
}

// Begins a new crawl by scanning for pages. The address is checked before anything is replaced, so
// a bad one changes only the phase and leaves the earlier crawl's lists and counters in place.
void CrawlSessionController::startScan(const CrawlConfiguration &config, ModelContext &context, QPointer<QObject> appState)
{
    if (isBusy())
        return;
    const auto start = crawlFetchURL(config.startURL);
    if (!normalizeCrawlURL(config.startURL) || !start) {
        setPhase(CrawlPhase::failedWith(CrawlError::of(CrawlError::Code::invalidStartURL).errorDescription()));
        return;
    }
    // This id names the crawl from here on: the writer takes it at the download, and the sync
    // recorder holds back the crawl's pages under it.
    m_sessionID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_scanTimedOut.clear();
    // Without the earlier writer, a retry or reload cannot act on the previous crawl once this
    // scan has begun. The new body cache is filled for this crawl and handed on to its download.
    m_writer.reset();
    m_bodyCache = std::make_shared<CrawlBodyCache>();
    auto frontier = makeFrontier(config.maxPages, config.politenessDelayMs);
    m_frontier = frontier;
    m_modelContext = &context;
    m_appState = appState;
    setActiveConfig(config);
    m_cancelRequested = false;
    setDiscoveredPages({});
    setSelectedURLs({});
    setPageStatuses({});
    setStats({});
    // Set last, so a listener to the phase sees the lists and counters already emptied. From here
    // isBusy holds, which turns away a second start even though the queued task has not run yet.
    setPhase({ CrawlPhase::Case::discovering, {} });

    QPointer<CrawlSessionController> self(this);
    const QUrl startURL = *start;
    startTask(this, [self, frontier, startURL, config] {
        // The start address is queued before the engine asks for its first page, and link depth is
        // counted from it as 0.
        frontier->enqueue(startURL, 0);
        if (self)
            self->runScan(config, frontier);
    });
}

// Runs the engine without a writer, so pages are only listed and not saved. The parameters are
// taken by value because the lambda that starts this coroutine is gone long before it ends.
QCoro::Task<> CrawlSessionController::runScan(CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier)
{
    auto collector = std::make_shared<CrawlEventCollector>();
    StaticCrawlEngine engine(config, nullptr, true, [collector](const CrawlEvent &event) { collector->append(event); });
    engine.setBodyCache(m_bodyCache);
    QPointer<CrawlSessionController> self(this);
    QCoro::Task<> running = runEngine(engine, *frontier, collector);
    co_await std::move(running);
    if (!self)
        co_return;
    // A stopped scan ends like a complete one: whatever it found goes to review. The flag is
    // cleared so that the stop does not mark a later download as cancelled.
    m_cancelRequested = false;
    if (!m_discoveredPages.isEmpty())
        setPhase({ CrawlPhase::Case::reviewing, {} });
    else
        setPhase(CrawlPhase::failedWith(noPagesFoundMessage()));
}

void CrawlSessionController::selectAll()
{
    QSet<QString> all;
    for (const DiscoveredPage &page : std::as_const(m_discoveredPages))
        all.insert(page.url);
    setSelectedURLs(all);
}

// Turns the reviewed selection into a download with a writer, a frontier and a configuration of
// its own. It does nothing outside the reviewing phase or when no listed page is selected.
void CrawlSessionController::startDownload()
{
    if (m_phase.phase != CrawlPhase::Case::reviewing || !m_activeConfig || !m_modelContext || !m_sessionID
        || !m_appState)
        return;
    // Each page goes with the depth the scan found it at: crawl.json records
    // it, and the download follows no further links whatever it is.
    QList<std::pair<QString, qint64>> selected;
    // Walks the page list and not the selection, which is an unordered set, so pages are
    // downloaded in the order the scan found them.
    for (const DiscoveredPage &page : std::as_const(m_discoveredPages)) {
        if (m_selectedURLs.contains(page.url))
            selected.append({page.url, page.depth});
    }
    if (selected.isEmpty())
        return;

    // The configuration is narrowed to the selection. If a scan of depth 3 found 42 pages and 10
    // are selected, the download runs with depth 0 and a limit of 10, while the writer is told the
    // depth of 3 for its records.
    CrawlConfiguration config = *m_activeConfig;
    config.depth = 0;
    config.maxPages = selected.size();
    auto writer = std::make_shared<CrawlItemWriter>(config, *m_sessionID, *m_modelContext, m_services.library);
    writer->setRecordedDepth(m_activeConfig->depth);
    QStringList selectedAddresses;
    for (const auto &page : std::as_const(selected))
        selectedAddresses.append(page.first);
    // The full choice is given to the writer, including pages that will not be asked again, so
    // that resumeInterrupted can work out which ones are still missing.
    writer->setSelectedAddresses(selectedAddresses);
    auto frontier = makeFrontier(selected.size(), config.politenessDelayMs);

    m_writer = writer;
    m_frontier = frontier;
    // The narrowed configuration becomes the active one, so expectedTotal and a later retryFailed
    // work with the size of the selection and not the scan's limit.
    setActiveConfig(config);
    m_writeFailuresSinceSave = 0;
    m_cancelRequested = false;
    CrawlStats stats;
    stats.discovered = selected.size();
    setStats(stats);
    setPageStatuses({});
    setPhase({ CrawlPhase::Case::running, {} });

    // Pages that timed out in the scan become failures made by hand. They stay out of the
    // frontier, yet appear in the failed list, where the user can retry them.
    QList<CrawlEvent> notAskedAgain;
    for (const QString &address : std::as_const(selectedAddresses)) {
        if (m_scanTimedOut.contains(address))
            notAskedAgain.append(CrawlEvent::pageFailed(QUrl(address), 0,
                tr("It did not answer in time during the scan; retry it to ask again.")));
    }
    if (!notAskedAgain.isEmpty())
        Log::warning(QStringLiteral("Crawl: %1 page(s) that timed out in the scan are not asked again in the download")
                         .arg(notAskedAgain.size()));

    QPointer<CrawlSessionController> self(this);
    startTask(this, [self, frontier, writer, config, selected, notAskedAgain] {
        QSet<QString> skipped;
        for (const CrawlEvent &event : notAskedAgain)
            skipped.insert(addressText(event.url));
        for (const auto &[address, depth] : selected) {
            const QUrl url(address);
            // An address already reported as failed must not be queued as well, or the page would
            // be counted twice.
            if (!url.isValid() || skipped.contains(address))
                continue;
            frontier->enqueue(crawlFetchURL(url).value_or(url), depth);
        }
        if (!self)
            return;
        // Applied before the first page is taken, so progress includes these pages from the start:
        // 2 timed-out pages of 10 selected begin the download at 0.2.
        self->applyEvents(notAskedAgain);
        self->runDownload(config, frontier, writer);
    });
}

// The common path of a new download, a retry and a resumed crawl. It saves the pages with the
// browser or the static engine, lets the writer finish, and then either relinks the crawl folder
// or, where there is none, releases the held sync records and ends.
QCoro::Task<> CrawlSessionController::runDownload(
    CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier, std::shared_ptr<CrawlItemWriter> writer)
{
    QPointer<CrawlSessionController> self(this);
    SyncChangeRecorder &recorder = m_services.library.syncRecorder();
    const QString sessionID = writer->manifest().sessionID;
    // Begun before the first page is saved, so that the crawl's pages are held back from sync. The
    // relink, or releaseHeldWithoutFolder, must settle this at the end, or sync would not learn of
    // them.
    recorder.beginCrawlPostponement(sessionID);
    // A retry into a crawl folder made before: unfinished again until its
    // relink is done.
    writer->writeJournal(CrawlJournal::Phase::downloading);

    if (config.engineMode == CrawlEngineMode::singleFile) {
        QCoro::Task<> pages = runBrowserPages(config, frontier, writer);
        co_await std::move(pages);
    } else {
        auto collector = std::make_shared<CrawlEventCollector>();
        StaticCrawlEngine engine(
            config, writer.get(), false, [collector](const CrawlEvent &event) { collector->append(event); });
        // The exchange hands the scan's bodies to this engine and empties the member, so the cache
        // does not outlive the run and a later retry loads its pages anew.
        engine.setBodyCache(std::exchange(m_bodyCache, nullptr));
        QCoro::Task<> running = runEngine(engine, *frontier, collector);
        co_await std::move(running);
    }
    if (!self)
        co_return;
    setPhase({ CrawlPhase::Case::rewritingLinks, {} });
    // Both ways of saving have applied their last events by now, so the counters passed here are
    // complete.
    writer->finish(m_stats);

    if (!writer->crawlFolderURL()) {
        releaseHeldWithoutFolder(sessionID);
        setPhase({ m_cancelRequested ? CrawlPhase::Case::cancelled : CrawlPhase::Case::finished, {} });
        co_return;
    }
    // The link positions gathered while saving are moved out of the writer and can be used only
    // once. A later retryRelink therefore passes none.
    QCoro::Task<> relinking = runRelink(writer, writer->takeLinkSpans());
    co_await std::move(relinking);
}

// Rewrites the links of the saved pages, brings the stored rows and the search data up to date,
// tells sync, and marks the crawl as finished. The writer must have a crawl folder, as its path is
// taken without a test; the callers check this first.
QCoro::Task<> CrawlSessionController::runRelink(
    std::shared_ptr<CrawlItemWriter> writer, CrawlLinkRewriter::LinkSpans spans, CrawlLinkRewriter::RecordCheck check)
{
    QPointer<CrawlSessionController> self(this);
    SyncChangeRecorder &recorder = m_services.library.syncRecorder();
    const QString sessionID = writer->manifest().sessionID;
    const QString crawlFolder = *writer->crawlFolderURL();
    const CrawlManifest manifest = writer->manifest();
    // From here a crawl cut short is relinked at the next start.
    writer->writeJournal(CrawlJournal::Phase::relinking);
    PausePoint::reach("crawl-relink-started");
    QCoro::Task<CrawlLinkRewriter::Relinked> relinking
        = CrawlLinkRewriter::relink(manifest, crawlFolder, {}, std::move(spans), check);
    const CrawlLinkRewriter::Relinked relinked = co_await std::move(relinking);
    if (!self)
        co_return;
    // crawl.json was written whole by the finish before; the relink changes
    // pages and their records only. The stored rows follow those before
    // sync is told of the pages.
    if (m_modelContext) {
        writer->updateIndex(
            CrawlPageAdder::refreshStoredRecords(relinked.records, *m_modelContext));
        CrawlPageAdder::recordCrawlForSync(relinked.written, manifest, crawlFolder, *m_modelContext, m_services.library);
    }
    // Still postponed here means the record for the whole crawl did not settle it, for one because
    // the store was closed. The held pages are then released one by one.
    if (recorder.isCrawlPostponed(sessionID))
        releaseHeldWithoutFolder(sessionID);
    CrawlStats stats = m_stats;
    // This list decides whether retryRelink has anything to do; an empty one after a full success
    // turns further retries away.
    stats.unlinkedPages = relinked.failed;
    setStats(stats);
    if (relinked.failed.isEmpty()) {
        // Finished once crawl.json says so and the crawl's size, which the
        // item list shows, is kept.
        QCoro::Task<QString> finishing = writer->markFinished();
        const QString error = co_await std::move(finishing);
        if (!self)
            co_return;
        if (!error.isEmpty()) {
            // Not finished: its state stays, so the next start finishes it.
            setPhase(CrawlPhase::failedWith(tr("The crawl could not be marked as finished: %1").arg(error)));
            co_return;
        }
    } else {
        // Not finished: the state stays, so a retry or the next start
        // relinks again.
        writer->writeJournal(CrawlJournal::Phase::relinking, relinked.failed);
        Log::warning(QStringLiteral("Crawl: %1 page(s) of %2 still link to the web: their relink could not be written")
                         .arg(relinked.failed.size())
                         .arg(crawlFolder));
    }
    // A stopped crawl is relinked all the same and differs only in this last phase. Pages left
    // unlinked do not change it either: they show in the counters and in the journal.
    setPhase({ m_cancelRequested ? CrawlPhase::Case::cancelled : CrawlPhase::Case::finished, {} });
}

// Relinks again after some pages could not be written, without loading any page. Taking the folder
// is the last condition, so it is not taken when another one already refuses.
void CrawlSessionController::retryRelink()
{
    if (isBusy() || !m_writer || !m_writer->crawlFolderURL() || m_stats.unlinkedPages.isEmpty() || !holdCrawlFolder())
        return;
    // A retry must not turn a cancelled crawl into a finished one, so the flag is set again from
    // the phase before that is replaced.
    const bool cancelled = m_phase.phase == CrawlPhase::Case::cancelled;
    m_cancelRequested = cancelled;
    setPhase({ CrawlPhase::Case::rewritingLinks, {} });
    QPointer<CrawlSessionController> self(this);
    auto writer = m_writer;
    startTask(this, [self, writer] {
        // A relink cut short may have left a page relinked and its record
        // not: every page's is checked.
        if (self)
            self->runRelink(writer, {}, CrawlLinkRewriter::RecordCheck::everyPage);
    });
}

// Takes back the folder that setPhase released when the crawl ended, and fails if it cannot be
// had. Callers must have checked m_writer, which is used here without a test.
bool CrawlSessionController::holdCrawlFolder()
{
    if (auto held = m_writer->holdFolder(); !held) {
        Log::warning(QStringLiteral("Crawl: not started again: ") + held.error());
        return false;
    }
    return true;
}

// Takes the pages held for this session and records each item for sync on its own. It serves a
// crawl without a folder and one whose common record left the postponement open. When nothing is
// held it returns without touching the store.
void CrawlSessionController::releaseHeldWithoutFolder(const QString &sessionID)
{
    SyncChangeRecorder &recorder = m_services.library.syncRecorder();
    const SyncChangeRecorder::PostponedCrawlPages held = recorder.takePostponedCrawlPages(sessionID);
    if (held.isEmpty())
        return;
    // Dropping the entry would leave these pages unknown to sync for good.
    if (!m_modelContext) {
        Log::warning(QStringLiteral("CrawlSessionController: the store is closed; %1 held crawl item record(s) "
                                    "left unrecorded")
                         .arg(held.size()));
        return;
    }
    const QStringList uuids = held.keys();
    auto items = m_modelContext->fetch(FetchDescriptor<Item> { Item::Key::uuid.in(uuids) });
    if (!items) {
        Log::warning(QStringLiteral("CrawlSessionController: fetching held crawl items failed (%1); %2 item "
                                    "record(s) left unrecorded")
                         .arg(items.error().message())
                         .arg(held.size()));
        return;
    }
    // Items deleted or detached from the store since they were held are passed over, as there is
    // nothing left to record as present.
    for (const auto &item : *items) {
        if (item->isDeleted() || !item->context())
            continue;
        recorder.recordItemUpsert(ItemMeta::from(*item), std::nullopt, false);
    }
}

// Saves pages one after another through the capture pipeline and reports them with the same events
// as the static engine. Unlike that path it calls applyEvents directly, without collector or
// timer.
QCoro::Task<> CrawlSessionController::runBrowserPages(
    CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier, std::shared_ptr<CrawlItemWriter> writer)
{
    if (!m_modelContext || !m_sessionID)
        co_return;
    QPointer<CrawlSessionController> self(this);
    const QString sessionID = *m_sessionID;
    const CaptureOptions options = CrawlCapture::options(config, config.browserMarkdownOnly);
    const QStringList collections = CrawlCapture::collectionPaths(config, m_services.library.collectionManager());
    FileStructureManager &layout = m_services.library.fileStructure();
    const std::optional<QUrl> start = normalizeCrawlURL(config.startURL);

    for (;;) {
        // An empty result ends the loop. stop() takes effect here through the frontier it cancels,
        // as the loop itself does not look at m_cancelRequested.
        QCoro::Task<std::optional<CrawlFrontier::Page>> taking = frontier->next();
        const std::optional<CrawlFrontier::Page> page = co_await std::move(taking);
        if (!page || !self)
            co_return;
        applyEvents({ CrawlEvent::pageStarted(page->url) });

        CaptureRequest request = CrawlCapture::request(
            page->url, options, collections, config.tags, config.crawlFolderRelativePath(), sessionID);
        QCoro::Task<Expected<CrawlCapture::CapturedPage, CrawlCapture::Failure>> capturing
            = CrawlCapture::captureItem(m_services.capturePipeline(), request, m_modelContext, pageDeadline());
        auto captured = co_await std::move(capturing);
        if (!self)
            co_return;
        // A failed secure connection is tried once more over plain http, if such an address exists
        // for the page. The second result replaces the first, so an error of the retry is the one
        // reported below.
        if (!captured && captured.error().secureConnectionFailed) {
            if (const auto fallback = CrawlCapture::httpFallbackURL(page->url)) {
                if (options.useBrowserCookies) {
                    // Saved cookies would travel in clear over http.
                    Log::warning(QStringLiteral("Crawl: no http retry of %1 while saved cookies are in use")
                                     .arg(Log::redactedURL(page->url)));
                } else {
                    Log::info(QStringLiteral("Crawl: the secure connection to %1 failed; trying %2")
                                  .arg(Log::redactedURL(page->url), Log::redactedURL(*fallback)));
                    // The copy keeps options, collections, tags and session, and only the address
                    // and the title change. An empty host gives no title instead of an empty one.
                    CaptureRequest retry = request;
                    retry.url = *fallback;
                    retry.displayTitle = fallback->host().isEmpty() ? std::nullopt : std::optional(fallback->host());
                    QCoro::Task<Expected<CrawlCapture::CapturedPage, CrawlCapture::Failure>> again
                        = CrawlCapture::captureItem(m_services.capturePipeline(), retry, m_modelContext, pageDeadline());
                    captured = co_await std::move(again);
                    if (!self)
                        co_return;
                }
            }
        }
        // The writeFailed mark travels with the event, so applyEvents can check whether the
        // library as a whole refuses writes. The page is closed in the frontier before the next
        // one is taken.
        if (!captured) {
            applyEvents({ CrawlEvent::pageFailed(
                page->url, page->depth, captured.error().message, captured.error().writeFailed) });
            frontier->finishTask();
            continue;
        }
        const std::shared_ptr<Item> item = captured->item;

        // The comparison uses the addresses' keys, so two spellings of the start page still match.
        // If the start address has no normal form, no page is marked.
        if (start && crawlURLKey(*start) == crawlURLKey(page->url)) {
            // Not while a restore swaps the library's folders, and not into
            // a library that replaced the one the page was saved in.
            QCoro::Task<Expected<LibrarySwapGate::Pass, CrawlError>> entering = writer->waitForLibrary();
            const Expected<LibrarySwapGate::Pass, CrawlError> pass = co_await std::move(entering);
            if (!self)
                co_return;
            if (!pass) {
                Log::warning(QStringLiteral("Crawl: marking the landing page failed: ") + pass.error().errorDescription());
            } else {
                // The pass stays in scope over both the change and the metadata write. A failure
                // here is only logged, since the page itself is already saved.
                item->setIsCrawlLandingPage(true);
                if (auto written = layout.writeMetadata(*item); !written)
                    Log::warning(QStringLiteral("Crawl: marking the landing page failed: ") + written.error().message());
            }
        }
        // The folder is asked for only after a page was captured, so a crawl whose pages all fail
        // makes none here. If it cannot be made, the page is still recorded and the crawl goes on.
        if (auto made = writer->ensureCrawlFolder(); !made)
            Log::warning(QStringLiteral("Crawl: the crawl folder could not be made: ") + made.error().errorDescription());
        const std::optional<QString> folder = layout.itemDirectory(*item);

        // The address as fetched: relative links resolve against it.
        const QString fetched = item->canonicalUrl().value_or(item->url());
        // The record keeps both the address asked for and the one that answered. retryFailed and
        // resumeInterrupted compare against both, which is how a redirected page is recognised as
        // saved.
        CrawlPageRecord record;
        record.url = crawlRecordURL(page->url);
        const QUrl fetchedURL(fetched);
        record.finalURL = fetchedURL.isValid() && !fetched.isEmpty() ? crawlRecordURL(fetchedURL) : fetched;
        record.itemUUID = item->uuid();
        record.itemDirName = folder ? QFileInfo(*folder).fileName() : QString();
        record.depth = page->depth;
        record.engine = QStringLiteral("browser");
        writer->appendPage(record);
        // A non-empty note makes applyEvents list the page among those saved before they had fully
        // loaded.
        const QString note = captured->savedAsLoaded
            ? tr("Saved as far as it had loaded when its time ran out after %n seconds.", nullptr,
                  int(std::chrono::duration_cast<std::chrono::seconds>(CrawlCapture::pageFinishDeadline).count()))
            : QString();
        // The frontier's address goes along with the record, so the page leaves the list of those
        // in progress under the same key it entered with.
        applyEvents({ CrawlEvent::pageSaved(record, page->url, note) });

        if (page->depth < config.depth && folder) {
            QFile file(*folder + QStringLiteral("/snapshot.html"));
            if (file.open(QIODevice::ReadOnly)) {
                QString html = QString::fromUtf8(file.readAll());
                file.close();
                if (auto unpacked = unpackCompressedSnapshot(html))
                    html = *unpacked;
                const QUrl base = fetchedURL.isValid() && !fetched.isEmpty() ? fetchedURL : page->url;
                QCoro::Task<QList<QUrl>> reading = CrawlCapture::browserPageLinks(html, base, config);
                const QList<QUrl> links = co_await std::move(reading);
                if (!self)
                    co_return;
                qint64 queued = 0;
                for (const QUrl &link : links) {
                    if (frontier->enqueue(link, page->depth + 1))
                        ++queued;
                }
                if (queued > 0)
                    applyEvents({ CrawlEvent::linksDiscovered(queued) });
            }
        }
        // A saved page reports its end to the frontier here, as a failed one does above, so a page
        // taken is closed once on either path.
        frontier->finishTask();
    }
}

// Only a running download can be paused; a scan, a relink and a recapture cannot.
void CrawlSessionController::pause()
{
    if (m_phase.phase != CrawlPhase::Case::running || !m_frontier)
        return;
    setPhase({ CrawlPhase::Case::paused, {} });
    m_frontier->pause();
}

void CrawlSessionController::resume()
{
    if (m_phase.phase != CrawlPhase::Case::paused || !m_frontier)
        return;
    setPhase({ CrawlPhase::Case::running, {} });
    m_frontier->resume();
}

// Only asks for the end and leaves the phase alone: the running coroutine sets the last phase when
// it gets there. During a relink the flag changes only that phase, since the relink itself runs to
// its end.
void CrawlSessionController::stop()
{
    // A recapture takes no pages from a frontier, so the flag alone stops it, and it is read
    // between two pages. The page being captured is still completed.
    if (m_phase.phase == CrawlPhase::Case::recapturing) {
        m_cancelRequested = true;
        return;
    }
    switch (m_phase.phase) {
    case CrawlPhase::Case::discovering:
    case CrawlPhase::Case::running:
    case CrawlPhase::Case::paused:
    case CrawlPhase::Case::rewritingLinks:
        if (!m_frontier)
            return;
        m_cancelRequested = true;
        m_frontier->cancel();
        return;
    default:
        return;
    }
}

// Forgets the crawl and goes back to idle; it is refused while anything runs, because the
// coroutines use these members. Without a writer and a session, the retry and reload operations
// then have nothing to act on.
void CrawlSessionController::reset()
{
    if (isBusy())
        return;
    setPhase({ CrawlPhase::Case::idle, {} });
    setStats({});
    setActiveConfig(std::nullopt);
    m_frontier.reset();
    m_writer.reset();
    m_bodyCache.reset();
    m_sessionID.reset();
    setDiscoveredPages({});
    setSelectedURLs({});
    setPageStatuses({});
}

// Downloads the failed pages again with the same writer, so they join the folder and manifest of
// the pages already saved.
void CrawlSessionController::retryFailed()
{
    if (isBusy() || m_stats.failedPages.isEmpty() || !m_writer || !m_activeConfig || !holdCrawlFolder())
        return;
    // Copied before the counters are cleared, as the queued task works from this list while new
    // failures fill the member again.
    const QList<CrawlFailedPage> failed = m_stats.failedPages;
    const CrawlConfiguration config = *m_activeConfig;
    CrawlStats stats = m_stats;
    stats.failedPages.clear();
    // Only the failures are reset. With 7 of 10 pages saved and 3 failed, progress drops from 1.0
    // to 0.7 and rises again from there.
    stats.failed = 0;
    m_writeFailuresSinceSave = 0;
    stats.libraryRefusal.clear();
    setStats(stats);
    m_cancelRequested = false;
    setPhase({ CrawlPhase::Case::running, {} });

    // Leaves room for at least every failed page. With a limit of 10, 7 pages recorded and 3
    // failed, both values are 3; with 9 recorded the remainder would be 1, and the 3 failed pages
    // still set the limit.
    const qint64 limit = qMax<qint64>(failed.size(), config.maxPages - m_writer->manifest().pages.size());
    auto frontier = makeFrontier(limit, config.politenessDelayMs);
    m_frontier = frontier;
    auto writer = m_writer;

    QPointer<CrawlSessionController> self(this);
    startTask(this, [self, frontier, writer, failed, config] {
        // Collects the saved pages under both of their addresses and claims them in the new
        // frontier, which knows nothing of the earlier run. Otherwise a page reached by a redirect
        // could be saved twice.
        QSet<QString> saved;
        for (const CrawlPageRecord &record : writer->manifest().pages) {
            for (const QString &address : { record.url, record.finalURL }) {
                const QUrl url(address);
                if (address.isEmpty() || !url.isValid())
                    continue;
                const QString key = crawlURLKey(url);
                saved.insert(key);
                frontier->claimVisited(url);
            }
        }
        for (const CrawlFailedPage &page : failed) {
            const QUrl target = crawlFetchURL(page.url).value_or(page.url);
            // A failed address that turns out to be saved under another one is left out. It does
            // not return to the failed list, which was cleared before.
            if (saved.contains(crawlURLKey(target)))
                continue;
            frontier->append(target, page.depth);
        }
        if (self)
            self->runDownload(config, frontier, writer);
    });
}

// Continues a crawl from what its folder records. Everything that can be refused comes before the
// first member is changed, so an error leaves the controller as it was. True means that the
// download was started, not that it succeeded.
Expected<bool, QString> CrawlSessionController::resumeInterrupted(
    const QString &crawlFolder, ModelContext &context, QPointer<QObject> appState)
{
    if (isBusy())
        return unexpected(tr("Another crawl is running; resume this one when it is done."));
    // The result has two levels: an error when the journal could not be read, and an empty value
    // when there is none. Both refuse, with different messages.
    const auto journal = CrawlJournal::read(crawlFolder);
    if (!journal)
        return unexpected(journal.error());
    if (!*journal)
        return unexpected(tr("The crawl in \"%1\" keeps no record of the pages chosen for it.").arg(crawlFolder));
    auto read = CrawlManifest::read(crawlFolder);
    if (!read)
        return unexpected(read.error());
    const CrawlManifest manifest = std::move(*read);

    QSet<QString> saved;
    for (const CrawlPageRecord &record : manifest.pages) {
        for (const QString &address : { record.url, record.finalURL }) {
            const QUrl url(address);
            if (!address.isEmpty() && url.isValid())
                saved.insert(crawlURLKey(url));
        }
    }
    const QStringList selected = (*journal)->selected;
    // The chosen pages are compared by key with the saved ones in the form they would be fetched
    // in. Of 5 chosen pages with 3 saved, the other 2 remain.
    QStringList missing;
    for (const QString &address : selected) {
        const QUrl url(address);
        if (url.isValid() && !saved.contains(crawlURLKey(crawlFetchURL(url).value_or(url))))
            missing.append(address);
    }
    CrawlConfiguration config = manifest.configuration;
    config.depth = 0;
    // At least 1, even when nothing is missing. The run then has no page to load but still goes
    // through runDownload, whose relink completes the crawl.
    config.maxPages = qMax<qint64>(1, missing.size());
    auto writer = std::make_shared<CrawlItemWriter>(config, manifest.sessionID, context, m_services.library);
    // Not while the start-up (or another program) is finishing it.
    if (auto taken = writer->continueCrawl(manifest, crawlFolder); !taken)
        return unexpected(taken.error());
    Log::info(QStringLiteral("Crawl: resuming the crawl in %1: %2 of the %3 pages chosen are not saved yet")
                  .arg(crawlFolder)
                  .arg(missing.size())
                  .arg(selected.size()));
    m_sessionID = manifest.sessionID;
    m_scanTimedOut.clear();
    // No scan came before this download, so there are no bodies to reuse.
    m_bodyCache.reset();
    m_modelContext = &context;
    m_appState = appState;
    writer->setSelectedAddresses(selected);
    auto frontier = makeFrontier(config.maxPages, config.politenessDelayMs);
    m_writer = writer;
    m_frontier = frontier;
    setActiveConfig(config);
    setDiscoveredPages({});
    setSelectedURLs(QSet<QString>(selected.begin(), selected.end()));
    m_writeFailuresSinceSave = 0;
    m_cancelRequested = false;
    CrawlStats stats;
    // Progress covers only what is left: with 2 pages missing it runs from 0 to 2, without the
    // pages saved earlier.
    stats.discovered = missing.size();
    setStats(stats);
    setPageStatuses({});
    setPhase({ CrawlPhase::Case::running, {} });

    QPointer<CrawlSessionController> self(this);
    startTask(this, [self, frontier, writer, config, missing, manifest] {
        // Saved pages are claimed before the missing ones are queued, so the frontier already
        // knows them when the first address is added.
        for (const CrawlPageRecord &record : manifest.pages) {
            for (const QString &address : { record.url, record.finalURL }) {
                const QUrl url(address);
                if (!address.isEmpty() && url.isValid())
                    frontier->claimVisited(url);
            }
        }
        for (const QString &address : missing) {
            const QUrl url(address);
            // The list of chosen pages holds addresses only, so the depth of the scan is not known
            // here and 0 is used.
            frontier->enqueue(crawlFetchURL(url).value_or(url), 0);
        }
        if (self)
            self->runDownload(config, frontier, writer);
    });
    return true;
}

// Ends an interrupted crawl with the pages it has, on a worker thread, and returns an empty text
// on success. It uses no member of the controller, so unlike the other coroutines it needs no
// check for it after the wait.
QCoro::Task<QString> CrawlSessionController::finishInterrupted(QString crawlFolder, QPointer<ModelContext> context)
{
    // Shared with the worker, which fills the list before its future completes. The coroutine
    // reads it only after that, so no lock is needed.
    auto records = std::make_shared<QList<CrawlLinkRewriter::PageRecord>>();
    QFuture<QString> finishing = QtConcurrent::run([crawlFolder, records]() -> QString {
        // Not under a crawl resumed into it, nor beside the start-up's own finish.
        auto lock = CrawlFolderLock::tryTake(crawlFolder);
        if (!lock)
            return lock.error().message;
        auto journal = CrawlJournal::read(crawlFolder);
        if (!journal)
            return journal.error();
        // A folder without a journal gets a default state and can be finished too, whereas
        // resumeInterrupted has to refuse it.
        CrawlJournal state = journal->value_or(CrawlJournal {});
        // Taken as it is: nothing is left to download, so the relink ends it.
        state.phase = CrawlJournal::Phase::relinking;
        const CrawlRecovery::Outcome outcome = CrawlRecovery::finishCrawl(crawlFolder, state);
        *records = outcome.records;
        if (!outcome.error.isEmpty())
            return outcome.error;
        // Pages that keep their web links are reported as an error text, although the others were
        // relinked.
        if (!outcome.unlinked.isEmpty())
            return QCoreApplication::translate("CrawlSessionController", "%n pages still link to the web", nullptr,
                int(outcome.unlinked.size()));
        return QString();
    });
    const QString error = co_await std::move(finishing);
    // Done after an error too, since part of the pages may have been rewritten by then. The store
    // may have closed during the wait, in which case the rows are left as they are.
    if (context)
        CrawlPageAdder::refreshStoredRecordsAndIndex(*records, *context);
    // The item list shows the crawl's mark and size anew.
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    if (error.isEmpty())
        Log::info(QStringLiteral("Crawl: the crawl in %1 was finished as it is").arg(crawlFolder));
    else
        Log::warning(QStringLiteral("Crawl: the crawl in %1 could not be finished: %2").arg(crawlFolder, error));
    co_return error;
}

// Captures the pages that carry a browser hint once more, this time in the browser. It needs the
// writer of the crawl and its folder, and returns without a change when either cannot be had.
void CrawlSessionController::reloadWithBrowser()
{
    if (isBusy() || !m_writer || !m_activeConfig || !m_modelContext || m_stats.jsHintPages.isEmpty()
        || !holdCrawlFolder())
        return;
    // Copied, because runBrowserReload removes entries from the member list while it goes through
    // this one.
    const QList<CrawlJSHintPage> pages = m_stats.jsHintPages;
    CrawlStats stats = m_stats;
    stats.recaptureTotal = pages.size();
    stats.recaptureDone = 0;
    setStats(stats);
    m_cancelRequested = false;
    setPhase({ CrawlPhase::Case::recapturing, {} });

    QPointer<CrawlSessionController> self(this);
    const CrawlConfiguration config = *m_activeConfig;
    auto writer = m_writer;
    startTask(this, [self, pages, config, writer] {
        if (self)
            self->runBrowserReload(pages, config, writer);
    });
}

// Recaptures the hinted pages one by one into their existing items, then writes the manifest,
// relinks the whole crawl and tells sync. A stop ends only the captures; the steps after the loop
// still run for the pages already replaced.
QCoro::Task<> CrawlSessionController::runBrowserReload(
    QList<CrawlJSHintPage> pages, CrawlConfiguration config, std::shared_ptr<CrawlItemWriter> writer)
{
    QPointer<CrawlSessionController> self(this);
    SyncChangeRecorder &recorder = m_services.library.syncRecorder();
    const QString sessionID = writer->manifest().sessionID;
    recorder.beginCrawlPostponement(sessionID);
    const CaptureOptions options = CrawlCapture::options(config, false);
    QSet<QString> reloadedFolders;

    for (const CrawlJSHintPage &page : pages) {
        // Read before each page, as there is no frontier that could be cancelled here.
        if (m_cancelRequested)
            break;
        const CrawlPageRecord &record = page.record;
        // The item keeps the addresses as fetched; the record only their
        // normal forms, which need not answer (a site served over plain http).
        QUrl url;
        if (m_modelContext) {
            auto found = m_modelContext->fetch(FetchDescriptor<Item> { Item::Key::uuid == record.itemUUID });
            if (found && !found->empty())
                url = QUrl(found->front()->canonicalUrl().value_or(found->front()->url()));
        }
        if (url.isEmpty() || !url.isValid()) {
            // The stored item's address comes first, then the record's final address, then the one
            // first asked for.
            url = QUrl(record.finalURL);
            if (record.finalURL.isEmpty() || !url.isValid())
                url = QUrl(record.url);
        }
        if (url.isEmpty() || !url.isValid()) {
            // A hint without a usable address still counts as handled, so that progress can reach
            // its total.
            CrawlStats stats = m_stats;
            ++stats.recaptureDone;
            setStats(stats);
            continue;
        }
        // The record keeps the normal form; the page is fetched where it answered.
        const QUrl target = crawlFetchURL(url).value_or(url);
        CrawlStats stats = m_stats;
        stats.currentURLs = QStringList { addressText(target) };
        setStats(stats);

        // The record's item UUID goes with the request, tying the new capture to the item the page
        // already has.
        const CaptureRequest request = CrawlCapture::request(target, options, {}, {},
            config.crawlFolderRelativePath(), sessionID, record.itemUUID);
        QCoro::Task<Expected<CrawlCapture::CapturedPage, CrawlCapture::Failure>> capturing
            = CrawlCapture::captureItem(m_services.capturePipeline(), request, m_modelContext, pageDeadline());
        const auto captured = co_await std::move(capturing);
        if (!self)
            co_return;
        // Read again after the wait, because the counters may have changed meanwhile and the older
        // copy would overwrite that.
        stats = m_stats;
        if (captured) {
            writer->markBrowserCaptured(record.itemUUID);
            // Remembered because the relink names only the folders it wrote itself, while sync
            // must also hear of the pages captured anew.
            if (!record.itemDirName.isEmpty())
                reloadedFolders.insert(record.itemDirName);
            // A page that succeeded leaves the hint list; one that failed stays with its error, so
            // another reload picks it up again.
            stats.jsHintPages.removeIf([&](const CrawlJSHintPage &hint) { return hint.record.url == record.url; });
        } else {
            for (CrawlJSHintPage &hint : stats.jsHintPages) {
                if (hint.record.url == record.url) {
                    hint.lastError = captured.error().message;
                    break;
                }
            }
        }
        ++stats.recaptureDone;
        setStats(stats);
        // The library refusing the new files fails the page as in the crawl
        // itself: counted, listed, and the refusal named once.
        if (!captured && captured.error().writeFailed)
            applyEvents({ CrawlEvent::pageFailed(target, record.depth, captured.error().message, true) });
    }

    CrawlStats stats = m_stats;
    stats.currentURLs.clear();
    setStats(stats);
    setPhase({ CrawlPhase::Case::rewritingLinks, {} });
    // Writes out the marks set by markBrowserCaptured before the relink starts on the same
    // manifest.
    writer->writeManifest();

    if (!writer->crawlFolderURL()) {
        releaseHeldWithoutFolder(sessionID);
    } else {
        const QString crawlFolder = *writer->crawlFolderURL();
        const CrawlManifest manifest = writer->manifest();
        QCoro::Task<CrawlLinkRewriter::Relinked> relinking = CrawlLinkRewriter::relink(manifest, crawlFolder, {});
        const CrawlLinkRewriter::Relinked relinked = co_await std::move(relinking);
        if (!self)
            co_return;
        // The pages rewritten by the relink and those captured again are joined in a set, so a
        // folder in both groups is passed on once.
        QSet<QString> folders(relinked.written.begin(), relinked.written.end());
        folders.unite(reloadedFolders);
        if (m_modelContext) {
            writer->updateIndex(
                CrawlPageAdder::refreshStoredRecords(relinked.records, *m_modelContext));
            CrawlPageAdder::recordCrawlForSync(
                QStringList(folders.begin(), folders.end()), manifest, crawlFolder, *m_modelContext, m_services.library);
        }
        if (recorder.isCrawlPostponed(sessionID))
            releaseHeldWithoutFolder(sessionID);
    }
    setPhase({ m_cancelRequested ? CrawlPhase::Case::cancelled : CrawlPhase::Case::finished, {} });
    // Cleared only after it has chosen the last phase, so the stop does not carry over into the
    // next operation.
    m_cancelRequested = false;
}
