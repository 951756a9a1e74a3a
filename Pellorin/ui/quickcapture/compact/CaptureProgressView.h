// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureQueueEntry.h"
#include "Pellorin/ui/quickcapture/compact/StatusCard.h"

#include <optional>

// The card of a running capture: a spinner and the step it has reached.
class CaptureProgressView : public StatusCard {
    Q_OBJECT
public:
    explicit CaptureProgressView(QWidget *parent = nullptr);
    void setProgress(const std::optional<CaptureProgress> &progress);
    QString text() const;

private:
    QLabel *m_text;
};
