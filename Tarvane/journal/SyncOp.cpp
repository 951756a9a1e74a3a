// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncOp.h"

#include "JournalJson.h"

#include <array>

namespace {

// Translates operations to and from JSON and derives the file names that tie an operation to its
// payload. Writing runs through `toJson` to `encoded`; reading runs through `decode` to
// `fromJson`, which collects the plain fields first and then parses the stamp, the kind and the
// payload reference. This table serves both directions of the kind conversion, so each text must
// stay unique and unchanged for existing journal files to remain readable.
constexpr std::array<std::pair<SyncOp::Kind, const char *>, 11> kindNames { {
    { SyncOp::Kind::itemUpsert, "itemUpsert" },
    { SyncOp::Kind::itemDelete, "itemDelete" },
    { SyncOp::Kind::itemAddedToCollection, "itemAddedToCollection" },
    { SyncOp::Kind::itemRemovedFromCollection, "itemRemovedFromCollection" },
    { SyncOp::Kind::collectionUpsert, "collectionUpsert" },
    { SyncOp::Kind::collectionDelete, "collectionDelete" },
    { SyncOp::Kind::collectionRename, "collectionRename" },
    { SyncOp::Kind::folderUpsert, "folderUpsert" },
    { SyncOp::Kind::folderDelete, "folderDelete" },
    { SyncOp::Kind::contentRequest, "contentRequest" },
    { SyncOp::Kind::crawlManifestUpsert, "crawlManifestUpsert" },
} };

} // namespace

// Searches the table from the top. A kind without an entry gives an empty text, which
// `kindFromText` does not know, so such an operation could be written but not read back: a new
// enum value needs a table line and a larger array size.
QString SyncOp::kindText(Kind kind)
{
    for (const auto &[value, name] : kindNames) {
        if (value == kind)
            return QString::fromLatin1(name);
    }
    return {};
}

// The comparison is exact and case-sensitive: "itemDelete" is found, "itemdelete" gives none.
std::optional<SyncOp::Kind> SyncOp::kindFromText(const QString &text)
{
    for (const auto &[value, name] : kindNames) {
        if (text == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

QJsonObject SyncOp::PayloadRef::toJson() const
{
    return QJsonObject { { QStringLiteral("path"), path }, { QStringLiteral("contentHash"), contentHash },
        { QStringLiteral("byteSize"), byteSize } };
}

Expected<SyncOp::PayloadRef, QString> SyncOp::PayloadRef::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object, QStringLiteral("payloadRef"));
    PayloadRef ref;
    ref.path = reader.string(QStringLiteral("path"));
    ref.contentHash = reader.string(QStringLiteral("contentHash"));
    ref.byteSize = reader.integer(QStringLiteral("byteSize"));
    // The reads above are checked together here; a failure in one of them discards the whole
    // reference.
    if (!reader.ok())
        return unexpected(reader.error());
    return ref;
}

// `schemaVersion` is no parameter: an operation built here keeps the default 1 from the
// declaration, while one read from JSON takes the number found there.
SyncOp::SyncOp(QString opID, HLC hlc, QString deviceID, Kind kind, QString subjectID, QDateTime subjectUpdatedAt,
    QByteArray metaJSON, std::optional<PayloadRef> payloadRef, std::optional<QString> parentHash)
    : opID(std::move(opID))
    , hlc(std::move(hlc))
    , deviceID(std::move(deviceID))
    , kind(kind)
    , subjectID(std::move(subjectID))
    , subjectUpdatedAt(std::move(subjectUpdatedAt))
    , metaJSON(std::move(metaJSON))
    , payloadRef(std::move(payloadRef))
    , parentHash(std::move(parentHash))
{
}

QString SyncOp::fileName() const
{
    // The name comes from the operation's own stamp, so changing `hlc` after the file was written
    // would make this name point elsewhere.
    return hlc.description() + QLatin1String(".json");
}

QString SyncOp::payloadFileName(const HLC &stamp)
{
    return stamp.description() + QLatin1String(".aar");
}

QString SyncOp::payloadPath(const HLC &stamp)
{
    return QLatin1String("syncv1/payloads/") + payloadFileName(stamp);
}

// With the default extension, "<stamp>.json" yields the stamp, while "<stamp>.aar" yields none; a
// payload name needs ".aar" passed in.
std::optional<HLC> SyncOp::stampFromFileName(const QString &name, QLatin1String extension)
{
    // The size test refuses a name that is nothing but the extension, such as ".json", which has
    // no stamp to parse.
    if (!name.endsWith(extension) || name.size() <= extension.size())
        return std::nullopt;
    return HLC::fromString(QStringView(name).chopped(extension.size()));
}

QJsonObject SyncOp::toJson() const
{
    // `metaJSON` is stored through `encodeBytes` as a value of its own, not nested as a JSON
    // object; `readBytes` is the counterpart in `fromJson`.
    QJsonObject object { { QStringLiteral("schemaVersion"), schemaVersion }, { QStringLiteral("opID"), opID },
        { QStringLiteral("hlc"), hlc.toJson() }, { QStringLiteral("deviceID"), deviceID },
        { QStringLiteral("kind"), kindText(kind) }, { QStringLiteral("subjectID"), subjectID },
        { QStringLiteral("subjectUpdatedAt"), JournalJson::formatDate(subjectUpdatedAt) },
        { QStringLiteral("metaJSON"), JournalJson::encodeBytes(metaJSON) } };
    // Absent optionals leave their key out altogether, and `fromJson` reads both keys as optional.
    if (payloadRef)
        object.insert(QStringLiteral("payloadRef"), payloadRef->toJson());
    if (parentHash)
        object.insert(QStringLiteral("parentHash"), *parentHash);
    return object;
}

QByteArray SyncOp::encoded() const
{
    return JournalJson::encode(toJson());
}

Expected<SyncOp, QString> SyncOp::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object);
    SyncOp op;
    op.schemaVersion = reader.integer(QStringLiteral("schemaVersion"));
    op.opID = reader.string(QStringLiteral("opID"));
    // The stamp and the kind are held in raw form for now; they are parsed only once the reader
    // has reported no failure.
    const QJsonObject stamp = reader.object(QStringLiteral("hlc"));
    op.deviceID = reader.string(QStringLiteral("deviceID"));
    const QString kind = reader.string(QStringLiteral("kind"));
    op.subjectID = reader.string(QStringLiteral("subjectID"));
    op.subjectUpdatedAt = JournalJson::readDate(reader, QStringLiteral("subjectUpdatedAt"));
    op.metaJSON = JournalJson::readBytes(reader, QStringLiteral("metaJSON"));
    const auto payload = reader.optionalObject(QStringLiteral("payloadRef"));
    op.parentHash = reader.optionalString(QStringLiteral("parentHash"));
    if (!reader.ok())
        return unexpected(reader.error());

    auto hlc = HLC::fromJson(stamp);
    if (!hlc)
        return unexpected(hlc.error());
    op.hlc = *hlc;
    const auto parsedKind = kindFromText(kind);
    // An unknown kind fails the whole operation instead of falling back to the default
    // `itemUpsert`, which would turn it into a different change.
    if (!parsedKind)
        return unexpected(QStringLiteral("\"kind\": unknown kind %1").arg(kind));
    op.kind = *parsedKind;
    // A missing payload is fine, but one that is present and malformed fails the operation, so it
    // cannot pass as one without a payload.
    if (payload) {
        auto ref = PayloadRef::fromJson(*payload);
        if (!ref)
            return unexpected(ref.error());
        op.payloadRef = *ref;
    }
    return op;
}

Expected<SyncOp, QString> SyncOp::decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return fromJson(*object);
}
