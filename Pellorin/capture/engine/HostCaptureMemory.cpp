// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/HostCaptureMemory.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileError.h"

// Keeps a tally, per host, of how full probes ended and turns it into the choice between a full
// probe and compatibility mode. The key from hostKey is what selectCaptureStrategy looks up before
// a capture; the outcome comes back through recordProbeFailure, with probeAbortReason sorting an
// error into a reason, or through recordProbeSuccess. These share m_profiles and the replaceable
// clock. A second failure in a row sets a deadline, a success wipes it, and an expired one is
// cleared at the next lookup.
std::optional<QString> HostCaptureMemory::hostKey(const QUrl &url)
{
    const QString host = url.host().trimmed().toLower();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

SingleFileProbeAbortReason HostCaptureMemory::probeAbortReason(const SingleFileRunError &error)
{
    // Cancellation is sorted out first, so the error's kind is read only for a run that was not
    // cancelled.
    if (error.isCancelled())
        return SingleFileProbeAbortReason::other;
    switch (error.error().kind()) {
    case SingleFileError::timeout: return SingleFileProbeAbortReason::timeout;
    case SingleFileError::processingStalled: return SingleFileProbeAbortReason::noProgress;
    default: return SingleFileProbeAbortReason::other;
    }
}

bool HostCaptureMemory::selectCaptureStrategy(const std::optional<QString> &hostKey,
                                              const std::optional<QString> &archiveRequestID)
{
    // Without a host there is nothing to look up, so the full probe goes ahead, as it does for a
    // host not yet recorded.
    if (!hostKey)
        return true;
    const QDateTime current = now();
    auto found = m_profiles.find(*hostKey);
    if (found == m_profiles.end())
        return true;
    // The comparison is strict: a deadline of 12:00 no longer holds at 12:00 exactly.
    if (found->compatPreferredUntil && *found->compatPreferredUntil > current) {
        CapturePhaseLog::logPhaseEvent(
            QStringLiteral("host_strategy_cache_hit"),
            {{QStringLiteral("host"), *hostKey},
             {QStringLiteral("reason"), found->lastFailureReason ? rawValue(*found->lastFailureReason) : QStringLiteral("unknown")},
             {QStringLiteral("until"), found->compatPreferredUntil->toUTC().toString(Qt::ISODate)}},
            archiveRequestID);
        return false;
    }
    // Only the deadline goes; the failure count stays. A host pinned after 2 failures gets one
    // full probe once the deadline has passed, and if that fails too the count becomes 3 and it is
    // pinned again at once.
    found->compatPreferredUntil.reset();
    return true;
}

void HostCaptureMemory::recordProbeFailure(const QString &hostKey, SingleFileProbeAbortReason reason,
                                           const std::optional<QString> &archiveRequestID)
{
    const QDateTime current = now();
    // value() hands back a copy, or a fresh profile for a new host, so the changes count only
    // after the insert at the end.
    HostCaptureProfile profile = m_profiles.value(hostKey, HostCaptureProfile{{}, {}, 0, current, 0});
    profile.lastFailureReason = reason;
    profile.consecutiveProbeFailures += 1;
    profile.fullSuccessCount = 0;
    profile.lastUpdatedAt = current;
    // The reason plays no part in the count: a failure passed in as `other` moves the host towards
    // the limit as well.
    if (profile.consecutiveProbeFailures >= 2) {
        // Seconds to milliseconds: 86400 * 1000 = 86400000. Each further failure sets the deadline
        // anew from the current time.
        profile.compatPreferredUntil = current.addMSecs(qint64(hostCompatPreferenceDuration * 1000));
        CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt,
                                       QStringLiteral("Host marked as compatPreferred for 24h after %1 failures: host=%2, reason=%3")
                                           .arg(profile.consecutiveProbeFailures)
                                           .arg(hostKey, rawValue(reason)));
    } else {
        CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt,
                                       QStringLiteral("Host full-probe failed once (reason=%1); not pinning to compat yet: host=%2")
                                           .arg(rawValue(reason), hostKey));
    }
    m_profiles.insert(hostKey, profile);
}

void HostCaptureMemory::recordProbeSuccess(const QString &hostKey, const std::optional<QString> &archiveRequestID)
{
    const QDateTime current = now();
    HostCaptureProfile profile = m_profiles.value(hostKey, HostCaptureProfile{{}, {}, 0, current, 0});
    profile.fullSuccessCount += 1;
    // One success undoes the pin and the failure count together, so it takes two new failures in a
    // row to pin the host again.
    profile.compatPreferredUntil.reset();
    profile.lastFailureReason.reset();
    profile.consecutiveProbeFailures = 0;
    profile.lastUpdatedAt = current;
    m_profiles.insert(hostKey, profile);
    CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt,
                                   QStringLiteral("Host full-probe success recorded: host=%1, fullSuccessCount=%2")
                                       .arg(hostKey)
                                       .arg(profile.fullSuccessCount));
}
