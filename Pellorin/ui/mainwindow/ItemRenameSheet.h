// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/folders/NameEntrySheet.h"

#include <functional>


// The item that the rename sheet is about, as the list knew it when the sheet opened.
struct ItemRenameTarget {
    QString uuid;
    QString currentTitle;
};

// The sheet in which the user gives one item a new title. It checks the
// title and hands it to the caller, which does the renaming.
class ItemRenameSheet : public NameEntrySheet
{
    Q_OBJECT
public:
    using RenameHandler = std::function<void(const QString &newTitle)>;

    ItemRenameSheet(ItemRenameTarget target, RenameHandler onRename, QWidget *parent = nullptr);

    const ItemRenameTarget &target() const { return m_target; }
    QString title() const { return text(); }
    void setTitle(const QString &title) { setText(title); }
    void save() { commit(); }
    QLineEdit *titleField() const { return field(); }

private:
    ItemRenameTarget m_target;
};
