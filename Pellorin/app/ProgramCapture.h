// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/SingleFileCaptureService.h"

// The capture engine of the running program. While it lives, the shared
// capture pipeline captures through it; its settings have their defaults.
// The pipeline writes into the library the start-up sequence opened: both
// work on the process-wide folder layout and search index.
class ProgramCapture
{
public:
    ProgramCapture();
    ~ProgramCapture();
    ProgramCapture(const ProgramCapture &) = delete;
    ProgramCapture &operator=(const ProgramCapture &) = delete;

    SingleFileCaptureService &service() { return m_service; }
    // Starts the one full read of the saved cookies, so that the first
    // capture with saved cookies finds them mirrored.
    static void readSavedCookies();
    // Starts the capture's off-screen browser in the background when it is
    // not up, so that the first capture loads its page at once.
    void startBrowser() { m_service.prepareToCapture(); }

private:
    SingleFileCaptureService m_service;
};
