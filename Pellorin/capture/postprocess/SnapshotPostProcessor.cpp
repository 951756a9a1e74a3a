// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"

#include "Pellorin/capture/pagesteps/AdSlotCollapse.h"
#include "Pellorin/capture/postprocess/ImageTagAttributes.h"
#include "Pellorin/capture/postprocess/LazyImageHintPromoter.h"
#include "Pellorin/capture/postprocess/OfflineReferences.h"
#include "Pellorin/capture/postprocess/SavedPageStyles.h"
#include "Pellorin/capture/postprocess/SnapshotStyleDeduplicator.h"
#include "Pellorin/capture/postprocess/TextRewrite.h"
#include "platform/core/Log.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <algorithm>

namespace {

// Gives the size toUtf8() would have: "a", "é", "€" and an emoji count 1 + 2 + 3 + 4 = 10 bytes.
// The emoji is a surrogate pair, taken as one character by skipping its second half. A lone
// surrogate counts 3, the size of the replacement character.
qint64 utf8Size(const QString &text)
{
    // Counted without building the bytes: pages run to many megabytes.
    qint64 bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

// A transform off the calling thread; the chain awaits each before going on.
// The future is always held in a named variable before it is awaited: g++ 12
// destroys temporaries of a co_await expression twice.
template<typename Fn>
auto inBackground(Fn fn)
{
    return QtConcurrent::run(QThreadPool::globalInstance(), std::move(fn));
}

void send(const std::function<void(const QString &)> &callback, const QString &text)
{
    if (callback)
        callback(text);
}

double secondsSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

} // namespace

// The unit is chosen before rounding: 0.25 gives "250ms", 1.5 gives "1.50s", and 0.9996 still
// gives "1000ms".
QString SnapshotPostProcessor::formatDuration(double seconds)
{
    if (seconds < 1.0)
        return QString::asprintf("%.0fms", seconds * 1000.0);
    return QString::asprintf("%.2fs", seconds);
}

QString SnapshotPostProcessor::separateFilesBaseName(const QString &urlString)
{
    const QUrl url(urlString, QUrl::StrictMode);
    if (!url.isValid())
        return QStringLiteral("page");
    const QString host = url.host();
    QString base = (host.isEmpty() ? QStringLiteral("page") : host)
        + url.path(QUrl::FullyDecoded).replace(QLatin1Char('/'), QLatin1Char('_'));
    QString safe;
    safe.reserve(base.size());
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('.')
            || c == QLatin1Char('-');
        safe.append(allowed ? c : QLatin1Char('_'));
        // One replacement per character, not per UTF-16 half.
        if (c.isHighSurrogate() && i + 1 < base.size() && base.at(i + 1).isLowSurrogate())
            ++i;
    }
    // Only ASCII is left by now, so the cut can't split a character. It comes before the trimming
    // so that an underscore exposed at position 80 is removed too.
    safe.truncate(80);
    qsizetype begin = 0;
    qsizetype end = safe.size();
    while (begin < end && safe.at(begin) == QLatin1Char('_'))
        ++begin;
    while (end > begin && safe.at(end - 1) == QLatin1Char('_'))
        --end;
    return safe.mid(begin, end - begin);
}

QString SnapshotPostProcessor::resourceFolderName(const QString &urlString)
{
    return separateFilesBaseName(urlString) + QStringLiteral("_files");
}

// Counts grapheme clusters, so an accent is never cut from its letter. With a limit of 2, "e" plus
// a combining accent followed by "bc" is cut after "b", which keeps three UTF-16 units.
QString SnapshotPostProcessor::indexableCut(const QString &html, qsizetype limit)
{
    // A text never has more graphemes than UTF-16 units, so a page this short is returned without
    // the slow boundary search.
    if (html.size() <= limit)
        return html;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, html);
    qsizetype count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        if (++count == limit)
            return html.left(graphemes.position());
    }
    // Reached when the page has more units than the limit but fewer graphemes.
    return html;
}

QString SnapshotPostProcessor::imageLossLine(const CaptureImageStats &stats, int savedImageTags)
{
    return QStringLiteral("[WARN] Image loss: page had %1 images, snapshot saved %2").arg(stats.pageImages).arg(savedImageTags);
}

int SnapshotPostProcessor::savedImageTags(const QString &html)
{
    int saved = 0;
    for (auto it = ImageTagAttributes::imgTagRegex().globalMatch(html); it.hasNext();) {
        const auto src = ImageTagAttributes::attributeValue(it.next().captured(0), QStringLiteral("src"));
        // The order matters: the dereference in the second test relies on the first having turned
        // away a tag without a src.
        if (ImageTagAttributes::isPlaceholderImageSource(src) || OfflineReferences::isNetworkAddress(*src))
            continue;
        const QString lowered = src->trimmed().toLower();
        // A source without a colon is taken as a relative path to a file beside the page. Other
        // schemes, such as "blob:", have a colon and are not counted.
        if (lowered.startsWith(QLatin1String("data:image/")) || !lowered.contains(QLatin1Char(':')))
            ++saved;
    }
    return saved;
}

QString SnapshotPostProcessor::repairText(const QString &html, const Input &input, const Steps &steps)
{
    static const QRegularExpression charset(QStringLiteral("charset=windows-1252"), QRegularExpression::CaseInsensitiveOption);
    // Case-sensitive, with one pattern for each spelling, so "Undefined" is left alone. The white
    // space before the word goes with it.
    static const QRegularExpression scriptUndefined(QStringLiteral("<script>(\\s*)undefined"));
    static const QRegularExpression scriptUNDEFINED(QStringLiteral("<script>(\\s*)UNDEFINED"));
    // "[^>]*" keeps the match inside a single tag, and the optional quotes also cover an unquoted
    // attribute value.
    static const QRegularExpression cspMeta(
        QStringLiteral("<meta[^>]*http-equiv\\s*=\\s*[\"']?content-security-policy[\"']?[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);

    QString out = html;
    // A wrong charset label would garble a page stored as UTF-8: "é" would show as "Ã©". The next
    // pass ignores case and also reaches longer forms such as content="text/html;
    // charset=windows-1252".
    out.replace(QLatin1String("<meta charset=windows-1252>"), QLatin1String("<meta charset=utf-8>"));
    out = TextRewrite::replaceAllLiterally(out, charset, QStringLiteral("charset=utf-8"));
    out = TextRewrite::replaceAllLiterally(out, scriptUndefined, QStringLiteral("<script>"));
    out = TextRewrite::replaceAllLiterally(out, scriptUNDEFINED, QStringLiteral("<script>"));
    if (steps.removeConsentWallAndScrollLock)
        out = steps.removeConsentWallAndScrollLock(out);
    out = SavedPageStyles::injectAnimationFixStyle(out, input.animationProbeFoundHiddenContent);
    out = AdSlotCollapse::injectAdSlotCollapseStyle(out, input.collapseEmptyAdSlots);
    out = SavedPageStyles::addVideoPlaceholderPosters(out);
    // A policy written for the live page could block the inline styles and data: images that the
    // saved page depends on.
    out = TextRewrite::replaceAllLiterally(out, cspMeta, QString());
    return out;
}

// Input and steps are taken by value because the coroutine outlives the call that starts it, and
// references could dangle at the first suspension. Each transform replaces the local html, which
// reaches the output only at the very end; a cancelled run therefore returns with an empty page,
// whatever timings it has already noted.
QCoro::Task<SnapshotPostProcessor::Output> SnapshotPostProcessor::run(Input input, Steps steps)
{
    Output output;
    const bool separate = input.imageMode == CaptureImageMode::separate;
    const QString folderName = resourceFolderName(input.urlString);
    QString html = std::move(input.html);
    QList<SnapshotResourceFile> sharedSheets;
    QList<SnapshotResourceFile> images;
    // Counts the image files over both extraction passes and gives the second pass its first file
    // number.
    int extracted = 0;
    const auto trace = [&](const QString &line) { send(steps.trace, line); };
    // Also records the answer in the output, so each caller can return it as it stands.
    const auto stopped = [&] {
        output.cancelled = steps.cancelled && steps.cancelled();
        return output.cancelled;
    };

    if (separate) {
        // Works on its own copy of the string, which costs little as QString shares its data until
        // one side changes it.
        auto work = inBackground([html, folderName] { return SnapshotStyleDeduplicator::deduplicate(html, folderName); });
        auto deduplicated = co_await work;
        if (stopped())
            co_return output;
        // Without a result the page goes on unchanged.
        if (deduplicated) {
            html = std::move(deduplicated->html);
            for (auto &[name, bytes] : deduplicated->sharedSheets)
                sharedSheets.append({name, bytes});
            trace(QStringLiteral("Style dedupe: %1 duplicate blocks → %2 shared sheet(s), saved %3 MB")
                      .arg(deduplicated->replacedBlocks)
                      .arg(sharedSheets.size())
                      .arg(deduplicated->savedBytes / 1048576));
        }
    }

    if (steps.postProcessingStarted)
        steps.postProcessingStarted();
    QElapsedTimer postProcessing;
    postProcessing.start();
    // Measured after the style dedupe, so bytes moved into shared sheets are not part of it. It is
    // the base for the reduction traced after image removal and also goes into the statistics.
    const qint64 engineOutputBytes = utf8Size(html);

    if (input.removeImages && steps.removeImages) {
        send(steps.progress, QStringLiteral("Removing images..."));
        const int threshold = input.removeImagesMinSizeKB;
        auto work = inBackground([html, threshold, fn = steps.removeImages] { return fn(html, threshold); });
        html = co_await work;
        if (stopped())
            co_return output;
        trace(QStringLiteral("Image stripping (threshold %1 KB) reduced HTML by %2 KB")
                  .arg(threshold)
                  .arg((engineOutputBytes - utf8Size(html)) / 1024));
    }

    if (separate && steps.extractImages) {
        send(steps.progress, QStringLiteral("Extracting images from HTML..."));
        QElapsedTimer phase;
        phase.start();
        // The zeros are the minimum size in KB and the first file number.
        auto work = inBackground([html, folderName, fn = steps.extractImages] { return fn(html, folderName, 0, 0); });
        ImageExtraction extraction = co_await work;
        if (stopped())
            co_return output;
        html = std::move(extraction.html);
        images = std::move(extraction.images);
        extracted = int(images.size());
        const double duration = secondsSince(phase);
        output.phaseTimings.append({QStringLiteral("extract_images"), duration});
        trace(QStringLiteral("PHASE_END extract_images | duration=%1 | images=%2, html=%3KB")
                  .arg(formatDuration(duration))
                  .arg(extracted)
                  .arg(utf8Size(html) / 1024));
        send(steps.progress, QStringLiteral("Extracted %1 images").arg(extracted));
    }

    // Runs on the calling thread without suspending, so no cancellation check follows it.
    html = repairText(html, input, steps);

    // Skipped when the images were to be removed, since promotion and hydration would bring
    // pictures back.
    if (!input.removeImages) {
        QElapsedTimer phase;
        phase.start();
        html = LazyImageHintPromoter::promoteLazyImageHints(html, input.urlString);
        double duration = secondsSince(phase);
        output.phaseTimings.append({QStringLiteral("post_promote"), duration});
        trace(QStringLiteral("PHASE_END post_promote | duration=") + formatDuration(duration));

        if (steps.hydrateLazyImages) {
            send(steps.progress, QStringLiteral("Resolving lazy image placeholders..."));
            // Restarted so that the hydration time doesn't include the promotion before it.
            phase.restart();
            QCoro::Task<QString> hydration = steps.hydrateLazyImages(html, input.urlString);
            html = co_await std::move(hydration);
            if (stopped())
                co_return output;
            duration = secondsSince(phase);
            output.phaseTimings.append({QStringLiteral("post_hydrate"), duration});
            trace(QStringLiteral("PHASE_END post_hydrate | duration=") + formatDuration(duration));
        }

        // Hydration may have put new inline images into the page after the first extraction. The
        // plain text search saves a whole background pass when there are none.
        if (separate && steps.extractImages && html.contains(QLatin1String("data:image/"))) {
            // After a first pass with 12 images the second starts at number 12, clear of the
            // numbers already given out.
            const int first = extracted;
            auto work = inBackground([html, folderName, first, fn = steps.extractImages] {
                return fn(html, folderName, 0, first);
            });
            ImageExtraction extraction = co_await work;
            if (stopped())
                co_return output;
            html = std::move(extraction.html);
            extracted += int(extraction.images.size());
            images.append(extraction.images);
        }
    }

    // Last, so that nothing after it can bring back a live address.
    OfflineReferences::Counts offline;
    html = OfflineReferences::neutralise(html, &offline);
    // The trace line is written only when something was changed, so most of the detail stays out
    // for a page that had no such references.
    if (offline.kept > 0 || offline.removed > 0)
        trace(QStringLiteral("Offline references: %1 kept aside, %2 beacons and tracking frames left out")
                  .arg(offline.kept)
                  .arg(offline.removed));

    // Covers everything since the timer started, including the waits and the phases listed before
    // it, so the phase timings overlap and must not be added up. The style dedupe ran earlier and
    // is not in it.
    const double postDuration = secondsSince(postProcessing);
    output.phaseTimings.append({QStringLiteral("post_processing"), postDuration});
    trace(QStringLiteral("PHASE_END post_processing | duration=") + formatDuration(postDuration));

    if (separate) {
        // Both lists are filled only in separate mode; elsewhere the page carries its resources
        // itself.
        output.files = images + sharedSheets;
        if (!output.files.isEmpty())
            output.folderName = folderName;
    }

    // Read from the finished page, after the offline pass, so the counts describe what is really
    // saved. The fields set below can't be told from the HTML and come from the input and this
    // run.
    CaptureImageStats stats = CaptureImageStats::fromHTML(html, input.pageImages);
    stats.visibleImages = input.visibleImages;
    stats.hiddenElementsRemoved = input.removeHiddenElements;
    stats.extractedImages = extracted;
    stats.strategy = input.strategy;
    stats.engine = input.engine;
    stats.imageMode = captureImageModeName(input.imageMode);
    stats.compressed = input.compressArchive;
    // True only when removal was asked for and a step was there to do it.
    stats.imagesRemoved = input.removeImages && bool(steps.removeImages);
    stats.engineOutputBytes = engineOutputBytes;

    // The extra scan for saved images runs only on suspicion of a loss. The trace gets the full
    // counts, the log just the short line.
    if (stats.suggestsImageLoss()) {
        const int saved = savedImageTags(html);
        trace(QStringLiteral("IMAGE_LOSS page had %1 images, snapshot saved %2 (tags=%3, empty=%4)")
                  .arg(stats.pageImages)
                  .arg(saved)
                  .arg(stats.imageTags)
                  .arg(stats.emptyImages));
        Log::info(imageLossLine(stats, saved));
    } else {
        trace(QStringLiteral("Images: page=%1 tags=%2 inlined=%3 extracted=%4 empty=%5")
                  .arg(stats.pageImages)
                  .arg(stats.imageTags)
                  .arg(stats.inlinedImages)
                  .arg(stats.extractedImages)
                  .arg(stats.emptyImages));
    }
    output.stats = stats;
    // Must come before the next line, which moves the page away and leaves nothing to cut from.
    output.indexableHTML = indexableCut(html);
    output.html = std::move(html);
    co_return output;
}
