// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

// The crawler's thin capsule bar: a fill that grows with a fraction, or,
// without one, a highlight that sweeps left to right while it is on screen.
class CrawlCapsuleProgressBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 7;
    static constexpr double shimmerWidth = 0.4;

    explicit CrawlCapsuleProgressBar(QWidget *parent = nullptr);

    std::optional<double> fraction() const { return m_fraction; }
    void setFraction(std::optional<double> fraction);
    // Off, the fill jumps to its fraction and the sweep holds still; pictures
    // of the bar (and tests) draw a fixed state.
    void setAnimated(bool animated);
    // Where the highlight's leading edge is, in widths of the bar.
    double shimmerOffset() const { return m_shimmerOffset; }
    void setShimmerOffset(double offset);
    // The fill's width as drawn now, in bar widths (it trails the fraction while animating).
    double displayedFraction() const { return m_displayed; }

    QSize sizeHint() const override { return {120, barHeight}; }
    QSize minimumSizeHint() const override { return {barHeight, barHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateSweep();

    std::optional<double> m_fraction;
    double m_displayed = 0;
    double m_shimmerOffset = -shimmerWidth;
    bool m_animated = true;
    QVariantAnimation *m_fill;
    QVariantAnimation *m_sweep;
};
