// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListJson.h"

#include <cmath>

namespace ItemListJson {
namespace {

// 2001-01-01T00:00:00Z in milliseconds since 1970.
constexpr qint64 referenceMs = 978307200000LL;
// Far beyond any capture date, well inside what a double holds exactly in milliseconds.
constexpr double limitSeconds = 1.0e11;

} // namespace

double encodeDate(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - referenceMs) / 1000.0;
}

std::optional<QDateTime> decodeDate(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > limitSeconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + referenceMs, Qt::UTC);
}

} // namespace ItemListJson
