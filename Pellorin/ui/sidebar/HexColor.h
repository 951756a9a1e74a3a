// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// A colour from 3, 6 or 8 hexadecimal digits (8: alpha first), with any
// "#" or spaces around them ignored. Never fails: a text of any other length
// gives an almost transparent dark red-green, and one without digits black.
QColor colorFromHex(const QString &hex);
