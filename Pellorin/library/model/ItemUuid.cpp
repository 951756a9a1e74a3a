// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/ItemUuid.h"

namespace ItemUuid {
namespace {

// Recognises uuids by their shape alone: hexadecimal digits in fixed groups with hyphens between
// them. One matcher tests a single position, and the public functions apply it to a whole text or
// slide it along a name.
bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Group lengths 8-4-4-4-12 with hyphens between them.
bool matchesAt(QStringView text, qsizetype start)
{
    // Nothing here checks bounds: the caller must make sure that 36 characters are there from
    // `start` on.
    static constexpr int groups[] = {8, 4, 4, 4, 12};
    qsizetype at = start;
    for (int g = 0; g < 5; ++g) {
        if (g > 0) {
            if (text[at] != QLatin1Char('-'))
                return false;
            ++at;
        }
        for (int i = 0; i < groups[g]; ++i, ++at) {
            if (!isHex(text[at]))
                return false;
        }
    }
    return true;
}

// 32 digits and 4 hyphens; it must agree with the group lengths in `matchesAt`.
constexpr qsizetype canonicalLength = 36;

} // namespace

bool isCanonical(QStringView text)
{
    return text.size() == canonicalLength && matchesAt(text, 0);
}

bool appearsIn(QStringView name)
{
    for (qsizetype start = 0; start + canonicalLength <= name.size(); ++start) {
        if (matchesAt(name, start))
            return true;
    }
    return false;
}

std::optional<QString> inFolderName(QStringView name)
{
    // The last separator counts, so in "a__b__" followed by a uuid the tail is the uuid alone.
    const qsizetype separator = name.lastIndexOf(u"__");
    const QStringView tail = separator >= 0 ? name.mid(separator + 2) : name;
    if (isCanonical(tail))
        return tail.toString();
    // The whole name is searched, not just the tail, so a uuid standing before the separator is
    // found too.
    for (qsizetype start = 0; start + canonicalLength <= name.size(); ++start) {
        if (matchesAt(name, start))
            return name.mid(start, canonicalLength).toString();
    }
    return std::nullopt;
}

} // namespace ItemUuid
