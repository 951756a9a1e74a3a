// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/objectstore/ObjectStoreError.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class Item;
class ModelContext;

// Small steps on stored items shared by the item operations and the undo stack.
namespace ItemStore {

// Stored, not marked deleted, and still in a store context.
bool isLive(const Item &item);

// The item with this uuid (null when there is none) or the fetch's error.
Expected<std::shared_ptr<Item>, ObjectStoreError> fetch(const QString &uuid, ModelContext &context);
// The items with these uuids that exist, by uuid: for each the row `fetch`
// gives, read a few hundred uuids at a time rather than one by one.
Expected<QHash<QString, std::shared_ptr<Item>>, ObjectStoreError> fetchByUuid(
    const QStringList &uuids, ModelContext &context);
// The same in the order of `uuids`, each once.
Expected<QList<std::shared_ptr<Item>>, ObjectStoreError> fetchAll(const QStringList &uuids, ModelContext &context);

// Text equality that treats canonically equivalent texts (composed or not) as equal.
bool sameText(const QString &a, const QString &b);
bool containsText(const QStringList &list, const QString &text);

// Notifications of the item views. Their object, when there is one, travels
// under the key "object" of the user info.
void postItemsDeletedLocally(const QStringList &uuids);
void postRefreshItemList();
void postRefreshArchivFolders();

} // namespace ItemStore
