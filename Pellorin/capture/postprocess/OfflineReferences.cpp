// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/OfflineReferences.h"

#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "Pellorin/capture/postprocess/ImageTagAttributes.h"
#include "Pellorin/capture/postprocess/TextRewrite.h"

#include <QRegularExpression>
#include <QUrl>

using Tags = ImageTagAttributes;

namespace {

// Takes network references out of a page's text so that opening the page does not load them.
// neutralise works in four passes: whole iframe blocks that are hidden or trackers go first, then
// rewriteTag handles single tags by element, then neutraliseStyleText cleans style blocks and
// finally style attributes. The iframe pass has to come before the tag pass, which would swap the
// frame's address for a blank one and leave nothing to judge it by. Both kinds of change are
// tallied in one Counts that is handed down by reference.
const QString emptyImage = QStringLiteral("data:,");
const QString emptyFrame = QStringLiteral("about:blank");

QString keptName(const QString &attribute)
{
    return QStringLiteral("data-pel-offline-") + attribute;
}

bool srcsetReachesNetwork(const QString &srcset)
{
    for (const QString &candidate : srcset.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString address = candidate.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        if (OfflineReferences::isNetworkAddress(address))
            return true;
    }
    return false;
}

// Returns -1 when the size is unknown, either because the attribute is missing or because it is no
// whole number: "1px" gives 1, while "50%" gives -1.
int dimension(const QString &tag, const QString &name)
{
    const auto value = Tags::attributeValue(tag, name);
    if (!value)
        return -1;
    bool ok = false;
    const int number = value->trimmed().remove(QStringLiteral("px")).toInt(&ok);
    return ok ? number : -1;
}

bool isHidden(const QString &tag)
{
    // Lower case and no spaces, so that "Display: None" is found by the plain search for
    // "display:none".
    const QString style = Tags::attributeValue(tag, QStringLiteral("style")).value_or(QString()).toLower().remove(QLatin1Char(' '));
    if (style.contains(QLatin1String("display:none")) || style.contains(QLatin1String("visibility:hidden")))
        return true;
    if (Tags::attributeValue(tag, QStringLiteral("hidden")).has_value())
        return true;
    const int width = dimension(tag, QStringLiteral("width"));
    const int height = dimension(tag, QStringLiteral("height"));
    // One tiny side is enough, so a 1 by 600 image counts as hidden. The lower bound keeps the
    // unknown size -1 from passing as tiny.
    return (width >= 0 && width <= 1) || (height >= 0 && height <= 1);
}

bool isTracker(const QString &address)
{
    QString text = address.trimmed();
    // An address such as "//host/p" has no scheme of its own; with https: in front the tracker
    // check receives a complete URL.
    if (text.startsWith(QLatin1String("//")))
        text.prepend(QLatin1String("https:"));
    return SingleFileNativeFetchHandler::isTrackerURL(QUrl(text));
}

// Moves `attribute` into its data attribute, with `placeholder` in its stead
// (none: the attribute goes).
QString keepAside(QString tag, const QString &attribute, const QString &value, const std::optional<QString> &placeholder,
                  OfflineReferences::Counts &counts)
{
    // The tag is a copy that is changed and handed back, so calls can be chained: an image with
    // both src and srcset passes through twice and adds two to the kept counter.
    tag = Tags::settingAttribute(tag, keptName(attribute), value);
    tag = placeholder ? Tags::settingAttribute(tag, attribute, *placeholder) : Tags::removingAttribute(tag, attribute);
    ++counts.kept;
    return tag;
}

// Link types a browser acts on without a click. Others, such as canonical, are absent, so those
// links keep their href.
const QStringList &fetchedLinkTypes()
{
    static const QStringList types{
        QStringLiteral("stylesheet"), QStringLiteral("icon"),       QStringLiteral("preload"),     QStringLiteral("prefetch"),
        QStringLiteral("modulepreload"), QStringLiteral("preconnect"), QStringLiteral("dns-prefetch"), QStringLiteral("prerender"),
        QStringLiteral("manifest"),   QStringLiteral("apple-touch-icon"), QStringLiteral("mask-icon"),
    };
    return types;
}

std::optional<QString> rewriteTag(const QString &tag, OfflineReferences::Counts &counts)
{
    static const QRegularExpression name(QStringLiteral("^<([A-Za-z]+)"));
    const QString element = name.match(tag).captured(1).toLower();
    QString out = tag;
    if (element == QLatin1String("link")) {
        const auto href = Tags::attributeValue(tag, QStringLiteral("href"));
        if (!href || !OfflineReferences::isNetworkAddress(*href))
            return std::nullopt;
        // rel is a list of words, and one fetched type is enough: "shortcut icon" yields
        // "shortcut" and "icon", and the second one matches.
        const QStringList rel = Tags::attributeValue(tag, QStringLiteral("rel")).value_or(QString()).toLower().split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const bool fetched = std::any_of(rel.cbegin(), rel.cend(), [](const QString &type) { return fetchedLinkTypes().contains(type); });
        if (!fetched)
            return std::nullopt;
        return keepAside(out, QStringLiteral("href"), *href, std::nullopt, counts);
    }
    const auto src = Tags::attributeValue(tag, QStringLiteral("src"));
    const bool networkSource = src && OfflineReferences::isNetworkAddress(*src);
    if (element == QLatin1String("img") || element == QLatin1String("input")) {
        // The values are read from the original tag while the edits gather in the copy, so moving
        // src cannot disturb the srcset value used afterwards.
        const auto srcset = Tags::attributeValue(tag, QStringLiteral("srcset"));
        const bool networkSrcset = srcset && srcsetReachesNetwork(*srcset);
        if (!networkSource && !networkSrcset)
            return std::nullopt;
        // A pixel that was never seen is a beacon: it goes, and nothing points at it.
        if (networkSource && (isHidden(tag) || isTracker(*src))) {
            ++counts.removed;
            // An empty string deletes the match, whereas nullopt would keep the tag.
            return QString();
        }
        if (networkSource)
            out = keepAside(out, QStringLiteral("src"), *src, emptyImage, counts);
        // srcset is dropped without a placeholder, which leaves the browser with the empty image
        // in src.
        if (networkSrcset)
            out = keepAside(out, QStringLiteral("srcset"), *srcset, std::nullopt, counts);
        return out;
    }
    if (element == QLatin1String("source")) {
        const auto srcset = Tags::attributeValue(tag, QStringLiteral("srcset"));
        bool changed = false;
        if (srcset && srcsetReachesNetwork(*srcset)) {
            out = keepAside(out, QStringLiteral("srcset"), *srcset, std::nullopt, counts);
            changed = true;
        }
        if (networkSource) {
            out = keepAside(out, QStringLiteral("src"), *src, std::nullopt, counts);
            changed = true;
        }
        return changed ? std::optional<QString>(out) : std::nullopt;
    }
    if (element == QLatin1String("iframe") || element == QLatin1String("frame")) {
        if (!networkSource)
            return std::nullopt;
        return keepAside(out, QStringLiteral("src"), *src, emptyFrame, counts);
    }
    // The remaining elements (video, audio, track, embed, object and script) share one loop and
    // get no placeholder. A video with a network src and a network poster loses both and adds two
    // to the kept counter.
    bool changed = false;
    for (const QString &attribute : {QStringLiteral("src"), QStringLiteral("poster"), QStringLiteral("data")}) {
        const auto value = Tags::attributeValue(out, attribute);
        if (value && OfflineReferences::isNetworkAddress(*value)) {
            out = keepAside(out, attribute, *value, std::nullopt, counts);
            changed = true;
        }
    }
    return changed ? std::optional<QString>(out) : std::nullopt;
}

QString neutraliseStyleText(const QString &css, OfflineReferences::Counts &counts)
{
    // Matches quoted, entity-quoted and bare addresses, with or without a scheme; the entities
    // occur inside style attributes. Relative and data: addresses do not match. The replacement
    // holds no quotes, so it cannot end a style attribute around it.
    static const QRegularExpression networkURL(
        QStringLiteral(R"RE(url\(\s*(?:&quot;|&#39;|["'])?\s*(?:https?:)?//[^)]*\))RE"), QRegularExpression::CaseInsensitiveOption);
    // Covers only imports written as a plain string, and takes the rule with its media list and
    // semicolon. An import written with url() has already been emptied by the pattern above, which
    // is why this one runs on that result.
    static const QRegularExpression networkImport(
        QStringLiteral(R"RE(@import\s+(["'])\s*(?:https?:)?//[^"']*\1[^;]*;?)RE"), QRegularExpression::CaseInsensitiveOption);
    QString out = TextRewrite::rewriteMatches(css, networkURL, [&](const QRegularExpressionMatch &) -> std::optional<QString> {
        ++counts.kept;
        return QStringLiteral("url(data:,)");
    });
    return TextRewrite::rewriteMatches(out, networkImport, [&](const QRegularExpressionMatch &) -> std::optional<QString> {
        ++counts.removed;
        return QString();
    });
}

} // namespace

// Case and outer blanks do not matter, and an address without a scheme ("//host/p") counts as
// well. Relative, data: and about: addresses are not network addresses.
bool OfflineReferences::isNetworkAddress(const QString &value)
{
    const QString lowered = value.trimmed().toLower();
    return lowered.startsWith(QLatin1String("http://")) || lowered.startsWith(QLatin1String("https://"))
        || lowered.startsWith(QLatin1String("//"));
}

QString OfflineReferences::neutralise(const QString &html, Counts *counts)
{
    Counts c;
    // Hidden frames that point at the network only ever measured the reader:
    // the whole element goes, its fallback content with it.
    static const QRegularExpression frameBlock(QStringLiteral(R"RE(<iframe\b[^>]*>[\s\S]*?</iframe\s*>)RE"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString out = TextRewrite::rewriteMatches(html, frameBlock, [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString block = m.captured(0);
        // Cut at the first ">", so that attributes of the fallback content inside the frame are
        // not mistaken for the frame's own.
        const QString opening = block.left(block.indexOf(QLatin1Char('>')) + 1);
        const auto src = Tags::attributeValue(opening, QStringLiteral("src"));
        // Being hidden is not enough: a hidden frame without a network address stays.
        if (!src || !isNetworkAddress(*src) || !(isHidden(opening) || isTracker(*src)))
            return std::nullopt;
        ++c.removed;
        return QString();
    });

    // The word boundary keeps longer names out, so a frameset is not taken for a frame.
    static const QRegularExpression fetchingTag(
        QStringLiteral(R"RE(<(?:img|source|iframe|frame|link|video|audio|track|embed|object|input|script)\b[^>]*>)RE"),
        QRegularExpression::CaseInsensitiveOption);
    out = TextRewrite::rewriteMatches(out, fetchingTag, [&](const QRegularExpressionMatch &m) { return rewriteTag(m.captured(0), c); });

    static const QRegularExpression styleBlock(QStringLiteral(R"RE((<style\b[^>]*>)([\s\S]*?)(</style\s*>))RE"),
                                               QRegularExpression::CaseInsensitiveOption);
    out = TextRewrite::rewriteMatches(out, styleBlock, [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString css = m.captured(2);
        // Both style patterns need "//", so most of the work is skipped for styles without it.
        if (!css.contains(QLatin1String("//")))
            return std::nullopt;
        const QString cleaned = neutraliseStyleText(css, c);
        if (cleaned == css)
            return std::nullopt;
        return m.captured(1) + cleaned + m.captured(3);
    });
    // The value is captured with its quotes and put back with them. The blank required in front
    // keeps names that merely end in "style", such as data-style, from matching.
    static const QRegularExpression styleAttribute(QStringLiteral(R"RE((\sstyle\s*=\s*)("[^"]*"|'[^']*'))RE"),
                                                   QRegularExpression::CaseInsensitiveOption);
    out = TextRewrite::rewriteMatches(out, styleAttribute, [&](const QRegularExpressionMatch &m) -> std::optional<QString> {
        const QString value = m.captured(2);
        if (!value.contains(QLatin1String("//")))
            return std::nullopt;
        const QString cleaned = neutraliseStyleText(value, c);
        if (cleaned == value)
            return std::nullopt;
        return m.captured(1) + cleaned;
    });
    if (counts)
        *counts = c;
    return out;
}
