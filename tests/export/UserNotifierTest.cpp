// SPDX-License-Identifier: AGPL-3.0-or-later
// User notifications over a private session bus of the test's own, with a
// stand-in notification service recording what it is sent.
#include "ExportTestSupport.h"

#include "platform/desktop/UserNotifier.h"

#include <QDBusConnectionInterface>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class NotificationsStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString application;
        uint replaces;
        QString icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    // Tests append to this list before a notify to change what the server claims to support; by
    // default it offers neither markup nor buttons.
    QStringList capabilities{QStringLiteral("body")};
    QList<Call> calls;

    // What a server sends when the user picks a button or the notification goes.
    void pick(QDBusConnection &bus, uint id, const QString &key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        // The id has to go in as a uint and the key as a QString, because the types streamed here
        // form the D-Bus signature of the signal.
        signal << id << key;
        bus.send(signal);
    }
    void closed(QDBusConnection &bus, uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("NotificationClosed"));
        // NotificationClosed carries a reason after the id; 2 is the specification's code for a
        // notification dismissed by the user.
        signal << id << uint(2);
        bus.send(signal);
    }

public slots:
    // ExportAllSlots publishes the slots under their C++ names, so these two must keep the exact
    // spelling of the D-Bus methods.
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        calls.append({application, replaces, icon, summary, body, actions, hints, timeout});
        return 41 + uint(calls.size());
    }
};

class PrivateBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString whyNot;
        address = startPrivateBus(daemon, folder.filePath(QStringLiteral("bus")), &whyNot);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // bus; TearDown still runs.
        ASSERT_FALSE(address.isEmpty()) << qPrintable(whyNot);
        // The two connections need different names: connectToBus hands back the existing
        // connection when a name is already in use, and the notifier would then share the
        // service's own.
        server = QDBusConnection::connectToBus(address, QStringLiteral("stand-in service"));
        client = QDBusConnection::connectToBus(address, QStringLiteral("notifier"));
        ASSERT_TRUE(server.isConnected() && client.isConnected());
        ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn,
                                          QDBusConnection::ExportAllSlots));
        // The name is claimed last, so whoever finds an owner for it also finds the object already
        // answering.
        ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    void TearDown() override
    {
        // Both connections are closed before the daemon is stopped, so neither sees its bus vanish
        // while still open.
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notifier"));
        daemon.terminate();
        daemon.waitForFinished(10000);
    }

    TempFolder folder;
    QProcess daemon;
    QString address;
    // QDBusConnection has no default constructor, so these hold an unconnected placeholder until
    // SetUp assigns the real ones.
    QDBusConnection server{QStringLiteral("unused")};
    QDBusConnection client{QStringLiteral("unused")};
    NotificationsStandIn standIn;
};

TEST_F(PrivateBus, NotificationReachesTheServiceAtOnce)
{
    UserNotifier notifier(client);
    const auto shown = runTask(notifier.notify(QStringLiteral("WARC Export Successful"),
                                               QStringLiteral("WARC saved to Q&A <1>.warc")));
    ASSERT_TRUE(shown) << qPrintable(shown.error());
    EXPECT_EQ(*shown, 42u);
    ASSERT_EQ(standIn.calls.size(), 1);
    // This refers into the list, so it is read only before the next notify, whose append may move
    // the elements.
    const auto &call = standIn.calls.first();
    EXPECT_EQ(call.application, QStringLiteral("Pellorin"));
    // Zero asks for a new notification instead of replacing a shown one, and the timeout of -1
    // below leaves the duration to the server.
    EXPECT_EQ(call.replaces, 0u);
    EXPECT_EQ(call.summary, QStringLiteral("WARC Export Successful"));
    EXPECT_EQ(call.body, QStringLiteral("WARC saved to Q&A <1>.warc"));
    EXPECT_TRUE(call.actions.isEmpty());
    EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("pellorin"));
    EXPECT_EQ(call.timeout, -1);

    // A server that reads markup gets the name escaped, so it shows as it is.
    standIn.capabilities.append(QStringLiteral("body-markup"));
    // The same notifier is used again, so a capability list remembered from the first call would
    // leave the & and the < unescaped here.
    ASSERT_TRUE(runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("Saved to Q&A <1>.md"))));
    EXPECT_EQ(standIn.calls.last().body, QStringLiteral("Saved to Q&amp;A &lt;1&gt;.md"));
}

TEST_F(PrivateBus, ButtonsComeBackByTheirKeyForTheirOwnNotificationOnly)
{
    standIn.capabilities.append(QStringLiteral("actions"));
    UserNotifier notifier(client);
    QStringList picked;
    // Makes one callback per notification that records its tag with the key, as in "second:retry",
    // so a pick delivered to the wrong notification would show. The tag is captured by value
    // because the argument is a temporary.
    const auto onPick = [&picked](const QString &tag) { return [&picked, tag](const QString &key) { picked.append(tag + u':' + key); }; };
    const auto first = runTask(notifier.notify(QStringLiteral("Already in Your Library"), QStringLiteral("“Tides” is already in your library."),
                                               {{QStringLiteral("open"), QStringLiteral("Open")}}, onPick(QStringLiteral("first"))));
    ASSERT_TRUE(first) << qPrintable(first.error());
    const auto second = runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("b"),
                                                {{QStringLiteral("retry"), QStringLiteral("Retry")}, {QStringLiteral("dismiss"), QStringLiteral("Dismiss")}},
                                                onPick(QStringLiteral("second"))));
    ASSERT_TRUE(second) << qPrintable(second.error());
    // The buttons travel as one flat list of key and label in turn, so one button gives two
    // strings and two buttons give four.
    EXPECT_EQ(standIn.calls.at(0).actions, (QStringList{QStringLiteral("open"), QStringLiteral("Open")}));
    EXPECT_EQ(standIn.calls.at(1).actions,
              (QStringList{QStringLiteral("retry"), QStringLiteral("Retry"), QStringLiteral("dismiss"), QStringLiteral("Dismiss")}));

    const auto last = runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("b"), {{QStringLiteral("done"), QStringLiteral("Done")}},
                                              onPick(QStringLiteral("last"))));
    ASSERT_TRUE(last) << qPrintable(last.error());

    // Another program's id, a closed notification and a second pick of the same one reach nobody.
    standIn.pick(server, 7, QStringLiteral("open"));
    standIn.closed(server, *first);
    standIn.pick(server, *first, QStringLiteral("open"));
    // The first pick uses up the second notification's callback, so the "dismiss" that follows
    // must go unheard.
    standIn.pick(server, *second, QStringLiteral("retry"));
    standIn.pick(server, *second, QStringLiteral("dismiss"));
    // The signals arrive in the order sent: once the last one is in, the others have been.
    standIn.pick(server, *last, QStringLiteral("done"));
    ASSERT_TRUE(waitUntil([&] { return picked.contains(QStringLiteral("last:done")); }));
    // Five picks were sent and exactly two may be recorded; comparing the whole list catches an
    // extra delivery as well as a lost one.
    EXPECT_EQ(picked, (QStringList{QStringLiteral("second:retry"), QStringLiteral("last:done")}));
}

TEST_F(PrivateBus, ButtonsNeedAServerThatShowsThem)
{
    // Without the "actions" capability the caller hears so, and nothing is shown.
    UserNotifier notifier(client);
    const auto shown = runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("b"), {{QStringLiteral("open"), QStringLiteral("Open")}},
                                               [](const QString &) {}));
    ASSERT_FALSE(shown);
    EXPECT_TRUE(standIn.calls.isEmpty());
    server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    // With "actions" now offered, a failure can no longer be put down to the missing capability;
    // what remains is the name nobody owns.
    standIn.capabilities.append(QStringLiteral("actions"));
    const auto unanswered = runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("b"), {{QStringLiteral("open"), QStringLiteral("Open")}},
                                                    [](const QString &) {}));
    ASSERT_FALSE(unanswered);
    EXPECT_TRUE(unanswered.error().contains(QStringLiteral("ServiceUnknown"))) << qPrintable(unanswered.error());
}

TEST_F(PrivateBus, MissingServiceOrBusIsAnError)
{
    server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    UserNotifier notifier(client);
    const auto shown = runTask(notifier.notify(QStringLiteral("t"), QStringLiteral("b")));
    ASSERT_FALSE(shown);
    EXPECT_TRUE(shown.error().contains(QStringLiteral("ServiceUnknown"))) << qPrintable(shown.error());
    EXPECT_TRUE(standIn.calls.isEmpty());

    // A QDBusConnection made from a name that was never connected is a disconnected one, which the
    // notifier has to report differently from a bus without the service.
    UserNotifier unconnected(QDBusConnection(QStringLiteral("never connected")));
    const auto refused = runTask(unconnected.notify(QStringLiteral("t"), QStringLiteral("b")));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith(QStringLiteral("no session bus"))) << qPrintable(refused.error());
}

} // namespace

#include "UserNotifierTest.moc"
