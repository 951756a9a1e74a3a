// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchQueryBuilder.h"

#include <QStringList>

namespace Corlith::SearchQueryBuilder {

double secondsSince1970(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

namespace {

// Whether the tokenizer finds a word in `piece`: it splits at every ASCII
// character other than a letter or digit and keeps everything else.
bool hasToken(const QString &piece)
{
    for (QChar c : piece) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            return true;
    }
    return false;
}

} // namespace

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
        terms.append(QLatin1Char('"') + piece + QStringLiteral("\"*"));
    }
    return terms.join(QStringLiteral(" AND "));
}

Statement searchStatement(const SearchQuery &query)
{
    Statement statement;
    statement.sql = QStringLiteral(
        "SELECT s.item_uuid, s.title, s.domain, s.date, m.url, m.canonical_url, m.authors, "
        "m.size_bytes, m.is_favorite, m.is_pinned, m.is_read, m.formats, "
        "snippet(search_index, 1, '<mark>', '</mark>', '...', 32) AS title_snippet, "
        "snippet(search_index, 2, '<mark>', '</mark>', '...', 64) AS body_snippet "
        "FROM search_index s JOIN item_metadata m ON s.item_uuid = m.item_uuid");

    QStringList conditions;
    QVariantList &parameters = statement.parameters;
    if (!query.searchText.isEmpty()) {
        // A text of only spaces or quotes leaves no term; an empty MATCH is a
        // syntax error in FTS5, so such a text puts no condition on the rows.
        const QString expression = matchExpression(query.searchText);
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
        conditions.append(QStringLiteral("s.domain IN (") + marks.join(QLatin1Char(','))
                          + QLatin1Char(')'));
    }
    if (query.dateRange && query.dateRange->start) {
        conditions.append(QStringLiteral("s.date >= ?"));
        parameters.append(secondsSince1970(*query.dateRange->start));
    }
    if (query.dateRange && query.dateRange->end) {
        conditions.append(QStringLiteral("s.date <= ?"));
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
    if (!conditions.isEmpty())
        statement.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));

    switch (query.sortBy) {
    case SortOption::relevance:
        statement.sql += QStringLiteral(" ORDER BY rank");
        break;
    case SortOption::date:
        statement.sql += QStringLiteral(" ORDER BY s.date DESC");
        break;
    case SortOption::title:
        statement.sql += QStringLiteral(" ORDER BY s.title ASC");
        break;
    case SortOption::domain:
        statement.sql += QStringLiteral(" ORDER BY s.domain ASC");
        break;
    case SortOption::size:
        statement.sql += QStringLiteral(" ORDER BY m.size_bytes DESC");
        break;
    }
    if (query.limit > 0)
        statement.sql += QStringLiteral(" LIMIT ") + QString::number(query.limit);
    return statement;
}

} // namespace Corlith::SearchQueryBuilder
