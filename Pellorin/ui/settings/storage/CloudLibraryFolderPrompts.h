// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CloudLocation.h"

#include "platform/core/SingleShotTimer.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// The two questions a library folder picker asks after the user picked a
// synced folder: the refusal of the program's own sync folder, and the
// confirmation of any other synced place. The picker owns the pending state;
// these only ask and report the answer.
class CloudLibraryFolderPrompts : public QObject
{
    Q_OBJECT
public:
    // How long after the confirmation closed the picker opens again, so that
    // it does not open under the closing dialog.
    static constexpr std::chrono::milliseconds chooseAnotherDelay{400};

    struct Answers {
        // "Use This Folder".
        std::function<void(const CloudLibraryPrompt &)> onUse;
        // "Choose Another Folder…", `chooseAnotherDelay` after the dialog closed.
        std::function<void()> onChooseAnother;
        // The dialog closed, whichever way; runs before the other answers, so
        // that nothing is pending by the time they come.
        std::function<void()> onClosed;
    };

    explicit CloudLibraryFolderPrompts(QWidget *host, SingleShotTimer::Factory timers = SingleShotTimer::make);
    ~CloudLibraryFolderPrompts() override;

    // "Folder Not Usable"; `closed` runs once it is dismissed.
    QMessageBox *showRefusal(std::function<void()> closed);
    QMessageBox *showConfirmation(const CloudLibraryPrompt &prompt, Answers answers);

    QMessageBox *openDialog() const { return m_dialog; }
    static QString confirmationMessage(const CloudLocation &location);

private:
    QWidget *m_host;
    SingleShotTimer::Factory m_timers;
    std::unique_ptr<SingleShotTimer> m_reopen;
    QPointer<QMessageBox> m_dialog;
};
