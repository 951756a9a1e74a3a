// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Settings.h"

// The capture, quick-paste and crawler settings that the settings window
// edits, with the defaults every reader assumes while nothing is stored.
namespace CaptureSettings {

// The quoted text is the name a value is stored under. Changing it leaves values already saved
// unread under the old name, and changing a default alters the behaviour for everyone who has
// nothing stored.
inline constexpr SettingKey<bool> useSeparateFiles{"useSeparateFiles", true};
inline constexpr SettingKey<bool> useFflateCompression{"useFflateCompression", true};
inline constexpr SettingKey<bool> saveDuplicatesWithoutAsking{"saveDuplicatesWithoutAsking", false};
inline constexpr SettingKey<bool> collapseEmptyAdSlots{"collapseEmptyAdSlots", true};
inline constexpr SettingKey<bool> removeHiddenElements{"removeHiddenElements", true};
// Not constexpr like its neighbours, because a QString cannot be a compile-time constant. It is
// built at program start, so other static initialisers should not count on it.
inline const SettingKey<QString> quickPasteMode{"quickPasteMode", QStringLiteral("show_capture")};

// The stored names do not share one prefix: this one starts with quickCapture, others with
// quickURL, and removeImagesMinSizeKB has neither. They cannot be derived from a common pattern.
inline constexpr SettingKey<bool> quickCaptureUseSavedCookies{"quickCaptureUseSavedCookies", false};
inline constexpr SettingKey<bool> quickURLPreserveScripts{"quickURLPreserveScripts", false};
inline constexpr SettingKey<bool> quickURLExpandRedditComments{"quickURLExpandRedditComments", true};
inline constexpr SettingKey<bool> quickURLRemoveImages{"quickURLRemoveImages", false};
inline constexpr SettingKey<int> removeImagesMinSizeKB{"removeImagesMinSizeKB", 0};
inline constexpr SettingKey<bool> quickURLMarkdownOnly{"quickURLMarkdownOnly", false};

inline constexpr SettingKey<bool> crawlerAllowExternalDomains{"crawlerAllowExternalDomains", false};
inline constexpr SettingKey<bool> crawlerHideCrawlFoldersInSidebar{"crawlerHideCrawlFoldersInSidebar", false};
inline constexpr SettingKey<bool> crawlerRespectRobotsTxt{"crawlerRespectRobotsTxt", false};
// Nothing here limits the range of these integers, so code that needs bounds has to apply them
// itself.
inline constexpr SettingKey<int> crawlerPolitenessDelayMs{"crawlerPolitenessDelayMs", 500};
inline constexpr SettingKey<int> crawlerMaxParallelDownloads{"crawlerMaxParallelDownloads", 4};
inline constexpr SettingKey<int> crawlerDefaultDepth{"crawlerDefaultDepth", 2};
inline constexpr SettingKey<int> crawlerDefaultMaxPages{"crawlerDefaultMaxPages", 100};

} // namespace CaptureSettings
