// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

// Keeps writers of the library (captures, sync applies) out while a restore
// moves the library's folders and rebuilds its store. A writer enters before
// it writes and leaves when its item is stored; while the gate is closed it
// waits (its work stays queued, nothing is dropped) and then writes into the
// library as the restore left it. Closing waits for the writers already in.
class LibrarySwapGate : public QObject
{
    Q_OBJECT
public:
    static LibrarySwapGate &shared();

    // Any thread. False while a restore holds the gate: wait for `reopened`.
    bool tryEnter();
    class Pass;
    // Any thread but the gate's own: waits while the gate is closed, then
    // enters; the pass leaves when it goes.
    [[nodiscard]] Pass enterBlocking();
    void leave();

    // The restore, on the gate's thread. Closing nests.
    void close();
    void reopen();
    bool isClosed() const;
    bool hasWriters() const;
    // A replace swapped in another library (counted from 0): work begun in
    // the library before it has nothing left to write into.
    quint64 replacements() const;
    void noteReplaced();

    // Enters for its lifetime once entered; leaves on destruction.
    class Pass
    {
    public:
        Pass() = default;
        explicit Pass(LibrarySwapGate *gate) : m_gate(gate) {}
        Pass(Pass &&other) noexcept : m_gate(std::exchange(other.m_gate, nullptr)) {}
        Pass &operator=(Pass &&other) noexcept
        {
            std::swap(m_gate, other.m_gate);
            return *this;
        }
        ~Pass()
        {
            if (m_gate)
                m_gate->leave();
        }

    private:
        LibrarySwapGate *m_gate = nullptr;
    };

signals:
    // Both always arrive queued on the gate's thread, after the change.
    void reopened();
    void writersLeft();

private:
    mutable QMutex m_lock;
    QWaitCondition m_open;
    int m_closed = 0;
    int m_writers = 0;
    quint64 m_replacements = 0;
};
