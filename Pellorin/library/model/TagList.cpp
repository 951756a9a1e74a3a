// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TagList.h"

#include <algorithm>

namespace TagList {

// Plain equality is tried first, sparing the normalisation; a precomposed é then equals e plus a
// combining accent, while case still counts.
bool same(const QString &a, const QString &b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool contains(const QStringList &tags, const QString &tag)
{
    return std::any_of(tags.cbegin(), tags.cend(), [&](const QString &t) { return same(t, tag); });
}

QStringList added(QStringList current, const QString &input)
{
    for (const QString &piece : input.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tag = piece.trimmed();
        // Checked against the growing list: "a, b,,a" added to [b] gives [b, a].
        if (!tag.isEmpty() && !contains(current, tag))
            current.append(tag);
    }
    return current;
}

} // namespace TagList
