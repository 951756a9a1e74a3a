// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LaunchTasks.h"

#include "AppState.h"
#include "DebugLogger.h"

#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SingleShotTimer.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace LaunchTasks {

void registerDefaults(Settings &settings)
{
    // The capture's own switches come from the capture, which reads them.
    SingleFileCaptureService::registerSettingDefaults(settings);
    settings.registerDefaults({
        {QStringLiteral("quickPasteMode"), QStringLiteral("show_capture")},
    });
}

void startDebugLogIfAsked(Settings &settings, DebugLogger &debugLog)
{
    if (settings.boolValue(QStringLiteral("debugLogging")) && !debugLog.isActive())
        debugLog.start();
}

bool checkSingleInstance(bool anotherInstanceRunning, const std::function<bool()> &askToQuit)
{
    if (!anotherInstanceRunning)
        return true;
    return !askToQuit();
}

bool askToQuitThisInstance()
{
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    alert.setText(QObject::tr("Pellorin is already running"));
    alert.setInformativeText(
        QObject::tr("Two instances working on the same library can corrupt data and crash. Please quit one of them."));
    QPushButton *quit = alert.addButton(QObject::tr("Quit This Instance"), QMessageBox::AcceptRole);
    alert.addButton(QObject::tr("Continue Anyway"), QMessageBox::RejectRole);
    alert.setDefaultButton(quit);
    alert.exec();
    return alert.clickedButton() == quit;
}

QCoro::Task<> initializationTask(AppState &appState, std::chrono::milliseconds timeout)
{
    const std::unique_ptr<SingleShotTimer> watchdog = SingleShotTimer::make();
    co_await initializationTask(appState, *watchdog, timeout);
}

QCoro::Task<> initializationTask(AppState &appState, SingleShotTimer &watchdog, std::chrono::milliseconds timeout)
{
    QPointer<AppState> state(&appState);
    watchdog.start(timeout, [state] {
        if (!state || state->isInitialized())
            return;
        Log::warning(QStringLiteral("PellorinApp: Initialization timeout - forcing completion"));
        state->setIsInitialized(true);
    });
    co_await appState.appStateCore().lifecycleManager().initialize();
    watchdog.stop();
}

} // namespace LaunchTasks
