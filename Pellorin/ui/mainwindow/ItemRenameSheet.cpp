// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemRenameSheet.h"

#include <QLabel>
#include <QLineEdit>

// Sets up the shared name-entry sheet for renaming one item, window-modal and with a bold heading.
// The base class is built before m_target, so currentTitle is read before target is moved from.
ItemRenameSheet::ItemRenameSheet(ItemRenameTarget target, RenameHandler onRename, QWidget *parent)
    : NameEntrySheet(tr("Rename Item"), tr("Title"), target.currentTitle, std::move(onRename), parent),
      m_target(std::move(target))
{
    setObjectName(QStringLiteral("itemRenameSheet"));
    setWindowModality(Qt::WindowModal);
    field()->setObjectName(QStringLiteral("renameTitleField"));
    QFont bold = heading()->font();
    bold.setBold(true);
    heading()->setFont(bold);
}
