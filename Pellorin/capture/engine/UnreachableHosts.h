// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

template<typename T>
class OneShot;

// What one capture learnt about the hosts it fetched from. A page with many
// resources on a host that does not resolve or refuses connections would
// otherwise wait for each of them in turn, long enough for the engine's
// watchdog to call the run stalled; a host that failed once is not asked
// again in the same capture, and a name is looked up once, however many
// fetches ask for it at the same time.
class UnreachableHosts
{
public:
    UnreachableHosts();
    ~UnreachableHosts();
    UnreachableHosts(const UnreachableHosts &) = delete;
    UnreachableHosts &operator=(const UnreachableHosts &) = delete;

    // Host names compare without letter case and without a trailing dot; a
    // refused connection marks only its port ("name:port"), a name that does
    // not resolve every port.
    static QString key(const QString &host);
    static QString originKey(const QUrl &url);

    // The key under which `url` failed earlier in the capture; empty when it did not.
    QString failedKey(const QUrl &url) const;
    // Why that key failed.
    QString reason(const QString &failedKey) const { return m_failed.value(failedKey); }
    void addHost(const QString &host, const QString &reason);
    void addOrigin(const QUrl &url, const QString &reason);
    int count() const { return int(m_failed.size()); }

    // The addresses of `host`, looked up once for the capture; a name that
    // does not resolve is remembered as unreachable.
    QCoro::Task<std::optional<QList<QHostAddress>>> resolve(QString host, int timeoutMs);

    // Whether a request to `url` may go out. The first request to an origin
    // goes alone (`firstTry`); the others wait until it has an answer from
    // the host or failed, so that a dead host is tried once, not once per
    // resource that was already on its way. The first one must call
    // settle() however it ends.
    enum class Admission { failed, go, firstTry };
    QCoro::Task<Admission> admit(QUrl url);
    // Ends the first try of `url`'s origin: the host answered (or the try
    // ended without telling), or it failed (then it was added before).
    void settle(const QUrl &url, bool answered);

private:
    using Lookup = std::optional<QList<QHostAddress>>;
    QHash<QString, QString> m_failed;
    QHash<QString, QList<QHostAddress>> m_resolved;
    QHash<QString, std::shared_ptr<OneShot<Lookup>>> m_pending;
    QHash<QString, std::shared_ptr<OneShot<bool>>> m_trying;
    QSet<QString> m_answered;
};
