// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchQueryBuilder.h"

#include "WordTokenizer.h"

#include <QStringList>

#include <vector>

namespace Corlith::SearchQueryBuilder {

double secondsSince1970(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

namespace {

// Whether the tokenizer finds a word in `piece`: letters, digits and marks
// of any script make words, everything else separates them.
bool hasToken(const QString &piece)
{
    for (const char32_t c : piece.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
            return true;
    }
    return false;
}

bool isUnspacedText(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        if (!WordTokenizer::isUnspacedScript(c))
            return false;
    }
    return true;
}

} // namespace

QString narrowedMarks(const QString &snippet, const QStringList &runs)
{
    static const QString open = QStringLiteral("<mark>");
    static const QString close = QStringLiteral("</mark>");
    QString narrowed;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = snippet.indexOf(open, from);
        const qsizetype end = start < 0 ? -1 : snippet.indexOf(close, start + open.size());
        if (end < 0)
            break;
        const QStringView marked = QStringView(snippet).mid(start + open.size(), end - start - open.size());
        narrowed += QStringView(snippet).mid(from, start - from);
        from = end + close.size();

        std::vector<bool> found(marked.size(), false);
        bool any = false;
        if (isUnspacedText(marked)) {
            for (const QString &run : runs) {
                for (qsizetype at = marked.indexOf(run); at >= 0; at = marked.indexOf(run, at + 1)) {
                    std::fill(found.begin() + at, found.begin() + at + run.size(), true);
                    any = true;
                }
            }
        }
        if (!any) {
            narrowed += QStringView(snippet).mid(start, from - start);
            continue;
        }
        for (qsizetype i = 0; i < marked.size();) {
            qsizetype j = i;
            while (j < marked.size() && found[j] == found[i])
                ++j;
            if (found[i])
                narrowed += open + marked.mid(i, j - i).toString() + close;
            else
                narrowed += marked.mid(i, j - i);
            i = j;
        }
    }
    narrowed += QStringView(snippet).mid(from);
    return narrowed;
}

QString matchExpression(const QString &searchText)
{
    QStringList terms;
    // Only U+0020 separates words; tabs and line breaks stay inside a word.
    const QStringList pieces = searchText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString piece : pieces) {
        piece.remove(QLatin1Char('"'));
        // A piece of punctuation alone ("&", "-") is a phrase without words,
        // which matches no row at all and would empty every search it joins.
        if (!hasToken(piece))
            continue;
        // The tokens of unspaced scripts are whole already; a prefix search
        // would read every pair that starts with the last character.
        const char32_t last = piece.back().isLowSurrogate() && piece.size() > 1
                                  ? QChar::surrogateToUcs4(piece.at(piece.size() - 2), piece.back())
                                  : piece.back().unicode();
        const bool whole = WordTokenizer::isUnspacedScript(last);
        terms.append(QLatin1Char('"') + piece + (whole ? QStringLiteral("\"") : QStringLiteral("\"*")));
    }
    return terms.join(QStringLiteral(" AND "));
}

Statement searchStatement(const SearchQuery &query)
{
    QStringList conditions;
    QVariantList parameters;
    QString expression;
    if (!query.searchText.isEmpty()) {
        // A text of only spaces or quotes leaves no term; an empty MATCH is a
        // syntax error in FTS5, so such a text puts no condition on the rows.
        expression = matchExpression(query.searchText);
        if (!expression.isEmpty()) {
            conditions.append(QStringLiteral("search_index MATCH ?"));
            parameters.append(expression);
        }
    }
    if (!query.domains.isEmpty()) {
        QStringList marks;
        for (const QString &domain : query.domains) {
            marks.append(QStringLiteral("?"));
            parameters.append(domain);
        }
        conditions.append(QStringLiteral("m.domain IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    if (query.dateRange && query.dateRange->start) {
        conditions.append(QStringLiteral("m.date >= ?"));
        parameters.append(secondsSince1970(*query.dateRange->start));
    }
    if (query.dateRange && query.dateRange->end) {
        conditions.append(QStringLiteral("m.date <= ?"));
        parameters.append(secondsSince1970(*query.dateRange->end));
    }
    if (query.favoritesOnly)
        conditions.append(QStringLiteral("m.is_favorite = 1"));
    if (query.unreadOnly)
        conditions.append(QStringLiteral("m.is_read = 0"));
    if (query.sizeRange && query.sizeRange->min) {
        conditions.append(QStringLiteral("m.size_bytes >= ?"));
        parameters.append(qint64(*query.sizeRange->min));
    }
    if (query.sizeRange && query.sizeRange->max) {
        conditions.append(QStringLiteral("m.size_bytes <= ?"));
        parameters.append(qint64(*query.sizeRange->max));
    }

    // The sort key, and whether it runs from high to low.
    QString key;
    bool descending = false;
    switch (query.sortBy) {
    case SortOption::relevance:
        key = QStringLiteral("rank");
        break;
    case SortOption::date:
        key = QStringLiteral("m.date");
        descending = true;
        break;
    case SortOption::title:
        key = QStringLiteral("s.title");
        break;
    case SortOption::domain:
        key = QStringLiteral("m.domain");
        break;
    case SortOption::size:
        key = QStringLiteral("m.size_bytes");
        descending = true;
        break;
    }
    const QString direction = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString limit = query.limit > 0 ? QStringLiteral(" LIMIT ") + QString::number(query.limit) : QString();
    const QString where
        = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));

    // Any column of a full-text row, its identifier too, comes with the row's
    // whole page text, so a search reads full-text rows only for its results.
    // A match finds its metadata row by rowid (the two share it), and the
    // identifier in the table that stores the full-text rows, where it lies
    // ahead of the text, makes sure that the two belong together. CROSS JOIN
    // keeps the tables in the order written.
    const QString head = QStringLiteral(
        "SELECT s.item_uuid, s.title, s.domain, s.date, m.url, m.canonical_url, m.authors, "
        "m.size_bytes, m.is_favorite, m.is_pinned, m.is_read, m.formats, "
        "snippet(search_index, 1, '<mark>', '</mark>', '...', 32) AS title_snippet, "
        "snippet(search_index, 2, '<mark>', '</mark>', '...', 64) AS body_snippet ");
    const QString together = QStringLiteral(
        "CROSS JOIN item_metadata m ON m.rowid = s.rowid "
        "CROSS JOIN search_index_content c ON c.id = s.rowid AND c.c0 = m.item_uuid");

    Statement statement;
    statement.parameters = parameters;
    if (query.sortBy == SortOption::relevance && !expression.isEmpty() && conditions.size() == 1) {
        // Words alone: the full-text table hands out its matches best first,
        // so the first rows that have metadata are the results.
        statement.sql = head + QStringLiteral("FROM search_index s ") + together + where
                        + QStringLiteral(" ORDER BY rank") + limit;
        return statement;
    }

    // Otherwise in two steps. The first picks the rows: it filters each match
    // on its metadata and ranks or sorts only what passed. The second reads
    // the picked rows whole, with their snippets. Ties go by row, as SQLite's
    // scan has them.
    const QString picked = QStringLiteral("SELECT s.rowid AS id, %1 AS score FROM search_index s ").arg(key) + together
                           + where + QStringLiteral(" ORDER BY score") + direction + QStringLiteral(", s.rowid")
                           + limit;
    statement.sql = QStringLiteral("WITH picked AS MATERIALIZED (") + picked + QStringLiteral(") ") + head;
    if (!expression.isEmpty()) {
        // Snippets need the match: one more pass over it, which reads no
        // text of its own, with the picked rows looked up beside it.
        statement.sql += QStringLiteral("FROM search_index s CROSS JOIN picked p ON p.id = s.rowid "
                                        "CROSS JOIN item_metadata m ON m.rowid = s.rowid WHERE search_index MATCH ?");
        statement.parameters.append(expression);
    } else {
        statement.sql += QStringLiteral(
            "FROM picked p CROSS JOIN search_index s ON s.rowid = p.id CROSS JOIN item_metadata m ON m.rowid = s.rowid");
    }
    statement.sql += QStringLiteral(" ORDER BY p.score") + direction + QStringLiteral(", p.id");
    return statement;
}

} // namespace Corlith::SearchQueryBuilder
