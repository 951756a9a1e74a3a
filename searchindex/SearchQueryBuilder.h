// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SearchQuery.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace Corlith {

// Turns what a user typed and the chosen filters into SQL text with
// positional parameters. Nothing the user typed ever becomes SQL text.
namespace SearchQueryBuilder {

// Every space-separated word becomes a quoted prefix phrase ("word"*), joined
// with AND, so FTS5 operators typed by the user are searched as words; a word
// that ends in a script written without spaces is a plain phrase ("人工智能").
// Pieces without a word character are left out. Empty when no word survives
// (only spaces, double quotes and punctuation).
QString matchExpression(const QString &searchText);

// A one-character search in a script written without spaces is found
// through the pairs of characters that begin with it, and the snippet marks
// the whole pair. Inside each mark of such text alone, only the characters
// that `runs` (those of the search text) cover stay marked.
QString narrowedMarks(const QString &snippet, const QStringList &runs);

struct Statement {
    QString sql;
    // QString, double (seconds since 1970) or qint64, in placeholder order.
    QVariantList parameters;
};

Statement searchStatement(const SearchQuery &query);

// Dates are stored as floating seconds since 1970 with their fraction; an
// invalid date counts as the epoch.
double secondsSince1970(const QDateTime &date);

inline constexpr const char *idsStatement =
    "SELECT item_uuid FROM search_index WHERE search_index MATCH ?";
// The snippets of the rows a JSON array names. The unary plus keeps those
// rowids from the full-text table's own lookup, which would run the whole
// match again for each of them: the match runs once and the rows are picked
// from it.
inline constexpr const char *pageSnippetsStatement =
    "SELECT rowid, snippet(search_index, 2, '<mark>', '</mark>', '...', 64) FROM search_index "
    "WHERE search_index MATCH ? AND +rowid IN (SELECT value FROM json_each(?))";

} // namespace SearchQueryBuilder
} // namespace Corlith
