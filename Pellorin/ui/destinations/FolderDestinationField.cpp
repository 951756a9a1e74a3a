// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FolderDestinationField.h"

#include "FolderDestinationModel.h"

FolderDestinationField::FolderDestinationField(FolderDestinationModel &model, QWidget *parent)
    : QPushButton(parent), m_model(model)
{
    setObjectName(QStringLiteral("folderDestinationField"));
    setStyleSheet(QStringLiteral("text-align: left; padding: 4px 7px;"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &FolderDestinationField::dropdownRequested);
    connect(&m_model, &FolderDestinationModel::selectedFolderChanged, this, &FolderDestinationField::showSelection);
    showSelection();
}

void FolderDestinationField::showSelection()
{
    const QString folder = m_model.selectedFolder();
    setText(folder == FolderDestinationModel::inbox() ? tr("Inbox") : folder.section(QLatin1Char('/'), -1));
    setToolTip(folder);
}
