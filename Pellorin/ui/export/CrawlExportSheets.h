// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/export/CrawlExportCoordinator.h"

#include <QPointer>

#include <memory>

#include <QDialog>

// The program's face of a whole-crawl export: alerts as window-modal sheets
// on the active window (application-modal without one), the export save
// panel, and a progress window with a title bar only, window-modal on the
// active window or centred on its own.
class CrawlExportSheets : public CrawlExportDialogs
{
public:
    explicit CrawlExportSheets(std::shared_ptr<DestinationChooser> savePanel);

    QCoro::Task<bool> confirmLargePDFExport(QString informativeText) override;
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override;
    void showProgress(CrawlExportService &service, CrawlExportFormat format, std::function<void()> onDismiss) override;
    void closeProgress() override;
    void showExportFailed(QString message) override;

    QDialog *progressWindow() const { return m_progress; }

private:
    std::shared_ptr<DestinationChooser> m_savePanel;
    QPointer<QDialog> m_progress;
};
