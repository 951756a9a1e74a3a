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
    resize(480, 640);
    setMinimumSize(480, 520);

    auto *layout = new QVBoxLayout(this);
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

    m_scan = new QPushButton(tr("Start Crawl"), this);
    m_scan->setObjectName(QStringLiteral("crawlScan"));
    layout->addWidget(m_scan);

    m_pages = new QListWidget(this);
    m_pages->setObjectName(QStringLiteral("crawlPages"));
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout();
    const auto button = [&](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_selectAll = button(tr("Select All"), "crawlSelectAll");
    m_download = button(tr("Download Selected"), "crawlDownload");
    m_pause = button(tr("Pause"), "crawlPause");
    m_resume = button(tr("Resume"), "crawlResume");
    m_stop = button(tr("Stop"), "crawlStop");
    layout->addLayout(buttons);
    auto *more = new QHBoxLayout();
    for (auto [pointer, text, name] : {std::tuple{&m_retry, tr("Retry Failed"), "crawlRetry"},
                                       std::tuple{&m_reload, tr("Reload with Browser"), "crawlReload"},
                                       std::tuple{&m_reset, tr("Reset"), "crawlReset"}}) {
        *pointer = new QPushButton(text, this);
        (*pointer)->setObjectName(QLatin1String(name));
        more->addWidget(*pointer);
    }
    layout->addLayout(more);

    m_phase = new QLabel(this);
    m_phase->setObjectName(QStringLiteral("crawlPhase"));
    m_phase->setWordWrap(true);
    layout->addWidget(m_phase);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("crawlProgress"));
    layout->addWidget(m_progress);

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
    if (!m_controller.isBusy())
        clearTransientInput();
    QWidget::closeEvent(event);
}

void CrawlerWindow::refreshPhase()
{
    const CrawlPhase &phase = m_controller.phase();
    const bool busy = m_controller.isBusy();
    const bool reviewing = phase.phase == CrawlPhase::Case::reviewing;
    m_scan->setEnabled(!busy && canStartCrawl());
    m_selectAll->setEnabled(reviewing);
    m_download->setEnabled(reviewing);
    m_pause->setEnabled(phase.phase == CrawlPhase::Case::running);
    m_resume->setEnabled(phase.phase == CrawlPhase::Case::paused);
    m_stop->setEnabled(busy);
    m_retry->setEnabled(!busy && !m_controller.stats().failedPages.isEmpty() && m_controller.writer());
    m_reload->setEnabled(!busy && !m_controller.stats().jsHintPages.isEmpty() && m_controller.writer());
    m_reset->setEnabled(!busy);
    refreshStatus();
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
    m_retry->setEnabled(!m_controller.isBusy() && !stats.failedPages.isEmpty() && m_controller.writer());
    m_reload->setEnabled(!m_controller.isBusy() && !stats.jsHintPages.isEmpty() && m_controller.writer());
}

void CrawlerWindow::refreshPages()
{
    m_filling = true;
    const auto &pages = m_controller.discoveredPages();
    while (m_pages->count() > pages.size())
        delete m_pages->takeItem(m_pages->count() - 1);
    for (int i = 0; i < pages.size(); ++i) {
        QListWidgetItem *row = m_pages->item(i);
        if (!row) {
            row = new QListWidgetItem(m_pages);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        }
        const DiscoveredPage &page = pages.at(i);
        QString status;
        switch (m_controller.pageStatuses().value(page.url, CrawlPageLiveStatus::pending)) {
        case CrawlPageLiveStatus::pending:
            break;
        case CrawlPageLiveStatus::loading:
            status = tr(" (loading)");
            break;
        case CrawlPageLiveStatus::saved:
            status = tr(" (saved)");
            break;
        case CrawlPageLiveStatus::failed:
            status = tr(" (failed)");
            break;
        case CrawlPageLiveStatus::skipped:
            status = tr(" (skipped)");
            break;
        }
        row->setText(page.url + status);
        row->setData(Qt::UserRole, page.url);
        row->setCheckState(m_controller.selectedURLs().contains(page.url) ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void CrawlerWindow::onPageToggled(QListWidgetItem *item)
{
    if (m_filling || !item)
        return;
    m_controller.setSelected(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
}
