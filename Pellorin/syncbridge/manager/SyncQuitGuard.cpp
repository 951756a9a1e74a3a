// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncQuitGuard.h"
#include "SyncManager.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QEvent>

SyncQuitGuard::SyncQuitGuard(SyncManager &manager, std::function<bool()> closeWindows, QObject *parent)
    : QObject(parent), m_manager(manager), m_closeWindows(std::move(closeWindows))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(patience);
    connect(&m_deadline, &QTimer::timeout, this, [this] { release(false); });
    connect(&m_manager, &SyncManager::workEnded, this, [this] {
        if (m_holding)
            release(true);
    });
    QCoreApplication::instance()->installEventFilter(this);
}

SyncQuitGuard::~SyncQuitGuard()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool SyncQuitGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || m_released)
        return false;
    // Asked again while held (closing the last window asks, so does a
    // second Quit): the first request is already on its way.
    if (m_holding)
        return true;
    if (!m_manager.hasRunningWork())
        return false;
    m_holding = true;
    // The windows go first, as the quit would close them: one that refuses
    // (a question still open in it) refuses the quit, and sync goes on.
    if (m_closeWindows && !m_closeWindows()) {
        m_holding = false;
        event->ignore();
        return true;
    }
    m_manager.stop();
    if (!m_manager.hasRunningWork()) {
        m_holding = false;
        return false;
    }
    m_deadline.start();
    return true;
}

void SyncQuitGuard::release(bool workEnded)
{
    m_deadline.stop();
    m_holding = false;
    m_released = true;
    if (!workEnded)
        Log::warning(QStringLiteral("SyncQuitGuard: sync work still running after %1 s; quitting without it")
                         .arg(patience.count()));
    emit quitReleased(workEnded);
    QCoreApplication::quit();
}
