// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphView.h"

#include "CrawlGraphCanvas.h"
#include "CrawlGraphSettings.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/graph/CrawlGraphBuilder.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Shows one crawl folder's link graph, loading it in two background steps: the builder reads the
// folder into a model, then the simulation is prewarmed on the model to display. Both results
// return to the main thread through future watchers and are dropped if the load number has moved
// on. finishPrewarm then stores the models, derives the neighbour and label lists, creates the
// canvas and starts the simulation. Showing the widget starts a load and hiding it cancels one.
// The visible page is not stored but derived by state() from the model, the simulation and the
// failure flag.
QFont sizedFont(const QFont &base, double points, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

// Builds the pages and the header but starts no load; that waits for showEvent. With no model yet,
// the closing showCurrentState call selects the loading page.
CrawlGraphView::CrawlGraphView(const QUrl &crawlFolderURL, const std::optional<QString> &currentItemUUID,
                               OpenNode onOpenNode, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent), m_crawlFolderURL(crawlFolderURL), m_currentItemUUID(currentItemUUID),
      m_onOpenNode(std::move(onOpenNode)), m_onClose(std::move(onClose)),
      m_hideNavLinks(Settings::shared().get(CrawlGraphSettings::hideNavLinks))
{
    setObjectName(QStringLiteral("crawlGraphView"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_body = new QStackedWidget(this);
    m_body->setObjectName(QStringLiteral("crawlGraphBody"));
    layout->addWidget(m_body, 1);

    m_loadingPage = new QWidget(m_body);
    m_loadingPage->setObjectName(QStringLiteral("graphLoading"));
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->setSpacing(12);
    loading->addStretch();
    auto *spinner = new QProgressBar(m_loadingPage);
    // An empty range makes the bar a busy indicator, as the number of pages is not known yet; the
    // counts appear in the text below it.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(120);
    loading->addWidget(spinner, 0, Qt::AlignHCenter);
    m_loadingText = new QLabel(m_loadingPage);
    m_loadingText->setObjectName(QStringLiteral("graphLoadingText"));
    QFont digits = m_loadingText->font();
    digits.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    m_loadingText->setFont(digits);
    setTextColour(m_loadingText, palette().color(QPalette::PlaceholderText));
    loading->addWidget(m_loadingText, 0, Qt::AlignHCenter);
    loading->addStretch();
    m_body->addWidget(m_loadingPage);

    m_failedPage = makeUnavailablePage(QStringLiteral("graphUnavailable"), tr("Graph Unavailable"),
                                       tr("The crawl manifest could not be read."));
    m_emptyPage = makeUnavailablePage(QStringLiteral("graphNoPages"), tr("No Pages Found"),
                                      tr("This crawl folder has no pages to show."));

    // The header bar floats over whatever the body shows.
    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("graphHeaderBar"));
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(10, 7, 10, 7);
    header->setSpacing(10);
    auto *symbol = new QLabel(m_header);
    symbol->setPixmap(
        CrawlGraphCanvas::tintedIcon(QStringLiteral("link-graph"), palette().color(QPalette::Highlight)).pixmap(13, 13));
    header->addWidget(symbol);
    m_titleLabel = new QLabel(m_header);
    m_titleLabel->setObjectName(QStringLiteral("graphTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText); // page and folder names come from the web
    m_titleLabel->setFont(sizedFont(font(), 12, QFont::DemiBold));
    header->addWidget(m_titleLabel);
    m_countLabel = new QLabel(m_header);
    m_countLabel->setObjectName(QStringLiteral("graphCounts"));
    m_countLabel->setFont(sizedFont(font(), 11));
    setTextColour(m_countLabel, palette().color(QPalette::PlaceholderText));
    header->addWidget(m_countLabel);
    m_warning = new QWidget(m_header);
    m_warning->setObjectName(QStringLiteral("graphCrawlWarning"));
    auto *warning = new QHBoxLayout(m_warning);
    warning->setContentsMargins(0, 0, 0, 0);
    warning->setSpacing(4);
    auto *warningSymbol = new QLabel(m_warning);
    warningSymbol->setPixmap(CrawlGraphCanvas::tintedIcon(QStringLiteral("warning"), QColor(0xFF, 0x95, 0x00)).pixmap(10, 10));
    warning->addWidget(warningSymbol);
    auto *warningText = new QLabel(tr("Crawl running — links may be incomplete"), m_warning);
    warningText->setFont(sizedFont(font(), 11));
    setTextColour(warningText, QColor(0xFF, 0x95, 0x00));
    warning->addWidget(warningText);
    header->addWidget(m_warning);
    header->addStretch();
    // The button exists only when there is a close callback, so m_closeButton stays null
    // otherwise.
    if (m_onClose) {
        m_closeButton = new QToolButton(m_header);
        m_closeButton->setObjectName(QStringLiteral("closeGraph"));
        m_closeButton->setAutoRaise(true);
        m_closeButton->setIcon(AppIcons::icon(QStringLiteral("close")));
        m_closeButton->setIconSize(QSize(15, 15));
        m_closeButton->setToolTip(tr("Close Graph"));
        m_closeButton->setAccessibleName(tr("Close Graph"));
        connect(m_closeButton, &QToolButton::clicked, this, [this] {
            if (m_onClose)
                m_onClose();
        });
        header->addWidget(m_closeButton);
    }
    const QPalette pal = palette();
    QColor material = pal.color(QPalette::Window);
    material.setAlphaF(0.9f);
    QColor separator = pal.color(QPalette::Mid);
    separator.setAlphaF(0.5f);
    // The selector names the frame itself, so the border and background do not spread to the
    // labels inside it. HexArgb keeps the alpha set above, which a plain RGB name would lose.
    m_header->setStyleSheet(QStringLiteral("QFrame#graphHeaderBar { background: %1; border: 1px solid %2; "
                                           "border-radius: 9px; }")
                                .arg(material.name(QColor::HexArgb), separator.name(QColor::HexArgb)));

    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (key != QLatin1String(CrawlGraphSettings::hideNavLinks.name))
            return;
        const bool hide = Settings::shared().get(CrawlGraphSettings::hideNavLinks);
        // m_hideNavLinks holds the last value acted on, so a signal that leaves the setting as it
        // was does not reach the filter.
        if (hide == m_hideNavLinks)
            return;
        m_hideNavLinks = hide;
        applyNavigationFilter(hide);
    });

    showCurrentState();
}

bool CrawlGraphView::warnsDuring(const CrawlPhase &phase)
{
    // While pages are being found, fetched or rewritten the saved links are still changing.
    switch (phase.phase) {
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

// Asks a running build to stop but does not wait for it. The background tasks work on copies and
// reach the view just through a QPointer, so they may outlast it.
CrawlGraphView::~CrawlGraphView()
{
    cancelLoad();
}

QWidget *CrawlGraphView::makeUnavailablePage(const QString &name, const QString &title, const QString &description)
{
    auto *page = new QWidget(m_body);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->addStretch();
    auto *symbol = new QLabel(page);
    symbol->setPixmap(AppIcons::icon(QStringLiteral("link-graph")).pixmap(44, 44, QIcon::Disabled));
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("unavailableTitle"));
    heading->setFont(sizedFont(font(), font().pointSizeF() * 1.35, QFont::DemiBold));
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    auto *text = new QLabel(description, page);
    text->setObjectName(QStringLiteral("unavailableDescription"));
    setTextColour(text, palette().color(QPalette::PlaceholderText));
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_body->addWidget(page);
    return page;
}

void CrawlGraphView::setCurrentItemUUID(const std::optional<QString> &uuid)
{
    if (uuid == m_currentItemUUID)
        return;
    m_currentItemUUID = uuid;
    // The current item travels to the canvas as a node index, so the whole input set is handed
    // over again.
    handCanvasInputs();
}

// The index counts within m_model, the graph on display, and has to be looked up again whenever
// that model is swapped. Gives nothing when there is no current item, no model, or no node with
// that uuid.
std::optional<qsizetype> CrawlGraphView::currentIndex() const
{
    if (!m_currentItemUUID || !m_model)
        return std::nullopt;
    for (qsizetype i = 0; i < m_model->nodes.size(); ++i) {
        if (m_model->nodes[i].uuid == *m_currentItemUUID)
            return i;
    }
    return std::nullopt;
}

// Model and simulation must both be present before a graph counts as loaded. loadGraph clears both
// and the failure flag, which is what brings the view back to loading.
CrawlGraphView::State CrawlGraphView::state() const
{
    if (m_model && m_simulation)
        return m_model->nodes.isEmpty() ? State::empty : State::shown;
    if (m_buildFailed)
        return State::failed;
    return State::loading;
}

QString CrawlGraphView::countText() const
{
    if (!m_model)
        return {};
    // Counts the displayed model, so hiding navigation links changes the numbers. %Ln picks the
    // plural form and writes the number in the locale's style.
    return tr("%1 · %2").arg(tr("%Ln pages", nullptr, int(m_model->nodes.size())),
                             tr("%Ln links", nullptr, int(m_model->edges.size())));
}

bool CrawlGraphView::crawlWarningShown() const
{
    // isHidden reports the warning's own flag; isVisible would also be false whenever the view
    // around it is not on screen.
    return !m_warning->isHidden();
}

// Up to 32 characters pass unchanged. At the 33rd the loop ends and returns the first 31 plus an
// ellipsis, 32 in total. The cut is noted at the end of the 31st, so it cannot split a character
// made of several code units.
QString CrawlGraphView::labelTitle(const QString &title)
{
    // User-perceived characters: an emoji or an accented letter counts once.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, title);
    int count = 0;
    qsizetype cut = -1;
    while (finder.toNextBoundary() >= 0) {
        ++count;
        if (count == 31)
            cut = finder.position();
        if (count > 32)
            return title.left(cut) + QChar(0x2026);
    }
    return title;
}

// Derives three lists from the model passed in, and all of them hold or follow its node indices:
// neighbours per node, nodes by falling degree, and shortened titles. They must be rebuilt
// whenever m_model changes, before the canvas inputs are handed over.
void CrawlGraphView::rebuildAdjacencyAndLabels(const CrawlGraphModel &model)
{
    const qsizetype n = model.nodes.size();
    QList<QList<qint32>> adjacency(n);
    for (const CrawlGraphEdge &edge : model.edges) {
        // An edge that points outside the node list is skipped, as it would index past the end of
        // adjacency.
        if (edge.a < 0 || edge.b < 0 || edge.a >= n || edge.b >= n)
            continue;
        // Links count as neighbours in both directions: an edge from 0 to 3 puts 3 in the list of
        // 0 and 0 in the list of 3.
        adjacency[edge.a].append(edge.b);
        adjacency[edge.b].append(edge.a);
    }
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i)
        order[i] = i;
    // Stable, so nodes of equal degree keep their model order: degrees 2, 5, 2 give the order 1,
    // 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return model.nodes[a].degree > model.nodes[b].degree; });
    QStringList titles;
    titles.reserve(n);
    for (const CrawlGraphNode &node : model.nodes)
        titles.append(labelTitle(node.title));
    m_adjacency = std::move(adjacency);
    m_labelOrder = std::move(order);
    m_labelTitles = std::move(titles);
}

// Works in two ways: the new number makes late results of the old load unwelcome, and the stop
// request lets the builder end early.
void CrawlGraphView::cancelLoad()
{
    ++m_generation;
    m_stop.request_stop();
    // A stop request cannot be taken back, so the next load needs a new source; with the old one
    // its token would be stopped from the start.
    m_stop = std::stop_source();
}

void CrawlGraphView::loadGraph()
{
    cancelLoad();
    // Taken after cancelLoad has raised the number. The copy goes into the callbacks below, which
    // compare it with m_generation when they run.
    const quint64 generation = m_generation;
    m_buildFailed = false;
    m_scanProgress.reset();
    if (m_simulation)
        m_simulation->stop();
    if (m_canvas) {
        m_body->removeWidget(m_canvas);
        m_canvas->deleteLater();
        // Cleared at once although the widget is deleted later, so that showCurrentState and
        // placeHeader below do not touch the outgoing canvas.
        m_canvas = nullptr;
    }
    m_simulation.reset();
    // m_baseModel and m_filteredModel keep the previous load's graphs until finishPrewarm
    // overwrites them; the missing simulation is what tells applyNavigationFilter to wait.
    m_model.reset();
    showCurrentState();

    std::optional<QString> cacheDirectory;
    // Without a library root the builder is given no cache directory.
    if (const auto root = FileStructureManager::shared().libraryRootURL())
        cacheDirectory = QDir(*root).filePath(QStringLiteral("Database/graph-cache"));
    const QString folder = m_crawlFolderURL.toLocalFile();
    const std::stop_token stop = m_stop.get_token();
    const QPointer<CrawlGraphView> self(this);
    // Progress is passed on for every 20th page and the last, each in its own
    // main-thread task; the builder never touches the screen itself.
    auto reportScanProgress = [self, generation](int done, int total) {
        if (done % 20 != 0 && done != total)
            return;
        // Queued on the application object, not the view, because the view may be gone by then.
        // The pointer and the load number are tested inside the task, on the main thread where the
        // view lives, so progress from an older load is ignored.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, done, total] {
                if (self && self->m_generation == generation)
                    self->setScanProgress(done, total);
            },
            Qt::QueuedConnection);
    };
    auto *watcher = new QFutureWatcher<std::optional<CrawlGraphModel>>(this);
    // Connected before setFuture, so even a build that ends at once is noticed. deleteLater takes
    // effect after this handler returns, so result() can still be read.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        finishBuild(generation, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([folder, cacheDirectory, reportScanProgress, stop] {
        return CrawlGraphBuilder::build(folder, cacheDirectory, reportScanProgress, stop);
    }));
}

// First half of the hand-over. A stale result leaves without emitting loadFinished; an empty one
// means the build failed and ends the load here.
void CrawlGraphView::finishBuild(quint64 generation, std::optional<CrawlGraphModel> built)
{
    if (generation != m_generation)
        return;
    if (!built) {
        m_buildFailed = true;
        showCurrentState();
        emit loadFinished();
        return;
    }
    // Stays empty when links are not hidden, and then the full graph is displayed.
    std::optional<CrawlGraphModel> filtered;
    if (Settings::shared().get(CrawlGraphSettings::hideNavLinks))
        filtered = built->withoutNavigationLinks();
    const CrawlGraphModel &display = filtered ? *filtered : *built;
    using Buffers = CrawlGraphSimulation::Buffers;
    auto *watcher = new QFutureWatcher<Buffers>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, built = *built, filtered] {
                watcher->deleteLater();
                finishPrewarm(generation, built, filtered, watcher->result());
            });
    // Copies the nodes and edges, since display refers to locals that end with this function. The
    // stop token is not passed on: a prewarm whose load was cancelled runs to its end, and
    // finishPrewarm drops the result.
    watcher->setFuture(QtConcurrent::run([nodes = display.nodes, edges = display.edges] {
        return CrawlGraphSimulation::prewarm(nodes, edges, 400, 0.4);
    }));
}

// Second half of the hand-over, on the main thread. Hiding the view raises the load number too, so
// a prewarm that ends while the view is hidden creates no canvas; the next show loads afresh.
void CrawlGraphView::finishPrewarm(quint64 generation, CrawlGraphModel built, std::optional<CrawlGraphModel> filtered,
                                   CrawlGraphSimulation::Buffers buffers)
{
    if (generation != m_generation)
        return;
    const CrawlGraphModel display = filtered ? *filtered : built;
    auto simulation = std::make_shared<CrawlGraphSimulation>(display, std::move(buffers));
    m_baseModel = std::move(built);
    // Assigned even when empty, so a filtered graph from an earlier load cannot survive next to
    // the new base model.
    m_filteredModel = std::move(filtered);
    rebuildAdjacencyAndLabels(display);
    // Must be set before the canvas inputs are put together, because currentIndex() searches
    // m_model.
    m_model = display;
    m_simulation = simulation;
    // A graph without nodes gets no canvas; state() then reports empty and the matching page is
    // shown.
    if (!display.nodes.isEmpty()) {
        m_canvas = new CrawlGraphCanvas({display, m_adjacency, m_labelOrder, m_labelTitles, currentIndex()},
                                        m_simulation, m_onOpenNode, m_body);
        m_body->addWidget(m_canvas);
        placeHeader();
        // The canvas fades in; the effect goes once it is opaque, since it
        // would redraw the canvas through a pixmap at every frame.
        auto *fade = new QGraphicsOpacityEffect(m_canvas);
        fade->setOpacity(0);
        m_canvas->setGraphicsEffect(fade);
        auto *animation = new QPropertyAnimation(fade, "opacity", m_canvas);
        animation->setDuration(300);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        QPointer<CrawlGraphCanvas> canvas(m_canvas);
        // Setting a null effect also deletes fade. The pointer is checked because a reload can
        // remove the canvas before the fade ends.
        connect(animation, &QPropertyAnimation::finished, this, [canvas] {
            if (canvas)
                canvas->setGraphicsEffect(nullptr);
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    showCurrentState();
    simulation->start();
    emit loadFinished();
}

// Swaps the displayed model in place: canvas and simulation stay and receive the new data, with no
// new load.
void CrawlGraphView::applyNavigationFilter(bool hide)
{
    // During a reload m_baseModel may still hold the old graph, so the test for the simulation is
    // the one that stops the call.
    if (!m_baseModel || !m_simulation)
        return;
    // The filtered graph is worked out the first time it is wanted and then kept, so later
    // switches reuse it.
    if (hide && !m_filteredModel)
        m_filteredModel = m_baseModel->withoutNavigationLinks();
    const CrawlGraphModel &target = hide ? *m_filteredModel : *m_baseModel;
    if (m_model && *m_model == target)
        return;
    m_model = target;
    rebuildAdjacencyAndLabels(target);
    // Reads m_model and the three lists, hence both updates above come first.
    handCanvasInputs();
    m_simulation->updateEdges(target.nodes, target.edges);
    refreshHeader();
}

void CrawlGraphView::handCanvasInputs()
{
    if (m_canvas && m_model)
        m_canvas->setInputs({*m_model, m_adjacency, m_labelOrder, m_labelTitles, currentIndex()});
}

void CrawlGraphView::setScanProgress(int done, int total)
{
    // Besides serving scanProgress(), a value here tells showCurrentState not to replace the
    // counts with the plain text.
    m_scanProgress = std::pair{done, total};
    m_loadingText->setText(tr("Analyzing pages… %1/%2").arg(QLocale().toString(done), QLocale().toString(total)));
    emit scanProgressChanged(done, total);
}

void CrawlGraphView::showCurrentState()
{
    switch (state()) {
    case State::loading:
        if (!m_scanProgress)
            m_loadingText->setText(tr("Analyzing pages…"));
        m_body->setCurrentWidget(m_loadingPage);
        break;
    case State::failed:
        m_body->setCurrentWidget(m_failedPage);
        break;
    case State::empty:
        m_body->setCurrentWidget(m_emptyPage);
        break;
    case State::shown:
        // Relies on finishPrewarm having made a canvas for every model with nodes before it calls
        // this function.
        m_body->setCurrentWidget(m_canvas);
        break;
    }
    refreshHeader();
}

void CrawlGraphView::refreshHeader()
{
    // Until a model is there, the folder's name stands in. cleanPath drops a trailing slash,
    // without which fileName() would be empty: "/a/site/" gives "site".
    const QString title = m_model ? m_model->title : QFileInfo(QDir::cleanPath(m_crawlFolderURL.toLocalFile())).fileName();
    m_titleLabel->setText(title);
    m_countLabel->setVisible(m_model.has_value());
    m_countLabel->setText(countText());
    m_warning->setVisible(warnsDuring(CrawlSessionController::shared().phase()));
    // Texts and the warning's visibility change the bar's size hint, so it is placed again
    // afterwards.
    placeHeader();
}

// Centres the bar at up to 560 wide with 12 free on either side: a body 800 wide gives 560 at
// offset 120, one 400 wide gives 376 at offset 12. Below 24 the width stays at 0 instead of
// turning negative.
void CrawlGraphView::placeHeader()
{
    m_header->adjustSize();
    const QRect body = m_body->geometry();
    const int barWidth = std::max(0, std::min(560, body.width() - 24));
    m_header->resize(barWidth, m_header->sizeHint().height());
    m_header->move(body.left() + (body.width() - barWidth) / 2, body.top() + 10);
    m_header->raise();
    // The bar floats over the canvas's top: a fit keeps the top dots below it.
    if (m_canvas)
        m_canvas->setCoveredEdges(QMarginsF(0, m_header->geometry().bottom() + 1 - body.top(), 0, 0));
}

void CrawlGraphView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a restored window; they must not
    // throw away a loaded graph.
    if (event->spontaneous())
        return;
    loadGraph();
    // Takes the keyboard so that Escape reaches keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

void CrawlGraphView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    cancelLoad();
    // The model and canvas stay in place while hidden; the next show replaces them through
    // loadGraph.
    if (m_simulation)
        m_simulation->stop();
}

void CrawlGraphView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_onClose)
            m_onClose();
        // Escape is consumed even without a close callback, so it does not travel on to the parent
        // widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CrawlGraphView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The header is in no layout, so nothing else would move or resize it with the view.
    placeHeader();
}
