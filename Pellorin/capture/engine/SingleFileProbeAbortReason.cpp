// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileProbeAbortReason.h"

// Turns an abort reason into its fixed text and back; the texts stand only in rawValue(), and the
// reading side searches through them.
QString rawValue(SingleFileProbeAbortReason reason)
{
    switch (reason) {
    case SingleFileProbeAbortReason::timeout: return QStringLiteral("timeout");
    case SingleFileProbeAbortReason::noProgress: return QStringLiteral("no_progress");
    case SingleFileProbeAbortReason::hostPref: return QStringLiteral("host_pref");
    case SingleFileProbeAbortReason::other: return QStringLiteral("other");
    }
    return {};
}

std::optional<SingleFileProbeAbortReason> probeAbortReasonFromRawValue(const QString &raw)
{
    // A new reason must be added to this list too, or its stored text reads back as nothing.
    for (auto reason : {SingleFileProbeAbortReason::timeout, SingleFileProbeAbortReason::noProgress,
                        SingleFileProbeAbortReason::hostPref, SingleFileProbeAbortReason::other}) {
        if (rawValue(reason) == raw)
            return reason;
    }
    return std::nullopt;
}
