// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphCanvas.h"

#include "CrawlGraphSettings.h"
#include "CrawlGraphSettingsPanel.h"
#include "GraphNodeColorChoice.h"

#include "Pellorin/app/AppIcons.h"
#include "platform/core/Settings.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Paints a graph of linked pages from a shared force simulation and turns mouse, wheel and pinch
// input into zooming, panning, node drags and opened pages. While the simulation runs, a timer
// asks for paints; drawGraph() advances it, projects the nodes and keeps their screen points for
// later hit tests. Two views exist side by side, an eased automatic fit and the committed scale
// and pan, and the handlers that move the view commit the first before they change the second.
// m_scratch carries caches from paint to paint, and m_options mirrors the settings until one of
// them changes.
constexpr double visibleMargin = 40;
// Distance on screen between the centres of two dots; a line this long or shorter gets no
// arrowhead. arrowHead() and visibleArrowCount() share it, so the count covers the heads that
// would be drawn.
constexpr double arrowMinDistance = 18;
// How many labels one paint may measure. The rest wait for queued repaints: 240 labels not yet
// cached need at least 8 paints.
constexpr int labelsPerPass = 32;

// Raster painting blends every translucent stroke pixel by pixel; a colour
// mixed with the background beforehand draws opaque at a fraction of the cost.
QColor blended(const QColor &color, double opacity, const QColor &background)
{
    // The colour's own alpha counts as well. Opaque black at opacity 0.25 on white gives 1 + (0 -
    // 1) * 0.25 = 0.75 in each channel.
    const double a = std::clamp(opacity * color.alphaF(), 0.0, 1.0);
    return QColor::fromRgbF(float(background.redF() + (color.redF() - background.redF()) * a),
                            float(background.greenF() + (color.greenF() - background.greenF()) * a),
                            float(background.blueF() + (color.blueF() - background.blueF()) * a));
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity * color.alphaF(), 0.0, 1.0)));
    return color;
}

// The edges count as inside. A NaN coordinate fails the comparisons, so a node without a valid
// position gets no dot, ring or label.
bool contains(const QRectF &rect, QPointF p)
{
    return p.x() >= rect.left() && p.x() <= rect.right() && p.y() >= rect.top() && p.y() <= rect.bottom();
}

QFont labelFont(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(10.5);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

// Pixel deltas pass through unchanged. A wheel reports angles, 120 to a usual notch, so one notch
// gives 10, which scrollFactor() turns into a zoom of about 1.036.
double ScrollWheelZoomCatcher::amount(const QWheelEvent &event)
{
    if (!event.pixelDelta().isNull())
        return event.pixelDelta().y();
    return event.angleDelta().y() / 120.0 * 10.0;
}

// Takes all graph settings in one go, so a paint works from one set of values and
// onSettingChanged() can compare the old set with the new.
CrawlGraphCanvas::Options CrawlGraphCanvas::Options::read()
{
    const Settings &s = Settings::shared();
    Options o;
    o.showLabels = s.get(CrawlGraphSettings::showLabels);
    o.nodeSizeFactor = s.get(CrawlGraphSettings::nodeSize);
    o.nodeColorRaw = CrawlGraphSettings::nodeColor(s);
    o.fullTitles = s.get(CrawlGraphSettings::fullTitles);
    o.showDirection = s.get(CrawlGraphSettings::showDirection);
    o.arrowSize = s.get(CrawlGraphSettings::arrowSize);
    o.arrowsOnHoverOnly = s.get(CrawlGraphSettings::arrowsOnHoverOnly);
    o.hideNavLinks = s.get(CrawlGraphSettings::hideNavLinks);
    o.linkThickness = s.get(CrawlGraphSettings::linkThickness);
    o.linkDistance = s.get(CrawlGraphSettings::linkDistance);
    o.repelStrength = s.get(CrawlGraphSettings::repelStrength);
    return o;
}

CrawlGraphCanvas::CrawlGraphCanvas(Inputs inputs, std::shared_ptr<CrawlGraphSimulation> simulation,
                                   OpenNode onOpenNode, QWidget *parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_simulation(std::move(simulation)),
      m_onOpenNode(std::move(onOpenNode)), m_options(Options::read())
{
    setObjectName(QStringLiteral("crawlGraphCanvas"));
    setMouseTracking(true);
    // Qt does not clear the widget before a paint with this set, so drawGraph() has to fill the
    // whole area, and does so ahead of its early returns.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(120, 120);
    m_mediaClock.start();
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(16);
    // The timer just asks for a repaint, at most about 62 times a second; the simulation itself
    // moves on inside drawGraph().
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    if (m_simulation) {
        // The simulation is shared and can outlive the canvas. The observer therefore checks this
        // token before it touches the canvas, and the destructor takes the observer away as well.
        std::weak_ptr<bool> alive = m_alive;
        m_simulation->setRunningObserver([this, alive](bool running) {
            if (!alive.expired())
                onRunningChanged(running);
        });
        // The simulation may have been started before the observer was set, so its present state
        // is asked for too.
        if (m_simulation->isRunning())
            m_frameTimer.start();
    }
    connect(&Settings::shared(), &Settings::changed, this, &CrawlGraphCanvas::onSettingChanged);
    buildControlPanel();
}

CrawlGraphCanvas::~CrawlGraphCanvas()
{
    if (m_simulation)
        m_simulation->setRunningObserver({});
}

// The highlight mask is marked stale even if the hovered index and the node count stay the same,
// since that node's neighbours may differ in the new model. A hover past the new end is dropped.
void CrawlGraphCanvas::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    m_scratch.maskValid = false;
    if (m_hoveredIndex && *m_hoveredIndex >= m_inputs.model.nodes.size())
        m_hoveredIndex.reset();
    update();
}

// Without m_clock the time starts at 1 second and not at 0, because easeAutoFit() takes a last
// time of 0 to mean that no frame came before.
double CrawlGraphCanvas::now() const
{
    return m_clock ? m_clock() : 1.0 + double(m_mediaClock.nsecsElapsed()) / 1e9;
}

// --- Drawing helpers ---

double CrawlGraphCanvas::nodeRadius(qint64 degree, double sizeFactor, double scale)
{
    // Dots grow with the fourth root of the zoom, so a zoomed-in graph stays airy.
    return std::max(1.2, std::min(9.0, 2.2 + 1.5 * std::sqrt(double(std::max<qint64>(degree, 0)))) * sizeFactor
                             * std::pow(scale, 0.25));
}

// The radius in screen points under the view now in force. At scale 1 and size factor 1, degree 0
// gives 2.2, degree 4 gives 2.2 + 1.5 * 2 = 5.2, and degree 25 would give 9.7 but stops at 9. An
// index out of range counts as degree 0.
double CrawlGraphCanvas::nodeRadius(qsizetype index) const
{
    const qint64 degree = index >= 0 && index < m_inputs.model.nodes.size() ? m_inputs.model.nodes[index].degree : 0;
    return nodeRadius(degree, m_options.nodeSizeFactor, effectiveTransform().scale);
}

// Labels fade in between scale 0.65 and 1.05: at 0.85 the opacity is 0.2 / 0.4 = 0.5. A NaN scale
// gives 0.
double CrawlGraphCanvas::labelOpacity(bool showLabels, double scale)
{
    if (!showLabels)
        return 0;
    const double alpha = std::min((scale - 0.65) / 0.4, 1.0);
    return std::isnan(alpha) || alpha < 0 ? 0 : alpha;
}

// Keeps the heads drawn to about 400. With 400 or fewer the stride is 1; 1000 give ceil(2.5) = 3,
// so every third one is drawn.
int CrawlGraphCanvas::arrowStride(int countableHeads)
{
    return std::max(1, int(std::ceil(countableHeads / 400.0)));
}

std::optional<QPolygonF> CrawlGraphCanvas::arrowHead(QPointF from, QPointF to, double targetRadius, double scale,
                                                     double arrowSize)
{
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // Written as a negation so that a NaN length ends here too, before the division by it.
    if (!(length > arrowMinDistance))
        return std::nullopt;
    const QPointF u = delta / length;
    // The tip stops short of the target's dot, but never nearer the source than 62 % of the line.
    const double d = std::max(length - targetRadius - 3, 0.62 * length);
    // On a line of 100 towards a dot of radius 5 the tip stands at 92. On a line of 20 towards
    // radius 9 only 8 would be left, so the 62 % bound puts it at 12.4.
    const QPointF tip = from + u * d;
    // k is the head's length and, with k / 2 to either side, also its width: 4.5 at scale 1 and
    // arrow size 1. The bound of 0.55 * d keeps a large arrow size from covering a short line.
    const double k = std::min(0.55 * d, std::max(3.5, 4.5 * std::pow(scale, 0.25)) * arrowSize);
    const QPointF base = tip - u * k;
    const QPointF normal(-u.y(), u.x());
    const double q = k / 2;
    return QPolygonF({tip, base + normal * q, base - normal * q});
}

// Finds the scale and pan that bring all valid positions into the part of the canvas not covered.
// It returns nothing if 40 or less of that part is free in either direction, or if an axis has no
// valid coordinate; the callers then keep the view they have.
std::optional<CrawlGraphCanvas::Transform> CrawlGraphCanvas::fitTarget(const std::vector<Vec2> &positions, QSizeF size,
                                                                     QMarginsF covered)
{
    const QRectF free = QRectF(QPointF(0, 0), size).marginsRemoved(covered);
    if (positions.empty() || free.width() <= 40 || free.height() <= 40)
        return std::nullopt;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vec2 &p : positions) {
        if (!std::isnan(p.x)) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        if (!std::isnan(p.y)) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // True if all values of an axis were NaN: its minimum is then still plus infinity and its
    // maximum minus infinity.
    if (minX > maxX || minY > maxY)
        return std::nullopt;
    // The floor of 40 keeps the divisors below above zero when there is one node, or when all
    // nodes stand in a line.
    const float extentX = std::max(maxX - minX, 40.0f);
    const float extentY = std::max(maxY - minY, 40.0f);
    const double scale = std::clamp(std::min((free.width() - 2 * fitPadding) / extentX,
                                             (free.height() - 2 * fitPadding) / extentY),
                                    minScale, maxFitScale);
    // The pan is measured from the canvas's centre; the dots' centre goes to the free part's.
    const QPointF centre(double((minX + maxX) / 2) * scale, double((minY + maxY) / 2) * scale);
    // With a canvas 800 wide and 100 covered on the right, the free part's centre is at 350 and
    // the canvas's at 400, so the pan is -50 less the scaled centre of the dots.
    return Transform{scale, free.center() - QPointF(size.width() / 2, size.height() / 2) - centre};
}

void CrawlGraphCanvas::setCoveredEdges(QMarginsF covered)
{
    m_coveredEdges = covered;
}

// The panel's share reaches from its left edge to the canvas's right edge. The larger of this and
// the margin already set counts, not their sum, as both cover the same side.
QMarginsF CrawlGraphCanvas::fitMargins() const
{
    QMarginsF margins = m_coveredEdges;
    if (m_panel && !m_panel->isHidden())
        margins.setRight(std::max(margins.right(), double(width() - m_panel->x())));
    // A label hangs under its dot, up to half its widest (150) to either
    // side: the outermost dots' labels stay whole on the canvas.
    if (m_options.showLabels)
        margins += QMarginsF(maxLabelWidth / 2 + 4 - fitPadding, 0, maxLabelWidth / 2 + 4 - fitPadding,
                             maxLabelHeight / 2 - 6);
    return margins;
}

// While autoFit is on, the eased fit in m_scratch is what is seen, and m_scale and m_pan may lag
// behind it. Code that changes those two calls commitAutoFit() first, or the picture would jump to
// an old view; fitView() replaces both views instead.
CrawlGraphCanvas::Transform CrawlGraphCanvas::effectiveTransform() const
{
    if (m_scratch.autoFit)
        return {m_scratch.fitScale, m_scratch.fitPan};
    return {m_scale, m_pan};
}

// Jumps to the fit without easing and writes it to both views, so the result shows whether autoFit
// is on or off. Resetting fitLastTime makes the next eased frame start afresh, without a step.
void CrawlGraphCanvas::fitView(QSizeF size)
{
    if (!m_simulation)
        return;
    const auto target = fitTarget(m_simulation->buffers.positions, size, fitMargins());
    if (!target)
        return;
    m_scale = target->scale;
    m_pan = target->pan;
    m_scratch.fitScale = target->scale;
    m_scratch.fitPan = target->pan;
    m_scratch.fitLastTime = 0;
    update();
}

// Each frame closes the share 1 - exp(-6 * dt) of the gap that is left, so the pace does not
// depend on the frame rate. 16 ms close about 9 %. As dt is capped at 0.1 s, a frame after a long
// pause closes at most about 45 %. The first frame has no dt and moves nothing.
void CrawlGraphCanvas::easeAutoFit(const std::vector<Vec2> &positions, QSizeF size, double now)
{
    const auto target = fitTarget(positions, size, fitMargins());
    if (!target)
        return;
    double e = 0;
    if (m_scratch.fitLastTime > 0 && now - m_scratch.fitLastTime > 0)
        e = -6 * std::min(now - m_scratch.fitLastTime, 0.1);
    m_scratch.fitLastTime = now;
    const double a = 1 - std::exp(e);
    m_scratch.fitScale += (target->scale - m_scratch.fitScale) * a;
    m_scratch.fitPan += (target->pan - m_scratch.fitPan) * a;
}

// Takes over the eased view as it stands before the flag is cleared, so the picture does not move
// at the change.
void CrawlGraphCanvas::commitAutoFit()
{
    if (!m_scratch.autoFit)
        return;
    m_scale = m_scratch.fitScale;
    m_pan = m_scratch.fitPan;
    m_scratch.autoFit = false;
}

// Keeps two forms of one set: the mask for quick tests per node, and the index list for order. The
// list starts with the hovered page, then its neighbours by falling degree, and drawGraph() hands
// out room for labels in that order. It runs in each full paint and returns at once while hover,
// node count and inputs are unchanged.
void CrawlGraphCanvas::updateHighlight(std::optional<qsizetype> hovered, qsizetype nodeCount)
{
    RenderScratch &s = m_scratch;
    if (s.maskValid && s.maskFor == hovered && qsizetype(s.highlightMask.size()) == nodeCount)
        return;
    if (qsizetype(s.highlightMask.size()) == nodeCount) {
        // Clears just the marks made last time, so moving the pointer costs two neighbourhoods and
        // not a pass over all nodes.
        for (qsizetype i : std::as_const(s.highlightIndices)) {
            if (i >= 0 && i < nodeCount)
                s.highlightMask[size_t(i)] = false;
        }
    } else {
        s.highlightMask.assign(size_t(nodeCount), false);
    }
    s.highlightIndices.clear();
    if (hovered && *hovered >= 0 && *hovered < nodeCount) {
        s.highlightMask[size_t(*hovered)] = true;
        s.highlightIndices.append(*hovered);
        if (*hovered < m_inputs.adjacency.size()) {
            QList<qint32> neighbours = m_inputs.adjacency[*hovered];
            const auto degreeOf = [this](qint32 id) {
                return id >= 0 && id < m_inputs.model.nodes.size() ? m_inputs.model.nodes[id].degree : 0;
            };
            // Stable, so neighbours of equal degree keep their order in the adjacency list. The
            // list sorted here is a copy; the inputs stay as they are.
            std::stable_sort(neighbours.begin(), neighbours.end(),
                             [&](qint32 a, qint32 b) { return degreeOf(a) > degreeOf(b); });
            for (qint32 j : std::as_const(neighbours)) {
                // The mask also serves as a check for duplicates: a neighbour listed twice, or the
                // hovered page listed as its own neighbour, is added once.
                if (j >= 0 && j < nodeCount && !s.highlightMask[size_t(j)]) {
                    s.highlightMask[size_t(j)] = true;
                    s.highlightIndices.append(j);
                }
            }
        }
    }
    s.maskFor = hovered;
    s.maskValid = true;
}

// Counts the heads the edge loop of drawGraph() could draw, which sets the stride. It has to skip
// the same edges as that loop: bad indices, both ends out of view, or a line too short. An edge
// linking both ways counts as 2.
int CrawlGraphCanvas::visibleArrowCount(const QList<QPointF> &points, const QRectF &visibleRect) const
{
    int count = 0;
    for (const CrawlGraphEdge &edge : m_inputs.model.edges) {
        if (edge.a < 0 || edge.b < 0 || edge.a >= points.size() || edge.b >= points.size())
            continue;
        const QPointF a = points[edge.a];
        const QPointF b = points[edge.b];
        if (!contains(visibleRect, a) && !contains(visibleRect, b))
            continue;
        const QPointF d = b - a;
        if (d.x() * d.x() + d.y() * d.y() > arrowMinDistance * arrowMinDistance)
            count += int(edge.aToB) + int(edge.bToA);
    }
    return count;
}

// Returns the label from the cache or measures it while the paint's budget lasts. Once that is
// spent it returns null and sets pendingResolves, so that a later paint goes on. The pointer leads
// into labelCache, which the next call may clear or extend, so it must be used before then.
const CrawlGraphCanvas::RenderScratch::Label *CrawlGraphCanvas::resolvedLabel(qsizetype index)
{
    RenderScratch &s = m_scratch;
    if (s.labelCacheIsFullTitles != m_options.fullTitles) {
        s.labelCache.clear();
        s.labelCacheIsFullTitles = m_options.fullTitles;
    }
    const auto cached = s.labelCache.constFind(index);
    if (cached != s.labelCache.constEnd())
        return &*cached;
    if (s.resolveBudget <= 0) {
        s.pendingResolves = true;
        return nullptr;
    }
    --s.resolveBudget;
    if (index < 0 || index >= m_inputs.model.nodes.size())
        return nullptr;
    const QFontMetricsF metrics(labelFont(font()), this);
    RenderScratch::Label label;
    if (m_options.fullTitles) {
        label.text = m_inputs.model.nodes[index].title;
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, maxLabelWidth, maxLabelHeight), Qt::TextWordWrap | Qt::AlignHCenter,
                                                   label.text);
        label.size = QSizeF(std::min(bounds.width(), maxLabelWidth), std::min(bounds.height(), maxLabelHeight));
    } else {
        const QString title = index < m_inputs.labelTitles.size() ? m_inputs.labelTitles[index]
                                                                  : m_inputs.model.nodes[index].title;
        label.text = metrics.elidedText(title, Qt::ElideRight, int(maxLabelWidth));
        label.size = QSizeF(metrics.horizontalAdvance(label.text), std::min(metrics.height(), 16.0));
    }
    return &*s.labelCache.insert(index, label);
}

// Asks for another paint through the event loop, after the current one is done. warmupScheduled
// keeps a single request waiting at a time, and the chain ends with a paint that leaves no label
// unmeasured.
void CrawlGraphCanvas::scheduleLabelWarmup()
{
    if (!m_scratch.pendingResolves || m_scratch.warmupScheduled)
        return;
    m_scratch.warmupScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scratch.warmupScheduled = false;
            ++m_labelWarmupTick;
            update();
        },
        Qt::QueuedConnection);
}

// Draws one frame and moves the simulation on, so painting drives the motion. Later layers cover
// earlier ones: edges, dots, glow, arrowheads, the ring of the current page, labels. The screen
// points and the highlight mask are filled first, as the layers read both. m_lastPass records what
// this frame drew.
void CrawlGraphCanvas::drawGraph(QPainter &painter, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const QPalette &pal = palette();
    const QColor background = pal.color(QPalette::Base);
    const QColor primary = pal.color(QPalette::Text);
    const QColor secondary = withOpacity(primary, 0.55);
    const QColor accent = pal.color(QPalette::Highlight);

    const double time = now();
    painter.fillRect(QRectF(0, 0, w, h), background);
    m_lastPass = {};
    if (!m_simulation)
        return;
    const float t = m_simulation->advance(time);

    const CrawlGraphModel &model = m_inputs.model;
    const qsizetype n = model.nodes.size();
    const CrawlGraphSimulation::Buffers &buffers = m_simulation->buffers;
    // Model and buffers come from different sources and may differ in length. Then the background
    // alone is drawn, as an index from one could run past the end of the other.
    if (n == 0 || qsizetype(buffers.positions.size()) != n || qsizetype(buffers.previousPositions.size()) != n)
        return;

    if (m_scratch.autoFit)
        easeAutoFit(buffers.positions, size, time);
    const Transform view = effectiveTransform();
    const double s = view.scale;
    const QPointF origin(w / 2 + view.pan.x(), h / 2 + view.pan.y());

    QList<QPointF> &points = m_scratch.screenPoints;
    points.clear();
    points.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        Vec2 world;
        // A dragged node is drawn right under the pointer and not between two simulation steps,
        // where it would trail behind.
        if (m_scratch.dragIndex && *m_scratch.dragIndex == i) {
            world = m_scratch.dragWorldPosition;
        } else {
            const Vec2 a = buffers.previousPositions[size_t(i)];
            const Vec2 b = buffers.positions[size_t(i)];
            // t is the share of the way from the previous step to the latest: x going from 10 to
            // 14 at t = 0.25 is drawn at 11.
            world = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        points.append(origin + QPointF(s * world.x, s * world.y));
    }

    const std::optional<qsizetype> hovered =
        m_hoveredIndex && *m_hoveredIndex >= 0 && *m_hoveredIndex < n ? m_hoveredIndex : std::nullopt;
    // Has to come before the dots are drawn: it makes the mask n entries long, and the loop over
    // the nodes reads it by index.
    updateHighlight(hovered, n);
    const QRectF visible(-visibleMargin, -visibleMargin, w + 2 * visibleMargin, h + 2 * visibleMargin);

    const auto choice = GraphNodeColorChoice::fromRawValue(m_options.nodeColorRaw);
    const std::optional<QColor> chosen = choice ? choice->color() : std::nullopt;

    const bool hoverArrows = hovered && m_options.showDirection;
    const bool allArrows = m_options.showDirection && !m_options.arrowsOnHoverOnly && !hovered;
    int stride = 1;
    if (allArrows)
        stride = arrowStride(visibleArrowCount(points, visible));
    m_lastPass.stride = stride;

    painter.setRenderHint(QPainter::Antialiasing, true);

    // Edges.
    std::vector<QLineF> base, dim, incoming, outgoing;
    base.reserve(size_t(hovered ? 0 : model.edges.size()));
    ArrowHeads &heads = m_lastPass.heads;
    int counter = 0;
    const auto addHead = [&](QList<QPolygonF> &into, qint32 from, qint32 to) {
        if (auto head = arrowHead(points[from], points[to], nodeRadius(to), s, m_options.arrowSize))
            into.append(*head);
    };
    for (const CrawlGraphEdge &edge : model.edges) {
        if (edge.a < 0 || edge.b < 0 || edge.a >= n || edge.b >= n)
            continue;
        int numberAB = 0, numberBA = 0;
        // Numbers are given before the test for visibility, so a head keeps its number while the
        // view pans, and the same heads stay as long as the stride does. At stride 3 those
        // numbered 3, 6, 9 and so on are drawn.
        if (allArrows) {
            if (edge.aToB)
                numberAB = ++counter;
            if (edge.bToA)
                numberBA = ++counter;
        }
        const QPointF A = points[edge.a];
        const QPointF B = points[edge.b];
        if (!contains(visible, A) && !contains(visible, B))
            continue;
        const QLineF line(A, B);
        if (!hovered) {
            base.push_back(line);
            if (allArrows) {
                if (edge.aToB && numberAB % stride == 0)
                    addHead(heads.all, edge.a, edge.b);
                if (edge.bToA && numberBA % stride == 0)
                    addHead(heads.all, edge.b, edge.a);
            }
        } else if (edge.a != *hovered && edge.b != *hovered) {
            dim.push_back(line);
        } else {
            // A line counts as incoming if the hovered page does not itself link along it. One
            // that links both ways is outgoing, and with directions switched off all lines of the
            // hovered page are.
            const bool hoveredDoesNotLink =
                (edge.a == *hovered && !edge.aToB) || (edge.b == *hovered && !edge.bToA);
            if (m_options.showDirection && hoveredDoesNotLink)
                incoming.push_back(line);
            else
                outgoing.push_back(line);
            if (hoverArrows) {
                if (edge.aToB)
                    addHead(edge.a == *hovered ? heads.out : heads.in, edge.a, edge.b);
                if (edge.bToA)
                    addHead(edge.b == *hovered ? heads.out : heads.in, edge.b, edge.a);
            }
        }
    }
    m_lastPass.base = int(base.size());
    m_lastPass.dim = int(dim.size());
    m_lastPass.incoming = int(incoming.size());
    m_lastPass.outgoing = int(outgoing.size());
    const double thickness = m_options.linkThickness;
    const auto strokeLines = [&](const std::vector<QLineF> &lines, const QColor &color, double width) {
        if (lines.empty())
            return;
        QPen pen(color, width);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLines(lines.data(), int(lines.size()));
    };
    // The faintest lines go first, so those of the hovered page lie on top where they cross.
    strokeLines(dim, blended(secondary, 0.07, background), thickness);
    strokeLines(base, blended(secondary, 0.25, background), thickness);
    strokeLines(incoming, blended(secondary, 0.35, background), 1.1 * thickness);
    strokeLines(outgoing, blended(accent, 0.70, background), 1.4 * thickness);

    // Nodes, one by one: a single path of many ellipses is far slower to fill.
    painter.setPen(Qt::NoPen);
    QColor dotColor;
    if (chosen)
        dotColor = blended(*chosen, hovered ? 0.15 : 0.80, background);
    else
        dotColor = blended(primary, hovered ? 0.12 : 0.45, background);
    QList<qsizetype> landings;
    painter.setBrush(dotColor);
    for (qsizetype i = 0; i < n; ++i) {
        if (!contains(visible, points[i]) || m_scratch.highlightMask[size_t(i)])
            continue;
        if (model.nodes[i].isLandingPage) {
            // Landing pages are held back and drawn after the other dots, so a crowd of ordinary
            // pages does not cover them.
            landings.append(i);
            continue;
        }
        const double r = nodeRadius(i);
        painter.drawEllipse(points[i], r, r);
    }
    painter.setBrush(blended(accent, hovered ? 0.25 : 0.95, background));
    for (qsizetype i : std::as_const(landings)) {
        const double r = nodeRadius(i);
        painter.drawEllipse(points[i], r, r);
    }
    if (!m_scratch.highlightIndices.isEmpty()) {
        // The hovered page and its neighbours glow: a few translucent accent rings around each.
        painter.setBrush(Qt::NoBrush);
        for (const auto &[spread, opacity] : {std::pair{4.5, 0.10}, std::pair{3.0, 0.18}, std::pair{1.5, 0.30}}) {
            // Drawn with real translucency, unlike the lines, so what lies below shows through.
            // The three opacities come to about 0.18, 0.33 and 0.55, from the widest ring to the
            // narrowest.
            QPen ring(withOpacity(accent, opacity * 0.55 / 0.30), 1.5);
            painter.setPen(ring);
            for (qsizetype i : std::as_const(m_scratch.highlightIndices)) {
                if (contains(visible, points[i])) {
                    const double r = nodeRadius(i) + spread;
                    painter.drawEllipse(points[i], r, r);
                }
            }
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        for (qsizetype i : std::as_const(m_scratch.highlightIndices)) {
            if (contains(visible, points[i])) {
                const double r = nodeRadius(i);
                painter.drawEllipse(points[i], r, r);
            }
        }
    }

    // Arrowhead fills.
    const auto fillHeads = [&](const QList<QPolygonF> &polygons, const QColor &color) {
        if (polygons.isEmpty())
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const QPolygonF &polygon : polygons)
            painter.drawConvexPolygon(polygon);
    };
    fillHeads(heads.all, blended(secondary, 0.40, background));
    fillHeads(heads.in, blended(secondary, 0.55, background));
    fillHeads(heads.out, blended(accent, 0.90, background));

    // The item selected in the main window.
    if (const auto current = m_inputs.currentIndex; current && *current >= 0 && *current < n
                                                   && contains(visible, points[*current])) {
        // While a page is hovered, the ring stays strong if the current page is that page or one
        // of its neighbours; otherwise it fades with the rest.
        const bool strong = !hovered || m_scratch.highlightMask[size_t(*current)];
        QPen ring(blended(accent, strong ? 0.90 : 0.30, background), 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        const double r = nodeRadius(*current) + 3;
        painter.drawEllipse(points[*current], r, r);
    }

    // Labels.
    (void)m_labelWarmupTick;
    // Both are set afresh for each paint: resolvedLabel() uses up the budget and raises the flag,
    // and scheduleLabelWarmup() reads the flag at the end.
    m_scratch.resolveBudget = labelsPerPass;
    m_scratch.pendingResolves = false;
    const double alpha = labelOpacity(m_options.showLabels, s);
    m_lastPass.labelOpacity = hovered ? 1.0 : alpha;
    painter.setFont(labelFont(font()));
    // Labels go in order of importance; one that would cover a label already
    // placed waits for a zoom that parts them.
    m_lastPass.labelRects.clear();
    const auto drawLabels = [&](const QList<qsizetype> &order, int quota, double opacity) {
        painter.setPen(blended(primary, 0.76 * opacity, background));
        // One-line labels keep their descenders below the measured line.
        const int flags = m_options.fullTitles ? (Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop)
                                               : (Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip);
        for (qsizetype i : order) {
            if (quota <= 0)
                break;
            if (i < 0 || i >= n || !contains(visible, points[i]))
                continue;
            // Counted for each node in view, even if its label is not measured yet or finds no
            // room. The quota thus limits the work of a frame, not the number of labels seen.
            --quota;
            const RenderScratch::Label *label = resolvedLabel(i);
            if (!label)
                continue;
            const double r = nodeRadius(i);
            const QRectF rect(points[i].x() - label->size.width() / 2, points[i].y() + r + 7, label->size.width(),
                              label->size.height());
            const QRectF room = rect.adjusted(-2, -1, 2, 1);
            // Earlier labels win. Both boxes carry the padding, so two texts end up at least 4
            // apart sideways or 2 apart in height.
            if (std::any_of(m_lastPass.labelRects.cbegin(), m_lastPass.labelRects.cend(),
                            [&](const QRectF &placed) { return placed.intersects(room); })) {
                ++m_lastPass.labelsHidden;
                continue;
            }
            m_lastPass.labelRects.append(room);
            painter.drawText(rect, flags, label->text);
            ++m_lastPass.labelsDrawn;
        }
    };
    if (!hovered) {
        // An opacity of 0.03 is reached at a scale of about 0.66; below that the whole label pass
        // is skipped.
        if (alpha > 0.03 && !m_inputs.labelOrder.isEmpty())
            drawLabels(m_inputs.labelOrder, m_options.fullTitles ? 120 : 240, alpha);
    } else {
        drawLabels(m_scratch.highlightIndices, 240, 1.0);
    }
    scheduleLabelWarmup();
}

// --- Input ---

double CrawlGraphCanvas::scrollFactor(double amount)
{
    // The exponential makes scrolling back undo scrolling forth. An amount of 100 would give 1.42
    // and is cut to 1.25, -100 would give 0.70 and is raised to 0.8; as 1.25 * 0.8 = 1, the limits
    // cancel out as well.
    const double f = std::exp(0.0035 * amount);
    return f <= 0.8 ? 0.8 : std::min(f, 1.25);
}

CrawlGraphCanvas::Transform CrawlGraphCanvas::zoomedAbout(const Transform &from, double newScale,
                                                          QPointF anchorFromCenter)
{
    // Anchor and pan are both measured from the canvas's centre. Going from scale 1 and pan 0 to
    // scale 2 about an anchor at 100 gives a pan of 100 - 2 * 100 = -100, and world point 100 is
    // still drawn at 2 * 100 - 100 = 100.
    const double s1 = std::clamp(newScale, minScale, maxScale);
    // The world point under the anchor stays under it.
    const QPointF pan = anchorFromCenter - s1 * (anchorFromCenter - from.pan) / from.scale;
    return {s1, pan};
}

void CrawlGraphCanvas::scrollZoom(double deltaY, QPointF at, QSizeF size)
{
    commitAutoFit();
    const double s1 = std::clamp(scrollFactor(deltaY) * m_scale, minScale, maxScale);
    if (s1 == m_scale)
        return;
    const Transform next =
        zoomedAbout({m_scale, m_pan}, s1, QPointF(at.x() - size.width() / 2, at.y() - size.height() / 2));
    m_pan = next.pan;
    m_scale = next.scale;
    update();
}

void CrawlGraphCanvas::zoom(double factor, QSizeF)
{
    commitAutoFit();
    const Transform next = zoomedAbout({m_scale, m_pan}, factor * m_scale, QPointF(0, 0));
    m_pan = next.pan;
    m_scale = next.scale;
    update();
}

// The magnification is the total since the pinch began and is applied to the view stored at that
// moment, not to the last frame. Pinching past a zoom limit and back therefore returns to the
// starting view. The anchor comes as a share of the canvas: 0.75 of a width of 800 lies 200 right
// of the centre.
void CrawlGraphCanvas::magnifyChanged(double magnification, QPointF unitAnchor, QSizeF size)
{
    if (!m_pinchBase) {
        commitAutoFit();
        m_pinchBase = Transform{m_scale, m_pan};
    }
    const QPointF anchor(unitAnchor.x() * size.width() - size.width() / 2,
                         unitAnchor.y() * size.height() - size.height() / 2);
    const Transform next = zoomedAbout(*m_pinchBase, magnification * m_pinchBase->scale, anchor);
    m_pan = next.pan;
    m_scale = next.scale;
    update();
}

// Forgetting the base is what lets the next pinch start from the view of its own time.
void CrawlGraphCanvas::magnifyEnded()
{
    m_pinchBase.reset();
}

// Compares squared distances over all nodes. The reach is at least 11 points, so a dot of radius
// 2.2 can still be hit; where several reach the pointer, the nearest centre wins, and the lower
// index on a tie.
std::optional<qsizetype> CrawlGraphCanvas::nearestNode(QPointF to, const QList<QPointF> &points) const
{
    const qsizetype n = m_inputs.model.nodes.size();
    if (n == 0)
        return std::nullopt;
    std::optional<qsizetype> best;
    double bestDistance = INFINITY;
    for (qsizetype i = 0; i < n && i < points.size(); ++i) {
        const double hit = std::max(11.0, nodeRadius(i) + 4);
        const QPointF d = points[i] - to;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < hit * hit && distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Uses the points of the last paint when their number fits the model, so a hit matches what is on
// screen, steps in between included. Otherwise the points are worked out from the simulation's
// latest positions.
std::optional<qsizetype> CrawlGraphCanvas::nodeIndex(QPointF at, QSizeF size) const
{
    const qsizetype n = m_inputs.model.nodes.size();
    if (m_scratch.screenPoints.size() == n)
        return nearestNode(at, m_scratch.screenPoints);
    if (!m_simulation || qsizetype(m_simulation->buffers.positions.size()) != n)
        return std::nullopt;
    const Transform view = effectiveTransform();
    QList<QPointF> points;
    points.reserve(n);
    for (const Vec2 &p : m_simulation->buffers.positions)
        points.append(QPointF(size.width() / 2 + view.pan.x() + view.scale * p.x,
                              size.height() / 2 + view.pan.y() + view.scale * p.y));
    return nearestNode(at, points);
}

// Reverses the projection of drawGraph(), but with the committed scale and pan. The automatic fit
// must be committed before a call, as dragChanged() does on its first step.
CrawlGraphCanvas::Vec2 CrawlGraphCanvas::worldPosition(QPointF at, QSizeF size) const
{
    return {float((at.x() - size.width() / 2 - m_pan.x()) / m_scale),
            float((at.y() - size.height() / 2 - m_pan.y()) / m_scale)};
}

void CrawlGraphCanvas::handleTap(QPointF at, QSizeF size)
{
    if (const auto i = nodeIndex(at, size); i && m_onOpenNode)
        m_onOpenNode(m_inputs.model.nodes[*i]);
}

void CrawlGraphCanvas::setHoveredIndex(std::optional<qsizetype> index)
{
    if (m_hoveredIndex == index)
        return;
    m_hoveredIndex = index;
    update();
}

void CrawlGraphCanvas::handleHover(std::optional<QPointF> location, QSizeF size)
{
    if (!location) {
        setHoveredIndex(std::nullopt);
        return;
    }
    setHoveredIndex(nodeIndex(*location, size));
}

// The first call decides by what lies under the press point whether this drag moves a node or the
// view, and the choice holds until dragEnded(). Panning adds the whole way since the press to the
// pan stored at the start, so no rounding builds up from event to event.
void CrawlGraphCanvas::dragChanged(QPointF start, QPointF current, QSizeF size)
{
    switch (m_dragMode.kind) {
    case DragMode::Kind::none: {
        commitAutoFit();
        const auto i = nodeIndex(start, size);
        if (!i) {
            m_dragMode = {DragMode::Kind::pan, -1, m_pan};
            setHoveredIndex(std::nullopt);
            return;
        }
        const Vec2 v = worldPosition(current, size);
        m_dragMode = {DragMode::Kind::node, *i, {}};
        m_scratch.dragIndex = *i;
        m_scratch.dragWorldPosition = v;
        setHoveredIndex(*i);
        if (m_simulation) {
            m_simulation->dragged = CrawlGraphSimulation::Dragged{*i, v};
            // A target of 0.3 keeps the layout moving while the node is held, so its neighbours
            // can follow; dragEnded() sets it back to 0. The current alpha is raised to 0.3 if
            // lower and not cut if higher.
            m_simulation->alphaTarget = 0.3f;
            m_simulation->buffers.alpha = std::max(0.3f, m_simulation->buffers.alpha);
            m_simulation->start();
        }
        update();
        return;
    }
    case DragMode::Kind::node: {
        const Vec2 v = worldPosition(current, size);
        m_scratch.dragWorldPosition = v;
        if (m_simulation)
            m_simulation->dragged = CrawlGraphSimulation::Dragged{m_dragMode.node, v};
        update();
        return;
    }
    case DragMode::Kind::pan:
        m_pan = m_dragMode.pan + (current - start);
        update();
        return;
    }
}

// Lets go of the node in both places that hold it, the simulation and m_scratch, which had pinned
// its drawing to the pointer. After a pan there is no node to release and just the mode is reset.
void CrawlGraphCanvas::dragEnded()
{
    if (m_dragMode.kind == DragMode::Kind::node && m_simulation) {
        m_simulation->dragged.reset();
        m_simulation->alphaTarget = 0;
    }
    m_scratch.dragIndex.reset();
    m_dragMode = {};
    update();
}

void CrawlGraphCanvas::applyLayoutFactors()
{
    if (m_simulation)
        m_simulation->setForceFactors(float(m_options.linkDistance), float(m_options.repelStrength));
}

// --- Events ---

void CrawlGraphCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Labels were measured for the old pixel ratio, so a move to a screen with another one drops
    // them.
    if (!qFuzzyCompare(devicePixelRatioF(), m_devicePixelRatio)) {
        m_devicePixelRatio = devicePixelRatioF();
        m_scratch.labelCache.clear();
    }
    drawGraph(painter, canvasSize());
}

// A press is just noted here. mouseMoveEvent() may turn it into a drag; if it does not,
// mouseReleaseEvent() takes it as a click.
void CrawlGraphCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressAt = event->position();
    m_dragging = false;
    event->accept();
}

void CrawlGraphCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    if (m_pressAt && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = position - *m_pressAt;
        // Three points of movement tell a drag from a click.
        if (!m_dragging && std::hypot(moved.x(), moved.y()) >= 3)
            m_dragging = true;
        if (m_dragging)
            dragChanged(*m_pressAt, position, canvasSize());
        // Hover is left alone while the button is held, so a dragged node keeps its highlight when
        // it passes over others.
        return;
    }
    handleHover(position, canvasSize());
}

void CrawlGraphCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressAt) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_dragging)
        dragEnded();
    else
        handleTap(event->position(), canvasSize());
    m_pressAt.reset();
    m_dragging = false;
}

void CrawlGraphCanvas::leaveEvent(QEvent *event)
{
    handleHover(std::nullopt, canvasSize());
    QWidget::leaveEvent(event);
}

void CrawlGraphCanvas::wheelEvent(QWheelEvent *event)
{
    const double amount = ScrollWheelZoomCatcher::amount(*event);
    // A purely sideways scroll comes out as 0 and is passed on, so a parent widget can use it.
    if (amount == 0) {
        event->ignore();
        return;
    }
    scrollZoom(amount, event->position(), canvasSize());
    event->accept();
}

bool CrawlGraphCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            return true;
        case Qt::ZoomNativeGesture: {
            // m_pinchBase is set by the first magnifyChanged(), so its absence marks a new pinch.
            // The total then starts at 1 and the anchor stays where the fingers began. Two deltas
            // of 0.1 give 1.1 * 1.1 = 1.21.
            if (!m_pinchBase) {
                m_pinchMagnification = 1;
                const QSizeF size = canvasSize();
                m_pinchAnchor = QPointF(gesture->position().x() / std::max(1.0, size.width()),
                                        gesture->position().y() / std::max(1.0, size.height()));
            }
            // The platform reports each change as a delta; the pinch works from its total.
            m_pinchMagnification *= 1 + gesture->value();
            magnifyChanged(m_pinchMagnification, m_pinchAnchor, canvasSize());
            return true;
        }
        case Qt::EndNativeGesture:
            magnifyEnded();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

// The first show alone sets up the view; later ones keep what the user left. fitView() comes
// before autoFit is switched on, so the easing starts from a fitted view.
void CrawlGraphCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeControlPanel();
    if (m_didInitialFit)
        return;
    m_didInitialFit = true;
    fitView(canvasSize());
    m_scratch.autoFit = true;
    applyLayoutFactors();
}

void CrawlGraphCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControlPanel();
}

void CrawlGraphCanvas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::FontChange) {
        // The sizes in the cache depend on the font, and the icons are tinted with palette
        // colours, so both are made again.
        m_scratch.labelCache.clear();
        refreshControlButtons();
        update();
    }
    QWidget::changeEvent(event);
}

bool CrawlGraphCanvas::eventFilter(QObject *watched, QEvent *event)
{
    // A click outside closes the popover on its own; the button follows.
    if (watched == m_popover && event->type() == QEvent::Hide && m_showSettings) {
        m_showSettings = false;
        refreshControlButtons();
    }
    return QWidget::eventFilter(watched, event);
}

// A stopped simulation has no more frames to ease the fit, so the view is fixed where it is. The
// last update() paints the resting positions, as the timer no longer asks for one.
void CrawlGraphCanvas::onRunningChanged(bool running)
{
    if (running) {
        m_frameTimer.start();
        return;
    }
    m_frameTimer.stop();
    commitAutoFit();
    update();
}

void CrawlGraphCanvas::onSettingChanged(const QString &key)
{
    if (!CrawlGraphSettings::isGraphKey(key))
        return;
    const Options previous = m_options;
    m_options = Options::read();
    // The forces are handed over just when one of their two factors changed, so switching labels
    // or colours does not touch the layout.
    if (previous.linkDistance != m_options.linkDistance || previous.repelStrength != m_options.repelStrength)
        applyLayoutFactors();
    if (previous.hideNavLinks != m_options.hideNavLinks)
        m_scratch.maskValid = false;
    refreshControlButtons();
    update();
}

// --- Control panel ---

QIcon CrawlGraphCanvas::tintedIcon(const QString &role, const QColor &color)
{
    const QPixmap source = AppIcons::icon(role).pixmap(32, 32);
    QPixmap tinted(source.size());
    // Without the same pixel ratio, an icon from a screen of ratio 2 would be drawn into a quarter
    // of this pixmap.
    tinted.setDevicePixelRatio(source.devicePixelRatio());
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawPixmap(0, 0, source);
    // SourceIn keeps the alpha of what is already drawn and takes the colour from the fill, so the
    // icon's shape and soft edges survive the tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color);
    painter.end();
    return QIcon(tinted);
}

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedWidth(16);
    return line;
}

} // namespace

void CrawlGraphCanvas::buildControlPanel()
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("graphControlPanel"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    const auto button = [this, layout](const QString &name, const QString &title) {
        auto *b = new QToolButton(m_panel);
        b->setObjectName(name);
        b->setToolTip(title);
        b->setAccessibleName(title);
        b->setAutoRaise(true);
        b->setFixedSize(26, 24);
        b->setIconSize(QSize(14, 14));
        layout->addWidget(b, 0, Qt::AlignHCenter);
        return b;
    };
    QToolButton *zoomIn = button(QStringLiteral("graphZoomIn"), tr("Zoom In"));
    connect(zoomIn, &QToolButton::clicked, this, [this] { zoom(1.35, canvasSize()); });
    QToolButton *zoomOut = button(QStringLiteral("graphZoomOut"), tr("Zoom Out"));
    connect(zoomOut, &QToolButton::clicked, this, [this] { zoom(1 / 1.35, canvasSize()); });
    layout->addWidget(divider(m_panel), 0, Qt::AlignHCenter);
    QToolButton *fit = button(QStringLiteral("graphFit"), tr("Fit Graph"));
    connect(fit, &QToolButton::clicked, this, [this] {
        // Ends the automatic fit first, so the button gives one fit that later frames do not go on
        // adjusting.
        commitAutoFit();
        fitView(canvasSize());
    });
    m_labelsButton = button(QStringLiteral("graphToggleLabels"), tr("Toggle Labels"));
    connect(m_labelsButton, &QToolButton::clicked, this, [] {
        // Writes the setting and nothing else; onSettingChanged() then reads it back, repaints the
        // graph and updates the button.
        Settings::shared().set(CrawlGraphSettings::showLabels, !Settings::shared().get(CrawlGraphSettings::showLabels));
    });
    layout->addWidget(divider(m_panel), 0, Qt::AlignHCenter);
    m_settingsButton = button(QStringLiteral("graphSettings"), tr("Graph Settings"));
    connect(m_settingsButton, &QToolButton::clicked, this, [this] { setShowSettings(!m_showSettings); });

    m_popover = new QFrame(this, Qt::Popup);
    m_popover->setObjectName(QStringLiteral("graphSettingsPopover"));
    m_popover->setAttribute(Qt::WA_NoMouseReplay); // a click on the button closes it without reopening it
    m_popover->setFrameShape(QFrame::StyledPanel);
    auto *popoverLayout = new QVBoxLayout(m_popover);
    popoverLayout->setContentsMargins(0, 0, 0, 0);
    popoverLayout->addWidget(new CrawlGraphSettingsPanel(m_popover));
    m_popover->installEventFilter(this);
    connect(m_popover, &QObject::destroyed, this, [this] { m_popover = nullptr; });

    refreshControlButtons();
    m_panel->adjustSize();
    placeControlPanel();
}

QWidget *CrawlGraphCanvas::controlPanel() const
{
    return m_panel;
}

QWidget *CrawlGraphCanvas::settingsPopover() const
{
    return m_popover;
}

// The panel is sized first, as its place is worked out from its own width and height, 12 from the
// right and bottom edges.
void CrawlGraphCanvas::placeControlPanel()
{
    if (!m_panel)
        return;
    m_panel->adjustSize();
    m_panel->move(width() - m_panel->width() - 12, height() - m_panel->height() - 12);
    m_panel->raise();
}

void CrawlGraphCanvas::refreshControlButtons()
{
    if (!m_panel)
        return;
    const QPalette &pal = palette();
    const QColor accent = pal.color(QPalette::Highlight);
    const QColor normal = withOpacity(pal.color(QPalette::Text), 0.75);
    const QColor panelColour = withOpacity(pal.color(QPalette::Window), 0.88);
    const QColor separator = withOpacity(pal.color(QPalette::Mid), 0.5);
    // The sheet is set on the panel and not on the canvas, where it would raise a StyleChange and
    // lead back here through changeEvent().
    m_panel->setStyleSheet(QStringLiteral("QFrame#graphControlPanel { background: %1; border: 1px solid %2; "
                                          "border-radius: 9px; }")
                               .arg(panelColour.name(QColor::HexArgb), separator.name(QColor::HexArgb)));
    const auto paint = [&](const char *name, const QString &role, bool active) {
        if (auto *b = m_panel->findChild<QToolButton *>(QLatin1String(name))) {
            b->setIcon(tintedIcon(role, active ? accent : normal));
            b->setProperty("active", active);
        }
    };
    paint("graphZoomIn", QStringLiteral("zoom-in"), false);
    paint("graphZoomOut", QStringLiteral("zoom-out"), false);
    paint("graphFit", QStringLiteral("fit-graph"), false);
    paint("graphToggleLabels", QStringLiteral("graph-labels"), m_options.showLabels);
    paint("graphSettings", QStringLiteral("settings"), m_showSettings);
}

void CrawlGraphCanvas::setShowSettings(bool show)
{
    if (m_showSettings == show)
        return;
    m_showSettings = show;
    if (m_popover) {
        if (show) {
            m_popover->adjustSize();
            // Beside the button, on its leading side, as a popover pointing at it.
            const QPoint anchor = m_settingsButton->mapToGlobal(QPoint(0, m_settingsButton->height() / 2));
            QPoint at(anchor.x() - m_popover->width() - 6, anchor.y() - m_popover->height() / 2);
            if (const QScreen *screen = this->screen()) {
                const QRect area = screen->availableGeometry();
                // std::clamp needs an upper bound no smaller than the lower one. The inner max
                // sees to that when the popover is wider than the screen, and its left edge then
                // stays in view.
                at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_popover->width())));
                at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - m_popover->height())));
            }
            m_popover->move(at);
            m_popover->show();
        } else {
            m_popover->hide();
        }
    }
    refreshControlButtons();
}
