// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class SyncManager;

// Holds the application's quit back while sync work still runs. A cycle
// stopped mid-way may still wait for the main thread (the applier's store
// work, the cloud backup's library reads): the application's own loop keeps
// serving it until the manager's threads have ended, and only then lets the
// quit through. Nothing waits in a loop of its own, and a quit that a window
// refuses leaves sync running.
class SyncQuitGuard : public QObject
{
    Q_OBJECT
public:
    // How long a quit waits for sync work that does not end.
    static constexpr std::chrono::seconds patience{5};

    // `closeWindows` closes the program's windows before sync is stopped and
    // says whether all of them went; none: there are no windows to close.
    explicit SyncQuitGuard(SyncManager &manager, std::function<bool()> closeWindows = {}, QObject *parent = nullptr);
    ~SyncQuitGuard() override;

    // Whether a quit is being held back until sync work has ended.
    bool isHoldingQuit() const { return m_holding; }

signals:
    // The quit was let through: sync work ended, or the patience ran out.
    void quitReleased(bool workEnded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release(bool workEnded);

    SyncManager &m_manager;
    std::function<bool()> m_closeWindows;
    QTimer m_deadline;
    bool m_holding = false;
    bool m_released = false;
};
