// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlCapture.h"
#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlEvent.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlPhase.h"
#include "Pellorin/crawler/CrawlServices.h"
#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlStats.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CrawlBodyCache;
class CrawlEventCollector;
class CrawlFrontier;
class CrawlItemWriter;
class ModelContext;
class StaticCrawlEngine;

enum class CrawlPageLiveStatus { pending, loading, saved, failed, skipped };

using CrawlPageStatuses = QHash<QString, CrawlPageLiveStatus>;
using CrawlURLSet = QSet<QString>;
using DiscoveredPages = QList<DiscoveredPage>;
using OptionalCrawlConfiguration = std::optional<CrawlConfiguration>;

// The one controller of a website crawl, on the main thread: a scan that
// lists the site's pages for review, the download of the pages the user kept
// into one crawl folder, pause, resume and stop, a retry of failed pages, a
// reload of script-dependent pages in the browser, and the hand-over of the
// finished crawl to sync. The crawler window shows its published fields; each
// announces a change at most once per batch of engine events.
//
// Page addresses (keys of pageStatuses, entries of currentURLs and
// selectedURLs) are the addresses the frontier hands out, as text.
class CrawlSessionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(CrawlPhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(CrawlStats stats READ stats NOTIFY statsChanged)
    Q_PROPERTY(OptionalCrawlConfiguration activeConfig READ activeConfig NOTIFY activeConfigChanged)
    Q_PROPERTY(DiscoveredPages discoveredPages READ discoveredPages NOTIFY discoveredPagesChanged)
    Q_PROPERTY(CrawlURLSet selectedURLs READ selectedURLs WRITE setSelectedURLs NOTIFY selectedURLsChanged)
    Q_PROPERTY(CrawlPageStatuses pageStatuses READ pageStatuses NOTIFY pageStatusesChanged)
public:
    static constexpr int drainIntervalMs = 150;
    static constexpr int maxCurrentURLs = 8;

    explicit CrawlSessionController(CrawlServices services = {}, QObject *parent = nullptr);
    ~CrawlSessionController() override;
    static CrawlSessionController &shared();

    // The static engine's network session; tests shorten its time-outs.
    void setEngineSessionOptions(std::optional<CrawlSession::Options> options) { m_engineSessionOptions = options; }
    // The timers of each browser page's deadline; tests hand in a clock of their own.
    void setBrowserPageTimers(SingleShotTimer::Factory timers) { m_browserPageTimers = std::move(timers); }
    // The clock of the frontiers this controller makes.
    void setFrontierClock(std::shared_ptr<CrawlClock> clock) { m_frontierClock = std::move(clock); }
    const CrawlServices &services() const { return m_services; }

    const CrawlPhase &phase() const { return m_phase; }
    const CrawlStats &stats() const { return m_stats; }
    const std::optional<CrawlConfiguration> &activeConfig() const { return m_activeConfig; }
    const QList<DiscoveredPage> &discoveredPages() const { return m_discoveredPages; }
    const QSet<QString> &selectedURLs() const { return m_selectedURLs; }
    void setSelectedURLs(const QSet<QString> &urls);
    void setSelected(const QString &url, bool selected);
    const CrawlPageStatuses &pageStatuses() const { return m_pageStatuses; }
    const std::optional<QString> &sessionID() const { return m_sessionID; }
    CrawlItemWriter *writer() const { return m_writer.get(); }
    CrawlFrontier *frontier() const { return m_frontier.get(); }
    bool cancelRequested() const { return m_cancelRequested; }

    static bool isBusy(CrawlPhase::Case phase);
    bool isBusy() const { return isBusy(m_phase.phase); }

    qint64 processedCount() const { return processedCount(m_phase, m_stats); }
    std::optional<qint64> expectedTotal() const { return expectedTotal(m_phase, m_stats, m_activeConfig); }
    std::optional<double> progressFraction() const { return progressFraction(m_phase, m_stats, m_activeConfig); }
    static qint64 processedCount(const CrawlPhase &phase, const CrawlStats &stats);
    static std::optional<qint64> expectedTotal(
        const CrawlPhase &phase, const CrawlStats &stats, const std::optional<CrawlConfiguration> &config);
    static std::optional<double> progressFraction(
        const CrawlPhase &phase, const CrawlStats &stats, const std::optional<CrawlConfiguration> &config);

    // Folds a batch of engine events into the published state.
    void applyEvents(const QList<CrawlEvent> &batch);

    // A new session that scans from the configuration's start address. The
    // store context is the one a later download writes through; the
    // application state is only watched: a download needs it still there.
    void startScan(const CrawlConfiguration &config, ModelContext &context, QPointer<QObject> appState);
    void selectAll();
    void startDownload();
    void pause();
    void resume();
    void stop();
    void reset();
    void retryFailed();
    // Relinks the crawl again after a relink that left pages linking to the
    // web (stats().unlinkedPages).
    void retryRelink();
    void reloadWithBrowser();
    // Goes on with the crawl in `crawlFolder` that a kill cut short in its
    // download: the addresses its state names as chosen and crawl.json not
    // as saved are downloaded into the same folder, then the whole crawl is
    // relinked, as a download from the review does. An error (nothing
    // started) when a session is busy or the crawl's records cannot be read.
    Expected<bool, QString> resumeInterrupted(const QString &crawlFolder, ModelContext &context, QPointer<QObject> appState);
    // Takes the crawl in `crawlFolder` as it is: its pages are relinked,
    // "finishedAt" is written and the mark of a crawl cut short goes. The
    // relink runs off this thread; `done` gets an error text, empty when the
    // crawl is finished. The stored rows of the pages whose records the
    // relink wrote anew follow in `context`, when given.
    static QCoro::Task<QString> finishInterrupted(QString crawlFolder, QPointer<ModelContext> context = nullptr);

    QCoro::Task<> runEngine(const StaticCrawlEngine &engine, CrawlFrontier &frontier,
        std::shared_ptr<CrawlEventCollector> collector);
    QCoro::Task<> runScan(CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier);
    QCoro::Task<> runDownload(
        CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier, std::shared_ptr<CrawlItemWriter> writer);
    QCoro::Task<> runRelink(std::shared_ptr<CrawlItemWriter> writer, CrawlLinkRewriter::LinkSpans spans,
        CrawlLinkRewriter::RecordCheck check = CrawlLinkRewriter::RecordCheck::rewrittenPages);
    QCoro::Task<> runBrowserPages(
        CrawlConfiguration config, std::shared_ptr<CrawlFrontier> frontier, std::shared_ptr<CrawlItemWriter> writer);
    QCoro::Task<> runBrowserReload(
        QList<CrawlJSHintPage> pages, CrawlConfiguration config, std::shared_ptr<CrawlItemWriter> writer);

signals:
    void phaseChanged();
    void statsChanged();
    void activeConfigChanged();
    void discoveredPagesChanged();
    void selectedURLsChanged();
    void pageStatusesChanged();

private:
    void setPhase(const CrawlPhase &phase);
    void setStats(const CrawlStats &stats);
    void setActiveConfig(const std::optional<CrawlConfiguration> &config);
    void setDiscoveredPages(const QList<DiscoveredPage> &pages);
    void setPageStatuses(const CrawlPageStatuses &statuses);
    std::shared_ptr<CrawlFrontier> makeFrontier(qint64 maxPages, qint64 politenessDelayMs) const;
    CrawlCapture::PageDeadline pageDeadline() const { return { CrawlCapture::pageFinishDeadline, CrawlCapture::pageDeadline, m_browserPageTimers }; }
    // The end of a download or reload whose pages have no crawl folder:
    // what sync held back is recorded now, without folders.
    void releaseHeldWithoutFolder(const QString &sessionID);
    // Claims the crawl folder again for a retry into it; false (with a line)
    // when another holds it.
    bool holdCrawlFolder();

    CrawlServices m_services;
    std::optional<CrawlSession::Options> m_engineSessionOptions;
    std::shared_ptr<CrawlClock> m_frontierClock;
    SingleShotTimer::Factory m_browserPageTimers;

    CrawlPhase m_phase;
    CrawlStats m_stats;
    std::optional<CrawlConfiguration> m_activeConfig;
    QList<DiscoveredPage> m_discoveredPages;
    QHash<QString, qsizetype> m_discoveredIndex; // address → place in m_discoveredPages
    QSet<QString> m_selectedURLs;
    // Pages whose scan ended in a time-out: the download does not ask again.
    QSet<QString> m_scanTimedOut;
    CrawlPageStatuses m_pageStatuses;
    std::shared_ptr<CrawlFrontier> m_frontier;
    std::shared_ptr<CrawlItemWriter> m_writer;
    // The pages this session's scan fetched, until its download takes them.
    std::shared_ptr<CrawlBodyCache> m_bodyCache;
    std::optional<QString> m_sessionID;
    QPointer<ModelContext> m_modelContext;
    QPointer<QObject> m_appState;
    bool m_cancelRequested = false;
    // The pages whose write failed since the last one written.
    qint64 m_writeFailuresSinceSave = 0;
};

Q_DECLARE_METATYPE(CrawlPhase)
Q_DECLARE_METATYPE(CrawlStats)
