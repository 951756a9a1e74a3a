// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphSimulation.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace {

using Vec2 = CrawlGraphSimulation::Vec2;

// Below this alpha a step moves nothing. Cooling from 1 towards 0 gets there at step 219, about
// 3.6 seconds of animation.
constexpr float restAlpha = 0.004f;
// Share of the gap between alpha and its target that each step closes.
constexpr float alphaDecay = 0.025f;
constexpr float centerPull = 0.04f;
constexpr float damping = 0.65f;
// Reached from 1 after 175 steps. It lies above restAlpha, so a prewarmed layout still has some 44
// steps of gentle settling to show.
constexpr float prewarmAlpha = 0.012f;
constexpr int insertBudget = 25;

std::vector<CrawlGraphEdge> edgeVector(const QList<CrawlGraphEdge> &edges)
{
    return std::vector<CrawlGraphEdge>(edges.begin(), edges.end());
}

// Bit 0 means right of the centre, bit 1 a larger y; a point on a dividing line goes to the larger
// side. childCenter reads the same bits, so the two must change together.
int quadrant(const Vec2 &center, const Vec2 &p)
{
    return 2 * (p.y >= center.y ? 1 : 0) + (p.x >= center.x ? 1 : 0);
}

Vec2 childCenter(const CrawlGraphSimulation::QuadNode &cell, int quad)
{
    const float offset = cell.half / 2;
    return {cell.center.x + ((quad & 1) ? offset : -offset), cell.center.y + ((quad & 2) ? offset : -offset)};
}

// An id outside the buffers is ignored. Zeroing the velocity keeps forces from piling up on the
// held page and flinging it away on release.
void pin(CrawlGraphSimulation::Buffers &buffers, const std::optional<CrawlGraphSimulation::Dragged> &dragged)
{
    if (dragged && dragged->id >= 0 && dragged->id < qint64(buffers.positions.size())) {
        buffers.positions[size_t(dragged->id)] = dragged->position;
        buffers.velocities[size_t(dragged->id)] = {};
    }
}

// Builds a quadtree over the positions, then walks it once per page, treating distant cells as a
// single heavy point. It writes velocities but no positions, so the order of pages does not matter
// to the result.
void repel(CrawlGraphSimulation::Buffers &buffers, float alpha, const CrawlGraphSimulation::Forces &forces,
           CrawlGraphSimulation::Scratch &scratch)
{
    using QuadNode = CrawlGraphSimulation::QuadNode;
    const std::vector<Vec2> &positions = buffers.positions;
    const size_t n = positions.size();
    if (n < 2)
        return;

    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vec2 &p : positions) {
        // NaN coordinates are left out of the bounds. If none is usable, the minimum stays above
        // the maximum and the checks below collapse the range to 0.
        if (!std::isnan(p.x)) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        if (!std::isnan(p.y)) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX)
        minX = maxX = 0;
    if (minY > maxY)
        minY = maxY = 0;

    std::vector<QuadNode> &tree = scratch.tree;
    tree.clear();
    tree.reserve(2 * n);
    QuadNode root;
    root.center = {(minX + maxX) / 2, (minY + maxY) / 2};
    // The root is a square over the wider span with a margin of 1: a span of 10 gives a half side
    // of 6. The lower bound keeps the cell from having no size when all pages share one spot.
    root.half = std::max(1.0f, std::max(maxX - minX, maxY - minY)) * 0.5f + 1;
    tree.push_back(root);

    for (size_t j = 0; j < n; ++j) {
        const Vec2 p = positions[j];
        qint32 cell = 0;
        int budget = insertBudget;
        while (true) {
            // Counted before deciding where the point ends up, so each cell on the path includes
            // it. `com` stays a plain sum until the walk below divides it by the mass.
            tree[size_t(cell)].com.x += p.x;
            tree[size_t(cell)].com.y += p.y;
            tree[size_t(cell)].mass += 1;
            QuadNode &current = tree[size_t(cell)];
            const bool hasChild = current.children[0] >= 0 || current.children[1] >= 0 || current.children[2] >= 0
                                  || current.children[3] >= 0;
            if (current.point < 0 && !hasChild) {
                current.point = qint32(j);
                break;
            }
            // The budget falls by one per level, so pages on the same spot cannot split cells
            // forever. A leaf at the last level may therefore have a mass above 1 while naming one
            // point.
            if (--budget == 0)
                break; // closer than the 24th subdivision: counted, stored nowhere
            // A leaf that already holds a point hands it to a new child before the newcomer moves
            // on. The child can start with mass 1 because surplus points gather only at the last
            // level, where no split happens.
            if (current.point >= 0) {
                const qint32 q = current.point;
                const Vec2 qp = positions[size_t(q)];
                const int quad = quadrant(current.center, qp);
                QuadNode child;
                child.center = childCenter(current, quad);
                child.half = current.half / 2;
                child.com = qp;
                child.mass = 1;
                child.point = q;
                current.point = -1;
                const qint32 index = qint32(tree.size());
                current.children[quad] = index;
                tree.push_back(child); // `current` may dangle from here
            }
            // Read again through the index, since the push above may have moved the list. If both
            // points fall in the same quadrant, the next round splits that child in turn.
            const int quad = quadrant(tree[size_t(cell)].center, p);
            qint32 next = tree[size_t(cell)].children[quad];
            if (next < 0) {
                QuadNode child;
                child.center = childCenter(tree[size_t(cell)], quad);
                child.half = tree[size_t(cell)].half / 2;
                next = qint32(tree.size());
                tree[size_t(cell)].children[quad] = next;
                tree.push_back(child);
            }
            cell = next;
        }
    }

    const float strength = forces.repelStrength * alpha;
    const float limit2 = forces.distanceLimit * forces.distanceLimit;
    std::vector<qint32> &stack = scratch.stack;
    if (stack.capacity() < 64)
        stack.reserve(64);
    for (size_t j = 0; j < n; ++j) {
        const Vec2 p = positions[j];
        // A tiny offset that varies with the page index, used in place of a direction when a page
        // sits exactly on a cell's centre of mass.
        const Vec2 e{float(int((31 * j) % 13) - 6) * 0.01f, float(int((17 * j) % 11) - 5) * 0.01f};
        float sumX = 0, sumY = 0;
        stack.clear();
        stack.push_back(0);
        while (!stack.empty()) {
            const QuadNode &c = tree[size_t(stack.back())];
            stack.pop_back();
            if (c.mass <= 0)
                continue;
            float vx = c.com.x / c.mass - p.x;
            float vy = c.com.y / c.mass - p.y;
            float l2 = vx * vx + vy * vy;
            const bool hasChild =
                c.children[0] >= 0 || c.children[1] >= 0 || c.children[2] >= 0 || c.children[3] >= 0;
            const float side = 2 * c.half;
            // A cell is opened unless its side is less than 0.9 of the distance, or it is a leaf.
            // A cell 90 wide thus counts as one point from beyond 100.
            if (!(l2 * 0.81f > side * side || c.point >= 0 || !hasChild)) {
                for (qint32 child : c.children) {
                    if (child >= 0)
                        stack.push_back(child);
                }
                continue;
            }
            // The page's own leaf exerts no force on it, but pages piled up in that leaf do, which
            // is why the mass is reduced by one further down.
            const bool isSelf = c.point == qint32(j);
            if (isSelf && c.mass <= 1)
                continue;
            if (l2 >= limit2)
                continue;
            if (l2 < 0.000001f) {
                vx = e.x;
                vy = e.y;
                l2 = vx * vx + vy * vy;
            }
            const float m = isSelf ? c.mass - 1 : c.mass;
            // The strength is negative, so the push points away from the cell and fades with
            // distance: at 10 units, with mass 1, strength -80 and alpha 1, k is -0.8 and the push
            // 8. The floor of 1 stops it from exploding at close range.
            const float k = m * strength / std::max(1.0f, l2);
            sumX += vx * k;
            sumY += vy * k;
        }
        buffers.velocities[j].x += sumX;
        buffers.velocities[j].y += sumY;
    }
}

} // namespace

// Prewarmed buffers are taken only when both arrays match the node count, because they are indexed
// by node id; otherwise the ring placement is used. Nothing moves until `start` is called.
CrawlGraphSimulation::CrawlGraphSimulation(const CrawlGraphModel &model, std::optional<Buffers> prewarmed)
    : m_edges(edgeVector(model.edges)), m_nodeCount(model.nodes.size()),
      m_self(std::make_shared<CrawlGraphSimulation *>(this))
{
    m_links = linkParameters(model.nodes, m_edges);
    if (prewarmed && prewarmed->positions.size() == size_t(m_nodeCount)
        && prewarmed->velocities.size() == size_t(m_nodeCount)) {
        buffers = std::move(*prewarmed);
        buffers.previousPositions = buffers.positions;
    } else {
        buffers = initialPlacement(model.nodes);
    }
}

CrawlGraphSimulation::~CrawlGraphSimulation() = default;

// Stronger repulsion also reaches further: factor 2 gives 1000, factor 3 is capped at 1200, and
// factors below 1 keep 500. Both factors at 1 yield the defaults of Forces, which `prewarm` uses.
CrawlGraphSimulation::Forces CrawlGraphSimulation::forces(float linkDistanceFactor, float repelStrengthFactor)
{
    Forces f;
    f.linkDistance = 70 * linkDistanceFactor;
    f.repelStrength = -80 * repelStrengthFactor;
    f.distanceLimit = repelStrengthFactor >= 1 ? std::min(500 * repelStrengthFactor, 1200.0f) : 500.0f;
    return f;
}

// Results run parallel to `edges` by index. Degrees count as at least 1, so nothing divides by
// zero. With degrees 1 and 4 the strength is 1 and the bias 0.2: `step` gives end b 0.2 of the
// correction and end a 0.8.
CrawlGraphSimulation::Links CrawlGraphSimulation::linkParameters(const QList<CrawlGraphNode> &nodes,
                                                               const std::vector<CrawlGraphEdge> &edges)
{
    Links links;
    links.strengths.reserve(edges.size());
    links.bias.reserve(edges.size());
    const auto degree = [&](qint32 id) {
        return id >= 0 && id < nodes.size() ? std::max<qint64>(nodes[id].degree, 1) : qint64(1);
    };
    for (const CrawlGraphEdge &edge : edges) {
        const float da = float(degree(edge.a));
        const float db = float(degree(edge.b));
        // A spring between two sparsely linked pages is stiff, and the end
        // with fewer links moves more.
        links.strengths.push_back(1.0f / std::min(da, db));
        links.bias.push_back(da / (da + db));
    }
    return links;
}

CrawlGraphSimulation::Buffers CrawlGraphSimulation::initialPlacement(const QList<CrawlGraphNode> &nodes)
{
    Buffers b;
    b.positions.reserve(size_t(nodes.size()));
    for (const CrawlGraphNode &node : nodes) {
        // Rings by crawl depth; the seeded hash spreads pages around a ring
        // and repeats within one run, so reopening the graph looks the same.
        const float r0 = node.isLandingPage ? 0.0f : float(node.depth) * 110 + 90;
        const quint64 h = quint64(qHash(node.dirName, QHashSeed::globalSeed()));
        const double angle = double(h % 4096) / 4096.0 * 2 * std::numbers::pi;
        // Uses hash digits the angle did not, giving -32 to 31, so pages of one depth do not sit
        // on an exact circle.
        const float jitter = float(qint64((h / 4096) % 64) - 32);
        const float r = r0 + jitter;
        b.positions.push_back({float(std::cos(angle)) * r, float(std::sin(angle)) * r});
    }
    b.previousPositions = b.positions;
    b.velocities.assign(b.positions.size(), Vec2{});
    b.alpha = 1.0f;
    return b;
}

// Springs and repulsion first change velocities alone, then all positions move together, so both
// forces see the same moment. Empty or mismatched buffers report rest, which ends the callers'
// loops.
bool CrawlGraphSimulation::step(Buffers &buffers, const std::optional<Dragged> &dragged, float alphaTarget,
                                const Forces &forces, const std::vector<CrawlGraphEdge> &edges, const Links &links,
                                Scratch &scratch)
{
    const size_t n = buffers.positions.size();
    if (n == 0 || buffers.velocities.size() != n)
        return true;
    float alpha = buffers.alpha + (alphaTarget - buffers.alpha) * alphaDecay;
    buffers.alpha = alpha;
    // Returns before touching positions. A target of at least restAlpha keeps the layout awake,
    // however cool it already is.
    if (alpha < restAlpha && alphaTarget < restAlpha)
        return true;

    // Saved before the pin, so the canvas can also interpolate a dragged page's jump.
    buffers.previousPositions = buffers.positions;
    // Pinned here so the forces act from the held position, and again at the end because the
    // integration may have moved the page.
    pin(buffers, dragged);

    std::vector<Vec2> &pos = buffers.positions;
    std::vector<Vec2> &vel = buffers.velocities;
    for (size_t i = 0; i < edges.size(); ++i) {
        const CrawlGraphEdge &edge = edges[i];
        if (edge.a < 0 || edge.b < 0 || size_t(edge.a) >= n || size_t(edge.b) >= n)
            continue;
        Vec2 &va = vel[size_t(edge.a)];
        Vec2 &vb = vel[size_t(edge.b)];
        // Measures where the ends are heading, not where they are, which curbs overshoot. Earlier
        // edges have already changed these velocities, so edge order affects the result.
        float dx = (pos[size_t(edge.b)].x + vb.x) - (pos[size_t(edge.a)].x + va.x);
        float dy = (pos[size_t(edge.b)].y + vb.y) - (pos[size_t(edge.a)].y + va.y);
        float len = std::sqrt(dx * dx + dy * dy);
        // Coinciding ends get a small direction derived from the edge index. Edge 17 is the first
        // for which both parts are 0.
        if (len < 0.001f) {
            dx = float(int(i % 7) - 3) * 0.01f;
            dy = float(int(i % 5) - 2) * 0.01f;
            len = std::sqrt(dx * dx + dy * dy);
            // Two ends on one point with no direction to push along: the
            // spring has nothing to act on, and dividing would make NaN.
            if (len == 0)
                continue;
        }
        // Positive when the spring is too long and negative when too short: length 140 against 70
        // gives 0.5, before alpha and strength scale it.
        const float k = (len - forces.linkDistance) / len * alpha * links.strengths[i];
        const float bias = links.bias[i];
        vb.x -= dx * k * bias;
        vb.y -= dy * k * bias;
        va.x += dx * k * (1 - bias);
        va.y += dy * k * (1 - bias);
    }

    repel(buffers, alpha, forces, scratch);

    for (size_t i = 0; i < n; ++i) {
        vel[i].x -= pos[i].x * alpha * centerPull;
        vel[i].y -= pos[i].y * alpha * centerPull;
        vel[i].x *= damping;
        vel[i].y *= damping;
        pos[i].x += vel[i].x;
        pos[i].y += vel[i].y;
    }
    pin(buffers, dragged);
    return false;
}

float CrawlGraphSimulation::advance(double now)
{
    m_lastStepCount = 0;
    // The clock is forgotten while paused, so the pause is not replayed as owed steps on resuming.
    // Returning 1 draws the current positions.
    if (m_nodeCount == 0 || !m_isRunning) {
        m_lastAdvanceTime.reset();
        return 1;
    }
    if (!m_lastAdvanceTime) {
        m_lastAdvanceTime = now;
        return 1;
    }
    const double dt = now - *m_lastAdvanceTime;
    m_lastAdvanceTime = now;
    // A clock running backwards adds nothing, and a long gap adds at most 0.1 s, or six steps, of
    // which three at most are run.
    m_accumulator += std::clamp(dt, 0.0, 0.1);
    const Forces f = forces(m_linkDistanceFactor, m_repelStrengthFactor);
    while (m_accumulator >= stepInterval) {
        if (m_lastStepCount >= maxStepsPerAdvance) {
            // A slow frame slows the animation rather than making it catch up.
            m_accumulator = std::fmod(m_accumulator, stepInterval);
            break;
        }
        const bool rest = step(buffers, dragged, alphaTarget, f, m_edges, m_links, m_scratch);
        m_accumulator -= stepInterval;
        ++m_lastStepCount;
        // A held page keeps the simulation running at rest; otherwise the clock is cleared and a
        // stop is queued.
        if (rest) {
            if (m_accumulator >= stepInterval)
                m_accumulator = std::fmod(m_accumulator, stepInterval);
            if (dragged)
                break;
            m_accumulator = 0;
            m_lastAdvanceTime.reset();
            // After the frame being drawn, and only when no drag began meanwhile.
            std::weak_ptr<CrawlGraphSimulation *> weak = m_self;
            auto settle = [weak] {
                if (auto self = weak.lock(); self && !(*self)->dragged)
                    (*self)->setRunning(false);
            };
            // Without an application object there is no event loop to queue on, so the stop
            // happens at once.
            if (QCoreApplication::instance())
                QMetaObject::invokeMethod(QCoreApplication::instance(), settle, Qt::QueuedConnection);
            else
                settle();
            return 1;
        }
    }
    return float(std::clamp(m_accumulator / stepInterval, 0.0, 1.0));
}

// Levelling the previous positions keeps the first frame from sliding in from an old state. A call
// while running changes nothing, so the time already owed is kept.
void CrawlGraphSimulation::start()
{
    if (m_isRunning)
        return;
    buffers.previousPositions = buffers.positions;
    m_accumulator = 0;
    m_lastAdvanceTime.reset();
    setRunning(true);
}

void CrawlGraphSimulation::stop()
{
    m_lastAdvanceTime.reset();
    setRunning(false);
}

// The flag is set before the observer is called, so an observer asking `isRunning` gets the new
// value.
void CrawlGraphSimulation::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    if (m_runningObserver)
        m_runningObserver(running);
}

void CrawlGraphSimulation::setForceFactors(float linkDistance, float repelStrength)
{
    linkDistance = std::max(linkDistance, 0.1f);
    repelStrength = std::max(repelStrength, 0.05f);
    // Compared after raising to the minimum, so going from 0.05 to 0.02 for the link distance,
    // both 0.1 here, does not stir the layout.
    if (linkDistance == m_linkDistanceFactor && repelStrength == m_repelStrengthFactor)
        return;
    m_linkDistanceFactor = linkDistance;
    m_repelStrengthFactor = repelStrength;
    buffers.alpha = std::max(buffers.alpha, 0.3f);
    start();
}

// A different node count is refused because the buffers are indexed by node id. `nodes` must carry
// the degrees that belong to the new edges, since the spring parameters are derived from them.
void CrawlGraphSimulation::updateEdges(const QList<CrawlGraphNode> &nodes, const QList<CrawlGraphEdge> &edges)
{
    if (nodes.size() != m_nodeCount)
        return;
    m_edges = edgeVector(edges);
    m_links = linkParameters(nodes, m_edges);
    buffers.alpha = std::max(buffers.alpha, 0.5f);
    start();
}

// Works on local state alone, which is what lets it run on another thread. The returned alpha
// travels with the positions, so a simulation given these buffers goes on cooling from there.
CrawlGraphSimulation::Buffers CrawlGraphSimulation::prewarm(const QList<CrawlGraphNode> &nodes,
                                                            const QList<CrawlGraphEdge> &edges, int maxSteps,
                                                            double timeBudget, int *stepsTaken)
{
    const std::vector<CrawlGraphEdge> edgeList = edgeVector(edges);
    const Links links = linkParameters(nodes, edgeList);
    Buffers b = initialPlacement(nodes);
    Scratch scratch;
    const Forces defaults;
    const auto started = std::chrono::steady_clock::now();
    int steps = 0;
    for (int i = 0; i < std::max(maxSteps, 0); ++i) {
        // Checked before each step, so a step once begun may overrun the budget; a budget of 0
        // returns the initial placement.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        if (elapsed.count() >= timeBudget)
            break;
        const bool rest = step(b, std::nullopt, 0, defaults, edgeList, links, scratch);
        ++steps;
        if (rest || b.alpha <= prewarmAlpha)
            break;
    }
    if (stepsTaken)
        *stepsTaken = steps;
    return b;
}
