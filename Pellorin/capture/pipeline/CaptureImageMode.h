// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Where a capture keeps its images: inline as data: addresses, or as separate
// files in a resource folder next to the page ("useSeparateFiles").
enum class CaptureImageMode {
    inline_,
    separate,
};

inline QString captureImageModeName(CaptureImageMode mode)
{
    return mode == CaptureImageMode::separate ? QStringLiteral("separate") : QStringLiteral("inline");
}
