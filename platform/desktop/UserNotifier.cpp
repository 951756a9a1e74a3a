// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/desktop/UserNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorodbuspendingcall.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage methodCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

UserNotifier::UserNotifier(QDBusConnection bus, QString applicationName)
    : m_bus(std::move(bus)), m_applicationName(std::move(applicationName))
{
}

UserNotifier::~UserNotifier() = default;

std::shared_ptr<UserNotifier> UserNotifier::shared()
{
    static const auto notifier = std::make_shared<UserNotifier>();
    return notifier;
}

QCoro::Task<Expected<quint32, QString>> UserNotifier::notify(QString title, QString body)
{
    if (!m_bus.isConnected())
        co_return unexpected(QStringLiteral("no session bus: ") + m_bus.lastError().message());

    // A server that cannot say what it reads is sent the text as it is.
    const QDBusPendingCall askCapabilities = m_bus.asyncCall(methodCall(QStringLiteral("GetCapabilities")), callTimeoutMs);
    const QDBusReply<QStringList> capabilities = co_await askCapabilities;
    if (capabilities.isValid() && capabilities.value().contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();

    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("pellorin")},
                            {QStringLiteral("category"), QStringLiteral("transfer.complete")}};
    call << m_applicationName << quint32(0) << QString() << title << body << QStringList() << hints << qint32(-1);
    const QDBusPendingCall sent = m_bus.asyncCall(call, callTimeoutMs);
    const QDBusReply<quint32> reply = co_await sent;
    if (!reply.isValid())
        co_return unexpected(reply.error().name() + QStringLiteral(": ") + reply.error().message());
    co_return reply.value();
}
