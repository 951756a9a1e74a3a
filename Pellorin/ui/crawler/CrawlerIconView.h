// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

// The crawler's spider, drawn from a 100 × 100 grid: eight legs and a body.
class CrawlerIconView : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlerIconView(qreal size, QWidget *parent = nullptr);

    static QPainterPath legsPath(const QRectF &rect);
    static QPainterPath bodyPath(const QRectF &rect);
    static qreal strokeWidth(qreal size) { return qMax(0.08 * size, 1.0); }
    // Drawn in `color`, at the screen's pixel ratio.
    static void draw(QPainter &painter, qreal size, const QColor &color);
    // A black spider with a clear background, made once per size, for
    // toolbars and menus to tint as they tint their other icons.
    static const QImage &templateImage(int size);
    // The spider in one colour, ready for a label.
    static QPixmap templateImage(int size, const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_size;
};
