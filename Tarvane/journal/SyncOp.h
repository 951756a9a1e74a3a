// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "HLC.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One change of the library, recorded by one device and read by all others:
// one JSON file "syncv1/ops/<stamp>.json" in the journal, and in the outbox
// until it is uploaded.
struct SyncOp {
    enum class Kind {
        itemUpsert,
        itemDelete,
        itemAddedToCollection,
        itemRemovedFromCollection,
        collectionUpsert,
        collectionDelete,
        collectionRename,
        folderUpsert,
        folderDelete,
        contentRequest,
        crawlManifestUpsert,
    };
    static QString kindText(Kind kind);
    static std::optional<Kind> kindFromText(const QString &text);

    // The item archive that goes with an operation.
    struct PayloadRef {
        QString path; // "syncv1/payloads/<stamp>.aar"; readers use the last component
        QString contentHash; // SHA-256 of the archive file, 64 lower-case hex digits
        qint64 byteSize = 0;

        QJsonObject toJson() const;
        static Expected<PayloadRef, QString> fromJson(const QJsonObject &object);
        friend bool operator==(const PayloadRef &, const PayloadRef &) = default;
    };

    SyncOp() = default;
    SyncOp(QString opID, HLC hlc, QString deviceID, Kind kind, QString subjectID, QDateTime subjectUpdatedAt,
        QByteArray metaJSON, std::optional<PayloadRef> payloadRef = std::nullopt,
        std::optional<QString> parentHash = std::nullopt);

    qint64 schemaVersion = 1;
    QString opID;
    HLC hlc;
    QString deviceID;
    Kind kind = Kind::itemUpsert;
    QString subjectID;
    QDateTime subjectUpdatedAt;
    QByteArray metaJSON;
    std::optional<PayloadRef> payloadRef;
    std::optional<QString> parentHash;

    const QString &id() const { return opID; }
    // "<stamp>.json"
    QString fileName() const;
    // "<stamp>.aar", and its journal path "syncv1/payloads/<stamp>.aar".
    static QString payloadFileName(const HLC &stamp);
    static QString payloadPath(const HLC &stamp);

    // The stamp of a journal file name with the given extension (".json" for
    // operations, ".aar" for payloads); none for any other name.
    static std::optional<HLC> stampFromFileName(const QString &name, QLatin1String extension = QLatin1String(".json"));

    QJsonObject toJson() const;
    QByteArray encoded() const;
    static Expected<SyncOp, QString> fromJson(const QJsonObject &object);
    static Expected<SyncOp, QString> decode(const QByteArray &data);

    friend bool operator==(const SyncOp &, const SyncOp &) = default;
};
