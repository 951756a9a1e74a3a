// SPDX-License-Identifier: AGPL-3.0-or-later
// The crawler window drawn by a real display server (run under xvfb-run): the
// form with each engine, the review, a running download and the finished
// crawl, kept in the build folder for a look, and none of them blank.
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/crawler/CrawlSessionController.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/ui/crawler/CrawlCapsuleProgressBar.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "platform/core/Settings.h"

#include "FixtureServer.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Takes one crawler window through a whole crawl against a local fixture server and saves a
// picture at each stage. The helper keep() grabs the window and hands the image to colourCount(),
// which samples every third pixel in both directions and counts the distinct colours; a flat,
// empty window would give 1. The steps must stay in order, because each picture needs the state
// the step before it left behind. Settings, the shared controller and the library folder outlive
// the test, so it sets its own values first and clears up at the end.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Pending events run first, so that queued layout and paint work is done before the grab. The
// checks are EXPECTs: a picture that fails does not stop the later ones from being taken.
void keep(QWidget *window, const QString &name)
{
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    EXPECT_GT(colourCount(image), 8) << qPrintable(name);
    // Saving an image does not create folders, so the path is made first; an existing folder is
    // fine.
    QDir().mkpath(QStringLiteral(PELLORIN_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PELLORIN_SCREENSHOT_DIR "/crawler-%1.png").arg(name)));
}

TEST(CrawlerWindowScreenshot, EachPhaseDrawsTheWindow)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    MainWindow::install();
    CrawlerWindowView::install();
    // Both settings are written before the app is built, so that it starts from them and not from
    // what an earlier run left.
    Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
    Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);

    FixtureServer server;
    // The title and links go into the HTML as they stand, so callers pass ready markup. The delay
    // is 0 unless given.
    const auto page = [](const std::string &title, const std::string &links, int delayMs = 0) {
        FixtureServer::Response r;
        r.body = "<html><head><title>" + title + "</title></head><body>" + links + "</body></html>";
        r.delayMs = delayMs;
        return r;
    };
    // These four links are all there is to find besides the start page, since the linked pages
    // have no links of their own; a depth of 1 reaches them.
    server.respond("/", page("Tide Tables", "<a href=\"/docs/a.html\">A</a> <a href=\"/docs/b.html\">B</a> "
                                            "<a href=\"/blog/2024/spring.html\">S</a> <a href=\"/search?q=tide\">Q</a>"));
    server.respond("/docs/a.html", page("A", ""));
    server.respond("/docs/b.html", page("B", ""));
    server.respond("/blog/2024/spring.html", page("Spring", ""));
    server.respond("/search?q=tide", page("Search", "", 0));
    // The favicon service is the same server: it has no icon, so the globe stands in.
    FixtureServer::Response noIcon;
    noIcon.status = 404;
    server.respond("/s2/favicons", noIcon);
    QUrl service = server.url(QStringLiteral("/"));
    // Emptying the path leaves scheme, host and port without the closing slash. The 404 answer
    // above is registered on this same server.
    service.setPath(QString());
    Settings::shared().setValue(QStringLiteral("faviconServiceURL"), service.toString());

    // Declared before the app, whose options take its services, so it is destroyed after the app.
    Recording rec;
    auto app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
    app->openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return app->appState().isInitialized(); }, 10000));
    app->openWindow(QStringLiteral("crawler"));
    QWidget *window = app->window(QStringLiteral("crawler"));
    ASSERT_NE(window, nullptr);
    auto *engine = window->findChild<QComboBox *>(QStringLiteral("crawlEngine"));
    auto *address = window->findChild<QLineEdit *>(QStringLiteral("crawlStartURL"));
    address->setText(server.url(QStringLiteral("/")).toString());
    window->findChild<QLineEdit *>(QStringLiteral("crawlFolderName"))->setText(QStringLiteral("Tide Tables"));
    window->findChild<QSpinBox *>(QStringLiteral("crawlDepth"))->setValue(1);
    engine->setCurrentIndex(engine->findData(QStringLiteral("staticDownload")));
    // Equal minimum and maximum heights mean that the window has settled at a fixed height for
    // this form. The picture and staticHeight below both rely on that.
    ASSERT_TRUE(waitUntil([&] { return window->minimumHeight() == window->maximumHeight(); }));
    keep(window, QStringLiteral("form-static"));
    const int staticHeight = window->height();
    engine->setCurrentIndex(engine->findData(QStringLiteral("singleFile")));
    // The two forms differ in height, so a changed height shows that the switch of engine has
    // reached the window.
    ASSERT_TRUE(waitUntil([&] { return window->height() != staticHeight; }));
    // The card's fade-in ends before the picture.
    auto *card = window->findChild<QWidget *>(QStringLiteral("crawlBrowserOptions"));
    ASSERT_TRUE(waitUntil([&] { return card->graphicsEffect() == nullptr; }));
    keep(window, QStringLiteral("form-browser"));
    engine->setCurrentIndex(engine->findData(QStringLiteral("staticDownload")));

    // The window works with the process-wide controller, so its phase tells when each step is
    // done, without reading widgets.
    CrawlSessionController &controller = CrawlSessionController::shared();
    window->findChild<QPushButton *>(QStringLiteral("crawlScan"))->click();
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::reviewing; }, 20000))
        << qPrintable(controller.phase().message);
    // Opened for the picture, with one page of /docs left out; the review starts collapsed.
    auto *tree = window->findChild<QTreeView *>(QStringLiteral("crawlReviewTree"));
    tree->expandAll();
    controller.setSelected(server.url(QStringLiteral("/docs/b.html")).toString(), false);
    QGuiApplication::processEvents();
    keep(window, QStringLiteral("review"));
    // The site and /docs show the partial choice; no two rows share a pixel.
    const QAbstractItemModel *model = tree->model();
    const QModelIndex site = model->index(0, 0);
    EXPECT_EQ(site.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
    QList<QRect> rows;
    // indexBelow() goes from one shown row to the next and skips what is collapsed, so the tree
    // has to be expanded before this walk.
    for (QModelIndex at = site; at.isValid(); at = tree->indexBelow(at))
        rows.append(tree->visualRect(at));
    ASSERT_GE(rows.size(), 6);
    // Each pair is compared once, as b starts behind a: 6 rows give 15 comparisons.
    for (qsizetype a = 0; a < rows.size(); ++a)
        for (qsizetype b = a + 1; b < rows.size(); ++b)
            EXPECT_FALSE(rows[a].intersects(rows[b])) << a << " and " << b;

    // One slow page holds the download open for its picture.
    server.respond("/docs/a.html", page("A", "", 1500));
    window->findChild<QPushButton *>(QStringLiteral("crawlDownload"))->click();
    // Two saved pages show that the download is under way, while the 1,500 ms answer for
    // /docs/a.html keeps it from ending at once.
    ASSERT_TRUE(waitUntil([&] { return controller.stats().downloaded >= 2; }, 20000));
    keep(window, QStringLiteral("running"));
    ASSERT_TRUE(waitUntil([&] { return controller.phase().phase == CrawlPhase::Case::finished; }, 20000));
    auto *bar = window->findChild<CrawlCapsuleProgressBar *>();
    // The bar eases towards its fraction, so the phase can be finished while the fill is still
    // moving.
    ASSERT_TRUE(waitUntil([&] { return bar->displayedFraction() == 1.0; }));
    keep(window, QStringLiteral("finished"));
    // The controller is shared, so a later test would otherwise begin with this finished crawl.
    controller.reset();
    // The path ends in the folder name typed into the form above; the two must be changed
    // together.
    QDir(LibraryManager::defaultLibraryPath() + QStringLiteral("/Archiv/Inbox/Tide Tables")).removeRecursively();
    Settings::shared().remove(QStringLiteral("faviconServiceURL"));
}

} // namespace
