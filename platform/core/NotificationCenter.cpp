// SPDX-License-Identifier: AGPL-3.0-or-later
#include "NotificationCenter.h"

#include <QPointer>
#include <QThread>

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::observe(const QString &name, QObject *context, Handler handler)
{
    Q_ASSERT(context);
    QMutexLocker lock(&m_mutex);
    const Token token = m_nextToken++;
    const bool firstForContext = std::none_of(m_observers.begin(), m_observers.end(),
                                              [context](const Observer &o) { return o.context == context; });
    m_observers.push_back({token, name, context, std::move(handler)});
    if (firstForContext) {
        // destroyed() is emitted on the context's own thread before its memory
        // goes, so no later post can queue a call to a dead object.
        QObject::connect(context, &QObject::destroyed, context,
                         [this, context] { removeObserversOf(context); }, Qt::DirectConnection);
    }
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_observers, [token](const Observer &o) { return o.token == token; });
}

void NotificationCenter::removeObserversOf(QObject *context)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_observers, [context](const Observer &o) { return o.context == context; });
}

void NotificationCenter::post(const QString &name, const QVariantMap &userInfo)
{
    std::vector<std::pair<QPointer<QObject>, Handler>> direct;
    {
        QMutexLocker lock(&m_mutex);
        for (const Observer &o : m_observers) {
            if (o.name != name)
                continue;
            if (o.context->thread() == QThread::currentThread()) {
                direct.emplace_back(o.context, o.handler);
            } else {
                // Queued while the lock is held: the context cannot be destroyed
                // in between, and Qt drops the event if it is destroyed later.
                QMetaObject::invokeMethod(o.context, [handler = o.handler, userInfo] { handler(userInfo); },
                                          Qt::QueuedConnection);
            }
        }
    }
    // Direct calls run outside the lock so that a handler may post or observe.
    for (auto &[context, handler] : direct) {
        if (context)
            handler(userInfo);
    }
}
