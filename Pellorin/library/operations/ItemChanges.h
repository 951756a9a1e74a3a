// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QVariantMap>

// The values of an item before and after an edit. Understood keys: "title"
// (a string) and "collections" (a list of strings); anything else is ignored.
struct ItemChanges {
    QVariantMap previousValues; // applied by undo
    QVariantMap currentValues;  // applied by redo

    bool operator==(const ItemChanges &) const = default;
};
