// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TagSuggestionField.h"

#include "ComboBoxPlacement.h"
#include "TagSuggestionModel.h"

#include <QLineEdit>

#include <algorithm>

// Connects the generic combo box field to the tag model: the suggestions are worked out from the
// model's text and the known tags whenever they are needed, and nothing is cached here. Rows,
// arrow keys, clicks and submit() go through the same matchingTags() call, so a row number means
// the same suggestion in each of them.
TagSuggestionField::TagSuggestionField(TagSuggestionModel &model, QWidget *parent)
    : ComboBoxField(model, parent), m_model(model)
{
    setObjectName(QStringLiteral("tagSuggestionField"));
    lineEdit()->setPlaceholderText(tr("Search or add tags..."));
}

QStringList TagSuggestionField::knownTags() const
{
    // Without a supplier set, the field works with no known tags instead of calling an empty
    // std::function, which would throw.
    return m_tags ? m_tags() : QStringList();
}

QList<ComboBoxRow> TagSuggestionField::rows() const
{
    QList<ComboBoxRow> rows;
    for (const QString &tag : m_model.matchingTags(knownTags()))
        rows.append({tag, tag, 0, QStringLiteral("tag")});
    return rows;
}

int TagSuggestionField::listFloor() const
{
    return ComboBoxPlacement::tagFloor;
}

void TagSuggestionField::chooseRow(int row)
{
    const QStringList suggestions = m_model.matchingTags(knownTags());
    // The list is computed anew here, so a row number from an earlier, longer list is dropped.
    if (row >= 0 && row < suggestions.size())
        m_model.applySuggestion(suggestions[row]);
}

void TagSuggestionField::dismiss()
{
    m_model.setOpen(false);
}

void TagSuggestionField::focusGained()
{
    m_model.openList(knownTags());
}

void TagSuggestionField::focusLost()
{
    m_model.setOpen(false);
}

bool TagSuggestionField::arrowsTaken() const
{
    return m_model.isOpen() && !m_model.matchingTags(knownTags()).isEmpty();
}

void TagSuggestionField::moveHighlight(int delta)
{
    m_model.moveHighlight(delta, m_model.matchingTags(knownTags()));
}

void TagSuggestionField::submit()
{
    const QString token = m_model.currentToken();
    if (token.isEmpty()) {
        endEditing();
        return;
    }
    // The field keeps the keys, as the Edit Tags sheet's does: giving them up
    // here sent the next tag typed to nowhere.
    const QStringList suggestions = m_model.matchingTags(knownTags());
    const bool offered = m_model.isOpen() && !suggestions.isEmpty();
    // The highlight may lie beyond a list that has since shrunk, so it is clamped: highlight 4
    // with two suggestions takes index 1.
    m_model.takeTag(offered ? suggestions[std::min(qsizetype(m_model.highlight()), suggestions.size() - 1)] : token);
    // The current token is empty now, so this asks whether known tags not yet entered remain to be
    // offered next.
    m_model.setOpen(!m_model.matchingTags(knownTags()).isEmpty());
}
