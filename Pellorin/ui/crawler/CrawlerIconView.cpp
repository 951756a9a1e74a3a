// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/CrawlerIconView.h"

#include <QHash>
#include <QPainter>

#include <array>
#include <memory>

namespace {

// Draws the crawler's spider from coordinates on a 100-unit grid, live in a widget or into images.
// Both ways go through draw(), which strokes the legs and then fills the body, each scaled to the
// requested size. The coloured pixmap is made by tinting a copy of the cached black image.
struct Leg {
    QPointF start, knee, tip;
};

// The right half; the left mirrors it about x = 50.
constexpr std::array<std::array<qreal, 6>, 4> rightLegs = {{
    {57, 42, 76, 26, 90, 14},
    {58, 48, 84, 38, 96, 48},
    {58, 54, 84, 58, 96, 70},
    {57, 60, 76, 72, 84, 88},
}};

} // namespace

CrawlerIconView::CrawlerIconView(qreal size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(sizeHint());
}

QSize CrawlerIconView::sizeHint() const
{
    return {qCeil(m_size), qCeil(m_size)};
}

QPainterPath CrawlerIconView::legsPath(const QRectF &rect)
{
    // Scaled to the shorter side and anchored at the drawing area's top-left corner.
    const qreal s = qMin(rect.width(), rect.height()) / 100;
    // At a side of 22 the scale is 0.22: the first leg starts at (57, 42), which becomes (12.54,
    // 9.24), and its mirror image starts at 100 - 57 = 43, which becomes 9.46.
    QPainterPath path;
    for (const auto &leg : rightLegs) {
        for (const bool mirrored : {false, true}) {
            const auto x = [&](qreal value) { return (mirrored ? 100 - value : value) * s; };
            path.moveTo(x(leg[0]), leg[1] * s);
            path.lineTo(x(leg[2]), leg[3] * s);
            path.lineTo(x(leg[4]), leg[5] * s);
        }
    }
    return path;
}

QPainterPath CrawlerIconView::bodyPath(const QRectF &rect)
{
    const qreal s = qMin(rect.width(), rect.height()) / 100;
    QPainterPath path;
    // The two ellipses overlap between 46 and 47 on the grid. The default odd-even rule would
    // leave a hole there.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(37 * s, 46 * s, 26 * s, 32 * s));
    path.addEllipse(QRectF(42.5 * s, 32 * s, 15 * s, 15 * s));
    return path;
}

void CrawlerIconView::draw(QPainter &painter, qreal size, const QColor &color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, strokeWidth(size), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF rect(0, 0, size, size);
    painter.drawPath(legsPath(rect));
    // The body is filled without a pen; an outline would make it grow by half the stroke width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(bodyPath(rect));
}

// The images are held by pointer, so a returned reference stays valid when the hash grows.
const QImage &CrawlerIconView::templateImage(int size)
{
    // Toolbars and menus are rebuilt often; each size is drawn once.
    static QHash<int, std::shared_ptr<QImage>> cache;
    std::shared_ptr<QImage> &image = cache[size];
    if (!image) {
        image = std::make_shared<QImage>(size, size, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        QPainter painter(image.get());
        draw(painter, size, Qt::black);
    }
    return *image;
}

QPixmap CrawlerIconView::templateImage(int size, const QColor &color)
{
    // The copy shares its pixels until painting starts, which detaches it and leaves the cached
    // image black.
    QImage tinted = templateImage(size);
    QPainter painter(&tinted);
    // SourceIn replaces the colour but keeps the image's alpha, and so its smooth edges.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color);
    return QPixmap::fromImage(tinted);
}

void CrawlerIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal side = qMin(width(), height());
    painter.translate((width() - side) / 2, (height() - side) / 2);
    draw(painter, m_size, palette().color(foregroundRole()));
}
