// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class SyncChangeRecorder;
struct SidebarSheetFrame;

// "New Folder": a user folder directly inside Archiv. The name passes the
// same rule as renaming and sub-folders, so a name such as "../x", "a/b" or
// "Inbox" is refused rather than made outside Archiv, nested, or hidden from
// the tree. An existing folder of that name is no error.
class SidebarCollectionCreationView : public QDialog
{
    Q_OBJECT
public:
    // `libraryRoot` none: no library location, nothing can be created.
    SidebarCollectionCreationView(std::optional<QString> libraryRoot, SyncChangeRecorder *recorder = nullptr,
                                  SingleShotTimer::Factory timers = &SingleShotTimer::make, QWidget *parent = nullptr);
    ~SidebarCollectionCreationView() override;

    // The Archiv folder new folders go into, none without a library.
    std::optional<QString> targetFolder() const;
    bool isCreating() const { return m_isCreating; }
    std::optional<QString> creationError() const { return m_creationError; }
    bool showsLocationDetails() const { return m_showLocationDetails; }
    void setShowLocationDetails(bool show);
    // Checks the name, then makes the folder on the next turn of the event
    // loop, records it for sync, asks the tree to refresh and closes 0.1 s later.
    void createFolder();

    QLineEdit *nameField() const { return m_field; }
    QPushButton *createButton() const;
    QPushButton *cancelButton() const;
    QPushButton *locationButton() const { return m_location; }

    static constexpr int closeDelayMs = 100;

private:
    void updateState();
    void setCreationError(const std::optional<QString> &error);
    void finishCreation(const QString &folder);

    std::optional<QString> m_libraryRoot;
    SyncChangeRecorder *m_recorder;
    SingleShotTimer::Factory m_timers;
    std::unique_ptr<SingleShotTimer> m_closeTimer;
    std::unique_ptr<SidebarSheetFrame> m_frame;
    QLineEdit *m_field;
    QPushButton *m_location = nullptr;
    QWidget *m_locationDetails = nullptr;
    QWidget *m_errorRow = nullptr;
    QLabel *m_errorText = nullptr;
    bool m_isCreating = false;
    bool m_showLocationDetails = false;
    std::optional<QString> m_creationError;
};
