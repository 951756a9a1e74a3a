// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// The process-wide channel for loosely coupled components: a post carries a
// name (the system's own strings, e.g. "RefreshItemList") and a user-info map.
// Observers are called on the thread of the context object they registered
// with, directly when the post comes from that thread and queued otherwise.
// An observer goes away with its context object.
class NotificationCenter
{
public:
    using Handler = std::function<void(const QVariantMap &userInfo)>;
    using Token = quint64;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter &) = delete;
    NotificationCenter &operator=(const NotificationCenter &) = delete;

    static NotificationCenter &shared();

    Token observe(const QString &name, QObject *context, Handler handler);
    void removeObserver(Token token);
    void post(const QString &name, const QVariantMap &userInfo = {});

private:
    struct Observer {
        Token token;
        QString name;
        QObject *context;
        Handler handler;
    };

    void removeObserversOf(QObject *context);

    QMutex m_mutex;
    std::vector<Observer> m_observers;
    Token m_nextToken = 1;
};
