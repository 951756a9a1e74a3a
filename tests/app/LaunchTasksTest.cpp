// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ManualClock.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/app/LaunchTasks.h"
#include "Pellorin/app/Relaunch.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPromise>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Builds an AppState on recorded services. googletest makes a new fixture for each test, so every
// test has its own Recording, which outlives the state held in the test's body. The shared
// settings are process-wide, so SetUp removes the stored library entry that an earlier test may
// have left there.
class Launch : public ::testing::Test
{
protected:
    void SetUp() override { Settings::shared().remove(QStringLiteral("libraryBookmarkData")); }
    std::unique_ptr<AppState> makeState()
    {
        return std::make_unique<AppState>(std::make_unique<AppStateCore>(rec.services()));
    }
    Recording rec;
};

// Holds the load open and moves the clock by hand to show that two flags part ways: the watchdog
// sets the state's flag at the limit, while the lifecycle manager's waits for the sequence itself
// to end.
TEST_F(Launch, SlowStartUpIsReleasedByTheWatchdogAndStillFinishes)
{
    QPromise<void> load;
    load.start();
    // The future stays unfinished until load.finish(), which keeps the start-up sequence stuck in
    // its load step. It is set before the task starts, so the loader cannot run past it.
    rec.loader->holdUntil = load.future();
    auto state = makeState();
    AppLifecycleManager &lifecycle = state->appStateCore().lifecycleManager();
    ManualClock clock;
    const auto watchdog = clock.factory()();

    // The capture covers the whole run, because the watchdog prints its line in the middle of it.
    testing::internal::CaptureStdout();
    bool finished = false;
    // connect returns without waiting for the task, which leaves the test free to drive the clock;
    // the callback reports the end of the sequence.
    QCoro::connect(LaunchTasks::initializationTask(*state, *watchdog, 100ms), state.get(), [&] { finished = true; });
    // The log entry shows that the sequence has reached the held load before any time passes.
    ASSERT_TRUE(waitUntil([&] { return rec.log->all().contains(QStringLiteral("load")); }));
    EXPECT_FALSE(state->isInitialized());
    clock.advance(99ms);
    EXPECT_FALSE(state->isInitialized());
    // 99 ms plus 1 ms is exactly the 100 ms limit, so the watchdog fires on reaching it, not after
    // it.
    clock.advance(1ms);
    // Released by the watchdog: the sequence itself is still loading.
    EXPECT_TRUE(state->isInitialized());
    EXPECT_FALSE(lifecycle.isInitialized());
    EXPECT_FALSE(finished);
    // Letting the load go must still complete the sequence: the watchdog releases the state but
    // does not cancel the work.
    load.finish();
    ASSERT_TRUE(waitUntil([&] { return finished; }, 5000));
    EXPECT_TRUE(lifecycle.isInitialized());
    EXPECT_TRUE(state->isInitialized());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("⚠️ PellorinApp: Initialization timeout - forcing completion\n"), std::string::npos) << out;
}

TEST_F(Launch, QuickStartUpLeavesNoWatchdogLine)
{
    auto state = makeState();
    ManualClock clock;
    const auto watchdog = clock.factory()();
    testing::internal::CaptureStdout();
    // waitFor runs the event loop until the task ends. The manual clock stands still meanwhile, so
    // even a slow machine cannot reach the limit here.
    QCoro::waitFor(LaunchTasks::initializationTask(*state, *watchdog, 1000ms));
    EXPECT_TRUE(clock.running().empty()); // stopped when the sequence ended
    // Passes the full limit after the end; a timer still running would print its line now, which
    // is why the capture is closed only afterwards.
    clock.advance(1000ms);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(state->isInitialized());
    EXPECT_EQ(out.find("Initialization timeout"), std::string::npos) << out;
}

TEST(LaunchTasks, DefaultsNeverOverrideTheUsersValues)
{
    Settings settings(TempFolder().filePath(QStringLiteral("settings.ini")));
    // Stored before the defaults are registered, so 3 must survive the registration.
    settings.setValue(QStringLiteral("dynamicContentWaitTime"), 3);
    LaunchTasks::registerDefaults(settings);
    EXPECT_EQ(settings.intValue(QStringLiteral("dynamicContentWaitTime")), 3);
    EXPECT_TRUE(settings.boolValue(QStringLiteral("useFflateCompression")));
    EXPECT_TRUE(settings.boolValue(QStringLiteral("useSeparateFiles")));
    EXPECT_TRUE(settings.boolValue(QStringLiteral("collapseEmptyAdSlots")));
    EXPECT_TRUE(settings.boolValue(QStringLiteral("removeHiddenElements")));
    EXPECT_EQ(settings.stringValue(QStringLiteral("quickPasteMode")), QStringLiteral("show_capture"));
    // A default is only an answer for a missing value: the key reads as true above, yet nothing
    // has been stored for it.
    EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("useSeparateFiles")));
}

TEST(LaunchTasks, DebugLogStartsOnlyWhenAsked)
{
    TempFolder folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    DebugLogger log(folder.filePath(QStringLiteral("Logs")));
    // Nothing is stored under debugLogging yet, and a missing value counts as no.
    LaunchTasks::startDebugLogIfAsked(settings, log);
    EXPECT_FALSE(log.isActive());
    settings.setValue(QStringLiteral("debugLogging"), true);
    LaunchTasks::startDebugLogIfAsked(settings, log);
    EXPECT_TRUE(log.isActive());
    log.stop();
}

TEST(LaunchTasks, SingleInstanceWarningDecidesWhetherTheLaunchGoesOn)
{
    int asked = 0;
    // The callback would answer "quit", but without another instance it is not asked and the
    // launch goes on.
    EXPECT_TRUE(LaunchTasks::checkSingleInstance(false, [&] { ++asked; return true; }));
    EXPECT_EQ(asked, 0);
    // The result is the reverse of the answer: true from the callback means quit, so the launch
    // must not go on.
    EXPECT_FALSE(LaunchTasks::checkSingleInstance(true, [&] { ++asked; return true; }));   // "Quit This Instance"
    EXPECT_TRUE(LaunchTasks::checkSingleInstance(true, [&] { ++asked; return false; }));   // "Continue Anyway"
    EXPECT_EQ(asked, 2);
}

TEST(Relaunch, QuitsOnlyOnceTheNewInstanceStarted)
{
    QStringList seen;
    testing::internal::CaptureStdout();
    // Stands in for starting the process and reports failure, so relaunchApplication has to return
    // false and print its line; the arguments are kept to check the flag passed on.
    EXPECT_FALSE(relaunchApplication([&](const QString &, const QStringList &arguments) {
        seen = arguments;
        return false;
    }));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("❌ Relaunch: could not start a new instance of "), std::string::npos);
    EXPECT_EQ(seen, QStringList{QStringLiteral("--relaunch")});
}

TEST_F(Launch, QuickPastePostsTheCleanedAddressWithItsSuggestedTitle)
{
    auto state = makeState();
    QVariantMap received;
    QObject observer;
    NotificationCenter::shared().observe(QStringLiteral("QuickPasteURL"), &observer,
                                         [&](const QVariantMap &info) { received = info; });

    // Shows each step of the cleaning: the surrounding space and line break go, https is added,
    // utm_source and the fragment are dropped, and x=1 stays.
    QGuiApplication::clipboard()->setText(QStringLiteral(" example.com/field-notes?x=1&utm_source=mail#top\n"));
    state->handleQuickPaste();
    EXPECT_EQ(received.value(QStringLiteral("url")).toUrl(), QUrl(QStringLiteral("https://example.com/field-notes?x=1")));
    EXPECT_EQ(received.value(QStringLiteral("action")).toString(), QStringLiteral("showQuickCapture"));
    ASSERT_TRUE(received.contains(QStringLiteral("suggestedTitle")));
    // Made from the path's "field-notes": the hyphen becomes a space and each word gets a capital.
    EXPECT_EQ(received.value(QStringLiteral("suggestedTitle")).toString(), QStringLiteral("Field Notes"));

    // Emptied so that anything found in it later can only come from the second paste.
    received.clear();
    // A well-formed address, but a file one: it is treated as no URL at all, so nothing is posted.
    QGuiApplication::clipboard()->setText(QStringLiteral("file:///etc/passwd"));
    testing::internal::CaptureStdout();
    state->handleQuickPaste();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(received.isEmpty());
    EXPECT_NE(out.find("⚠️ QuickPasteService.handleQuickPaste: No URL found in clipboard"), std::string::npos);
}

} // namespace
