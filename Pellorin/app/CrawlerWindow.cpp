// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlerWindow.h"

#include "AppLifecycleManager.h"
#include "AppState.h"
#include "AppStateCore.h"
#include "StoreContainer.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/crawler/CrawlStartForm.h"
#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QWindow>
#include <QPointer>
#include <QTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString phaseText(const CrawlPhase &phase)
{
    switch (phase.phase) {
    case CrawlPhase::Case::idle:
        return CrawlerWindow::tr("Enter a start address and scan the site.");
    case CrawlPhase::Case::discovering:
        return CrawlerWindow::tr("Scanning…");
    case CrawlPhase::Case::reviewing:
        return CrawlerWindow::tr("Choose the pages to download.");
    case CrawlPhase::Case::running:
        return CrawlerWindow::tr("Downloading…");
    case CrawlPhase::Case::paused:
        return CrawlerWindow::tr("Paused");
    case CrawlPhase::Case::rewritingLinks:
        return CrawlerWindow::tr("Linking the saved pages…");
    case CrawlPhase::Case::recapturing:
        return CrawlerWindow::tr("Capturing pages again in the browser…");
    case CrawlPhase::Case::finished:
        return CrawlerWindow::tr("Finished");
    case CrawlPhase::Case::cancelled:
        return CrawlerWindow::tr("Stopped");
    case CrawlPhase::Case::failed:
        return phase.message;
    }
    return {};
}

} // namespace

CrawlerWindow::CrawlerWindow(AppState &appState, CrawlSessionController *controller, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_appState(appState)
    , m_controller(controller ? *controller : CrawlSessionController::shared())
{
    setObjectName(QStringLiteral("crawler"));
    setWindowTitle(tr("Crawler"));
    // The window draws its own header bar and is moved by it.
    setWindowFlag(Qt::FramelessWindowHint);
    resize(480, 640);
    setMinimumSize(480, 520);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("crawlHeader"));
    m_header->setAutoFillBackground(true);
    m_header->installEventFilter(this);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 12, 16, 12);
    headerRow->setSpacing(8);
    auto *title = new QLabel(tr("Crawler"), m_header);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    const auto headerButton = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, m_header);
        b->setObjectName(QLatin1String(name));
        headerRow->addWidget(b);
        return b;
    };
    m_cancel = headerButton(tr("Cancel"), "crawlHeaderCancel");
    m_scan = headerButton(tr("Start Crawl"), "crawlScan");
    m_scan->setDefault(true);
    m_back = headerButton(tr("Back"), "crawlHeaderBack");
    m_close = headerButton(tr("Close"), "crawlHeaderClose");
    m_done = headerButton(tr("Done"), "crawlHeaderDone");
    root->addWidget(m_header);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    root->addWidget(line);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("crawlContent"));
    root->addWidget(m_stack, 1);
    // A frameless window has no edges to drag; outside the form it gets a grip.
    m_grip = new QSizeGrip(this);
    root->addWidget(m_grip, 0, Qt::AlignBottom | Qt::AlignRight);

    m_formPage = new QWidget(m_stack);
    m_formPage->setObjectName(QStringLiteral("crawlFormPage"));
    auto *layout = new QVBoxLayout(m_formPage);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *form = new QFormLayout();
    Settings &settings = Settings::shared();
    CrawlStartForm::registerDefaults(settings);
    m_startURL = new QLineEdit(this);
    m_startURL->setObjectName(QStringLiteral("crawlStartURL"));
    m_startURL->setPlaceholderText(QStringLiteral("https://example.org/"));
    form->addRow(tr("Start URL:"), m_startURL);
    const auto [depth, maxPages] = CrawlStartForm::storedDefaults(settings);
    m_depth = new QSpinBox(this);
    m_depth->setObjectName(QStringLiteral("crawlDepth"));
    m_depth->setRange(0, int(CrawlStartForm::maxDepth));
    m_depth->setValue(int(qMin(depth, CrawlStartForm::maxDepth)));
    form->addRow(tr("Link depth:"), m_depth);
    m_maxPages = new QSpinBox(this);
    m_maxPages->setObjectName(QStringLiteral("crawlMaxPages"));
    m_maxPages->setRange(1, int(CrawlStartForm::maxPageLimit));
    m_maxPages->setValue(int(qMin(maxPages, CrawlStartForm::maxPageLimit)));
    form->addRow(tr("Maximum pages:"), m_maxPages);
    m_subdomains = new QCheckBox(tr("Include subdomains"), this);
    m_subdomains->setObjectName(QStringLiteral("crawlSubdomains"));
    m_subdomains->setChecked(settings.boolValue(QStringLiteral("crawlerLastIncludeSubdomains")));
    connect(m_subdomains, &QCheckBox::toggled, this,
            [](bool on) { Settings::shared().setValue(QStringLiteral("crawlerLastIncludeSubdomains"), on); });
    form->addRow(QString(), m_subdomains);
    m_engine = new QComboBox(this);
    m_engine->setObjectName(QStringLiteral("crawlEngine"));
    m_engine->addItem(tr("Static Download"), crawlEngineModeRawValue(CrawlEngineMode::staticDownload));
    m_engine->addItem(tr("Browser"), crawlEngineModeRawValue(CrawlEngineMode::singleFile));
    m_engine->setCurrentIndex(qMax(0, m_engine->findData(settings.stringValue(QStringLiteral("crawlerLastEngineMode")))));
    connect(m_engine, &QComboBox::currentIndexChanged, this, [this] {
        Settings::shared().setValue(QStringLiteral("crawlerLastEngineMode"), m_engine->currentData());
    });
    form->addRow(tr("Engine:"), m_engine);
    m_folderName = new QLineEdit(this);
    m_folderName->setObjectName(QStringLiteral("crawlFolderName"));
    m_folderName->setPlaceholderText(tr("Named after the site"));
    form->addRow(tr("Subfolder in Inbox:"), m_folderName);
    m_tags = new QLineEdit(this);
    m_tags->setObjectName(QStringLiteral("crawlTags"));
    m_tags->setPlaceholderText(tr("Comma-separated"));
    form->addRow(tr("Tags:"), m_tags);
    m_nameTimer = new QTimer(this);
    m_nameTimer->setObjectName(QStringLiteral("crawlFolderNameTimer"));
    m_nameTimer->setSingleShot(true);
    m_nameTimer->setInterval(500);
    connect(m_nameTimer, &QTimer::timeout, this, &CrawlerWindow::autoFillFolderName);
    connect(m_startURL, &QLineEdit::textChanged, this, &CrawlerWindow::onURLChanged);
    connect(m_folderName, &QLineEdit::textChanged, this, &CrawlerWindow::onFolderNameChanged);
    layout->addLayout(form);

    m_stack->addWidget(m_formPage);

    // The review: every page found, ticked for download or not.
    auto *review = new QWidget(m_stack);
    review->setObjectName(QStringLiteral("crawlReviewPage"));
    auto *reviewLayout = new QVBoxLayout(review);
    reviewLayout->setContentsMargins(24, 16, 24, 24);
    m_reviewCaption = new QLabel(review);
    m_reviewCaption->setObjectName(QStringLiteral("crawlReviewCaption"));
    reviewLayout->addWidget(m_reviewCaption);
    m_pages = new QListWidget(review);
    m_pages->setObjectName(QStringLiteral("crawlPages"));
    reviewLayout->addWidget(m_pages, 1);
    auto *reviewButtons = new QHBoxLayout();
    reviewLayout->addLayout(reviewButtons);
    m_stack->addWidget(review);

    // The progress and outcome of a scan, download or reload.
    auto *progressPage = new QWidget(m_stack);
    progressPage->setObjectName(QStringLiteral("crawlProgressPage"));
    auto *progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setContentsMargins(24, 16, 24, 24);
    m_phase = new QLabel(progressPage);
    m_phase->setObjectName(QStringLiteral("crawlPhase"));
    m_phase->setWordWrap(true);
    progressLayout->addWidget(m_phase);
    m_progress = new QProgressBar(progressPage);
    m_progress->setObjectName(QStringLiteral("crawlProgress"));
    progressLayout->addWidget(m_progress);
    m_listedPages = new QListWidget(progressPage);
    m_listedPages->setObjectName(QStringLiteral("crawlListedPages"));
    progressLayout->addWidget(m_listedPages, 1);
    auto *progressButtons = new QHBoxLayout();
    auto *moreButtons = new QHBoxLayout();
    progressLayout->addLayout(progressButtons);
    progressLayout->addLayout(moreButtons);
    m_stack->addWidget(progressPage);

    const auto button = [](QBoxLayout *row, const QString &text, const char *name) {
        auto *b = new QPushButton(text, row->parentWidget());
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    m_selectAll = button(reviewButtons, tr("Select All"), "crawlSelectAll");
    reviewButtons->addStretch(1);
    m_download = button(reviewButtons, tr("Download Selected"), "crawlDownload");
    m_pause = button(progressButtons, tr("Pause"), "crawlPause");
    m_resume = button(progressButtons, tr("Resume"), "crawlResume");
    m_stop = button(progressButtons, tr("Stop"), "crawlStop");
    m_retry = button(moreButtons, tr("Retry Failed"), "crawlRetry");
    m_reload = button(moreButtons, tr("Reload with Browser"), "crawlReload");
    m_reset = button(moreButtons, tr("New Crawl"), "crawlReset");

    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_back, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    connect(m_done, &QPushButton::clicked, this, [this] {
        m_controller.reset();
        close();
    });
    connect(m_scan, &QPushButton::clicked, this, &CrawlerWindow::startScan);
    connect(m_startURL, &QLineEdit::returnPressed, this, &CrawlerWindow::startScan);
    connect(m_selectAll, &QPushButton::clicked, &m_controller, &CrawlSessionController::selectAll);
    connect(m_download, &QPushButton::clicked, &m_controller, &CrawlSessionController::startDownload);
    connect(m_pause, &QPushButton::clicked, &m_controller, &CrawlSessionController::pause);
    connect(m_resume, &QPushButton::clicked, &m_controller, &CrawlSessionController::resume);
    connect(m_stop, &QPushButton::clicked, &m_controller, &CrawlSessionController::stop);
    connect(m_retry, &QPushButton::clicked, &m_controller, &CrawlSessionController::retryFailed);
    connect(m_reload, &QPushButton::clicked, &m_controller, &CrawlSessionController::reloadWithBrowser);
    connect(m_reset, &QPushButton::clicked, &m_controller, &CrawlSessionController::reset);
    connect(m_pages, &QListWidget::itemChanged, this, &CrawlerWindow::onPageToggled);

    connect(&m_controller, &CrawlSessionController::phaseChanged, this, &CrawlerWindow::refreshPhase);
    connect(&m_controller, &CrawlSessionController::statsChanged, this, &CrawlerWindow::refreshStatus);
    connect(&m_controller, &CrawlSessionController::discoveredPagesChanged, this, &CrawlerWindow::refreshPages);
    connect(&m_controller, &CrawlSessionController::selectedURLsChanged, this, &CrawlerWindow::refreshPages);
    connect(&m_controller, &CrawlSessionController::pageStatusesChanged, this, &CrawlerWindow::refreshPages);
    refreshPages();
    refreshPhase();
}

bool CrawlerWindow::canStartCrawl() const
{
    return CrawlStartForm::canStartCrawl(m_startURL->text());
}

void CrawlerWindow::startScan()
{
    if (!canStartCrawl())
        return;
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        m_phase->setText(tr("The library is not open yet."));
        return;
    }
    CrawlStartForm::Form form;
    form.urlInput = m_startURL->text();
    form.depth = m_depth->value();
    form.maxPages = m_maxPages->value();
    form.crawlFolderName = m_folderName->text();
    form.tags = m_tags->text();
    const auto config = CrawlStartForm::configuration(
        form, Settings::shared(), FileStructureManager::shared().libraryRootURL(), CollectionManager::shared());
    if (!config)
        return;
    m_controller.startScan(*config, container->mainContext(), &m_appState);
}

void CrawlerWindow::onURLChanged()
{
    if (!m_folderNameEdited)
        setAutomaticFolderName(QString());
    ++m_nameGeneration;
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    m_nameTimer->start();
    m_scan->setEnabled(!m_controller.isBusy() && canStartCrawl());
}

void CrawlerWindow::onFolderNameChanged(const QString &name)
{
    if (name != m_lastAutoFilledFolderName)
        m_folderNameEdited = true;
}

void CrawlerWindow::setAutomaticFolderName(const QString &name)
{
    m_lastAutoFilledFolderName = name;
    m_folderName->setText(name);
}

void CrawlerWindow::autoFillFolderName()
{
    if (m_folderNameEdited)
        return;
    const QString captured = m_startURL->text();
    const QUrl url(CrawlStartForm::normalizedStartURLString(captured));
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QString host = CrawlStartForm::sanitizedFolderName(url.host());
    if (!host.isEmpty())
        setAutomaticFolderName(host);
    const quint64 generation = m_nameGeneration;
    auto cancellation = std::make_shared<PageTitleFetch::Cancellation>();
    m_titleFetch = cancellation;
    QPointer<CrawlerWindow> self(this);
    [](QPointer<CrawlerWindow> self, QUrl url, QString captured, quint64 generation,
       std::shared_ptr<PageTitleFetch::Cancellation> cancellation) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> fetching = PageTitleFetch::fetchPageTitle(url, cancellation);
        const std::optional<QString> title = co_await std::move(fetching);
        if (!self || !title || cancellation->isCancelled() || generation != self->m_nameGeneration
            || self->m_folderNameEdited || self->m_startURL->text() != captured)
            co_return;
        const QString name = CrawlStartForm::sanitizedFolderName(*title);
        if (!name.isEmpty())
            self->setAutomaticFolderName(name);
    }(self, url, captured, generation, cancellation);
}

void CrawlerWindow::clearTransientInput()
{
    m_startURL->setText(QString());
    ++m_nameGeneration;
    m_nameTimer->stop();
    if (m_titleFetch)
        m_titleFetch->cancel();
    m_titleFetch.reset();
    setAutomaticFolderName(QString());
    m_folderNameEdited = false;
}

void CrawlerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_startURL->setFocus();
}

void CrawlerWindow::closeEvent(QCloseEvent *event)
{
    // Closing never stops a crawl; it only forgets what was being typed.
    clearTransientInput();
    QWidget::closeEvent(event);
}

void CrawlerWindow::refreshPhase()
{
    const CrawlPhase &phase = m_controller.phase();
    const bool busy = m_controller.isBusy();
    using Case = CrawlPhase::Case;
    const bool idle = phase.phase == Case::idle;
    const bool reviewing = phase.phase == Case::reviewing;
    const bool ended = phase.phase == Case::finished || phase.phase == Case::cancelled || phase.phase == Case::failed;
    m_stack->setCurrentIndex(idle ? 0 : reviewing ? 1 : 2);
    m_cancel->setVisible(idle || phase.phase == Case::running || phase.phase == Case::paused);
    m_scan->setVisible(idle);
    m_scan->setEnabled(idle && canStartCrawl());
    m_back->setVisible(reviewing);
    m_close->setVisible(reviewing || phase.phase == Case::discovering || phase.phase == Case::rewritingLinks
                        || phase.phase == Case::recapturing);
    m_done->setVisible(ended);
    m_done->setDefault(ended);
    m_scan->setDefault(idle);
    m_selectAll->setEnabled(reviewing);
    m_download->setEnabled(reviewing);
    m_pause->setVisible(phase.phase == Case::running);
    m_resume->setVisible(phase.phase == Case::paused);
    m_stop->setVisible(busy);
    m_reset->setVisible(ended);
    refreshStatus();
    QTimer::singleShot(0, this, &CrawlerWindow::fitToForm);
}

void CrawlerWindow::fitToForm()
{
    if (m_controller.phase().phase != CrawlPhase::Case::idle) {
        // Outside the form the user sizes the window.
        setMinimumHeight(520);
        setMaximumHeight(QWIDGETSIZE_MAX);
        m_grip->show();
        return;
    }
    m_grip->hide();
    int target = qMax(520, m_header->sizeHint().height() + 1 + m_formPage->sizeHint().height());
    if (QScreen *screen = this->screen())
        target = qMin(target, screen->availableGeometry().height());
    const QRect frame = geometry();
    setFixedHeight(target);
    if (frame.height() != target)
        setGeometry(frame.x(), frame.y(), frame.width(), target); // the top edge stays
}

bool CrawlerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CrawlerWindow::refreshStatus()
{
    const CrawlStats &stats = m_controller.stats();
    QString text = phaseText(m_controller.phase());
    if (m_controller.phase().phase == CrawlPhase::Case::discovering)
        text += QStringLiteral(" — ") + tr("%n page(s) found", nullptr, int(stats.discovered));
    else if (m_controller.phase().phase != CrawlPhase::Case::idle && m_controller.phase().phase != CrawlPhase::Case::reviewing)
        text += QStringLiteral(" — ")
            + tr("saved %1, failed %2, skipped %3.").arg(stats.downloaded).arg(stats.failed).arg(stats.skipped);
    m_phase->setText(text);
    const auto fraction = m_controller.progressFraction();
    if (fraction) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(*fraction * 1000));
    } else if (m_controller.isBusy()) {
        m_progress->setRange(0, 0);
    } else {
        m_progress->setRange(0, 1000);
        m_progress->setValue(0);
    }
    m_retry->setVisible(!m_controller.isBusy() && !stats.failedPages.isEmpty() && m_controller.writer());
    m_reload->setVisible(!m_controller.isBusy() && !stats.jsHintPages.isEmpty() && m_controller.writer());
    m_reviewCaption->setText(tr("%n page(s) found. Choose the pages to download.", nullptr,
                                int(m_controller.discoveredPages().size())));
}

namespace {

QString statusSuffix(CrawlPageLiveStatus status)
{
    switch (status) {
    case CrawlPageLiveStatus::pending:
        return {};
    case CrawlPageLiveStatus::loading:
        return CrawlerWindow::tr(" (loading)");
    case CrawlPageLiveStatus::saved:
        return CrawlerWindow::tr(" (saved)");
    case CrawlPageLiveStatus::failed:
        return CrawlerWindow::tr(" (failed)");
    case CrawlPageLiveStatus::skipped:
        return CrawlerWindow::tr(" (skipped)");
    }
    return {};
}

QListWidgetItem *rowAt(QListWidget *list, int index, bool checkable)
{
    QListWidgetItem *row = list->item(index);
    if (!row) {
        row = new QListWidgetItem(list);
        if (checkable)
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    }
    return row;
}

void trim(QListWidget *list, int count)
{
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
}

} // namespace

void CrawlerWindow::refreshPages()
{
    m_filling = true;
    const auto &pages = m_controller.discoveredPages();
    const auto &selected = m_controller.selectedURLs();
    trim(m_pages, int(pages.size()));
    int listed = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const DiscoveredPage &page = pages.at(i);
        QListWidgetItem *row = rowAt(m_pages, i, true);
        row->setText(page.url);
        row->setData(Qt::UserRole, page.url);
        row->setCheckState(selected.contains(page.url) ? Qt::Checked : Qt::Unchecked);
        // During a run the list holds the pages chosen, with their state.
        if (selected.contains(page.url)) {
            rowAt(m_listedPages, listed++, false)
                ->setText(page.url + statusSuffix(m_controller.pageStatuses().value(page.url, CrawlPageLiveStatus::pending)));
        }
    }
    trim(m_listedPages, listed);
    m_filling = false;
}

void CrawlerWindow::onPageToggled(QListWidgetItem *item)
{
    if (m_filling || !item)
        return;
    m_controller.setSelected(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}
