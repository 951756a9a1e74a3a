// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RowFonts.h"

#include <QFontDatabase>
#include <QWidget>

namespace RowFonts {

namespace {
// The shared base of the row fonts: a copy of the widget's own font with its point size
// multiplied, 10 pt at 0.95 giving 9.5 pt.
QFont scaled(const QWidget *widget, qreal factor)
{
    QFont font = widget->font();
    // A font set in pixels reports a point size of -1, so it is returned unscaled.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}
} // namespace

QFont subheadline(const QWidget *widget, bool medium)
{
    QFont font = scaled(widget, 0.95);
    if (medium)
        font.setWeight(QFont::Medium);
    return font;
}

QFont caption(const QWidget *widget)
{
    return scaled(widget, 0.85);
}

QFont caption2(const QWidget *widget)
{
    return scaled(widget, 0.78);
}

QFont monospacedDigits(const QFont &base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // When the base has no point size to copy, the fixed font keeps its own.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : font.pointSizeF());
    return font;
}

QColor secondary(const QWidget *widget)
{
    return widget->palette().color(QPalette::PlaceholderText);
}

void makeCaption(QWidget *widget)
{
    // Scales the font the widget has now, so a second call would shrink it again: 10 pt to 8.5,
    // then to about 7.2.
    widget->setFont(caption(widget));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, secondary(widget));
    palette.setColor(QPalette::Text, secondary(widget));
    widget->setPalette(palette);
}

} // namespace RowFonts
