// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What every destination field shares while the user picks from its list:
// the field's text, whether the list is open, the highlighted row and the row
// the list is to scroll to. The pickers add their selection on top; the
// operations here work on the row keys of the list the picker built.
class ComboBoxModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(int highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
public:
    using QObject::QObject;

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);
    int highlight() const { return m_highlight; }
    // Never negative.
    void setHighlight(int row);
    std::optional<QString> scrollTarget() const { return m_scrollTarget; }
    void setScrollTarget(const std::optional<QString> &key);

    // The field's text, whichever name the picker gives it.
    QString fieldText() const { return m_text; }
    // Typing into an open list starts again at the first row; erasing
    // everything keeps the row, so the user lands where they were.
    void setFieldText(const QString &text);

    // Clamped at both ends; an empty list leaves everything as it is.
    void moveHighlight(int delta, const QStringList &rowKeys);

signals:
    void fieldTextChanged(const QString &text);
    void isOpenChanged(bool open);
    void highlightChanged(int row);
    void scrollTargetChanged();

protected:
    // Empty text, the row of `selectionKey` (or the first) highlighted and scrolled to, open.
    void openOver(const QStringList &rowKeys, const QString &selectionKey);
    // Closed, the field showing `displayText` again.
    void closeShowing(const QString &displayText);
    // Whether the empty-query text reset rule applies to this picker.
    bool m_resetOnlyForNonEmptyText = true;

private:
    QString m_text;
    bool m_isOpen = false;
    int m_highlight = 0;
    std::optional<QString> m_scrollTarget;
};
