// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window drawn by a real display server (run under xvfb-run): one
// picture per toolbar label mode, kept in the build folder for a look, and
// none of them blank.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/LocalizationManager.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Distinct colours in a sample of the picture: a blank or single-colour grab has one or two.
int colourCount(const QImage &image)
{
    // Reads one pixel in three along both axes, about a ninth of the picture, which is plenty for
    // telling a drawn window from a flat one. At 1280 by 800 that is 427 columns times 267 rows,
    // or 114009 samples. An empty image runs neither loop and counts 0, so it fails the thresholds
    // too.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// A small library: loose pages and a crawl folder.
void fillSmallLibrary(PellorinApp &app)
{
    const QString root = app.appState().libraryRootURL().toLocalFile();
    // The crawl's folder and its crawl.json go to disk before the items that name the folder are
    // saved to the store. The ASSERT macros leave only this function, which is why it returns
    // void.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Archiv/Sites/tides")));
    QFile manifest(root + QStringLiteral("/Archiv/Sites/tides/crawl.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write("{\"version\":1}");
    manifest.close();
    ModelContext &context = app.appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    const QStringList titles{QStringLiteral("Tide tables for the northern coast"), QStringLiteral("Harbour opening hours"),
                             QStringLiteral("Lighthouse history"), QStringLiteral("Tides: landing page"),
                             QStringLiteral("Tides: spring tides")};
    // Enough tags for the cloud to wrap over several rows.
    const QStringList words = QStringLiteral("tides coast harbour lighthouse maps sailing weather moon history "
                                             "navigation fishing ferries storms beaches cliffs birds charts "
                                             "almanac currents shipping islands estuary dunes reefs buoys")
                                  .split(QLatin1Char(' '));
    // Items 0 to 2 are loose pages in the Inbox. Items 3 and 4 share the folder "Sites/tides" and
    // the session "tides", and item 3 is the landing page. The list folds those two into one row,
    // so five items make four rows.
    for (int n = 0; n < titles.size(); ++n) {
        const bool crawled = n >= 3;
        // The 25 words are dealt out five to an item: item 0 takes words 0 to 4, item 4 takes
        // words 20 to 24. Adding "tides" to every item gives the cloud one tag that they all
        // share.
        QStringList tags = words.mid(n * 5, 5);
        tags << words.at(0);
        // The number is padded with zeros to twelve digits, so item 3 ends in "000000000003", the
        // identifier that openOnSmallLibrary() selects. The dates step back one minute per item,
        // which keeps them distinct.
        auto item = std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')),
                                           QStringLiteral("https://example.org/%1").arg(n), std::nullopt, titles.at(n),
                                           QStringList(), QStringLiteral("example.org"),
                                           QDateTime::currentDateTimeUtc().addSecs(-60 * n), tags);
        item->setPhysicalFolderPath(crawled ? QStringLiteral("Sites/tides") : QStringLiteral("Inbox"));
        item->setCrawlSessionID(crawled ? std::optional(QStringLiteral("tides")) : std::nullopt);
        item->setIsCrawlLandingPage(n == 3);
        item->setHasHtmlFormat(true);
        context.insert(item);
    }
    ASSERT_TRUE(context.save());
}

// The program on the small library, with the crawl's landing page chosen.
struct OpenProgram {
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
};

// Starts the program, fills its library and selects the landing page. The program goes into the
// caller's struct because the ASSERT macros need a void function. Callers wrap the call in
// ASSERT_NO_FATAL_FAILURE, since a failed assertion in here would otherwise not stop the test.
void openOnSmallLibrary(Recording &rec, OpenProgram &open)
{
    // The window type has to be installed before openMainWindow() asks for a window, and the
    // settings have to be in place before the program is built and starts with them.
    MainWindow::install();
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    open.app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    open.window = static_cast<MainWindow *>(open.app->openMainWindow());
    // The library's root and the store's context are used by fillSmallLibrary(), so the start has
    // to finish first.
    ASSERT_TRUE(waitUntil([&] { return open.app->appState().isInitialized(); }, 10000));
    fillSmallLibrary(*open.app);
    ItemListView *list = open.window->contentView()->itemList();
    // Four rows for five items: three loose pages and one row for the crawl. Waiting for exactly
    // this number means that the list has taken up the items and folded the crawl before the
    // selection is made.
    ASSERT_TRUE(waitUntil([&] { return list->model()->displayedRows().size() == 4; }, 10000));
    list->setSelectedItems({QStringLiteral("00000000-0000-4000-8000-000000000003")});
}

TEST(MainWindowScreenshot, EachToolbarModeDrawsTheWindow)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    Recording rec;
    OpenProgram open;
    // The selected item is a crawl's landing page in a folder with a crawl.json, which is why the
    // graph action is expected to be visible further down.
    ASSERT_NO_FATAL_FAILURE(openOnSmallLibrary(rec, open));
    MainWindow *window = open.window;
    EXPECT_TRUE(window->contentView()->graphAction()->isVisible());

    // The tag cloud takes the room the sidebar's lists leave, inside the
    // sidebar, and never shows part of a row of chips.
    auto *cloud = window->findChild<QListView *>(QStringLiteral("tagCloudList"));
    ASSERT_TRUE(cloud);
    // The sidebar is reached as the parent of the tags section. mapTo() below needs an ancestor of
    // the cloud as its target, so this has to stay a widget that contains the list.
    QWidget *sidebar = cloud->window()->findChild<QWidget *>(QStringLiteral("tagsSection"))->parentWidget();
    const auto cloudFits = [&] {
        const int bottom = cloud->mapTo(sidebar, QPoint(0, cloud->height())).y();
        if (bottom > sidebar->height())
            return false;
        // A chip is cut when it starts inside the viewport and ends outside it. QRect::bottom() is
        // the last pixel row inside the chip, hence the >=. In a viewport 200 high, a chip 20 high
        // at top 180 ends at 199 and fits, while one at top 190 ends at 209 and is cut. Chips that
        // start below the viewport don't count, as they are wholly out of sight.
        for (int row = 0; row < cloud->model()->rowCount(); ++row) {
            const QRect chip = cloud->visualRect(cloud->model()->index(row, 0));
            if (chip.top() < cloud->viewport()->height() && chip.bottom() >= cloud->viewport()->height())
                return false;
        }
        return true;
    };
    // The sidebar's layout settles over some turns of the event loop, so the check is repeated for
    // up to five seconds rather than made once.
    EXPECT_TRUE(waitUntil(cloudFits, 5000));
    // The lists above are short: the cloud uses the room below them, beyond the old 140 pixels.
    EXPECT_GT(cloud->height(), 200);

    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The window stays open through the three modes, so this also shows that a changed setting
    // reaches a toolbar that is already there.
    for (const char *mode : {"iconAndText", "iconOnly", "textOnly"}) {
        Settings::shared().setValue(QStringLiteral("toolbarDisplayMode"), QString::fromLatin1(mode));
        // Two turns of the event loop: the toolbar's relayout, then its paint.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        const QString path = folder + QStringLiteral("/main-window-") + QString::fromLatin1(mode) + QStringLiteral(".png");
        ASSERT_TRUE(picture.save(path)) << qPrintable(path);
        EXPECT_GT(colourCount(picture), 20) << mode;
        // The toolbar is measured by itself as well, because the rest of the window has colours
        // enough to hide a blank toolbar. Its threshold is lower, as it is a small strip with few
        // things in it.
        const QImage toolbar = window->toolbar()->grab().toImage();
        EXPECT_GT(colourCount(toolbar), 5) << mode;
    }
    Settings::shared().remove(QStringLiteral("toolbarDisplayMode"));
    window->close();
}

// The window in the longest, a CJK and a right-to-left language, as a person
// choosing them at the next launch sees it.
TEST(MainWindowScreenshot, TranslatedWindows)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto language : {AppLanguage::de, AppLanguage::ja, AppLanguage::ar}) {
        // The language is chosen and its translations are installed before the program is built,
        // so the window's texts and its direction are made in that language from the start.
        LocalizationManager::shared().setSelectedLanguage(language);
        LocalizationManager::shared().installTranslations();
        Recording rec;
        OpenProgram open;
        ASSERT_NO_FATAL_FAILURE(openOnSmallLibrary(rec, open));
        auto &app = open.app;
        MainWindow *window = open.window;
        window->resize(1280, 800);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Of the three languages only Arabic is written from right to left, so the other two must
        // leave the window in the usual direction.
        EXPECT_EQ(window->layoutDirection(), language == AppLanguage::ar ? Qt::RightToLeft : Qt::LeftToRight);
        const QImage picture = window->grab().toImage();
        const QString path = folder + QStringLiteral("/main-window-") + rawValue(language) + QStringLiteral(".png");
        ASSERT_TRUE(picture.save(path)) << qPrintable(path);
        EXPECT_GT(colourCount(picture), 20) << qPrintable(rawValue(language));
        // The root is read while the program still exists. The folder is removed after
        // app.reset(), so that the running program doesn't lose its store under its feet.
        const QString root = app->appState().libraryRootURL().toLocalFile();
        window->close();
        app.reset();
        // The next language's library starts empty.
        QDir(root).removeRecursively();
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    }
    // The manager is shared by the whole process, so the tests that run after this one get the
    // system's language back.
    LocalizationManager::shared().setSelectedLanguage(AppLanguage::system);
    LocalizationManager::shared().installTranslations();
}

// Arabic, with Latin, mixed and Arabic titles: each title, address and menu
// text reads in its own direction (a Latin title keeps its question mark and
// quote at its end), looked at in the pictures this leaves.
TEST(MainWindowScreenshot, ArabicWindowKeepsEachTitleInItsOwnDirection)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    LocalizationManager::shared().setSelectedLanguage(AppLanguage::ar);
    LocalizationManager::shared().installTranslations();
    MainWindow::install();
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    Recording rec;
    auto app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    auto *window = static_cast<MainWindow *>(app->openMainWindow());
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    window->resize(1280, 800);
    ModelContext &context = app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    const QStringList titles{QStringLiteral("What is the sea telling us?': Māori'"),
                             QStringLiteral("Whale strandings | القبائل تخشى نفوق الحيتان"),
                             QStringLiteral("ماذا يقول لنا البحر؟ (Māori)")};
    const QStringList addresses{QStringLiteral("https://news.example.org/sea?"), QStringLiteral("https://example.org/whales"),
                                QStringLiteral("https://مثال.example/البحر")};
    for (int n = 0; n < titles.size(); ++n) {
        // The identifiers end in b0, b1 and b2. The host is taken from the address,
        // "news.example.org" for the first one. None of the items has a crawl session, so the
        // three of them make three rows.
        auto item = std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-0000000000b%1").arg(n), addresses[n],
                                           std::nullopt, titles[n], QStringList(), QUrl(addresses[n]).host(),
                                           QDateTime::currentDateTimeUtc().addSecs(-60 * n), QStringList());
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        item->setHasHtmlFormat(true);
        context.insert(item);
    }
    ASSERT_TRUE(context.save());
    ItemListView *list = window->contentView()->itemList();
    ASSERT_TRUE(waitUntil([&] { return list->model()->displayedRows().size() == 3; }, 10000));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    // Each item is selected in turn, so its title appears in the detail column as well as in the
    // list. The two turns of the event loop let the new selection be laid out and painted before
    // the picture is taken.
    for (int n = 0; n < titles.size(); ++n) {
        list->setSelectedItems({QStringLiteral("00000000-0000-4000-8000-0000000000b%1").arg(n)});
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        const QString path = folder + QStringLiteral("/arabic-titles-%1.png").arg(n);
        ASSERT_TRUE(picture.save(path)) << qPrintable(path);
        EXPECT_GT(colourCount(picture), 20);
    }
    // The Help menu's About row, the program's name set apart in the Arabic sentence.
    QMenu *help = nullptr;
    // The menu is found by the object name of its last action, because its title is translated and
    // can't be compared with a fixed word. constLast() needs a list with at least one entry, so
    // this relies on the bar's menus having rows.
    for (QAction *action : window->menuBar()->actions()) {
        if (action->menu() && action->menu()->actions().constLast()->objectName() == QLatin1String("about"))
            help = action->menu();
    }
    ASSERT_TRUE(help);
    const QString about = help->actions().constLast()->text();
    // U+2068 opens a directional isolate and U+2069 closes it. Between them the Latin name is
    // ordered by itself and doesn't disturb the order of the Arabic words around it.
    EXPECT_TRUE(about.contains(QStringLiteral("\u2068Pellorin\u2069"))) << qPrintable(about);
    // popup() returns at once, unlike exec(), so the test can go on to wait for the menu and take
    // its picture.
    help->popup(window->mapToGlobal(QPoint(window->width() - 300, 30)));
    ASSERT_TRUE(waitUntil([&] { return help->isVisible(); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(help->grab().toImage().save(folder + QStringLiteral("/arabic-help-menu.png")));
    help->close();
    window->close();
    const QString root = app->appState().libraryRootURL().toLocalFile();
    app.reset();
    QDir(root).removeRecursively();
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    LocalizationManager::shared().setSelectedLanguage(AppLanguage::system);
    LocalizationManager::shared().installTranslations();
}

} // namespace
