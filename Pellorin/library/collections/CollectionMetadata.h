// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The content of a collection folder's collection.json. The file is read by
// sync, backup and the sidebar too, so its form is fixed: sorted keys, dates
// in whole UTC seconds, absent optional fields left out.
struct CollectionMetadata {
    QString name;
    QStringList items; // member uuids in the order they were added
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> description;
    std::optional<QString> iconName;
    std::optional<QString> color;
    std::optional<QDateTime> membershipUpdatedAt;

    bool operator==(const CollectionMetadata &) const = default;

    // A record made now with no members, for a folder that has none yet.
    static CollectionMetadata fresh(const QString &name, const std::optional<QString> &iconName = std::nullopt);

    QJsonObject toJson() const;
    QByteArray encode() const;
    // Strict: a missing required key, a wrong type or a date with a fraction
    // fails the whole record. Unknown keys are ignored; null optionals read as absent.
    static Expected<CollectionMetadata, QString> fromJson(const QJsonObject &object);
    static Expected<CollectionMetadata, QString> decode(const QByteArray &data);
    // What a record that fails the strict reading still holds: a date with a
    // fraction is cut to whole seconds, a field of the wrong type is left out
    // (a missing date becomes now), a missing name is `folderName`. Nothing when
    // the data is no JSON object, or holds "items" that are not a list.
    static std::optional<CollectionMetadata> decodeLeniently(const QByteArray &data, const QString &folderName);

    // Reads <folder>/collection.json; the error names the file.
    static Expected<CollectionMetadata, QString> read(const QString &folder);
    // Replaces <folder>/collection.json whole and atomically.
    Expected<bool, QString> write(const QString &folder) const;

    static QString fileName() { return QStringLiteral("collection.json"); }
    // Where a record that could not be read is kept instead of being overwritten.
    static QString setAsideFileName() { return QStringLiteral("collection.json.bad"); }
};
