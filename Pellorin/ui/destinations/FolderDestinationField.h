// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/ui/destinations/ComboBoxField.h"

#include <functional>

class FolderDestinationModel;

// The folder picker's field: shows the chosen folder while closed and takes a
// search while its list of the Inbox and the Archiv folders is open.
class FolderDestinationField : public ComboBoxField
{
    Q_OBJECT
public:
    using Folders = std::function<QList<ArchivFolder>()>;
    FolderDestinationField(FolderDestinationModel &model, QWidget *parent = nullptr);

    // Where the folder tree comes from; asked each time the list is built.
    void setFolders(Folders folders) { m_folders = std::move(folders); }
    FolderDestinationModel &model() const { return m_model; }

    QList<ComboBoxRow> rows() const override;
    QString noMatchCaption() const override;
    void chooseRow(int row) override;
    void dismiss() override;

protected:
    void focusGained() override;
    void focusLost() override;
    void moveHighlight(int delta) override;
    void submit() override;
    void showEvent(QShowEvent *event) override;

private:
    QList<ArchivFolder> folders() const;
    FolderDestinationModel &m_model;
    Folders m_folders;
};
