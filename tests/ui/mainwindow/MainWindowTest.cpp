// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's main window offscreen on a small library: its columns, the
// toolbar and its settings, the restored sidebar choice, the item and crawl
// menus with their actions on disk and in the store, the delete
// confirmation, the requests it answers, and the crawl graph mode.
#include "RecordingServices.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLanguage.h"
#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include <QListView>
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/itemdetail/ItemDetailView.h"
#include "Pellorin/ui/mainwindow/ItemDetailPlaceholder.h"
#include "Pellorin/ui/mainwindow/ItemRenameSheet.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphCanvas.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/core/Mnemonics.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), CrawlerWindowView::install(), true);

// Pads the number with zeros to twelve digits, so uuidOf(7) ends in "000000000007". Tests name an
// item by its small number and get the same identifier each time, without keeping the item itself.
QString uuidOf(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// What add() needs to make an item. Tests fill it by position, as in {1, "Landing", "Sites/tides",
// session, true}, so the order of the fields matters. With a number and a title alone it describes
// a loose page in the Inbox that has HTML and no Markdown.
struct Page {
    int number;
    QString title;
    QString folder = QStringLiteral("Inbox");
    std::optional<QString> session;
    bool landing = false;
    bool html = true;
    bool markdown = false;
};

// How many letters a menu text marks as keys: "&x" marks x, "&&" shows an "&".
int keyMarks(const QString &text)
{
    // Trace: "&File" counts 1, "Tom && Jerry" counts 0 and "Save && &Quit" counts 1. An "&" at the
    // very end has nothing to mark, and the loop stops before it.
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            ++marks;
        // Skips the character after the "&". Without this the second half of "&&" would be read as
        // the start of a new mark.
        ++i;
    }
    return marks;
}

// The faults of a menu and its submenus, opened as a person opens them: a row
// without its one key, two rows on one key. Rows that show a name as it is
// (a language, a folder) must mark no key at all.
void collectKeyFaults(QMenu &menu, const QString &path, const QSet<QString> &names, QStringList &faults)
{
    // Slots tied to this signal get to fill or refresh the menu before its rows are read, as they
    // would when it opens on the screen.
    emit menu.aboutToShow();
    // Maps each key to the row that took it first in this menu. The map is local to the call, so a
    // submenu may use the keys of its parent again, and only rows shown side by side compete.
    QHash<QString, QString> keys;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString shown = withoutMnemonics(action->text());
        const QString where = path + QStringLiteral(" > ") + action->text();
        // The names are compared with the text as it is shown. A folder whose row text is "Tom &&
        // Jerry" is therefore found under "Tom & Jerry", and no key is expected of it.
        const int expected = names.contains(shown) ? 0 : 1;
        if (keyMarks(action->text()) != expected)
            faults << where + QStringLiteral(": %1 keys").arg(keyMarks(action->text()));
        // mnemonic() turns "&Copy" and "&Cut" alike into Alt+C, which makes them equal here. A
        // text without a mark gives an empty sequence. Such rows are left out of the comparison,
        // or two folder names in one menu would count as a clash.
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        if (!key.isEmpty() && keys.contains(key))
            faults << where + QStringLiteral(": same key as ") + keys.value(key);
        keys.insert(key, action->text());
        // The path grows with each level, so a fault deep in a submenu is reported with the titles
        // that lead to it.
        if (action->menu())
            collectKeyFaults(*action->menu(), where, names, faults);
    }
}

// Returns the faults as a list rather than a bool, so that comparing it with an empty QStringList
// prints each faulty row when a test fails.
QStringList keyFaults(QMenu &menu, const QString &label, const QSet<QString> &names = {})
{
    QStringList faults;
    collectKeyFaults(menu, label, names, faults);
    return faults;
}

// Gives each test a running program with its main window on an empty library. The helpers put
// items into the store and onto the disk, then wait for the list to catch up. Tests act through
// the window's own actions and notifications and check the store, the folders and the widgets
// afterwards.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings outlive a single program, so a library or a sidebar choice left by an earlier
        // test is dropped before the new program starts and reads them.
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        Settings::shared().remove(QStringLiteral("lastSidebarSelection"));
        // The onboarding sheet has its own test; elsewhere it would sit over the window.
        Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);
        app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
        window = static_cast<MainWindow *>(app->openMainWindow());
        // The view, the root and the store's context are used from here on and need a finished
        // start. When this assertion fails, GoogleTest doesn't run the test's body.
        ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
        view = window->contentView();
        root = app->appState().libraryRootURL().toLocalFile();
    }
    void TearDown() override
    {
        // A failed assertion can leave a test with a dialog still open. Open dialogs are closed
        // while the program they belong to still exists.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(widget))
                widget->close();
        }
        // The order matters: the program goes first, then its settings and its folder, so nothing
        // still works on the library while it is being removed.
        app.reset();
        Settings::shared().remove(QStringLiteral("hasCompletedOnboarding"));
        Settings::shared().remove(QStringLiteral("toolbarDisplayMode"));
        Settings::shared().remove(QStringLiteral("showCrawlerButton"));
        // Each test starts on an empty library: its store goes with it.
        QDir(root).removeRecursively();
    }

    // The store's main context, the one the tests write through. It is reached through the running
    // program, so it can be used from the end of SetUp() until TearDown() drops the program.
    ModelContext &context() { return app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext(); }

    // Puts one item into the store and then onto the disk, with its folder and its meta.json, so
    // that tests of moving, renaming and deleting find both sides. The checks are EXPECT and not
    // ASSERT because ASSERT can't be used in a function that returns a value.
    std::shared_ptr<Item> add(const Page &page)
    {
        // A higher number gets a later date, so item 3 is about two seconds newer than item 1 even
        // when both are added within the same moment.
        auto item = std::make_shared<Item>(uuidOf(page.number), QStringLiteral("https://example.org/%1").arg(page.number),
                                           std::nullopt, page.title, QStringList(), QStringLiteral("example.org"),
                                           QDateTime::currentDateTimeUtc().addSecs(page.number), QStringList());
        item->setPhysicalFolderPath(page.folder);
        item->setCrawlSessionID(page.session);
        item->setIsCrawlLandingPage(page.landing);
        item->setHasHtmlFormat(page.html);
        item->setHasMarkdownFormat(page.markdown);
        context().insert(item);
        EXPECT_TRUE(context().save());
        EXPECT_TRUE(FileStructureManager::shared().createItemDirectory(*item, page.folder));
        EXPECT_TRUE(FileStructureManager::shared().writeMetadata(*item));
        return item;
    }

    // Makes a folder below "Archiv", with its parents, and puts a crawl.json in it. The content is
    // a bare stub that marks the folder as a crawl's. Tests that need a manifest that can be read
    // and drawn call writeCrawlManifest() later.
    void crawlFolder(const QString &relative)
    {
        const QString folder = root + QStringLiteral("/Archiv/") + relative;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile manifest(folder + QStringLiteral("/crawl.json"));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write("{\"version\":1}");
    }

    // A readable crawl.json naming the item folders below the crawl folder,
    // each page under its item's address.
    void writeCrawlManifest(const QString &crawl)
    {
        // The pages are gathered from the item folders on the disk, so add() has to run first: it
        // writes the meta.json that each entry is read from. The argument is an absolute path,
        // unlike the one crawlFolder() takes. Sorting by name keeps the order of the pages the
        // same from run to run.
        QJsonArray pages;
        for (const QFileInfo &entry : QDir(crawl).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile meta(entry.filePath() + QStringLiteral("/meta.json"));
            ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
            const QJsonObject sidecar = QJsonDocument::fromJson(meta.readAll()).object();
            pages.append(QJsonObject{{QStringLiteral("url"), sidecar.value(QStringLiteral("url"))},
                                     {QStringLiteral("finalURL"), sidecar.value(QStringLiteral("url"))},
                                     {QStringLiteral("itemUUID"), sidecar.value(QStringLiteral("uuid"))},
                                     {QStringLiteral("itemDirName"), entry.fileName()},
                                     {QStringLiteral("depth"), 0}});
        }
        // The head of the file comes from the program's own CrawlManifest, so it follows that
        // type's format. Only the pages are laid in by hand, and insert() replaces a "pages" value
        // that toJson() may have written.
        CrawlManifest manifest;
        manifest.sessionID = QStringLiteral("s");
        manifest.startURL = QStringLiteral("https://example.org/1");
        manifest.configuration.startURL = QUrl(manifest.startURL);
        manifest.createdAt = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        QJsonObject json = manifest.toJson();
        json.insert(QStringLiteral("pages"), pages);
        QFile file(crawl + QStringLiteral("/crawl.json"));
        // Truncate drops the stub that crawlFolder() left in the same place.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(json).toJson());
        // Closing writes out what is still buffered. The file is read again two lines further down
        // and would otherwise be short.
        file.close();
        // Reading the file back with the program's own reader makes a wrong manifest fail here,
        // with the reader's message, and not later as a graph that doesn't appear.
        const auto readBack = CrawlManifest::read(crawl);
        ASSERT_TRUE(readBack) << qPrintable(readBack.error());
    }

    ItemListView &list() { return *view->itemList(); }
    // Waits until the list shows this many rows. Rows are not items: the pages of a crawl with a
    // landing page share one, so two crawl pages and one loose page make two rows.
    bool listShows(int rows) { return waitUntil([&] { return list().model()->displayedRows().size() == rows; }, 10000); }

    // The rows as a person reads them, with "-" for a separator. Since separators are kept, a
    // position in this list is also the position in menu.actions(), and tests pick actions by it.
    QStringList menuTexts(const QMenu &menu)
    {
        QStringList texts;
        for (QAction *action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : withoutMnemonics(action->text()));
        return texts;
    }

    // Answers the next modal or window-modal dialog with the button of this text.
    void answerNextDialog(const QString &button, bool tickCheckBox = false)
    {
        QTimer::singleShot(0, view, [button, tickCheckBox] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                if (tickCheckBox && box->checkBox())
                    box->checkBox()->setChecked(true);
                for (QAbstractButton *candidate : box->buttons()) {
                    if (candidate->text() == button) {
                        candidate->click();
                        return;
                    }
                }
            }
        });
    }

    // Waits up to two seconds for a visible message box with this object name. The result is null
    // when none comes, so callers assert on it before they use it.
    QMessageBox *openMessageBox(const QString &name)
    {
        QMessageBox *found = nullptr;
        waitUntil([&] {
            // Cleared at the start of each attempt, so the result comes from the latest look at
            // the windows and not from a box seen earlier.
            found = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == name && widget->isVisible())
                    found = qobject_cast<QMessageBox *>(widget);
            }
            return found != nullptr;
        }, 2000);
        return found;
    }

    // Compares the whole text of the button and returns null when none matches. Callers click the
    // result directly, so the name they pass has to be exactly what the box shows.
    static QAbstractButton *buttonOf(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // Declared before the program, which is built with services taken from it. Members are
    // destroyed in reverse order, so this one outlives the program even if TearDown() didn't drop
    // it first.
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
    ContentView *view = nullptr;
    QString root;
};

TEST_F(MainWindowTest, ShowsThreeColumnsWithRowsAndTheScopeInTheSearchPrompt)
{
    add({1, QStringLiteral("First")});
    add({2, QStringLiteral("Second")});
    ASSERT_TRUE(listShows(2));
    QSplitter *splitter = view->splitter();
    ASSERT_EQ(splitter->count(), 3);
    EXPECT_EQ(splitter->widget(0), view->sidebar());
    EXPECT_EQ(splitter->widget(1), view->itemList());
    EXPECT_TRUE(qobject_cast<ItemDetailPlaceholder *>(view->detailContent()));
    EXPECT_EQ(view->searchField()->placeholderText(), QStringLiteral("Search All Items"));
    EXPECT_EQ(view->searchField()->parentWidget(), window->toolbar());
    // A column that is folded or squeezed would have a size of 0 or close to it. The 200 pixels
    // show that all three open at a usable width.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(splitter->sizes().at(i), 200) << i;

    // Choosing a row shows it in the detail column; the toolbar's Delete follows the choice.
    EXPECT_FALSE(view->deleteAction()->isEnabled());
    list().setSelectedItems({uuidOf(2)});
    ASSERT_TRUE(view->selectedItem());
    EXPECT_EQ(view->selectedItem()->title(), QStringLiteral("Second"));
    auto *detail = qobject_cast<ItemDetailView *>(view->detailContent());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->item(), view->selectedItem());
    EXPECT_EQ(detail->tabs()->item(), view->selectedItem()) << "the item's viewers show it";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Second"));
    EXPECT_TRUE(view->deleteAction()->isEnabled());

    // Typing goes to the list; neither typing nor focus drops the options over the columns.
    view->searchField()->setText(QStringLiteral("First"));
    EXPECT_EQ(list().searchText(), QStringLiteral("First"));
    EXPECT_FALSE(view->searchOptions()->isVisible());
    view->searchField()->clear();
    // A widget has the focus only while its window is the active one, so the window is activated
    // and waited for before the field's focus is checked.
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    view->searchField()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return view->searchField()->hasFocus(); }));
    EXPECT_FALSE(view->searchOptions()->isVisible());

    // The field's options button drops them down, lined up under the field's right edge;
    // a narrower view offers the scope switch.
    view->setSelectedFilter(SidebarFilter::unread);
    EXPECT_EQ(view->searchField()->placeholderText(), QStringLiteral("Search Unread"));
    view->searchOptionsAction()->trigger();
    ASSERT_TRUE(view->searchOptions()->isVisible());
    EXPECT_TRUE(view->searchOptions()->showsScopeToggle());
    EXPECT_GE(view->searchOptions()->width(), 220);
    const QWidget *panel = view->searchOptions();
    // The panel and the field have different parents, so their right edges are both mapped into
    // the window before they are compared.
    const int panelRight = panel->mapTo(window, QPoint(panel->width(), 0)).x();
    const int fieldRight = view->searchField()->mapTo(window, QPoint(view->searchField()->width(), 0)).x();
    EXPECT_EQ(panelRight, fieldRight);
    // Escape in the field folds them; so does work elsewhere.
    QTest::keyClick(view->searchField(), Qt::Key_Escape);
    EXPECT_FALSE(view->searchOptions()->isVisible());
    view->searchOptionsAction()->trigger();
    ASSERT_TRUE(view->searchOptions()->isVisible());
    // The focus goes to the list without a click. This covers folding by a change of focus, apart
    // from folding by the mouse, which comes next.
    view->itemList()->listView()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return !view->searchOptions()->isVisible(); }));
    // A click inside them keeps them; one where nothing takes the focus folds them.
    view->searchOptionsAction()->trigger();
    ASSERT_TRUE(view->searchOptions()->isVisible());
    QTest::mouseClick(view->searchOptions(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(view->searchOptions()->isVisible());
    // The spacer is an empty stretch of the toolbar. Clicking it moves no focus, so the panel has
    // to notice the click itself. The spacer needs some width, or the click would have nothing to
    // land on.
    auto *spacer = window->toolbar()->findChild<QWidget *>(QStringLiteral("toolbarSpacer"));
    ASSERT_TRUE(spacer && spacer->width() > 0);
    QTest::mouseClick(spacer, Qt::LeftButton, {}, spacer->rect().center());
    EXPECT_FALSE(view->searchOptions()->isVisible());
    // The button has to follow when the panel folds by itself. Otherwise it would stay pressed,
    // and the next trigger would switch it the wrong way.
    EXPECT_FALSE(view->searchOptionsAction()->isChecked());
    // Back to the whole library, so the searches below are not limited to unread items.
    view->setSelectedFilter(SidebarFilter::allItems);

    // A search that finds nothing says so with the words searched, and where else to look.
    QLabel *empty = view->itemList()->emptySearchNotice();
    EXPECT_FALSE(empty->isVisible());
    view->searchField()->setText(QStringLiteral("Nowhere to be found"));
    ASSERT_TRUE(waitUntil([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->text(), QStringLiteral("No results for “Nowhere to be found”.\nTo look inside the saved pages too, "
                                            "turn on “Search page content” in the search options."));
    // "Sec" matches the title "Second", so the list has a row again and the notice has to go.
    view->searchField()->setText(QStringLiteral("Sec"));
    ASSERT_TRUE(waitUntil([&] { return !list().model()->displayedRows().isEmpty(); }));
    EXPECT_FALSE(empty->isVisible());
    view->searchField()->clear();
    // "/" in the list takes the focus to the search field and types nothing.
    QTest::keyClick(view->itemList()->listView(), Qt::Key_Slash);
    EXPECT_TRUE(view->searchField()->hasFocus());
    EXPECT_TRUE(view->searchField()->text().isEmpty());
}

// The first start's empty library says how to capture; the first item takes its place.
TEST_F(MainWindowTest, AnEmptyLibrarySaysHowToCapture)
{
    window->show();
    // This notice is about a library without items. The notice for a search without results is a
    // different label, checked in the test above.
    QLabel *notice = view->itemList()->emptyLibraryNotice();
    ASSERT_TRUE(waitUntil([&] { return notice->isVisible(); })) << "an empty white list";
    // The shortcut is compared in the form the platform shows it, so the test doesn't depend on
    // how Ctrl+N is spelled there.
    EXPECT_TRUE(notice->text().contains(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("pellorin:")));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("extension")));
    add({1, QStringLiteral("First")});
    ASSERT_TRUE(listShows(1));
    EXPECT_TRUE(waitUntil([&] { return !notice->isVisible(); }));
    // A folder that holds nothing is no empty library.
    view->setSelectedFilter(SidebarFilter::favorites);
    ASSERT_TRUE(waitUntil([&] { return list().model()->displayedRows().isEmpty(); }));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(MainWindowTest, RestoresTheStoredSidebarChoice)
{
    struct Row {
        QByteArray stored;
        SidebarFilter filter;
        std::optional<QString> path;
        QString prompt;
    };
    // The cases in order: nothing stored, a filter, a folder with its slashes escaped as "\/", a
    // collection with plain slashes, a kind of choice that falls back to All Items, and text that
    // is no valid JSON and falls back too. For a path the prompt uses the last part, so
    // "/lib/Archiv/Recipes" gives "Search Recipes".
    const Row rows[] = {
        {QByteArray(), SidebarFilter::allItems, std::nullopt, QStringLiteral("Search All Items")},
        {R"({"filter":{"_0":"Favorites"}})", SidebarFilter::favorites, std::nullopt, QStringLiteral("Search Favorites")},
        {R"({"archivFolder":{"_0":"\/lib\/Archiv\/Recipes"}})", SidebarFilter::allItems, QStringLiteral("/lib/Archiv/Recipes"),
         QStringLiteral("Search Recipes")},
        {R"({"collection":{"_0":"/lib/Collections/Work"}})", SidebarFilter::allItems, QStringLiteral("/lib/Collections/Work"),
         QStringLiteral("Search Work")},
        {R"({"smartCollection":{"_0":"abc"}})", SidebarFilter::allItems, std::nullopt, QStringLiteral("Search All Items")},
        {"{broken", SidebarFilter::allItems, std::nullopt, QStringLiteral("Search All Items")},
    };
    for (const Row &row : rows) {
        // The first case removes the key instead of storing an empty value, because a first start
        // has no such key at all.
        if (row.stored.isEmpty())
            Settings::shared().remove(QStringLiteral("lastSidebarSelection"));
        else
            Settings::shared().setValue(QStringLiteral("lastSidebarSelection"), row.stored);
        // The choice is restored while the view is being built, so the setting has to be stored
        // before this line. Each case builds a view of its own on the same program state and drops
        // it at the end of the pass.
        ContentView restored(app->appState(), [](const QString &) {});
        EXPECT_EQ(restored.selectedFilter(), row.filter) << row.stored.constData();
        EXPECT_EQ(restored.selectedCollectionPath(), row.path) << row.stored.constData();
        EXPECT_EQ(restored.searchPrompt(), row.prompt) << row.stored.constData();
        // The list has to get the restored choice as well. If it didn't, the prompt would name one
        // folder while the rows came from another.
        EXPECT_EQ(restored.itemList()->scope().filter, row.filter);
        EXPECT_EQ(restored.itemList()->scope().collection, row.path);
        EXPECT_EQ(restored.isScopedToSelection(), row.filter != SidebarFilter::allItems || row.path.has_value());
    }
    Settings::shared().remove(QStringLiteral("lastSidebarSelection"));
}

TEST_F(MainWindowTest, SidebarFolderScopesTheListAndTheBackButtonReturns)
{
    add({1, QStringLiteral("In Work"), QStringLiteral("Work")});
    add({2, QStringLiteral("In Inbox")});
    add({3, QStringLiteral("In Travel"), QStringLiteral("Travel")});
    ASSERT_TRUE(listShows(3));
    LibrarySidebar *sidebar = view->sidebar();
    const QString work = root + QStringLiteral("/Archiv/Work");
    // The folders came into being through add(), not through the sidebar, so it is told to read
    // them again. Its row is waited for, because the click needs a valid index.
    NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    ASSERT_TRUE(waitUntil([&] { return sidebar->model()->folderIndex(work).isValid(); }, 5000));

    // A click on the folder's row: the list shows that folder under All Items, and the choice is kept.
    const QRect row = sidebar->treeView()->visualRect(sidebar->model()->folderIndex(work));
    QTest::mouseClick(sidebar->treeView()->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
    EXPECT_EQ(view->selectedCollectionPath(), work);
    EXPECT_EQ(view->selectedFilter(), SidebarFilter::allItems);
    EXPECT_EQ(list().scope().collection, work);
    EXPECT_EQ(view->searchPrompt(), QStringLiteral("Search Work"));
    EXPECT_EQ(SidebarSelection::loadPersisted(), SidebarSelection::archivFolder(work));
    ASSERT_TRUE(listShows(1));

    // The item list's way into another folder and back again.
    NotificationCenter::shared().post(QStringLiteral("NavigateToArchivFolder"),
                                      {{QStringLiteral("object"), root + QStringLiteral("/Archiv/Travel")}});
    EXPECT_EQ(list().scope().collection, root + QStringLiteral("/Archiv/Travel"));
    EXPECT_EQ(app->appState().itemListBackTargetDescription(), QStringLiteral("Work"));
    NotificationCenter::shared().post(QStringLiteral("NavigateItemListBack"));
    EXPECT_EQ(list().scope().collection, work);
    EXPECT_EQ(app->appState().itemListBackTargetDescription(), QString());
    Settings::shared().remove(QStringLiteral("lastSidebarSelection"));
}

TEST_F(MainWindowTest, ColumnTogglesCollapseAndRestore)
{
    QSplitter *splitter = view->splitter();
    // The list column is folded by giving it a width of 0 in the splitter, while the sidebar below
    // is hidden as a widget. That is why the two halves of this test check different things.
    view->listToggleAction()->trigger();
    EXPECT_EQ(view->listColumnVisibility(), ContentView::ColumnVisibility::detailOnly);
    EXPECT_EQ(splitter->sizes().at(1), 0);
    view->listToggleAction()->trigger();
    EXPECT_EQ(view->listColumnVisibility(), ContentView::ColumnVisibility::automatic);
    // The exact width after unfolding may vary, so the test holds it to a range from 200 to 400
    // pixels.
    EXPECT_GE(splitter->sizes().at(1), 200);
    EXPECT_LE(splitter->sizes().at(1), 400);

    view->sidebarToggleAction()->trigger();
    EXPECT_EQ(view->columnVisibility(), ContentView::ColumnVisibility::doubleColumn);
    EXPECT_FALSE(view->sidebar()->isVisible());
    view->sidebarToggleAction()->trigger();
    EXPECT_EQ(view->columnVisibility(), ContentView::ColumnVisibility::all);
    EXPECT_TRUE(view->sidebar()->isVisible());

    EXPECT_EQ(view->sidebarToggleAction()->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(view->listToggleAction()->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_L));
}

TEST_F(MainWindowTest, ToolbarFollowsItsSettingsAtOnce)
{
    // Gives no value when the toolbar has no such button. The same helper therefore checks the
    // style of a button here and, further down, whether the button is there at all.
    const auto styleOf = [&](const char *name) {
        QToolButton *button = window->toolbarButton(QString::fromLatin1(name));
        return button ? std::optional(button->toolButtonStyle()) : std::nullopt;
    };
    // Every button, the shared menu commands and the widget-placed Crawler alike.
    const char *buttons[] = {"toggleSidebar", "toggleItemList", "itemListSort", "toolbarQuickURL", "OpenQuickCapture",
                             "toolbarCrawler", "toolbarDelete"};
    // The mode with icons and words comes last on purpose. The resizing below starts from it and
    // expects the words to come back once there is room.
    const std::pair<const char *, Qt::ToolButtonStyle> modes[] = {
        {"iconOnly", Qt::ToolButtonIconOnly},
        {"textOnly", Qt::ToolButtonTextOnly},
        {"iconAndText", Qt::ToolButtonTextBesideIcon},
    };
    for (const auto &[mode, style] : modes) {
        Settings::shared().setValue(QStringLiteral("toolbarDisplayMode"), QString::fromLatin1(mode));
        for (const char *name : buttons)
            EXPECT_EQ(styleOf(name), style) << name << " in " << mode;
        // The detail pane's own controls, placed in the window's toolbar, follow too.
        const auto *favorite = view->detailToolbarControls()->findChild<QToolButton *>(QStringLiteral("detail-favorite"));
        ASSERT_TRUE(favorite);
        EXPECT_EQ(favorite->toolButtonStyle(), style) << mode;
    }

    // Too narrow for the words, the buttons show icons alone and the search
    // field stays in the toolbar; given the room again, the words come back.
    QWidget *search = view->searchField();
    // Narrow, wide, narrow: the third pass shows that the words also go away again after they have
    // come back. The search field's right edge is compared with the toolbar's width because a
    // field pushed past the end could still count as visible.
    for (const auto &[width, style] : {std::pair{860, Qt::ToolButtonIconOnly}, std::pair{1500, Qt::ToolButtonTextBesideIcon},
                                       std::pair{860, Qt::ToolButtonIconOnly}}) {
        window->resize(width, 800);
        EXPECT_TRUE(waitUntil([&] {
            return styleOf("toolbarQuickURL") == style && search->isVisible()
                   && search->mapTo(window->toolbar(), QPoint(search->width(), 0)).x() <= window->toolbar()->width();
        }, 5000)) << width << ": search field's right edge at "
                  << search->mapTo(window->toolbar(), QPoint(search->width(), 0)).x() << " of "
                  << window->toolbar()->width();
    }
    window->resize(1200, 800);

    // Quick Capture is the menu's action itself: one action, one Ctrl+N.
    QToolButton *quickCapture = window->toolbarButton(QStringLiteral("OpenQuickCapture"));
    ASSERT_TRUE(quickCapture);
    // Comparing the pointers proves that there is one action and not two alike. Two actions with
    // the same shortcut in one window would make it ambiguous, and Qt would then trigger neither
    // of them.
    EXPECT_EQ(quickCapture->defaultAction(), window->menuBar()->findChild<QAction *>(QStringLiteral("OpenQuickCapture")));
    EXPECT_TRUE(view->deleteAction()->shortcut().isEmpty());

    // The setting takes away the button in the toolbar only. The command in the menu has to stay,
    // or the crawler could no longer be opened from there.
    Settings::shared().setValue(QStringLiteral("showCrawlerButton"), false);
    EXPECT_FALSE(styleOf("toolbarCrawler"));
    EXPECT_TRUE(window->menuBar()->findChild<QAction *>(QStringLiteral("OpenCrawlerWindow"))->isVisible());
    app->appState().setShowDeleteButton(false);
    EXPECT_FALSE(styleOf("toolbarDelete"));
    app->appState().setShowDeleteButton(true);
    EXPECT_TRUE(styleOf("toolbarDelete"));
    // Graph is there only inside a crawl folder.
    EXPECT_FALSE(styleOf("toolbarGraph"));
}

TEST_F(MainWindowTest, TheDetailControlsStayInTheToolbarDisabledWithoutASelection)
{
    ASSERT_TRUE(qobject_cast<ItemDetailPlaceholder *>(view->detailContent()));
    QWidget *controls = view->detailToolbarControls();
    EXPECT_EQ(controls->parentWidget(), window->toolbar());
    // Lists the texts of the buttons that are not hidden and checks on the way that each is
    // disabled. isHidden() asks about the button itself, whatever the state of its parents. Only
    // direct children are taken, so buttons nested inside other controls don't get into the list.
    const auto shown = [&] {
        QStringList texts;
        for (QToolButton *button : controls->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (button->isHidden())
                continue;
            EXPECT_FALSE(button->isEnabled()) << qPrintable(button->text());
            texts << button->text();
        }
        return texts;
    };
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Favorite"), QStringLiteral("Mark Read"), QStringLiteral("Options")}));
    // No button was hidden in the first list, so each is shown unless its setting says otherwise.
    // The settings change while the window is open, and the list has to follow at once.
    Settings::shared().setValue(QStringLiteral("showMarkReadButton"), false);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Favorite"), QStringLiteral("Options")}));
    Settings::shared().setValue(QStringLiteral("showFavoriteButton"), false);
    Settings::shared().setValue(QStringLiteral("showOptionsButton"), false);
    EXPECT_TRUE(shown().isEmpty());
    // TearDown() doesn't remove these three keys, so the test does it here. Left behind, they
    // would hide the buttons in later tests.
    for (const char *key : {"showMarkReadButton", "showFavoriteButton", "showOptionsButton"})
        Settings::shared().remove(QString::fromLatin1(key));
}

TEST_F(MainWindowTest, EveryMenuRowMarksOneKeyOfItsOwn)
{
    crawlFolder(QStringLiteral("Sites/tides"));
    // A folder's own "&" is shown, never taken for a key.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Archiv/Tom & Jerry")));
    const QString session = QStringLiteral("session-1");
    const auto landing = add({1, QStringLiteral("Landing"), QStringLiteral("Sites/tides"), session, true});
    const auto page = add({2, QStringLiteral("Second"), QStringLiteral("Sites/tides"), session});
    const auto loose = add({3, QStringLiteral("Loose & Found"), QStringLiteral("Inbox"), std::nullopt, false, true, true});
    // Three items, two rows: the landing page stands for both pages of the crawl, and the loose
    // item has a row of its own.
    ASSERT_TRUE(listShows(2));
    const CrawlGroupInfo group = list().crawlGroupsByLandingUUID().value(uuidOf(1));

    // The menu bar: its titles, then every menu and submenu below them.
    QSet<QString> names;
    // Languages are listed under their own names, which carry no key. They are collected here so
    // that keyFaults() expects none on those rows.
    for (AppLanguage language : allAppLanguages())
        names.insert(displayName(language));
    // A throwaway menu that borrows the actions of the menu bar, so the same walk that checks a
    // menu also checks the bar's titles against each other. addActions() doesn't take ownership,
    // so the bar keeps its actions when this menu goes.
    QMenu bar;
    bar.addActions(window->menuBar()->actions());
    EXPECT_EQ(keyFaults(bar, QStringLiteral("menu bar"), names), QStringList());
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    // The first letters of Capture and Collection clash, so Collection marks its "o". That leaves
    // F, E, V, I, C, O, W and H, eight different keys.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Item", "&Capture", "C&ollection", "&Window",
                                   "&Help"}));

    // The item list's menus: one item, a page of a crawl, several items, a shown crawl.
    QMenu one, crawlPage, several, crawl;
    // The choice of items decides the kind of menu. A page inside a crawl gets an item's menu,
    // while the landing page alone stands for the whole crawl and gets the crawl's.
    view->fillContextMenu(one, {loose});
    view->fillContextMenu(crawlPage, {page});
    view->fillContextMenu(several, {loose, page});
    view->fillContextMenu(crawl, {landing});
    for (const CrawlMoveTarget &target : view->crawlMoveTargets(group))
        names.insert(target.display);
    // Without this folder among the targets, the checks on its "&" below would have nothing to
    // look at.
    ASSERT_TRUE(names.contains(QStringLiteral("Tom & Jerry")));
    for (const auto &[menu, label] : {std::pair{&one, "one item"}, std::pair{&crawlPage, "crawl page"},
                                      std::pair{&several, "several items"}, std::pair{&crawl, "crawl"}})
        EXPECT_EQ(keyFaults(*menu, QString::fromLatin1(label), names), QStringList());
    QStringList moveRows;
    for (QAction *entry : crawl.actions()) {
        if (entry->menu() && withoutMnemonics(entry->text()) == QStringLiteral("Move To")) {
            // The raw text is collected, with its marks, because the doubled "&&" is exactly what
            // the next check looks for.
            for (QAction *row : entry->menu()->actions())
                moveRows << row->text();
        }
    }
    EXPECT_TRUE(moveRows.contains(QStringLiteral("Tom && Jerry"))) << moveRows.join(u'|').toStdString();

    // The sort menu of the toolbar and the detail pane's options for a crawl page.
    EXPECT_EQ(keyFaults(*window->findChild<QMenu *>(QStringLiteral("sortMenu")), QStringLiteral("sort")), QStringList());
    // The options menu belongs to the item in the detail column, so the page has to be chosen
    // before the menu is checked.
    view->setSelectedItem(page);
    EXPECT_EQ(keyFaults(*window->findChild<QMenu *>(QStringLiteral("detailOptionsMenu")), QStringLiteral("options")), QStringList());

    // The sidebar's menus for a filter with hidden neighbours, a folder and a collection.
    LibrarySidebar &sidebar = *view->sidebar();
    // Hidden filters add rows to the sidebar's menu that bring them back. Two are hidden, so these
    // rows are also compared with each other. They count as names below and must not mark a key.
    sidebar.state().hideFilter(SidebarFilter::unread);
    sidebar.state().hideFilter(SidebarFilter::recent);
    QMenu filter, folder, collection;
    sidebar.fillFilterMenu(filter, SidebarFilter::favorites);
    sidebar.fillFolderMenu(folder, ArchivFolder{QUuid::createUuid(), root + QStringLiteral("/Archiv/Tom & Jerry"),
                                                QStringLiteral("Tom & Jerry")});
    sidebar.fillCollectionMenu(collection, {QStringLiteral("Reading"), QStringLiteral("Reading"), std::nullopt});
    const QSet<QString> shownFilters{QStringLiteral("Show 'Recent'"), QStringLiteral("Show 'Unread'")};
    for (const auto &[menu, label] : {std::pair{&filter, "filter"}, std::pair{&folder, "folder"},
                                      std::pair{&collection, "collection"}})
        EXPECT_EQ(keyFaults(*menu, QString::fromLatin1(label), shownFilters), QStringList());
    sidebar.state().showAllFilters();
}

TEST_F(MainWindowTest, ButtonsShowTheirAmpersand)
{
    NotificationCenter::shared().post(QStringLiteral("OpenCrawlerWindow"));
    QWidget *crawler = app->window(QStringLiteral("crawler"));
    ASSERT_TRUE(crawler);
    auto *stop = crawler->findChild<QPushButton *>(QStringLiteral("crawlStopAndReview"));
    ASSERT_TRUE(stop);
    // What the button draws and reads out: its "&" as a word, and no key.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name), QStringLiteral("Stop & Review"));
    EXPECT_TRUE(QKeySequence::mnemonic(stop->text()).isEmpty());
    crawler->close();
}

TEST_F(MainWindowTest, ItemMenuActsOnItsTargets)
{
    // One item for each case: a has HTML and Markdown, b has Markdown alone, c has HTML alone.
    // Only c can still be given a Markdown version, and the check on saving below depends on that.
    const auto a = add({1, QStringLiteral("Both"), QStringLiteral("Inbox"), std::nullopt, false, true, true});
    const auto b = add({2, QStringLiteral("Markdown only"), QStringLiteral("Inbox"), std::nullopt, false, false, true});
    const auto c = add({3, QStringLiteral("Page"), QStringLiteral("Inbox"), std::nullopt, false, true, false});
    ASSERT_TRUE(listShows(3));

    QMenu one;
    view->fillContextMenu(one, {a});
    EXPECT_EQ(menuTexts(one), (QStringList{QStringLiteral("Rename"), QStringLiteral("Edit Tags"), QStringLiteral("-"),
                                           QStringLiteral("Remove Images"), QStringLiteral("Convert to Markdown Only"),
                                           QStringLiteral("-"), QStringLiteral("Export"), QStringLiteral("-"),
                                           QStringLiteral("Delete")}));
    // Rename and Edit Tags apply to one item, so they are missing for three. Save Markdown Version
    // is there because of c, and the menu for a alone lacks it because a has its Markdown already.
    QMenu three;
    view->fillContextMenu(three, {a, b, c});
    EXPECT_EQ(menuTexts(three), (QStringList{QStringLiteral("-"), QStringLiteral("Remove Images"),
                                             QStringLiteral("Save Markdown Version"),
                                             QStringLiteral("Convert to Markdown Only"), QStringLiteral("-"),
                                             QStringLiteral("Delete")}));

    // Save Markdown Version from the context menu is the Item menu's action: the
    // same items reach the same saving, for the one that has a page and no Markdown.
    QList<ItemListView::Items> saved;
    // Replaces the saving with a recorder, so nothing is really converted. The context menu and
    // the notification must both arrive here with c alone, although three items are the target
    // each time.
    list().setSaveMarkdownVersions([&saved](const ItemListView::Items &items) { saved.append(items); });
    three.actions().at(2)->trigger();
    list().setSelectedItems({uuidOf(1), uuidOf(2), uuidOf(3)});
    NotificationCenter::shared().post(QStringLiteral("SaveMarkdownVersionSelection"));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.at(0), ItemListView::Items{c});
    EXPECT_EQ(saved.at(1), ItemListView::Items{c});
    // The recorder refers to a local list of this test, so it is taken out again before that list
    // goes.
    list().setSaveMarkdownVersions({});

    // Rename: the sheet starts with the title; saving renames the stored item and its meta.json.
    one.actions().first()->trigger();
    auto *sheet = window->findChild<ItemRenameSheet *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->titleField()->text(), QStringLiteral("Both"));
    // The spaces around the new title are there to be trimmed: the item ends up as "Renamed".
    sheet->setTitle(QStringLiteral("  Renamed  "));
    sheet->save();
    EXPECT_EQ(a->title(), QStringLiteral("Renamed"));
    // The folder is looked up after the rename, so the check reads the meta.json in the place the
    // item has now.
    const auto folder = FileStructureManager::shared().itemDirectory(*a);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(QString::fromUtf8(readTestFile(*folder + QStringLiteral("/meta.json"))).contains(QStringLiteral("Renamed")));
    // A rename whose item has gone does nothing.
    view->renameItem(uuidOf(99), QStringLiteral("Nobody"));

    // Cancelling either confirmation leaves the items.
    three.actions().at(1)->trigger();
    QMessageBox *removeImages = openMessageBox(QStringLiteral("removeImagesAlert"));
    ASSERT_TRUE(removeImages);
    EXPECT_EQ(removeImages->text(), QStringLiteral("Remove images from 3 items? This removes all images from the saved "
                                                   "pages and deletes the extracted image files. This action cannot be undone."));
    buttonOf(removeImages, QStringLiteral("Cancel"))->click();
    EXPECT_TRUE(list().removeImagesCandidates().isEmpty());

    // Delete from the menu: no confirmation, the detail column lets go of a deleted item.
    list().setSelectedItems({uuidOf(3)});
    ASSERT_EQ(view->selectedItem(), c);
    QMenu other;
    view->fillContextMenu(other, {b});
    other.actions().last()->trigger();
    EXPECT_EQ(view->selectedItem(), c);
    // A deleted item may still be marked in its context or have left it already. Either state
    // means that it is gone.
    EXPECT_TRUE(b->isDeleted() || !b->context());
    list().setSelectedItems({uuidOf(3)});
    QMenu shown;
    view->fillContextMenu(shown, {c});
    shown.actions().last()->trigger();
    EXPECT_FALSE(view->selectedItem());
    EXPECT_TRUE(qobject_cast<ItemDetailPlaceholder *>(view->detailContent()));
    EXPECT_TRUE(list().selectedItems().isEmpty());
}

TEST_F(MainWindowTest, CrawlRowMenuMovesAndDeletesTheCrawl)
{
    crawlFolder(QStringLiteral("Sites/tides"));
    // "Elsewhere" gets a folder called "tides" of its own, which blocks the first move below.
    // "Keep" has none and takes the second.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Archiv/Elsewhere/tides")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Archiv/Keep")));
    const QString session = QStringLiteral("session-1");
    add({1, QStringLiteral("Landing"), QStringLiteral("Sites/tides"), session, true});
    add({2, QStringLiteral("Second"), QStringLiteral("Sites/tides"), session});
    add({3, QStringLiteral("Loose"), QStringLiteral("Inbox")});
    ASSERT_TRUE(listShows(2));
    const auto groups = list().crawlGroupsByLandingUUID();
    ASSERT_TRUE(groups.contains(uuidOf(1)));
    const CrawlGroupInfo group = groups.value(uuidOf(1));
    const QString crawl = root + QStringLiteral("/Archiv/Sites/tides");
    ASSERT_EQ(group.folderAbsolutePath, crawl);

    // The one landing-page target of a shown crawl row gets the crawl's menu.
    QMenu menu;
    view->fillContextMenu(menu, list().fetchItems({uuidOf(1)}));
    EXPECT_EQ(menuTexts(menu), (QStringList{QStringLiteral("Show All Pages"), QStringLiteral("Rename Folder"),
                                            QStringLiteral("Move To"), QStringLiteral("Export Whole Crawl"),
                                            QStringLiteral("-"), QStringLiteral("Delete Crawl (2 pages)")}));
    QStringList targets;
    for (const CrawlMoveTarget &target : view->crawlMoveTargets(group))
        targets << target.display;
    // The crawl's own folder is not offered, and neither is "Sites", the folder it is already in.
    // A nested folder is shown with its parents, as in "Elsewhere / tides". The Inbox exists
    // because the third item was added to it.
    EXPECT_EQ(targets, (QStringList{QStringLiteral("Elsewhere"), QStringLiteral("Elsewhere / tides"),
                                    QStringLiteral("Inbox"), QStringLiteral("Keep")}));

    // A name taken at the destination: refused, nothing moves.
    view->moveCrawl(group, {root + QStringLiteral("/Archiv/Elsewhere"), QStringLiteral("Elsewhere")});
    QMessageBox *failed = openMessageBox(QStringLiteral("actionFailedAlert"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text(), QStringLiteral("A folder with this name already exists"));
    buttonOf(failed, QStringLiteral("OK"))->click();
    EXPECT_TRUE(QFileInfo::exists(crawl + QStringLiteral("/crawl.json")));

    // A move: the folder and its items' paths follow.
    view->moveCrawl(group, {root + QStringLiteral("/Archiv/Keep"), QStringLiteral("Keep")});
    const QString moved = root + QStringLiteral("/Archiv/Keep/tides");
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(moved + QStringLiteral("/crawl.json")); }));
    EXPECT_EQ(list().fetchItems({uuidOf(2)}).first()->physicalFolderPath(), QStringLiteral("Keep/tides"));

    // "Show All Pages" takes the sidebar to the folder and selects the landing page.
    ASSERT_TRUE(waitUntil([&] { return list().crawlGroupsByLandingUUID().value(uuidOf(1)).folderAbsolutePath == moved; },
                          10000));
    // The group is fetched again because the earlier copy still holds the path from before the
    // move.
    const CrawlGroupInfo movedGroup = list().crawlGroupsByLandingUUID().value(uuidOf(1));
    view->showAllCrawlPages(movedGroup);
    EXPECT_EQ(view->selectedCollectionPath(), moved);
    EXPECT_EQ(list().selectedItems(), QSet<QString>{uuidOf(1)});
    EXPECT_EQ(app->appState().itemListBackTargetDescription(), QStringLiteral("All Items"));
    // The list's back bar returns to where the user came from.
    NotificationCenter::shared().post(QStringLiteral("NavigateItemListBack"));
    EXPECT_FALSE(view->selectedCollectionPath());
    EXPECT_TRUE(app->appState().itemListBackTargetDescription().isEmpty());
    // Going back changes what the list shows, so its groups are waited for again before the crawl
    // is deleted.
    ASSERT_TRUE(waitUntil([&] { return list().crawlGroupsByLandingUUID().contains(uuidOf(1)); }, 10000));

    // Deleting the crawl: its pages go, and the folder holding only crawl.json goes to the trash.
    view->deleteCrawl(movedGroup);
    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(moved); }));
    EXPECT_TRUE(list().fetchItems({uuidOf(1), uuidOf(2)}).isEmpty());
    EXPECT_EQ(list().fetchItems({uuidOf(3)}).size(), 1);
    EXPECT_TRUE(list().selectedItems().isEmpty());
}

TEST_F(MainWindowTest, DeletingACrawlKeepsAFolderWithForeignContent)
{
    crawlFolder(QStringLiteral("site"));
    QFile note(root + QStringLiteral("/Archiv/site/notes.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    add({1, QStringLiteral("Landing"), QStringLiteral("site"), QStringLiteral("s"), true});
    add({2, QStringLiteral("Page"), QStringLiteral("site"), QStringLiteral("s")});
    ASSERT_TRUE(listShows(1));
    const CrawlGroupInfo group = list().crawlGroupsByLandingUUID().value(uuidOf(1));
    view->deleteCrawl(group);
    ASSERT_TRUE(waitUntil([&] { return list().fetchItems({uuidOf(1), uuidOf(2)}).isEmpty(); }));
    // One file that is not part of the crawl is enough to keep the folder, and crawl.json stays in
    // it too. Only the two items are gone.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/site/notes.txt")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/Archiv/site/crawl.json")));
}

TEST_F(MainWindowTest, DeleteConfirmationNamesWhatGoes)
{
    const auto shown = add({1, QStringLiteral("Shown")});
    add({2, QStringLiteral("Two")});
    add({3, QStringLiteral("Three")});
    add({4, QStringLiteral("Four")});
    ASSERT_TRUE(listShows(4));
    AppState &state = app->appState();

    // Nothing chosen: Delete does nothing, and the message speaks of this item without a name.
    view->requestDeleteSelected();
    EXPECT_FALSE(state.showingDeleteConfirmation());
    EXPECT_EQ(view->deleteConfirmationMessage(),
              QStringLiteral("Are you sure you want to delete this item? This action can be undone with Ctrl+Z."));
    view->confirmPendingDeletion();
    EXPECT_EQ(list().fetchItems({uuidOf(1), uuidOf(2), uuidOf(3), uuidOf(4)}).size(), 4);

    // One item shown: named, and Cancel keeps it.
    list().setSelectedItems({uuidOf(1)});
    view->deleteAction()->trigger();
    QMessageBox *dialog = openMessageBox(QStringLiteral("deleteConfirmation"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete Item"));
    EXPECT_EQ(dialog->text(), QStringLiteral("Are you sure you want to delete \"Shown\"? This action can be undone with Ctrl+Z."));
    buttonOf(dialog, QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(state.showingDeleteConfirmation());
    EXPECT_EQ(view->selectedItem(), shown);

    // Three pending items go, while the detail column keeps the item it shows.
    state.setItemsPendingDeletion({uuidOf(2), uuidOf(3), uuidOf(4)});
    state.setShowingDeleteConfirmation(true);
    dialog = openMessageBox(QStringLiteral("deleteConfirmation"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), QStringLiteral("Are you sure you want to delete 3 items? This action can be undone with Ctrl+Z."));
    buttonOf(dialog, QStringLiteral("Delete"))->click();
    EXPECT_TRUE(list().fetchItems({uuidOf(2), uuidOf(3), uuidOf(4)}).isEmpty());
    EXPECT_EQ(view->selectedItem(), shown);
    // The list of pending items has to be empty again. The deletion that follows is about the item
    // on show and must not pick up leftovers.
    EXPECT_TRUE(state.itemsPendingDeletion().isEmpty());

    // The shown item deleted: the detail column lets it go.
    view->deleteAction()->trigger();
    dialog = openMessageBox(QStringLiteral("deleteConfirmation"));
    ASSERT_TRUE(dialog);
    buttonOf(dialog, QStringLiteral("Delete"))->click();
    EXPECT_FALSE(view->selectedItem());
    EXPECT_TRUE(qobject_cast<ItemDetailPlaceholder *>(view->detailContent()));
}

TEST_F(MainWindowTest, GraphModeFollowsTheCrawlFolderOfTheSelection)
{
    crawlFolder(QStringLiteral("site"));
    const QString crawl = root + QStringLiteral("/Archiv/site");
    const auto landing = add({1, QStringLiteral("Landing"), QStringLiteral("site"), QStringLiteral("s"), true});
    add({2, QStringLiteral("Other"), QStringLiteral("site"), QStringLiteral("s")});
    const auto plain = add({3, QStringLiteral("Plain"), QStringLiteral("site")});
    add({4, QStringLiteral("Inbox item")});
    // Four items, three rows: the landing page and its second page share one, and the plain item
    // and the one in the Inbox have their own.
    ASSERT_TRUE(listShows(3));
    // Called after the items are added, since it reads their meta.json files. It replaces the stub
    // from crawlFolder(), because the graph needs a manifest it can read.
    writeCrawlManifest(crawl);
    QAction *graph = view->graphAction();

    // Outside a crawl folder the command does nothing.
    NotificationCenter::shared().post(QStringLiteral("ToggleCrawlGraph"));
    EXPECT_FALSE(view->showCrawlGraph());
    EXPECT_FALSE(graph->isVisible());

    // A crawled item whose folder holds crawl.json; the same folder's item without a crawl id does not count.
    view->setSelectedItem(plain);
    EXPECT_FALSE(view->currentCrawlFolderPath());
    view->setSelectedItem(landing);
    EXPECT_EQ(view->currentCrawlFolderPath(), crawl);
    EXPECT_TRUE(graph->isVisible());

    // The sidebar on the crawl folder with nothing chosen.
    view->setSelectedItem(nullptr);
    view->setSelectedCollectionPath(crawl);
    EXPECT_EQ(view->currentCrawlFolderPath(), crawl);
    NotificationCenter::shared().post(QStringLiteral("ToggleCrawlGraph"));
    EXPECT_TRUE(view->showCrawlGraph());
    EXPECT_TRUE(graph->isChecked());
    auto *shownGraph = qobject_cast<CrawlGraphView *>(view->detailContent());
    ASSERT_TRUE(shownGraph);
    EXPECT_EQ(shownGraph->crawlFolderURL(), QUrl::fromLocalFile(crawl));
    EXPECT_FALSE(shownGraph->currentItemUUID());
    // One set of item controls: the toolbar's, greyed out while the graph has the column.
    EXPECT_FALSE(view->detailToolbarControls()->isEnabled());

    // Choosing an item leaves the graph.
    view->setSelectedItem(landing);
    EXPECT_FALSE(view->showCrawlGraph());
    EXPECT_TRUE(qobject_cast<ItemDetailView *>(view->detailContent()));
    EXPECT_TRUE(view->detailToolbarControls()->isEnabled());

    // Opening a page from the graph while the sidebar shows elsewhere: folder first, then the item.
    view->setSelectedCollectionPath(std::nullopt);
    view->setSelectedItem(landing);
    graph->trigger();
    ASSERT_TRUE(view->showCrawlGraph());
    QStringList posted;
    QObject observer;
    for (const char *name : {"NavigateToArchivFolder", "SelectItemInList"}) {
        // Records each notification with its payload in the order it is posted, because the order
        // is part of what is checked below.
        NotificationCenter::shared().observe(QString::fromLatin1(name), &observer, [&posted, name](const QVariantMap &info) {
            posted << QString::fromLatin1(name) + QLatin1Char(':') + info.value(QStringLiteral("object")).toString();
        });
    }
    // The page is opened by a click on its dot.
    auto *graphView = qobject_cast<CrawlGraphView *>(view->detailContent());
    ASSERT_TRUE(graphView);
    EXPECT_EQ(graphView->currentItemUUID(), uuidOf(1));
    // Waits only for the loading to end and checks the outcome separately, so a graph that ends in
    // another state fails at once with that state and not after the full wait.
    ASSERT_TRUE(waitUntil([&] { return graphView->state() != CrawlGraphView::State::loading; }, 10000));
    ASSERT_EQ(graphView->state(), CrawlGraphView::State::shown);
    EXPECT_EQ(graphView->currentIndex(), graphView->model()->nodes.indexOf(*std::find_if(
        graphView->model()->nodes.begin(), graphView->model()->nodes.end(),
        [](const CrawlGraphNode &node) { return node.uuid == uuidOf(1); })));
    CrawlGraphCanvas *canvas = graphView->canvas();
    // While the graph fades in, the canvas carries a graphics effect. The click waits until the
    // effect is gone.
    ASSERT_TRUE(waitUntil([&] { return !canvas->graphicsEffect(); }, 5000)); // faded in
    // Draws the canvas once, so the positions read from scratch() below belong to a finished
    // picture.
    canvas->grab();
    qsizetype second = -1;
    for (qsizetype i = 0; i < graphView->model()->nodes.size(); ++i) {
        if (graphView->model()->nodes[i].uuid == uuidOf(2))
            second = i;
    }
    ASSERT_GE(second, 0);
    // The points run parallel to the nodes, so the index found among the nodes is used for the
    // points too. Equal sizes are needed for that index to be within range.
    ASSERT_EQ(canvas->scratch().screenPoints.size(), graphView->model()->nodes.size());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->scratch().screenPoints[second].toPoint());
    // The folder comes first because the item can be selected only in a list that holds it. The
    // other way round, the change of folder could drop the new selection.
    EXPECT_EQ(posted, (QStringList{QStringLiteral("NavigateToArchivFolder:") + crawl,
                                   QStringLiteral("SelectItemInList:") + uuidOf(2)}));
    EXPECT_FALSE(view->showCrawlGraph());
    EXPECT_EQ(view->selectedCollectionPath(), crawl);
    EXPECT_EQ(list().selectedItems(), QSet<QString>{uuidOf(2)});

    // A deleted crawl.json makes it an ordinary folder at the next recomputation.
    ASSERT_TRUE(QFile::remove(crawl + QStringLiteral("/crawl.json")));
    view->refreshCrawlFolder();
    EXPECT_FALSE(view->currentCrawlFolderPath());
    EXPECT_FALSE(graph->isVisible());
}

TEST_F(MainWindowTest, RequestsOpenTheRightWindowWithTheRightPrefill)
{
    // The quick-capture window type is installed here, as SetUp() doesn't do it and the requests
    // below need a window to open.
    QuickCaptureView::install();
    AppState &state = app->appState();
    // "OpenQuickCapture" clears an earlier prefill.
    state.setPendingQuickCapturePrefillURL(QStringLiteral("https://old.example/"));
    NotificationCenter::shared().post(QStringLiteral("OpenQuickCapture"));
    EXPECT_TRUE(state.pendingQuickCapturePrefillURL().isEmpty());
    ASSERT_TRUE(app->window(QStringLiteral("quickcapture")));
    app->window(QStringLiteral("quickcapture"))->close();

    // Any mode but "quickurl" opens the quick-capture window filled with the URL.
    state.setPendingExtensionURL(QUrl(QStringLiteral("https://example.org/page?a=1")));
    state.setPendingExtensionMode(QStringLiteral("quickcapture"));
    // The URL is taken up and then cleared, and so is the mode, so one request can't be answered
    // twice. The empty URL is the sign that the request has been dealt with.
    ASSERT_TRUE(waitUntil([&] { return state.pendingExtensionURL().isEmpty(); }));
    EXPECT_TRUE(state.pendingExtensionMode().isEmpty());
    EXPECT_TRUE(app->window(QStringLiteral("quickcapture"))->isVisible());
    app->window(QStringLiteral("quickcapture"))->close();

    // Malformed quick pastes are logged and ignored.
    testing::internal::CaptureStdout();
    NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"), {{QStringLiteral("action"), QStringLiteral("captureDirectly")}});
    NotificationCenter::shared().post(QStringLiteral("QuickPasteURL"),
                                      {{QStringLiteral("url"), QUrl(QStringLiteral("https://example.org/"))},
                                       {QStringLiteral("action"), QStringLiteral("print")}});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("⚠️ ContentView.handleQuickPasteNotification: Invalid notification data"), std::string::npos) << out;
    EXPECT_NE(out.find("⚠️ ContentView.handleQuickPasteNotification: Unknown action: print"), std::string::npos) << out;

    NotificationCenter::shared().post(QStringLiteral("OpenCrawlerWindow"));
    ASSERT_TRUE(app->window(QStringLiteral("crawler")));
    app->window(QStringLiteral("crawler"))->close();
}

} // namespace
