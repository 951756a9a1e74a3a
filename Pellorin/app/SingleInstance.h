// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

// The running instance of the program for this user: a lock file in the
// user's runtime folder marks it, and a local socket beside it (user access
// only) receives the URLs that later launches hand over ("pellorin <url>").
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &runtimeFolder = defaultRuntimeFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR, or the private folder Qt makes in its place.
    static QString defaultRuntimeFolder();

    QString lockFilePath() const;
    QString socketPath() const;

    // Takes the instance lock; `wait` lets a relaunched instance wait for the
    // one it replaces to end. A lock left by a process that is gone is taken over.
    bool tryLock(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    bool holdsLock() const { return m_lockHeld; }

    // True when another process holds the lock (as a tryLock() found) or answers on the socket.
    bool isAnotherInstanceRunning() const;

    // Starts receiving URLs; only the lock holder listens. A connection that
    // sends no request within the idle time is closed, and only a few are let
    // in at once.
    Expected<bool, QString> listen();
    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }
    int openConnectionCount() const { return m_openConnections; }

    // Hands `url` to the running instance and waits for its receipt. The
    // instance may be busy starting up (its first scan, its first window), so
    // the wait is long enough for that rather than losing the link. Needs no
    // application object, so a launch can hand over before it makes one;
    // `reached` tells whether an instance took the connection at all.
    static Expected<bool, QString> forward(const QString &url, const QString &runtimeFolder = defaultRuntimeFolder(),
                                           std::chrono::milliseconds timeout = std::chrono::seconds(12),
                                           bool *reached = nullptr);

signals:
    void urlReceived(const QString &url);

private:
    void accept();
    void readRequest(QLocalSocket *socket);

    QString m_runtimeFolder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_lockHeld = false;
    QLocalServer *m_server = nullptr;
    std::chrono::milliseconds m_idleTimeout = std::chrono::seconds(5);
    int m_openConnections = 0;
};
