// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/Collection.h"

// Describes the stored folder row once and shares that description among all Collection objects.
// The creating constructor runs the materialising one first, then sets the path and the current
// time in UTC.
const EntityDescription &Collection::entityDescription()
{
    static const EntityDescription description {
        QStringLiteral("Collection"),
        {
            { QStringLiteral("path"), AttributeType::text },
            { QStringLiteral("createdAt"), AttributeType::timestamp },
        },
        {},
        QStringLiteral("path"),
        [] { return std::make_shared<Collection>(); },
    };
    return description;
}

Collection::Collection()
    : ModelObject(entityDescription())
{
}

Collection::Collection(const QString &path)
    : Collection()
{
    setPath(path);
    setCreatedAt(QDateTime::currentDateTimeUtc());
}
