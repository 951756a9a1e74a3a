// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupExportControls.h"

#include "CaptureOptionButtonRow.h"
#include "CaptureOptionInsetCaptionRow.h"

#include "Pellorin/backup/BackupArchive.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/ui/ExportSavePanel.h"
#include "platform/core/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

// Runs a library export from a settings row and shows its state in two caption lines. startExport
// awaits the backup service, then hands the finished ZIP's path to saveExportedBackup, which
// awaits a destination and copies the file. The state sits in a busy flag and two optional texts,
// which refresh turns into what the widget shows. Both coroutines can outlive the widget, so they
// check a guarded pointer after an await before touching members.
BackupExportControls::BackupExportControls(QWidget *parent)
    : BackupExportControls(LibraryBackupService::shared(), std::make_shared<ExportSavePanel>(), parent)
{
}

BackupExportControls::BackupExportControls(std::shared_ptr<LibraryBackupService> service,
                                           std::shared_ptr<DestinationChooser> chooser, QWidget *parent)
    : QWidget(parent), m_service(std::move(service)), m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("backupExportControls"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_row = new CaptureOptionButtonRow({QStringLiteral("square.and.arrow.up"), QColor(0x34, 0xc7, 0x59),
                                        tr("Export Library…"),
                                        tr("Exports all archived pages and collections as a .zip file."), {}},
                                       this);
    m_row->setObjectName(QStringLiteral("exportLibrary"));
    connect(m_row, &CaptureOptionButtonRow::activated, this, [this] { startExport(); });
    layout->addWidget(m_row);
    m_progress = new CaptureOptionInsetCaptionRow(true, this);
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    layout->addWidget(m_progress);
    m_result = new CaptureOptionInsetCaptionRow(false, this);
    m_result->setObjectName(QStringLiteral("exportResult"));
    m_result->label()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_result);
    refresh();
}

BackupExportControls::~BackupExportControls() = default;

// %n takes the total, which also picks the plural form, and %1 the count so far: 3 and 10 give
// "Archiving 3 of 10 files…".
QString BackupExportControls::progressLine(qint64 done, qint64 total)
{
    return tr("Archiving %1 of %n files…", nullptr, int(total)).arg(done);
}

// Derives the row and both captions from the state fields, so call it after changing one of them.
// A caption without a value is hidden, and changed() is emitted even when nothing differs.
void BackupExportControls::refresh()
{
    m_row->setEnabled(!m_isExporting);
    m_progress->setVisible(m_progressText.has_value());
    m_progress->setText(m_progressText.value_or(QString()));
    m_result->setVisible(m_resultMessage.has_value());
    m_result->setText(m_resultMessage.value_or(QString()));
    emit changed();
}

void BackupExportControls::showProgress(qint64 done, qint64 total)
{
    // A report still queued when the export ended must not bring the line back.
    if (!m_isExporting)
        return;
    m_progressText = progressLine(done, total);
    refresh();
}

QCoro::Task<> BackupExportControls::startExport()
{
    // The disabled row stops clicks, but startExport is public and can also be called directly.
    if (m_isExporting)
        co_return;
    m_isExporting = true;
    m_resultMessage.reset();
    refresh();

    QPointer<BackupExportControls> self(this);
    // The queued call hands the report to the widget's event loop, so the labels change on the
    // widget's thread whichever thread reports progress.
    const LibraryBackupService::Progress progress = [self](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, done, total] {
                if (self)
                    self->showProgress(done, total);
            },
            Qt::QueuedConnection);
    };
    // A local reference keeps the service alive across the await even if the widget and its
    // m_service are destroyed meanwhile.
    std::shared_ptr<LibraryBackupService> service = m_service;
    const Expected<QString, BackupError> exported = co_await service->exportBackup(progress);
    if (!self)
        co_return;
    // The progress text is cleared before the destination is asked for, while m_isExporting stays
    // true so the row remains disabled until the save has ended.
    m_progressText.reset();
    refresh();
    if (exported) {
        co_await saveExportedBackup(*exported);
        if (!self)
            co_return;
    } else {
        m_resultMessage = exported.error().message();
    }
    m_isExporting = false;
    refresh();
}

// The path is taken by value so that the coroutine's own copy survives suspension. The copy and
// the cleanup go ahead even when the widget is gone; the result message is then skipped.
QCoro::Task<> BackupExportControls::saveExportedBackup(QString zipPath)
{
    QPointer<BackupExportControls> self(this);
    SavePanelRequest request;
    request.title = tr("Export Library");
    request.defaultName = QFileInfo(zipPath).fileName();
    request.nameFilters = {tr("ZIP archives (*.zip)")};
    request.defaultSuffix = QStringLiteral("zip");
    std::shared_ptr<DestinationChooser> chooser = m_chooser;
    const std::optional<QString> chosen = co_await chooser->chooseDestination(request);
    bool keepExported = false;
    // No choice or an empty path skips the copy and leaves keepExported false, so a cancelled
    // dialog also deletes the exported ZIP.
    if (chosen && !chosen->isEmpty()) {
        // Never the earlier backup first: it stays at its name until the new
        // one is whole there, and the exported ZIP stays until then.
        const bool hadEarlier = QFileInfo::exists(*chosen);
        // hadEarlier has to be read before this call, since a successful copy creates the file at
        // that path.
        const Expected<bool, QString> saved = BackupArchive::saveCopy(zipPath, *chosen);
        keepExported = !saved;
        if (!saved) {
            Log::error(QStringLiteral("Backup: could not save the backup to ") + *chosen + QStringLiteral(": ")
                       + saved.error() + QStringLiteral("; the exported backup stays at ") + zipPath);
        }
        if (self) {
            if (saved)
                m_resultMessage = tr("Backup saved to %1.").arg(QFileInfo(*chosen).fileName());
            else if (hadEarlier)
                m_resultMessage = tr("Could not save the backup to %1: %2. The earlier backup there is unchanged; "
                                     "the new one is kept at %3.").arg(*chosen, saved.error(), zipPath);
            else
                m_resultMessage = tr("Could not save the backup to %1: %2. The new backup is kept at %3.")
                                      .arg(*chosen, saved.error(), zipPath);
        }
    }
    if (!keepExported)
        QFile::remove(zipPath);
    if (self)
        refresh();
}
