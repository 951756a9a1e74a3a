// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureError.h"
#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

// Gathers the progress, error and outcome of one capture behind a single signal. Setting the error
// and resetting emit changed; a direct write to a public field does not. reset clears everything
// before it emits once, so a listener finds no half-cleared state.
class Item;

// What one quick capture looks like to the user. Main thread; `changed`
// follows every write made through the setters.
class QuickCaptureState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isCapturing = false;
    std::optional<CaptureProgress> captureProgress;
    std::shared_ptr<Item> completedItem;
    bool showingDuplicateAlert = false;
    std::shared_ptr<Item> existingDuplicateItem;
    std::optional<QUrl> pendingCaptureURL;

    const std::optional<CaptureError> &captureError() const { return m_captureError; }
    void setCaptureError(std::optional<CaptureError> error)
    {
        m_captureError = std::move(error);
        emit changed();
    }

    void reset()
    {
        isCapturing = false;
        captureProgress.reset();
        m_captureError.reset();
        completedItem.reset();
        showingDuplicateAlert = false;
        existingDuplicateItem.reset();
        pendingCaptureURL.reset();
        emit changed();
    }

signals:
    void changed();

private:
    // Private, unlike the fields above, so that a write has to pass through setCaptureError or
    // reset and is announced.
    std::optional<CaptureError> m_captureError;
};
