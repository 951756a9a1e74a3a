// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Relaunch.h"

#include "DebugLogger.h"

#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

bool relaunchApplication(const ProcessLauncher &launcher)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments{QString::fromLatin1(relaunchArgument)};
    // The new instance inherits our output streams: they must not be the
    // session log's pipe, whose reader ends with this process.
    DebugLogger &debugLog = DebugLogger::shared();
    const bool wasLogging = debugLog.isActive();
    debugLog.stop();
    const bool started = launcher ? launcher(program, arguments) : QProcess::startDetached(program, arguments);
    if (!started) {
        if (wasLogging)
            debugLog.start();
        Log::error(QStringLiteral("Relaunch: could not start a new instance of ") + program);
        return false;
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}
