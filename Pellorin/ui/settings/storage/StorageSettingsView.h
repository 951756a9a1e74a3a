// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class CloudLibraryFolderPrompts;

#include "StorageSettingsModel.h"

#include "Pellorin/ui/settings/SettingsPane.h"

#include <QMessageBox>
#include <QPointer>

class BackupExportControls;
class CaptureOptionButtonRow;
class CaptureOptionControlRow;
class CaptureOptionInsetCaptionRow;
class CaptureOptionValueRow;
class CaptureOptionsCard;
class QLabel;
class QPushButton;

// The storage tab: the library's size, the search index, the backup import,
// where the library lives and its set-up. The state and the runs are the
// model's; this view shows them and asks the user's questions.
class StorageSettingsView : public SettingsPane
{
    Q_OBJECT
public:
    StorageSettingsView(AppState &appState, StorageSettingsModel::Services services, QWidget *parent = nullptr);

    StorageSettingsModel &model() { return *m_model; }
    // The dialog the pane shows now, if any.
    QMessageBox *openDialog() const { return m_dialog; }
    BackupExportControls *exportControls() const { return m_exportControls; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLocationCard();
    void refresh();
    void presentDialogs();
    void presentPickers();
    QMessageBox *ask(const QString &title, const QString &message);

    StorageSettingsModel *m_model;
    CloudLibraryFolderPrompts *m_prompts;
    CaptureOptionValueRow *m_sizeRow;
    CaptureOptionControlRow *m_indexRow;
    QLabel *m_indexCount;
    QPushButton *m_rebuild;
    CaptureOptionInsetCaptionRow *m_rebuildProgress;
    CaptureOptionInsetCaptionRow *m_rebuildMessage;
    QWidget *m_backupSection = nullptr;
    BackupExportControls *m_exportControls = nullptr;
    CaptureOptionButtonRow *m_importRow = nullptr;
    CaptureOptionInsetCaptionRow *m_importProgress = nullptr;
    CaptureOptionInsetCaptionRow *m_importResult = nullptr;
    QWidget *m_locationHolder;
    QWidget *m_locationCard = nullptr;
    std::optional<QString> m_locationShown;
    bool m_locationBuilt = false;
    QWidget *m_managementSection;
    CaptureOptionButtonRow *m_initializeRow;
    CaptureOptionInsetCaptionRow *m_initializeProgress;
    CaptureOptionInsetCaptionRow *m_initializeMessage;
    QPointer<QMessageBox> m_dialog;
    bool m_pickerOpen = false;
};
