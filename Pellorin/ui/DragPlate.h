// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

class QPalette;

// What a drag shows under the pointer starts as a plate: a transparent
// picture of `size` (in device-independent pixels at `ratio`) holding a
// rounded rectangle of the window colour at `opacity`, edged in `edge`.
// The caller draws its symbol and words on it.
QPixmap dragPlate(QSize size, qreal ratio, const QPalette &palette, qreal radius, qreal opacity, const QColor &edge);
