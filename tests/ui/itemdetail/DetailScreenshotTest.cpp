// SPDX-License-Identifier: AGPL-3.0-or-later
// The detail pane of the program's main window drawn by a real display server
// (run under xvfb-run): one saved item shown as its saved page, its reader and
// its live page (served on 127.0.0.1), a picture of each kept in the build
// folder, and none of them blank.
#include "FixtureServer.h"
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/ui/itemdetail/ItemDetailView.h"
#include "Pellorin/ui/itemdetail/ItemHeaderView.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/viewer/views/ArticleReaderView.h"
#include "Pellorin/viewer/views/ContentWebViewer.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/SavedWebView.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Starts the whole program, puts one item into its store and on disk, selects it, and saves a
// picture of the window for each way of showing it, then of the tag editor and the info sheet.
// colourCount tells a drawn picture from a blank one; it is part of the wait for each viewer,
// since loading can end before painting does, and it checks the saved pictures. The article text
// feeds both the local server and the saved page. The program must be initialised before the item
// goes in, and the item's folder must exist before its files are written.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough to spot a blank area: 1400 by 860 pixels give
    // 467 times 287, or 134029 samples, instead of 1204000. An empty image runs no loop and counts
    // 0.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Navigation, an advertisement and a footer surround the article, so the saved and live pages have
// parts that are not article text. The test counts colours and does not compare the texts; that is
// left to whoever looks at the pictures.
const char article[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Reading the tides</title>
<style>body{font-family:serif;margin:40px;background:#f4efe4;color:#222} h1{color:#14506e} .ad{background:#e33;color:#fff;padding:20px}</style>
</head><body><nav>Home · Tides · Harbours</nav><div class="ad">Advertisement</div><article><h1>Reading the tides</h1>
<p>The tide rises and falls twice a day along most of the coast. A tide table lists the times and heights of high
and low water for each day, measured against a fixed datum.</p>
<p>Spring tides come after the new and the full moon, when the sun and the moon pull in line; neap tides come at the
quarters, when they pull at right angles and the range between high and low water is smallest.</p>
<p>Harbour masters publish local corrections, because the shape of the shore shifts each tide's arrival by minutes
or by hours from the nearest reference port.</p></article><footer>© Coastal Almanac</footer></body></html>)";

TEST(DetailScreenshot, ASavedItemAsSavedPageReaderAndLivePage)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    FixtureServer server;
    server.respond("/tides.html", FixtureServer::Response{200, article});

    MainWindow::install();
    // Settings are shared by the whole process, so values left by an earlier test could change how
    // the program starts. Both are put into a known state before the app is built.
    Settings::shared().remove(u"libraryBookmarkData"_s);
    Settings::shared().setValue(u"hasCompletedOnboarding"_s, true);
    // Declared before app and so destroyed after it, because app works with the services taken
    // from it.
    Recording rec;
    auto app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    // static_cast checks nothing at run time: this relies on openMainWindow returning a
    // MainWindow, the class whose install was called above.
    auto *window = static_cast<MainWindow *>(app->openMainWindow());
    // Start-up finishes in the event loop. The store is fetched from the lifecycle manager below,
    // so nothing may touch it before this wait ends.
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    window->resize(1400, 860);

    ModelContext &context = app->appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    const QString uuid = u"00000000-0000-4000-8000-000000000001"_s;
    // The item's address is the fixture server's own, so the live page is loaded from this process
    // and needs no network outside.
    auto item = std::make_shared<Item>(uuid, server.url(u"/tides.html"_s).toString(), std::nullopt, u"Reading the tides"_s,
                                       QStringList(), u"127.0.0.1"_s, QDateTime::currentDateTimeUtc(),
                                       QStringList{u"coast"_s, u"tides"_s, u"almanac"_s, u"sea"_s, u"reference"_s});
    item->setPhysicalFolderPath(u"Inbox"_s);
    // Announces a saved page; the matching snapshot.html is written below, before the item is
    // selected.
    item->setHasHtmlFormat(true);
    item->setSizeBytes(48213);
    context.insert(item);
    ASSERT_TRUE(context.save());
    const auto folder = FileStructureManager::shared().createItemDirectory(*item, u"Inbox"_s);
    ASSERT_TRUE(folder);
    writeTestFile(*folder + u"/snapshot.html"_s, article);
    ASSERT_TRUE(FileStructureManager::shared().writeMetadata(*item));

    ItemListView *list = window->contentView()->itemList();
    // The list finds the new item on its own, so its row has to be there before it can be
    // selected.
    ASSERT_TRUE(waitUntil([&] { return list->model()->displayedRows().size() == 1; }, 10000));
    list->setSelectedItems({uuid});
    // qobject_cast gives null if the selection did not bring up an ItemDetailView, and the
    // assertion stops the test before the pointer is used.
    auto *detail = qobject_cast<ItemDetailView *>(window->contentView()->detailContent());
    ASSERT_TRUE(detail);
    EXPECT_EQ(window->windowTitle(), u"Reading the tides"_s);

    const QString pictures = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const struct {
        SnapshotType tab;
        const char *name;
    } tabs[] = {{SnapshotType::html, "saved"}, {SnapshotType::article, "reader"}, {SnapshotType::live, "live"}};
    for (const auto &shown : tabs) {
        // Selecting the format starts the display. The wait that follows asks for a URL under this
        // same tab, so one left by the previous tab does not count.
        detail->model()->setSelectedFormat(shown.tab);
        ASSERT_TRUE(waitUntil([&] { return detail->navState()->displayedURL(shown.tab).has_value(); }, 60000)) << shown.name;
        // The page is drawn once its viewer has loaded and its area holds more than a background.
        QWidget *viewer = detail->tabs()->viewer(shown.tab);
        ASSERT_TRUE(viewer);
        // The viewers are separate classes, so each is asked in its own way. A reader or saved
        // page with an error message never counts as loaded, and the wait then runs out and fails;
        // a widget of another class gives false as well.
        const auto loaded = [viewer] {
            if (const auto *reader = qobject_cast<ArticleReaderView *>(viewer))
                return !reader->isLoading() && !reader->errorMessage();
            if (const auto *saved = qobject_cast<SavedWebView *>(viewer))
                return !saved->isLoading() && !saved->errorMessage();
            const auto *web = qobject_cast<ContentWebViewer *>(viewer);
            return web && !web->isLoading();
        };
        // loaded() comes first, so no picture is taken while the viewer is still loading.
        EXPECT_TRUE(waitUntil([&] { return loaded() && colourCount(viewer->grab().toImage()) > 20; }, 60000)) << shown.name;
        const QImage picture = window->grab().toImage();
        const QString path = pictures + u"/detail-"_s + QString::fromLatin1(shown.name) + u".png"_s;
        ASSERT_TRUE(picture.save(path)) << qPrintable(path);
        // The bound is higher than the viewer's 20 because this picture holds the whole window,
        // with the list and the header too.
        EXPECT_GT(colourCount(picture), 40) << shown.name;
    }

    // The two sheets the header opens.
    writeTestFile(*folder + u"/capture.json"_s, R"({"archiveBytes":48213,"capturedAt":"2026-01-02T03:04:05Z","compressed":false,)"
                                                R"("emptyImages":1,"engine":"browser","engineOutputBytes":50000,"extractedImages":4,)"
                                                R"("hiddenElementsRemoved":false,"imageMode":"extract","imageTags":6,"imagesRemoved":false,)"
                                                R"("inlinedImages":0,"pageImages":6,"strategy":"full","visibleImages":6})");
    detail->header()->tagButton()->click();
    TagEditorView *editor = detail->header()->tagEditor();
    ASSERT_TRUE(editor);
    // The chips are looked up by object name. The editor may be visible before its chips are, so
    // the picture waits for both.
    ASSERT_TRUE(waitUntil([&] {
        const auto chips = editor->findChildren<QWidget *>(u"tagChip"_s);
        return editor->isVisible() && !chips.isEmpty() && chips.first()->isVisible();
    }));
    const QImage tags = editor->grab().toImage();
    ASSERT_TRUE(tags.save(pictures + u"/detail-tag-editor.png"_s));
    EXPECT_GT(colourCount(tags), 20);
    // Closes the editor before the next sheet is opened from the same header.
    editor->reject();
    detail->header()->infoButton()->click();
    ItemInfoView *info = detail->infoSheet();
    ASSERT_TRUE(info);
    // Cards built as the sheet comes up show on the next turns of the event loop.
    ASSERT_TRUE(waitUntil([&] {
        // all_of is true for an empty list, hence the separate check for rows. A row lower than
        // heightForWidth asks for would still be cut off; where a widget has no such height the
        // call gives -1 and the comparison holds.
        const auto rows = info->findChildren<QWidget *>(u"infoRow"_s);
        return info->isVisible() && !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](const QWidget *row) {
            return row->isVisible() && row->height() >= row->heightForWidth(row->width());
        });
    }));
    // From capture.json: 4 is extractedImages and 1 is emptyImages. The 6 is shared by pageImages,
    // imageTags and visibleImages, so this check cannot tell which of them is used.
    EXPECT_EQ(info->rowValue(u"Images"_s), u"4 of 6 saved \u00B7 1 could not be downloaded"_s);
    const QImage sheet = info->grab().toImage();
    ASSERT_TRUE(sheet.save(pictures + u"/detail-info.png"_s));
    EXPECT_GT(colourCount(sheet), 20);
    info->reject();
    window->close();
}

} // namespace
