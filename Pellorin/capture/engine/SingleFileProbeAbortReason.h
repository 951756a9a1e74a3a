// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Why a full-probe capture attempt failed; stored by its raw value.
enum class SingleFileProbeAbortReason { timeout, noProgress, hostPref, other };

QString rawValue(SingleFileProbeAbortReason reason);
// Exactly the four raw values, case-sensitive; anything else gives nothing.
std::optional<SingleFileProbeAbortReason> probeAbortReasonFromRawValue(const QString &raw);
