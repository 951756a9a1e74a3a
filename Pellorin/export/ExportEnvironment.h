// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/SingleShotTimer.h"

#include <functional>
#include <memory>

class DestinationChooser;
class Item;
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
    // Whether this device allowed an item's saved scripts to run. A page an
    // export renders runs its own scripts only then; without an answer, never.
    std::function<bool(const Item &)> pageScriptsAllowed;
    bool allowsPageScripts(const Item &item) const { return pageScriptsAllowed && pageScriptsAllowed(item); }

    static std::shared_ptr<ExportEnvironment> shared();
};
