// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

// The text styles the folder sheets share, derived from the widget's own font.
namespace SheetFonts {

inline QFont headline(const QWidget &widget)
{
    QFont font = widget.font();
    font.setWeight(QFont::DemiBold);
    return font;
}

inline QFont scaled(const QWidget &widget, double factor)
{
    QFont font = widget.font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qMax(8, int(font.pixelSize() * factor)));
    return font;
}

// Smaller running text (row names, the search field).
inline QFont subheadline(const QWidget &widget) { return scaled(widget, 0.92); }
// Symbols beside text.
inline QFont caption(const QWidget &widget) { return scaled(widget, 0.85); }

} // namespace SheetFonts
