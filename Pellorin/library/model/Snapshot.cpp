// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/Snapshot.h"

#include "Pellorin/library/model/Item.h"

#include <algorithm>

// Describes the stored snapshot record to the object store and fixes the order in which snapshots
// are listed. The attributes stand in the order of the header's Attribute enum, whose values the
// accessors pass on, so both lists must change together. New snapshots go through the setters,
// while the factory at the end of the description makes an empty one.
const EntityDescription &Snapshot::entityDescription()
{
    using T = AttributeType;
    static const EntityDescription description {
        QStringLiteral("Snapshot"),
        {
            { QStringLiteral("itemUuid"), T::text, false, {}, true },
            { QStringLiteral("type"), T::text },
            { QStringLiteral("relativePath"), T::text },
            { QStringLiteral("contentHash"), T::text },
            { QStringLiteral("byteSize"), T::integer },
            { QStringLiteral("createdAt"), T::timestamp },
        },
        {
            { QStringLiteral("item"), QStringLiteral("Item"), QStringLiteral("snapshots"), DeleteRule::nullify,
                DeleteRule::cascade },
        },
        {},
        [] { return std::make_shared<Snapshot>(); },
    };
    return description;
}

Snapshot::Snapshot()
    : ModelObject(entityDescription())
{
}

// Delegating first gives the object its entity description before a setter runs. The item link
// stays unset: itemUuid is plain text, and setItem is a separate call.
Snapshot::Snapshot(const QString &itemUuid, SnapshotType type, const QString &relativePath, const QString &contentHash,
    qint64 byteSize)
    : Snapshot()
{
    setItemUuid(itemUuid);
    setType(type);
    setRelativePath(relativePath);
    setContentHash(contentHash);
    setByteSize(byteSize);
    setCreatedAt(QDateTime::currentDateTimeUtc());
}

std::shared_ptr<Item> Snapshot::item() const
{
    return related<Item>(itemRelationship);
}

void Snapshot::setItem(const std::shared_ptr<Item> &item)
{
    setRelatedObject(itemRelationship, item);
}

bool Snapshot::canonicallyPrecedes(const Snapshot &a, const Snapshot &b)
{
    // The raw text is compared, not type(), so a row whose text names no type still has a place.
    if (const int c = compareCodePoints(a.typeRawValue(), b.typeRawValue()); c != 0)
        return c < 0;
    return compareCodePoints(a.relativePath(), b.relativePath()) < 0;
}

std::vector<std::shared_ptr<Snapshot>> Snapshot::canonicalOrder(std::vector<std::shared_ptr<Snapshot>> snapshots)
{
    // Elements must not be null. Ties keep their incoming order, and the caller's own vector is
    // untouched.
    std::stable_sort(
        snapshots.begin(), snapshots.end(), [](const auto &a, const auto &b) { return canonicallyPrecedes(*a, *b); });
    return snapshots;
}
