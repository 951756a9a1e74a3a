// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/folders/CrawlRenameTarget.h"
#include "Pellorin/ui/folders/NameEntrySheet.h"

#include <functional>
#include <optional>

class ArchivFolderOperations;

// A small sheet with the new name of a crawl's folder. Saving hands the
// trimmed name to the item list and closes at once; the rename runs after
// and reports its failure in the item list's "Action Failed" alert, so the
// sheet itself never shows an error.
class CrawlFolderRenameSheet : public NameEntrySheet
{
    Q_OBJECT
public:
    using RenameHandler = std::function<void(const QString &newName)>;
    using OperationsProvider = std::function<ArchivFolderOperations()>;

    CrawlFolderRenameSheet(CrawlRenameTarget target, RenameHandler onRename, QWidget *parent = nullptr);

    const CrawlRenameTarget &target() const { return m_target; }
    QString name() const { return text(); }
    void setName(const QString &name) { setText(name); }
    QLineEdit *nameField() const { return field(); }

    // The item list's rename: the folder gets `newName` in its parent, and
    // everything that names it follows. The failure's description, or nothing.
    static std::optional<QString> renameCrawlFolder(ArchivFolderOperations &operations, const QString &folderPath,
                                                    const QString &newName);
    // The item list's alert for a failed action.
    static void showActionFailed(QWidget *parent, const QString &message);
    // The item list's "Rename Folder": the sheet over `itemList` for the
    // target; once it has closed on a new name, the rename runs with the
    // operations of that moment, and a failure shows in the alert.
    static CrawlFolderRenameSheet *present(QWidget *itemList, CrawlRenameTarget target, OperationsProvider operations);

private:
    CrawlRenameTarget m_target;
};
