// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EntityDescription.h"
#include "Predicate.h"

#include <QList>

#include <optional>

// What to fetch of one entity: a condition, an order, and a window.
struct FetchRequest {
    const EntityDescription *entity = nullptr;
    Predicate predicate;
    QList<SortDescriptor> sortBy;
    std::optional<qint64> limit;
    qint64 offset = 0;
};

// The typed form: `FetchDescriptor<Item>{Item::Key::uuid == uuid}`.
template <typename T> struct FetchDescriptor {
    Predicate predicate = {};
    QList<SortDescriptor> sortBy = {};
    std::optional<qint64> limit = {};
    qint64 offset = 0;

    FetchRequest request() const { return { &T::entityDescription(), predicate, sortBy, limit, offset }; }
};
