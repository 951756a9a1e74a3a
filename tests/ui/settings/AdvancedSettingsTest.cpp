// SPDX-License-Identifier: AGPL-3.0-or-later
// The advanced tab with its questions and mail answered by the test.
#include "TestHelpers.h"

#include "Pellorin/app/DebugLogger.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/ui/settings/advanced/AdvancedSettingsView.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/ToggleSwitch.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Drives an AdvancedSettingsView whose questions, relaunch, links, mail and alert are hooks that
// write into fixture members. A test builds the view with makeView, works its controls, then reads
// those counters and lists beside the stored settings, the localization manager and the logger.
// GoogleTest constructs the fixture anew for each test, so counts start at zero.
// HostManifestExtension is tested without the view, over manifest folders inside a temporary home
// and an opener that records URLs.
class AdvancedTab : public ::testing::Test
{
protected:
    // Both paths come from folder, so folder has to be declared before settings and log; members
    // are initialised in declaration order, whatever the order written here. localization takes
    // settings and therefore also follows it.
    AdvancedTab() : localization(settings), log(folder.filePath(QStringLiteral("Logs"))) {}

    // The hooks capture the fixture, so the view must not outlive it; the tests hold it in a local
    // that is destroyed first. Without an argument the view gets a null extension pointer.
    std::unique_ptr<AdvancedSettingsView> makeView(std::shared_ptr<BrowserExtension> extension = {})
    {
        AdvancedSettingsView::Hooks hooks;
        hooks.confirmRestart = [this] {
            ++prompts;
            // Read at the moment of the question, so a test can change the answer after the view
            // is built.
            return answerRestart;
        };
        hooks.relaunch = [this] { ++relaunches; };
        hooks.openURL = [this](const QUrl &url) { opened.append(url); };
        hooks.sendBugReport = [this](const QString &zip) { mailed.append(zip); };
        hooks.showNoLogsAlert = [this] { ++noLogsAlerts; };
        return std::make_unique<AdvancedSettingsView>(log, settings, localization, std::move(extension), hooks);
    }

    // Plays a user's pick. Qt emits activated for user interaction but not for setCurrentIndex, so
    // the signal is sent by hand. A language missing from the picker would give index -1.
    static void choose(QComboBox *picker, AppLanguage language)
    {
        const int index = picker->findData(QVariant::fromValue(language));
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }

    // Declared first so that it is destroyed last, after the settings and the logger that were
    // given paths inside it.
    TempFolder folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
    LocalizationManager localization;
    DebugLogger log;
    int prompts = 0;
    bool answerRestart = false;
    int relaunches = 0;
    QList<QUrl> opened;
    QStringList mailed;
    int noLogsAlerts = 0;
};

TEST_F(AdvancedTab, ALanguageChangeAsksOnceAndCancelRestoresWithoutAskingAgain)
{
    auto view = makeView();
    QObject observer;
    int languagePosts = 0;
    NotificationCenter::shared().observe(QStringLiteral("languageChanged"), &observer,
                                         [&](const QVariantMap &) { ++languagePosts; });

    // Picking the language already in force is no change, so no question is asked.
    choose(view->languagePicker(), AppLanguage::system);
    EXPECT_EQ(prompts, 0);

    // answerRestart is still false, which is the cancel case. The view puts the old language back,
    // and prompts staying at 1 shows that this restore does not count as another choice.
    choose(view->languagePicker(), AppLanguage::de);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(localization.selectedLanguage(), AppLanguage::system);
    EXPECT_EQ(settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("system"));
    EXPECT_EQ(view->languagePicker()->currentData().value<AppLanguage>(), AppLanguage::system);
    // Stored and posted for the choice, then again for the restore.
    EXPECT_EQ(languagePosts, 2);

    // With a yes the new language stays stored and one relaunch follows. The counters run on from
    // above, so prompts goes from 1 to 2.
    answerRestart = true;
    choose(view->languagePicker(), AppLanguage::fr);
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("fr"));
}

TEST_F(AdvancedTab, DebugLoggingActsOnAChangeOnly)
{
    // A logger started at launch while the setting was on is left running.
    settings.setValue(QStringLiteral("debugLogging"), true);
    // Started before the view exists, as at launch; building the view must neither stop it nor
    // turn the row off.
    log.start();
    auto view = makeView();
    EXPECT_TRUE(view->debugLoggingRow()->isOn());
    EXPECT_TRUE(log.isActive());

    view->debugLoggingRow()->toggle()->click();
    EXPECT_FALSE(log.isActive());
    EXPECT_FALSE(settings.boolValue(QStringLiteral("debugLogging")));
    view->debugLoggingRow()->toggle()->click();
    EXPECT_TRUE(log.isActive());
    // Writing the value it already has changes nothing.
    settings.setValue(QStringLiteral("debugLogging"), true);
    EXPECT_TRUE(log.isActive());
    // Ends the session this test left running, before the fixture is torn down.
    log.stop();
}

TEST_F(AdvancedTab, SendingLogsWithoutAnyAlertsAndComposesNoMail)
{
    auto view = makeView();
    // QSignalSpy::wait counts a signal that arrives while it waits. logsHandled must therefore
    // come from the event loop, not from inside sendLogs, or the wait would run out.
    QSignalSpy handled(view.get(), &AdvancedSettingsView::logsHandled);
    // No log folder at all, then a folder without ".log" files.
    view->sendLogs();
    ASSERT_TRUE(handled.wait(5000));
    writeTestFile(log.logsDirectory() + QStringLiteral("/notes.txt"), "not a log");
    view->sendLogs();
    ASSERT_TRUE(handled.wait(5000));
    // One alert for each of the two attempts that found nothing to send. The third attempt below
    // leaves the count at 2 and adds one mail instead.
    EXPECT_EQ(noLogsAlerts, 2);
    EXPECT_TRUE(mailed.isEmpty());

    writeTestFile(log.logsDirectory() + QStringLiteral("/session_1.log"), "a line\n");
    view->sendLogs();
    ASSERT_TRUE(handled.wait(5000));
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_TRUE(mailed.first().endsWith(QStringLiteral(".zip")));
    EXPECT_EQ(noLogsAlerts, 2);
}

TEST_F(AdvancedTab, FeedbackOpensOneMailWithTheSystemBelowRoomForText)
{
    auto view = makeView();
    // The row is found by its object name, and its signal is called directly as if it had been
    // clicked.
    view->findChild<CaptureOptionButtonRow *>(QStringLiteral("feedback"))->activated();
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail = opened.first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(mail);
    // FullyDecoded turns percent-encoded spaces and line breaks back into characters, so the text
    // can be compared as the mail program would show it.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Pellorin Feedback"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // The start and the end of the body are pinned but not the version number between them, so a
    // new release does not break the test.
    EXPECT_TRUE(body.startsWith(QStringLiteral("\n\n---\nApp Version: "))) << body.toStdString();
    EXPECT_TRUE(body.endsWith(QStringLiteral("\nOS: ") + QSysInfo::prettyProductName())) << body.toStdString();
}

// An extension whose state the test sets by hand: unset means unknown, true means set up and false
// means not set up. It counts reveals and reports success at once.
class FixedExtension : public BrowserExtension
{
public:
    std::optional<bool> state;
    int reveals = 0;
    std::optional<bool> isEnabled() const override { return state; }
    void revealExtension(std::function<void(bool)> done) override
    {
        ++reveals;
        // The callback may be empty, and calling an empty std::function throws.
        if (done)
            done(true);
    }
};

TEST_F(AdvancedTab, TheExtensionRowSaysWhatIsKnown)
{
    auto extension = std::make_shared<FixedExtension>();
    auto view = makeView(extension);
    EXPECT_EQ(view->extensionRow()->subtitle(), QStringLiteral("Set up the extension in your browser's extension settings"));
    extension->state = true;
    // Changing the fake's state notifies nobody, so the view has to be told to ask again.
    view->refreshExtensionState();
    EXPECT_EQ(view->extensionRow()->subtitle(), QStringLiteral("Extension is set up for your browser"));
    extension->state = false;
    view->refreshExtensionState();
    EXPECT_EQ(view->extensionRow()->subtitle(),
              QStringLiteral("Extension is not set up - load it in your browser's extension settings"));
    emit view->extensionRow()->activated();
    EXPECT_EQ(extension->reveals, 1);
}

} // namespace

namespace {

TEST(HostManifestExtension, IsSetUpOnceABrowserFindsTheHostAndShowsItsFolder)
{
    TempFolder home;
    const QStringList folders =
        HostManifestExtension::manifestFolders(home.path(), home.filePath(QStringLiteral(".config")));
    const QString extensionFolder = home.filePath(QStringLiteral("extension"));
    QList<QUrl> opened;
    // Records the URL instead of opening it and reports success straight away, so the answers can
    // be checked without an event loop.
    HostManifestExtension extension(folders, extensionFolder, [&](const QUrl &url, std::function<void(bool)> done) {
        opened.append(url);
        done(true);
    });
    QList<bool> answers;
    const auto heard = [&](bool shown) { answers.append(shown); };
    // With no manifest in any of the folders the answer is unknown, not false.
    EXPECT_FALSE(extension.isEnabled().has_value());
    // No folder to show: nothing is opened.
    extension.revealExtension(heard);
    EXPECT_EQ(answers, QList<bool>{false});
    EXPECT_TRUE(opened.isEmpty());

    // An empty JSON object is enough: the manifest's presence decides the state, not its content.
    writeTestFile(home.filePath(QStringLiteral(".mozilla/native-messaging-hosts/org.vell.pellorin.json")), "{}");
    EXPECT_EQ(extension.isEnabled(), std::optional<bool>(true));
    QDir().mkpath(extensionFolder);
    extension.revealExtension(heard);
    // The first false came from the missing folder. Once the folder exists the opener's true is
    // passed on, and the single URL in opened belongs to this second call.
    EXPECT_EQ(answers, (QList<bool>{false, true}));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(extensionFolder)});
}

} // namespace
