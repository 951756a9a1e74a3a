// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionError.h"
#include "Pellorin/library/disk/ItemMoveError.h"

#include "platform/objectstore/ObjectStoreError.h"

#include <QString>

#include <variant>

// Why a move or an addition to a collection stopped: the folder move's error,
// the store's (a failed save) or the collection store's, passed on unchanged.
class ItemOperationError
{
public:
    ItemOperationError(ItemMoveError error) : m_error(std::move(error)) {}
    ItemOperationError(ObjectStoreError error) : m_error(std::move(error)) {}
    ItemOperationError(CollectionError error) : m_error(std::move(error)) {}

    const ItemMoveError *moveError() const { return std::get_if<ItemMoveError>(&m_error); }
    const ObjectStoreError *storeError() const { return std::get_if<ObjectStoreError>(&m_error); }
    const CollectionError *collectionError() const { return std::get_if<CollectionError>(&m_error); }

    // The underlying error's user-facing text.
    QString message() const
    {
        return std::visit([](const auto &error) { return error.message(); }, m_error);
    }

private:
    std::variant<ItemMoveError, ObjectStoreError, CollectionError> m_error;
};
