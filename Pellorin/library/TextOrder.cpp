// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TextOrder.h"

#include <algorithm>

namespace TextOrder {

int compareCodePoints(QStringView a, QStringView b)
{
    // Surrogates (D800-DFFF) encode code points above FFFF, so they must rank
    // above E000-FFFF: shift the two ranges past each other before comparing.
    auto rank = [](char16_t u) -> char32_t {
        if (u >= 0xE000)
            return u - 0x800;
        if (u >= 0xD800)
            return u + 0x2000;
        return u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return rank(x) < rank(y) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace TextOrder
