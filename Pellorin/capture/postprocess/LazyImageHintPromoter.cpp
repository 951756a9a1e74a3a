// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/LazyImageHintPromoter.h"

#include "Pellorin/capture/postprocess/ImageTagAttributes.h"
#include "Pellorin/capture/postprocess/TextRewrite.h"
#include "platform/core/Log.h"

using Tags = ImageTagAttributes;

namespace {

// Works on the serialised page as plain text and gives images whose src is still a placeholder a
// usable address. promoteLazyImageHints runs six passes, each fed with the previous one's output.
// The first two write hints into src and srcset, the next two leave src alone and add a
// data-lazy-src marker, and the last two correct wrapper markup. The order matters: the marking
// passes look at src again and so skip the images that the first pass has filled. In every rewrite
// callback, nullopt means that the match stays as written.
const QString src = QStringLiteral("src");
const QString srcset = QStringLiteral("srcset");
const QString lazySrc = QStringLiteral("data-lazy-src");

// A tag carrying a large inline image: not worth running the attribute
// patterns over, and never a placeholder anyway.
bool isLargeInlineImageTag(const QString &tag)
{
    // A UTF-16 unit takes at most three bytes in UTF-8, so a tag of up to 21845 units cannot
    // exceed 65535 bytes. Nearly all the cost is avoided here, because the search and the
    // conversion below run for longer tags only.
    if (tag.size() <= 65536 / 3)
        return false;
    return tag.contains(QLatin1String("data:image/")) && tag.toUtf8().size() > 65536;
}

// The order of the names is the priority. An empty attribute counts as absent and lets the next
// name have its turn, but a placeholder value is returned like any other, so callers must test the
// resolved address themselves.
std::optional<QString> firstPresent(const QString &tag, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (auto value = Tags::attributeValue(tag, QString::fromLatin1(name)))
            return value;
    }
    return std::nullopt;
}

QString promoteImageHints(const QString &html, const QString &pageURL, int &placeholders)
{
    return TextRewrite::rewriteMatches(html, Tags::imgTagRegex(), [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString tag = m.captured(0);
        if (isLargeInlineImageTag(tag))
            return std::nullopt;
        if (!Tags::isPlaceholderImageSource(Tags::attributeValue(tag, src)))
            return std::nullopt;
        const auto hint = Tags::firstUsableAttributeValue(tag, Tags::imageHintAttributes());
        if (!hint)
            return std::nullopt;
        const QString url = Tags::resolveImageURL(*hint, pageURL);
        // The hint was screened in its raw form; the resolved form is tested again before it can
        // replace src.
        if (Tags::isPlaceholderImageSource(url))
            return std::nullopt;
        QString updated = Tags::settingAttribute(tag, src, url);
        // Browsers prefer srcset to src, so a placeholder left there would hide the address just
        // written. A srcset with real candidates stays.
        if (const auto set = Tags::attributeValue(updated, srcset); set && Tags::isPlaceholderImageSource(set))
            updated = Tags::removingAttribute(updated, srcset);
        ++placeholders;
        if (updated == tag)
            return std::nullopt;
        return updated;
    });
}

QString promoteSourceHints(const QString &html, int &placeholders)
{
    return TextRewrite::rewriteMatches(html, Tags::sourceTagRegex(), [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString tag = m.captured(0);
        if (!Tags::isPlaceholderImageSource(Tags::attributeValue(tag, srcset)))
            return std::nullopt;
        const auto hint = Tags::firstUsableAttributeValue(tag, Tags::sourceSrcsetHintAttributes());
        if (!hint)
            return std::nullopt;
        ++placeholders;
        // The hint goes in unresolved, since a srcset is a list such as "a.jpg 1x, b.jpg 2x" and
        // not one address. That is why this pass takes no page address.
        return Tags::settingAttribute(tag, srcset, *hint);
    });
}

QString markCanonicalSources(const QString &html, const QString &pageURL, int &canonical)
{
    return TextRewrite::rewriteMatches(html, Tags::imgTagRegex(), [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString tag = m.captured(0);
        if (!Tags::isPlaceholderImageSource(Tags::attributeValue(tag, src)))
            return std::nullopt;
        // A tag that already carries either attribute is left alone; setting data-lazy-src below
        // would otherwise overwrite the existing marker.
        if (Tags::attributeValue(tag, lazySrc) || Tags::attributeValue(tag, QStringLiteral("data-src")))
            return std::nullopt;
        const auto value = firstPresent(tag, {"data-canonical-src", "data-original-src", "data-fullscreen-src"});
        if (!value)
            return std::nullopt;
        const QString url = Tags::resolveImageURL(*value, pageURL);
        if (Tags::isPlaceholderImageSource(url))
            return std::nullopt;
        ++canonical;
        return Tags::settingAttribute(tag, lazySrc, url);
    });
}

QString markAnimatedImages(const QString &html, const QString &pageURL, int &animated)
{
    const auto block = TextRewrite::caseInsensitive(QStringLiteral("<animated-image\\b[\\s\\S]*?</animated-image>"));
    const auto anchor = TextRewrite::caseInsensitive(QStringLiteral("<a\\b[^>]*>"));
    if (!block || !anchor || !Tags::imgTagRegex().isValid())
        return html;
    return TextRewrite::rewriteMatches(html, *block, [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString text = m.captured(0);
        // Only the first image of the block is considered, and its tag decides whether the block
        // changes.
        const QRegularExpressionMatch img = Tags::imgTagRegex().match(text);
        if (!img.hasMatch())
            return std::nullopt;
        const QString tag = img.captured(0);
        if (!Tags::isPlaceholderImageSource(Tags::attributeValue(tag, src)))
            return std::nullopt;
        // data-lazy-src comes first, so a marker set by markCanonicalSources is picked up again
        // here. Such an image adds to both the canonical and the animated counter.
        auto value = firstPresent(tag, {"data-lazy-src", "data-src", "data-canonical-src", "data-original-src"});
        if (!value) {
            const QRegularExpressionMatch link = anchor->match(text);
            if (!link.hasMatch())
                return std::nullopt;
            const auto href = Tags::attributeValue(link.captured(0), QStringLiteral("href"));
            // The first link of the block is the last resort, and only if it looks like an image:
            // a link to an ordinary page would otherwise be marked as a picture.
            if (!href || !Tags::looksLikeImageLink(*href))
                return std::nullopt;
            value = href;
        }
        const QString url = Tags::resolveImageURL(*value, pageURL);
        if (Tags::isPlaceholderImageSource(url))
            return std::nullopt;
        ++animated;
        QString updated = text;
        // The offsets come from matching within the block, not the page, so they fit this copy of
        // the block's text.
        updated.replace(img.capturedStart(), img.capturedLength(), Tags::settingAttribute(tag, lazySrc, url));
        return updated;
    });
}

QString repairAImgWrappers(const QString &html, const QString &pageURL)
{
    // Group 1 runs from the a-img tag up to the inner image's src, and groups 2 to 4 hold the
    // outer address in double quotes, single quotes or bare. The inner src must be a data:
    // address, so an image that already has a real one does not match.
    const auto pattern = TextRewrite::caseInsensitive(QStringLiteral(
        "(<a-img\\b[^>]*\\ssrc=(?:\"([^\"]+)\"|'([^']+)'|([^\\s>]+))[^>]*>\\s*<img\\b[^>]*?)"
        "\\ssrc=(?:\"data:[^\"]*\"|'data:[^']*'|data:[^\\s>]+)"));
    if (!pattern)
        return html;
    return TextRewrite::rewriteMatches(html, *pattern, [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        QString value;
        for (int group = 2; group <= 4; ++group) {
            // Just one of the three alternatives takes part in a match; the others report a start
            // of -1.
            if (m.capturedStart(group) >= 0) {
                value = m.captured(group);
                break;
            }
        }
        // A single-quoted or bare a-img value may hold a double quote; escaped,
        // it cannot close the new attribute and smuggle in another one.
        QString url = Tags::resolveImageURL(value, pageURL);
        url.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        return m.captured(1) + QLatin1String(" src=\"") + url + QLatin1Char('"');
    });
}

QString rewriteAnimatedImageTargets(const QString &html)
{
    // The back-reference demands the same quote, or none, at both ends, and the lookahead keeps a
    // longer name that merely begins with originalImage from matching.
    const auto pattern = TextRewrite::caseInsensitive(
        QStringLiteral("data-target=(['\"]?)animated-image\\.originalImage\\1(?=[\\s>/])"));
    if (!pattern)
        return html;
    return TextRewrite::replaceAllLiterally(html, *pattern, QStringLiteral("data-target=\"imageFile.originalImage\""));
}

} // namespace

QString LazyImageHintPromoter::promoteLazyImageHints(const QString &html, const QString &pageURL, Counts *counts)
{
    // Counting into a local lets the passes run the same way without a caller's struct; a given
    // struct is overwritten, not added to.
    Counts c;
    QString out = html;
    if (Tags::imgTagRegex().isValid())
        out = promoteImageHints(out, pageURL, c.placeholders);
    if (Tags::sourceTagRegex().isValid())
        out = promoteSourceHints(out, c.placeholders);
    if (Tags::imgTagRegex().isValid())
        out = markCanonicalSources(out, pageURL, c.canonical);
    out = markAnimatedImages(out, pageURL, c.animated);
    out = repairAImgWrappers(out, pageURL);
    out = rewriteAnimatedImageTargets(out);

    if (c.placeholders > 0 || c.canonical > 0 || c.animated > 0) {
        Log::info(QStringLiteral("[DEBUG] Promoted lazy image hints (placeholders=%1, canonical=%2, animated=%3)")
                      .arg(c.placeholders)
                      .arg(c.canonical)
                      .arg(c.animated));
    }
    if (counts)
        *counts = c;
    return out;
}
