// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// One queue entry in the capture-queue bar: icon, title, progress, status and
// the buttons its state offers.
class CaptureQueueRow : public QWidget
{
    Q_OBJECT
public:
    explicit CaptureQueueRow(const CaptureQueueEntry &entry, QWidget *parent = nullptr);

    // The progress of a running status; nothing for the end states.
    static std::optional<double> fraction(CaptureStatus::Kind status);
    // What the row shows as its title.
    static QString titleFor(const CaptureQueueEntry &entry);

    const CaptureQueueEntry &entry() const { return m_entry; }
    QString iconName() const { return m_iconName; }
    QLabel *titleLabel() const { return m_title; }
    QProgressBar *progress() const { return m_progress; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *removeButton() const { return m_remove; }
    // The status area's buttons by their text.
    QPushButton *button(const QString &text) const;

signals:
    void removeRequested();
    void saveDuplicateRequested();
    void retryRequested();
    void fixWithCookiesRequested();
    void openBrowserRequested();
    // A duplicate row's Open: show the item already saved from the address.
    void openExistingRequested();

private:
    QPushButton *addButton(const QString &text, void (CaptureQueueRow::*signal)());

    CaptureQueueEntry m_entry;
    QString m_iconName;
    QLabel *m_title;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status;
    QPushButton *m_remove;
    QList<QPushButton *> m_buttons;
};
