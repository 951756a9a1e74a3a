// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/ImageStripping.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace ImageStripping {

namespace {

// "(*ANY)" makes every Unicode line break (CR, LF, CRLF, VT, FF, NEL, LS, PS)
// stop ".", not just LF; Unicode properties make \b and \s treat non-ASCII
// letters and spaces as such. A picture element spread over lines, however
// they end, thus keeps its own tags, and <imgé> is not an img tag.
constexpr auto markupOptions = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

const char16_t *const removeAllPatterns[] = {
    u"(*ANY)<picture\\b[^>]*>.*?</picture>",
    u"<img\\b[^>]*/?>",
    u"<source\\b[^>]*/?>",
    u"<image\\b[^>]*/?>",
    u"background(-image)?\\s*:\\s*url\\([^)]*\\)\\s*;?",
};

// The parameters between the media type and ";base64," exclude ";" so that
// each parameter is matched one way only: with ";[^,]*" a run of semicolons
// before the next comma (a style block, a script) backtracks exponentially and
// the engine gives up on the whole page. Both forms match the same URIs.
constexpr char16_t inlineImagePattern[] = u"(?i)data:image/[^;,]+(?:;[^,;]*)*;base64,[A-Za-z0-9+/_%\\r\\n=-]+";

// QRegularExpression finds nothing at all in a subject that is not valid
// UTF-16, so one stray surrogate in a page would keep every image. Matching
// runs on a copy with each unpaired surrogate replaced by U+FFFD: same
// length, same positions, and neither is a word character.
QString matchableCopy(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    QString copy = text;
    QChar *units = copy.data();
    const qsizetype size = copy.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate())
            ++i;
        else if (units[i].isSurrogate())
            units[i] = QChar::ReplacementCharacter;
    }
    return copy;
}

QList<TextRange> matchRanges(const QRegularExpression &pattern, const QString &text)
{
    const QString subject = matchableCopy(text);
    QList<TextRange> ranges;
    auto matches = pattern.globalMatch(subject, 0, QRegularExpression::NormalMatch,
                                       QRegularExpression::DontCheckSubjectStringMatchOption);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        ranges.append({match.capturedStart(), match.capturedLength()});
    }
    return ranges;
}

// The text without the given ranges (sorted, disjoint), copied once in order:
// removing them one by one from the back would move the tail of a
// several-megabyte page once per image.
QString withoutRanges(const QString &text, const QList<TextRange> &ranges)
{
    qsizetype removed = 0;
    for (const TextRange &range : ranges)
        removed += range.length;
    QString result;
    result.reserve(text.size() - removed);
    const QStringView view(text);
    qsizetype kept = 0;
    for (const TextRange &range : ranges) {
        result.append(view.sliced(kept, range.start - kept));
        kept = range.end();
    }
    result.append(view.sliced(kept));
    return result;
}

QString deleteMatches(const QString &text, const char16_t *pattern)
{
    const QRegularExpression expression(QString::fromUtf16(pattern), markupOptions);
    if (!expression.isValid())
        return text;
    const QList<TextRange> ranges = matchRanges(expression, text);
    return ranges.isEmpty() ? text : withoutRanges(text, ranges);
}

bool isASCIILetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

} // namespace

QString removeAllImages(const QString &html)
{
    QString result = html;
    for (const char16_t *pattern : removeAllPatterns)
        result = deleteMatches(result, pattern);
    return result;
}

QString removeImages(const QString &html, int minSizeKB)
{
    if (minSizeKB < 1)
        return removeAllImages(html);
    const QRegularExpression expression(QString::fromUtf16(inlineImagePattern));
    if (!expression.isValid())
        return html;

    const qint64 thresholdBytes = qint64(minSizeKB) * 1024;
    QList<TextRange> ranges;
    for (const TextRange &match : matchRanges(expression, html)) {
        // The estimate counts the whole URI, prefix included, as the size floor always has.
        const qint64 estimatedBytes = qint64(match.length) * 3 / 4;
        if (estimatedBytes < thresholdBytes)
            continue;
        ranges.append(enclosingImageTagRange(html, match.start, match.length).value_or(match));
    }
    if (ranges.isEmpty())
        return html;

    std::sort(ranges.begin(), ranges.end(),
              [](const TextRange &a, const TextRange &b) { return a.start < b.start; });
    // A tag with the URI in both src and srcset comes twice; delete it once.
    QList<TextRange> merged;
    for (const TextRange &range : ranges) {
        if (!merged.isEmpty() && merged.last().end() >= range.start) {
            TextRange &last = merged.last();
            last.length = std::max(last.end(), range.end()) - last.start;
        } else {
            merged.append(range);
        }
    }
    return withoutRanges(html, merged);
}

std::optional<TextRange> enclosingImageTagRange(QStringView text, qsizetype start, qsizetype length)
{
    if (start <= 0 || length < 0 || start > text.size())
        return std::nullopt;

    qsizetype tagStart = start - 1;
    while (text[tagStart] != u'<') {
        if (text[tagStart] == u'>' || tagStart == 0)
            return std::nullopt;
        --tagStart;
    }

    qsizetype nameEnd = tagStart + 1;
    while (nameEnd < text.size() && isASCIILetter(text[nameEnd]))
        ++nameEnd;
    const QString name = text.sliced(tagStart + 1, nameEnd - tagStart - 1).toString().toLower();
    if (name != u"img" && name != u"source" && name != u"image")
        return std::nullopt;

    if (start + length > text.size())
        return std::nullopt;
    const qsizetype tagEnd = text.indexOf(u'>', start + length);
    if (tagEnd < 0)
        return std::nullopt;
    return TextRange{tagStart, tagEnd - tagStart + 1};
}

} // namespace ImageStripping
