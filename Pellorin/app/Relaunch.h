// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a new instance of the program and ends this one, but only once the
// new one has started: when it cannot be started, this one keeps running.
// The new instance is told to wait for this one's instance lock.
using ProcessLauncher = std::function<bool(const QString &program, const QStringList &arguments)>;

inline constexpr const char *relaunchArgument = "--relaunch";

bool relaunchApplication(const ProcessLauncher &launcher = {});
