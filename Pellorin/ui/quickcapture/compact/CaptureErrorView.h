// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/quick/QuickCaptureError.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <functional>

class QPushButton;

// The card of a failed capture, with "Cancel" and "Retry" handed to the
// actions it was given.
class CaptureErrorView : public StatusCard {
    Q_OBJECT
public:
    CaptureErrorView(std::function<void()> onRetry, std::function<void()> onDismiss, QWidget *parent = nullptr);
    void setError(const QuickCaptureError &error);

    QLabel *message() const { return m_message; }
    QPushButton *retryButton() const { return m_retry; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_message;
    QPushButton *m_cancel;
    QPushButton *m_retry;
};
