// SPDX-License-Identifier: AGPL-3.0-or-later
// What the capture queue tells through desktop notifications while no library
// window is on screen: a real pipeline over a real store, and a notification
// service of the test's own on a private session bus.
#include "TestHelpers.h"

#include "Pellorin/app/CaptureNotices.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Each test drives a real capture pipeline with an engine it can hold, and reads what reached the
// bus from a recording object instead of a desktop. Two connections to one private bus play both
// sides: `service` exports the recorder and `client` belongs to the notifier under test, so calls
// and signals arrive later and the tests wait for them. An order goes in through enqueue(), its
// notification lands in `standIn.calls`, pick() sends a button press back, and the hooks record
// what CaptureNotices asked of the window.
class NotificationsStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Keeps only the arguments the tests compare; application name, icon, hints and timeout are
    // dropped.
    struct Call {
        uint replaces;
        QString summary, body;
        // Keys and labels in turn: {"retry", "Retry"} is one button.
        QStringList actions;
    };
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("actions")};
    QList<Call> calls;
    // Raised before use, so the first notification of each test gets 101, the id the tests pass to
    // pick().
    uint nextId = 100;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &, uint replaces, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        calls.append({replaces, summary, body, actions});
        // A replacing call keeps the id it names: Notify with replaces 0 returns 101, then one
        // with replaces 101 returns 101 again and uses up no number.
        return replaces ? replaces : ++nextId;
    }
};

// Holds every capture until let go: the queue fills and stays full.
class HeldEngine : public CaptureEngine
{
public:
    bool hold = true;
    // True from entry until the wait is over; TearDown polls it to know that no capture is still
    // asleep in here.
    bool inside = false;
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(QUrl url, CaptureOptions, StatusCallback) override
    {
        inside = true;
        // Both flags are looked at after each sleep, so a cancel ends even a held capture. With
        // `hold` already false the loop is skipped and the capture completes without suspending.
        while (hold && !m_cancelled)
            co_await QCoro::sleepFor(5ms);
        inside = false;
        // Reads and clears the flag in one step, so the cancel that ended this capture does not
        // end the next one too.
        if (std::exchange(m_cancelled, false))
            co_return unexpected(CaptureEngineError{CaptureEngineError::cancelled, url.toString()});
        CaptureResult result(url);
        FullHTMLCapture page;
        // Made up here, so nothing is fetched from the address. The title is the one the "already
        // in your library" notice must quote.
        page.html = QStringLiteral("<html><head><title>Tide tables</title></head><body>high water</body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    void cancelCapture() override { m_cancelled = true; }

private:
    bool m_cancelled = false;
};

class CaptureNoticesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString whyNot;
        const QString address = startPrivateBus(daemon, temp.filePath(QStringLiteral("bus")), &whyNot);
        ASSERT_FALSE(address.isEmpty()) << qPrintable(whyNot);
        // The connection names matter: TearDown closes the connections by the same two names.
        service = QDBusConnection::connectToBus(address, QStringLiteral("notices service"));
        client = QDBusConnection::connectToBus(address, QStringLiteral("notices client"));
        ASSERT_TRUE(service.isConnected() && client.isConnected());
        // The object is exported before the service name is claimed, so whoever finds the name
        // also finds something that answers.
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

        ASSERT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(opened);
        container = *opened;
        Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(root));
        pipeline = std::make_unique<CapturePipeline>(&engine, &layout);

        CaptureNotices::Hooks hooks;
        // Read anew at each call, so a test can change `windowOnScreen` halfway through.
        hooks.windowCanShow = [this] { return windowOnScreen; };
        hooks.showWindow = [this] { ++windowsShown; };
        hooks.openItem = [this](const QString &uuid) { openedItems.append(uuid); };
        hooks.showAlreadyInLibrary = [this](const QString &uuid, const QString &) { noticed.append(uuid); };
        // Closes the circle for Retry: the button press comes back over the bus and ends in the
        // same pipeline that refused the orders.
        hooks.retryRefused = [this](const QString &id) { pipeline->retryRefused(id, container->mainContext()); };
        notices = std::make_unique<CaptureNotices>(*pipeline, std::make_shared<UserNotifier>(client), hooks);
    }
    void TearDown() override
    {
        // Comes before the cancels, so that a capture starting while the queue drains does not
        // wait as well.
        engine.hold = false;
        // Loops over a copy, because cancelling can change the list being walked.
        for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
            pipeline->cancel(entry.id);
        // No run may outlive its pipeline: the chain of held orders ends first.
        EXPECT_TRUE(waitUntil([this] {
            return !engine.inside
                && std::none_of(pipeline->queueEntries().cbegin(), pipeline->queueEntries().cend(),
                                [](const CaptureQueueEntry &entry) { return entry.state.isPending(); });
        }));
        notices.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("notices service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notices client"));
        daemon.terminate();
        daemon.waitForFinished(10000);
    }
    // Returns whether the queue took the order. Different numbers give different addresses, so no
    // order counts as a repeat of another.
    bool enqueue(int number)
    {
        CaptureRequest request;
        request.url = QUrl(QStringLiteral("http://127.0.0.1:9/page%1").arg(number));
        return bool(pipeline->enqueue(request, container->mainContext()));
    }
    // Sent from the service's side, as a desktop does when a button is clicked. `id` has to be one
    // that Notify returned.
    void pick(uint id, const QString &key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << key;
        service.send(signal);
    }

    TempFolder temp;
    // Built from `temp`, which therefore has to be declared above it.
    QString root = temp.filePath(QStringLiteral("Library"));
    QProcess daemon;
    // QDBusConnection has no default constructor; these names only fill the fields until SetUp
    // assigns the real connections.
    QDBusConnection service{QStringLiteral("unused")};
    QDBusConnection client{QStringLiteral("unused")};
    NotificationsStandIn standIn;
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    // Declared before the pipeline, which keeps its address, so it is destroyed after it.
    HeldEngine engine;
    std::unique_ptr<CapturePipeline> pipeline;
    std::unique_ptr<CaptureNotices> notices;
    bool windowOnScreen = false;
    int windowsShown = 0;
    QStringList openedItems;
    QStringList noticed;
};

TEST_F(CaptureNoticesTest, RefusedOrdersAreListedInOneNotificationWhoseRetryQueuesThem)
{
    int accepted = 0;
    // The engine is held, so no place becomes free: of eight orders, pages 0 to 4 are taken and 5
    // to 7 refused.
    for (int i = 0; i < 8; ++i)
        accepted += enqueue(i) ? 1 : 0;
    ASSERT_EQ(accepted, CapturePipeline::maxPendingEntries);
    ASSERT_EQ(pipeline->refusedCaptures().size(), 3);
    // Refused in one burst: the first notification, then one that replaces it listing them all.
    ASSERT_TRUE(waitUntil([&] { return standIn.calls.size() == 2; }));
    const auto &last = standIn.calls.last();
    EXPECT_EQ(standIn.calls.first().replaces, 0u);
    EXPECT_EQ(last.replaces, 101u);
    EXPECT_EQ(last.summary, QStringLiteral("Capture Queue Full"));
    for (int i = 5; i < 8; ++i)
        EXPECT_TRUE(last.body.contains(QStringLiteral("http://127.0.0.1:9/page%1").arg(i))) << last.body.toStdString();
    EXPECT_EQ(last.actions, (QStringList{QStringLiteral("retry"), QStringLiteral("Retry")}));
    EXPECT_EQ(windowsShown, 0);

    // Room again: Retry hands every listed order to the queue, and none is refused now.
    for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()).mid(0, 3))
        pipeline->cancel(entry.id);
    // Two held entries and the three refused orders make five, just what the queue takes, so one
    // Retry can place them all.
    ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().size() <= 2; }));
    pick(101, QStringLiteral("retry"));
    ASSERT_TRUE(waitUntil([&] { return pipeline->refusedCaptures().isEmpty(); }));
    QStringList queued;
    for (const CaptureQueueEntry &entry : pipeline->queueEntries())
        queued.append(entry.request.url.path());
    for (int i = 5; i < 8; ++i)
        EXPECT_TRUE(queued.contains(QStringLiteral("/page%1").arg(i))) << queued.join(u' ').toStdString();
}

TEST_F(CaptureNoticesTest, AnAddressAlreadySavedIsToldWithAnOpenThatShowsTheItem)
{
    // Lets the first capture run to its end, since the address must be saved before a second order
    // can find it there.
    engine.hold = false;
    CaptureRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:9/tides"));
    auto first = pipeline->enqueue(request, container->mainContext());
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return first->task->isFinished(); }));
    ASSERT_TRUE(*first->task->result());
    EXPECT_TRUE(standIn.calls.isEmpty()) << "a saved page is no notice";

    auto again = pipeline->enqueue(request, container->mainContext());
    ASSERT_TRUE(again);
    ASSERT_TRUE(waitUntil([&] { return standIn.calls.size() == 1; }));
    EXPECT_EQ(standIn.calls.first().summary, QStringLiteral("Already in Your Library"));
    EXPECT_EQ(standIn.calls.first().body, QStringLiteral("“Tide tables” is already in your library."));
    EXPECT_EQ(standIn.calls.first().actions, (QStringList{QStringLiteral("open"), QStringLiteral("Open")}));
    QString existing;
    // The expected id is taken from the queue's own duplicate entry, so the hook is checked
    // against the item the pipeline found.
    for (const CaptureQueueEntry &entry : pipeline->queueEntries()) {
        if (entry.state.kind == CaptureQueueEntryState::duplicate)
            existing = entry.state.existingUUID;
    }
    ASSERT_FALSE(existing.isEmpty());
    pick(101, QStringLiteral("open"));
    ASSERT_TRUE(waitUntil([&] { return !openedItems.isEmpty(); }));
    EXPECT_EQ(openedItems, QStringList{existing});

    // Without a service that answers, the window comes up with its notice.
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    auto third = pipeline->enqueue(request, container->mainContext());
    ASSERT_TRUE(third);
    ASSERT_TRUE(waitUntil([&] { return !noticed.isEmpty(); }));
    EXPECT_EQ(noticed, QStringList{existing});
    // One in total: the Open button earlier went to openItem without raising the window.
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(CaptureNoticesTest, AWindowOnScreenOrAServiceWithoutButtonsKeepsItInTheWindow)
{
    // A window on screen shows the refusal in its own queue bar.
    windowOnScreen = true;
    // One more than the five places, so exactly the last order is refused.
    for (int i = 0; i < 6; ++i)
        enqueue(i);
    ASSERT_EQ(pipeline->refusedCaptures().size(), 1);
    // Without buttons the notification could not offer Retry: the window comes up instead.
    windowOnScreen = false;
    standIn.capabilities = {QStringLiteral("body")};
    // The queue is still full, so this order is refused too, now with no window on screen.
    enqueue(6);
    ASSERT_TRUE(waitUntil([&] { return windowsShown == 1; }));
    // Covers both refusals: neither the one shown in the window nor the one that raised it was
    // sent to the service.
    EXPECT_TRUE(standIn.calls.isEmpty());
}

} // namespace

#include "CaptureNoticesTest.moc"
