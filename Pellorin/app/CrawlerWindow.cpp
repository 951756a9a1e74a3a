// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlerWindow.h"

#include "AppLifecycleManager.h"
#include "AppState.h"
#include "AppStateCore.h"
#include "StoreContainer.h"

#include "Pellorin/crawler/CrawlSessionController.h"
#include "platform/objectstore/ModelContainer.h"

#include <QComboBox>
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
    resize(560, 640);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_startURL = new QLineEdit(this);
    m_startURL->setObjectName(QStringLiteral("crawlStartURL"));
    m_startURL->setPlaceholderText(QStringLiteral("https://example.org/"));
    form->addRow(tr("Start URL:"), m_startURL);
    m_depth = new QSpinBox(this);
    m_depth->setObjectName(QStringLiteral("crawlDepth"));
    m_depth->setRange(0, 10);
    m_depth->setValue(1);
    form->addRow(tr("Link depth:"), m_depth);
    m_maxPages = new QSpinBox(this);
    m_maxPages->setObjectName(QStringLiteral("crawlMaxPages"));
    m_maxPages->setRange(1, 10000);
    m_maxPages->setValue(50);
    form->addRow(tr("Maximum pages:"), m_maxPages);
    m_engine = new QComboBox(this);
    m_engine->setObjectName(QStringLiteral("crawlEngine"));
    m_engine->addItem(tr("Static download"), QVariant::fromValue(int(CrawlEngineMode::staticDownload)));
    m_engine->addItem(tr("Browser"), QVariant::fromValue(int(CrawlEngineMode::singleFile)));
    form->addRow(tr("Engine:"), m_engine);
    m_folderName = new QLineEdit(this);
    m_folderName->setObjectName(QStringLiteral("crawlFolderName"));
    m_folderName->setPlaceholderText(tr("The site's host"));
    form->addRow(tr("Folder in Inbox:"), m_folderName);
    layout->addLayout(form);

    m_scan = new QPushButton(tr("Scan"), this);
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

void CrawlerWindow::startScan()
{
    const StoreContainerPtr container = m_appState.appStateCore().lifecycleManager().modelContainer();
    if (!container) {
        m_phase->setText(tr("The library is not open yet."));
        return;
    }
    CrawlConfiguration config;
    config.startURL = QUrl::fromUserInput(m_startURL->text().trimmed());
    config.depth = m_depth->value();
    config.maxPages = m_maxPages->value();
    config.engineMode = CrawlEngineMode(m_engine->currentData().toInt());
    config.parentFolderRelativePath = QStringLiteral("Inbox");
    QString name = m_folderName->text().trimmed();
    if (name.isEmpty())
        name = config.startURL.host();
    // A name is one folder: separators would place the crawl elsewhere.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = tr("Crawl");
    config.crawlFolderName = name;
    m_controller.startScan(config, container->mainContext(), &m_appState);
}

void CrawlerWindow::refreshPhase()
{
    const CrawlPhase &phase = m_controller.phase();
    const bool busy = m_controller.isBusy();
    const bool reviewing = phase.phase == CrawlPhase::Case::reviewing;
    m_scan->setEnabled(!busy);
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
