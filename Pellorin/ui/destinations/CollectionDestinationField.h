// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPushButton>

class CollectionDestinationModel;

// Shows the chosen collection by its last name; a click opens its dropdown.
class CollectionDestinationField : public QPushButton
{
    Q_OBJECT
public:
    CollectionDestinationField(CollectionDestinationModel &model, QWidget *parent = nullptr);

signals:
    void dropdownRequested();

private:
    void showSelection();
    CollectionDestinationModel &m_model;
};
