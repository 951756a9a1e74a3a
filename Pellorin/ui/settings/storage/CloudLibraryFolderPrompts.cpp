// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CloudLibraryFolderPrompts.h"

#include <QMessageBox>
#include <QPushButton>

// Builds two window-modal message boxes and passes the user's answer back through callbacks. Both
// are opened without blocking, so the show methods return at once and the answer arrives later in
// the finished handler. The boxes delete themselves on closing, and the latest one is held in a
// QPointer, which then turns null by itself.
CloudLibraryFolderPrompts::CloudLibraryFolderPrompts(QWidget *host, SingleShotTimer::Factory timers)
    : QObject(host), m_host(host), m_timers(std::move(timers))
{
}

CloudLibraryFolderPrompts::~CloudLibraryFolderPrompts() = default;

QString CloudLibraryFolderPrompts::confirmationMessage(const CloudLocation &location)
{
    return tr("This folder is synced by %1. Your archives will leave this computer, and the database inside a synced "
              "folder can get corrupted or evicted.")
        .arg(location.displayName());
}

QMessageBox *CloudLibraryFolderPrompts::showRefusal(std::function<void()> closed)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Folder Not Usable"),
                                tr("This folder is Pellorin's own sync folder and cannot be used as the library."),
                                QMessageBox::NoButton, m_host);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->addButton(QMessageBox::Ok);
    connect(box, &QMessageBox::finished, this, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    m_dialog = box;
    box->open();
    return box;
}

QMessageBox *CloudLibraryFolderPrompts::showConfirmation(const CloudLibraryPrompt &prompt, Answers answers)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Use a cloud-synced folder?"),
                                confirmationMessage(prompt.location), QMessageBox::NoButton, m_host);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // The provider's name comes from folder names and mount tables.
    box->setTextFormat(Qt::PlainText);
    QPushButton *use = box->addButton(tr("Use This Folder"), QMessageBox::AcceptRole);
    QPushButton *another = box->addButton(tr("Choose Another Folder…"), QMessageBox::ActionRole);
    box->addButton(QMessageBox::Cancel);
    connect(box, &QMessageBox::finished, this, [this, box, use, another, prompt, answers = std::move(answers)] {
        // Cancel matches neither button, so it runs onClosed alone.
        QAbstractButton *clicked = box->clickedButton();
        if (answers.onClosed)
            answers.onClosed();
        if (clicked == use) {
            if (answers.onUse)
                answers.onUse(prompt);
        } else if (clicked == another && answers.onChooseAnother) {
            // Kept in a member because the timer must outlive this handler; a later choice
            // replaces it. An empty factory falls back to the real timer.
            m_reopen = m_timers ? m_timers() : SingleShotTimer::make();
            m_reopen->start(chooseAnotherDelay, answers.onChooseAnother);
        }
    });
    // Only the box opened last is tracked, so openDialog() reports the newer one if two overlap.
    m_dialog = box;
    box->open();
    return box;
}
