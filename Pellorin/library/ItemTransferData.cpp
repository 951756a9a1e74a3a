// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemTransferData.h"

#include "Pellorin/library/Item.h"
#include "platform/core/LibraryJson.h"

#include <QMimeData>

// Carries an item's uuid, title, url and domain through a QMimeData as compact JSON under a
// content type of its own. Writing goes from writeTo() over encode() to toJson(), and reading
// takes the reverse path from readFrom() over decode() to fromJson(). The lower steps report why a
// payload was refused, while readFrom() turns a missing and a malformed payload alike into
// nullopt.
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
    // These keys must stay the same as the ones fromJson() reads.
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
    // One check after the four reads covers them all; on an error the partly filled data is
    // dropped and never reaches the caller.
    if (!reader.ok())
        return unexpected(reader.error());
    return data;
}

QByteArray ItemTransferData::encode() const
{
    return LibraryJson::encode(toJson(), {.compact = true});
}

Expected<ItemTransferData, QString> ItemTransferData::decode(const QByteArray &data)
{
    auto object = LibraryJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return fromJson(*object);
}

void ItemTransferData::writeTo(QMimeData &mime) const
{
    mime.setData(contentType(), encode());
}

std::optional<ItemTransferData> ItemTransferData::readFrom(const QMimeData &mime)
{
    if (!mime.hasFormat(contentType()))
        return std::nullopt;
    auto decoded = decode(mime.data(contentType()));
    if (!decoded)
        return std::nullopt;
    return decoded.value();
}
