// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// Notifications shown to the user by the desktop's notification service
// (org.freedesktop.Notifications). There is no permission step on Linux: a
// desktop without the service, or one that refuses, answers with an error.
class UserNotifier
{
public:
    // How long a silent notification service may keep a caller waiting.
    static constexpr int callTimeoutMs = 5000;

    explicit UserNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                          QString applicationName = QStringLiteral("Pellorin"));
    virtual ~UserNotifier();
    UserNotifier(const UserNotifier &) = delete;
    UserNotifier &operator=(const UserNotifier &) = delete;

    // The notifier on the user's session bus, made on first use.
    static std::shared_ptr<UserNotifier> shared();

    // Shows `title` and `body` at once, with the server's default sound and
    // timeout; gives the server's id of the notification, or why it failed.
    // Both texts are plain: for a server that reads markup in the body, its
    // markup characters are escaped, so a name such as "Q&A.warc" shows as it is.
    virtual QCoro::Task<Expected<quint32, QString>> notify(QString title, QString body);

    // A button of a notification: `key` comes back when the user picks it.
    struct Action {
        QString key;
        QString label;
    };
    // As notify, with buttons. `picked` is called with the key of the button
    // the user picks (at most once), never after the notification closed or
    // this notifier went. A server without the "actions" capability shows no
    // buttons: that is an error here, so the caller can offer them elsewhere.
    // With `replacesId` (an id this gave before) the notification takes that
    // one's place, if it is still shown.
    virtual QCoro::Task<Expected<quint32, QString>> notify(QString title, QString body, QList<Action> actions,
                                                           std::function<void(const QString &key)> picked,
                                                           quint32 replacesId = 0);

private:
    class ActionListener;
    QCoro::Task<Expected<quint32, QString>> send(QString title, QString body, QList<Action> actions, bool needsActions,
                                                 quint32 replacesId);

    QDBusConnection m_bus;
    QString m_applicationName;
    std::unique_ptr<ActionListener> m_listener;
};

// Receives the notification server's signals for one notifier's notifications.
class UserNotifier::ActionListener : public QObject
{
    Q_OBJECT
public:
    explicit ActionListener(QDBusConnection bus);
    ~ActionListener() override;
    bool isListening() const { return m_listening; }
    void expect(quint32 id, std::function<void(const QString &key)> picked) { m_waiting.insert(id, std::move(picked)); }

public slots:
    void actionInvoked(uint id, const QString &key);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    bool m_listening = false;
    QHash<quint32, std::function<void(const QString &key)>> m_waiting;
};
