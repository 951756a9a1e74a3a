// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class FlowLayout;
class Item;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The sheet that edits one item's tags on a working copy, with up to ten of
// the library's other tags as suggestions; only "Save" writes the item.
class TagEditorView : public QDialog
{
    Q_OBJECT
public:
    explicit TagEditorView(std::shared_ptr<Item> item, QWidget *parent = nullptr);

    // The first ten of `libraryTags` not in `current`, once each, in code-point
    // order of their canonical forms.
    static QStringList suggestions(const QStringList &libraryTags, const QStringList &current);
    static constexpr int maxSuggestions = 10;

    std::shared_ptr<Item> item() const { return m_item; }
    QStringList currentTags() const { return m_currentTags; }
    QStringList suggestedTags() const { return m_suggestedTags; }
    QLineEdit *input() const { return m_input; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *suggestionButton(const QString &tag) const;
    QWidget *currentTagChips() const { return m_chips; }
    QLabel *countLabel() const { return m_count; }
    QLabel *emptyLabel() const { return m_empty; }

    void addTag();
    void addSuggestedTag(const QString &tag);
    void removeTag(const QString &tag);
    void saveTags();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadSuggestions();
    void rebuildCurrent();
    void rebuildSuggestions();
    void updateSuggestionStates();

    std::shared_ptr<Item> m_item;
    QStringList m_currentTags;
    QStringList m_suggestedTags;
    QLineEdit *m_input;
    QPushButton *m_add;
    QPushButton *m_save;
    QPushButton *m_cancel;
    QLabel *m_count;
    QLabel *m_empty;
    QWidget *m_chips;
    FlowLayout *m_chipLayout;
    QWidget *m_suggestionSection;
    QWidget *m_suggestionChips;
    FlowLayout *m_suggestionLayout;
    QList<QPushButton *> m_suggestionButtons;
};
