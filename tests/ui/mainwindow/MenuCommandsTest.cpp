// SPDX-License-Identifier: AGPL-3.0-or-later
// The menu bar of a main window on the offscreen platform: what each item
// posts, the keys that reach (or do not reach) the items, quick paste, the
// language switch and the feedback mails.
#include "RecordingServices.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/PellorinCommands.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/core/Mnemonics.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), CrawlerWindowView::install(), true);

// Every named notification posted while it lives, in order; "ExportSelection"
// with its kind ("ExportSelection:pdf").
class PostLog : public QObject
{
public:
    // Registers one handler per name, with this object as the receiver. The lambda copies the
    // name, so a handler does not depend on the caller's list staying alive.
    explicit PostLog(const QStringList &names)
    {
        for (const QString &name : names) {
            NotificationCenter::shared().observe(name, this, [this, name](const QVariantMap &info) {
                // A post without an "object" gives an invalid QVariant here. Its type is not
                // ItemExportKind, so the bare name is logged; a post carrying the pdf kind becomes
                // "ExportSelection:pdf".
                const QVariant object = info.value(QStringLiteral("object"));
                posted.append(object.metaType() == QMetaType::fromType<ItemExportKind>()
                                  ? name + QLatin1Char(':') + rawValue(object.value<ItemExportKind>())
                                  : name);
            });
        }
    }
    // Hands over what has gathered and leaves an empty list behind, so each check sees only the
    // posts made since the previous take().
    QStringList take() { return std::exchange(posted, {}); }
    // Readable directly for a test that wants to look at a post without emptying the log.
    QStringList posted;
};

// Only these names are heard. A check that nothing was posted says nothing about a notification
// missing from this list, so a new menu command needs its name added here to be covered.
const QStringList menuNotifications{
    QStringLiteral("RenameSelection"),           QStringLiteral("EditTagsSelection"),
    QStringLiteral("ToggleFavoriteSelection"),   QStringLiteral("ToggleReadSelection"),
    QStringLiteral("RemoveImagesSelection"),     QStringLiteral("SaveMarkdownVersionSelection"),
    QStringLiteral("ConvertToMarkdownOnlySelection"), QStringLiteral("DeleteSelection"),
    QStringLiteral("ExportSelection"),           QStringLiteral("OpenQuickCapture"),
    QStringLiteral("OpenCompactQuickCapture"),
    QStringLiteral("OpenCrawlerWindow"),         QStringLiteral("SidebarNewFolder"),
    QStringLiteral("SidebarNewCollection"),      QStringLiteral("SidebarExpandAll"),
    QStringLiteral("SidebarCollapseAll"),        QStringLiteral("ToggleCrawlGraph"),
    QStringLiteral("QuickPasteURL"),             QStringLiteral("languageChanged"),
};

// Looks up a menu of the menu bar by its visible title. Entries that open no menu are passed over,
// and the result is null when no title matches.
QMenu *topMenu(MainWindow *window, const QString &title)
{
    for (QAction *action : window->menuBar()->actions()) {
        if (action->menu() && withoutMnemonics(action->text()) == title)
            return action->menu();
    }
    return nullptr;
}

// A row's words, without its key marks and the isolates that set a name apart.
QString shownWords(const QString &text)
{
    // U+2068 opens a directional isolate and U+2069 closes it. Both are invisible, so with them
    // left in, a text that looks the same on screen would still compare unequal.
    return withoutMnemonics(text).remove(QChar(0x2068)).remove(QChar(0x2069));
}

// Searches the direct rows of one menu and does not go down into submenus. A submenu is reached in
// two steps: find its row here, then ask that action for its menu(). Null means there is no such
// row.
QAction *item(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (shownWords(action->text()) == text)
            return action;
    }
    return nullptr;
}

// Builds a whole program around recorded services for each test. The restart question and the
// relaunch are replaced by counters, so a language change can be played through without a dialog
// and without ending the test process.
class MenuCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings are shared by the whole process, so values left by an earlier test must go
        // before the program is built and reads them.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        Settings::shared().remove(QStringLiteral("appLanguage"));
        PellorinCommands::Hooks hooks;
        // Stands in for the restart question: it counts the asking and gives the answer the test
        // has put in restartAnswer. A test sets that answer before it triggers a change.
        hooks.confirmRestart = [this] {
            ++restartQuestions;
            return restartAnswer;
        };
        hooks.relaunch = [this] { ++relaunches; };
        PellorinApp::Options options;
        options.services = rec.services();
        options.commandHooks = hooks;
        // The quick-capture window itself lives above the services; here it only has to open.
        PellorinApp::setQuickCaptureWindowFactory([](AppState &) { return new QWidget(nullptr, Qt::Window); });
        // The hooks and the quick-capture factory have to be in place by now, because the options
        // are moved into the program here and the window is opened right after.
        app = std::make_unique<PellorinApp>(std::move(options));
        // The cast is unchecked. It relies on MainWindow::install() having run while this
        // program's globals were initialised, so that the window opened is a MainWindow.
        window = static_cast<MainWindow *>(app->openMainWindow());
    }
    void TearDown() override
    {
        // The program is still alive at this point; it goes with the fixture's members afterwards.
        // The language key and the factory outlive the fixture, so they are reset by hand.
        Settings::shared().remove(QStringLiteral("appLanguage"));
        PellorinApp::setQuickCaptureWindowFactory({});
    }

    // Declared before the program, hence destroyed after it: the services stay valid for as long
    // as the program may use them.
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    // Borrowed from the program; the fixture never deletes it.
    MainWindow *window = nullptr;
    int restartQuestions = 0;
    // False plays the user's "Cancel", which is the default for a test that does not set it.
    bool restartAnswer = false;
    int relaunches = 0;
};

TEST_F(MenuCommands, EachItemPostsItsNotification)
{
    struct Row {
        const char *menu;
        const char *item;
        const char *posted;
        // An empty sequence means the item must have no shortcut at all, since it is compared with
        // the action's own.
        QKeySequence key;
    };
    const Row rows[] = {
        {"Item", "Rename", "RenameSelection", {}},
        {"Item", "Edit Tags", "EditTagsSelection", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {"Item", "Toggle Favorite", "ToggleFavoriteSelection", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
        {"Item", "Toggle Read Status", "ToggleReadSelection", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        {"Item", "Remove Images", "RemoveImagesSelection", {}},
        {"Item", "Save Markdown Version", "SaveMarkdownVersionSelection", {}},
        {"Item", "Convert to Markdown Only", "ConvertToMarkdownOnlySelection", {}},
        {"Item", "Delete", "DeleteSelection", QKeySequence(Qt::Key_Delete)},
        {"Capture", "Quick Capture", "OpenQuickCapture", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Capture", "Compact Quick Capture", "OpenCompactQuickCapture", {}},
        {"Capture", "Crawler", "OpenCrawlerWindow", {}},
        {"Collection", "New Folder", "SidebarNewFolder", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        {"Collection", "New Collection", "SidebarNewCollection", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N)},
        {"Collection", "Expand All", "SidebarExpandAll", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right)},
        {"Collection", "Collapse All", "SidebarCollapseAll", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Left)},
        {"View", "Graph View", "ToggleCrawlGraph", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
    };
    // The window hears the menu's requests once its library shows.
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 5000));
    // Created only after the library has loaded, so nothing posted during start-up can slip into
    // the first row's result.
    PostLog log(menuNotifications);
    for (const Row &row : rows) {
        QMenu *menu = topMenu(window, QString::fromLatin1(row.menu));
        // A fatal check, since the next line uses the pointer. The streamed name tells which row
        // of the table failed.
        ASSERT_NE(menu, nullptr) << row.menu;
        QAction *action = item(menu, QString::fromLatin1(row.item));
        ASSERT_NE(action, nullptr) << row.item;
        EXPECT_TRUE(action->isEnabled()) << row.item;
        // Both sides are booleans: for a "View" row the right side is true and the icon must be
        // null, for the other menus it is false and an icon must be there.
        EXPECT_EQ(action->icon().isNull(), QByteArray(row.menu) == "View") << row.item; // a missing SVG shows here
        EXPECT_EQ(action->shortcut(), row.key) << row.item;
        action->trigger();
        // The log is read straight after the trigger, with no event loop in between, so the post
        // has to be made synchronously. Comparing with a list of one also catches an item that
        // posts twice or sets off a second command.
        EXPECT_EQ(log.take(), QStringList{QString::fromLatin1(row.posted)}) << row.item;
    }
    // The quick-capture and crawler windows open on their notifications, as before.
    EXPECT_NE(app->window(QStringLiteral("quickcapture")), nullptr);
    EXPECT_NE(app->window(QStringLiteral("crawler")), nullptr);
}

// The desktop's places for the program's own commands, and their keys typed into the window.
TEST_F(MenuCommands, QuitSettingsAndAboutSitWhereTheDesktopPutsThemAndSettingsOpensOnCtrlComma)
{
    struct Row {
        const char *menu;
        const char *item;
        QKeySequence key;
    };
    const Row rows[] = {
        {"File", "Quit Pellorin", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Edit", "Settings…", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Help", "Check for Updates…", {}},
        {"Help", "About Pellorin", {}},
    };
    for (const Row &row : rows) {
        QMenu *menu = topMenu(window, QString::fromLatin1(row.menu));
        ASSERT_NE(menu, nullptr) << row.menu;
        // Read as UTF-8 because of the "…" in two of the names. It takes three bytes, which
        // fromLatin1 would turn into three characters that match no row.
        QAction *action = item(menu, QString::fromUtf8(row.item));
        ASSERT_NE(action, nullptr) << row.item;
        EXPECT_EQ(action->shortcut(), row.key) << row.item;
    }
    // Quit is the last row of File, About the last of Help.
    EXPECT_EQ(withoutMnemonics(topMenu(window, QStringLiteral("File"))->actions().constLast()->text()),
              QStringLiteral("Quit Pellorin"));
    // Goes through shownWords, unlike the Quit row above, so that isolates around the program's
    // name do not spoil the comparison.
    EXPECT_EQ(shownWords(topMenu(window, QStringLiteral("Help"))->actions().constLast()->text()),
              QStringLiteral("About Pellorin"));

    // A bare window is enough here: the test asks whether the key opens the settings window, not
    // what is in it.
    PellorinApp::setSettingsWindowFactory([](AppState &, DebugLogger &) { return new QWidget(nullptr, Qt::Window); });
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key press has to
    // wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QWidget *settings = app->window(QStringLiteral("settings"));
    // The factory is cleared before the fatal check below. A failed ASSERT leaves the test body at
    // once and would otherwise leave the factory set for the tests that follow.
    PellorinApp::setSettingsWindowFactory({});
    ASSERT_NE(settings, nullptr) << "Ctrl+, opened nothing";
    EXPECT_TRUE(settings->isVisible());
}

TEST_F(MenuCommands, BothExportMenusPostTheirKindsAndOnlyTheFileMenuCarriesTheKey)
{
    PostLog log(menuNotifications);
    const QStringList expected{QStringLiteral("pdf"), QStringLiteral("warc"), QStringLiteral("webarchive"),
                               QStringLiteral("mhtml"), QStringLiteral("html"), QStringLiteral("markdown"),
                               QStringLiteral("crawlPDF"), QStringLiteral("crawlWARC")};
    // The same rows are expected under both menus; the flag says which of the two may carry the
    // shortcut.
    for (const auto &[menuTitle, withKey] : {std::pair{"File", true}, std::pair{"Item", false}}) {
        QMenu *exportMenu = item(topMenu(window, QString::fromLatin1(menuTitle)), QStringLiteral("Export"))->menu();
        ASSERT_NE(exportMenu, nullptr) << menuTitle;
        QStringList titles;
        QStringList posted;
        // Triggers the plain rows of one menu, noting title and posts side by side. Submenu rows
        // are skipped and fired by a second call, so the six single exports come first and the two
        // crawl exports last, as in the expected list.
        const auto fire = [&](QMenu *menu) {
            for (QAction *row : menu->actions()) {
                if (row->isSeparator() || row->menu())
                    continue;
                titles.append(withoutMnemonics(row->text()));
                row->trigger();
                // Appends everything the row posted. A row that posts twice or not at all changes
                // the length of the list and fails the comparison below.
                posted.append(log.take());
            }
        };
        fire(exportMenu);
        QAction *crawl = item(exportMenu, QStringLiteral("Export Whole Crawl"));
        ASSERT_TRUE(crawl && crawl->menu());
        fire(crawl->menu());
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Export as PDF"), QStringLiteral("Export as WARC"),
                                       QStringLiteral("Export as WebArchive"), QStringLiteral("Export as MHTML"),
                                       QStringLiteral("Export as HTML"), QStringLiteral("Export as Markdown"),
                                       QStringLiteral("Combined PDF"), QStringLiteral("Combined WARC")}));
        QStringList kinds;
        // Keeps what follows the first colon: "ExportSelection:warc" gives "warc". A post without
        // a kind has no colon and gives an empty string, which matches none of the expected kinds.
        for (const QString &post : posted)
            kinds.append(post.section(QLatin1Char(':'), 1));
        EXPECT_EQ(kinds, expected) << menuTitle;
        // With the key expected, isEmpty() must be false; without it, true. Qt fires neither of
        // two enabled actions that share a shortcut in the same window, so only one menu may carry
        // it.
        EXPECT_EQ(item(exportMenu, QStringLiteral("Export as PDF"))->shortcut().isEmpty(), !withKey) << menuTitle;
    }
}

TEST_F(MenuCommands, KeysReachTheItemsOnceAndTextFieldsKeepTheDeleteKey)
{
    // The window is the parent and so owns the field; the test does not delete it.
    auto *field = new QLineEdit(window);
    window->toolbar()->addWidget(field);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A focused widget may claim an editing key such as Delete before the shortcuts see it, so the
    // window starts with nothing focused.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    PostLog log(menuNotifications);

    // Both Export submenus hold the PDF row: the key must fire exactly one of them.
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("ExportSelection:pdf")});
    QTest::keyClick(window, Qt::Key_Delete);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("DeleteSelection")});

    field->setFocus();
    // The focus may arrive only on a later turn of the event loop, and keys sent before that would
    // not test a field that is being typed in.
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }, 2000));
    QTest::keyClicks(field, QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    // From "abc" with the cursor at the start, Delete removes the "a". The field must take the key
    // although the window has a shortcut on it.
    EXPECT_EQ(field->text(), QStringLiteral("bc"));
    // Ctrl+Backspace deletes a word while typing; it never deletes items.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    // Covers all the typing since the last take(): neither Delete nor Ctrl+Backspace in the field
    // may have posted DeleteSelection.
    EXPECT_EQ(log.take(), QStringList());
}

TEST_F(MenuCommands, QuickPasteGoesThroughTheShortcutTableInTheCurrentArea)
{
    PostLog log(menuNotifications);
    QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/read?utm_source=x"));
    // Makes the sidebar the current area, so the trigger below shows that quick paste also works
    // from there.
    app->appState().appStateCore().focusManager().setFocus(FocusContext::sidebar);
    item(topMenu(window, QStringLiteral("Capture")), QStringLiteral("Quick Paste URL"))->trigger();
    // value(0) gives an empty string for an empty log, so a missing post fails the comparison
    // instead of reading past the end.
    ASSERT_EQ(log.posted.value(0), QStringLiteral("QuickPasteURL"));
    EXPECT_EQ(item(topMenu(window, QStringLiteral("Capture")), QStringLiteral("Quick Paste URL"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    // Without a handler the table says so, and nothing else happens.
    log.take();
    // An empty function takes the place of the handler, which the table must treat as having none.
    app->appState().appStateCore().keyboardShortcutManager().setActionHandler(KeyboardShortcutAction::quickPaste, {});
    testing::internal::CaptureStdout();
    item(topMenu(window, QStringLiteral("Capture")), QStringLiteral("Quick Paste URL"))->trigger();
    // The whole of the captured output is compared, so any further line printed during the trigger
    // fails the test as well.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "⚠️ KeyboardShortcutManager.executeAction: No handler registered for action: Quick Paste URL\n");
    EXPECT_EQ(log.take(), QStringList());
}

TEST_F(MenuCommands, TheLanguageMarkFollowsTheStoredChoice)
{
    QMenu *languages = item(topMenu(window, QStringLiteral("Help")), QStringLiteral("Change Language"))->menu();
    ASSERT_NE(languages, nullptr);
    // Emits aboutToShow by hand, which brings the marks up to date as opening the menu would,
    // without showing a popup. All checked rows are returned, so two marks at once would show.
    const auto checked = [&] {
        emit languages->aboutToShow();
        QStringList rows;
        for (QAction *row : languages->actions()) {
            if (row->isChecked())
                rows.append(row->text());
        }
        return rows;
    };
    // The count takes in every action of the menu, separators too if there are any, so adding a
    // language means changing it.
    EXPECT_EQ(languages->actions().size(), 12);
    EXPECT_EQ(languages->actions().first()->text(), QStringLiteral("System Default"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("System Default")});
    Settings::shared().setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("简体中文")});
    // A stored code that names no known language counts as no choice, and the mark falls back to
    // the system row.
    Settings::shared().setValue(QStringLiteral("appLanguage"), QStringLiteral("klingon"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("System Default")});
    // Choosing the system row then is no change: no alert.
    item(languages, QStringLiteral("System Default"))->trigger();
    EXPECT_EQ(restartQuestions, 0);

    // A cancelled change leaves the mark where it was.
    Settings::shared().setValue(QStringLiteral("appLanguage"), QStringLiteral("de"));
    // restartAnswer is still false, so this change is cancelled. The mark must then be on the
    // stored language again, not on the row just clicked.
    item(languages, QStringLiteral("Français"))->trigger();
    EXPECT_EQ(restartQuestions, 1);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Deutsch")});
    EXPECT_TRUE(item(languages, QStringLiteral("Deutsch"))->isChecked());
}

TEST_F(MenuCommands, ChangingTheLanguageAsksStoresAnnouncesAndRelaunches)
{
    PostLog log(menuNotifications);
    PellorinCommands &commands = app->commands();
    Settings::shared().setValue(QStringLiteral("appLanguage"), QStringLiteral("fr"));

    // The stored choice is already French, so nothing is asked: the comparison with the setting
    // comes before the question.
    commands.changeLanguage(AppLanguage::fr); // already chosen
    EXPECT_EQ(restartQuestions, 0);

    restartAnswer = false; // "Cancel"
    commands.changeLanguage(AppLanguage::ja);
    EXPECT_EQ(restartQuestions, 1);
    // The new language may be stored only after the user agrees; a cancel leaves the old code in
    // place.
    EXPECT_EQ(Settings::shared().stringValue(QStringLiteral("appLanguage")), QStringLiteral("fr"));

    restartAnswer = true; // "Restart Now"
    commands.changeLanguage(AppLanguage::ja);
    // The counter is never reset: one question from the cancelled try and one from this one.
    EXPECT_EQ(restartQuestions, 2);
    EXPECT_EQ(Settings::shared().stringValue(QStringLiteral("appLanguage")), QStringLiteral("ja"));
    // The running process switches its locale at once, before the relaunch takes place.
    EXPECT_EQ(LocalizationManager::shared().currentLocale().language(), QLocale::Japanese);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("languageChanged")});
    EXPECT_EQ(relaunches, 0); // a moment later, once the menu has closed
    ASSERT_TRUE(waitUntil([&] { return relaunches == 1; }, 3000));
    // The announcement is made once, with the change; the later relaunch must not repeat it.
    EXPECT_EQ(log.take(), QStringList());
}

TEST(AppIcons, DrawnInThePalettesTextColourGreyWhenDisabled)
{
    // Takes the first fully opaque pixel, row by row, because the blended pixels along an edge do
    // not have the true colour. If there is none it returns 0, which cannot equal a palette
    // colour, as QColor::rgb() always sets alpha to 255.
    const auto drawnColour = [](const QIcon &icon, QIcon::Mode mode) {
        const QImage image = icon.pixmap(QSize(32, 32), mode).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255)
                    return pixel.rgb();
            }
        }
        return QRgb(0);
    };
    const QPalette palette = QGuiApplication::palette();
    const QIcon trash = AppIcons::icon(QStringLiteral("delete"));
    ASSERT_FALSE(trash.isNull());
    EXPECT_EQ(drawnColour(trash, QIcon::Normal), palette.color(QPalette::Active, QPalette::WindowText).rgb());
    EXPECT_EQ(drawnColour(trash, QIcon::Disabled), palette.color(QPalette::Disabled, QPalette::WindowText).rgb());

    testing::internal::CaptureStdout();
    // The same unknown role is asked for twice, yet one line is expected: a missing icon is
    // reported only the first time. The role must therefore not be used by another test in this
    // program.
    EXPECT_TRUE(AppIcons::icon(QStringLiteral("no-such-role")).isNull());
    EXPECT_TRUE(AppIcons::icon(QStringLiteral("no-such-role")).isNull());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "⚠️ AppIcons: no icon for the role no-such-role\n");
}

TEST(AppIcons, ArrowsTurnRightToLeftAndOtherDrawingsStay)
{
    // Asks for the icon and draws it anew on each call, so the picture reflects the layout
    // direction set at that moment.
    const auto picture = [](const QString &role) { return AppIcons::icon(role).pixmap(QSize(32, 32)).toImage(); };
    struct Case {
        const char *role;
        bool mirrors;
    };
    const Case cases[] = {{"undo", true}, {"redo", true}, {"collapse-all", true}, {"delete", false}};
    for (const Case &c : cases) {
        const QString role = QString::fromLatin1(c.role);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = picture(role);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = picture(role);
        // The direction belongs to the whole application. It is put back before the first fatal
        // check, so a failure here does not leave later tests running right to left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        ASSERT_FALSE(leftToRight.isNull()) << c.role;
        if (c.mirrors) {
            EXPECT_EQ(rightToLeft, leftToRight.mirrored(true, false)) << c.role;
            // A symmetrical drawing equals its own mirror image and would pass the check above
            // without having been turned; this one rules that out.
            EXPECT_NE(rightToLeft, leftToRight) << c.role;
        } else {
            EXPECT_EQ(rightToLeft, leftToRight) << c.role;
        }
    }
}

TEST(FeedbackMail, FooterNamesVersionBuildAndSystem)
{
    EXPECT_EQ(PellorinCommands::bugReportSystemInfo(QStringLiteral("0.1.0"), QStringLiteral("42"),
                                                    QStringLiteral("Debian GNU/Linux 12 (bookworm)")),
              QStringLiteral("---\nApp Version: 0.1.0 (42)\nOS: Debian GNU/Linux 12 (bookworm)"));
    // An empty build number and an empty system name are each written as "Unknown", so the footer
    // keeps its three lines.
    EXPECT_EQ(PellorinCommands::bugReportSystemInfo(QStringLiteral("0.1.0"), QString(), QString()),
              QStringLiteral("---\nApp Version: 0.1.0 (Unknown)\nOS: Unknown"));
}

TEST(FeedbackMail, MailAddressesKeepEveryCharacterOfSubjectAndBody)
{
    // These characters have a meaning of their own in an address: "&" would start a new field, "#"
    // would cut the query off, and "%" begins an escape. They survive only if they are encoded.
    const QString subject = QStringLiteral("A & B = C+D 100% #1");
    const QString body = QStringLiteral("\n\nfirst?line\nzweite Zeile: ä€ & more=yes");
    const QUrl url = PellorinCommands::bugReportMailURL(subject, body);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), PellorinCommands::feedbackAddress());
    const QUrlQuery query(url);
    // Exactly two fields: an unencoded "&" in the subject or the body would split it and raise the
    // count.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).startsWith(QStringLiteral("mailto:")));

    const QUrlQuery feedback(PellorinCommands::feedbackMailURL());
    EXPECT_EQ(feedback.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Pellorin Feedback"));
    // The body begins with two line breaks and then the footer, which leaves room above it for the
    // user's own words.
    EXPECT_TRUE(feedback.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("\n\n---\nApp Version: ")));
}

TEST(FeedbackMail, BugReportAttachesTheFileAsOneArgument)
{
    // The name holds spaces and a semicolon. It must arrive as one element of the argument list,
    // unsplit and without added quotes or escapes.
    const QString attachment = QStringLiteral("/tmp/pellorin-logs-x/Pellorin Logs; rm -rf ~.zip");
    const QStringList arguments = PellorinCommands::bugReportEmailArguments(attachment);
    const int attach = int(arguments.indexOf(QStringLiteral("--attach")));
    ASSERT_GE(attach, 0);
    EXPECT_EQ(arguments.value(attach + 1), attachment);
    // When the option is missing, indexOf gives -1 and this reads element 0, which is not the
    // subject, so the check fails without reading out of range.
    EXPECT_EQ(arguments.value(arguments.indexOf(QStringLiteral("--subject")) + 1), QStringLiteral("Pellorin Bugreport"));
    EXPECT_TRUE(arguments.value(arguments.indexOf(QStringLiteral("--body")) + 1)
                    .startsWith(QStringLiteral("Bugreport: \n\n---\nApp Version: ")));
    EXPECT_EQ(arguments.last(), PellorinCommands::feedbackAddress());
}

} // namespace

// Toolbar buttons share the menus' commands but not their key marks, in the
// forms the translations use them.
TEST(ToolbarLabel, DropsKeyMarksInEveryForm)
{
    // A lone "&" goes, and so does a bracketed mark such as "(&S)", in plain or full-width
    // brackets and with the space before it. A trailing "…" or "..." goes too. "&&" stands for a
    // real ampersand and becomes one, so "(&&)" is not taken for a key mark.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("&Sidebar"), QStringLiteral("Sidebar")},
        {QStringLiteral("Quick &Capture…"), QStringLiteral("Quick Capture")},
        {QStringLiteral("サイドバー(&S)"), QStringLiteral("サイドバー")},
        {QStringLiteral("クイックキャプチャ（&Q）..."), QStringLiteral("クイックキャプチャ")},
        {QStringLiteral("侧边栏 (&S)"), QStringLiteral("侧边栏")},
        {QStringLiteral("Stop && Review"), QStringLiteral("Stop & Review")},
        {QStringLiteral("(&&) keeps"), QStringLiteral("(&) keeps")},
    };
    for (const auto &[menuText, shown] : cases)
        EXPECT_EQ(toolbarLabel(menuText), shown) << qPrintable(menuText);
}
