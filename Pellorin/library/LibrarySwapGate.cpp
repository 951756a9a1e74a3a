// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibrarySwapGate.h"

#include <QCoreApplication>
#include <QMetaObject>

// Counts writers and closings under one mutex, so a restore can hold off new writers and learn
// when the last one has left. close() does not wait by itself: the restore has to look at
// hasWriters() and, if there are some, wait for writersLeft. Each successful tryEnter() needs one
// leave(), which the Pass from enterBlocking() makes on its own.
LibrarySwapGate &LibrarySwapGate::shared()
{
    static LibrarySwapGate *gate = [] {
        auto *made = new LibrarySwapGate;
        // The first call may come from a worker thread, so the gate is moved to the application's
        // thread, where its queued signals are then delivered. Without an application object it
        // stays on the creating thread.
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *gate;
}

bool LibrarySwapGate::tryEnter()
{
    QMutexLocker locker(&m_lock);
    if (m_closed > 0)
        return false;
    ++m_writers;
    return true;
}

LibrarySwapGate::Pass LibrarySwapGate::enterBlocking()
{
    QMutexLocker locker(&m_lock);
    // Waiting releases the lock. The count is tested again after each wake, since the gate may
    // have been closed once more in between.
    while (m_closed > 0)
        m_open.wait(&m_lock);
    ++m_writers;
    return Pass(this);
}

void LibrarySwapGate::leave()
{
    bool last = false;
    {
        QMutexLocker locker(&m_lock);
        if (m_writers > 0)
            --m_writers;
        // With two writers in a closed gate, the first leave() brings the count to 1 and stays
        // silent; the second brings it to 0 and signals.
        last = m_writers == 0 && m_closed > 0;
    }
    if (last)
        QMetaObject::invokeMethod(this, [this] { emit writersLeft(); }, Qt::QueuedConnection);
}

void LibrarySwapGate::close()
{
    QMutexLocker locker(&m_lock);
    ++m_closed;
}

void LibrarySwapGate::reopen()
{
    {
        QMutexLocker locker(&m_lock);
        // After two closings the first reopen() goes from 2 to 1 and returns; only the second
        // wakes the waiting writers. A reopen() without a closing does nothing.
        if (m_closed == 0 || --m_closed > 0)
            return;
        m_open.wakeAll();
    }
    QMetaObject::invokeMethod(this, [this] { emit reopened(); }, Qt::QueuedConnection);
}

bool LibrarySwapGate::isClosed() const
{
    QMutexLocker locker(&m_lock);
    return m_closed > 0;
}

bool LibrarySwapGate::hasWriters() const
{
    QMutexLocker locker(&m_lock);
    return m_writers > 0;
}

quint64 LibrarySwapGate::replacements() const
{
    QMutexLocker locker(&m_lock);
    return m_replacements;
}

void LibrarySwapGate::noteReplaced()
{
    QMutexLocker locker(&m_lock);
    ++m_replacements;
}
