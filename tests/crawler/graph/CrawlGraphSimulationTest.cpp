// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/graph/CrawlGraphSimulation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

using Sim = CrawlGraphSimulation;

namespace {

// A chain of `n` pages, each linking the next, the first the landing page.
CrawlGraphModel chain(int n)
{
    CrawlGraphModel model{QStringLiteral("s"), QStringLiteral("t"), {}, {}};
    for (int i = 0; i < n; ++i) {
        CrawlGraphNode node;
        node.id = i;
        node.dirName = QStringLiteral("page-%1").arg(i);
        node.depth = i == 0 ? 0 : 1;
        node.isLandingPage = i == 0;
        model.nodes.append(node);
    }
    for (int i = 0; i + 1 < n; ++i) {
        model.edges.append({i, i + 1, true, false});
        ++model.nodes[i].degree;
        ++model.nodes[i + 1].degree;
    }
    return model;
}

int stepsToRest(Sim::Buffers &buffers, const CrawlGraphModel &model)
{
    const std::vector<CrawlGraphEdge> edges(model.edges.begin(), model.edges.end());
    const Sim::Links links = Sim::linkParameters(model.nodes, edges);
    Sim::Scratch scratch;
    for (int steps = 1; steps < 10000; ++steps) {
        if (Sim::step(buffers, std::nullopt, 0, Sim::Forces{}, edges, links, scratch))
            return steps;
    }
    return -1;
}

bool allFinite(const Sim::Buffers &buffers)
{
    for (size_t i = 0; i < buffers.positions.size(); ++i) {
        const auto p = buffers.positions[i];
        const auto v = buffers.velocities[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y))
            return false;
    }
    return true;
}

} // namespace

TEST(CrawlGraphSimulation, CoolingReachesRestWhereExpected)
{
    const CrawlGraphModel model = chain(12);
    // From a fresh placement the prewarm ends once alpha falls to 0.012.
    int steps = 0;
    Sim::Buffers warmed = Sim::prewarm(model.nodes, model.edges, 400, 1000, &steps);
    EXPECT_EQ(steps, 175);
    EXPECT_LE(warmed.alpha, 0.012f);
    // No time at all: no step.
    Sim::prewarm(model.nodes, model.edges, 400, 0, &steps);
    EXPECT_EQ(steps, 0);

    // Started after the prewarm, the layout rests after 44 steps.
    Sim::Buffers afterPrewarm = warmed;
    EXPECT_EQ(stepsToRest(afterPrewarm, model), 44);
    // After a drag's release, from alpha 0.3, after 171.
    Sim::Buffers released = warmed;
    released.alpha = 0.3f;
    EXPECT_EQ(stepsToRest(released, model), 171);
    // At rest, a restart rests on its first step without moving.
    const auto before = released.positions;
    EXPECT_EQ(stepsToRest(released, model), 1);
    EXPECT_EQ(released.positions, before);
}

TEST(CrawlGraphSimulation, AdvanceRunsTheStepsOwedAndNoMore)
{
    Sim sim(chain(6));
    std::vector<bool> running;
    sim.setRunningObserver([&](bool r) { running.push_back(r); });
    sim.start();
    EXPECT_EQ(running, std::vector<bool>{true});

    // The first call only notes the time.
    EXPECT_EQ(sim.advance(100.0), 1.0f);
    EXPECT_EQ(sim.lastStepCount(), 0);
    // 0.04 s later: two steps, 0.4 of the way to the next.
    EXPECT_NEAR(sim.advance(100.04), 0.4f, 1e-3);
    EXPECT_EQ(sim.lastStepCount(), 2);
    // A frame half a second late adds 0.1 s only: three steps, the rest kept below one step.
    EXPECT_NEAR(sim.advance(100.54), 0.4f, 1e-3);
    EXPECT_EQ(sim.lastStepCount(), 3);
    EXPECT_LT(sim.accumulator(), Sim::stepInterval);
    // Time going backwards adds nothing.
    EXPECT_EQ(sim.advance(100.0), sim.advance(100.0));
    EXPECT_EQ(sim.lastStepCount(), 0);

    // Cooled to rest: the next due step ends the run, after the current frame.
    sim.buffers.alpha = 0.0041f;
    double t = 101;
    sim.advance(t);
    while (sim.lastStepCount() == 0 || sim.lastAdvanceTime())
        sim.advance(t += 0.05);
    EXPECT_TRUE(sim.isRunning());
    QCoreApplication::processEvents();
    EXPECT_FALSE(sim.isRunning());
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    EXPECT_EQ(sim.advance(t + 1), 1.0f);
    EXPECT_EQ(sim.lastStepCount(), 0);

    // A model without nodes never steps.
    Sim empty(CrawlGraphModel{});
    empty.start();
    EXPECT_EQ(empty.advance(1), 1.0f);
    EXPECT_EQ(empty.advance(2), 1.0f);
    EXPECT_EQ(empty.lastStepCount(), 0);
}

TEST(CrawlGraphSimulation, FactorsEdgesAndDistanceLimit)
{
    Sim sim(chain(4));
    sim.buffers.alpha = 0.01f;
    sim.setForceFactors(0, 0);
    EXPECT_EQ(sim.linkDistanceFactor(), 0.1f);
    EXPECT_EQ(sim.repelStrengthFactor(), 0.05f);
    EXPECT_EQ(sim.buffers.alpha, 0.3f);
    EXPECT_TRUE(sim.isRunning());
    // The same factors again do not heat the layout.
    sim.buffers.alpha = 0.01f;
    sim.setForceFactors(0.05f, 0.01f);
    EXPECT_EQ(sim.buffers.alpha, 0.01f);

    const struct {
        float repel;
        float limit;
    } limits[] = {{0.5f, 500}, {1, 500}, {2, 1000}, {3, 1200}};
    for (const auto &c : limits)
        EXPECT_EQ(Sim::forces(1, c.repel).distanceLimit, c.limit) << c.repel;

    // Other edges over the same nodes stir the layout; another node count is ignored.
    CrawlGraphModel model = chain(4);
    sim.buffers.alpha = 0.01f;
    sim.updateEdges(chain(5).nodes, chain(5).edges);
    EXPECT_EQ(sim.edges().size(), 3u);
    EXPECT_EQ(sim.buffers.alpha, 0.01f);
    model.edges.removeLast();
    sim.updateEdges(model.nodes, model.edges);
    EXPECT_EQ(sim.edges().size(), 2u);
    EXPECT_EQ(sim.links().strengths.size(), 2u);
    EXPECT_EQ(sim.buffers.alpha, 0.5f);
}

TEST(CrawlGraphSimulation, PlacementAndStepsStayFinite)
{
    // Rings by depth: the landing page near the origin, depth 1 at 90 + 110 less or more the jitter.
    const CrawlGraphModel model = chain(40);
    const Sim::Buffers placed = Sim::initialPlacement(model.nodes);
    EXPECT_LE(std::hypot(placed.positions[0].x, placed.positions[0].y), 32.0f);
    for (size_t i = 1; i < placed.positions.size(); ++i) {
        const float r = std::hypot(placed.positions[i].x, placed.positions[i].y);
        EXPECT_GE(r, 167.99f);
        EXPECT_LE(r, 231.01f);
    }

    // One node: only the pull and the damping move it, toward the origin.
    Sim::Buffers single = Sim::initialPlacement(chain(2).nodes);
    single.positions.resize(1);
    single.previousPositions.resize(1);
    single.velocities.resize(1);
    single.positions[0] = {100, 0};
    Sim::Scratch scratch;
    ASSERT_FALSE(Sim::step(single, std::nullopt, 0, Sim::Forces{}, {}, {}, scratch));
    EXPECT_LT(single.positions[0].x, 100);
    EXPECT_GT(single.positions[0].x, 0);
    EXPECT_EQ(single.positions[0].y, 0);

    // Thirty nodes on one point, linked so that some springs have no
    // direction to fall back on: finite throughout.
    CrawlGraphModel stacked = chain(30);
    Sim::Buffers same = Sim::initialPlacement(stacked.nodes);
    for (auto &p : same.positions)
        p = {5, 5};
    const std::vector<CrawlGraphEdge> edges(stacked.edges.begin(), stacked.edges.end());
    const Sim::Links links = Sim::linkParameters(stacked.nodes, edges);
    for (int i = 0; i < 20; ++i)
        Sim::step(same, std::nullopt, 0, Sim::Forces{}, edges, links, scratch);
    EXPECT_TRUE(allFinite(same));

    // A dragged node ends every step where the pointer holds it; the others move on.
    Sim sim(chain(8));
    sim.dragged = Sim::Dragged{3, {40, -20}};
    sim.alphaTarget = 0.3f;
    sim.start();
    const auto before = sim.buffers.positions;
    for (double t = 0; t < 0.2; t += 0.05)
        sim.advance(t);
    EXPECT_EQ(sim.buffers.positions[3], (Sim::Vec2{40, -20}));
    EXPECT_EQ(sim.buffers.velocities[3], (Sim::Vec2{0, 0}));
    EXPECT_NE(sim.buffers.positions[4], before[4]);
    // An id beyond the nodes is ignored.
    sim.dragged = Sim::Dragged{99, {0, 0}};
    sim.advance(0.3);
    EXPECT_TRUE(allFinite(sim.buffers));
}
