// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/transport/SyncTransport.h"

#include "platform/core/Expected.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>

// The decisions of the cloud mirror that depend on nothing but their
// arguments: which device writes the backup, how item archives are named in
// it, how a folder change is noticed without reading files, how deletion
// records merge, which mirrored items go and when a large removal must wait
// for confirmation, and when periodic work is due. Nothing here reads a clock.
namespace MirrorPolicy {

inline constexpr qint64 manifestRefreshInterval = 86400;
inline constexpr qint64 massRemovalConfirmationDelay = 600;
inline constexpr qint64 fullPassInterval = 900;
inline constexpr qint64 incompletePassRetryInterval = 120;

struct WriterDecision {
    enum class Kind { blockedByActiveWriter, write, takeOverStaleWriter, remoteBackupDeleted };
    Kind kind = Kind::write;
    QString deviceID; // the active writer when blocked

    friend bool operator==(const WriterDecision &, const WriterDecision &) = default;
};

struct FileStat {
    QString relativePath; // "/"-separated, below the item folder
    qint64 byteSize = 0;
    double modifiedAt = 0; // content change, seconds since 1970
    double changedAt = 0; // attribute change, seconds since 1970

    friend bool operator==(const FileStat &, const FileStat &) = default;
};

struct MassRemovalSuspicion {
    QDateTime firstSeenAt;
    QSet<QString> uuids;

    QJsonObject toJson() const;
    static Expected<MassRemovalSuspicion, QString> fromJson(const QJsonObject &object);
    friend bool operator==(const MassRemovalSuspicion &, const MassRemovalSuspicion &) = default;
};

struct GuardedRemoval {
    QSet<QString> remove;
    std::optional<MassRemovalSuspicion> suspicion; // none clears a stored one

    friend bool operator==(const GuardedRemoval &, const GuardedRemoval &) = default;
};

WriterDecision writerDecision(const QString &ownDeviceID, const std::optional<QString> &recordedWriterID,
    const std::optional<QDateTime> &recordedWriteTime, bool hasMirroredBefore, qint64 stalenessLimitSeconds,
    const QDateTime &now);

// "<uuid>-<first 16 of hash>.aar", both lower-cased.
QString backupFileName(const QString &itemUUID, const QString &contentHash);
// "<uuid>.aar", the form without the hash.
QString legacyBackupFileName(const QString &itemUUID);
QString resolveBackupFileName(const std::optional<QString> &recordedName, const QString &itemUUID);

// "v1-<count>-<bytes>-<latest modified>-<latest changed>", the top-level
// "meta.json" left out.
QString folderFingerprint(const QList<FileStat> &files);

QMap<QString, QDateTime> mergeTombstones(
    const QMap<QString, QDateTime> &base, const QMap<QString, QDateTime> &incoming);

QSet<QString> removalCandidates(const QStringList &mirroredIDs, const QSet<QString> &presentIDs);
bool isMassRemoval(qint64 candidateCount, qint64 totalMirrored);
GuardedRemoval guardRemoval(const QSet<QString> &candidates, qint64 totalMirrored, qint64 presentCount,
    const std::optional<MassRemovalSuspicion> &stored, const QDateTime &now, qint64 confirmationDelaySeconds);

// True for the transport's notFound error, whatever text it carries.
template <typename AnyError> bool isNotFound(const AnyError &error)
{
    if constexpr (std::is_same_v<std::decay_t<AnyError>, TransportError>)
        return error.kind() == TransportError::Kind::notFound;
    else
        return false;
}

bool isDue(const std::optional<QDateTime> &lastRun, const QDateTime &now, qint64 intervalSeconds);
bool fullPassDue(bool requested, bool otherRequest, const std::optional<QDateTime> &lastFullPass,
    bool lastPassIncomplete, const QDateTime &now);

} // namespace MirrorPolicy
