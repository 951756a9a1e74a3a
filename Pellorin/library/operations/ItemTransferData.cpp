// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/ItemTransferData.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/JsonRecord.h"

#include "platform/core/LibraryJson.h"

// Converts one item to and from the four-key JSON object used for drags. The struct holds its own
// strings, so a drag no longer needs the item once `from` has run. `toJson` and `fromJson` fix the
// JSON shape, while encoding and the mime transfer go through the JsonRecord templates.
ItemTransferData ItemTransferData::from(const Item &item)
{
    return {item.uuid(), item.title(), item.url(), item.domain()};
}

QString ItemTransferData::contentType()
{
    return QStringLiteral("com.pellorin.itemtransferdata");
}

QJsonObject ItemTransferData::toJson() const
{
    // These keys must match the ones `fromJson` reads. The same object is also one element of the
    // list in LibraryDragPayload, so a renamed key changes both drag forms.
    return QJsonObject{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("title"), title},
        {QStringLiteral("url"), url},
        {QStringLiteral("domain"), domain},
    };
}

Expected<ItemTransferData, QString> ItemTransferData::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object);
    ItemTransferData data;
    data.uuid = reader.string(QStringLiteral("uuid"));
    data.title = reader.string(QStringLiteral("title"));
    data.url = reader.string(QStringLiteral("url"));
    data.domain = reader.string(QStringLiteral("domain"));
    // One check after all four reads is enough: a reader error discards the whole record instead
    // of returning a half-filled one.
    if (!reader.ok())
        return unexpected(reader.error());
    return data;
}

QByteArray ItemTransferData::encode() const
{
    return JsonRecord::encodeCompact(*this);
}

Expected<ItemTransferData, QString> ItemTransferData::decode(const QByteArray &data)
{
    return JsonRecord::decode<ItemTransferData>(data);
}

void ItemTransferData::writeTo(QMimeData &mime) const
{
    JsonRecord::writeTo(*this, mime);
}

std::optional<ItemTransferData> ItemTransferData::readFrom(const QMimeData &mime)
{
    return JsonRecord::readFrom<ItemTransferData>(mime);
}
