// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class CaptureOptionButtonRow;
class CaptureOptionInsetCaptionRow;
class DestinationChooser;
class LibraryBackupService;

// The "Export Library…" row of the settings: writes the library into a ZIP
// with the backup service, asks where to keep it and copies it there. Each
// instance runs its own exports, one at a time.
class BackupExportControls : public QWidget
{
    Q_OBJECT
public:
    // The program's backup service and a file dialog.
    explicit BackupExportControls(QWidget *parent = nullptr);
    BackupExportControls(std::shared_ptr<LibraryBackupService> service, std::shared_ptr<DestinationChooser> chooser,
                         QWidget *parent = nullptr);
    ~BackupExportControls() override;

    bool isExporting() const { return m_isExporting; }
    const std::optional<QString> &progressText() const { return m_progressText; }
    const std::optional<QString> &resultMessage() const { return m_resultMessage; }
    CaptureOptionButtonRow *exportRow() const { return m_row; }

    // The row's action; does nothing while an export runs.
    QCoro::Task<> startExport();
    // Asks where the finished ZIP goes, copies it there and removes it.
    QCoro::Task<> saveExportedBackup(QString zipPath);

    static QString progressLine(qint64 done, qint64 total);

signals:
    void changed();

private:
    void refresh();
    void showProgress(qint64 done, qint64 total);

    std::shared_ptr<LibraryBackupService> m_service;
    std::shared_ptr<DestinationChooser> m_chooser;
    CaptureOptionButtonRow *m_row;
    CaptureOptionInsetCaptionRow *m_progress;
    CaptureOptionInsetCaptionRow *m_result;
    bool m_isExporting = false;
    std::optional<QString> m_progressText;
    std::optional<QString> m_resultMessage;
};
