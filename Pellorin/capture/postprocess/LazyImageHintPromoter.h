// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Repairs lazily loaded images of a serialised page from its markup alone:
// hint attributes go into src/srcset, further images are marked for the native
// download through "data-lazy-src", and two wrapper elements are fixed.
class LazyImageHintPromoter
{
public:
    struct Counts {
        int placeholders = 0;
        int canonical = 0;
        int animated = 0;
    };

    // The page with its hints promoted; writes one "[DEBUG] " line when
    // anything was promoted. `counts`, when given, receives the counters.
    static QString promoteLazyImageHints(const QString &html, const QString &pageURL, Counts *counts = nullptr);
};
