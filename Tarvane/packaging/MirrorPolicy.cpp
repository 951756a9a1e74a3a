// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MirrorPolicy.h"

#include "Tarvane/journal/JournalJson.h"

#include <QLocale>

#include <algorithm>

namespace MirrorPolicy {
namespace {

// Decides from the arguments alone and keeps no state, so the caller must store what comes back,
// above all the suspicion from guardRemoval, and pass it in again on the next pass. A removal runs
// from removalCandidates to guardRemoval, which asks isMassRemoval whether the set may go at once
// or has to wait. Ages are measured here in fractional seconds, negative when `to` lies before
// `from`.
double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

// The shortest text that reads back as the same double, always with a
// fraction part: 1001 -> "1001.0", 1000.25 -> "1000.25".
QString shortestDecimal(double value)
{
    // The 'f' format keeps large second counts out of exponent notation. Whole numbers come out
    // without a point, hence the check that follows.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

} // namespace

QJsonObject MassRemovalSuspicion::toJson() const
{
    // A QSet has no stable order; sorting makes equal suspicions give equal JSON.
    QStringList list(uuids.begin(), uuids.end());
    std::sort(list.begin(), list.end());
    return QJsonObject { { QStringLiteral("firstSeenAt"), JournalJson::formatDate(firstSeenAt) },
        { QStringLiteral("uuids"), QJsonArray::fromStringList(list) } };
}

Expected<MassRemovalSuspicion, QString> MassRemovalSuspicion::fromJson(const QJsonObject &object)
{
    LibraryJson::ObjectReader reader(object);
    MassRemovalSuspicion suspicion;
    suspicion.firstSeenAt = JournalJson::readDate(reader, QStringLiteral("firstSeenAt"));
    const QStringList list = reader.stringList(QStringLiteral("uuids"));
    if (!reader.ok())
        return unexpected(reader.error());
    // Repeated ids in the stored list collapse into one here.
    suspicion.uuids = QSet<QString>(list.begin(), list.end());
    return suspicion;
}

WriterDecision writerDecision(const QString &ownDeviceID, const std::optional<QString> &recordedWriterID,
    const std::optional<QDateTime> &recordedWriteTime, bool hasMirroredBefore, qint64 stalenessLimitSeconds,
    const QDateTime &now)
{
    using Kind = WriterDecision::Kind;
    // Half a record counts as none. Whether that means a first backup or a deleted one depends on
    // this device having mirrored before.
    if (!recordedWriterID || !recordedWriteTime)
        return { hasMirroredBefore ? Kind::remoteBackupDeleted : Kind::write, {} };
    if (*recordedWriterID == ownDeviceID)
        return { Kind::write, {} };
    // The limit is inclusive: with 600 seconds, an age of 600.0 still blocks and 600.001 allows a
    // takeover. A write time ahead of `now` gives a negative age and so blocks too.
    if (secondsBetween(*recordedWriteTime, now) <= static_cast<double>(stalenessLimitSeconds))
        return { Kind::blockedByActiveWriter, *recordedWriterID };
    return { Kind::takeOverStaleWriter, {} };
}

QString backupFileName(const QString &itemUUID, const QString &contentHash)
{
    // The hash part gives changed contents a new name instead of reusing the old one. A hash
    // shorter than 16 characters is used whole.
    return itemUUID.toLower() + QLatin1Char('-') + contentHash.left(16).toLower() + QLatin1String(".aar");
}

QString legacyBackupFileName(const QString &itemUUID)
{
    return itemUUID.toLower() + QLatin1String(".aar");
}

QString resolveBackupFileName(const std::optional<QString> &recordedName, const QString &itemUUID)
{
    // A recorded name counts only if it belongs to this item. A recorded "<uuid>.aar" fails the
    // prefix test, yet the fallback builds that same name.
    if (recordedName && recordedName->startsWith(itemUUID.toLower() + QLatin1Char('-'))
        && recordedName->endsWith(QLatin1String(".aar")))
        return *recordedName;
    return legacyBackupFileName(itemUUID);
}

QString folderFingerprint(const QList<FileStat> &files)
{
    qint64 count = 0;
    qint64 bytes = 0;
    double latestModified = 0;
    double latestChanged = 0;
    for (const FileStat &file : files) {
        if (file.relativePath == QLatin1String("meta.json"))
            continue;
        ++count;
        bytes += file.byteSize;
        latestModified = std::max(latestModified, file.modifiedAt);
        latestChanged = std::max(latestChanged, file.changedAt);
    }
    // Files of 10 and 20 bytes, modified at 1000.25 and 1001 and changed at 1001 and 1002, give
    // "v1-2-30-1001.0-1002.0"; an empty list gives "v1-0-0-0.0-0.0".
    return QStringLiteral("v1-%1-%2-%3-%4")
        .arg(count)
        .arg(bytes)
        .arg(shortestDecimal(latestModified), shortestDecimal(latestChanged));
}

QMap<QString, QDateTime> mergeTombstones(const QMap<QString, QDateTime> &base, const QMap<QString, QDateTime> &incoming)
{
    QMap<QString, QDateTime> merged = base;
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        const auto existing = merged.constFind(it.key());
        // The later time wins, and on a tie the incoming entry is taken.
        if (existing == merged.constEnd() || !(it.value() < existing.value()))
            merged.insert(it.key(), it.value());
    }
    return merged;
}

QSet<QString> removalCandidates(const QStringList &mirroredIDs, const QSet<QString> &presentIDs)
{
    QSet<QString> candidates;
    for (const QString &id : mirroredIDs) {
        if (!presentIDs.contains(id))
            candidates.insert(id);
    }
    return candidates;
}

bool isMassRemoval(qint64 candidateCount, qint64 totalMirrored)
{
    // Both tests must hold: 21 of 41 is a mass removal (42 > 41), 21 of 42 is not, and neither is
    // 20 of 20.
    return candidateCount > 20 && candidateCount * 2 > totalMirrored;
}

GuardedRemoval guardRemoval(const QSet<QString> &candidates, qint64 totalMirrored, qint64 presentCount,
    const std::optional<MassRemovalSuspicion> &stored, const QDateTime &now, qint64 confirmationDelaySeconds)
{
    // An ordinary removal goes ahead at once, and its absent suspicion clears a stored one.
    if (!isMassRemoval(candidates.size(), totalMirrored))
        return { candidates, std::nullopt };
    // Removes nothing and starts the wait at `now` with the present candidates.
    const GuardedRemoval fresh { {}, MassRemovalSuspicion { now, candidates } };
    if (!stored)
        return fresh;
    // Handing back the stored suspicion unchanged keeps its first time, so repeated passes don't
    // restart the wait. With nothing present at all, no waiting time confirms the removal.
    if (presentCount <= 0 || secondsBetween(stored->firstSeenAt, now) < static_cast<double>(confirmationDelaySeconds))
        return { {}, stored };
    // Only ids suspected then and still missing now are confirmed: stored {A, B, C} with
    // candidates {B, C, D} removes B and C, while D is left to a later pass.
    const QSet<QString> confirmed = QSet<QString>(stored->uuids).intersect(candidates);
    if (confirmed.isEmpty())
        return fresh;
    return { confirmed, std::nullopt };
}

bool isDue(const std::optional<QDateTime> &lastRun, const QDateTime &now, qint64 intervalSeconds)
{
    return !lastRun || secondsBetween(*lastRun, now) >= static_cast<double>(intervalSeconds);
}

bool fullPassDue(bool requested, bool otherRequest, const std::optional<QDateTime> &lastFullPass,
    bool lastPassIncomplete, const QDateTime &now)
{
    if (requested || otherRequest)
        return true;
    if (!lastFullPass)
        return true;
    // After 300 seconds an incomplete pass is due again (120), a complete one is not (900).
    const qint64 interval = lastPassIncomplete ? incompletePassRetryInterval : fullPassInterval;
    return secondsBetween(*lastFullPass, now) >= static_cast<double>(interval);
}

} // namespace MirrorPolicy
