// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/desktop/UserNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorodbuspendingcall.h>

namespace {

// Shows desktop notifications over D-Bus and brings button clicks back to callbacks. Both forms of
// notify go through send, which asks what the server can do, calls Notify and returns the id the
// server gave. For buttons, an ActionListener subscribed to the server's signals holds the
// callback under that id until a click or a close removes it. The calls are coroutines, so waiting
// for a reply does not block the event loop.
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

// The texts are taken by value so that they live in the coroutine's frame across the waits, even
// when the caller's own strings are gone.
QCoro::Task<Expected<quint32, QString>> UserNotifier::notify(QString title, QString body)
{
    co_return co_await send(std::move(title), std::move(body), {}, false, 0);
}

QCoro::Task<Expected<quint32, QString>> UserNotifier::notify(QString title, QString body, QList<Action> actions,
                                                            std::function<void(const QString &key)> picked, quint32 replacesId)
{
    // Made on first use and kept, so later calls share one subscription. It must exist before the
    // notification is sent, or an early click would go unheard.
    if (!m_listener)
        m_listener = std::make_unique<ActionListener>(m_bus);
    if (!m_listener->isListening())
        co_return unexpected(QStringLiteral("cannot listen to the notification service: ") + m_bus.lastError().message());
    // The listener outlives the call only with this notifier.
    QPointer<ActionListener> listener = m_listener.get();
    const auto shown = co_await send(std::move(title), std::move(body), std::move(actions), true, replacesId);
    // The id is known only from the reply, so the callback is registered here; a failed send
    // registers nothing.
    if (shown && listener)
        listener->expect(*shown, std::move(picked));
    co_return shown;
}

QCoro::Task<Expected<quint32, QString>> UserNotifier::send(QString title, QString body, QList<Action> actions, bool needsActions,
                                                          quint32 replacesId)
{
    if (!m_bus.isConnected())
        co_return unexpected(QStringLiteral("no session bus: ") + m_bus.lastError().message());

    // A server that cannot say what it reads is sent the text as it is.
    const QDBusPendingCall askCapabilities = m_bus.asyncCall(methodCall(QStringLiteral("GetCapabilities")), callTimeoutMs);
    const QDBusReply<QStringList> capabilities = co_await askCapabilities;
    // With this capability the server reads the body as markup, so a plain "<" must be escaped to
    // show as written. The title is not read as markup and goes unchanged.
    if (capabilities.isValid() && capabilities.value().contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();
    // Only a caller with buttons insists on the answer: a plain notification is still sent when
    // the capabilities call failed. The error tells a server without buttons from a call that
    // failed.
    if (needsActions && !(capabilities.isValid() && capabilities.value().contains(QStringLiteral("actions"))))
        co_return unexpected(capabilities.isValid() ? QStringLiteral("the notification service shows no buttons")
                                                    : capabilities.error().name() + QStringLiteral(": ") + capabilities.error().message());

    QStringList actionList;
    // Notify takes one flat list of key, label, key, label, so two actions make four strings. The
    // key is what ActionInvoked later gives back.
    for (const Action &action : actions)
        actionList << action.key << action.label;
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("pellorin")},
                            {QStringLiteral("category"), QStringLiteral("transfer.complete")}};
    // Order and types must match the signature of Notify. A replacesId of 0 asks for a new
    // notification, and the final -1 leaves the expiry time to the server.
    call << m_applicationName << replacesId << QString() << title << body << actionList << hints << qint32(-1);
    const QDBusPendingCall sent = m_bus.asyncCall(call, callTimeoutMs);
    const QDBusReply<quint32> reply = co_await sent;
    if (!reply.isValid())
        co_return unexpected(reply.error().name() + QStringLiteral(": ") + reply.error().message());
    co_return reply.value();
}

UserNotifier::ActionListener::ActionListener(QDBusConnection bus) : m_bus(std::move(bus))
{
    // Listening counts only when both subscriptions succeed. The SLOT texts are matched at run
    // time, so renaming a slot or changing its parameters makes connect fail, not the build.
    m_listening = m_bus.isConnected()
        && m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)))
        && m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
}

UserNotifier::ActionListener::~ActionListener()
{
    if (!m_bus.isConnected())
        return;
    m_bus.disconnect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    m_bus.disconnect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
}

void UserNotifier::ActionListener::actionInvoked(uint id, const QString &key)
{
    // Ids are the server's; another program's notification never matches one waiting here.
    const auto picked = m_waiting.take(id);
    // take has already removed the entry, so a second signal for this id finds nothing; an unknown
    // id gives an empty function, which must not be called.
    if (picked)
        picked(key);
}

void UserNotifier::ActionListener::notificationClosed(uint id, uint)
{
    // A notification closed without a click would otherwise leave its callback, and whatever it
    // captured, waiting here. After a click the entry is already gone and this does nothing.
    m_waiting.remove(id);
}
