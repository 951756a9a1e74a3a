// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/ArchivFolderRenameSheet.h"

#include "Pellorin/itemlist/SidebarState.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/SidebarSheetFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Modal dialog that renames one folder and then carries the sidebar's expanded folders and
// selection over to the new path. Typing runs updateState, which derives the enabled and visible
// state of the widgets from the field, m_isRenaming and m_error, so a change to either member
// needs another updateState call. Save and Return both lead to performRename, which shows the
// progress row and queues rename; success closes the dialog, failure leaves it open with the
// error.
ArchivFolderRenameSheet::ArchivFolderRenameSheet(ArchivFolder folder, OperationsProvider operations,
                                                 SidebarState &sidebar, QWidget *parent)
    : QDialog(parent)
    , m_folder(std::move(folder))
    , m_operations(std::move(operations))
    , m_sidebar(sidebar)
    , m_frame(std::make_unique<SidebarSheetFrame>(SidebarSheetFrame::build(*this, tr("Rename Folder"), tr("Save"))))
{
    setWindowTitle(tr("Rename Folder"));
    setModal(true);
    setFixedSize(500, 200);
    QVBoxLayout *form = m_frame->form;

    auto *nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    nameColumn->addWidget(SidebarSheetParts::folderNameHeader(this));
    m_field = new QLineEdit(m_folder.name, this);
    m_field->setObjectName(QStringLiteral("folderName"));
    nameColumn->addWidget(m_field);
    form->addLayout(nameColumn);

    m_errorRow = SidebarSheetParts::errorLabel(QString(), this);
    // The label is looked up by object name inside the row, so that name must stay in step with
    // SidebarSheetParts; updateState writes the message into it.
    m_errorText = m_errorRow->findChild<QLabel *>(QStringLiteral("errorText"));
    form->addWidget(m_errorRow);

    m_progressRow = new QWidget(this);
    auto *progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addSpacing(12);
    auto *spinner = new QProgressBar(m_progressRow);
    // An empty range turns the bar into a busy indicator, as no progress figure is available.
    spinner->setRange(0, 0);
    spinner->setFixedSize(40, 10);
    progress->addWidget(spinner);
    auto *renaming = new QLabel(tr("Renaming folder..."), m_progressRow);
    renaming->setFont(SheetFonts::caption(*this));
    renaming->setForegroundRole(QPalette::PlaceholderText);
    progress->addWidget(renaming);
    progress->addStretch();
    form->addWidget(m_progressRow);
    form->addStretch();

    connect(m_field, &QLineEdit::textChanged, this, &ArchivFolderRenameSheet::updateState);
    connect(m_field, &QLineEdit::returnPressed, this, &ArchivFolderRenameSheet::submitRename);
    connect(m_frame->action, &QPushButton::clicked, this, &ArchivFolderRenameSheet::performRename);
    // Sets the starting state: the field still holds the current name, so Save is disabled, and
    // the error and progress rows are hidden.
    updateState();
}

ArchivFolderRenameSheet::~ArchivFolderRenameSheet() = default;

QPushButton *ArchivFolderRenameSheet::saveButton() const
{
    return m_frame->action;
}

QPushButton *ArchivFolderRenameSheet::cancelButton() const
{
    return m_frame->cancel;
}

void ArchivFolderRenameSheet::updateState()
{
    const QString typed = m_field->text();
    m_frame->action->setEnabled(!m_isRenaming && !typed.trimmed().isEmpty() && typed != m_folder.name);
    m_frame->cancel->setEnabled(!m_isRenaming);
    m_errorRow->setVisible(m_error.has_value());
    if (m_error)
        m_errorText->setText(tr("Error: %1").arg(*m_error));
    m_progressRow->setVisible(m_isRenaming);
}

void ArchivFolderRenameSheet::submitRename()
{
    const QString typed = m_field->text();
    if (typed.trimmed().isEmpty() || typed == m_folder.name)
        return;
    performRename();
}

void ArchivFolderRenameSheet::performRename()
{
    // Compared after trimming, so a name that differs only by outer spaces ends here without a
    // rename.
    const QString name = m_field->text().trimmed();
    if (name.isEmpty() || name == m_folder.name)
        return;
    m_isRenaming = true;
    m_error.reset();
    updateState();
    // The rename runs synchronously on this thread; queuing it returns to the event loop first,
    // giving the progress row a chance to appear. With this as context, the call is dropped if the
    // dialog is destroyed before it runs.
    QTimer::singleShot(0, this, [this, name] { rename(name); });
}

void ArchivFolderRenameSheet::rename(const QString &name)
{
    const QString from = m_folder.path;
    // Works on a copy, so a failed rename leaves the sidebar's expanded set as it was.
    QSet<QString> expanded = m_sidebar.expandedFolders();
    ArchivFolderOperations operations = m_operations();
    const auto renamed = operations.renameArchivFolder(from, name, &expanded);
    if (!renamed) {
        m_error = renamed.error().message();
        m_isRenaming = false;
        updateState();
        return;
    }
    m_sidebar.setExpandedFolders(expanded);
    const auto &selection = m_sidebar.selection();
    if (selection && selection->isArchivFolder()) {
        // A selected subfolder keeps its tail: renaming "A/B" to "A/C" turns "A/B/x" into "A/C" +
        // "/x". The slash in the prefix test keeps a sibling such as "A/Bc" from matching.
        const QString &selected = selection->payload();
        if (selected == from)
            m_sidebar.setSelection(SidebarSelection::archivFolder(*renamed));
        else if (selected.startsWith(from + QLatin1Char('/')))
            m_sidebar.setSelection(SidebarSelection::archivFolder(*renamed + selected.mid(from.size())));
    }
    accept();
}
