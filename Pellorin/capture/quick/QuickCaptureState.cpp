// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/QuickCaptureState.h"

// Stores the visible course of one capture and announces each write. A setter assigns first and
// emits afterwards, so a slot reading the getters sees the new value; it emits even when the value
// is unchanged. Setters touch only their own field, so closing a duplicate question takes three
// calls. reset() clears every field before its single signal, so no listener sees a half-cleared
// state.
void QuickCaptureState::setCapturing(bool capturing)
{
    m_isCapturing = capturing;
    emit changed();
}

void QuickCaptureState::setCaptureProgress(std::optional<CaptureProgress> progress)
{
    m_captureProgress = std::move(progress);
    emit changed();
}

void QuickCaptureState::setCaptureError(std::optional<QuickCaptureError> error)
{
    m_captureError = std::move(error);
    emit changed();
}

void QuickCaptureState::setCompletedItem(std::shared_ptr<Item> item)
{
    m_completedItem = std::move(item);
    emit changed();
}

void QuickCaptureState::setShowingDuplicateAlert(bool showing)
{
    m_showingDuplicateAlert = showing;
    emit changed();
}

void QuickCaptureState::setExistingDuplicateItem(std::shared_ptr<Item> item)
{
    m_existingDuplicateItem = std::move(item);
    emit changed();
}

void QuickCaptureState::setPendingCaptureURL(std::optional<QUrl> url)
{
    m_pendingCaptureURL = std::move(url);
    emit changed();
}

void QuickCaptureState::reset()
{
    m_isCapturing = false;
    m_captureProgress.reset();
    m_captureError.reset();
    m_completedItem.reset();
    m_showingDuplicateAlert = false;
    m_existingDuplicateItem.reset();
    m_pendingCaptureURL.reset();
    emit changed();
}
