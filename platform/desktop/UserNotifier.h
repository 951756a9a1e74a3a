// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QDBusConnection>
#include <QString>

#include <qcoro/qcorotask.h>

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

private:
    QDBusConnection m_bus;
    QString m_applicationName;
};
