// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/desktop/UserNotifier.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CapturePipeline;

// What the capture queue has to tell the user while no library window is on
// screen to show it: an address that is already saved ("already in your
// library", with Open) and the orders the full queue refused (with Retry).
// They go to the desktop's notifications; when no notification service with
// buttons answers, a library window comes up instead, whose notice and queue
// bar show them.
class CaptureNotices : public QObject
{
    Q_OBJECT
public:
    struct Hooks {
        // A library window is on screen (shown and not minimised).
        std::function<bool()> windowCanShow;
        // Brings a library window up.
        std::function<void()> showWindow;
        // Shows the saved item in a library window.
        std::function<void(const QString &uuid)> openItem;
        // The in-window notice "already in your library" of the item.
        std::function<void(const QString &uuid, const QString &title)> showAlreadyInLibrary;
        // Hands the refused order with this id to the queue again.
        std::function<void(const QString &id)> retryRefused;
    };

    CaptureNotices(CapturePipeline &pipeline, std::shared_ptr<UserNotifier> notifier, Hooks hooks, QObject *parent = nullptr);
    ~CaptureNotices() override;

private:
    void duplicatesChanged();
    void refusedChanged();
    void notifyDuplicate(const QString &uuid, const QString &title);
    void notifyRefused();
    // The notifications themselves; after a wait only `m_alive` says whether this is still there.
    QCoro::Task<> tellDuplicate(QString body, QString uuid, QString title);
    QCoro::Task<> tellRefused(QString body, QStringList ids);

    CapturePipeline &m_pipeline;
    std::shared_ptr<UserNotifier> m_notifier;
    Hooks m_hooks;
    // Rows and refused orders already told, so each is told once.
    QSet<QString> m_toldDuplicates;
    QSet<QString> m_toldRefused;
    // The one notification listing the refused orders, replaced as more come.
    quint32 m_refusedNotification = 0;
    bool m_refusedSending = false;
    bool m_refusedAgain = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
