// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPushButton>

class FolderDestinationModel;

// Shows the chosen folder; a click opens the folder dropdown (`dropdownRequested`).
class FolderDestinationField : public QPushButton
{
    Q_OBJECT
public:
    FolderDestinationField(FolderDestinationModel &model, QWidget *parent = nullptr);

signals:
    void dropdownRequested();

private:
    void showSelection();
    FolderDestinationModel &m_model;
};
