// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// The item that the rename sheet is about, as the list knew it when the sheet opened.
struct ItemRenameTarget {
    QString uuid;
    QString currentTitle;
};

// The sheet in which the user gives one item a new title. It checks the
// title and hands it to the caller, which does the renaming.
class ItemRenameSheet : public QDialog
{
    Q_OBJECT
public:
    using RenameHandler = std::function<void(const QString &newTitle)>;

    ItemRenameSheet(ItemRenameTarget target, RenameHandler onRename, QWidget *parent = nullptr);

    const ItemRenameTarget &target() const { return m_target; }
    QString title() const;
    void setTitle(const QString &title);
    // The trimmed title is not empty and differs from the stored title (taken as it is).
    bool canSave() const;
    // Hands over the trimmed title and closes; nothing while canSave is false.
    void save();

    QLineEdit *titleField() const { return m_field; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    ItemRenameTarget m_target;
    RenameHandler m_onRename;
    QLineEdit *m_field;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
