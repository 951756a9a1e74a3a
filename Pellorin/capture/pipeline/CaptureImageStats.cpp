// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureImageStats.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"

#include <QDir>
#include <QJsonObject>

#include <algorithm>

namespace {
// Judges from plain text counts whether a saved page lost its images, and keeps the counts as a
// JSON file in the item folder. `fromHTML` fills in what the page text can tell; the caller sets
// the remaining fields, which otherwise keep their defaults. `expectedImages`, `savedImages` and
// `effectiveEmptyImages` each boil the fields down to one number, and `suggestsImageLoss` weighs
// the three against each other. `write` and `read` must use the same keys and types, so a new
// field has to be added to both.
int countOccurrences(const QString &text, QLatin1String needle)
{
    int count = 0;
    qsizetype from = 0;
    while ((from = text.indexOf(needle, from, Qt::CaseInsensitive)) >= 0) {
        ++count;
        // Stepping over the whole match keeps matches from overlapping and moves the search
        // forward. The needle must not be empty, or the loop would never end.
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
    // The three spellings differ right after `src=`, so no attribute is counted twice in the sum.
    stats.emptyImages = countOccurrences(html, QLatin1String("src=data:,"))
        + countOccurrences(html, QLatin1String("src=\"data:,\""))
        + countOccurrences(html, QLatin1String("src='data:,'"));
    // This looks at the whole text and not just at image tags, so images inside style sheets count
    // too and the number can exceed `imageTags`.
    stats.inlinedImages = countOccurrences(html, QLatin1String("data:image/"));
    stats.capturedAt = QDateTime::currentDateTimeUtc();
    return stats;
}

int CaptureImageStats::expectedImages() const
{
    // A visible count of 0 is taken as no information: with 10 page images and 4 visible the
    // answer is 4 after hidden elements were removed, but with 0 visible it is 10.
    return hiddenElementsRemoved && visibleImages > 0 ? visibleImages : pageImages;
}

int CaptureImageStats::savedImages() const
{
    return std::max(inlinedImages, extractedImages);
}

int CaptureImageStats::effectiveEmptyImages() const
{
    if (!hiddenElementsRemoved)
        return emptyImages;
    // With 10 page images, 4 of them visible, and 7 empty ones, 6 placeholders are put down to
    // hidden images and 1 remains. Both clamps keep the result from going below 0.
    const int hidden = std::max(pageImages - visibleImages, 0);
    return std::max(emptyImages - hidden, 0);
}

bool CaptureImageStats::suggestsImageLoss() const
{
    const int expected = expectedImages();
    if (expected < 1 || imagesRemoved)
        return false;
    if (savedImages() == 0)
        return true;
    // One surviving image is tolerated: with 5 expected, 4 empty ones are enough. The lower bound
    // of 1 matters for a single expected image, where the threshold would otherwise be 0 and
    // report a loss without any empty image.
    return effectiveEmptyImages() >= std::max(1, expected - 1);
}

const QString CaptureImageStats::fileName = QStringLiteral("capture.json");

Expected<bool, QString> CaptureImageStats::write(const QString &itemFolder) const
{
    QJsonObject o;
    o.insert(QStringLiteral("pageImages"), pageImages);
    o.insert(QStringLiteral("visibleImages"), visibleImages);
    o.insert(QStringLiteral("hiddenElementsRemoved"), hiddenElementsRemoved);
    o.insert(QStringLiteral("imageTags"), imageTags);
    o.insert(QStringLiteral("emptyImages"), emptyImages);
    o.insert(QStringLiteral("inlinedImages"), inlinedImages);
    o.insert(QStringLiteral("extractedImages"), extractedImages);
    o.insert(QStringLiteral("strategy"), strategy);
    o.insert(QStringLiteral("engine"), engine);
    o.insert(QStringLiteral("imageMode"), imageMode);
    o.insert(QStringLiteral("compressed"), compressed);
    o.insert(QStringLiteral("imagesRemoved"), imagesRemoved);
    o.insert(QStringLiteral("engineOutputBytes"), engineOutputBytes);
    o.insert(QStringLiteral("archiveBytes"), archiveBytes);
    o.insert(QStringLiteral("capturedAt"), LibraryJson::formatDate(capturedAt));
    return writeFileAtomically(QDir(itemFolder).filePath(fileName), LibraryJson::encode(o));
}

std::optional<CaptureImageStats> CaptureImageStats::read(const QString &itemFolder)
{
    const auto bytes = readWholeFile(QDir(itemFolder).filePath(fileName), 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    const auto object = LibraryJson::decodeObject(*bytes);
    if (!object)
        return std::nullopt;
    LibraryJson::ObjectReader r(*object);
    CaptureImageStats s;
    s.pageImages = int(r.integer(QStringLiteral("pageImages")));
    s.visibleImages = int(r.integer(QStringLiteral("visibleImages")));
    s.hiddenElementsRemoved = r.boolean(QStringLiteral("hiddenElementsRemoved"));
    s.imageTags = int(r.integer(QStringLiteral("imageTags")));
    s.emptyImages = int(r.integer(QStringLiteral("emptyImages")));
    s.inlinedImages = int(r.integer(QStringLiteral("inlinedImages")));
    s.extractedImages = int(r.integer(QStringLiteral("extractedImages")));
    s.strategy = r.string(QStringLiteral("strategy"));
    s.engine = r.string(QStringLiteral("engine"));
    s.imageMode = r.string(QStringLiteral("imageMode"));
    s.compressed = r.boolean(QStringLiteral("compressed"));
    s.imagesRemoved = r.boolean(QStringLiteral("imagesRemoved"));
    s.engineOutputBytes = r.integer(QStringLiteral("engineOutputBytes"));
    s.archiveBytes = r.integer(QStringLiteral("archiveBytes"));
    s.capturedAt = r.date(QStringLiteral("capturedAt"), LibraryJson::DateStyle::WholeSeconds);
    // One check after all the reads covers every key, so `s` may be incomplete up to here and must
    // not be used earlier.
    if (!r.ok())
        return std::nullopt;
    // The file's form is Z-suffixed UTC only.
    const QString dateText = object->value(QStringLiteral("capturedAt")).toString();
    if (!dateText.endsWith(QLatin1Char('Z')))
        return std::nullopt;
    return s;
}
