// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Settings.h"

// The link graph's display and layout settings. They are not registered at
// start-up: every reader goes through these keys, which carry the defaults,
// so the canvas, the screen, the panel and the main window agree.
namespace CrawlGraphSettings {

inline constexpr SettingKey<bool> showLabels{"crawlGraphShowLabels", true};
inline constexpr SettingKey<double> nodeSize{"crawlGraphNodeSize", 0.5};
inline constexpr const char *nodeColorKey = "crawlGraphNodeColor";
inline constexpr const char *nodeColorDefault = "auto";
inline constexpr SettingKey<bool> fullTitles{"crawlGraphFullTitles", false};
inline constexpr SettingKey<bool> showDirection{"crawlGraphShowDirection", true};
inline constexpr SettingKey<double> arrowSize{"crawlGraphArrowSize", 1.0};
inline constexpr SettingKey<bool> arrowsOnHoverOnly{"crawlGraphArrowsOnHoverOnly", true};
inline constexpr SettingKey<bool> hideNavLinks{"crawlGraphHideNavLinks", true};
inline constexpr SettingKey<double> linkThickness{"crawlGraphLinkThickness", 1.0};
inline constexpr SettingKey<double> linkDistance{"crawlGraphLinkDistance", 1.0};
inline constexpr SettingKey<double> repelStrength{"crawlGraphRepelStrength", 1.0};

// The stored node colour text, "auto" when nothing is stored.
QString nodeColor(const Settings &settings);
// Whether `key` is one of the eleven.
bool isGraphKey(const QString &key);

} // namespace CrawlGraphSettings
