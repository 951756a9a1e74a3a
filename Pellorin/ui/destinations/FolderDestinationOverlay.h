// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/folders/ArchivFolder.h"
#include "Pellorin/ui/destinations/DestinationOverlay.h"

#include <functional>

class FolderDestinationModel;

// The folder picker's dropdown: "Inbox" and the Archiv folders, indented by depth.
class FolderDestinationOverlay : public DestinationOverlay
{
    Q_OBJECT
public:
    using Folders = std::function<QList<ArchivFolder>()>;
    FolderDestinationOverlay(FolderDestinationModel &model, Folders folders, QWidget *host);

protected:
    void fill() override;
    void choose(QListWidgetItem *item) override;

private:
    FolderDestinationModel &m_model;
    Folders m_folders;
};
