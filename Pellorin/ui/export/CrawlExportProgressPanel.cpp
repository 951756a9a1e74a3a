// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/export/CrawlExportProgressPanel.h"

#include <QLocale>

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

CrawlExportProgressPanel::CrawlExportProgressPanel(CrawlExportService &service, CrawlExportFormat format,
                                                   std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), m_service(&service), m_format(format), m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("crawlExportProgress"));
    auto *layout = new QVBoxLayout(this);
    m_headline = new QLabel(this);
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_detail = new QLabel(this);
    m_detail->setWordWrap(true);
    m_failed = new QListWidget(this);
    m_failed->setObjectName(QStringLiteral("failedPages"));
    m_failed->setMaximumHeight(120);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelExport"));
    m_done = new QPushButton(tr("Done"), this);
    m_done->setObjectName(QStringLiteral("doneExport"));
    m_done->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_done);
    layout->addWidget(m_headline);
    layout->addWidget(m_bar);
    layout->addWidget(m_detail);
    layout->addWidget(m_failed);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    const auto cancel = [this] {
        if (m_service && m_service->isExporting()) {
            m_service->setCancelled(true);
            m_cancel->setEnabled(false);
            m_detail->setText(tr("Cancelling after the current page…"));
        }
    };
    connect(m_cancel, &QPushButton::clicked, this, cancel);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, cancel);
    connect(m_done, &QPushButton::clicked, this, [this] {
        if (m_onDismiss)
            m_onDismiss();
    });
    connect(&service, &CrawlExportService::progressChanged, this, &CrawlExportProgressPanel::refresh);
    refresh();
}

QString CrawlExportProgressPanel::headline() const
{
    return m_headline->text();
}

QString CrawlExportProgressPanel::detail() const
{
    return m_detail->text();
}

void CrawlExportProgressPanel::refresh()
{
    if (!m_service)
        return;
    const CrawlExportService &s = *m_service;
    const bool running = s.isExporting();
    const QString kind = m_format == CrawlExportFormat::pdf ? tr("Combined PDF") : tr("Combined WARC");
    m_bar->setRange(0, qMax(1, s.totalPages()));
    m_bar->setValue(qMin(s.pagesProcessed(), qMax(1, s.totalPages())));
    m_cancel->setVisible(running);
    m_done->setVisible(!running);

    if (running) {
        m_headline->setText(tr("Exporting %1…").arg(kind));
        if (m_cancel->isEnabled()) {
            QString text = tr("%1 of %Ln pages", nullptr, s.totalPages()).arg(QLocale().toString(s.pagesProcessed()));
            if (const auto left = s.estimatedSecondsRemaining()) {
                text += QStringLiteral(" · ")
                        + (*left < 60 ? tr("less than a minute left")
                                      : tr("about %1 left").arg(CrawlExportService::hoursAndMinutes(*left)));
            }
            m_detail->setText(text);
        }
    } else if (s.wasCancelled()) {
        m_headline->setText(tr("Export Cancelled"));
        m_detail->setText(tr("No file was written."));
    } else {
        m_headline->setText(tr("%1 Export Finished").arg(kind));
        const int failed = int(s.failedTitles().size());
        m_detail->setText(failed == 0 ? tr("All %Ln pages were exported.", nullptr, s.totalPages())
                                      : tr("%1 of %Ln pages could not be exported:", nullptr, s.totalPages())
                                              .arg(QLocale().toString(failed)));
    }
    m_cancel->setEnabled(running && !s.isCancelled());
    m_failed->clear();
    if (!running)
        m_failed->addItems(s.failedTitles());
    m_failed->setVisible(!running && !s.failedTitles().isEmpty());
}
