// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/JournalJson.h"
#include "platform/core/Expected.h"
#include "platform/core/LibraryJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The shared decoding frame of the payload records: a record comes from a
// peer, so anything that is not one JSON object with every required key of
// the right type is refused whole, naming the record and the key.
namespace SyncRecordJson {

template<typename Record>
Expected<Record, QString> decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return Record::fromJson(*object);
}

template<typename Record>
Expected<Record, QString> finish(const LibraryJson::ObjectReader &reader, Record record)
{
    if (!reader.ok())
        return unexpected(reader.error());
    return record;
}

} // namespace SyncRecordJson
