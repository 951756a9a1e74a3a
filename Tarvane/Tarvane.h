// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Tarvane keeps several machines' libraries in step through a shared journal folder.
namespace Tarvane {
inline constexpr const char *moduleName = "Tarvane";
}
