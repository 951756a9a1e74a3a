// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QUrl>

#include <optional>

// The clipboard as a source of web addresses, for quick paste and the main
// window's Quick URL alike.
namespace ClipboardUtilities {

// The first word of the clipboard's text that is a usable web address.
std::optional<QUrl> webURLFromPasteboard();

} // namespace ClipboardUtilities
