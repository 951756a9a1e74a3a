// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncState.h"

#include <QUuid>

#include "JournalJson.h"
#include "PrivateFiles.h"

#include "platform/core/AtomicFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Keeps a device's sync bookkeeping and stores it as one JSON file. `save` goes through `encoded`,
// which splices in the kept text of each outbox entry; `load` goes through `decode` and
// `fromJson`, which give a complete state or an error. `appendRecorded` is the step for a new
// local operation: it brings the deletion dates in line before queueing the entry. Sets are sorted
// on the way out because `QSet` has no stable order, so the same set gives the same array each
// time.
QJsonArray sortedArray(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return QJsonArray::fromStringList(list);
}

QJsonObject textMap(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject dateMap(const QMap<QString, QDateTime> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), JournalJson::formatDate(it.value()));
    return object;
}

QSet<QString> readSet(LibraryJson::ObjectReader &reader, const QString &key)
{
    // An absent list reads as an empty set, and repeated names collapse into one.
    const QStringList list = reader.optionalStringList(key).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

QMap<QString, QString> readTextMap(LibraryJson::ObjectReader &reader, const QString &key)
{
    QMap<QString, QString> map;
    const QJsonObject object = reader.optionalObject(key).value_or(QJsonObject());
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value that is not text fails the whole map. The failure is left in the reader, where
        // `fromJson` finds it in its single check after all the reads; the empty map returned here
        // is not used.
        if (!it.value().isString()) {
            reader.fail(key, QStringLiteral("expected text values"));
            return {};
        }
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

QMap<QString, QDateTime> readDateMap(LibraryJson::ObjectReader &reader, const QString &key)
{
    QMap<QString, QDateTime> map;
    const QJsonObject object = reader.optionalObject(key).value_or(QJsonObject());
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A value that is not text and a text that is not a date both end up as no date, so one
        // check refuses them.
        const auto date = it.value().isString() ? JournalJson::parseDate(it.value().toString()) : std::nullopt;
        if (!date) {
            reader.fail(key, QStringLiteral("expected date values"));
            return {};
        }
        map.insert(it.key(), *date);
    }
    return map;
}

} // namespace

SyncState::SyncState(QString deviceID)
    : deviceID(std::move(deviceID))
{
}

QJsonObject SyncState::OutboxEntry::toJson() const
{
    QJsonObject object { { QStringLiteral("op"), op.toJson() } };
    // Without a staged payload the key is left out, which `fromJson` reads back as none.
    if (payloadStagingName)
        object.insert(QStringLiteral("payloadStagingName"), *payloadStagingName);
    return object;
}

Expected<SyncState::OutboxEntry, QString> SyncState::OutboxEntry::fromJson(
    const QJsonObject &object, const QString &context)
{
    LibraryJson::ObjectReader entryReader(object, context);
    const QJsonObject opObject = entryReader.object(QStringLiteral("op"));
    const auto stagingName = entryReader.optionalString(QStringLiteral("payloadStagingName"));
    if (!entryReader.ok())
        return unexpected(entryReader.error());
    auto op = SyncOp::fromJson(opObject);
    // The context names the place in the list, so an error in the third entry starts with
    // "outbox[2].op:".
    if (!op)
        return unexpected(QStringLiteral("%1.op: %2").arg(context, op.error()));
    return OutboxEntry { std::move(*op), stagingName };
}

// Brings `deletedSubjects` and `contentMarkFloors` in line with a newly recorded operation, then
// queues it. Only item upserts and item deletions touch the two maps; every other kind is just
// appended.
void SyncState::appendRecorded(OutboxEntry entry)
{
    const SyncOp &op = entry.op;
    if (op.kind == SyncOp::Kind::itemUpsert) {
        const auto tombstone = deletedSubjects.constFind(op.subjectID);
        // Only a strictly newer upsert lifts the deletion. With a deletion dated 10:00, an upsert
        // of 10:01 removes it, while one of 10:00 or 09:59 leaves it standing.
        if (tombstone != deletedSubjects.cend() && op.subjectUpdatedAt > *tombstone)
            deletedSubjects.remove(op.subjectID);
    } else if (op.kind == SyncOp::Kind::itemDelete) {
        const auto tombstone = deletedSubjects.constFind(op.subjectID);
        // The kept date never moves back here: after a deletion at 10:00, one recorded with 09:00
        // changes nothing, and one with 11:00 replaces it.
        if (tombstone == deletedSubjects.cend() || op.subjectUpdatedAt >= *tombstone)
            deletedSubjects.insert(op.subjectID, op.subjectUpdatedAt);
        // The floor is raised along with the deletion but is not lowered by a later upsert: an
        // upsert at 11:00 drops the 10:00 deletion, yet the floor stays at 10:00.
        raiseContentMarkFloor(op.subjectID, op.subjectUpdatedAt);
    }
    // This has to come last: `op` refers into `entry`, whose contents are moved away here.
    outbox.append(std::move(entry));
}

void SyncState::raiseContentMarkFloor(const QString &subjectID, const QDateTime &date)
{
    const auto it = contentMarkFloors.constFind(subjectID);
    // Floors only rise. The first date for a subject is taken as it is; after that an equal or
    // earlier one is ignored.
    if (it == contentMarkFloors.cend() || date > *it)
        contentMarkFloors.insert(subjectID, date);
}

QByteArray SyncState::OutboxEntry::encodedJSON() const
{
    // The text is built on the first call and reused from then on, which spares encoding a long
    // outbox again at each save. An entry whose `op` or `payloadStagingName` changes after that
    // call would still give the old text, so change them before the first encoding.
    if (!encodedCache)
        encodedCache = std::make_shared<const QByteArray>(JournalJson::encode(toJson()));
    return *encodedCache;
}

QJsonObject SyncState::toJson() const
{
    // Builds the outbox from the entries' objects, not from their kept texts; `encoded` takes the
    // other way and must give the same result.
    QJsonArray outboxArray;
    for (const OutboxEntry &entry : outbox)
        outboxArray.append(entry.toJson());
    return toJson(outboxArray);
}

// Builds everything but the outbox itself, whose value the caller supplies: the real array for
// `toJson`, or a marker text for `encoded`. A new field added here reaches both, and needs its
// counterpart in `fromJson`.
QJsonObject SyncState::toJson(const QJsonValue &outboxValue) const
{
    QJsonObject object {
        { QStringLiteral("version"), version },
        { QStringLiteral("deviceID"), deviceID },
        { QStringLiteral("clock"), clock.toJson() },
        { QStringLiteral("appliedOpNames"), sortedArray(appliedOpNames) },
        { QStringLiteral("lastSyncedMetaHash"), textMap(lastSyncedMetaHash) },
        { QStringLiteral("lastSyncedContentHash"), textMap(lastSyncedContentHash) },
        { QStringLiteral("lastSyncedMetaOpName"), textMap(lastSyncedMetaOpName) },
        { QStringLiteral("lastSyncedContentOpName"), textMap(lastSyncedContentOpName) },
        { QStringLiteral("outbox"), outboxValue },
        { QStringLiteral("knownPeerDeviceIDs"), sortedArray(knownPeerDeviceIDs) },
        { QStringLiteral("pendingSeedPeerIDs"), sortedArray(pendingSeedPeerIDs) },
        { QStringLiteral("gcSkippedStalePeers"), sortedArray(gcSkippedStalePeers) },
        { QStringLiteral("deletedSubjects"), dateMap(deletedSubjects) },
        { QStringLiteral("contentMarkFloors"), dateMap(contentMarkFloors) },
        { QStringLiteral("metaReofferGeneration"), metaReofferGeneration },
        { QStringLiteral("recordLogGeneration"), recordLogGeneration },
    };
    // Unset optionals are left out, so that reading can tell "not set" from a value such as 0.
    if (journalEpochID)
        object.insert(QStringLiteral("journalEpochID"), *journalEpochID);
    // `QJsonValue` has no unsigned 64-bit number, hence the helper; `readUnsigned` reads the value
    // back.
    if (epochBarrierMillis)
        object.insert(QStringLiteral("epochBarrierMillis"), JournalJson::unsignedValue(*epochBarrierMillis));
    return object;
}

QByteArray SyncState::encoded() const
{
    // The same bytes as encoding toJson() whole: the rest of the state is
    // encoded with a marker where the outbox goes, and the marker is replaced
    // by the entries' kept texts.
    const QString marker = QStringLiteral("outbox-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The marker holds a fresh UUID, so it does not coincide with a text stored in the state,
    // which could send the entries to the wrong place. Its letters, digits and hyphens need no
    // JSON escaping and therefore appear unchanged in the encoded bytes.
    const QByteArray rest = JournalJson::encode(toJson(QJsonValue(marker)));
    // The quotes belong to the search text because the outbox is an array: replacing the marker
    // alone would leave the array inside a JSON string.
    const QByteArray quotedMarker = '"' + marker.toUtf8() + '"';
    const qsizetype at = rest.indexOf(quotedMarker);
    // The array is put together by hand: no entries give "[]", and two entries A and B give
    // "[A,B]". The commas carry no spaces, which has to match what `JournalJson::encode` writes
    // for the bytes to be the same.
    QByteArray entries = "[";
    for (qsizetype i = 0; i < outbox.size(); ++i) {
        if (i > 0)
            entries += ',';
        entries += outbox.at(i).encodedJSON();
    }
    entries += ']';
    QByteArray bytes = rest;
    bytes.replace(at, quotedMarker.size(), entries);
    return bytes;
}

Expected<SyncState, QString> SyncState::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object);
    SyncState state;
    // A missing version counts as 1, and the two generation numbers further down count as 0 when
    // missing. `deviceID` and `clock` are read as required, without a fallback.
    state.version = reader.optionalInteger(QStringLiteral("version")).value_or(1);
    state.deviceID = reader.string(QStringLiteral("deviceID"));
    const QJsonObject clock = reader.object(QStringLiteral("clock"));
    state.appliedOpNames = readSet(reader, QStringLiteral("appliedOpNames"));
    state.lastSyncedMetaHash = readTextMap(reader, QStringLiteral("lastSyncedMetaHash"));
    state.lastSyncedContentHash = readTextMap(reader, QStringLiteral("lastSyncedContentHash"));
    state.lastSyncedMetaOpName = readTextMap(reader, QStringLiteral("lastSyncedMetaOpName"));
    state.lastSyncedContentOpName = readTextMap(reader, QStringLiteral("lastSyncedContentOpName"));
    state.knownPeerDeviceIDs = readSet(reader, QStringLiteral("knownPeerDeviceIDs"));
    state.pendingSeedPeerIDs = readSet(reader, QStringLiteral("pendingSeedPeerIDs"));
    state.gcSkippedStalePeers = readSet(reader, QStringLiteral("gcSkippedStalePeers"));
    state.deletedSubjects = readDateMap(reader, QStringLiteral("deletedSubjects"));
    state.contentMarkFloors = readDateMap(reader, QStringLiteral("contentMarkFloors"));
    state.journalEpochID = reader.optionalString(QStringLiteral("journalEpochID"));
    // Missing and null both leave the barrier unset; `readUnsigned` is called only when there is a
    // value to judge.
    if (object.contains(QStringLiteral("epochBarrierMillis"))
        && !object.value(QStringLiteral("epochBarrierMillis")).isNull())
        state.epochBarrierMillis = JournalJson::readUnsigned(reader, QStringLiteral("epochBarrierMillis"));
    state.metaReofferGeneration = reader.optionalInteger(QStringLiteral("metaReofferGeneration")).value_or(0);
    state.recordLogGeneration = reader.optionalInteger(QStringLiteral("recordLogGeneration")).value_or(0);
    // A missing or null outbox is an empty one, whereas any other value goes through the reader,
    // which can then report a wrong type.
    QJsonArray outbox;
    if (object.contains(QStringLiteral("outbox")) && !object.value(QStringLiteral("outbox")).isNull())
        outbox = reader.array(QStringLiteral("outbox"));
    // This covers all the reads above, including the failures set by `readTextMap` and
    // `readDateMap`. It stands before the clock and the outbox are parsed, so these work only on
    // values that were read properly.
    if (!reader.ok())
        return unexpected(reader.error());

    auto clockState = HLCClock::State::fromJson(clock);
    if (!clockState)
        return unexpected(clockState.error());
    state.clock = *clockState;

    // Entries are appended in file order, which keeps the order in which they were recorded. One
    // bad entry fails the whole load, so a queued operation is not dropped silently.
    for (qsizetype i = 0; i < outbox.size(); ++i) {
        const QString context = QStringLiteral("outbox[%1]").arg(i);
        if (!outbox.at(i).isObject())
            return unexpected(QStringLiteral("\"%1\": expected an object").arg(context));
        auto entry = OutboxEntry::fromJson(outbox.at(i).toObject(), context);
        if (!entry)
            return unexpected(entry.error());
        state.outbox.append(std::move(*entry));
    }
    return state;
}

Expected<SyncState, QString> SyncState::decode(const QByteArray &data)
{
    auto object = JournalJson::decodeObject(data);
    if (!object)
        return unexpected(object.error());
    return fromJson(*object);
}

Expected<bool, QString> SyncState::save(const QString &filePath) const
{
    // The state is encoded in full before the disk is touched.
    const QByteArray bytes = encoded();
    // The absolute path gives a folder to create even when `filePath` is a bare file name.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (auto created = PrivateFiles::createFolders(folder); !created)
        return unexpected(created.error());
    // Owner read and write only, that is 0600, in keeping with the other private files.
    return writeFileAtomically(filePath, bytes, QFile::ReadOwner | QFile::WriteOwner);
}

Expected<SyncState, QString> SyncState::load(const QString &filePath)
{
    auto bytes = readWholeFile(filePath);
    if (!bytes)
        return unexpected(bytes.error());
    auto state = decode(*bytes);
    // `decode` sees only bytes, so the path is added here to tell which file could not be read as
    // a state.
    if (!state)
        return unexpected(QStringLiteral("%1: %2").arg(filePath, state.error()));
    return state;
}
