// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/folders/FolderPathText.h"

namespace FolderPathText {

namespace {

// Compares and rewrites folder paths purely as text, without normalising or asking the disk.
// isAtOrBelow and rewritten share this prefix test, which accepts a match only at the end of the
// text or before a "/".
bool exactlyAtOrBelow(const QString &text, const QString &folder)
{
    return text.size() >= folder.size() && text.startsWith(folder)
        && (text.size() == folder.size() || text.at(folder.size()) == QLatin1Char('/'));
}

// Surrogates move above the rest of the basic plane, so unit order becomes code point order.
char16_t codePointRank(char16_t unit)
{
    // U+FF5E ranks as 0xF75E and the lead surrogate 0xD83D as 0xF83D, so U+FF5E sorts before
    // U+1F600 although its unit is larger.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return char16_t(unit + 0x2000);
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    return unit;
}

} // namespace

bool isAtOrBelow(const QString &text, const QString &folder)
{
    return !folder.isEmpty() && exactlyAtOrBelow(text, folder);
}

std::optional<QString> rewritten(const QString &text, const QString &from, const QString &to)
{
    // An empty `from` would otherwise match every text that starts with "/".
    if (from.isEmpty())
        return std::nullopt;
    if (exactlyAtOrBelow(text, from))
        return to + text.mid(from.size());
    return std::nullopt;
}

bool codePointLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y)
            return codePointRank(x) < codePointRank(y);
    }
    return a.size() < b.size();
}

} // namespace FolderPathText
