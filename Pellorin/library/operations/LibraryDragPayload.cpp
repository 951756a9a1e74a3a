// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/operations/LibraryDragPayload.h"

#include "Pellorin/library/model/JsonRecord.h"

#include "platform/core/LibraryJson.h"

#include <QJsonArray>

namespace {
// Writes a drag payload of one of three cases as nested JSON and rebuilds it. The writer takes the
// outer key from the variant's active alternative; the reader goes the other way, finding the one
// known key and then reading that case's inner object. Both directions share these constants, and
// item lists leave each element to ItemTransferData.
const QString itemsKey = QStringLiteral("items");
const QString archivFolderKey = QStringLiteral("archivFolder");
const QString smartCollectionKey = QStringLiteral("smartCollection");
} // namespace

QString LibraryDragPayload::contentType()
{
    return QStringLiteral("com.pellorin.librarydragpayload");
}

QJsonObject LibraryDragPayload::toJson() const
{
    // `std::visit` needs an overload for each alternative, so a case added to `Value` without a
    // writer here does not compile.
    struct Writer {
        QJsonObject operator()(const Items &value) const
        {
            QJsonArray array;
            for (const ItemTransferData &item : value.items)
                array.append(item.toJson());
            return {{itemsKey, QJsonObject{{QStringLiteral("_0"), array}}}};
        }
        QJsonObject operator()(const ArchivFolder &value) const
        {
            return {{archivFolderKey, QJsonObject{{QStringLiteral("path"), value.path}}}};
        }
        QJsonObject operator()(const SmartCollection &value) const
        {
            return {{smartCollectionKey, QJsonObject{{QStringLiteral("id"), value.id}}}};
        }
    };
    return std::visit(Writer{}, m_value);
}

Expected<LibraryDragPayload, QString> LibraryDragPayload::fromJson(const QJsonObject &object)
{
    QStringList present;
    // Only the three known keys are counted, and other outer keys are ignored. An empty object
    // gives 0 and one with both `items` and `archivFolder` gives 2; both are refused.
    for (const QString &key : {itemsKey, archivFolderKey, smartCollectionKey}) {
        if (object.contains(key))
            present.append(key);
    }
    if (present.size() != 1)
        return unexpected(QStringLiteral("Invalid number of keys found, expected one."));

    const QString key = present.first();
    LibraryJson::ObjectReader outer(object);
    const QJsonObject inner = outer.object(key);
    if (!outer.ok())
        return unexpected(outer.error());
    LibraryJson::ObjectReader reader(inner, key);
    if (key == archivFolderKey) {
        const QString path = reader.string(QStringLiteral("path"));
        if (!reader.ok())
            return unexpected(reader.error());
        return archivFolder(path);
    }
    if (key == smartCollectionKey) {
        const QString id = reader.string(QStringLiteral("id"));
        if (!reader.ok())
            return unexpected(reader.error());
        return smartCollection(id);
    }
    // Only `items` is left here, because the count above admits no other key. A fourth key added
    // to that loop needs its own branch before this point.
    const QJsonArray array = reader.array(QStringLiteral("_0"));
    if (!reader.ok())
        return unexpected(reader.error());
    QList<ItemTransferData> list;
    for (const QJsonValue &element : array) {
        // `toObject()` turns a non-object into an empty object, so the type is tested first to
        // give a fitting error. One bad element rejects the whole payload, while an empty array
        // gives a payload without items.
        if (!element.isObject())
            return unexpected(QStringLiteral("\"items._0\": expected a list of objects"));
        auto item = ItemTransferData::fromJson(element.toObject());
        if (!item)
            return unexpected(item.error());
        list.append(std::move(item.value()));
    }
    return items(std::move(list));
}

QByteArray LibraryDragPayload::encode() const
{
    return JsonRecord::encodeCompact(*this);
}

Expected<LibraryDragPayload, QString> LibraryDragPayload::decode(const QByteArray &data)
{
    return JsonRecord::decode<LibraryDragPayload>(data);
}

void LibraryDragPayload::writeTo(QMimeData &mime) const
{
    JsonRecord::writeTo(*this, mime);
}

std::optional<LibraryDragPayload> LibraryDragPayload::readFrom(const QMimeData &mime)
{
    return JsonRecord::readFrom<LibraryDragPayload>(mime);
}
