// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRequest.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <memory>

class Item;

// The step of a capture, in the order of a run.
struct CaptureStatus {
    enum Kind {
        starting,
        checkingDuplicates,
        capturingContent,
        loadingPage,
        processingPage,
        postProcessing,
        compressing,
        savingFiles,
        organizingContent,
        indexingContent,
        completed,
        failed,
    };
    Kind kind = starting;
    QString errorDescription; // failed only
    // The loaded page's own title, on the step where the engine learnt it.
    QString pageTitle;

    CaptureStatus(Kind k = starting)
        : kind(k)
    {
    }
    static CaptureStatus failure(QString description)
    {
        CaptureStatus s(failed);
        s.errorDescription = std::move(description);
        return s;
    }
    bool isStep() const { return kind != completed && kind != failed; }
    // Every failure shows "Failed", whatever its error.
    QString displayName() const;
    bool operator==(const CaptureStatus &) const = default;
};

// The state of one queue row.
struct CaptureQueueEntryState {
    enum Kind { queued, running, finished, duplicate, failed };
    Kind kind = queued;
    CaptureStatus status; // running
    QString title; // finished: the item's; duplicate: the existing item's
    QString message; // failed: the error's description
    bool isConsentWall = false;
    QString existingUUID; // duplicate: the existing item's, to open it from the row
    // failed: the page could not be written into the library; the order stays
    // in the queue file until the row is dismissed, and runs at the next start.
    bool orderKept = false;

    static CaptureQueueEntryState makeQueued() { return {}; }
    static CaptureQueueEntryState makeRunning(CaptureStatus s) { return { running, s, {}, {}, false }; }
    static CaptureQueueEntryState makeFinished(QString itemTitle) { return { finished, {}, itemTitle, {}, false }; }
    static CaptureQueueEntryState makeDuplicate(QString existing, QString uuid = {})
    {
        return { duplicate, {}, existing, {}, false, uuid };
    }
    static CaptureQueueEntryState makeFailed(QString msg, bool consentWall)
    {
        return { failed, {}, {}, msg, consentWall };
    }
    bool isPending() const { return kind == queued || kind == running; }
    bool isKept() const { return isPending() || (kind == failed && orderKept); }
    bool operator==(const CaptureQueueEntryState &) const = default;
};

struct CaptureQueueEntry {
    QString id;
    CaptureRequest request;
    CaptureQueueEntryState state;
    QDateTime enqueuedAt;
    // The page's title once the run has loaded it; empty until then.
    QString pageTitle;
};

struct CaptureProgress {
    QString id;
    QUrl url;
    CaptureStatus status;
    QDateTime startedAt;
    QDateTime updatedAt;
};

struct CompletedCapture {
    QString id;
    std::shared_ptr<Item> item;
    QDateTime completedAt;
};
