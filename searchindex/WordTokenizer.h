// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace Corlith {

// The full-text table's tokenizer, for text in any script.
//
// Words of scripts that separate them with spaces or punctuation go through
// SQLite's Unicode tokenizer (letters of every script case-folded, Latin
// diacritics removed, marks kept inside their word so that Devanagari and
// Arabic words stay whole, Unicode punctuation a separator) with the Porter
// stemmer on top. Scripts written without spaces (Han, kana, Thai, Lao,
// Khmer, Myanmar) give, at the place of each character, the pair it starts
// and the character alone, so any run of characters a user types is found
// without a dictionary of words:
//   document "人工智能"  → 人工|人 工智|工 智能|智 能     (a|b: two tokens at one place)
//   query    "人工智能"  → 人工 工智 智能                 (a phrase, found where the run is)
//   query    "肉"        → 肉
// A query needs no prefix search in those scripts: every token is whole.
// The tokens cover the characters they were made of, so snippets mark the
// text itself (a pair, where one character was searched: see
// SearchQueryBuilder::narrowedMarks).
//
// Every connection that touches the full-text table needs it registered.
namespace WordTokenizer {

inline constexpr const char *name = "corlith_words";

// Registers the tokenizer on the connection; throws std::runtime_error when
// the connection has no FTS5.
void registerWith(sqlite3 *db);

// Whether `ucs4` belongs to a script written without spaces between words.
bool isUnspacedScript(char32_t ucs4);

// Runs of unspaced-script characters in `text`, in order.
QStringList unspacedRuns(QStringView text);

} // namespace WordTokenizer
} // namespace Corlith
