// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

// Tag-at-a-time edits of a saved page's text. Everything outside a rewritten
// match stays character for character, and the page is rebuilt in one forward
// pass (the same result as replacing from the last match to the first, without
// moving the tail of a many-megabyte page once per tag).
namespace TextRewrite {

using MatchRewrite = std::function<std::optional<QString>(const QRegularExpressionMatch &)>;

// Replaces each match by what `rewrite` returns; nothing keeps the match as it was.
QString rewriteMatches(const QString &text, const QRegularExpression &pattern, const MatchRewrite &rewrite);

// Replaces every match by `replacement`, taken literally (no back-references).
QString replaceAllLiterally(const QString &text, const QRegularExpression &pattern, const QString &replacement);

// A regular expression compiled case-insensitively, or nothing when it does not compile.
std::optional<QRegularExpression> caseInsensitive(const QString &pattern);

} // namespace TextRewrite
