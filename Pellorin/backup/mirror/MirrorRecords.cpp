// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MirrorRecords.h"

#include "Tarvane/journal/JournalJson.h"
#include "platform/core/LibraryJson.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>


namespace MirrorRecords {

namespace {

QByteArray compact(const QJsonValue &value)
{
    return LibraryJson::encode(value, { .compact = true, .escapeSlashes = true });
}

Expected<QJsonValue, QString> parse(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return unexpected(QStringLiteral("not JSON: ") + error.errorString());
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return unexpected(QStringLiteral("not a JSON object or array"));
}

Expected<QJsonObject, QString> parseObject(const QByteArray &data)
{
    auto value = parse(data);
    if (!value)
        return unexpected(value.error());
    if (!value->isObject())
        return unexpected(QStringLiteral("not a JSON object"));
    return value->toObject();
}

// Reads members and keeps the first complaint; a record with one is refused.
class Reader
{
public:
    explicit Reader(const QJsonObject &object) : m_object(object) {}

    QJsonValue required(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            fail(QStringLiteral("missing \"%1\"").arg(key));
        return value;
    }
    QString text(const QString &key)
    {
        const QJsonValue value = required(key);
        if (!value.isUndefined() && !value.isString())
            fail(QStringLiteral("\"%1\" is not text").arg(key));
        return value.toString();
    }
    std::optional<QString> optionalText(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isString()) {
            fail(QStringLiteral("\"%1\" is not text").arg(key));
            return std::nullopt;
        }
        return value.toString();
    }
    qint64 integer(const QString &key)
    {
        const QJsonValue value = required(key);
        if (!value.isUndefined() && !value.isDouble())
            fail(QStringLiteral("\"%1\" is not a number").arg(key));
        return value.toInteger();
    }
    QDateTime date(const QString &key)
    {
        const QString raw = text(key);
        return parsedDate(key, raw);
    }
    std::optional<QDateTime> optionalDate(const QString &key)
    {
        const auto raw = optionalText(key);
        if (!raw)
            return std::nullopt;
        return parsedDate(key, *raw);
    }
    QJsonObject object(const QString &key)
    {
        const QJsonValue value = required(key);
        if (!value.isUndefined() && !value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(key));
        return value.toObject();
    }
    std::optional<QJsonObject> optionalObject(const QString &key)
    {
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isObject()) {
            fail(QStringLiteral("\"%1\" is not an object").arg(key));
            return std::nullopt;
        }
        return value.toObject();
    }
    QMap<QString, QString> textMap(const QString &key) { return textMapOf(key, object(key)); }
    QMap<QString, QString> textMapOf(const QString &key, const QJsonObject &object)
    {
        QMap<QString, QString> map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it->isString())
                fail(QStringLiteral("\"%1\" holds a value that is not text").arg(key));
            map.insert(it.key(), it->toString());
        }
        return map;
    }
    QMap<QString, QDateTime> dateMapOf(const QString &key, const QJsonObject &object)
    {
        QMap<QString, QDateTime> map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), parsedDate(key, it->toString()));
        return map;
    }
    void fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }
    const QString &problem() const { return m_problem; }

private:
    QDateTime parsedDate(const QString &key, const QString &raw)
    {
        const auto parsed = JournalJson::parseDate(raw);
        if (!parsed) {
            fail(QStringLiteral("\"%1\" holds a date that does not read").arg(key));
            return {};
        }
        return *parsed;
    }

    QJsonObject m_object;
    QString m_problem;
};

QJsonObject dateMapJson(const QMap<QString, QDateTime> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), JournalJson::formatDate(it.value()));
    return object;
}

} // namespace

QByteArray Sidecar::encode() const
{
    QJsonObject object { { QStringLiteral("version"), version },
                         { QStringLiteral("meta"), meta.toJson() },
                         { QStringLiteral("contentHash"), contentHash },
                         { QStringLiteral("byteSize"), byteSize } };
    if (archiveName)
        object.insert(QStringLiteral("archiveName"), *archiveName);
    return JournalJson::encode(object);
}

Expected<Sidecar, QString> Sidecar::decode(const QByteArray &data)
{
    auto object = parseObject(data);
    if (!object)
        return unexpected(object.error());
    Reader reader(*object);
    Sidecar sidecar;
    sidecar.version = int(reader.integer(QStringLiteral("version")));
    const QJsonObject meta = reader.object(QStringLiteral("meta"));
    sidecar.contentHash = reader.text(QStringLiteral("contentHash"));
    sidecar.byteSize = reader.integer(QStringLiteral("byteSize"));
    sidecar.archiveName = reader.optionalText(QStringLiteral("archiveName"));
    if (!reader.problem().isEmpty())
        return unexpected(reader.problem());
    auto decoded = ItemMeta::fromJson(meta);
    if (!decoded)
        return unexpected(QStringLiteral("\"meta\" does not read: ") + decoded.error());
    sidecar.meta = std::move(*decoded);
    return sidecar;
}

QByteArray Manifest::encode() const
{
    QJsonObject object { { QStringLiteral("version"), version },
                         { QStringLiteral("updatedAt"), JournalJson::formatDate(updatedAt) },
                         { QStringLiteral("itemCount"), itemCount },
                         { QStringLiteral("deviceID"), deviceID } };
    if (deviceName)
        object.insert(QStringLiteral("deviceName"), *deviceName);
    return JournalJson::encode(object);
}

Expected<Manifest, QString> Manifest::decode(const QByteArray &data)
{
    auto object = parseObject(data);
    if (!object)
        return unexpected(object.error());
    Reader reader(*object);
    Manifest manifest;
    manifest.version = int(reader.integer(QStringLiteral("version")));
    manifest.updatedAt = reader.date(QStringLiteral("updatedAt"));
    manifest.itemCount = reader.integer(QStringLiteral("itemCount"));
    manifest.deviceID = reader.text(QStringLiteral("deviceID"));
    manifest.deviceName = reader.optionalText(QStringLiteral("deviceName"));
    if (!reader.problem().isEmpty())
        return unexpected(reader.problem());
    return manifest;
}

QByteArray MirrorCollection::encode() const
{
    return JournalJson::encode(QJsonObject { { QStringLiteral("relativePath"), relativePath },
                                             { QStringLiteral("metadata"), metadata.toJson() } });
}

Expected<MirrorCollection, QString> MirrorCollection::decode(const QByteArray &data)
{
    auto object = parseObject(data);
    if (!object)
        return unexpected(object.error());
    Reader reader(*object);
    MirrorCollection collection;
    collection.relativePath = reader.text(QStringLiteral("relativePath"));
    const QJsonObject metadata = reader.object(QStringLiteral("metadata"));
    if (!reader.problem().isEmpty())
        return unexpected(reader.problem());
    auto decoded = CollectionMetadata::fromJson(metadata);
    if (!decoded)
        return unexpected(QStringLiteral("\"metadata\" does not read: ") + decoded.error());
    collection.metadata = std::move(*decoded);
    return collection;
}

QByteArray State::encode() const
{
    // Written straight from the maps, which keep their keys in the order the
    // journal's encoder sorts them, giving its bytes: the state is saved many
    // times during a long pass, and going through JSON objects made each save
    // cost time growing with the square of the library's size.
    constexpr LibraryJson::WriteOptions options { .compact = true, .escapeSlashes = true };
    QByteArray out;
    out.reserve(256 + 160 * itemMetaHash.size() + 200 * (archives ? archives->size() : 0)
                + 80 * (retiredArchives ? retiredArchives->size() : 0) + 80 * tombstones.size());
    bool firstMember = true;
    const auto member = [&](const char *key) {
        out += firstMember ? "{\"" : ",\"";
        firstMember = false;
        out += key;
        out += "\":";
    };
    const auto text = [&](const QString &value) { LibraryJson::appendString(out, value, options); };
    const auto map = [&](const auto &entries, const auto &writeValue) {
        out += '{';
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it != entries.begin())
                out += ',';
            text(it.key());
            out += ':';
            writeValue(it.value());
        }
        out += '}';
    };
    // A pass retires and removes many items within one second: each second
    // is formatted once.
    QHash<qint64, QByteArray> formatted;
    const auto date = [&](const QDateTime &value) {
        if (!value.isValid()) {
            text(JournalJson::formatDate(value));
            return;
        }
        const qint64 msecs = value.toMSecsSinceEpoch();
        const qint64 second = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
        auto found = formatted.constFind(second);
        if (found == formatted.cend()) {
            QByteArray bytes;
            LibraryJson::appendString(bytes, JournalJson::formatDate(value), options);
            found = formatted.insert(second, bytes);
        }
        out += *found;
    };

    if (archives) {
        member("archives");
        map(*archives, [&](const MirroredArchive &archive) {
            out += "{\"byteSize\":" + QByteArray::number(archive.byteSize) + ",\"contentHash\":";
            text(archive.contentHash);
            if (archive.fingerprint) {
                out += ",\"fingerprint\":";
                text(*archive.fingerprint);
            }
            out += ",\"name\":";
            text(archive.name);
            out += '}';
        });
    }
    member("collectionHash");
    map(collectionHash, text);
    if (crawlManifests) {
        member("crawlManifests");
        map(*crawlManifests, [&](const MirroredCrawlManifest &crawl) {
            out += "{\"fingerprint\":";
            text(crawl.fingerprint);
            out += ",\"sessionID\":";
            text(crawl.sessionID);
            out += '}';
        });
    }
    member("foldersHash");
    text(foldersHash);
    member("itemMetaHash");
    map(itemMetaHash, text);
    if (lastManifestWriteAt) {
        member("lastManifestWriteAt");
        date(*lastManifestWriteAt);
    }
    if (massRemovalSuspicion) {
        member("massRemovalSuspicion");
        out += JournalJson::encode(massRemovalSuspicion->toJson());
    }
    if (retiredArchives) {
        member("retiredArchives");
        map(*retiredArchives, date);
    }
    member("tombstones");
    map(tombstones, date);
    member("version");
    out += QByteArray::number(version);
    out += '}';
    return out;
}

Expected<State, QString> State::decode(const QByteArray &data)
{
    auto object = parseObject(data);
    if (!object)
        return unexpected(object.error());
    Reader reader(*object);
    State state;
    state.version = int(reader.integer(QStringLiteral("version")));
    state.itemMetaHash = reader.textMap(QStringLiteral("itemMetaHash"));
    state.collectionHash = reader.textMap(QStringLiteral("collectionHash"));
    state.foldersHash = reader.text(QStringLiteral("foldersHash"));
    state.tombstones = reader.dateMapOf(QStringLiteral("tombstones"), reader.object(QStringLiteral("tombstones")));
    if (auto crawls = reader.optionalObject(QStringLiteral("crawlManifests"))) {
        QMap<QString, MirroredCrawlManifest> map;
        for (auto it = crawls->begin(); it != crawls->end(); ++it) {
            Reader entry(it->toObject());
            map.insert(it.key(), { entry.text(QStringLiteral("fingerprint")), entry.text(QStringLiteral("sessionID")) });
            if (!it->isObject() || !entry.problem().isEmpty())
                reader.fail(QStringLiteral("\"crawlManifests\" holds an entry that does not read"));
        }
        state.crawlManifests = map;
    }
    if (auto archives = reader.optionalObject(QStringLiteral("archives"))) {
        QMap<QString, MirroredArchive> map;
        for (auto it = archives->begin(); it != archives->end(); ++it) {
            Reader entry(it->toObject());
            MirroredArchive archive { entry.text(QStringLiteral("name")), entry.text(QStringLiteral("contentHash")),
                                      entry.integer(QStringLiteral("byteSize")),
                                      entry.optionalText(QStringLiteral("fingerprint")) };
            if (!it->isObject() || !entry.problem().isEmpty())
                reader.fail(QStringLiteral("\"archives\" holds an entry that does not read"));
            map.insert(it.key(), archive);
        }
        state.archives = map;
    }
    if (auto retired = reader.optionalObject(QStringLiteral("retiredArchives")))
        state.retiredArchives = reader.dateMapOf(QStringLiteral("retiredArchives"), *retired);
    state.lastManifestWriteAt = reader.optionalDate(QStringLiteral("lastManifestWriteAt"));
    if (auto suspicion = reader.optionalObject(QStringLiteral("massRemovalSuspicion"))) {
        auto decoded = MirrorPolicy::MassRemovalSuspicion::fromJson(*suspicion);
        if (decoded)
            state.massRemovalSuspicion = *decoded;
        else
            reader.fail(QStringLiteral("\"massRemovalSuspicion\" does not read: ") + decoded.error());
    }
    if (!reader.problem().isEmpty())
        return unexpected(reader.problem());
    return state;
}

QByteArray encodeTombstones(const QMap<QString, QDateTime> &tombstones)
{
    return JournalJson::encode(dateMapJson(tombstones));
}

Expected<QMap<QString, QDateTime>, QString> decodeTombstones(const QByteArray &data)
{
    auto object = parseObject(data);
    if (!object)
        return unexpected(object.error());
    Reader reader(*object);
    auto map = reader.dateMapOf(QStringLiteral("tombstones"), *object);
    if (!reader.problem().isEmpty())
        return unexpected(reader.problem());
    return map;
}

QByteArray encodeTextList(const QStringList &texts)
{
    return compact(QJsonArray::fromStringList(texts));
}

Expected<QStringList, QString> decodeTextList(const QByteArray &data)
{
    auto value = parse(data);
    if (!value)
        return unexpected(value.error());
    if (!value->isArray())
        return unexpected(QStringLiteral("not a JSON array"));
    QStringList texts;
    for (const QJsonValue &entry : value->toArray()) {
        if (!entry.isString())
            return unexpected(QStringLiteral("an entry is not text"));
        texts.append(entry.toString());
    }
    return texts;
}

} // namespace MirrorRecords
