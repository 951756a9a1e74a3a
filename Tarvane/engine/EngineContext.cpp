// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EngineContext.h"

#include "StagingFiles.h"

#include <QFileInfo>

#include <algorithm>

// Sets up the shared state and carries the steps the engine's classes have in common: saving
// state, uploading this device's own JSON records and reporting activity. Each successful save
// opens a new generation of the record log, which resumes here from the generation in the loaded
// state. Members are initialised in declaration order, so the clock reads the `state` parameter
// before it is moved from, while later members must use `this->state`.
EngineContext::EngineContext(QString deviceID, QString deviceName, QString platform,
    std::shared_ptr<SyncTransport> transport, std::shared_ptr<SyncApplier> applier, QString stateURL,
    QString stagingDirectory, const SyncEngineTuning &tuning, std::shared_ptr<SyncClock> time, SyncState state,
    bool stateWasLegacy)
    : deviceID(std::move(deviceID))
    , deviceName(std::move(deviceName))
    , platform(std::move(platform))
    , transport(std::move(transport))
    , applier(std::move(applier))
    , stateURL(std::move(stateURL))
    , stagingDirectory(std::move(stagingDirectory))
    , time(std::move(time))
    , clock(this->deviceID, state.clock, this->time)
    , tuning(tuning)
    , state(std::move(state))
    , stateWasLegacy(stateWasLegacy)
    , opsPath(JournalPaths::ops())
    , payloadsPath(JournalPaths::payloads())
    , acksPath(JournalPaths::acks())
    , devicesPath(JournalPaths::devices())
    , epochFilePath(JournalPaths::epochFile())
    , epochBarrierMillis(this->state.epochBarrierMillis.value_or(0))
    , recordLog(this->stateURL)
{
    // A file in an older layout is written anew by the first record.
    recordLog.resume(this->state.recordLogGeneration, stateWasLegacy ? 0 : QFileInfo(this->stateURL).size());
}

EngineContext::Status EngineContext::saveState()
{
    // Counted on from the log in use, not from the state alone: a state made
    // afresh (an erase) must not take up a number an older log still has.
    const qint64 previous = state.recordLogGeneration;
    // With 4 in the state and 7 in the log the new number is 8. It is set before saving because
    // the file itself must carry it; a failed save puts 4 back, and the log goes on in its old
    // generation.
    state.recordLogGeneration = std::max(previous, recordLog.generation()) + 1;
    if (auto saved = state.save(stateURL); !saved) {
        state.recordLogGeneration = previous;
        return unexpected(SyncEngineFailure::file(saved.error()));
    }
    recordLog.startGeneration(state.recordLogGeneration, QFileInfo(stateURL).size());
    recordsSinceFlush = 0;
    return true;
}

void EngineContext::report(Held &held, const SyncActivity &activity)
{
    // A copy of the shared pointer keeps the handler alive while it runs unlocked, even if another
    // one is set meanwhile.
    const auto handler = activityHandler;
    if (!handler || !*handler)
        return;
    unlocked(held, [&] { (*handler)(activity); });
}

EngineContext::Status EngineContext::uploadOwnRecord(Held &held, const QString &stagingName, const QByteArray &content,
                                                     const RemotePath &folder)
{
    const QString staging = stagingPath(stagingName);
    if (auto written = StagingFiles::write(staging, content); !written)
        return unexpected(SyncEngineFailure::file(written.error()));
    auto remote = folder.appending(deviceID + QLatin1String(".json"));
    if (!remote) {
        StagingFiles::remove(staging);
        return unexpected(SyncEngineFailure(remote.error()));
    }
    auto uploaded = unlocked(held, [&] {
        auto result = transport->upload(staging, *remote, true);
        // Deleted after a failed upload too; a retry writes the file afresh from `content`.
        StagingFiles::remove(staging);
        return result;
    });
    if (!uploaded)
        return unexpected(SyncEngineFailure(uploaded.error()));
    return true;
}
