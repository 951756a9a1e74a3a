// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionNode.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One row of the collections tree as the sidebar lists it. `node` points
// into the list the rows were made from and lives as long as it does.
struct VisibleCollectionRow {
    const CollectionNode *node = nullptr;
    int level = 0;
};

// The collection a sheet or a confirmation is about.
struct CollectionSheetTarget {
    QString path;
    QString name;
    std::optional<QString> icon;

    bool operator==(const CollectionSheetTarget &) const = default;
};

namespace CollectionsTree {

// Depth first, siblings by name (canonically composed, then by code point,
// so upper case before lower case and accented letters last); a collection's
// children follow it only while its path is in `expanded`, so a collapsed
// collection hides its whole subtree whatever is expanded below it.
QList<VisibleCollectionRow> visibleCollectionRows(const QList<CollectionNode> &nodes, const QSet<QString> &expanded,
                                                  int level = 0);
// The paths of `nodes` and of all their descendants.
QSet<QString> allCollectionPaths(const QList<CollectionNode> &nodes);
// Code-point order of the composed forms; names from disk may come decomposed.
bool nameLess(const QString &a, const QString &b);

} // namespace CollectionsTree
