// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionDestinationOverlay.h"

#include "CollectionDestinationModel.h"

#include "Pellorin/library/collections/CollectionManager.h"

#include <QListWidget>

// Fills a list widget with a row for no collection and then the tree, depth first, and writes the
// picked row's path to the model. The path travels in the item's user data; the first row carries
// none, which choose() reads as no selection.
CollectionDestinationOverlay::CollectionDestinationOverlay(CollectionDestinationModel &model, Collections collections,
                                                           QWidget *host)
    : DestinationOverlay(host), m_model(model), m_collections(std::move(collections))
{
    setObjectName(QStringLiteral("collectionDestinationOverlay"));
}

void CollectionDestinationOverlay::fill()
{
    list()->clear();
    new QListWidgetItem(tr("No Collection"), list());
    // Held in a std::function so that the lambda can call itself for the children.
    const std::function<void(const QList<CollectionNode> &, int)> add = [&](const QList<CollectionNode> &level,
                                                                           int depth) {
        for (const CollectionNode &node : level) {
            // Four spaces stand for one level, so a node two levels down is indented by eight.
            auto *item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + node.name, list());
            // The form keeps the path below the Collections folder, as a request is built from it.
            item->setData(Qt::UserRole,
                          CollectionManager::shared().relativePathInCollections(node.path).value_or(node.path));
            add(node.children, depth + 1);
        }
    };
    add(m_collections(), 0);
}

void CollectionDestinationOverlay::choose(QListWidgetItem *item)
{
    const QVariant path = item->data(Qt::UserRole);
    m_model.setSelectedCollection(path.isValid() ? std::optional(path.toString()) : std::nullopt);
}
