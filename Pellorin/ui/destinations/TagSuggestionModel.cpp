// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TagSuggestionModel.h"

#include "DestinationEntries.h"

#include "Pellorin/library/model/TagList.h"

#include <QSet>

#include <algorithm>

using DestinationEntries::trimmedOfSpacesAndTabs;

// Treats one comma-separated string as the whole state: the entered tags and the token being typed
// are parsed from the field text on demand, so they cannot drift apart from it. Accepting a tag
// rebuilds the string from the entered tags plus the new one, dropping the partial token. After
// that applySuggestion() closes the list, while takeTag() leaves the open state to its caller.
TagSuggestionModel::TagSuggestionModel(QObject *parent) : ComboBoxModel(parent)
{
    // Any edit while open starts again at the first suggestion, emptying the field too.
    m_resetOnlyForNonEmptyText = false;
    connect(this, &ComboBoxModel::fieldTextChanged, this, &TagSuggestionModel::textChanged);
}

QString TagSuggestionModel::currentToken() const
{
    const QString all = text();
    // Without a comma lastIndexOf() gives -1, so mid(0) takes the whole text; "red, bl" has its
    // comma at 3 and yields "bl".
    return trimmedOfSpacesAndTabs(QStringView(all).mid(all.lastIndexOf(u',') + 1));
}

QStringList TagSuggestionModel::enteredTags() const
{
    const QStringList pieces = text().split(u',');
    QStringList tags;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString tag = trimmedOfSpacesAndTabs(pieces[i]);
        if (!tag.isEmpty())
            tags.append(tag);
    }
    return tags;
}

QStringList TagSuggestionModel::matchingTags(const QStringList &knownTags) const
{
    const QString token = currentToken();
    QSet<QString> entered;
    for (const QString &tag : enteredTags())
        entered.insert(tag.toLower());
    QStringList matches;
    for (const QString &tag : knownTags) {
        if (!token.isEmpty() && !tag.contains(token, Qt::CaseInsensitive))
            continue;
        // Compared in lower case on both sides, so an entered "Red" also hides a known "red".
        if (!entered.isEmpty() && entered.contains(tag.toLower()))
            continue;
        matches.append(tag);
    }
    return matches;
}

void TagSuggestionModel::openList(const QStringList &knownTags)
{
    const QString trimmed = trimmedOfSpacesAndTabs(text());
    // Text ending in a comma already has room for the next tag. Otherwise "red, Blue" with "blue"
    // known becomes "red, Blue, ", while an unknown last tag stays open for typing.
    if (!trimmed.isEmpty() && !trimmed.endsWith(u',')) {
        const QString token = currentToken();
        const bool known = std::any_of(knownTags.begin(), knownTags.end(), [&](const QString &tag) {
            return tag.compare(token, Qt::CaseInsensitive) == 0;
        });
        if (known)
            setText(trimmed + QStringLiteral(", "));
    }
    setHighlight(0);
    setScrollTarget(std::nullopt);
    setOpen(true);
}

void TagSuggestionModel::commitHighlight(const QStringList &suggestions)
{
    if (!isOpen() || suggestions.isEmpty())
        return;
    applySuggestion(suggestions[std::min(qsizetype(highlight()), suggestions.size() - 1)]);
}

void TagSuggestionModel::applySuggestion(const QString &tag)
{
    setText(TagList::added(enteredTags(), tag).join(QStringLiteral(", ")));
    setHighlight(0);
    setScrollTarget(std::nullopt);
    setOpen(false);
}

void TagSuggestionModel::takeTag(const QString &tag)
{
    setText(TagList::added(enteredTags(), tag).join(QStringLiteral(", ")) + QStringLiteral(", "));
    setHighlight(0);
    setScrollTarget(std::nullopt);
}
