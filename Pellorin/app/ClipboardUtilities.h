// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "StoreContainer.h"

#include <QString>
#include <QUrl>

#include <optional>

// The clipboard's web address and the address clean-ups quick paste and the
// main window share. Stateless; main thread.
namespace ClipboardUtilities {

// Clipboard text longer than this is not an address anyone copied on purpose;
// it is not parsed at all.
constexpr int maximumClipboardText = 8192;

// The first URL the clipboard holds (any scheme), else its text when that is
// an http or https address.
std::optional<QUrl> readPasteboardURL();
// The first usable web address: the clipboard's URL, its text as it stands,
// then the text with "https://" and with "http://" in front.
std::optional<QUrl> webURLFromPasteboard();
// http or https, and a host that is "localhost", four groups of digits, or
// made of letters, digits, "-" and inner dots.
bool isValidWebURL(const QUrl &url);
// Without tracking query items (compared without case) and without fragment.
QUrl stripTrackingParameters(const QUrl &url);
// The saved item's title for this address, else one made from its last path
// piece, else its host without "www.".
QString suggestedTitle(const QUrl &url, const StoreContainerPtr &container);
// Asked over the notification centre ("FindExistingItemTitle"), answered at
// once on this thread by the quick-paste service.
std::optional<QString> existingItemTitle(const QUrl &url, const StoreContainerPtr &container);

const QStringList &trackingParameterNames();

} // namespace ClipboardUtilities
