// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LocalStateStore.h"

#include "RecordLog.h"
#include "StagingFiles.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The state file is the engine's own, and a large library's first seeding
// queues one operation per item: allow far more than any journal record.
constexpr qint64 stateFileCap = qint64(1) << 30;

// lstat does not follow links, so a dangling symbolic link counts as something there. An lstat
// that fails for whatever reason counts as nothing.
bool somethingAt(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

// Starts from a fresh state and replaces it only when the file decodes and carries the same device
// ID, so each failure path ends with something the engine can run on.
LocalStateStore::Loaded LocalStateStore::load(const QString &deviceID, const QString &stateURL)
{
    Loaded loaded { SyncState(deviceID) };
    auto bytes = readWholeFile(stateURL, stateFileCap);
    // A read error is turned into a decode error, so the one check below covers both.
    auto decoded = bytes ? SyncState::decode(*bytes) : Expected<SyncState, QString>(unexpected(bytes.error()));
    if (!decoded) {
        // A missing file is the normal first start: no warning, and nothing for setAside to keep.
        if (somethingAt(stateURL)) {
            Log::warning(QStringLiteral("SyncEngine: state file exists but failed to load (") + decoded.error()
                + QStringLiteral(") — starting FRESH, full journal re-apply ahead"));
            loaded.unusableFileExists = true;
        }
    } else if (decoded->deviceID != deviceID) {
        Log::warning(QStringLiteral("SyncEngine: state deviceID ") + decoded->deviceID + QStringLiteral(" ≠ ")
            + deviceID + QStringLiteral(" — discarding stale state"));
        loaded.unusableFileExists = true;
    } else {
        loaded.state = std::move(*decoded);
        loaded.usable = true;
    }
    // Logged records continue the state file they were written after, so they are never replayed
    // onto a fresh state.
    if (loaded.usable)
        loaded.replayedLog = RecordLog::replay(loaded.state, stateURL).found;
    // Has to be read before the next line overwrites the version: a file of version 1 gives true
    // here and leaves as version 2.
    loaded.wasLegacy = loaded.state.version < 2;
    loaded.state.version = 2;
    return loaded;
}

void LocalStateStore::setAside(const QString &stateURL, const QDateTime &now)
{
    const QString base
        = stateURL + QLatin1String(".unused-") + now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // rename replaces an existing target, so a free name is sought first: the base, then base-2,
    // base-3 and so on. Two files set aside within one second both survive.
    QString target = base;
    for (int n = 2; somethingAt(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (std::rename(QFile::encodeName(stateURL).constData(), QFile::encodeName(target).constData()) != 0) {
        Log::warning(QStringLiteral("SyncEngine: could not keep the unusable state file as %1; the next save "
                                    "replaces it")
                         .arg(QFileInfo(target).fileName()));
        return;
    }
    Log::warning(QStringLiteral("SyncEngine: kept the unusable state file as %1").arg(QFileInfo(target).fileName()));
}

void LocalStateStore::sweepLeftovers(const QString &stagingDirectory, const SyncState &state)
{
    QSet<QString> wanted;
    for (const SyncState::OutboxEntry &entry : state.outbox) {
        if (entry.payloadStagingName)
            wanted.insert(*entry.payloadStagingName);
    }
    // Hidden and System are asked for because entryList otherwise leaves out dot files and entries
    // such as broken links.
    const QStringList names
        = QDir(stagingDirectory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    qsizetype removed = 0;
    for (const QString &name : names) {
        if (!StagingFiles::isLeftover(name, wanted))
            continue;
        StagingFiles::remove(stagingDirectory + QLatin1Char('/') + name);
        ++removed;
    }
    if (removed > 0)
        Log::cleanup(QStringLiteral("SyncEngine: removed %1 leftover staging file(s)").arg(removed));
}

void LocalStateStore::raiseContentMarkFloor(const QString &subjectID, const QDateTime &date)
{
    m_context.state.raiseContentMarkFloor(subjectID, date);
}

bool LocalStateStore::isAboveContentMarkFloor(const SyncOp &op) const
{
    const auto &floors = m_context.state.contentMarkFloors;
    const auto it = floors.constFind(op.subjectID);
    // The comparison is strict: content dated exactly at a deletion's floor does not count as
    // newer than the deletion.
    return it == floors.cend() || op.subjectUpdatedAt > *it;
}
