// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QStringView>

// Plain text order by Unicode code point: no locale, no case folding, the
// empty text first. UTF-16 order alone would put characters above U+FFFF
// before those from U+E000 to U+FFFF.
namespace TextOrder {

// Negative, zero or positive like strcmp.
int compareCodePoints(QStringView a, QStringView b);

inline bool codePointLess(QStringView a, QStringView b)
{
    return compareCodePoints(a, b) < 0;
}

} // namespace TextOrder
