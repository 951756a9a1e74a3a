// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PathText.h"

namespace PathText {

// Drops trailing slashes, then returns what follows the last remaining slash: "/a/b/" gives "b",
// "a" gives "a", "//" gives "/".
QString lastPathComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace PathText
