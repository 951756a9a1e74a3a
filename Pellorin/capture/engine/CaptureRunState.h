// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/UnreachableHosts.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What one capture run knows about itself. A new run gets a new object, so
// that nothing one run found reaches the next; the last one stays readable
// after its run ended, for the timings and findings it reports.
struct CaptureRunState {
    // 0 once the run has ended or was cancelled; every wait of the run
    // compares its own token with this one.
    quint64 token = 0;
    std::optional<QString> archiveRequestID;
    std::function<void(const QString &)> progress;
    // Told the page's own title as soon as the loaded document has one.
    std::function<void(const QString &)> pageTitleSeen;
    CapturePhaseLog phaseLog;
    // Found while preparing the page; read when the saved page is finished.
    bool animationProbeFoundHiddenContent = false;
    int initialImageProbeTotal = 0;
    int initialVisibleImages = 0;
    // The page is to be saved as it stands: its loading was stopped, the
    // waits still to come end at once and only resources at hand are kept.
    bool finishNow = false;
    // Shared by every fetch of the run: the engine's, the native ones and the lazy images'.
    std::shared_ptr<UnreachableHosts> unreachableHosts = std::make_shared<UnreachableHosts>();

    bool isCurrent(quint64 stepToken) const { return stepToken != 0 && stepToken == token; }
    void report(const QString &text) const
    {
        if (progress)
            progress(text);
    }
};

// How the parts of the capture service find the run in progress.
using CurrentCaptureRun = std::function<CaptureRunState &()>;
