// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/crawler/CrawlCapsuleProgressBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

// Draws a rounded track and on it either a fill or a moving highlight, depending on whether
// m_fraction holds a value. Two animations write the drawn state, m_fill into m_displayed and
// m_sweep into m_shimmerOffset, and each change asks for a repaint. The setters and the show and
// hide events go through updateSweep(), which alone starts or stops the sweep.
CrawlCapsuleProgressBar::CrawlCapsuleProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_fill(new QVariantAnimation(this))
    , m_sweep(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(barHeight);
    m_fill->setDuration(300);
    m_fill->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fill, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_displayed = value.toDouble();
        update();
    });
    m_sweep->setDuration(1200);
    // At -0.4 the highlight lies just left of the bar and at 1.0 just right of it, so the jump
    // between loops happens out of sight.
    m_sweep->setStartValue(-shimmerWidth);
    m_sweep->setEndValue(1.0);
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shimmerOffset = value.toDouble();
        update();
    });
}

void CrawlCapsuleProgressBar::setFraction(std::optional<double> fraction)
{
    const bool wasIndeterminate = !m_fraction;
    m_fraction = fraction;
    if (fraction) {
        // A fill still running towards the old fraction would overwrite m_displayed on its next
        // tick.
        m_fill->stop();
        // The first value after the sweep starts the fill where it is, not from an old width.
        if (m_animated && !wasIndeterminate && *fraction != m_displayed) {
            // Starts from the width now drawn: if 0.7 arrives while the fill is at 0.35 on its way
            // to 0.5, it goes on from 0.35 without a jump.
            m_fill->setStartValue(m_displayed);
            m_fill->setEndValue(*fraction);
            m_fill->start();
        } else {
            m_displayed = *fraction;
        }
    } else if (wasIndeterminate == false) {
        m_shimmerOffset = -shimmerWidth;
    }
    updateSweep();
    update();
}

void CrawlCapsuleProgressBar::setAnimated(bool animated)
{
    m_animated = animated;
    if (!animated) {
        m_fill->stop();
        if (m_fraction)
            m_displayed = *m_fraction;
    }
    updateSweep();
    update();
}

void CrawlCapsuleProgressBar::setShimmerOffset(double offset)
{
    m_shimmerOffset = offset;
    update();
}

void CrawlCapsuleProgressBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSweep();
}

void CrawlCapsuleProgressBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSweep();
}

void CrawlCapsuleProgressBar::updateSweep()
{
    // The sweep runs only while someone can see it.
    const bool run = m_animated && !m_fraction && isVisible();
    // A sweep already running is left alone, so repeated calls don't throw the highlight back to
    // the start.
    if (run && m_sweep->state() != QAbstractAnimation::Running) {
        m_shimmerOffset = -shimmerWidth;
        m_sweep->start();
    } else if (!run) {
        m_sweep->stop();
    }
}

void CrawlCapsuleProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Nothing but shapes here: right to left the whole bar is drawn mirrored,
    // so it fills from the right.
    if (layoutDirection() == Qt::RightToLeft) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const QRectF bar(0, 0, width(), height());
    const qreal radius = bar.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bar, radius, radius);
    // Cuts the highlight to the capsule's round ends as it enters and leaves.
    painter.setClipPath(capsule);
    painter.setPen(Qt::NoPen);

    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.08);
    painter.setBrush(track);
    painter.drawPath(capsule);

    const QColor accent = palette().color(QPalette::Highlight);
    QColor faded = accent;
    QRectF fill;
    QLinearGradient gradient;
    if (m_fraction) {
        // Never narrower than the bar is high, so the ends stay round: at 120 by 7, a fraction of
        // 0.01 gives 1.2 and is drawn 7 wide, as is 0.
        fill = QRectF(0, 0, qMax(bar.height(), bar.width() * m_displayed), bar.height());
        gradient = QLinearGradient(fill.topLeft(), fill.topRight());
        faded.setAlphaF(0.65);
        gradient.setColorAt(0, accent);
        gradient.setColorAt(1, faded);
    } else {
        // m_shimmerOffset places the left edge: in a bar 100 wide, 0.5 covers 50 to 90.
        fill = QRectF(bar.width() * m_shimmerOffset, 0, bar.width() * shimmerWidth, bar.height());
        gradient = QLinearGradient(fill.topLeft(), fill.topRight());
        faded.setAlphaF(0);
        gradient.setColorAt(0, faded);
        gradient.setColorAt(0.5, accent);
        gradient.setColorAt(1, faded);
    }
    QPainterPath fillCapsule;
    fillCapsule.addRoundedRect(fill, radius, radius);
    painter.setBrush(gradient);
    painter.drawPath(fillCapsule);
}
