// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/export/CrawlExportProgressPanel.h"

#include <QLocale>

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Shows an export's progress and then its outcome, all derived from the service's current state.
// The constructor builds the widgets once, connects the service's change signal to refresh() and
// calls it for the first state; from then on refresh() switches between the running, cancelled and
// finished views by showing and hiding those widgets. Cancelling only sets a flag on the service,
// so the panel stays in the running view until the service reports that it has stopped. Dismissing
// goes through the callback, and only while the Done button is on show.
QLabel *captionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

CrawlExportProgressPanel::CrawlExportProgressPanel(CrawlExportService &service, CrawlExportFormat format,
                                                   std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), m_service(&service), m_format(format), m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("crawlExportProgress"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("exportHeadline"));
    m_headline->setAlignment(Qt::AlignCenter);
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    m_symbol = new QLabel(this);
    m_symbol->setObjectName(QStringLiteral("exportOutcomeSymbol"));
    m_symbol->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(280);
    m_detail = captionLabel(this);
    m_detail->setObjectName(QStringLiteral("exportDetail"));
    m_remaining = captionLabel(this);
    m_remaining->setObjectName(QStringLiteral("exportTimeRemaining"));
    m_failedCount = captionLabel(this);
    m_failedCount->setObjectName(QStringLiteral("exportFailedCount"));
    // A heading for the list below it, so it overrides the centring that captionLabel() sets.
    m_failedCount->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_failed = new QListWidget(this);
    m_failed->setObjectName(QStringLiteral("failedPages"));
    m_failed->setMaximumHeight(100);
    m_failed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelExport"));
    m_done = new QPushButton(tr("Done"), this);
    m_done->setObjectName(QStringLiteral("doneExport"));
    m_done->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_done);
    buttons->addStretch();
    layout->addWidget(m_headline);
    layout->addWidget(m_symbol);
    layout->addWidget(m_bar, 0, Qt::AlignHCenter);
    layout->addWidget(m_detail);
    layout->addWidget(m_remaining);
    layout->addWidget(m_failedCount);
    layout->addWidget(m_failed);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    const auto cancel = [this] {
        // Escape stays active after the export has ended, so the running state is checked here and
        // not left to the button. The service may also be gone by then, in which case the QPointer
        // is null.
        if (m_service && m_service->isExporting()) {
            m_service->setCancelled(true);
            // The disabled button also tells refresh() to leave the message set below alone.
            m_cancel->setEnabled(false);
            m_remaining->setText(tr("Cancelling after the current page…"));
            m_remaining->show();
        }
    };
    connect(m_cancel, &QPushButton::clicked, this, cancel);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context lets the key work wherever the focus is in the window, not just on this
    // panel.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, cancel);
    const auto dismiss = [this] {
        // The Return shortcuts exist during the export too; this test keeps them from dismissing
        // the panel before there is an outcome. isVisibleTo() asks only whether the button is
        // hidden within the panel, whatever the state of the window around it.
        if (m_done->isVisibleTo(this) && m_onDismiss)
            m_onDismiss();
    };
    connect(m_done, &QPushButton::clicked, this, dismiss);
    // The panel's window is no dialog of its own buttons: Return is wired here.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, dismiss);
    }
    connect(&service, &CrawlExportService::progressChanged, this, &CrawlExportProgressPanel::refresh);
    // Sets the first state at once, since the change signal may not come for a while.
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

QString CrawlExportProgressPanel::timeRemaining() const
{
    // The label can keep old text while hidden, so its visibility decides whether there is an
    // estimate to report.
    return m_remaining->isVisibleTo(this) ? m_remaining->text() : QString();
}

void CrawlExportProgressPanel::refresh()
{
    if (!m_service)
        return;
    const CrawlExportService &s = *m_service;
    // Latches on the first refresh that sees the service exporting. It tells "not begun" from
    // "ended", as isExporting() is false in both.
    m_seenRunning = m_seenRunning || s.isExporting();
    // Until the service has begun there is no outcome to show, only the wait.
    const bool running = s.isExporting() || !m_seenRunning;
    const QLocale locale;
    const QString processed = locale.toString(s.pagesProcessed());
    const QString total = locale.toString(s.totalPages());
    m_headline->setText(m_format == CrawlExportFormat::pdf ? tr("Exporting Combined PDF…")
                                                           : tr("Exporting Combined WARC…"));
    m_bar->setVisible(running);
    // A range of 0 to 0 would turn QProgressBar into a busy indicator, so the maximum is at least
    // 1 while the total is still 0.
    m_bar->setRange(0, qMax(1, s.totalPages()));
    // Capped at the total because QProgressBar ignores a value outside its range: 12 processed of
    // 10 shows a full bar.
    m_bar->setValue(s.totalPages() > 0 ? qMin(s.pagesProcessed(), s.totalPages()) : 0);
    m_cancel->setVisible(running);
    m_done->setVisible(!running);
    m_symbol->setVisible(!running);
    const int failed = int(s.failedTitles().size());

    if (running) {
        m_detail->setText(tr("Page %1 of %2").arg(processed, total));
        // Once Cancel has been pressed and the export is still running, the estimate is skipped so
        // that the next page does not overwrite the cancelling message. Before the start the
        // button is disabled as well, and the second condition lets the label be updated then.
        if (m_cancel->isEnabled() || !s.isExporting()) {
            const auto left = s.estimatedSecondsRemaining();
            // No estimate, or one of zero or less, gives empty words, which hide the label below.
            const QString words = left && *left > 0 ? CrawlExportService::hoursAndMinutes(*left) : QString();
            m_remaining->setText(words.isEmpty() ? QString() : tr("About %1 remaining").arg(words));
            m_remaining->setVisible(!words.isEmpty());
        }
    } else if (s.wasCancelled()) {
        m_symbol->setPixmap(StatusCard::tinted(AppIcons::icon(QStringLiteral("close")), 40,
                                               palette().color(QPalette::PlaceholderText)));
        m_detail->setText(tr("Cancelled - %1 of %2 pages exported").arg(processed, total));
        m_remaining->hide();
    } else {
        // The outcome at a glance: a green check, or an orange warning when pages failed.
        m_symbol->setPixmap(failed == 0 ? StatusCard::tinted(AppIcons::icon(QStringLiteral("checkmark")), 40,
                                                             QColor(0x34, 0xc7, 0x59))
                                        : StatusCard::tinted(AppIcons::icon(QStringLiteral("warning")), 40,
                                                             QColor(0xff, 0x95, 0x00)));
        m_detail->setText(tr("Done - %1 of %2 pages exported").arg(processed, total));
        m_remaining->hide();
    }
    // Comes after the estimate above, which reads the button's state from the previous refresh.
    m_cancel->setEnabled(s.isExporting() && !s.isCancelled());
    m_failed->clear();
    // A cancelled export shows no failure list, even when some pages had failed before it stopped.
    const bool listFailures = !running && !s.wasCancelled() && failed > 0;
    if (listFailures)
        m_failed->addItems(s.failedTitles());
    // The count is passed as the plural number, so a translation can choose its form by it.
    m_failedCount->setText(tr("%n pages could not be exported:", nullptr, failed));
    m_failedCount->setVisible(listFailures);
    m_failed->setVisible(listFailures);
    // Cancel is hidden in this state, so the focus moves to the button that remains.
    if (!running)
        m_done->setFocus();
}
