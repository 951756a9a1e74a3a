// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <memory>

class DestinationChooser;
class FileStructureManager;
class UserNotifier;

// What the single-item exports ask of the program around them. The shared
// services use the shared environment, which the program fills at start-up;
// a test gives its own services an environment of their own.
struct ExportEnvironment {
    // Without one every save panel counts as cancelled (and says so in the log).
    std::shared_ptr<DestinationChooser> destinationChooser;
    // Without one no user notification is shown.
    std::shared_ptr<UserNotifier> userNotifier;
    // Where item folders are looked up; the process-wide layout when null.
    FileStructureManager *layout = nullptr;
    // What the exports' waits are measured with; real time when empty.
    SingleShotTimer::Factory timers;

    static std::shared_ptr<ExportEnvironment> shared();
};
