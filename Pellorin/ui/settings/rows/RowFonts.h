// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The text styles every settings row shares, scaled from the widget's own font.
namespace RowFonts {
QFont subheadline(const QWidget *widget, bool medium = false);
QFont caption(const QWidget *widget);
QFont caption2(const QWidget *widget);
// Digits of equal width, so that changing numbers do not shift the row.
QFont monospacedDigits(const QFont &base);
QColor secondary(const QWidget *widget);
// Applies the caption font and the secondary colour.
void makeCaption(QWidget *widget);
} // namespace RowFonts
