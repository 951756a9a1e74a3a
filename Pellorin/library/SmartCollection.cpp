// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SmartCollection.h"

// Describes to the object store how a smart collection is stored: its attributes with their types,
// and a factory for blank objects. The description is built once, on the first call, and each
// object hands that same one to its ModelObject base. The factory constructs a SmartCollection,
// which calls back into this function, so it must not run before the description is complete.
const EntityDescription &SmartCollection::entityDescription()
{
    using T = AttributeType;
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
