// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/SmartCollection.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollectionFilterRule.h"

#include <QSet>

// Describes the stored form of a collection and decides whether an item belongs to one. Membership
// is tested first on the collection itself, by hand-picked uuid and then by its decoded filter
// rules, and then on the collections below it, found through their parent ids in a list the caller
// supplies.
const EntityDescription &SmartCollection::entityDescription()
{
    using T = AttributeType;
    // Built on the first call and shared by all objects of the class. The attributes stand in the
    // order of the `Attribute` enumeration, so a change to one needs the same change in the other.
    static const EntityDescription description {
        QStringLiteral("SmartCollection"),
        {
            { QStringLiteral("id"), T::text },
            { QStringLiteral("name"), T::text },
            { QStringLiteral("parentId"), T::text, true },
            { QStringLiteral("filterRules"), T::bytes },
            { QStringLiteral("explicitItems"), T::textList, false, QStringList() },
            { QStringLiteral("iconName"), T::text },
            { QStringLiteral("color"), T::text },
            { QStringLiteral("createdAt"), T::timestamp },
            { QStringLiteral("updatedAt"), T::timestamp },
        },
        {},
        QStringLiteral("id"),
        [] { return std::make_shared<SmartCollection>(); },
    };
    return description;
}

SmartCollection::SmartCollection()
    : ModelObject(entityDescription())
{
}

bool SmartCollection::matches(const Item &item, const SmartCollection &collection)
{
    // Tested before the rules are decoded, so a hand-picked item belongs even when the rules are
    // unreadable or reject it.
    if (collection.explicitItems().contains(item.uuid()))
        return true;
    const auto rules = SmartCollectionFilterRule::decodeList(collection.filterRules());
    // Without the test for an empty list the loop below would find nothing to fail and let every
    // item in.
    if (!rules || rules->isEmpty())
        return false;
    for (const SmartCollectionFilterRule &rule : *rules) {
        if (!rule.evaluate(item))
            return false;
    }
    return true;
}

namespace {

bool matchesBelow(const Item &item, const SmartCollection &collection,
                  const std::vector<std::shared_ptr<SmartCollection>> &all, QSet<QString> &visited)
{
    // Parent links come from stored rows and synced records; a loop among
    // them must end the search, not the program.
    if (visited.contains(collection.id()))
        return false;
    // Marked before going down. If A and B name each other as parent, a search from A visits B,
    // meets A again and ends there.
    visited.insert(collection.id());
    if (SmartCollection::matches(item, collection))
        return true;
    // Each visited collection scans the whole list for its children; one without a parent is never
    // a child here.
    for (const auto &child : all) {
        const auto parent = child->parentId();
        if (parent && *parent == collection.id() && matchesBelow(item, *child, all, visited))
            return true;
    }
    return false;
}

} // namespace

bool SmartCollection::matchesIncludingChildren(const Item &item, const SmartCollection &collection,
                                               const std::vector<std::shared_ptr<SmartCollection>> &all)
{
    QSet<QString> visited;
    return matchesBelow(item, collection, all, visited);
}
