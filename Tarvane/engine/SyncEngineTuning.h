// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The engine's timing and size limits, in seconds unless a count. The
// defaults are the values the application runs with; tests shorten them.
struct SyncEngineTuning {
    double gcSafetyWindow = 21'600; // 6 hours
    double fetchRetryBaseDelay = 30;
    double deviceStaleAfter = 2'592'000; // 30 days
    double deviceReregisterInterval = 900;
    double epochCheckInterval = 20;
    qint64 maxOpsPerCycle = 1'500;
    qint64 maxGCDeletesPerRun = 500;
    double wipeConfirmationInterval = 60;
    qint64 peerPruneMissThreshold = 3;
    double peerPruneMissWindow = 1'800;
    double selfHealGracePeriod = 60;
    double tombstoneRetention = 15'552'000; // 180 days
    double orphanPayloadMinAge = 259'200; // 3 days
    double orphanPayloadConfirmation = 1'800;
    double subjectHoldLimit = 7'200; // 2 hours
    // Entries a push publishes, and operations a pull applies, between two
    // flushes to disk (each flush also saves the state). Larger runs share
    // one flush; a crash redoes at most one run.
    qint64 publishedPerFlush = 250;
    qint64 appliedPerFlush = 250;
};
