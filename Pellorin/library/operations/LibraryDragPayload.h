// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/operations/ItemTransferData.h"

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

class QMimeData;

// The one payload the library's own drag sources offer and its drop targets
// accept: some items, one Archiv folder, or one collection. Its JSON form has
// exactly one outer key naming the case:
//   {"items": {"_0": [item, ...]}}, {"archivFolder": {"path": "..."}},
//   {"smartCollection": {"id": "..."}}.
class LibraryDragPayload
{
public:
    struct Items {
        QList<ItemTransferData> items;
        bool operator==(const Items &) const = default;
    };
    struct ArchivFolder {
        QString path;
        bool operator==(const ArchivFolder &) const = default;
    };
    struct SmartCollection {
        QString id; // the collections tree puts the collection's path here
        bool operator==(const SmartCollection &) const = default;
    };
    using Value = std::variant<Items, ArchivFolder, SmartCollection>;

    LibraryDragPayload(Value value) : m_value(std::move(value)) {}

    static LibraryDragPayload items(QList<ItemTransferData> items) { return {Items{std::move(items)}}; }
    static LibraryDragPayload archivFolder(QString path) { return {ArchivFolder{std::move(path)}}; }
    static LibraryDragPayload smartCollection(QString id) { return {SmartCollection{std::move(id)}}; }

    const Value &value() const { return m_value; }
    bool operator==(const LibraryDragPayload &) const = default;

    static QString contentType(); // "com.pellorin.librarydragpayload"

    QJsonObject toJson() const;
    static Expected<LibraryDragPayload, QString> fromJson(const QJsonObject &object);
    QByteArray encode() const;
    static Expected<LibraryDragPayload, QString> decode(const QByteArray &data);

    void writeTo(QMimeData &mime) const;
    // A payload that does not decode delivers nothing to the drop target.
    static std::optional<LibraryDragPayload> readFrom(const QMimeData &mime);

private:
    Value m_value;
};
