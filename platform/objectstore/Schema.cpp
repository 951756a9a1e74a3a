// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Schema.h"

#include <algorithm>

// Answers questions about a set of entity descriptions: which one has a given name, which to-one
// relationships point at one, and in what order rows can be inserted. The schema holds plain
// pointers and frees none of them, so the descriptions must outlive it. Relationships refer to
// their destination by name, which insertionOrder resolves through entity.
Schema::Schema(QString version, std::vector<const EntityDescription *> entities)
    : m_version(std::move(version))
    , m_entities(std::move(entities))
{
}

const EntityDescription *Schema::entity(QStringView name) const
{
    for (const auto *e : m_entities)
        if (e->name == name)
            return e;
    return nullptr;
}

std::vector<Schema::Inverse> Schema::inverses(const EntityDescription &destination) const
{
    std::vector<Inverse> result;
    for (const auto *e : m_entities)
        for (int r = 0; r < e->relationships.size(); ++r)
            if (e->relationships[r].destination == destination.name)
                result.push_back({ e, r });
    return result;
}

std::vector<const EntityDescription *> Schema::insertionOrder() const
{
    std::vector<const EntityDescription *> ordered;
    std::vector<const EntityDescription *> pending = m_entities;
    // Relationships form no cycles in our schemas; a cycle would leave the rest
    // in declaration order, and their links are written after the inserts anyway.
    while (!pending.empty()) {
        bool progressed = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const bool ready = std::all_of(
                (*it)->relationships.begin(), (*it)->relationships.end(), [&](const RelationshipDescription &r) {
                    // An entity is held back only by a destination that is in the schema, is not
                    // itself and is not placed yet. With Snapshot (pointing at Item) declared
                    // before Item, the first pass skips Snapshot and places Item, and the second
                    // places Snapshot.
                    return r.destination == (*it)->name
                        || std::any_of(ordered.begin(), ordered.end(),
                            [&](const EntityDescription *o) { return o->name == r.destination; })
                        || !entity(r.destination);
                });
            if (ready) {
                ordered.push_back(*it);
                it = pending.erase(it);
                progressed = true;
            } else {
                ++it;
            }
        }
        if (!progressed) {
            ordered.insert(ordered.end(), pending.begin(), pending.end());
            break;
        }
    }
    return ordered;
}
