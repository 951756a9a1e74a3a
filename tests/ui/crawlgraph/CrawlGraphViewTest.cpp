// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphFixture.h"

#include "Pellorin/ui/crawlgraph/CrawlGraphCanvas.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphSettings.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphView.h"
#include "platform/core/Settings.h"

#include "TestHelpers.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// `n` pages; every page links the next, and when `hub` every page but the
// first also links page 0, which makes it a navigation page from 20 pages on.
QList<FixturePage> pages(int n, bool hub = false)
{
    // The last page has no next link, so a plain chain of n pages has n - 1 links: 45 pages give
    // 44. With `hub`, pages 0 and 1 link each other, so 20 pages hold 38 anchors but only 37
    // linked pairs.
    QList<FixturePage> list;
    for (int i = 0; i < n; ++i) {
        QString html;
        if (i + 1 < n)
            html += QStringLiteral("<a href=\"../p%1/snapshot.html\">next</a>").arg(i + 1);
        if (hub && i > 0)
            html += QStringLiteral("<a href=\"../p0/snapshot.html\">home</a>");
        list.append({QStringLiteral("p%1").arg(i), QStringLiteral("https://example.org/p%1").arg(i), html,
                     std::nullopt, i == 0 ? 0 : 1});
    }
    return list;
}

// Gives each test its own temporary folder and records what the view reports through its
// callbacks. Those callbacks capture the fixture, so a view must not outlive it; the tests keep
// theirs in local variables. A test writes a crawl with crawl(), opens it with show() and waits
// with loaded() before it looks at the outcome.
class CrawlGraphViewTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes into a folder that
    // was not made.
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    // The shared settings outlast a single test. Without the removal, a switch left off would
    // change the link counts of a later test that counts on the default, which hides navigation
    // links.
    void TearDown() override { Settings::shared().remove(QStringLiteral("crawlGraphHideNavLinks")); }

    // Uses EXPECT because ASSERT needs a function that returns void. The folder is returned even
    // if writing failed, and the test goes on with that failure recorded.
    QString crawl(const QString &name, const QList<FixturePage> &list)
    {
        const QString folder = temp.filePath(name);
        EXPECT_TRUE(writeFixtureCrawl(folder, QStringLiteral("session-") + name, QStringLiteral("https://example.org/p0"),
                                      list));
        return folder;
    }

    // Returns at once, while the view may still be loading. With `closable` false the view gets an
    // empty function, which is how it learns that it cannot be closed.
    std::unique_ptr<CrawlGraphView> show(const QString &folder, std::optional<QString> current = std::nullopt,
                                         bool closable = true)
    {
        auto view = std::make_unique<CrawlGraphView>(
            QUrl::fromLocalFile(folder), current, [this](const CrawlGraphNode &node) { opened.append(node.uuid); },
            closable ? std::function<void()>([this] { ++closes; }) : std::function<void()>());
        view->resize(900, 700);
        view->show();
        return view;
    }

    // Waits for the end of loading, not for success: a failed view counts as loaded too, so tests
    // check state() afterwards.
    static bool loaded(CrawlGraphView &view)
    {
        return waitUntil([&] { return view.state() != CrawlGraphView::State::loading; }, 15000);
    }

    // Returns nothing unless `page` is the one on top of the stack, so a comparison with a text
    // also proves which page is showing. Labels without text are left out and the rest are joined
    // with a bar.
    static QString shownText(CrawlGraphView &view, const char *page)
    {
        auto *body = view.findChild<QStackedWidget *>(QStringLiteral("crawlGraphBody"));
        if (!body || body->currentWidget()->objectName() != QLatin1String(page))
            return {};
        QStringList texts;
        for (QLabel *label : body->currentWidget()->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QLatin1Char('|'));
    }

    QTemporaryDir temp;
    QStringList opened;
    int closes = 0;
};

} // namespace

TEST_F(CrawlGraphViewTest, UnreadableCrawlsShowWhyAndAnEmptyOneSaysSo)
{
    auto missing = show(temp.filePath(QStringLiteral("nothing-here")));
    // No crawl runs in this program.
    EXPECT_FALSE(missing->crawlWarningShown());
    ASSERT_TRUE(loaded(*missing));
    EXPECT_EQ(missing->state(), CrawlGraphView::State::failed);
    EXPECT_EQ(shownText(*missing, "graphUnavailable"),
              QStringLiteral("Graph Unavailable|The crawl manifest could not be read."));
    EXPECT_TRUE(missing->countText().isEmpty());
    // Before a model exists, the bar names the folder.
    EXPECT_EQ(missing->findChild<QLabel *>(QStringLiteral("graphTitle"))->text(), QStringLiteral("nothing-here"));

    // Pages whose folders are all missing: the same.
    QList<FixturePage> gone = pages(3);
    for (FixturePage &page : gone)
        page.createFolder = false;
    auto folderless = show(crawl(QStringLiteral("folderless"), gone));
    ASSERT_TRUE(loaded(*folderless));
    EXPECT_EQ(folderless->state(), CrawlGraphView::State::failed);
}

TEST_F(CrawlGraphViewTest, ProgressCountsEveryTwentiethPageAndTheLast)
{
    for (const auto &[count, expected] : {std::pair{45, QStringList{"20/45", "40/45", "45/45"}},
                                          std::pair{7, QStringList{"7/7"}}}) {
        const QString folder = crawl(QStringLiteral("crawl%1").arg(count), pages(count));
        // Built by hand instead of with show(), because the progress handler has to be connected
        // before the view is shown or early signals could be missed.
        auto view = std::make_unique<CrawlGraphView>(QUrl::fromLocalFile(folder), std::nullopt,
                                                     [](const CrawlGraphNode &) {}, [] {});
        EXPECT_EQ(shownText(*view, "graphLoading"), QStringLiteral("Analyzing pages…"));
        QStringList seen;
        QObject::connect(view.get(), &CrawlGraphView::scanProgressChanged, view.get(), [&](int done, int total) {
            seen << QStringLiteral("%1/%2").arg(done).arg(total);
            // Checked inside the handler: the label must already carry the new numbers when the
            // signal arrives.
            EXPECT_EQ(shownText(*view, "graphLoading"), QStringLiteral("Analyzing pages… %1/%2").arg(done).arg(total));
        });
        view->resize(800, 600);
        view->show();
        ASSERT_TRUE(loaded(*view));
        // The exact list also rules out extra signals: 45 pages report at 20, 40 and 45, and 7
        // pages only once, at the end.
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(view->state(), CrawlGraphView::State::shown);
        // No page in the chain has more than one link coming in, so the navigation filter takes
        // nothing away even at 45 pages.
        EXPECT_EQ(view->countText(), QStringLiteral("%1 pages · %2 links").arg(count).arg(count - 1));
        ASSERT_TRUE(view->simulation());
        EXPECT_TRUE(view->simulation()->isRunning());
    }
}

TEST_F(CrawlGraphViewTest, NavigationSwitchChangesTheLinksInPlace)
{
    auto view = show(crawl(QStringLiteral("hub"), pages(20, true)), fixtureUUID(3));
    ASSERT_TRUE(loaded(*view));
    ASSERT_EQ(view->state(), CrawlGraphView::State::shown);
    // 19 next-links and 18 more into page 0 (page 1's is the same pair); the filter drops those 18.
    EXPECT_EQ(view->countText(), QStringLiteral("20 pages · 19 links"));
    // The base model keeps all 37 links while the count shows the filtered 19, which lets the
    // switch work both ways without another scan.
    EXPECT_EQ(view->baseModel()->edges.size(), 19 + 18);
    const auto simulation = view->simulation();
    CrawlGraphCanvas *canvas = view->canvas();
    // fixtureUUID() counts from 1 and the index from 0, so the third page is index 2.
    EXPECT_EQ(view->currentIndex(), 2);

    // No event loop runs between set() and the checks, so the view has to update before set()
    // returns.
    Settings::shared().set(CrawlGraphSettings::hideNavLinks, false);
    EXPECT_EQ(view->countText(), QStringLiteral("20 pages · 37 links"));
    EXPECT_EQ(view->simulation(), simulation); // no reload, no new layout
    EXPECT_EQ(view->canvas(), canvas);
    EXPECT_EQ(canvas->inputs().model.edges.size(), 37);
    EXPECT_EQ(simulation->edges().size(), 37u);
    // The layout is kept but warmed up again to 0.5, so the dots can settle around the changed
    // links.
    EXPECT_EQ(simulation->buffers.alpha, 0.5f);
    // Neighbours are counted once per page: page 1 is tied to page 0 in both directions but adds
    // one entry, so pages 1 to 19 make 19.
    EXPECT_EQ(view->adjacency()[0].size(), 19);
    EXPECT_EQ(view->currentIndex(), 2);

    Settings::shared().set(CrawlGraphSettings::hideNavLinks, true);
    EXPECT_EQ(view->countText(), QStringLiteral("20 pages · 19 links"));
    EXPECT_EQ(*view->model(), *view->filteredModel());
    EXPECT_EQ(simulation->edges().size(), 19u);

    // Two pages: the filter leaves the model alone, so nothing is touched.
    auto pair = show(crawl(QStringLiteral("pair"), pages(2)));
    ASSERT_TRUE(loaded(*pair));
    // The value 0.01 serves as a marker. A switch that touched this simulation would set it to
    // 0.5, as it did for the larger crawl.
    pair->simulation()->buffers.alpha = 0.01f;
    Settings::shared().set(CrawlGraphSettings::hideNavLinks, false);
    EXPECT_EQ(pair->simulation()->buffers.alpha, 0.01f);
}

TEST(CrawlGraphWarning, OnlyWhileACrawlChangesItsPages)
{
    using Case = CrawlPhase::Case;
    // The rule is asked for directly by phase, without a view or a running crawl. A phase added
    // later is covered only once it is put in one of these two lists.
    for (Case phase : {Case::discovering, Case::running, Case::paused, Case::rewritingLinks, Case::recapturing})
        EXPECT_TRUE(CrawlGraphView::warnsDuring({phase, {}})) << int(phase);
    for (Case phase : {Case::idle, Case::reviewing, Case::finished, Case::cancelled, Case::failed})
        EXPECT_FALSE(CrawlGraphView::warnsDuring({phase, {}})) << int(phase);
}

TEST_F(CrawlGraphViewTest, LookupTablesAndLabelTitles)
{
    // The limit is 32 characters, with the ellipsis counted: 33 letters become 31 and the
    // ellipsis. The flag title takes 35 code units but is 32 characters and stays whole, while the
    // accented title has 33 characters and keeps the accented letter and 30 more.
    const struct {
        QString title;
        QString label;
    } titles[] = {
        {QString(32, QLatin1Char('a')), QString(32, QLatin1Char('a'))},
        {QString(33, QLatin1Char('b')), QString(31, QLatin1Char('b')) + QChar(0x2026)},
        // Flags and accents are one character each, however many code units they take.
        {QString(32, QLatin1Char('c')).replace(0, 1, QStringLiteral("\U0001F1E9\U0001F1EA")),
         QString(32, QLatin1Char('c')).replace(0, 1, QStringLiteral("\U0001F1E9\U0001F1EA"))},
        {QStringLiteral("e\u0301") + QString(32, QLatin1Char('d')),
         QStringLiteral("e\u0301") + QString(30, QLatin1Char('d')) + QChar(0x2026)},
    };
    for (const auto &c : titles)
        EXPECT_EQ(CrawlGraphView::labelTitle(c.title), c.label) << qPrintable(c.title);

    // This view is never shown and its folder holds no crawl; the tables are built from the model
    // handed in below.
    CrawlGraphView view(QUrl::fromLocalFile(temp.path()), std::nullopt, [](const CrawlGraphNode &) {}, {});
    CrawlGraphModel model{QStringLiteral("s"), QStringLiteral("t"), {}, {{0, 1, true, true}, {2, 1, true, false}}};
    for (qint64 degree : {1, 2, 1, 0})
        model.nodes.append({model.nodes.size(), {}, {}, QStringLiteral("x"), {}, 0, false, degree});
    view.rebuildAdjacencyAndLabels(model);
    // Links count in both directions whichever end they start from: 0 to 1 and 2 to 1 give page 1
    // the neighbours 0 and 2. Page 3 has no links but still gets an empty entry, so the list can
    // be indexed by page.
    EXPECT_EQ(view.adjacency(), (QList<QList<qint32>>{{1}, {0, 2}, {1}, {}}));
    // Highest degree first; pages 0 and 2 tie at 1 and keep their index order.
    EXPECT_EQ(view.labelOrder(), (QList<qsizetype>{1, 0, 2, 3}));
}

TEST_F(CrawlGraphViewTest, EscapeClosesAndThePaneHoldsNoItemControls)
{
    auto view = show(crawl(QStringLiteral("small"), pages(3)));
    ASSERT_TRUE(loaded(*view));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The callback only counts and leaves the view alive, so the same view can be closed again by
    // its button.
    EXPECT_EQ(closes, 1);
    view->findChild<QToolButton *>(QStringLiteral("closeGraph"))->click();
    EXPECT_EQ(closes, 2);

    auto unclosable = show(crawl(QStringLiteral("other"), pages(3)), std::nullopt, false);
    // Without a close function no button is made, and Escape below leaves the count at 2.
    EXPECT_FALSE(unclosable->findChild<QToolButton *>(QStringLiteral("closeGraph")));
    QTest::keyClick(unclosable.get(), Qt::Key_Escape);
    EXPECT_EQ(closes, 2);

    // The item controls stay in the window's toolbar alone: the graph's pane repeats none.
    EXPECT_FALSE(view->findChild<QToolBar *>());
}

TEST_F(CrawlGraphViewTest, LeavingWhileLoadingStartsOverOnReturn)
{
    auto view = show(crawl(QStringLiteral("again"), pages(30)));
    // Hidden before the event loop has run, so the first load cannot have been delivered yet.
    // Showing the view again must start another, or the wait below would time out.
    view->hide();
    view->show();
    ASSERT_TRUE(loaded(*view));
    EXPECT_EQ(view->state(), CrawlGraphView::State::shown);
    // Hidden once shown: the layout stops; back again, a fresh load.
    const auto first = view->simulation();
    view->hide();
    EXPECT_FALSE(first->isRunning());
    view->show();
    // Showing the view goes back to loading at once, before any event is handled; the old graph is
    // not put up again in the meantime.
    EXPECT_EQ(view->state(), CrawlGraphView::State::loading);
    ASSERT_TRUE(loaded(*view));
    // A fresh load makes a new simulation, unlike the navigation switch, which keeps the one it
    // has.
    EXPECT_NE(view->simulation(), first);
}
