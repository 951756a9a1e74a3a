// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionDestinationField.h"

#include "CollectionDestinationModel.h"

CollectionDestinationField::CollectionDestinationField(CollectionDestinationModel &model, QWidget *parent)
    : QPushButton(parent), m_model(model)
{
    setObjectName(QStringLiteral("collectionDestinationField"));
    setStyleSheet(QStringLiteral("text-align: left; padding: 4px 7px;"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &CollectionDestinationField::dropdownRequested);
    connect(&m_model, &CollectionDestinationModel::selectedCollectionChanged, this,
            &CollectionDestinationField::showSelection);
    showSelection();
}

void CollectionDestinationField::showSelection()
{
    const std::optional<QString> chosen = m_model.selectedCollection();
    setText(chosen ? chosen->section(QLatin1Char('/'), -1) : tr("No Collection"));
    setToolTip(chosen.value_or(QString()));
}
