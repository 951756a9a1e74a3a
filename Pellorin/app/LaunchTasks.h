// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/disk/LibraryManager.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

class AppState;
class DebugLogger;
class SingleShotTimer;
class Settings;

// What runs once when the program starts: setting defaults, the debug log,
// the warning about a second running copy, and the start-up sequence under a
// watchdog that releases the interface when it takes too long.
namespace LaunchTasks {

inline constexpr std::chrono::milliseconds initializationTimeout{std::chrono::seconds(10)};

// The defaults of the capture and quick-paste settings (never the user's own values).
void registerDefaults(Settings &settings);

// Starts the session log when "debugLogging" is set and none runs yet.
void startDebugLogIfAsked(Settings &settings, DebugLogger &debugLog);

// When another copy runs, asks the user (`askToQuit` shows the warning and
// returns true for "Quit This Instance"). Returns false when this copy is to end.
bool checkSingleInstance(bool anotherInstanceRunning, const std::function<bool()> &askToQuit);

// The single-instance warning as a modal alert.
bool askToQuitThisInstance();

// The question about a library that cannot be opened at launch (missing, not
// mounted, read-only), with the reason in its text, as a modal alert: Retry,
// Choose… (which shows `chooseFolder`) and Use Default, or Quit for the
// default library itself.
using MissingLibraryAnswer = LibraryManager::MissingLibraryAnswer;
MissingLibraryAnswer askAboutMissingLibrary(const LibraryManager::LibraryProblem &problem,
                                            const std::function<QString()> &chooseFolder);
// The folder picker that Choose… shows; empty when cancelled.
QString chooseLibraryFolder();

// Runs the start-up sequence; when it has not finished after `timeout`, the
// interface is released (the sequence itself goes on).
QCoro::Task<> initializationTask(AppState &appState, std::chrono::milliseconds timeout = initializationTimeout);
// The same with the watchdog on `watchdog` (tests move its time by hand).
QCoro::Task<> initializationTask(AppState &appState, SingleShotTimer &watchdog,
                                 std::chrono::milliseconds timeout = initializationTimeout);

} // namespace LaunchTasks
