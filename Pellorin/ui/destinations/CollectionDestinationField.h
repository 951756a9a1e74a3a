// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionNode.h"
#include "Pellorin/ui/destinations/ComboBoxField.h"

#include <functional>

class CollectionDestinationModel;

// The collection picker's field: the chosen collection's path while closed
// ("No Collection" as placeholder when none), a search while open.
class CollectionDestinationField : public ComboBoxField
{
    Q_OBJECT
public:
    using Collections = std::function<QList<CollectionNode>()>;
    CollectionDestinationField(CollectionDestinationModel &model, QWidget *parent = nullptr);

    // Where the collection tree comes from; asked each time the list is built.
    void setCollections(Collections collections) { m_collections = std::move(collections); }
    CollectionDestinationModel &model() const { return m_model; }

    QList<ComboBoxRow> rows() const override;
    QString noMatchCaption() const override;
    void chooseRow(int row) override;
    void dismiss() override;

protected:
    void focusGained() override;
    void focusLost() override;
    void moveHighlight(int delta) override;
    void submit() override;
    void updatePlaceholder() override;
    void showEvent(QShowEvent *event) override;

private:
    QList<CollectionNode> collections() const;
    CollectionDestinationModel &m_model;
    Collections m_collections;
};
