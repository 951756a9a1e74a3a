// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawlgraph/CrawlGraphCanvas.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphSettings.h"
#include "Pellorin/ui/crawlgraph/CrawlGraphSettingsPanel.h"
#include "Pellorin/ui/crawlgraph/GraphNodeColorChoice.h"
#include "platform/core/Settings.h"

#include "TestHelpers.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using Canvas = CrawlGraphCanvas;
using Sim = CrawlGraphSimulation;

namespace {

// Checks the crawl graph canvas in three ways: its geometry helpers, the record of a drawing pass,
// and events sent to the widget; a last test covers the settings panel. Graph turns a list of Dots
// and edges into a model, its adjacency and a simulation with positions set by hand, and canvas()
// puts a widget over them. After draw() has run a pass, lastPass() tells what was drawn and
// scratch() what the canvas keeps between passes. The graph settings are shared by the process, so
// tests that change them hold a SettingsGuard.
struct Dot {
    float x;
    float y;
    qint64 degree = 0;
    bool landing = false;
};

// A model whose nodes stand exactly at the given world points (the layout at rest).
struct Graph {
    CrawlGraphModel model;
    // Shared with the canvases made from it, so a test can change the layout or see what an input
    // did to it.
    std::shared_ptr<Sim> sim;
    // Neighbours of each node in the order of the edge list; the highlight test counts on that
    // order for equal degrees.
    QList<QList<qint32>> adjacency;

    // Node ids equal their place in the list, so the ends of an edge index dots and adjacency
    // directly and must be below dots.size().
    Graph(const QList<Dot> &dots, const QList<CrawlGraphEdge> &edges)
    {
        model.sessionID = QStringLiteral("s");
        for (qsizetype i = 0; i < dots.size(); ++i) {
            CrawlGraphNode node;
            node.id = i;
            node.uuid = QStringLiteral("uuid-%1").arg(i);
            node.dirName = QStringLiteral("d%1").arg(i);
            node.title = QStringLiteral("Page %1").arg(i);
            // Taken from the Dot and not counted from the edges, so a test can give a dot without
            // links a degree of 400.
            node.degree = dots[i].degree;
            node.isLandingPage = dots[i].landing;
            model.nodes.append(node);
        }
        model.edges = edges;
        adjacency.resize(dots.size());
        for (const CrawlGraphEdge &e : edges) {
            adjacency[e.a].append(e.b);
            adjacency[e.b].append(e.a);
        }
        // Built once the model is complete, so that the buffers have a place for each node when
        // the loop below writes to them by index.
        sim = std::make_shared<Sim>(model);
        for (qsizetype i = 0; i < dots.size(); ++i)
            sim->buffers.positions[size_t(i)] = {dots[i].x, dots[i].y};
        // With equal previous and current positions there is no movement left between two steps.
        sim->buffers.previousPositions = sim->buffers.positions;
    }

    // Each call makes a new canvas over the same simulation. Order and titles follow the node ids;
    // without an argument the open callback is empty.
    std::unique_ptr<Canvas> canvas(Canvas::OpenNode open = {}) const
    {
        QList<qsizetype> order;
        QStringList titles;
        for (const CrawlGraphNode &n : model.nodes) {
            order.append(n.id);
            titles.append(n.title);
        }
        auto c = std::make_unique<Canvas>(Canvas::Inputs{model, adjacency, order, titles, std::nullopt}, sim,
                                          std::move(open));
        c->resize(800, 600);
        return c;
    }
};

// Runs one pass without showing the widget. The picture is thrown away, since the tests read the
// canvas's own record of the pass.
void draw(Canvas &canvas)
{
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    canvas.drawGraph(painter, canvas.size());
}

// Removes the settings when a test ends, also after a failed ASSERT, so the next one starts from
// the defaults; it does not put earlier values back. Declared first in a test, it runs after the
// canvas or panel is gone. A test that changes another graph setting needs its key in this list.
class SettingsGuard
{
public:
    ~SettingsGuard()
    {
        for (const char *key : {"crawlGraphShowLabels", "crawlGraphNodeSize", "crawlGraphNodeColor", "crawlGraphFullTitles",
                                "crawlGraphShowDirection", "crawlGraphArrowSize", "crawlGraphArrowsOnHoverOnly",
                                "crawlGraphHideNavLinks", "crawlGraphLinkThickness", "crawlGraphLinkDistance",
                                "crawlGraphRepelStrength"})
            Settings::shared().remove(QLatin1String(key));
    }
};

} // namespace

TEST(CrawlGraphCanvasDrawing, RadiusOpacityStrideAndArrowTip)
{
    // The values fit 2.2 + 1.5 times the root of the degree, at most 9, times the node size of
    // 0.5, and at least 1.2. Degree 9 gives 6.7 * 0.5 = 3.35; degree 25 gives 9.7, cut to 9, so
    // 4.5; degree 0 gives 1.1, raised to 1.2. Zooming in to 8 enlarges the dot by the fourth root
    // of 8.
    const struct {
        qint64 degree;
        double scale;
        double radius;
    } radii[] = {{0, 1, 1.2}, {9, 1, 3.35}, {25, 1, 4.5}, {400, 1, 4.5}, {25, 8, 4.5 * std::pow(8, 0.25)},
                 {0, 0.12, 1.2}};
    for (const auto &c : radii)
        EXPECT_NEAR(Canvas::nodeRadius(c.degree, 0.5, c.scale), c.radius, 1e-9) << c.degree << " " << c.scale;

    // Labels fade in evenly between scale 0.65 and 1.05: 0.66 gives 0.01 / 0.4 = 0.025, and 0.85
    // lies halfway. Outside that range the value stays at 0 or 1, and with labels switched off it
    // is 0 at scale 2 as well.
    const struct {
        bool on;
        double scale;
        double opacity;
    } opacities[] = {{true, 0.65, 0}, {true, 0.5, 0}, {true, 0.66, 0.025}, {true, 0.85, 0.5}, {true, 1.05, 1},
                     {true, 8, 1}, {false, 2, 0}};
    for (const auto &c : opacities)
        EXPECT_NEAR(Canvas::labelOpacity(c.on, c.scale), c.opacity, 1e-9) << c.scale;

    // The stride is the line count divided by 400, rounded up, and at least 1: 401 lines give 2,
    // and 1,000 give 3.
    EXPECT_EQ(Canvas::arrowStride(0), 1);
    EXPECT_EQ(Canvas::arrowStride(400), 1);
    EXPECT_EQ(Canvas::arrowStride(401), 2);
    EXPECT_EQ(Canvas::arrowStride(1000), 3);

    // The tip stops 3 points short of the target dot, but never before 62 % of the line.
    const auto head = Canvas::arrowHead({0, 0}, {100, 0}, 4, 1, 1);
    // The target's radius is 4, so the tip lies at 100 - 4 - 3 = 93, and the next corner 4.5
    // behind it.
    ASSERT_TRUE(head);
    EXPECT_EQ(head->at(0), QPointF(93, 0));
    EXPECT_NEAR(head->at(1).x(), 93 - 4.5, 1e-9);
    const auto bigTarget = Canvas::arrowHead({0, 0}, {100, 0}, 50, 1, 1);
    ASSERT_TRUE(bigTarget);
    // A radius of 50 would put the tip at 100 - 50 - 3 = 47, so the limit of 62 takes over.
    EXPECT_EQ(bigTarget->at(0), QPointF(62, 0));
    EXPECT_FALSE(Canvas::arrowHead({0, 0}, {18, 0}, 1, 1, 1));
    EXPECT_TRUE(Canvas::arrowHead({0, 0}, {18.5, 0}, 1, 1, 1));
}

TEST(CrawlGraphCanvasDrawing, FitAndEase)
{
    using Vec2 = Sim::Vec2;
    // A small graph is enlarged to fill the canvas less its margins, up to the largest zoom.
    const std::vector<Vec2> spread = {{-100, -50}, {100, 50}, {0, NAN}};
    // The point with NAN is left out. The rest spans 200 by 100, and 90 is taken off each side of
    // the canvas: 910 / 200 = 4.55 across and 510 / 100 = 5.1 down, so the smaller one is used.
    const auto filled = Canvas::fitTarget(spread, {1000, 600});
    ASSERT_TRUE(filled);
    EXPECT_DOUBLE_EQ(filled->scale, 910.0 / 200);
    EXPECT_EQ(filled->pan, QPointF(0, 0));
    EXPECT_EQ(Canvas::fitTarget({{0, 0}, {1, 1}}, {1000, 600})->scale, Canvas::maxScale);
    // Both directions give 1: (490 - 90) / 400 and (290 - 90) / 200. The pan is the middle of the
    // points, (200, 100), turned round to bring it to the centre.
    const auto off = Canvas::fitTarget({{0, 0}, {400, 200}}, {490, 290});
    ASSERT_TRUE(off);
    EXPECT_DOUBLE_EQ(off->scale, 1.0);
    EXPECT_EQ(off->pan, QPointF(-200, -100));
    // 410 / 1e6 is far below the smallest zoom, so 0.12 is used and the graph does not fit whole.
    EXPECT_EQ(Canvas::fitTarget({{0, 0}, {1e6, 1e6}}, {500, 500})->scale, 0.12);
    // A width of 40 is less than the 90 kept free, so there is no fit at all.
    EXPECT_FALSE(Canvas::fitTarget(spread, {40, 600}));
    // A header over the top 60 and a panel along the right 50: the dots fill what they leave free.
    const auto beside = Canvas::fitTarget(spread, {1000, 600}, QMarginsF(0, 60, 50, 0));
    ASSERT_TRUE(beside);
    // Across, 1000 - 50 - 90 leaves 860 for 200, or 4.3; down, 600 - 60 - 90 leaves 450 for 100,
    // or 4.5. The free area's middle is (475, 330) and not (500, 300), hence the pan of (-25, 30).
    EXPECT_DOUBLE_EQ(beside->scale, 860.0 / 200);
    EXPECT_EQ(beside->pan, QPointF(-25, 30));
    EXPECT_FALSE(Canvas::fitTarget(spread, {600, 600}, QMarginsF(0, 570, 0, 0)));
    EXPECT_FALSE(Canvas::fitTarget({}, {600, 600}));

    // The instant fit, then easing: the first pass stays, later ones cover 1 - e^(-6 dt), dt at most 0.1 s.
    Graph g({{-100, -100}, {100, 100}}, {});
    auto canvas = g.canvas();
    canvas->resize(490, 490);
    // With labels on, the outermost dots keep room for half a label beside them and a label under them.
    ASSERT_TRUE(canvas->options().showLabels);
    EXPECT_EQ(canvas->fitMargins(), QMarginsF(34, 0, 34, 16));
    canvas->fitView(canvas->size());
    // The width decides: 490 less the 68 for labels and the usual 90 is 332, or 1.66. The height
    // would allow 384 / 200 = 1.92.
    EXPECT_DOUBLE_EQ(canvas->scale(), (490 - 68 - 90) / 200.0);
    const std::vector<Vec2> moved = {{-200, -200}, {200, 200}};
    const double start = canvas->scratch().fitScale;
    const double target = Canvas::fitTarget(moved, canvas->size(), canvas->fitMargins())->scale;
    // The first pass has no earlier time to measure from, so it just notes the time.
    canvas->easeAutoFit(moved, canvas->size(), 10.0);
    EXPECT_EQ(canvas->scratch().fitScale, start);
    canvas->easeAutoFit(moved, canvas->size(), 11.0);
    // A whole second has passed, but it counts as 0.1 s: 1 - e^(-0.6) covers about 45 % of the
    // way. The cap keeps the view from jumping after a pause.
    const double afterSecond = start + (target - start) * (1 - std::exp(-0.6));
    EXPECT_NEAR(canvas->scratch().fitScale, afterSecond, 1e-9);
    canvas->easeAutoFit(moved, canvas->size(), 11.0 + 1.0 / 60);
    // One sixtieth of a second is under the cap, so 6 / 60 = 0.1 is the exponent, about 9.5 % of
    // what was left.
    EXPECT_NEAR(canvas->scratch().fitScale, afterSecond + (target - afterSecond) * (1 - std::exp(-0.1)), 1e-9);
}

TEST(CrawlGraphCanvasDrawing, ZoomKeepsTheAnchorAndStaysWithinLimits)
{
    // The factor is e^(0.0035 * amount), held between 0.8 and 1.25: an amount of 100 would give
    // about 1.42 and -100 about 0.70, so both are cut.
    const struct {
        double amount;
        double factor;
    } wheel[] = {{10, std::exp(0.035)}, {2, std::exp(0.007)}, {100, 1.25}, {-100, 0.8}};
    for (const auto &c : wheel)
        EXPECT_NEAR(Canvas::scrollFactor(c.amount), c.factor, 1e-12) << c.amount;

    const Canvas::Transform from{2, {30, -10}};
    const QPointF anchor(120, 80);
    // The anchor lies over world point (45, 45), as (120 - 30) / 2 and (80 + 10) / 2 show. At
    // scale 3 the pan must become (-15, -55) to keep it there.
    const Canvas::Transform to = Canvas::zoomedAbout(from, 3, anchor);
    // The world point under the anchor is the same before and after.
    EXPECT_NEAR((anchor.x() - from.pan.x()) / from.scale, (anchor.x() - to.pan.x()) / to.scale, 1e-9);
    EXPECT_NEAR((anchor.y() - from.pan.y()) / from.scale, (anchor.y() - to.pan.y()) / to.scale, 1e-9);
    EXPECT_EQ(Canvas::zoomedAbout(from, 80, anchor).scale, 8);

    Graph g({{0, 0}}, {});
    auto canvas = g.canvas();
    // 1.35 to the 7th power is about 8.2, so seven steps from scale 1 just pass the upper limit.
    // The thirty steps back go far below the lower one.
    for (int i = 0; i < 7; ++i)
        canvas->zoom(1.35, canvas->size());
    EXPECT_EQ(canvas->scale(), 8);
    for (int i = 0; i < 30; ++i)
        canvas->zoom(1 / 1.35, canvas->size());
    EXPECT_EQ(canvas->scale(), 0.12);
    // A pinch to ten times its start stops at 8; its start anchor stays in place.
    canvas->magnifyChanged(1.0, {0.25, 0.5}, canvas->size());
    // The anchor is given as a share of the canvas: (0.25, 0.5) of 800 by 600 is the point (200,
    // 300).
    const Canvas::Vec2 under = canvas->worldPosition({200, 300}, canvas->size());
    // Magnification counts from the start of the pinch and not from the last event: 4.0 turns the
    // starting 0.12 into 0.48, and 1000 would give 120, which is cut to 8.
    canvas->magnifyChanged(4.0, {0.25, 0.5}, canvas->size());
    const Canvas::Vec2 still = canvas->worldPosition({200, 300}, canvas->size());
    EXPECT_NEAR(under.x, still.x, 1e-3);
    EXPECT_NEAR(under.y, still.y, 1e-3);
    canvas->magnifyChanged(1000, {0.25, 0.5}, canvas->size());
    EXPECT_EQ(canvas->scale(), 8);
    canvas->magnifyEnded();
}

TEST(CrawlGraphCanvasDrawing, HitTestTiesAndHighlightOrder)
{
    SettingsGuard guard;
    // A node size of 1 gives the dots radii of 2.2 and 9; the default of 0.5 would halve them and
    // so change the distances below.
    Settings::shared().set(CrawlGraphSettings::nodeSize, 1.0);
    // Screen = world + (400, 300) at scale 1.
    Graph g({{0, 0}, {20, 0}, {200, 0, 400}, {-200, 0, 3}, {-100, 0, 3}, {-150, 100, 1}},
            {{0, 3, true, false}, {0, 4, true, false}, {0, 5, true, false}});
    auto canvas = g.canvas();
    draw(*canvas);
    const QSizeF size = canvas->size();
    const QPointF origin(400, 300);
    // A dot of radius 2.2 within 11 points of its centre, one of radius 9 within 13.
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(0, 10.9), size), 0);
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(0, 11.1), size), std::nullopt);
    // The reach fits the larger of 11 and the radius plus 4: 2.2 + 4 stays below 11, while 9 + 4
    // gives 13.
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(200, 12.9), size), 2);
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(200, 13.1), size), std::nullopt);
    // Equal distance to 0 and 1: the lower id; otherwise the nearer centre.
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(10, 0), size), 0);
    // Here dot 0 is 11 away and dot 1 just 9, so the lower id no longer counts.
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(11, 0), size), 1);
    EXPECT_EQ(canvas->nodeIndex(origin + QPointF(-300, 0), size), std::nullopt);

    // Hovered first, then neighbours by degree, highest first, equal degrees in adjacency order.
    canvas->updateHighlight(0, 6);
    // Dots 3 and 4 both have degree 3 and keep their order from the edge list; dot 5 with degree 1
    // comes last.
    EXPECT_EQ(canvas->scratch().highlightIndices, (QList<qsizetype>{0, 3, 4, 5}));
    canvas->updateHighlight(5, 6);
    EXPECT_EQ(canvas->scratch().highlightIndices, (QList<qsizetype>{5, 0}));
    // Dot 3 was marked by the hover before, so its mark must be cleared when the hover moves on.
    EXPECT_FALSE(canvas->scratch().highlightMask[3]);
    canvas->updateHighlight(std::nullopt, 6);
    EXPECT_TRUE(canvas->scratch().highlightIndices.isEmpty());
}

TEST(CrawlGraphCanvasDrawing, PassSortsLinesHeadsAndLabels)
{
    SettingsGuard guard;
    // 1,000 one-way links, all far enough apart to carry a head.
    QList<Dot> dots;
    QList<CrawlGraphEdge> edges;
    // The pairs stand on a grid of 40 by 25, 19 apart across and 22 down. The second dot is 10 to
    // the right and 19 below the first, so at scale 1 a line is about 21.5 long, above the 18 a
    // head needs.
    for (int i = 0; i < 1000; ++i) {
        dots.append({float(-380 + (i % 40) * 19), float(-280 + (i / 40) * 22), 1});
        dots.append({float(-380 + (i % 40) * 19 + 10), float(-280 + (i / 40) * 22 + 19), 1});
        edges.append({2 * i, 2 * i + 1, true, false});
    }
    Graph many(dots, edges);
    auto canvas = many.canvas();
    Settings::shared().set(CrawlGraphSettings::arrowsOnHoverOnly, false);
    draw(*canvas);
    EXPECT_EQ(canvas->lastPass().stride, 3);
    // 1,000 / 3 rounded down. Counting from the first line on would give 334. The stride thins out
    // just the heads: all 1,000 lines are still drawn.
    EXPECT_EQ(canvas->lastPass().heads.all.size(), 333);
    EXPECT_EQ(canvas->lastPass().base, 1000);
    Settings::shared().set(CrawlGraphSettings::arrowsOnHoverOnly, true);
    // Nothing is hovered, so with this setting on no line carries a head.
    draw(*canvas);
    EXPECT_TRUE(canvas->lastPass().heads.all.isEmpty());

    // Hovering a page that only receives a link from 1 and links out to 2.
    Graph g({{0, 0, 2}, {-100, 0, 1}, {100, 0, 1}, {0, 200, 1}, {0, 260, 1}},
            {{1, 0, true, false}, {0, 2, true, false}, {3, 4, true, true}});
    auto hover = g.canvas();
    draw(*hover);
    EXPECT_EQ(hover->lastPass().base, 3);
    hover->handleHover(QPointF(400, 300), hover->size());
    ASSERT_EQ(hover->hoveredIndex(), 0);
    draw(*hover);
    const auto &pass = hover->lastPass();
    // Hovering splits the three base lines: 1 to 0 comes in, 0 to 2 goes out, and 3 to 4 does not
    // touch the hovered page and is dimmed.
    EXPECT_EQ(pass.incoming, 1);
    EXPECT_EQ(pass.outgoing, 1);
    EXPECT_EQ(pass.dim, 1);
    ASSERT_EQ(pass.heads.in.size(), 1);
    ASSERT_EQ(pass.heads.out.size(), 1);
    EXPECT_LT(pass.heads.in[0].at(0).x(), 400); // pointing at the hovered page from the left
    EXPECT_GT(pass.heads.out[0].at(0).x(), 400);
    // Hover labels: the page and its neighbours, whatever the zoom and the label switch.
    Settings::shared().set(CrawlGraphSettings::showLabels, false);
    draw(*hover);
    EXPECT_EQ(hover->lastPass().labelsDrawn, 3);
    // Without direction every line of the hovered page is an outgoing one, with no heads.
    Settings::shared().set(CrawlGraphSettings::showDirection, false);
    draw(*hover);
    // The line from 1 now counts as outgoing too, so both neighbours are in this one group.
    EXPECT_EQ(hover->lastPass().outgoing, 2);
    EXPECT_TRUE(hover->lastPass().heads.in.isEmpty() && hover->lastPass().heads.out.isEmpty());

    // Nothing hovered at scale 0.66: labels too faint to draw; at 1 all five.
    hover->handleHover(std::nullopt, hover->size());
    Settings::shared().set(CrawlGraphSettings::showLabels, true);
    draw(*hover);
    EXPECT_EQ(hover->lastPass().labelsDrawn, 5);
    // The factor is worked out from the current scale, so once 0.66 is reached another round
    // multiplies by about 1. Label opacity there is 0.025, above zero but not enough to draw.
    for (int i = 0; i < 2; ++i)
        hover->zoom(0.66 / hover->scale(), hover->size());
    draw(*hover);
    EXPECT_EQ(hover->lastPass().labelsDrawn, 0);
}

TEST(CrawlGraphCanvasDrawing, LabelsArriveInBatchesThroughWarmUpPasses)
{
    QList<Dot> dots;
    // Ten by ten dots, 70 apart across and 50 down, so that all 100 labels find room and only the
    // batches hold them back.
    for (int i = 0; i < 100; ++i)
        dots.append({float(-350 + (i % 10) * 70), float(-250 + (i / 10) * 50)});
    Graph g(dots, {});
    auto canvas = g.canvas();
    draw(*canvas);
    // One pass prepares at most 32 new labels and leaves the rest to later passes, so a large
    // graph does not stall its first picture.
    EXPECT_EQ(canvas->lastPass().labelsDrawn, 32);
    EXPECT_TRUE(canvas->scratch().warmupScheduled);
    EXPECT_EQ(canvas->scratch().labelCache.size(), 32);
    QCoreApplication::processEvents(); // the warm-up asks for another pass
    EXPECT_FALSE(canvas->scratch().warmupScheduled);
    draw(*canvas);
    EXPECT_EQ(canvas->lastPass().labelsDrawn, 64);
    // The third pass reaches 96 and the fourth adds the last 4, which is why two passes run before
    // the count.
    draw(*canvas);
    draw(*canvas);
    EXPECT_EQ(canvas->lastPass().labelsDrawn, 100);
    EXPECT_FALSE(canvas->scratch().pendingResolves);
}

TEST(CrawlGraphCanvasDrawing, LabelsNeverCoverEachOtherAndZoomParted)
{
    // Thirty pages in a tight knot: most labels would land on each other.
    QList<Dot> dots;
    // Six by five dots, 9 apart across and 7 down: the whole knot covers just 45 by 28 points at
    // scale 1.
    for (int i = 0; i < 30; ++i)
        dots.append({float((i % 6) * 9), float((i / 6) * 7), 1});
    Graph g(dots, {});
    auto canvas = g.canvas();
    // Repeats the pass so that the count comes from a settled state, then compares each pair of
    // label rectangles once. The count is returned so that two zoom levels can be compared.
    const auto drawnLabels = [&] {
        for (int pass = 0; pass < 3; ++pass)
            draw(*canvas);
        const QList<QRectF> &rects = canvas->lastPass().labelRects;
        for (qsizetype a = 0; a < rects.size(); ++a)
            for (qsizetype b = a + 1; b < rects.size(); ++b)
                EXPECT_FALSE(rects[a].intersects(rects[b])) << a << " and " << b;
        EXPECT_EQ(rects.size(), canvas->lastPass().labelsDrawn);
        return canvas->lastPass().labelsDrawn;
    };
    const int atRest = drawnLabels();
    EXPECT_GE(atRest, 1);
    EXPECT_GT(canvas->lastPass().labelsHidden, 0);
    // Zoomed in, the dots part and more labels find room.
    for (int i = 0; i < 4; ++i)
        canvas->zoom(1.6, canvas->size());
    // Four steps of 1.6 enlarge about 6.6 times, so dots that stood 9 apart are now about 59
    // apart.
    EXPECT_GT(drawnLabels(), atRest);
}

TEST(CrawlGraphCanvasDrawing, NothingButBackgroundWhenTheLayoutDoesNotMatch)
{
    Graph g({{0, 0}, {50, 0}}, {{0, 1, true, false}});
    // Leaves one position fewer than there are nodes. The pass must notice this before it uses
    // node ids as indices into the positions.
    g.sim->buffers.positions.pop_back();
    auto canvas = g.canvas();
    draw(*canvas);
    EXPECT_TRUE(canvas->scratch().screenPoints.isEmpty());
    EXPECT_EQ(canvas->lastPass().base, 0);
}

TEST(CrawlGraphCanvasInput, WheelDragAndClickOffscreen)
{
    Graph g({{0, 0, 1}, {100, 0, 1}}, {{0, 1, true, false}});
    QList<QString> opened;
    auto canvas = g.canvas([&](const CrawlGraphNode &node) { opened.append(node.uuid); });
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    // repaint() paints at once, unlike update(), so the screen points below are those of the
    // current view.
    canvas->repaint();
    const QList<QPointF> points = canvas->scratch().screenPoints;
    ASSERT_EQ(points.size(), 2);

    // A classic wheel notch zooms by e^0.035 about the pointer; following the layout stops.
    const double before = canvas->effectiveTransform().scale;
    // An angle of 120 is one notch and works like an amount of 10 in scrollFactor().
    QWheelEvent notch(QPointF(300, 200), canvas->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas.get(), &notch);
    EXPECT_FALSE(canvas->scratch().autoFit);
    EXPECT_NEAR(canvas->scale(), before * std::exp(0.035), 1e-9);
    // A horizontal-only wheel event is left to others.
    QWheelEvent sideways(QPointF(300, 200), canvas->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas.get(), &sideways);
    EXPECT_FALSE(sideways.isAccepted());

    // The notch has moved the dots on the screen, so they are painted again before one of them is
    // aimed at.
    canvas->repaint();
    const QPoint dot = canvas->scratch().screenPoints[1].toPoint();
    // A click opens the page once; a wobble under 3 points is still a click.
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, dot);
    QTest::mouseMove(canvas.get(), dot + QPoint(2, 0));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, dot + QPoint(2, 0));
    EXPECT_EQ(opened, QList<QString>{QStringLiteral("uuid-1")});
    // Empty space: the click must not open the nearest page.
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened.size(), 1);

    // A drag from empty space pans by exactly the pointer's movement.
    const QPointF pan = canvas->pan();
    // From (20, 500) to (60, 470) is (40, -30). The first 10 points, which turn the press into a
    // drag, count towards the pan as well.
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, QPoint(20, 500));
    QTest::mouseMove(canvas.get(), QPoint(30, 500));
    QTest::mouseMove(canvas.get(), QPoint(60, 470));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(60, 470));
    EXPECT_EQ(canvas->pan(), pan + QPointF(40, -30));
    EXPECT_EQ(opened.size(), 1);

    // A drag from a dot pins it under the pointer and heats the layout; release lets it cool.
    canvas->repaint();
    const QPoint grab = canvas->scratch().screenPoints[0].toPoint();
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(canvas.get(), grab + QPoint(10, 0));
    QTest::mouseMove(canvas.get(), grab + QPoint(50, 40));
    ASSERT_TRUE(g.sim->dragged);
    EXPECT_EQ(g.sim->dragged->id, 0);
    // A target above zero keeps the layout warm as long as the dot is held, so its neighbours can
    // follow; the release sets it back to 0.
    EXPECT_EQ(g.sim->alphaTarget, 0.3f);
    EXPECT_TRUE(g.sim->isRunning());
    const Sim::Vec2 held = canvas->worldPosition(grab + QPoint(50, 40), canvas->size());
    // The simulation works in world units, so the pointer's place is converted before it is
    // compared.
    EXPECT_EQ(g.sim->dragged->position, held);
    canvas->repaint();
    // Compared with the pointer and not with the old centre: grab was rounded to whole pixels, so
    // the two can lie a fraction apart.
    EXPECT_NEAR(canvas->scratch().screenPoints[0].x(), grab.x() + 50, 0.01);
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, grab + QPoint(50, 40));
    EXPECT_FALSE(g.sim->dragged);
    EXPECT_EQ(g.sim->alphaTarget, 0);
    // Still the one page from the click further up: dragging a dot must not open it.
    EXPECT_EQ(opened.size(), 1);

    // Pointer gone: nothing hovered.
    const QPointF over = canvas->scratch().screenPoints[1];
    // A move with no button held, which the canvas takes as hovering and not as a drag.
    QMouseEvent hover(QEvent::MouseMove, over, canvas->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.get(), &hover);
    EXPECT_EQ(canvas->hoveredIndex(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas.get(), &leave);
    EXPECT_EQ(canvas->hoveredIndex(), std::nullopt);
}

TEST(CrawlGraphCanvasInput, ControlPanelAndSettingsPopover)
{
    SettingsGuard guard;
    Graph g({{0, 0}, {100, 0}}, {{0, 1, true, false}});
    auto canvas = g.canvas();
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    auto *labels = canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphToggleLabels"));
    auto *settings = canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphSettings"));
    ASSERT_TRUE(labels && settings);
    EXPECT_EQ(labels->toolTip(), QStringLiteral("Toggle Labels"));
    EXPECT_TRUE(labels->property("active").toBool());
    labels->click();
    // The click changes the stored setting, and the button's active look follows it.
    EXPECT_FALSE(Settings::shared().get(CrawlGraphSettings::showLabels));
    EXPECT_FALSE(labels->property("active").toBool());

    settings->click();
    EXPECT_TRUE(canvas->showSettings());
    EXPECT_TRUE(canvas->settingsPopover()->isVisible());
    EXPECT_TRUE(settings->property("active").toBool());
    canvas->settingsPopover()->hide(); // as a click outside does
    // The popover can close without its button, so the canvas has to notice the hiding itself;
    // otherwise its state and the button would still say open.
    EXPECT_FALSE(canvas->showSettings());
    EXPECT_FALSE(settings->property("active").toBool());

    // The panel's Link Distance at its left end reaches the layout through the canvas.
    auto *distance = canvas->settingsPopover()->findChild<QSlider *>(QStringLiteral("linkDistanceSlider"));
    ASSERT_TRUE(distance);
    // The left end stands for 0.4. The value passes through the stored setting to the simulation,
    // so both are checked.
    distance->setValue(distance->minimum());
    EXPECT_DOUBLE_EQ(Settings::shared().get(CrawlGraphSettings::linkDistance), 0.4);
    EXPECT_FLOAT_EQ(g.sim->linkDistanceFactor(), 0.4f);

    // "Fit Graph" fits once and leaves the view to the user.
    canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphZoomIn"))->click();
    canvas->controlPanel()->findChild<QToolButton *>(QStringLiteral("graphFit"))->click();
    // The zoom before it had already ended the following of the layout, and fitting must not turn
    // it on again.
    EXPECT_FALSE(canvas->scratch().autoFit);
    EXPECT_EQ(canvas->scale(),
              Canvas::fitTarget(g.sim->buffers.positions, canvas->size(), canvas->fitMargins())->scale);
}

TEST(CrawlGraphSettingsPanelTest, DefaultsSwatchesAndDependentControls)
{
    SettingsGuard guard;
    CrawlGraphSettingsPanel panel;
    // These helpers find controls by object name, so renaming a control in the panel means
    // changing the names here.
    const auto slider = [&](const char *name) { return panel.findChild<QSlider *>(QLatin1String(name)); };
    const auto check = [&](const char *name) { return panel.findChild<QCheckBox *>(QLatin1String(name)); };
    const auto swatch = [&](const char *raw) {
        return panel.findChild<GraphColorSwatch *>(QStringLiteral("swatch-") + QLatin1String(raw));
    };
    // A fresh installation.
    EXPECT_EQ(slider("nodeSizeSlider")->value(), CrawlGraphSettingsPanel::sliderPosition(0.5, 0.25, 2.0));
    // sliderPosition() takes a value and both ends of its range, so these lines pin the ranges as
    // well as the defaults.
    EXPECT_EQ(slider("linkThicknessSlider")->value(), CrawlGraphSettingsPanel::sliderPosition(1.0, 0.5, 3.0));
    EXPECT_EQ(slider("repelForceSlider")->value(), CrawlGraphSettingsPanel::sliderPosition(1.0, 0.3, 3.0));
    EXPECT_FALSE(check("fullTitlesCheck")->isChecked());
    EXPECT_TRUE(check("showDirectionCheck")->isChecked());
    EXPECT_TRUE(check("arrowsOnHoverCheck")->isChecked());
    EXPECT_TRUE(check("hideNavLinksCheck")->isChecked());
    EXPECT_TRUE(swatch("auto")->isSelected());
    // Counts the automatic choice as one of the eight.
    EXPECT_EQ(panel.findChildren<GraphColorSwatch *>().size(), 8);

    swatch("red")->click();
    EXPECT_EQ(CrawlGraphSettings::nodeColor(Settings::shared()), QStringLiteral("red"));
    EXPECT_TRUE(swatch("red")->isSelected());
    EXPECT_FALSE(swatch("auto")->isSelected());
    // A stored colour written otherwise selects nothing and colours nothing.
    Settings::shared().setValue(QStringLiteral("crawlGraphNodeColor"), QStringLiteral("Red"));
    // The setting was changed behind the panel's back, so the swatches have to follow the store
    // and not just their own clicks.
    for (GraphColorSwatch *s : panel.findChildren<GraphColorSwatch *>())
        EXPECT_FALSE(s->isSelected()) << qPrintable(s->rawValue());
    // Names are matched by exact case, and an unknown one gives no choice instead of falling back
    // to automatic.
    EXPECT_FALSE(GraphNodeColorChoice::fromRawValue(QStringLiteral("Red")));
    EXPECT_FALSE(GraphNodeColorChoice::fromRawValue(QStringLiteral("magenta")));
    // The automatic choice is a valid one but has no colour of its own, so callers must expect an
    // empty result.
    EXPECT_FALSE(GraphNodeColorChoice(GraphNodeColorChoice::Case::automatic).color());
    // Each choice must survive being stored by its raw value and read back.
    for (const GraphNodeColorChoice &c : GraphNodeColorChoice::allCases())
        EXPECT_EQ(GraphNodeColorChoice::fromRawValue(c.rawValue()), c);

    // Direction off greys out what depends on it, keeping the values.
    slider("arrowSizeSlider")->setValue(1000);
    // A click flips the box from its default of on to off, so it depends on the fresh state
    // checked above.
    check("showDirectionCheck")->click();
    EXPECT_FALSE(Settings::shared().get(CrawlGraphSettings::showDirection));
    EXPECT_FALSE(slider("arrowSizeSlider")->isEnabled());
    EXPECT_FALSE(check("arrowsOnHoverCheck")->isEnabled());
    // Slider position 1000 stands for 2.5; the size set before the switch must still be stored
    // while its slider is disabled.
    EXPECT_DOUBLE_EQ(Settings::shared().get(CrawlGraphSettings::arrowSize), 2.5);
    check("showDirectionCheck")->click();
    EXPECT_TRUE(slider("arrowSizeSlider")->isEnabled());
    EXPECT_TRUE(check("arrowsOnHoverCheck")->isEnabled());
}
