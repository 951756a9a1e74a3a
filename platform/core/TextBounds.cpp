// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/TextBounds.h"

#include "platform/core/Log.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The longest grapheme-whole prefix of `text` no longer than `limit` UTF-16 units.
qsizetype graphemeCut(const QString &text, qsizetype limit)
{
    if (limit >= text.size())
        return text.size();
    // Whether `limit` ends a grapheme depends on the characters around it
    // alone: the finder reads a little past it, never the whole text.
    const QString window = text.left(limit + 32);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(limit);
    if (finder.isAtBoundary())
        return limit;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : previous;
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

// The most UTF-16 units from the start whose UTF-8 form fits in `maxBytes`.
qsizetype unitsWithin(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        qsizetype width = 3;
        qsizetype units = 1;
        if (unit < 0x80)
            width = 1;
        else if (unit < 0x800)
            width = 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            width = 4;
            units = 2;
        }
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return i;
}

// The owner is outside input too: its log line shows only its start.
QString shownOwner(const QString &owner)
{
    return owner.size() <= 200 ? owner : owner.left(200) + QStringLiteral("…");
}

struct Cut {
    QString text;
    bool hadNul = false;
    qsizetype originalBytes = 0; // set only when cut
};

Cut cut(const QString &text, qsizetype maxBytes)
{
    Cut result{text};
    if (result.text.contains(QChar(0))) {
        result.text.remove(QChar(0));
        result.hadNul = true;
    }
    // At most three bytes per unit: a short text needs no measuring.
    if (result.text.size() * 3 <= maxBytes)
        return result;
    const qsizetype bytes = utf8Length(result.text);
    if (bytes <= maxBytes)
        return result;
    result.originalBytes = bytes;
    result.text.truncate(graphemeCut(result.text, unitsWithin(result.text, maxBytes)));
    return result;
}

} // namespace

namespace TextBounds {

QString bounded(const QString &text, const QString &what, const QString &owner, qsizetype maxBytes)
{
    Cut result = cut(text, maxBytes);
    if (result.hadNul)
        Log::warning(QStringLiteral("Incoming %1 of %2 held NUL characters — removed").arg(what, shownOwner(owner)));
    if (result.originalBytes > 0) {
        Log::warning(QStringLiteral("Incoming %1 of %2 was %3 bytes — cut to %4")
                         .arg(what, shownOwner(owner))
                         .arg(result.originalBytes)
                         .arg(utf8Length(result.text)));
    }
    return std::move(result.text);
}

QStringList boundedList(const QStringList &texts, const QString &what, const QString &owner, qsizetype maxEntries)
{
    QStringList kept;
    kept.reserve(std::min(texts.size(), maxEntries));
    int withNul = 0;
    int cutEntries = 0;
    bool dropped = false;
    for (const QString &text : texts) {
        if (kept.size() == maxEntries) {
            dropped = true;
            break;
        }
        Cut entry = cut(text, maxTextBytes);
        withNul += entry.hadNul ? 1 : 0;
        cutEntries += entry.originalBytes > 0 ? 1 : 0;
        if (!entry.text.isEmpty())
            kept.append(std::move(entry.text));
    }
    // One line for the whole list: a hostile list must not flood the log.
    if (dropped) {
        Log::warning(QStringLiteral("Incoming %1 of %2: %3 entries — kept the first %4")
                         .arg(what, shownOwner(owner))
                         .arg(texts.size())
                         .arg(maxEntries));
    }
    if (withNul > 0 || cutEntries > 0) {
        Log::warning(QStringLiteral("Incoming %1 of %2: %3 held NUL characters (removed), %4 over %5 bytes (cut)")
                         .arg(what, shownOwner(owner))
                         .arg(withNul)
                         .arg(cutEntries)
                         .arg(maxTextBytes));
    }
    return kept;
}

QString displayPrefix(const QString &text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text;
    return text.left(graphemeCut(text, maxChars));
}

} // namespace TextBounds
