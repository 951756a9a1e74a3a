// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pipeline/CaptureTask.h"

// Latches each request and the result before emitting its signal, so a repeated call does nothing
// and the first result stands.
void CaptureTask::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    emit cancelRequested();
}

void CaptureTask::finishNow()
{
    if (m_finishingNow || m_result)
        return;
    m_finishingNow = true;
    emit finishNowRequested();
}

void CaptureTask::finish(Result result)
{
    if (m_result)
        return;
    m_result = std::move(result);
    emit finished();
}
