// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

// A borderless button that draws a chevron, sized from a font's pixel size and
// weight so it sits beside text of that size. The glyph is drawn in the
// leading `glyphWidth` of the button; the rest is padding that still takes clicks.
class ChevronButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Direction { left, right };

    ChevronButton(Direction direction, int glyphPixelSize, int penWeight, QSize frame, int trailingPadding,
                  QWidget *parent = nullptr);

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    // None: the palette's text, at the secondary strength.
    void setColor(std::optional<QColor> color);
    QColor effectiveColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Direction m_direction;
    int m_glyphPixelSize;
    int m_penWeight;
    QSize m_frame;
    int m_trailingPadding;
    std::optional<QColor> m_color;
};
