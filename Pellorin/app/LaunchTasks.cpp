// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LaunchTasks.h"

#include "AppState.h"
#include "DebugLogger.h"

#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SingleShotTimer.h"

#include <QDir>
#include <QFileDialog>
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

MissingLibraryAnswer askAboutMissingLibrary(const QString &missingFolder, const std::function<QString()> &chooseFolder)
{
    using Choice = LibraryManager::MissingLibraryChoice;
    QMessageBox alert;
    alert.setIcon(QMessageBox::Warning);
    alert.setWindowTitle(QObject::tr("Library Not Found"));
    alert.setText(QObject::tr("The library folder “%1” cannot be found.").arg(QDir::toNativeSeparators(missingFolder)));
    alert.setInformativeText(QObject::tr("If it is on a drive or network share, connect it and choose Retry. "
                                         "Use Default opens the default library for this launch only; "
                                         "you will be asked again next time."));
    QPushButton *retry = alert.addButton(QObject::tr("Retry"), QMessageBox::AcceptRole);
    QPushButton *choose = alert.addButton(QObject::tr("Choose…"), QMessageBox::ActionRole);
    alert.addButton(QObject::tr("Use Default"), QMessageBox::RejectRole);
    alert.setDefaultButton(retry);
    alert.exec();
    if (alert.clickedButton() == retry)
        return {Choice::retry, {}};
    if (alert.clickedButton() == choose)
        return {Choice::choose, chooseFolder ? chooseFolder() : QString()};
    return {Choice::useDefault, {}};
}

QString chooseLibraryFolder()
{
    return QFileDialog::getExistingDirectory(nullptr, QObject::tr("Choose Library Location"), QDir::homePath());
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
