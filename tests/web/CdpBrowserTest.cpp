// SPDX-License-Identifier: AGPL-3.0-or-later
// The DevTools pipe against a real headless Chromium: how the browser is
// started, what it inherits, and how its messages are read.
#include "AwaitTask.h"
#include "TestHelpers.h"

#include "platform/core/Settings.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Exercises the browser process behind CdpBrowser: commands give awaitable replies, and events
// arrive as a signal. The first command starts the process, so the tests on the shared browser
// first send one through a helper and wait for its answer before they read the process id or hook
// up a handler. Tests about starting and failing to start build browsers of their own. What the
// process inherits is read from /proc, and a reader that spins is found by counting socket
// wake-ups.
bool started(CdpBrowser &browser)
{
    // The answer has two layers: the outer one is empty when the wait ran out, the inner one holds
    // either the reply or the browser's error.
    const auto version = awaitTask(browser.send(QStringLiteral("Browser.getVersion")));
    EXPECT_TRUE(version && *version) << (version && !*version ? version->error().message.toStdString() : "no answer");
    return version && *version;
}

// For a descriptor under /proc the target names the pipe itself, so two descriptors on one pipe
// read the same. readlink writes no closing zero, hence the explicit length; a failed read gives
// an empty string.
QString linkTarget(const QString &path)
{
    char target[256];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target - 1);
    return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
}

// Counts socket-notifier wake-ups in the whole application; asks `stop` after too many.
class WakeUpCounter : public QObject
{
public:
    explicit WakeUpCounter(std::function<void()> stop) : m_stop(std::move(stop)) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The count goes up for socket events alone. Comparing with == asks for the stop once, at
        // the hundredth wake-up, while later ones are still counted.
        if (event->type() == QEvent::SockAct && ++count == 100)
            m_stop();
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }

private:
    std::function<void()> m_stop;
};

// One browser started for the tests that need a running one and leave it as it was.
class RunningBrowser : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_browser = new CdpBrowser; }
    static void TearDownTestSuite()
    {
        delete s_browser;
        s_browser = nullptr;
    }
    static CdpBrowser &browser() { return *s_browser; }

private:
    static inline CdpBrowser *s_browser = nullptr;
};

} // namespace

TEST(CdpBrowser, StartingTheBrowserDoesNotHoldUpTheCallersThread)
{
    CdpBrowser browser;
    auto reply = browser.send(QStringLiteral("Browser.getVersion"));
    // The first command has handed control back while the browser is still starting.
    EXPECT_FALSE(browser.isRunning());
    const auto version = awaitTask(std::move(reply));
    ASSERT_TRUE(version && *version) << (version && !*version ? version->error().message.toStdString() : "no answer");
    EXPECT_TRUE(version->value().contains(QStringLiteral("product")));
    EXPECT_TRUE(browser.isRunning());
}

// Two commands go out before either is awaited, so both depend on the same start that fails. Each
// has to come back with an error of its own: an empty result would mean that a command was left
// hanging.
TEST(CdpBrowser, ABrowserThatCannotStartFailsItsCommandsWithTheReason)
{
    struct Case {
        const char *name;
        QString program;
        QString reason;
    };
    const Case cases[] = {
        {"no program set", QString(), QStringLiteral("No program defined")},
        {"no such program", QStringLiteral("/nonexistent/chromium"), QStringLiteral("/nonexistent/chromium")},
    };
    for (const Case &c : cases) {
        // Set before the browser is built, so its first command already meets the bad path.
        Settings::shared().setValue(QStringLiteral("chromiumPath"), c.program);
        CdpBrowser browser;
        auto first = browser.send(QStringLiteral("Browser.getVersion"));
        auto second = browser.send(QStringLiteral("Browser.getVersion"));
        for (auto *reply : {&first, &second}) {
            const auto failed = awaitTask(std::move(*reply));
            ASSERT_TRUE(failed) << c.name;
            ASSERT_FALSE(*failed) << c.name;
            EXPECT_EQ(failed->error().kind, CdpError::BrowserUnavailable) << c.name;
            EXPECT_TRUE(failed->error().message.contains(c.reason)) << c.name << ": " << failed->error().message.toStdString();
        }
        EXPECT_FALSE(browser.isRunning()) << c.name;
    }
    Settings::shared().remove(QStringLiteral("chromiumPath"));
}

TEST_F(RunningBrowser, OnlyTheTwoPipeEndsReachTheBrowser)
{
    ASSERT_TRUE(started(browser()));
    const QString fds = QStringLiteral("/proc/%1/fd").arg(browser().processId());
    const QString commands = linkTarget(fds + QStringLiteral("/3"));
    const QString replies = linkTarget(fds + QStringLiteral("/4"));
    ASSERT_TRUE(commands.startsWith(QStringLiteral("pipe:"))) << commands.toStdString();
    ASSERT_TRUE(replies.startsWith(QStringLiteral("pipe:"))) << replies.toStdString();
    QStringList holders;
    // The entries are links to pipes, which do not exist as files; QDir leaves such links out
    // unless System is asked for.
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = linkTarget(fds + QLatin1Char('/') + fd);
        // Both ends of a pipe show the same target, so a copy of the tests' own end that slipped
        // into the browser would be listed here beside 3 and 4.
        if (target == commands || target == replies)
            holders.append(fd);
    }
    holders.sort();
    EXPECT_EQ(holders, QStringList({QStringLiteral("3"), QStringLiteral("4")}));
}

TEST_F(RunningBrowser, AHandlerRunningAnEventLoopLeavesTheRestUnreadUntilItReturns)
{
    CdpBrowser &browser = this->browser();
    ASSERT_TRUE(started(browser));
    // The handler goes with the test; the browser stays for the next.
    QObject handlerScope;

    std::optional<CdpReply> version;
    int wakeUpsWhileNested = -1;
    bool versionDuringHandler = false;
    bool handled = false;
    QObject::connect(&browser, &CdpBrowser::browserEvent, &handlerScope,
                     [&](const QString &method, const QJsonObject &) {
        // Discovery may report several targets. The first one runs the nested loop, and later ones
        // return at once.
        if (method != QLatin1String("Target.targetCreated") || handled)
            return;
        handled = true;
        // Its reply comes in while this handler still runs its own loop.
        [](CdpBrowser *browser, std::optional<CdpReply> *out) -> QCoro::Task<> {
            out->emplace(co_await browser->send(QStringLiteral("Browser.getVersion")));
        }(&browser, &version);
        QEventLoop loop;
        WakeUpCounter counter([&] { loop.quit(); });
        // Installed on the application object, the filter sees events on their way to other
        // objects too, the pipe's notifier among them.
        QCoreApplication::instance()->installEventFilter(&counter);
        // The window in which a spinning reader shows; a quiet one just ends.
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(&counter);
        wakeUpsWhileNested = counter.count;
        versionDuringHandler = version.has_value();
    });
    // Turning discovery on makes the browser announce the targets it has, which is what sets the
    // handler off.
    browser.post(QStringLiteral("Target.setDiscoverTargets"), {{QStringLiteral("discover"), true}});

    ASSERT_TRUE(waitUntil([&] { return version.has_value(); }, 60000));
    EXPECT_TRUE(handled);
    // Unread data left on an active notifier would wake the loop again and again, up to the
    // hundred that end it early. Below five leaves room for a few unrelated wake-ups.
    EXPECT_LT(wakeUpsWhileNested, 5);
    EXPECT_FALSE(versionDuringHandler);
    // Once the handler returned, the reply that waited was read.
    ASSERT_TRUE(*version) << version->error().message.toStdString();
    EXPECT_TRUE(version->value().contains(QStringLiteral("product")));
}
