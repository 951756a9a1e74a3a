// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Item;

// One file of an item in one stored format. Deleting it leaves its item.
class Snapshot : public ModelObject {
public:
    enum Attribute {
        itemUuidAttribute,
        typeAttribute,
        relativePathAttribute,
        contentHashAttribute,
        byteSizeAttribute,
        createdAtAttribute,
    };
    enum Relationship { itemRelationship };

    struct Key {
        static constexpr AttributeKey<QString> itemUuid { "itemUuid" };
        static constexpr AttributeKey<QString> type { "type" }; // the raw value
        static constexpr AttributeKey<QString> relativePath { "relativePath" };
        static constexpr AttributeKey<QString> contentHash { "contentHash" };
        static constexpr AttributeKey<qint64> byteSize { "byteSize" };
        static constexpr AttributeKey<QDateTime> createdAt { "createdAt" };
        static constexpr RelationshipKey<Item> item { "item" };
    };

    static const EntityDescription &entityDescription();

    // Materialising: every property empty, for the store to fill.
    Snapshot();
    // Creating: recorded now, not yet linked to its item.
    Snapshot(const QString &itemUuid, SnapshotType type, const QString &relativePath, const QString &contentHash,
        qint64 byteSize);

    QString itemUuid() const { return textValue(itemUuidAttribute); }
    void setItemUuid(const QString &v) { setValue(itemUuidAttribute, v); }
    // Absent when the stored raw value names no type (never written by this program).
    std::optional<SnapshotType> type() const { return snapshotTypeFromRawValue(typeRawValue()); }
    void setType(SnapshotType v) { setValue(typeAttribute, rawValue(v)); }
    QString typeRawValue() const { return textValue(typeAttribute); }
    QString relativePath() const { return textValue(relativePathAttribute); }
    void setRelativePath(const QString &v) { setValue(relativePathAttribute, v); }
    QString contentHash() const { return textValue(contentHashAttribute); }
    void setContentHash(const QString &v) { setValue(contentHashAttribute, v); }
    qint64 byteSize() const { return integerValue(byteSizeAttribute); }
    void setByteSize(qint64 v) { setValue(byteSizeAttribute, v); }
    QDateTime createdAt() const { return timestampValue(createdAtAttribute); }
    void setCreatedAt(const QDateTime &v) { setValue(createdAtAttribute, v); }

    std::shared_ptr<Item> item() const;
    void setItem(const std::shared_ptr<Item> &item);

    // The canonical order of an item's snapshots wherever they are written out
    // as a list: by the type's raw value, then by relative path, both compared
    // code point by code point.
    static bool canonicallyPrecedes(const Snapshot &a, const Snapshot &b);
    static std::vector<std::shared_ptr<Snapshot>> canonicalOrder(std::vector<std::shared_ptr<Snapshot>> snapshots);
};
