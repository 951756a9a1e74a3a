// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/RobotsRules.h"

#include <QRegularExpression>

namespace {

// Turns robots rules text into a list of allow and disallow patterns and answers whether a path
// may be crawled. parse walks the lines and keeps the rules of every group whose agent
// groupApplies accepts, all in one list. isAllowed then tries each pattern through patternMatches
// and lets the longest match decide.
QString trimSpacesAndTabs(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start).toString();
}

} // namespace

RobotsRules RobotsRules::parse(const QString &text)
{
    RobotsRules rules;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    bool groupApplies = false;
    bool previousWasUserAgent = false;
    const QStringList lines = text.split(lineBreak);
    for (const QString &rawLine : lines) {
        QStringView line(rawLine);
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line = line.left(hash);
        const QString trimmed = trimSpacesAndTabs(line);
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(u':');
        if (colon <= 0 || colon == trimmed.size() - 1)
            continue;
        const QString key = trimSpacesAndTabs(QStringView(trimmed).left(colon)).toLower();
        const QString value = trimSpacesAndTabs(QStringView(trimmed).mid(colon + 1));
        if (key == u"user-agent") {
            // Agent lines in a row share one group, so a match already found is kept: "pellorin"
            // followed by "otherbot" still applies. After a rule line the next agent is judged
            // afresh.
            if (!(previousWasUserAgent && groupApplies))
                groupApplies = RobotsRules::groupApplies(value);
            previousWasUserAgent = true;
        } else if (key == u"allow" || key == u"disallow") {
            if (groupApplies && !value.isEmpty())
                rules.m_rules.append({ value, key == u"allow" });
            previousWasUserAgent = false;
        } else {
            previousWasUserAgent = false;
        }
    }
    return rules;
}

// Any agent containing the name matches in any case, such as "PellorinBot/1.0".
bool RobotsRules::groupApplies(const QString &userAgent)
{
    return userAgent == u"*" || userAgent.toLower().contains(u"pellorin");
}

bool RobotsRules::patternMatches(const QString &pattern, const QString &path)
{
    QStringView body(pattern);
    const bool anchored = body.endsWith(u'$');
    if (anchored)
        body.chop(1);
    const auto pieces = body.split(u'*');
    // End of the path text matched so far; later pieces may not begin before it, so pieces never
    // overlap.
    qsizetype position = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (piece.isEmpty())
            continue;
        // Text before the first "*" must begin the path. A pattern starting with "*" has an empty
        // first piece, skipped above, and may match anywhere.
        if (i == 0) {
            if (!QStringView(path).startsWith(piece))
                return false;
            position = piece.size();
            continue;
        }
        // An anchored last piece must end the path; its first occurrence
        // might stand earlier ("/*.php$" on "/a.php/b.php").
        if (anchored && i == pieces.size() - 1) {
            // The length test prevents overlap: "/ab*b$" fails on "/ab", whose only "b" is already
            // taken by the first piece.
            if (!QStringView(path).endsWith(piece) || path.size() - piece.size() < position)
                return false;
            position = path.size();
            continue;
        }
        // Taking the earliest occurrence leaves the most room for later pieces, so no backtracking
        // is needed.
        const qsizetype found = QStringView(path).indexOf(piece, position);
        if (found < 0)
            return false;
        position = found + piece.size();
    }
    // Matters for a pattern without "*": "/a$" matches "/a" but not "/ab". An empty last piece, as
    // in "/a*$", lets the star take the rest.
    if (anchored && !pieces.isEmpty() && !pieces.last().isEmpty())
        return position == path.size();
    return true;
}

bool RobotsRules::isAllowed(const QString &path) const
{
    const QString subject = path.isEmpty() ? QStringLiteral("/") : path;
    qsizetype bestLength = -1;
    bool allowed = true;
    for (const Rule &rule : m_rules) {
        if (!patternMatches(rule.pattern, subject))
            continue;
        const qsizetype length = rule.pattern.size();
        if (length > bestLength) {
            bestLength = length;
            allowed = rule.allow;
        } else if (length == bestLength && rule.allow) {
            allowed = true;
        }
    }
    return allowed;
}
