// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/pipeline/CaptureRunError.h"
#include "platform/core/Expected.h"

#include <QObject>

#include <memory>
#include <optional>

class Item;

// The run of one queue entry, as its caller may follow it.
class CaptureTask : public QObject {
    Q_OBJECT
public:
    using Result = Expected<std::shared_ptr<Item>, CaptureRunError>;
    bool isCancelled() const { return m_cancelled; }
    void cancel();
    // Asks the run to save its page as far as it has loaded (see
    // CaptureEngine::finishCaptureNow), now or as soon as its engine starts.
    void finishNow();
    bool isFinishingNow() const { return m_finishingNow; }
    bool isFinished() const { return m_result.has_value(); }
    const std::optional<Result> &result() const { return m_result; }
    void finish(Result result);
signals:
    void finished();
    // Told once, when the first cancel comes: a step that waits on the
    // network can stop at once instead of at its own time-out.
    void cancelRequested();
    void finishNowRequested();

private:
    bool m_cancelled = false;
    bool m_finishingNow = false;
    std::optional<Result> m_result;
};
