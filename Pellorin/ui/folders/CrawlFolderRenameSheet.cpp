// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/folders/CrawlFolderRenameSheet.h"

#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/ui/folders/SheetFonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CrawlFolderRenameSheet::CrawlFolderRenameSheet(CrawlRenameTarget target, RenameHandler onRename, QWidget *parent)
    : QDialog(parent), m_target(std::move(target)), m_onRename(std::move(onRename))
{
    setObjectName(QStringLiteral("CrawlFolderRenameSheet"));
    setWindowTitle(tr("Rename Folder"));
    setModal(true);
    setFixedWidth(420);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    header->addWidget(m_cancel);
    header->addStretch();
    auto *title = new QLabel(tr("Rename Folder"), this);
    title->setFont(SheetFonts::headline(*this));
    header->addWidget(title);
    header->addStretch();
    m_save = new QPushButton(tr("Save"), this);
    // Return anywhere in the sheet, the name field included, saves.
    m_save->setDefault(true);
    header->addWidget(m_save);
    layout->addLayout(header);

    m_field = new QLineEdit(m_target.currentName, this);
    m_field->setPlaceholderText(tr("Folder Name"));
    layout->addWidget(m_field);

    connect(m_field, &QLineEdit::textChanged, this, [this] { m_save->setEnabled(canSave()); });
    connect(m_save, &QPushButton::clicked, this, &CrawlFolderRenameSheet::commit);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_save->setEnabled(canSave());
    setFixedHeight(sizeHint().height());
}

QString CrawlFolderRenameSheet::name() const
{
    return m_field->text();
}

void CrawlFolderRenameSheet::setName(const QString &name)
{
    m_field->setText(name);
}

bool CrawlFolderRenameSheet::canSave() const
{
    const QString trimmed = m_field->text().trimmed();
    return !trimmed.isEmpty() && trimmed != m_target.currentName;
}

void CrawlFolderRenameSheet::commit()
{
    if (!canSave())
        return;
    const QString trimmed = m_field->text().trimmed();
    if (m_onRename)
        m_onRename(trimmed);
    accept();
}

std::optional<QString> CrawlFolderRenameSheet::renameCrawlFolder(ArchivFolderOperations &operations,
                                                                 const QString &folderPath, const QString &newName)
{
    // The same checks, in the same order, as any folder rename; no expanded
    // set follows, since the item list has none.
    auto renamed = operations.renameArchivFolder(folderPath, newName, nullptr);
    if (!renamed)
        return renamed.error().message();
    return std::nullopt;
}

void CrawlFolderRenameSheet::showActionFailed(QWidget *parent, const QString &message)
{
    auto *alert = new QMessageBox(QMessageBox::NoIcon, tr("Action Failed"), message, QMessageBox::Ok, parent);
    alert->setObjectName(QStringLiteral("ActionFailed"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

CrawlFolderRenameSheet *CrawlFolderRenameSheet::present(QWidget *itemList, CrawlRenameTarget target,
                                                       OperationsProvider operations)
{
    const QPointer<QWidget> list(itemList);
    const QString folderPath = target.folderPath;
    const auto rename = [list, folderPath, operations](const QString &newName) {
        // The click that saved returns first, and the sheet is gone by then.
        QObject *context = list ? static_cast<QObject *>(list.data()) : QCoreApplication::instance();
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
