// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <optional>

// The list-snapshot file keeps dates the way its original writer's JSON coder
// did by default: seconds since 2001-01-01T00:00:00Z as a floating-point number.
namespace ItemListJson {

double encodeDate(const QDateTime &date);
// Rounded to the millisecond, the store's own precision, so a date read back
// equals the one written. Nothing for a number that is not finite or is out of range.
std::optional<QDateTime> decodeDate(double seconds);

} // namespace ItemListJson
