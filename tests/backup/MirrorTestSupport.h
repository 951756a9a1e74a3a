// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/transport/DirectoryTransport.h"

#include <QMutex>
#include <QStringList>

#include <functional>

// The shared-folder transport with chosen calls failing: each call is named
// "upload backup/items/x", "download backup/tombstones.json" and so on, and
// the predicate picks the error (none: the call goes through).
class ChoosyTransport : public SyncTransport
{
public:
    using Fault = std::function<std::optional<TransportError>(const QString &call)>;

    explicit ChoosyTransport(const QString &root) : m_inner(root) {}

    // Passing an empty Fault lets later calls through again. The lock makes a change from the
    // test's thread take effect cleanly while a pass runs on another.
    void setFault(Fault fault)
    {
        QMutexLocker lock(&m_lock);
        m_fault = std::move(fault);
    }
    QStringList calls() const
    {
        QMutexLocker lock(&m_lock);
        return m_calls;
    }
    void clearCalls()
    {
        QMutexLocker lock(&m_lock);
        m_calls.clear();
    }
    // Runs before every call (the call's name): lets a test act mid-pass.
    std::function<void(const QString &)> beforeCall;

    TransportCapabilities capabilities() const override { return m_inner.capabilities(); }
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override
    {
        if (auto fault = note(QStringLiteral("list ") + folder.description()))
            return unexpected(*fault);
        return m_inner.list(folder);
    }
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override
    {
        if (auto fault = note(QStringLiteral("download ") + path.description()))
            return unexpected(*fault);
        return m_inner.download(path, localFile, stop);
    }
    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override
    {
        if (auto fault = note(QStringLiteral("upload ") + destination.description()))
            return unexpected(*fault);
        return m_inner.upload(localFile, destination, overwrite);
    }
    // Noted under the same "upload ..." name as upload(), so one predicate catches both kinds, and
    // calls() doesn't tell them apart.
    Status uploadDeferringFlush(const QString &localFile, const RemotePath &destination, bool overwrite,
                                PendingFlush &pending) const override
    {
        if (auto fault = note(QStringLiteral("upload ") + destination.description()))
            return unexpected(*fault);
        return m_inner.uploadDeferringFlush(localFile, destination, overwrite, pending);
    }
    // The name is a bare "flush" with no path, so a predicate can't pick a flush by file. On a
    // fault the inner transport is not reached: pending stays as it was and flushedFiles() does
    // not grow.
    Status flushPending(PendingFlush &pending) const override
    {
        if (auto fault = note(QStringLiteral("flush")))
            return unexpected(*fault);
        // Copied first, because the inner flush takes pending by non-const reference and may
        // change its list.
        const QStringList files = pending.files;
        auto flushed = m_inner.flushPending(pending);
        if (flushed) {
            QMutexLocker lock(&m_lock);
            m_flushed += files;
        }
        return flushed;
    }
    // Every file a flush made durable, in no set order.
    QStringList flushedFiles() const
    {
        QMutexLocker lock(&m_lock);
        return m_flushed;
    }
    Status remove(const RemotePath &path) const override
    {
        if (auto fault = note(QStringLiteral("remove ") + path.description()))
            return unexpected(*fault);
        return m_inner.remove(path);
    }
    Status createDirectory(const RemotePath &path) const override
    {
        if (auto fault = note(QStringLiteral("mkdir ") + path.description()))
            return unexpected(*fault);
        return m_inner.createDirectory(path);
    }

private:
    // The hook runs before the lock is taken, so it may call setFault(), calls() or clearCalls().
    // The predicate runs with the lock held and must not: QMutex is not recursive and the thread
    // would wait for itself. A call is recorded before its fault is decided, so failed calls show
    // up in calls() too.
    std::optional<TransportError> note(const QString &call) const
    {
        if (beforeCall)
            beforeCall(call);
        QMutexLocker lock(&m_lock);
        m_calls.append(call);
        return m_fault ? m_fault(call) : std::nullopt;
    }

    DirectoryTransport m_inner;
    // Guards m_calls, m_flushed and m_fault, but not beforeCall, which has to be set before calls
    // start on other threads. Mutable because the transport's methods are const.
    mutable QMutex m_lock;
    mutable QStringList m_calls;
    mutable QStringList m_flushed;
    Fault m_fault;
};
