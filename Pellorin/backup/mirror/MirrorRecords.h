// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "Tarvane/packaging/MirrorPolicy.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

// The files of the library's copy in the sync folder and the local state that
// remembers what was last put there. Every record is written compact with
// sorted keys and whole-second dates, so equal content hashes alike; a missing
// optional member reads as absent, a missing required one refuses the record.
namespace MirrorRecords {

// An item's sidecar: its metadata and the archive that holds its files.
struct Sidecar {
    int version = 1;
    ItemMeta meta;
    QString contentHash;
    qint64 byteSize = 0;
    std::optional<QString> archiveName;

    QByteArray encode() const;
    static Expected<Sidecar, QString> decode(const QByteArray &data);
};

// "library.json": the one device that writes the copy.
struct Manifest {
    int version = 1;
    QDateTime updatedAt;
    qint64 itemCount = 0;
    QString deviceID;
    std::optional<QString> deviceName;

    QByteArray encode() const;
    static Expected<Manifest, QString> decode(const QByteArray &data);
};

struct MirrorCollection {
    QString relativePath; // below Collections, "/"-joined
    CollectionMetadata metadata;

    QByteArray encode() const;
    static Expected<MirrorCollection, QString> decode(const QByteArray &data);
};

struct MirroredArchive {
    QString name;
    QString contentHash;
    qint64 byteSize = 0;
    std::optional<QString> fingerprint;

    friend bool operator==(const MirroredArchive &, const MirroredArchive &) = default;
};

struct MirroredCrawlManifest {
    QString fingerprint;
    QString sessionID;

    friend bool operator==(const MirroredCrawlManifest &, const MirroredCrawlManifest &) = default;
};

// The local state file.
struct State {
    int version = 1;
    QMap<QString, QString> itemMetaHash;
    QMap<QString, QString> collectionHash;
    QString foldersHash;
    QMap<QString, QDateTime> tombstones;
    std::optional<QMap<QString, MirroredCrawlManifest>> crawlManifests;
    std::optional<QMap<QString, MirroredArchive>> archives;
    std::optional<QMap<QString, QDateTime>> retiredArchives;
    std::optional<QDateTime> lastManifestWriteAt;
    std::optional<MirrorPolicy::MassRemovalSuspicion> massRemovalSuspicion;

    QByteArray encode() const;
    static Expected<State, QString> decode(const QByteArray &data);
};

// Tombstones as "tombstones.json" holds them: uuid -> removal date.
QByteArray encodeTombstones(const QMap<QString, QDateTime> &tombstones);
Expected<QMap<QString, QDateTime>, QString> decodeTombstones(const QByteArray &data);

// A list of texts as one compact JSON array.
QByteArray encodeTextList(const QStringList &texts);
Expected<QStringList, QString> decodeTextList(const QByteArray &data);

} // namespace MirrorRecords
