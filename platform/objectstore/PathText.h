// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

namespace PathText {

// The last component of a slash-separated path, trailing slashes aside ("/"
// for the root). Predicates match it in SQL through the same function.
QString lastPathComponent(const QString &path);

} // namespace PathText
