// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/SingleFileProbeAbortReason.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class SingleFileRunError;

// How full probes went per host, for the life of the process: a host whose
// full probe timed out or stalled twice in a row is captured in
// compatibility mode only for the next 24 hours. Never written to disk.
class HostCaptureMemory
{
public:
    struct HostCaptureProfile {
        std::optional<SingleFileProbeAbortReason> lastFailureReason;
        std::optional<QDateTime> compatPreferredUntil;
        int fullSuccessCount = 0;
        QDateTime lastUpdatedAt;
        int consecutiveProbeFailures = 0;
    };

    static constexpr double hostCompatPreferenceDuration = 86400;

    // The trimmed, lower-cased host; nothing without one.
    static std::optional<QString> hostKey(const QUrl &url);
    static SingleFileProbeAbortReason probeAbortReason(const SingleFileRunError &error);

    // true: full probe first, then compatibility mode; false: compatibility mode only.
    bool selectCaptureStrategy(const std::optional<QString> &hostKey, const std::optional<QString> &archiveRequestID);
    void recordProbeFailure(const QString &hostKey, SingleFileProbeAbortReason reason,
                            const std::optional<QString> &archiveRequestID);
    void recordProbeSuccess(const QString &hostKey, const std::optional<QString> &archiveRequestID);

    const QHash<QString, HostCaptureProfile> &hostCaptureProfiles() const { return m_profiles; }
    // The clock, replaceable so the 24-hour expiry can be tested.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

private:
    QHash<QString, HostCaptureProfile> m_profiles;
};
