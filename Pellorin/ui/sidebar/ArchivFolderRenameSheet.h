// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class ArchivFolderOperations;
class QLabel;
class QLineEdit;
class QPushButton;
class SidebarState;
struct SidebarSheetFrame;

// "Rename Folder": a new name for a user folder under Archiv. The rename
// keeps the expanded folders in step, and a selected folder (or one inside
// it) stays selected under its new path. A refusal or failure shows in the
// sheet, which stays open with the typed name.
class ArchivFolderRenameSheet : public QDialog
{
    Q_OBJECT
public:
    using OperationsProvider = std::function<ArchivFolderOperations()>;

    ArchivFolderRenameSheet(ArchivFolder folder, OperationsProvider operations, SidebarState &sidebar,
                            QWidget *parent = nullptr);
    ~ArchivFolderRenameSheet() override;

    const ArchivFolder &folder() const { return m_folder; }
    std::optional<QString> error() const { return m_error; }
    bool isRenaming() const { return m_isRenaming; }
    // Return in the name field.
    void submitRename();
    // Save: the trimmed name, unless it is empty or the current name.
    void performRename();

    QLineEdit *nameField() const { return m_field; }
    QPushButton *saveButton() const;
    QPushButton *cancelButton() const;

private:
    void updateState();
    void rename(const QString &name);

    ArchivFolder m_folder;
    OperationsProvider m_operations;
    SidebarState &m_sidebar;
    std::unique_ptr<SidebarSheetFrame> m_frame;
    QLineEdit *m_field;
    QWidget *m_errorRow;
    QLabel *m_errorText;
    QWidget *m_progressRow;
    std::optional<QString> m_error;
    bool m_isRenaming = false;
};
