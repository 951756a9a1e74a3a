// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/graph/CrawlGraphModel.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The force layout of a crawl graph: springs along the edges, a Barnes-Hut
// repulsion, a weak pull to the origin and damping, all scaled by a cooling
// value (alpha). Time moves in fixed 1/60 s steps so the layout looks the
// same whatever the frame rate; the canvas interpolates between the last two
// states. Instances live on the main thread; `prewarm` runs anywhere.
class CrawlGraphSimulation
{
public:
    struct Vec2 {
        float x = 0;
        float y = 0;
        bool operator==(const Vec2 &) const = default;
    };

    struct Buffers {
        std::vector<Vec2> positions; // world positions, centred on the origin
        std::vector<Vec2> previousPositions;
        std::vector<Vec2> velocities;
        float alpha = 1.0f;
    };

    // One cell of the quadtree; the tree is one flat list, the root first.
    struct QuadNode {
        Vec2 center;
        float half = 0;
        Vec2 com; // sum of the positions counted here
        float mass = 0;
        qint32 children[4] = {-1, -1, -1, -1};
        qint32 point = -1;
    };

    struct Dragged {
        qint64 id = 0;
        Vec2 position;
    };

    struct Forces {
        float linkDistance = 70; // L
        float repelStrength = -80; // S
        float distanceLimit = 500; // D
    };

    struct Links {
        std::vector<float> strengths;
        std::vector<float> bias;
    };

    // Working storage of the steps, kept between them so a step allocates nothing.
    struct Scratch {
        std::vector<QuadNode> tree;
        std::vector<qint32> stack;
    };

    static constexpr double stepInterval = 1.0 / 60.0;
    static constexpr int maxStepsPerAdvance = 3;

    explicit CrawlGraphSimulation(const CrawlGraphModel &model, std::optional<Buffers> prewarmed = std::nullopt);
    ~CrawlGraphSimulation();
    CrawlGraphSimulation(const CrawlGraphSimulation &) = delete;
    CrawlGraphSimulation &operator=(const CrawlGraphSimulation &) = delete;

    // Runs the steps owed since the previous call (`now` in monotonic
    // seconds) and returns where the display time lies between
    // `previousPositions` (0) and `positions` (1).
    float advance(double now);
    void start();
    void stop();
    // Raised to at least 0.1 and 0.05; changed factors stir the layout.
    void setForceFactors(float linkDistance, float repelStrength);
    // Same nodes, other edges (the navigation filter switched): positions
    // stay and the layout is stirred.
    void updateEdges(const QList<CrawlGraphNode> &nodes, const QList<CrawlGraphEdge> &edges);

    // The graph's positions after up to `maxSteps` steps or `timeBudget`
    // seconds, whichever ends first. Pure; any thread. `stepsTaken`, when
    // given, receives the number of steps run.
    static Buffers prewarm(const QList<CrawlGraphNode> &nodes, const QList<CrawlGraphEdge> &edges, int maxSteps,
                           double timeBudget, int *stepsTaken = nullptr);
    static Buffers initialPlacement(const QList<CrawlGraphNode> &nodes);
    static Links linkParameters(const QList<CrawlGraphNode> &nodes, const std::vector<CrawlGraphEdge> &edges);
    static Forces forces(float linkDistanceFactor, float repelStrengthFactor);
    // One step; true when the layout is at rest (nothing moved).
    static bool step(Buffers &buffers, const std::optional<Dragged> &dragged, float alphaTarget, const Forces &forces,
                     const std::vector<CrawlGraphEdge> &edges, const Links &links, Scratch &scratch);

    Buffers buffers;
    float alphaTarget = 0;
    std::optional<Dragged> dragged;

    const std::vector<CrawlGraphEdge> &edges() const { return m_edges; }
    const Links &links() const { return m_links; }
    qint64 nodeCount() const { return m_nodeCount; }
    double accumulator() const { return m_accumulator; }
    std::optional<double> lastAdvanceTime() const { return m_lastAdvanceTime; }
    float linkDistanceFactor() const { return m_linkDistanceFactor; }
    float repelStrengthFactor() const { return m_repelStrengthFactor; }
    qint64 lastStepCount() const { return m_lastStepCount; }
    bool isRunning() const { return m_isRunning; }
    // Told whenever `isRunning` changes; the canvas runs its frame timer by it.
    void setRunningObserver(std::function<void(bool)> observer) { m_runningObserver = std::move(observer); }

private:
    void setRunning(bool running);

    std::vector<CrawlGraphEdge> m_edges;
    Links m_links;
    qint64 m_nodeCount = 0;
    double m_accumulator = 0;
    std::optional<double> m_lastAdvanceTime;
    float m_linkDistanceFactor = 1.0f;
    float m_repelStrengthFactor = 1.0f;
    bool m_isRunning = false;
    qint64 m_lastStepCount = 0;
    Scratch m_scratch;
    std::function<void(bool)> m_runningObserver;
    // The rest task queued for the main thread holds this weakly, so it does
    // nothing once the simulation is gone.
    std::shared_ptr<CrawlGraphSimulation *> m_self;
};
