// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class Item;
class QMimeData;

// The drag form of one item: compact JSON of its four keys, carried under the
// application's own type identifier.
struct ItemTransferData {
    QString uuid;
    QString title;
    QString url;
    QString domain;

    bool operator==(const ItemTransferData &) const = default;

    // Read in the item's store context.
    static ItemTransferData from(const Item &item);

    static QString contentType(); // "com.pellorin.itemtransferdata"

    QJsonObject toJson() const;
    static Expected<ItemTransferData, QString> fromJson(const QJsonObject &object);

    QByteArray encode() const;
    static Expected<ItemTransferData, QString> decode(const QByteArray &data);

    void writeTo(QMimeData &mime) const;
    // Nothing when the drag does not carry this type or its data does not decode.
    static std::optional<ItemTransferData> readFrom(const QMimeData &mime);
};
