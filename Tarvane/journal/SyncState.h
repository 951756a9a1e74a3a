// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "HLCClock.h"
#include "SyncOp.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// Everything a device keeps about its own progress in the journal. One JSON
// file on the device (never in the shared folder), written whole and
// atomically. Older files load with defaults for the keys they lack.
struct SyncState {
    struct OutboxEntry {
        SyncOp op;
        std::optional<QString> payloadStagingName; // "<opID>.aar" in the staging folder

        QJsonObject toJson() const;
        static Expected<OutboxEntry, QString> fromJson(const QJsonObject &object, const QString &context);
        // The entry's JSON text. An entry never changes once it is in the
        // outbox, and the state file is written whole many times while the
        // outbox drains: each entry is encoded once and its text kept.
        QByteArray encodedJSON() const;

        friend bool operator==(const OutboxEntry &a, const OutboxEntry &b)
        {
            return a.op == b.op && a.payloadStagingName == b.payloadStagingName;
        }

        // Filled by encodedJSON(); copies share it. Not part of equality.
        mutable std::shared_ptr<const QByteArray> encodedCache {};
    };

    SyncState() = default;
    // The fresh state of a device.
    explicit SyncState(QString deviceID);

    qint64 version = 2;
    QString deviceID;
    HLCClock::State clock;
    QSet<QString> appliedOpNames;
    QMap<QString, QString> lastSyncedMetaHash;
    QMap<QString, QString> lastSyncedContentHash;
    QMap<QString, QString> lastSyncedMetaOpName;
    QMap<QString, QString> lastSyncedContentOpName;
    QList<OutboxEntry> outbox;
    QSet<QString> knownPeerDeviceIDs;
    QSet<QString> pendingSeedPeerIDs;
    QSet<QString> gcSkippedStalePeers;
    QMap<QString, QDateTime> deletedSubjects;
    QMap<QString, QDateTime> contentMarkFloors;
    std::optional<QString> journalEpochID;
    std::optional<quint64> epochBarrierMillis;
    qint64 metaReofferGeneration = 0;
    // Records made after this state was written go to a log beside the
    // file, named by this number; each write of the whole state starts the
    // next one (see RecordLog).
    qint64 recordLogGeneration = 0;

    // Queues a recorded operation: at the end of the outbox, with the
    // tombstone and content mark floor its kind moves.
    void appendRecorded(OutboxEntry entry);
    // A later date raises the subject's floor; an equal or earlier one does not.
    void raiseContentMarkFloor(const QString &subjectID, const QDateTime &date);

    QJsonObject toJson() const;
    QByteArray encoded() const;
    static Expected<SyncState, QString> fromJson(const QJsonObject &object);
    static Expected<SyncState, QString> decode(const QByteArray &data);

    // Creates the file's folder when missing and replaces the file in one step;
    // on failure the previous file stays. The file and the folder it creates
    // are private to the user.
    Expected<bool, QString> save(const QString &filePath) const;
    static Expected<SyncState, QString> load(const QString &filePath);

    friend bool operator==(const SyncState &, const SyncState &) = default;

private:
    QJsonObject toJson(const QJsonValue &outboxValue) const;
};
