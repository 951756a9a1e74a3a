// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/CrawlFolderRenameSheet.h"

#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/ui/folders/SheetFonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Asks for a crawl folder's new name and applies it once the sheet is out of the way. present
// builds the sheet with a handler, which NameEntrySheet calls with the trimmed name when Save goes
// through. That handler only queues the work: on a later turn of the event loop it obtains the
// operations, renames through renameCrawlFolder and passes a failure to showActionFailed.
CrawlFolderRenameSheet::CrawlFolderRenameSheet(CrawlRenameTarget target, RenameHandler onRename, QWidget *parent)
    : NameEntrySheet(tr("Rename Folder"), tr("Folder Name"), target.currentName, std::move(onRename), parent),
      m_target(std::move(target))
{
    setObjectName(QStringLiteral("CrawlFolderRenameSheet"));
    setModal(true);
    heading()->setFont(SheetFonts::headline(*this));
    // The height is frozen at the current size hint, so the heading must have its font before this
    // line.
    setFixedHeight(sizeHint().height());
}

std::optional<QString> CrawlFolderRenameSheet::renameCrawlFolder(ArchivFolderOperations &operations,
                                                                 const QString &folderPath, const QString &newName)
{
    // The same checks, in the same order, as any folder rename; no expanded
    // set follows, since the item list has none.
    auto renamed = operations.renameArchivFolder(folderPath, newName, nullptr);
    // The result is turned round here: a value means failure, and an empty optional means the
    // rename succeeded.
    if (!renamed)
        return renamed.error().message();
    return std::nullopt;
}

void CrawlFolderRenameSheet::showActionFailed(QWidget *parent, const QString &message)
{
    auto *alert = new QMessageBox(QMessageBox::NoIcon, tr("Action Failed"), message, QMessageBox::Ok, parent);
    alert->setObjectName(QStringLiteral("ActionFailed"));
    // open() returns at once, so the alert has to delete itself when it is closed.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

CrawlFolderRenameSheet *CrawlFolderRenameSheet::present(QWidget *itemList, CrawlRenameTarget target,
                                                       OperationsProvider operations)
{
    const QPointer<QWidget> list(itemList);
    // Copied out now because target is moved into the sheet below, and the queued rename runs
    // after the sheet has closed.
    const QString folderPath = target.folderPath;
    const auto rename = [list, folderPath, operations](const QString &newName) {
        // The click that saved returns first, and the sheet is gone by then.
        QObject *context = list ? static_cast<QObject *>(list.data()) : QCoreApplication::instance();
        // With the list as context, Qt drops the queued call if the list is destroyed before it
        // fires. Without a list the application object is the context.
        QTimer::singleShot(0, context, [list, folderPath, operations, newName] {
            ArchivFolderOperations current = operations();
            if (auto failure = renameCrawlFolder(current, folderPath, newName))
                showActionFailed(list, *failure);
        });
    };
    auto *sheet = new CrawlFolderRenameSheet(std::move(target), rename, itemList);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}
