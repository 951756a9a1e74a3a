// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionMetadata.h"

#include "Pellorin/library/model/JsonRecord.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"
#include "platform/core/TextBounds.h"

#include <QJsonArray>

// Turns a collection record into collection.json bytes and back. Saving runs from toJson through
// encode to an atomic write, while loading runs from read through decode. Two readings exist:
// fromJson refuses the whole record at the first unmet requirement, and decodeLeniently salvages
// what it can on top of a fresh record. Both end in boundTexts, so texts taken from disk are
// bounded whichever way they came in.
CollectionMetadata CollectionMetadata::fresh(const QString &name, const std::optional<QString> &iconName)
{
    // Whole seconds: the file keeps no fraction, and a record must equal its re-read self.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    CollectionMetadata record;
    record.name = name;
    record.createdAt = now;
    record.updatedAt = now;
    record.iconName = iconName;
    return record;
}

QJsonObject CollectionMetadata::toJson() const
{
    // The order of the inserts does not matter, because QJsonObject keeps its keys sorted by
    // itself. A record with only an icon set gives five keys: createdAt, iconName, items, name and
    // updatedAt.
    QJsonObject object;
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("items"), QJsonArray::fromStringList(items));
    object.insert(QStringLiteral("createdAt"), LibraryJson::formatDate(createdAt));
    object.insert(QStringLiteral("updatedAt"), LibraryJson::formatDate(updatedAt));
    if (description)
        object.insert(QStringLiteral("description"), *description);
    if (iconName)
        object.insert(QStringLiteral("iconName"), *iconName);
    if (color)
        object.insert(QStringLiteral("color"), *color);
    if (membershipUpdatedAt)
        object.insert(QStringLiteral("membershipUpdatedAt"), LibraryJson::formatDate(*membershipUpdatedAt));
    return object;
}

QByteArray CollectionMetadata::encode() const
{
    return LibraryJson::encode(toJson());
}

namespace {

// A collection record is read from disk, where a sync tool or another
// device may have put it: its shown texts are bounded.
void boundTexts(CollectionMetadata &record)
{
    // The name has to be bounded first, since the calls below pass it on as their third argument.
    // Here only its first 64 characters serve that purpose, because the full name may still be
    // overlong.
    record.name = TextBounds::bounded(record.name, QStringLiteral("collection name"), record.name.left(64));
    if (record.description)
        record.description = TextBounds::bounded(*record.description, QStringLiteral("collection description"), record.name);
    if (record.iconName)
        record.iconName = TextBounds::bounded(*record.iconName, QStringLiteral("collection icon"), record.name, 256);
    if (record.color)
        record.color = TextBounds::bounded(*record.color, QStringLiteral("collection colour"), record.name, 256);
}

} // namespace

Expected<CollectionMetadata, QString> CollectionMetadata::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, fileName());
    CollectionMetadata record;
    record.name = reader.string(QStringLiteral("name"));
    record.items = reader.stringList(QStringLiteral("items"));
    record.createdAt = reader.date(QStringLiteral("createdAt"));
    record.updatedAt = reader.date(QStringLiteral("updatedAt"));
    record.description = reader.optionalString(QStringLiteral("description"));
    record.iconName = reader.optionalString(QStringLiteral("iconName"));
    record.color = reader.optionalString(QStringLiteral("color"));
    record.membershipUpdatedAt = reader.optionalDate(QStringLiteral("membershipUpdatedAt"));
    // The reader is asked once, after all fields, so a half-filled record does not leave this
    // function.
    if (!reader.ok())
        return unexpected(reader.error());
    boundTexts(record);
    return record;
}

Expected<CollectionMetadata, QString> CollectionMetadata::decode(const QByteArray &data)
{
    return JsonRecord::decode<CollectionMetadata>(data);
}

std::optional<CollectionMetadata> CollectionMetadata::decodeLeniently(const QByteArray &data, const QString &folderName)
{
    auto decoded = LibraryJson::decodeObject(data);
    if (!decoded)
        return std::nullopt;
    const QJsonObject &object = *decoded;
    const QJsonValue items = object.value(QStringLiteral("items"));
    // Missing or null "items" read as an empty list. Any other type rejects the data, because
    // going on would pass off an unreadable membership as a collection without members.
    if (!items.isUndefined() && !items.isNull() && !items.isArray())
        return std::nullopt;

    // A value of the wrong type is treated like a missing one: a number under "color" gives no
    // colour.
    const auto text = [&](const QString &key) -> std::optional<QString> {
        const QJsonValue value = object.value(key);
        return value.isString() ? std::optional(value.toString()) : std::nullopt;
    };
    const auto date = [&](const QString &key) -> std::optional<QDateTime> {
        const auto value = text(key);
        if (!value)
            return std::nullopt;
        const auto parsed = LibraryJson::parseDate(*value, LibraryJson::DateStyle::FractionalAllowed);
        if (!parsed)
            return std::nullopt;
        // The fraction is dropped because the file keeps none: a time ending in 05.900 becomes 05,
        // and the record still equals itself after being written and read again.
        return QDateTime::fromSecsSinceEpoch(parsed->toSecsSinceEpoch(), Qt::UTC);
    };

    // Starting from a fresh record gives the name and both dates a value before the data overrides
    // them. An empty name in the data also leaves the folder name in place.
    CollectionMetadata record = fresh(folderName);
    if (auto name = text(QStringLiteral("name")); name && !name->isEmpty())
        record.name = *name;
    // Entries that are not strings are skipped and the rest keep their order: ["a", 5, "b"] gives
    // a, b.
    for (const QJsonValue &uuid : items.toArray()) {
        if (uuid.isString())
            record.items.append(uuid.toString());
    }
    if (auto created = date(QStringLiteral("createdAt")))
        record.createdAt = *created;
    // Without a usable updatedAt the creation date is taken, not the current time; the current
    // time appears here only if createdAt was unusable too.
    record.updatedAt = date(QStringLiteral("updatedAt")).value_or(record.createdAt);
    record.description = text(QStringLiteral("description"));
    record.iconName = text(QStringLiteral("iconName"));
    record.color = text(QStringLiteral("color"));
    record.membershipUpdatedAt = date(QStringLiteral("membershipUpdatedAt"));
    boundTexts(record);
    return record;
}

Expected<CollectionMetadata, QString> CollectionMetadata::read(const QString &folder)
{
    const QString file = folder + QLatin1Char('/') + fileName();
    // A link in place of the record could make the library read any file.
    if (LibraryFileOps::exists(file) && !LibraryFileOps::existsNotLink(file))
        return unexpected(file + QStringLiteral(": symbolic link refused"));
    // A missing file is not refused by the link check, so it is this read that reports it. The
    // size passed along is 16 MiB.
    auto bytes = readWholeFile(file, 16 * 1024 * 1024);
    if (!bytes)
        return unexpected(bytes.error());
    auto record = decode(*bytes);
    // decode sees only bytes, so the path is put in front of its error here.
    if (!record)
        return unexpected(file + QStringLiteral(": ") + record.error());
    return record;
}

Expected<bool, QString> CollectionMetadata::write(const QString &folder) const
{
    // The record is written as it stands: updatedAt is not advanced here, so a caller that changed
    // something sets it beforehand.
    return writeFileAtomically(folder + QLatin1Char('/') + fileName(), encode());
}
