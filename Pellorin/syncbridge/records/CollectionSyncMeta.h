// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct CollectionMetadata;

// A collection's descriptive data. Its members and membership date stay
// behind: memberships travel as operations of their own.
struct CollectionSyncMeta {
    QString relativePath;
    QString name;
    std::optional<QString> description;
    std::optional<QString> iconName;
    std::optional<QString> color;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool operator==(const CollectionSyncMeta &) const = default;

    // The record of the collection at `relativePath` from its collection.json.
    static CollectionSyncMeta from(const QString &relativePath, const CollectionMetadata &metadata);

    QJsonObject toJson() const;
    // The journal form: compact, sorted keys, whole-second dates.
    QByteArray encode() const;
    // Unknown keys are ignored; a missing required key or a wrong type fails.
    static Expected<CollectionSyncMeta, QString> fromJson(const QJsonObject &object);
    static Expected<CollectionSyncMeta, QString> decode(const QByteArray &data);
};
