// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncManagerServices.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/collections/SmartCollectionMigration.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include "platform/core/Settings.h"
#include "platform/identity/DeviceIdentity.h"

#include <QSysInfo>

namespace {

// A timer whose every wait is `scale` times as long.
class ScaledTimer final : public SingleShotTimer
{
public:
    explicit ScaledTimer(double scale) : m_scale(scale), m_timer(SingleShotTimer::make()) {}
    void start(std::chrono::milliseconds timeout, std::function<void()> fire) override
    {
        // The product is cut to whole milliseconds: at a scale of 0.01 a wait of 8000 ms becomes
        // 80 ms, and one of 50 ms becomes 0.
        m_timer->start(std::chrono::milliseconds(qint64(double(timeout.count()) * m_scale)), std::move(fire));
    }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    double m_scale;
    std::unique_ptr<SingleShotTimer> m_timer;
};

// PELLORIN_SYNC_TIME_SCALE (between 0 and 1) shortens the manager's waits and
// the journal's confirmation of an empty folder, so that a test of whole
// programs sharing a folder sees their first minutes in seconds. 1 unset.
double timeScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("PELLORIN_SYNC_TIME_SCALE").toDouble(&ok);
    // Unset or unreadable text, 0, negative numbers, NaN and anything from 1 up all give 1, so the
    // variable can shorten waits but never lengthen them.
    return ok && scale > 0 && scale < 1 ? scale : 1;
}

} // namespace

// Fields not assigned here keep the defaults of the struct; createApplier and createMirror have
// none and stay empty until the program fills them.
SyncManagerServices SyncManagerServices::standard()
{
    SyncManagerServices services;
    services.settings = &Settings::shared();
    services.deviceIdentity = [] { return DeviceIdentity::current(); };
    services.hostName = [] { return QSysInfo::machineHostName(); };
    // The timers and the journal's confirmation interval shrink by the same factor, which keeps
    // their proportion. At a scale of 1 the plain timer factory stays in place.
    if (const double scale = timeScale(); scale < 1) {
        services.timers = [scale] { return std::make_unique<ScaledTimer>(scale); };
        services.engineTuning.wipeConfirmationInterval *= scale;
    }
    services.createEngine = [](const SyncEngineSetup &setup) -> Expected<std::shared_ptr<SyncManagerEngine>, QString> {
        auto engine = SyncEngine::create(setup.deviceID, setup.deviceName, setup.platform, setup.transport,
            setup.applier, setup.stateURL, setup.stagingDirectory, setup.tuning,
            setup.clock ? setup.clock : SyncClock::system());
        if (!engine)
            return unexpected(engine.error().message());
        // The adapter holds the engine by shared pointer because recordingEngine() hands the same
        // engine to the change recorder, which may then share its ownership.
        return std::shared_ptr<SyncManagerEngine>(
            std::make_shared<SyncEngineAdapter>(std::shared_ptr<SyncEngine>(std::move(*engine))));
    };
    services.attachRecorder = [](const std::shared_ptr<SyncEngine> &engine, std::function<void(double)> requestCycle) {
        // The cast gives null when the installed recorder is of another type; there is then
        // nothing to hook an engine to.
        auto *recorder = dynamic_cast<EngineChangeRecorder *>(&SyncChangeRecorder::shared());
        if (!recorder)
            return;
        if (!engine) {
            recorder->detachEngine();
            return;
        }
        // Set before the engine is attached, so that a change recorded straight afterwards already
        // finds a way to ask for a cycle. Delays arrive in milliseconds and leave in seconds: 1500
        // becomes 1.5.
        recorder->setCycleScheduler([requestCycle](std::chrono::milliseconds delay) {
            if (requestCycle)
                requestCycle(double(delay.count()) / 1000.0);
        });
        recorder->attachEngine(engine);
    };
    services.recordContentRequest = [](const QString &uuid) { SyncChangeRecorder::shared().recordContentRequest(uuid); };
    services.reloadCollections = [](std::function<void()> done) {
        CollectionManager::shared().reloadCollections(std::move(done));
    };
    services.replayPendingMigrationRecords = [] { SmartCollectionMigration::replayPendingMigrationSyncRecords(); };
    return services;
}
