// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/StaticCrawlEngine.h"

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/crawler/CrawlBodyCache.h"
#include "Pellorin/crawler/CrawlFrontier.h"
#include "Pellorin/crawler/CrawlItemWriter.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/CrawlWaitList.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/RobotsStore.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <utility>
#include <vector>

namespace {

// A page read on the thread pool.
struct PageRead {
    std::shared_ptr<HTMLLinkExtractor::ParsedPage> page;
    std::shared_ptr<HTMLLinkExtractor::StreamedPage> streamed; // instead of `page`
    std::optional<QString> hints;
    QString error; // the parser's message when neither is there
};

// A page too large to be read as a tree, cut before the last tag that
// begins within the bound, so that no tag is left half; one line names the
// page and the bound. Pages within the bound stay as they are.
enum class TreeUse { save, links };
QByteArray withinTreeBound(QByteArray text, const QUrl &page, TreeUse use = TreeUse::save)
{
    const qint64 bound = StaticCrawlEngine::maxTreePageBytes;
    if (text.size() <= bound)
        return text;
    qsizetype cut = text.lastIndexOf('<', bound);
    if (cut <= 0)
        cut = bound;
    // Cut at a character, not within one.
    while (cut > 0 && (uchar(text.at(cut)) & 0xc0) == 0x80)
        --cut;
    Log::info(QStringLiteral("Crawl: %1 is %2 bytes, more than the %3 bytes a page read as a tree may have: %4")
                  .arg(Log::redactedURL(page))
                  .arg(text.size())
                  .arg(bound)
                  .arg(use == TreeUse::save ? QStringLiteral("it is saved as far as that")
                                            : QStringLiteral("its links are read as far as that")));
    // A copy of the part kept, so that the whole page goes now.
    QByteArray kept(text.constData(), cut);
    text = QByteArray();
    return kept;
}

PageRead readPage(QByteArray text, const QUrl &base, bool withHints)
{
    PageRead read;
    // Most pages need no tree for their offline text: the parser reads only those that do.
    qsizetype cutAt = -1;
    auto streamed = HTMLLinkExtractor::streamUtf8(text, base, withHints, &cutAt);
    if (cutAt > 0) {
        Log::info(QStringLiteral("Crawl: %1 has more than the %2 elements a page's one pass may note (its links "
                                 "among them): it is saved as far as byte %3 of %4")
                      .arg(Log::redactedURL(base))
                      .arg(HTMLLinkExtractor::maxStreamedElements)
                      .arg(cutAt)
                      .arg(text.size()));
        // A copy of the part kept, so that the whole page goes now (a
        // named copy moved in would take the whole page in exchange and
        // hold it through the second pass).
        text = QByteArray(text.constData(), cutAt);
        streamed = HTMLLinkExtractor::streamUtf8(text, base, withHints);
    }
    if (streamed) {
        read.streamed = std::move(*streamed);
        return read;
    }
    text = withinTreeBound(std::move(text), base);
    auto parsed = HTMLLinkExtractor::parseUtf8(text, base);
    text = QByteArray();
    if (!parsed) {
        read.error = parsed.error().message();
        return read;
    }
    read.page = *parsed;
    if (withHints)
        read.hints = HTMLLinkExtractor::jsLayoutHints(*read.page);
    return read;
}

// Runs `work` on the calling thread when its page is small, else on the
// thread pool: handing a small page over and back costs more than reading it.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> readAside(qint64 pageBytes, Work work)
{
    if (pageBytes <= StaticCrawlEngine::maxInlineReadBytes)
        co_return work();
    co_return co_await QtConcurrent::run(QThreadPool::globalInstance(), std::move(work));
}

struct OfflineText {
    std::optional<CrawlPageText> text; // UTF-8
    QList<HtmlSerializer::ValueSpan> linkSpans; // where the text's links lie, for the relink
    QString error;
};

// The page's text as it is saved, its links pointing at the assets stored
// under `assetNames`: rewritten in one pass when it was read so, else (or
// when that pass cannot) from its tree.
OfflineText offlineTextOf(std::shared_ptr<HTMLLinkExtractor::ParsedPage> page,
    std::shared_ptr<HTMLLinkExtractor::StreamedPage> streamed, const QHash<QUrl, QString> &assetNames, const QUrl &final,
    qint64 bytes)
{
    OfflineText out;
    if (streamed) {
        out.text = HTMLLinkExtractor::rewriteStreamedForOffline(*streamed, assetNames, out.linkSpans);
        // Most pages are short: their text is written out whole, at once.
        if (out.text && out.text->size() <= StaticCrawlEngine::maxWholeSavedTextBytes)
            out.text = out.text->toByteArray();
        if (!out.text) {
            // The tree's rewrite, then: it reads the same assets.
            QByteArray source = withinTreeBound(std::move(streamed->source), final);
            streamed.reset();
            auto parsed = HTMLLinkExtractor::parseUtf8(source, final);
            source = QByteArray();
            if (!parsed) {
                out.error = parsed.error().message();
                return out;
            }
            page = *parsed;
        }
    }
    if (!out.text) {
        // The saved text is about as long as the page read (as far as a tree is read).
        const qint64 expected = qMin(bytes, StaticCrawlEngine::maxTreePageBytes);
        auto rewritten
            = HTMLLinkExtractor::rewriteForOfflineUtf8(*page, assetNames, out.linkSpans, expected + expected / 16 + 1024);
        if (!rewritten) {
            out.error = rewritten.error().message();
            return out;
        }
        out.text = std::move(*rewritten);
    }
    return out;
}

// The address that answered, as it was fetched: the base of the page's
// relative links and the Referer of its assets.
QUrl fetchedFinalURL(const CrawlResponse &response)
{
    const QUrl final = response.finalURL.isValid() ? response.finalURL : response.requestedURL;
    return crawlFetchURL(final).value_or(final);
}

using SaveRequest = StaticCrawlEngine::SaveRequest;

using SaveOutcome = Expected<CrawlPageRecord, CrawlError>;

// Where a save's outcome goes: the worker waiting for it on the run's
// thread, resumed there.
struct SaveReply {
    std::optional<SaveOutcome> outcome;
    std::coroutine_handle<> waiting;
};

struct SaveReplyAwaiter {
    std::shared_ptr<SaveReply> reply;
    bool await_ready() const noexcept { return reply->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { reply->waiting = handle; }
    SaveOutcome await_resume() { return std::move(*reply->outcome); }
};

// Sends a save's outcome to the run's thread, once, as one queued call
// there. A save that never ran (its call dropped at the end of the program)
// still answers, as failed.
class SaveAnswer {
public:
    SaveAnswer(QObject *home, std::shared_ptr<SaveReply> reply)
        : m_home(home)
        , m_reply(std::move(reply))
    {
    }
    SaveAnswer(const SaveAnswer &) = delete;
    SaveAnswer &operator=(const SaveAnswer &) = delete;
    ~SaveAnswer() { give(unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable))); }

    void give(SaveOutcome outcome)
    {
        if (m_given)
            return;
        m_given = true;
        QMetaObject::invokeMethod(
            m_home,
            [reply = m_reply, outcome = std::move(outcome)]() mutable {
                reply->outcome = std::move(outcome);
                if (const std::coroutine_handle<> waiting = std::exchange(reply->waiting, {}))
                    waiting.resume();
            },
            Qt::QueuedConnection);
    }

private:
    QObject *m_home;
    std::shared_ptr<SaveReply> m_reply;
    bool m_given = false;
};

// On the writer's thread: the save, then the word to the waiting worker.
QCoro::Task<> saveAndReport(QPointer<CrawlItemWriter> writer, SaveRequest request, std::shared_ptr<SaveAnswer> answer)
{
    if (!writer) {
        answer->give(unexpected(CrawlError::of(CrawlError::Code::libraryUnavailable)));
        co_return;
    }
    // The text and the assets go with the save, which lets go of them as
    // soon as they are written.
    QCoro::Task<SaveOutcome> saving = writer->savePageAsync(request.pageURL, request.finalURL, request.title,
        std::move(request.html), std::move(request.assets), request.depth, request.hints, std::move(request.indexText),
        std::move(request.htmlHash));
    SaveOutcome outcome = co_await std::move(saving);
    if (writer && outcome)
        writer->keepLinkSpans(outcome->itemDirName, std::move(request.linkSpans));
    answer->give(std::move(outcome));
}

// Runs the save on the writer's thread (the main thread) and resumes the
// worker on the run's thread, where `home` lives, once it is done: one
// queued call each way, without a future and its watcher per page.
QCoro::Task<SaveOutcome> saveOnWriterThread(QPointer<CrawlItemWriter> writer, SaveRequest request, QObject *home)
{
    // The writer's thread takes every page's save in turn; what need not
    // wait for it is done here.
    request.htmlHash = request.html.sha256Hex();
    auto reply = std::make_shared<SaveReply>();
    auto answer = std::make_shared<SaveAnswer>(home, reply);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [writer, request = std::move(request), answer = std::move(answer)]() mutable {
            saveAndReport(writer, std::move(request), std::move(answer));
        },
        Qt::QueuedConnection);
    SaveReplyAwaiter waiting { reply };
    SaveOutcome outcome = co_await waiting;
    co_return outcome;
}

} // namespace

struct StaticCrawlEngine::Run {
    CrawlFrontier *frontier = nullptr;
    // The writer's thread answers with queued calls to this object on the
    // run's thread; it goes after the run, with the thread's last events.
    QObject *home = nullptr;
    std::unique_ptr<CrawlSession> session;
    RobotsStore robots;
    CrawlAssetStore assets;
    // Pages handed to the writer and not yet saved; whoever waits for room
    // (or for the last of them) is woken as each one ends.
    int savesInFlight = 0;
    qint64 saveBytes = 0; // of the texts those saves hold
    CrawlWaitList saveEnded;
    // Bytes of the pages whose trees are held (a tree takes many times its
    // page), and the pages waiting for room, first come first in.
    qint64 treeBytes = 0;
    int treeWaiters = 0;
    CrawlWaitList treeRoom;
    bool hasTreeRoom(qint64 bytes) const { return treeBytes == 0 || treeBytes + bytes <= maxTreeBytes; }
    // Bounds already named in the log this run: each says so once, not
    // once for every page it stops.
    QSet<QString> offSiteOriginsTold;
    bool depthLimitTold = false;
};

StaticCrawlEngine::StaticCrawlEngine(
    CrawlConfiguration config, CrawlItemWriter *writer, bool discoverOnly, EventHandler events)
    : m_config(std::move(config))
    , m_writer(writer)
    , m_hasWriter(writer != nullptr)
    , m_discoverOnly(discoverOnly)
    , m_events(std::move(events))
{
}

CrawlSession::Options StaticCrawlEngine::makeSessionOptions() const
{
    if (m_sessionOptions)
        return *m_sessionOptions;
    return CrawlSession::optionsFor(m_config, CaptureOptions().effectiveUserAgent(m_config.startURL));
}

int StaticCrawlEngine::workerCount(qint64 maxParallelDownloads)
{
    return int(qBound(qint64(1), maxParallelDownloads, qint64(maximumWorkers)));
}

namespace {

int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
}

bool isDefaultPort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const int port = effectivePort(url);
    return (scheme == u"http" && port == 80) || (scheme == u"https" && port == 443);
}

} // namespace

bool StaticCrawlEngine::isSameService(const QUrl &link, const QUrl &start)
{
    // The same scheme and port; or the site's plain and secure addresses,
    // which a site moving to https links between. Another port of the same
    // host is another program (an admin console, a database).
    const QString scheme = link.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return false;
    if (scheme == start.scheme().toLower() && effectivePort(link) == effectivePort(start))
        return true;
    return isDefaultPort(link) && isDefaultPort(start);
}

bool StaticCrawlEngine::isInScope(const QUrl &link) const
{
    return isInScope(link, m_config);
}

bool StaticCrawlEngine::isInScope(const QUrl &link, const CrawlConfiguration &config)
{
    if (config.allowExternalDomains)
        return true;
    const QString host = link.host().toLower();
    const QString startHost = config.startURL.host().toLower();
    if (host.isEmpty() || startHost.isEmpty())
        return false;
    if (!isSameService(link, config.startURL))
        return false;
    if (host == startHost)
        return true;
    const auto withoutWWW = [](const QString &name) { return name.startsWith(u"www.") ? name.mid(4) : name; };
    if (withoutWWW(host) == withoutWWW(startHost))
        return true;
    if (config.includeSubdomains) {
        const QString base = registrableDomain(startHost);
        return host == base || host.endsWith(u'.' + base);
    }
    return false;
}

qint64 StaticCrawlEngine::followLinks(
    Run &run, const QUrl &page, const QList<QUrl> &links, const QStringList &keys, qint64 depth) const
{
    qint64 queued = 0;
    const QString startHost = m_config.startURL.host().toLower();
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QUrl &link = links.at(i);
        if (isInScope(link)) {
            if (run.frontier->enqueue(link, depth + 1, keys.at(i)))
                ++queued;
            continue;
        }
        // Another host is plainly elsewhere; another port of the site's own
        // host looks like the site and is another program.
        if (m_config.allowExternalDomains || link.host().toLower() != startHost)
            continue;
        QUrl origin;
        origin.setScheme(link.scheme().toLower());
        origin.setHost(link.host().toLower());
        origin.setPort(link.port());
        const QString originText = origin.toString();
        if (run.offSiteOriginsTold.contains(originText))
            continue;
        run.offSiteOriginsTold.insert(originText);
        Log::info(QStringLiteral("Crawl: %1, linked from %2, is skipped as off-site: another port or scheme of the "
                                 "site's host is another program (further links to %3 are not named)")
                      .arg(Log::redactedURL(link), Log::redactedURL(page), originText));
    }
    return queued;
}

void StaticCrawlEngine::reportPageLimit(const CrawlFrontier &frontier) const
{
    if (frontier.isCancelled() || frontier.dispatchedCount() < frontier.maxPages())
        return;
    const qint64 left = qint64(frontier.queuedCount()) + frontier.refusedCount();
    if (left == 0)
        return;
    Log::info(QStringLiteral("Crawl: the page limit of %1 ended the scan with %2 link(s) found and not fetched, "
                             "the first %3")
                  .arg(frontier.maxPages())
                  .arg(left)
                  .arg(Log::redactedURL(frontier.firstLeftOut())));
}

void StaticCrawlEngine::reportRedirects(const QList<QUrl> &sources, const QUrl &target) const
{
    if (sources.isEmpty() || !m_writer)
        return;
    // Queued ahead of the page's own save, and ahead of the end of the run.
    QMetaObject::invokeMethod(
        m_writer.data(),
        [writer = m_writer, sources, target] {
            if (writer)
                writer->addRedirectSources(sources, target);
        },
        Qt::QueuedConnection);
}

void StaticCrawlEngine::emitEvent(const CrawlEvent &event) const
{
    if (m_events)
        m_events(event);
}

QCoro::Task<> StaticCrawlEngine::run(CrawlFrontier &frontier) const
{
    QThread *home = QThread::currentThread();
    if (frontier.thread() != home || frontier.parent()) {
        Log::error(QStringLiteral("StaticCrawlEngine: the frontier must belong to the calling thread, without parent"));
        co_return;
    }
    auto thread = std::make_unique<QThread>();
    thread->setObjectName(QStringLiteral("crawl-engine"));
    auto done = std::make_shared<QPromise<void>>();
    QFuture<void> finished = done->future();
    done->start();
    frontier.moveToThread(thread.get());
    // Started directly on the new thread, before its event loop runs: the
    // session and every timer of the run belong to that thread.
    QObject::connect(
        thread.get(), &QThread::started, thread.get(),
        [engine = *this, frontier = &frontier, home, done] { work(engine, frontier, home, done); },
        Qt::DirectConnection);
    thread->start();
    co_await finished;
    thread->wait();
}

QCoro::Task<> StaticCrawlEngine::work(
    StaticCrawlEngine engine, CrawlFrontier *frontier, QThread *home, std::shared_ptr<QPromise<void>> done)
{
    // Small pages are read here, one after another: their links repeat.
    HTMLLinkExtractor::keepLinkAnswersOnThisThread();
    {
        Run run;
        run.frontier = frontier;
        run.home = new QObject();
        run.session = std::make_unique<CrawlSession>(engine.makeSessionOptions());
        const int count = workerCount(engine.m_config.maxParallelDownloads);
        std::vector<QCoro::Task<>> workers;
        workers.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            workers.push_back(engine.runWorker(run));
        for (auto &worker : workers)
            co_await std::move(worker);
        if (engine.m_discoverOnly)
            engine.reportPageLimit(*frontier);
        while (run.savesInFlight > 0)
            co_await run.saveEnded.wait();
        // The last worker may end from within a socket's signal (its answer
        // read): the session and its sockets go from the event loop instead.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        run.session->invalidate();
        run.session.reset();
        run.home->deleteLater();
    }
    frontier->moveToThread(home);
    done->finish();
    QThread::currentThread()->quit();
}

QCoro::Task<> StaticCrawlEngine::runWorker(Run &run) const
{
    for (;;) {
        QCoro::Task<std::optional<CrawlFrontier::Page>> taking = run.frontier->next();
        const std::optional<CrawlFrontier::Page> page = co_await std::move(taking);
        if (!page)
            co_return;
        if (m_discoverOnly) {
            QCoro::Task<> step = scanPage(run, page->url, page->depth);
            co_await std::move(step);
        } else {
            QCoro::Task<> step = downloadPage(run, page->url, page->depth);
            co_await std::move(step);
        }
        run.frontier->finishTask();
    }
}

QCoro::Task<StaticCrawlEngine::PageFetch> StaticCrawlEngine::fetchPage(Run &run, QUrl url, Reading reading) const
{
    PageFetch out;
    std::optional<CrawlResponse> response;
    if (!m_discoverOnly && m_bodies)
        response = m_bodies->take(url);
    if (!response) {
        QCoro::Task<Expected<CrawlResponse, CrawlError>> fetching = run.session->fetch(url, maxPageBytes);
        auto fetched = co_await std::move(fetching);
        if (!fetched) {
            out.failure = fetched.error().errorDescription();
            out.failureCode = fetched.error().code;
            co_return out;
        }
        if (auto refused = checkPageResponse(*fetched)) {
            out.failure = refused->errorDescription();
            out.failureCode = refused->code;
            co_return out;
        }
        response = std::move(*fetched);
        if (m_discoverOnly && m_bodies) {
            // What the download needs of content that is no page is its type.
            CrawlResponse kept = *response;
            if (!isHTMLContentType(crawlContentType(kept)))
                kept.body.clear();
            m_bodies->put(url, kept);
        }
    }
    out.finalURL = fetchedFinalURL(*response);
    out.redirectedFrom = response->redirectedFrom;
    // An answer from the address asked for (most are) is the same page.
    if (out.finalURL != url && crawlURLKey(out.finalURL) != crawlURLKey(url)
        && !run.frontier->claimVisited(out.finalURL)) {
        out.outcome = PageFetch::Outcome::redirectedToVisitedPage;
        co_return out;
    }
    const QString contentType = crawlContentType(*response);
    if (!isHTMLContentType(contentType)) {
        out.outcome = PageFetch::Outcome::notHTML;
        co_return out;
    }
    auto text = decodeHTMLDataAsUTF8(std::exchange(response->body, QByteArray()), contentType);
    if (!text) {
        out.failure = CrawlError::of(CrawlError::Code::undecodableContent).errorDescription();
        co_return out;
    }
    // A large page waits until the trees held leave room for its own; no
    // page overtakes one that waits, so none waits for ever.
    const qint64 weight = text->size();
    if (run.treeWaiters > 0 || !run.hasTreeRoom(weight)) {
        ++run.treeWaiters;
        do
            co_await run.treeRoom.wait();
        while (!run.hasTreeRoom(weight));
        --run.treeWaiters;
    }
    out.pageBytes = weight;
    run.treeBytes += weight;
    Run *held = &run;
    out.treeHold = std::shared_ptr<void>(nullptr, [held, weight](void *) {
        held->treeBytes -= weight;
        held->treeRoom.resumeAll();
    });
    if (reading == Reading::linksOnly) {
        QCoro::Task<Expected<HTMLLinkExtractor::PageLinks, HtmlError>> scanning
            = readAside(weight, [text = std::move(*text), final = out.finalURL]() mutable {
                  // A page the one pass cannot read has its links read from a
                  // tree, which takes as much of it as the download's does.
                  if (text.size() > maxTreePageBytes && !HtmlDocument::streamLinksUtf8(text))
                      text = withinTreeBound(std::move(text), final, TreeUse::links);
                  return HTMLLinkExtractor::scanUtf8(text, final);
              });
        auto links = co_await std::move(scanning);
        out.treeHold.reset();
        if (!links) {
            out.failure = links.error().message();
            co_return out;
        }
        out.outcome = PageFetch::Outcome::page;
        out.links = std::move(*links);
        co_return out;
    }
    const bool withHints = reading == Reading::wholeWithHints;
    QCoro::Task<PageRead> parsing = readAside(weight, [text = std::move(*text), final = out.finalURL, withHints]() mutable {
        return readPage(std::move(text), final, withHints);
    });
    const PageRead read = co_await std::move(parsing);
    if (!read.page && !read.streamed) {
        out.failure = read.error;
        co_return out;
    }
    out.outcome = PageFetch::Outcome::page;
    out.page = read.page;
    out.streamed = read.streamed;
    out.hints = read.hints;
    co_return out;
}

QCoro::Task<> StaticCrawlEngine::scanPage(Run &run, QUrl url, qint64 depth) const
{
    if (m_config.respectRobotsTxt) {
        QCoro::Task<bool> asking = run.robots.isAllowed(url, *run.session);
        if (!co_await std::move(asking)) {
            emitEvent(CrawlEvent::pageSkipped(url));
            co_return;
        }
    }
    emitEvent(CrawlEvent::urlDiscovered(url, depth));
    if (depth >= m_config.depth) {
        // A trap of endless addresses (a calendar's next month, a page that
        // links to a longer form of itself) ends here or at the page limit.
        if (!std::exchange(run.depthLimitTold, true))
            Log::info(QStringLiteral("Crawl: %1 is at the crawl's depth limit of %2: it is listed, its links are not "
                                     "followed (other pages at the limit are not named)")
                          .arg(Log::redactedURL(url))
                          .arg(m_config.depth));
        co_return;
    }
    emitEvent(CrawlEvent::pageStarted(url));
    QCoro::Task<PageFetch> fetching = fetchPage(run, url, Reading::linksOnly);
    const PageFetch fetched = co_await std::move(fetching);
    switch (fetched.outcome) {
    case PageFetch::Outcome::failed:
    {
        CrawlEvent failed = CrawlEvent::pageFailed(url, depth, fetched.failure);
        failed.errorCode = fetched.failureCode;
        emitEvent(failed);
        co_return;
    }
    case PageFetch::Outcome::redirectedToVisitedPage:
        emitEvent(CrawlEvent::pageSkipped(url));
        co_return;
    case PageFetch::Outcome::notHTML:
        // Such a page has no links to follow.
        break;
    case PageFetch::Outcome::page:
        followLinks(run, fetched.finalURL, fetched.links->links, fetched.links->linkKeys, depth);
        break;
    }
    emitEvent(CrawlEvent::pageScanned(url, fetched.links ? fetched.links->title.trimmed() : QString()));
}

QCoro::Task<> StaticCrawlEngine::downloadPage(Run &run, QUrl url, qint64 depth) const
{
    emitEvent(CrawlEvent::pageStarted(url));
    const auto fail = [&](const QString &message) { emitEvent(CrawlEvent::pageFailed(url, depth, message)); };
    if (m_config.respectRobotsTxt) {
        QCoro::Task<bool> asking = run.robots.isAllowed(url, *run.session);
        if (!co_await std::move(asking)) {
            emitEvent(CrawlEvent::pageSkipped(url));
            co_return;
        }
    }
    QCoro::Task<PageFetch> fetching = fetchPage(run, url, Reading::wholeWithHints);
    PageFetch fetched = co_await std::move(fetching);
    if (fetched.outcome == PageFetch::Outcome::failed) {
        fail(fetched.failure);
        co_return;
    }
    if (fetched.outcome != PageFetch::Outcome::notHTML)
        reportRedirects(fetched.redirectedFrom, fetched.finalURL);
    // A saved copy of the same page exists or will; content that is not a
    // page is no part of an offline copy.
    if (fetched.outcome != PageFetch::Outcome::page) {
        emitEvent(CrawlEvent::pageSkipped(url));
        co_return;
    }
    // The page's tree goes as soon as its offline text is made, not after the save.
    std::shared_ptr<HTMLLinkExtractor::ParsedPage> page = std::move(fetched.page);
    std::shared_ptr<HTMLLinkExtractor::StreamedPage> streamed = std::move(fetched.streamed);
    const HTMLLinkExtractor::PageReading &reading
        = page ? static_cast<const HTMLLinkExtractor::PageReading &>(*page) : *streamed;
    const QUrl final = fetched.finalURL;

    if (depth < m_config.depth) {
        if (const qint64 queued = followLinks(run, final, reading.links, reading.linkKeys, depth); queued > 0)
            emitEvent(CrawlEvent::linksDiscovered(queued));
    }

    QCoro::Task<StoredAssets> storing = storeAssets(run, reading, final);
    const StoredAssets assets = co_await std::move(storing);

    QCoro::Task<OfflineText> rewriting = readAside(fetched.pageBytes,
        [page, streamed, names = assets.names, final, bytes = fetched.pageBytes]() mutable {
            return offlineTextOf(std::move(page), std::move(streamed), names, final, bytes);
        });
    const OfflineText offline = co_await std::move(rewriting);
    const QString title = reading.title;
    page.reset();
    streamed.reset();
    fetched.treeHold.reset();
    if (!offline.text) {
        fail(offline.error);
        co_return;
    }
    // The plain text the search index gets, made once the page read has
    // gone: a long page's text and its saved text are not held beside it.
    QCoro::Task<QString> indexing = readAside(offline.text->size(), [text = *offline.text] {
        if (text.isWhole())
            return SearchIndexSupport::plainTextUtf8(text.toByteArray());
        // A long text kept in pieces gives the index no more than it reads
        // (and a little over, so that the index finds its own cut), cut at a
        // character.
        QByteArray first = text.left(maxIndexedTextBytes + 1);
        qsizetype characters = 0;
        qsizetype cut = 0;
        while (cut < first.size() && characters <= maxIndexedCharacters + maxIndexedCharacters / 4) {
            if ((uchar(first.at(cut)) & 0xc0) != 0x80)
                ++characters;
            ++cut;
        }
        while (cut < first.size() && (uchar(first.at(cut)) & 0xc0) == 0x80)
            ++cut;
        if (cut >= first.size() && first.size() > maxIndexedTextBytes) {
            cut = maxIndexedTextBytes;
            while (cut > 0 && (uchar(first.at(cut)) & 0xc0) == 0x80)
                --cut;
        }
        first.truncate(cut);
        return SearchIndexSupport::plainTextUtf8(first);
    });
    const QString indexText = co_await std::move(indexing);
    if (!m_hasWriter) {
        fail(CrawlError::of(CrawlError::Code::libraryUnavailable).errorDescription());
        co_return;
    }

    // The save goes on while this worker fetches the next page: its files
    // wait for the disk, which the fetching need not.
    const qint64 textBytes = offline.text->size();
    QCoro::Task<> waiting = waitForSaveRoom(run, textBytes);
    co_await std::move(waiting);
    savePage(run, url, depth, textBytes,
        SaveRequest { url, final, title, *offline.text, assets.files, depth, fetched.hints, indexText,
            offline.linkSpans });
}

QCoro::Task<StaticCrawlEngine::StoredAssets> StaticCrawlEngine::storeAssets(
    Run &run, const HTMLLinkExtractor::PageReading &reading, QUrl final) const
{
    // The map's order means nothing; a fixed one keeps runs repeatable.
    // Each address written out once, not at every comparison.
    std::vector<std::pair<QString, QUrl>> assetOrder;
    assetOrder.reserve(size_t(reading.assets.size()));
    for (auto it = reading.assets.cbegin(); it != reading.assets.cend(); ++it)
        assetOrder.emplace_back(it.key().toString(QUrl::FullyEncoded), it.key());
    std::sort(assetOrder.begin(), assetOrder.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QUrl> assetURLs;
    assetURLs.reserve(qsizetype(assetOrder.size()));
    for (auto &[text, assetURL] : assetOrder)
        assetURLs.append(std::move(assetURL));
    StoredAssets out;
    QSet<QString> storedNames;
    const auto keep = [&](const CrawlAssetStore::StoredAsset &asset) {
        if (storedNames.contains(asset.name))
            return;
        storedNames.insert(asset.name);
        out.files.append(asset);
    };
    for (const QUrl &assetURL : std::as_const(assetURLs)) {
        QCoro::Task<std::optional<CrawlAssetStore::Result>> storing
            = run.assets.store(assetURL, reading.assets.value(assetURL), *run.session, final);
        const auto stored = co_await std::move(storing);
        if (!stored)
            continue;
        out.names.insert(assetURL, stored->asset.name);
        keep(stored->asset);
        for (const CrawlAssetStore::StoredAsset &nested : stored->nested)
            keep(nested);
    }
    co_return out;
}

QCoro::Task<> StaticCrawlEngine::waitForSaveRoom(Run &run, qint64 textBytes) const
{
    // Bounded by count and by the texts held: under load the writer may lag.
    while (run.savesInFlight > 0
        && (run.savesInFlight >= maxSavesInFlight || run.saveBytes + textBytes > maxSaveBytesInFlight))
        co_await run.saveEnded.wait();
    ++run.savesInFlight;
    run.saveBytes += textBytes;
}

QCoro::Task<> StaticCrawlEngine::savePage(Run &run, QUrl url, qint64 depth, qint64 textBytes, SaveRequest request) const
{
    QCoro::Task<Expected<CrawlPageRecord, CrawlError>> saving
        = saveOnWriterThread(m_writer, std::move(request), run.home);
    const auto saved = co_await std::move(saving);
    if (saved)
        emitEvent(CrawlEvent::pageSaved(*saved, url));
    else
        emitEvent(CrawlEvent::pageFailed(url, depth, saved.error().errorDescription(),
            saved.error().code == CrawlError::Code::fileSystem));
    // The run may end as soon as it hears of the last save: nothing of it
    // is touched after.
    --run.savesInFlight;
    run.saveBytes -= textBytes;
    run.saveEnded.resumeAll();
}
