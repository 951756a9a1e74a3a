// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramSync.h"
#include "SyncRestoreApplier.h"

#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/RestoreCounters.h"
#include "Pellorin/backup/mirror/MirrorMaintainer.h"
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/syncbridge/applier/LibrarySyncApplier.h"
#include "Pellorin/syncbridge/manager/SyncManager.h"
#include "Pellorin/syncbridge/manager/SyncQuitGuard.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/identity/DeviceIdentity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QLocale>
#include <QGuiApplication>

#include <algorithm>

namespace {

// The library's cloud backup as the sync manager drives it: the manager calls
// from its own worker and waits, so each call waits for the maintainer's
// queued work in turn.
class ProgramMirror final : public SyncMirrorMaintainer
{
public:
    explicit ProgramMirror(MirrorMaintainer::Environment environment)
        : m_transport(environment.transport), m_staging(environment.stagingDirectory),
          m_maintainer(std::make_unique<MirrorMaintainer>(std::move(environment)))
    {
    }

    MirrorPassOutcome update(bool libraryChanged, const std::optional<HLCClockState> &journalClock, bool force,
                             const Progress &progress) override
    {
        if (force)
            m_maintainer->requestFullPass();
        const MirrorMaintainer::PassOutcome outcome = m_maintainer->updateBlocking(libraryChanged, journalClock, progress);
        MirrorPassOutcome passed;
        switch (outcome.kind) {
        case MirrorMaintainer::PassOutcome::Kind::none:
            passed.kind = MirrorPassOutcome::Kind::skipped;
            break;
        case MirrorMaintainer::PassOutcome::Kind::ran:
            passed.kind = MirrorPassOutcome::Kind::completed;
            break;
        case MirrorMaintainer::PassOutcome::Kind::blocked:
            passed.kind = MirrorPassOutcome::Kind::blocked;
            passed.blockingDeviceID = outcome.deviceID;
            passed.blockingDeviceName = outcome.deviceName;
            break;
        }
        return passed;
    }

    QString restore(const Progress &progress) override
    {
        const MirrorMaintainer::RestoreCounts counts = m_maintainer->restoreBlocking(progress);
        if (counts.failed > 0)
            return QCoreApplication::translate("SyncSettingsView", "Restored %n items; %1 already current, %2 failed.",
                                               nullptr, int(counts.restored))
                .arg(QLocale().toString(counts.skipped), QLocale().toString(counts.failed));
        return QCoreApplication::translate("SyncSettingsView", "Restored %n items; %1 already current.", nullptr,
                                           int(counts.restored))
            .arg(QLocale().toString(counts.skipped));
    }

    Expected<bool, QString> deleteBackup() override { return m_maintainer->deleteBackupBlocking(); }
    void claimWriter() override { m_maintainer->claimWriter().waitForFinished(); }
    void requestFullPass() override { m_maintainer->requestFullPass(); }
    QString stagingDirectory() const override { return m_staging; }
    RemotePath backupPath() const override { return MirrorMaintainer::backupPath(); }
    std::shared_ptr<SyncTransport> transport() const override { return m_transport; }

private:
    std::shared_ptr<SyncTransport> m_transport;
    QString m_staging;
    std::unique_ptr<MirrorMaintainer> m_maintainer;
};

} // namespace

ProgramSync::ProgramSync()
{
    Settings::shared().registerDefaults({
        {SyncManager::providerKey(), QStringLiteral("off")},
        {SyncManager::folderPathKey(), QString()},
        {QStringLiteral("syncMode"), QStringLiteral("transfer")},
    });

    SyncManagerServices services = SyncManagerServices::standard();
    // One applier per configured engine, on the process-wide library services.
    services.createApplier = [](const QString &, const std::shared_ptr<ModelContainer> &container) {
        auto applier = std::make_shared<LibrarySyncApplier>(container);
        return std::optional<SyncManagerApplier>(
            SyncManagerApplier{applier, [applier] { return applier->drainContentRequests(); }});
    };
    services.createMirror = [](const std::shared_ptr<SyncTransport> &transport, const QString &stateFile,
                               const QString &stagingDirectory,
                               const std::shared_ptr<ModelContainer> &container) -> std::shared_ptr<SyncMirrorMaintainer> {
        return mirror(mirrorEnvironment(transport, stateFile, stagingDirectory, container));
    };
    // Library replacements (backup imports, cloud restores) hold mirror passes off.
    services.mirrorPause = MirrorPause{&RestoreCounters::restoreDepth, &RestoreCounters::raise, &RestoreCounters::lower};
    SyncManager::installSharedServices(std::move(services));
    SyncManager &manager = SyncManager::shared();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [&manager](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            manager.applicationBecameActive();
    });
    // A restored library is offered to the journal again.
    LibraryBackupService::shared()->environment().reseed = [&manager](bool force) { manager.runSeedTask(force); };
    // While sync applies a backlog, the list refreshes less often.
    ItemListFetchCache::shared().setCatchingUpProvider([&manager] { return manager.isCatchingUp(); });
    // A quit while sync works closes the windows, stops sync and ends once
    // its threads have: a stopped cycle may still need this thread.
    m_quitGuard = std::make_unique<SyncQuitGuard>(manager, [] {
        QApplication::closeAllWindows();
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
            return window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::Desktop
                && !window->testAttribute(Qt::WA_DontShowOnScreen);
        });
    });
}

ProgramSync::~ProgramSync()
{
    // The quit waited for sync's threads (the guard); one that came another
    // way, or ran out of patience, leaves them asked to stop and unjoined.
    SyncManager &manager = SyncManager::shared();
    manager.stop();
    if (manager.hasRunningWork())
        Log::warning(QStringLiteral("ProgramSync: sync work still running at quit"));
}

MirrorMaintainer::Environment ProgramSync::mirrorEnvironment(std::shared_ptr<SyncTransport> transport,
                                                             const QString &stateFile, const QString &stagingDirectory,
                                                             std::shared_ptr<ModelContainer> container)
{
    MirrorMaintainer::Environment environment;
    environment.transport = std::move(transport);
    environment.stateURL = stateFile;
    environment.stagingDirectory = stagingDirectory;
    environment.container = std::move(container);
    environment.applierFactory = SyncRestoreApplier::factory();
    // Read on the maintainer's worker: a lookup may wait on the secret service.
    environment.deviceID = [] { return DeviceIdentity::current(); };
    return environment;
}

std::shared_ptr<SyncMirrorMaintainer> ProgramSync::mirror(MirrorMaintainer::Environment environment)
{
    return std::make_shared<ProgramMirror>(std::move(environment));
}
