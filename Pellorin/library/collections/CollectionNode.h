// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionMetadata.h"

#include <QList>
#include <QString>

// One collection folder of the loaded tree with its sub-collections.
struct CollectionNode {
    QString id;   // the folder's absolute path
    QString path; // the same: the path every operation takes
    QString name; // the folder's own name
    QString url;  // the folder
    CollectionMetadata metadata;
    QList<CollectionNode> children; // sorted by name in code-point order

    bool operator==(const CollectionNode &) const = default;
};
