// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/capture/quick/QuickCaptureError.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class Item;

// What one quick capture looks like to the user: running, failed, done, or
// asking about an address already saved. Main thread; `changed` follows
// every write, so whatever shows it can redraw.
class QuickCaptureState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isCapturing() const { return m_isCapturing; }
    void setCapturing(bool capturing);
    const std::optional<CaptureProgress> &captureProgress() const { return m_captureProgress; }
    void setCaptureProgress(std::optional<CaptureProgress> progress);
    const std::optional<QuickCaptureError> &captureError() const { return m_captureError; }
    void setCaptureError(std::optional<QuickCaptureError> error);
    const std::shared_ptr<Item> &completedItem() const { return m_completedItem; }
    void setCompletedItem(std::shared_ptr<Item> item);
    bool showingDuplicateAlert() const { return m_showingDuplicateAlert; }
    void setShowingDuplicateAlert(bool showing);
    const std::shared_ptr<Item> &existingDuplicateItem() const { return m_existingDuplicateItem; }
    void setExistingDuplicateItem(std::shared_ptr<Item> item);
    const std::optional<QUrl> &pendingCaptureURL() const { return m_pendingCaptureURL; }
    void setPendingCaptureURL(std::optional<QUrl> url);

    // Back to idle: nothing running, shown or asked.
    void reset();

signals:
    void changed();

private:
    bool m_isCapturing = false;
    std::optional<CaptureProgress> m_captureProgress;
    std::optional<QuickCaptureError> m_captureError;
    std::shared_ptr<Item> m_completedItem;
    bool m_showingDuplicateAlert = false;
    std::shared_ptr<Item> m_existingDuplicateItem;
    std::optional<QUrl> m_pendingCaptureURL;
};
