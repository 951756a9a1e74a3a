// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureImageStats.h"

#include <algorithm>

namespace {
// Counts image markers in captured HTML by plain, case-insensitive text search and judges from the
// counts whether the capture lost images. fromHTML fills only part of the record; the judgement
// also reads fields it leaves alone, such as visibleImages and extractedImages, so those must be
// set before asking.
int countOccurrences(const QString &text, QLatin1String needle)
{
    int count = 0;
    qsizetype from = 0;
    while ((from = text.indexOf(needle, from, Qt::CaseInsensitive)) >= 0) {
        ++count;
        from += needle.size();
    }
    return count;
}
} // namespace

CaptureImageStats CaptureImageStats::fromHTML(const QString &html, int pageImages)
{
    CaptureImageStats stats;
    stats.pageImages = pageImages;
    stats.imageTags = countOccurrences(html, QLatin1String("<img"));
    stats.emptyImages = countOccurrences(html, QLatin1String("src=data:,"))
        + countOccurrences(html, QLatin1String("src=\"data:,\""))
        + countOccurrences(html, QLatin1String("src='data:,'"));
    stats.inlinedImages = countOccurrences(html, QLatin1String("data:image/"));
    stats.capturedAt = QDateTime::currentDateTimeUtc();
    return stats;
}

bool CaptureImageStats::suggestsImageLoss() const
{
    const bool expected = pageImages > 0 || (hiddenElementsRemoved && visibleImages > 0);
    if (!expected || imagesRemoved)
        return false;
    if (inlinedImages == 0 && extractedImages == 0)
        return true;

    int emptyCount = emptyImages;
    int expectedCount = pageImages;
    // Empty images are first charged to the hidden ones: with 10 on the page, 6 visible and 5
    // empty, hidden is 4, emptyCount 1 and expectedCount 6, and 1 >= 5 fails.
    if (hiddenElementsRemoved) {
        const int hidden = std::max(pageImages - visibleImages, 0);
        emptyCount = std::max(emptyImages - hidden, 0);
        expectedCount = visibleImages > 0 ? visibleImages : pageImages;
    }
    if (expectedCount <= 2)
        return emptyCount >= 1;
    return emptyCount >= expectedCount - 1;
}
