// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/graph/CrawlGraphModel.h"
#include "Pellorin/crawler/graph/CrawlGraphSimulation.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QPainter;
class QToolButton;
class QWheelEvent;
class CrawlGraphSettingsPanel;

// Scroll-wheel zoom: the vertical amount of a wheel event. A trackpad's
// pixel delta is taken as it is; a classic wheel's notches (120 each) count
// ten apiece, so both zoom at a similar pace.
namespace ScrollWheelZoomCatcher {
double amount(const QWheelEvent &event);
}

// Draws a crawl's link graph and keeps it moving while its layout runs:
// dots for pages, lines for links, arrowheads for direction, labels under
// the dots, the hovered page highlighted with its neighbours. Until the user
// takes over, the view follows the spreading layout. Frames are drawn on a
// timer only while the layout runs; at rest the canvas draws only when
// something it shows changes.
class CrawlGraphCanvas : public QWidget
{
    Q_OBJECT
public:
    using OpenNode = std::function<void(const CrawlGraphNode &)>;
    using Vec2 = CrawlGraphSimulation::Vec2;

    struct Inputs {
        CrawlGraphModel model;
        QList<QList<qint32>> adjacency;
        QList<qsizetype> labelOrder;
        QStringList labelTitles;
        std::optional<qsizetype> currentIndex;
    };

    struct Transform {
        double scale = 1.0;
        QPointF pan;
        bool operator==(const Transform &) const = default;
    };

    struct DragMode {
        enum class Kind { none, node, pan } kind = Kind::none;
        qint64 node = -1;
        QPointF pan; // the pan when the drag began
    };

    // Working data of the drawing pass; writes to it never ask for a redraw.
    struct RenderScratch {
        std::optional<qint64> dragIndex;
        Vec2 dragWorldPosition;
        QList<QPointF> screenPoints;
        std::vector<bool> highlightMask;
        QList<qsizetype> highlightIndices;
        std::optional<qsizetype> maskFor;
        bool maskValid = false;
        struct Label {
            QString text;
            QSizeF size;
        };
        QHash<qsizetype, Label> labelCache;
        bool labelCacheIsFullTitles = false;
        int resolveBudget = 0;
        bool pendingResolves = false;
        bool warmupScheduled = false;
        bool autoFit = false;
        double fitScale = 1.0;
        QPointF fitPan;
        double fitLastTime = 0;
    };

    // The settings the canvas draws with, read from the graph's keys.
    struct Options {
        bool showLabels = true;
        double nodeSizeFactor = 0.5;
        QString nodeColorRaw = QStringLiteral("auto");
        bool fullTitles = false;
        bool showDirection = true;
        double arrowSize = 1.0;
        bool arrowsOnHoverOnly = true;
        bool hideNavLinks = true;
        double linkThickness = 1.0;
        double linkDistance = 1.0;
        double repelStrength = 1.0;
        static Options read();
    };

    // Heads a pass draws; tests and the drawing share them.
    struct ArrowHeads {
        QList<QPolygonF> all;
        QList<QPolygonF> in;
        QList<QPolygonF> out;
    };

    static constexpr double minScale = 0.12;
    // Room a fit leaves between the outermost dots and the free part's edges.
    static constexpr double fitPadding = 45;
    static constexpr double maxLabelWidth = 150;
    static constexpr double maxLabelHeight = 44;
    static constexpr double maxScale = 8.0;
    // A fit fills the canvas: a small crawl is drawn as large as a big one.
    static constexpr double maxFitScale = maxScale;

    CrawlGraphCanvas(Inputs inputs, std::shared_ptr<CrawlGraphSimulation> simulation, OpenNode onOpenNode,
                     QWidget *parent = nullptr);
    ~CrawlGraphCanvas() override;

    // The screen hands over a switched model (same nodes, other edges).
    void setInputs(Inputs inputs);
    const Inputs &inputs() const { return m_inputs; }
    CrawlGraphSimulation *simulation() const { return m_simulation.get(); }
    // Monotonic seconds; a test hands in its own clock.
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }

    // --- Drawing ---
    static double nodeRadius(qint64 degree, double sizeFactor, double scale);
    static double labelOpacity(bool showLabels, double scale);
    static int arrowStride(int countableHeads);
    // The head of a link from `from` to `to`, or nothing for dots 18 points apart or closer.
    static std::optional<QPolygonF> arrowHead(QPointF from, QPointF to, double targetRadius, double scale,
                                              double arrowSize);
    // The view that fits the dots into the part of `size` that `covered` leaves free.
    static std::optional<Transform> fitTarget(const std::vector<Vec2> &positions, QSizeF size,
                                              QMarginsF covered = {});

    void drawGraph(QPainter &painter, QSizeF size);
    double nodeRadius(qsizetype index) const;
    void updateHighlight(std::optional<qsizetype> hovered, qsizetype nodeCount);
    int visibleArrowCount(const QList<QPointF> &points, const QRectF &visibleRect) const;
    const RenderScratch::Label *resolvedLabel(qsizetype index);
    void scheduleLabelWarmup();
    void fitView(QSizeF size);
    void easeAutoFit(const std::vector<Vec2> &positions, QSizeF size, double now);
    void commitAutoFit();
    Transform effectiveTransform() const;

    // --- Input ---
    static double scrollFactor(double amount);
    static Transform zoomedAbout(const Transform &from, double newScale, QPointF anchorFromCenter);
    void handleTap(QPointF at, QSizeF size);
    void dragChanged(QPointF start, QPointF current, QSizeF size);
    void dragEnded();
    void magnifyChanged(double magnification, QPointF unitAnchor, QSizeF size);
    void magnifyEnded();
    void handleHover(std::optional<QPointF> location, QSizeF size);
    void scrollZoom(double deltaY, QPointF at, QSizeF size);
    std::optional<qsizetype> nodeIndex(QPointF at, QSizeF size) const;
    std::optional<qsizetype> nearestNode(QPointF to, const QList<QPointF> &points) const;
    Vec2 worldPosition(QPointF at, QSizeF size) const;
    void zoom(double factor, QSizeF size);
    void applyLayoutFactors();

    // The icon of a role in one colour (the accent for an active button).
    static QIcon tintedIcon(const QString &role, const QColor &color);

    // --- State, read by the screen and the tests ---
    double scale() const { return m_scale; }
    QPointF pan() const { return m_pan; }
    std::optional<qsizetype> hoveredIndex() const { return m_hoveredIndex; }
    const DragMode &dragMode() const { return m_dragMode; }
    const RenderScratch &scratch() const { return m_scratch; }
    bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show);
    const Options &options() const { return m_options; }
    QWidget *controlPanel() const;
    // The bands of the canvas's edges that the screen's floating parts hide
    // (its header bar); a fit keeps the dots out of them and of the control panel.
    void setCoveredEdges(QMarginsF covered);
    QMarginsF fitMargins() const;
    QWidget *settingsPopover() const;
    // What the latest pass put into each class of lines and heads.
    struct PassRecord {
        int base = 0, dim = 0, incoming = 0, outgoing = 0;
        ArrowHeads heads;
        int labelsDrawn = 0;
        int labelsHidden = 0; // would have covered a label drawn before them
        QList<QRectF> labelRects; // each drawn label with its margin
        double labelOpacity = 0;
        int stride = 1;
    };
    const PassRecord &lastPass() const { return m_lastPass; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHoveredIndex(std::optional<qsizetype> index);
    void onSettingChanged(const QString &key);
    void onRunningChanged(bool running);
    void buildControlPanel();
    void placeControlPanel();
    void refreshControlButtons();
    double now() const;
    QSizeF canvasSize() const { return QSizeF(width(), height()); }

    Inputs m_inputs;
    std::shared_ptr<CrawlGraphSimulation> m_simulation;
    OpenNode m_onOpenNode;
    Options m_options;

    double m_scale = 1.0;
    QPointF m_pan;
    std::optional<qsizetype> m_hoveredIndex;
    DragMode m_dragMode;
    std::optional<Transform> m_pinchBase;
    double m_pinchMagnification = 1;
    QPointF m_pinchAnchor;
    bool m_didInitialFit = false;
    QMarginsF m_coveredEdges;
    bool m_showSettings = false;
    int m_labelWarmupTick = 0;
    RenderScratch m_scratch;
    PassRecord m_lastPass;

    QTimer m_frameTimer;
    QElapsedTimer m_mediaClock;
    std::function<double()> m_clock;
    // Press position while the mouse is down; a move past 3 points makes it a drag.
    std::optional<QPointF> m_pressAt;
    bool m_dragging = false;
    qreal m_devicePixelRatio = 1;

    QFrame *m_panel = nullptr;
    QToolButton *m_labelsButton = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QFrame *m_popover = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
