// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// Corlith keeps the full-text and metadata index of saved items.
namespace Corlith {
inline constexpr const char *moduleName = "Corlith";
}
