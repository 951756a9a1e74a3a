// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/CrawlExportService.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// Follows a running whole-crawl export: pages done, the time left, and at the
// end the outcome with the pages that failed. "Cancel" (also Escape) asks the
// service to stop; "Done" (also Return) hands back through `onDismiss`. It
// never closes its own window. Shown before the service has begun, it waits
// in the running state rather than report an outcome of nothing.
class CrawlExportProgressPanel : public QWidget
{
    Q_OBJECT
public:
    CrawlExportProgressPanel(CrawlExportService &service, CrawlExportFormat format, std::function<void()> onDismiss,
                             QWidget *parent = nullptr);

    // What the view shows now, for its window and for tests.
    QString headline() const;
    QString detail() const;
    QString timeRemaining() const;

private:
    void refresh();

    QPointer<CrawlExportService> m_service;
    CrawlExportFormat m_format;
    std::function<void()> m_onDismiss;
    bool m_seenRunning = false;
    QLabel *m_headline = nullptr;
    QLabel *m_symbol = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_detail = nullptr;
    QLabel *m_remaining = nullptr;
    QLabel *m_failedCount = nullptr;
    QListWidget *m_failed = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_done = nullptr;
};
