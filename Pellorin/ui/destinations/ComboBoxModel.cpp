// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxModel.h"

#include <algorithm>

// Holds the text, open state, highlight and scroll target that a field and its list share. Each
// setter signals only a real change, so the text does not echo back and forth with the line edit.
void ComboBoxModel::setOpen(bool open)
{
    if (open == m_isOpen)
        return;
    m_isOpen = open;
    emit isOpenChanged(open);
}

void ComboBoxModel::setHighlight(int row)
{
    row = std::max(row, 0);
    if (row == m_highlight)
        return;
    m_highlight = row;
    emit highlightChanged(row);
}

void ComboBoxModel::setScrollTarget(const std::optional<QString> &key)
{
    if (key == m_scrollTarget)
        return;
    m_scrollTarget = key;
    emit scrollTargetChanged();
}

void ComboBoxModel::setFieldText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit fieldTextChanged(text);
    if (m_isOpen && (!text.isEmpty() || !m_resetOnlyForNonEmptyText))
        setHighlight(0);
}

void ComboBoxModel::moveHighlight(int delta, const QStringList &rowKeys)
{
    if (rowKeys.isEmpty())
        return;
    // The highlight may lie past a list that has shrunk: from row 7 with 3 rows, a step of -1
    // lands on row 2.
    const int row = std::min(int(rowKeys.size()) - 1, std::max(m_highlight + delta, 0));
    setHighlight(row);
    setScrollTarget(rowKeys[row]);
}

void ComboBoxModel::openOver(const QStringList &rowKeys, const QString &selectionKey)
{
    setFieldText(QString());
    setHighlight(std::max(int(rowKeys.indexOf(selectionKey)), 0));
    setScrollTarget(selectionKey);
    // Opened last, so whoever hears isOpenChanged finds the cleared text, the highlight and the
    // scroll target in place.
    setOpen(true);
}

void ComboBoxModel::closeShowing(const QString &displayText)
{
    // Closed first; otherwise the display text would count as typing and reset the highlight.
    setOpen(false);
    setFieldText(displayText);
}
