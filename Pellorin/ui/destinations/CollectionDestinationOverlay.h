// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionNode.h"
#include "Pellorin/ui/destinations/DestinationOverlay.h"

#include <functional>

// Declares a list overlay whose rows come from a callback and whose choice goes to a model. The
// model is held by reference, so it must outlive the overlay; the callback is kept by value.
class CollectionDestinationModel;

// The collection picker's dropdown: "No Collection" and the collection tree.
class CollectionDestinationOverlay : public DestinationOverlay
{
    Q_OBJECT
public:
    using Collections = std::function<QList<CollectionNode>()>;
    CollectionDestinationOverlay(CollectionDestinationModel &model, Collections collections, QWidget *host);

protected:
    void fill() override;
    void choose(QListWidgetItem *item) override;

private:
    CollectionDestinationModel &m_model;
    Collections m_collections;
};
