// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Settings.h"

#include <QList>
#include <QString>

#include <optional>

// How the toolbars label their buttons; stored by its raw value under "toolbarDisplayMode".
enum class ToolbarDisplayMode { iconOnly, textOnly, iconAndText };

QString rawValue(ToolbarDisplayMode mode);
// No mode for any other text.
std::optional<ToolbarDisplayMode> toolbarDisplayModeFromRawValue(const QString &raw);
// In the order the picker shows them.
const QList<ToolbarDisplayMode> &allToolbarDisplayModes();

// The display settings of the appearance pane. They are not registered at
// launch, so every reader reads them through these keys, which carry their
// defaults; a reader follows Settings::changed for the key it shows.
namespace AppearanceSettings {
inline constexpr SettingKey<bool> showFavoriteButton{"showFavoriteButton", true};
inline constexpr SettingKey<bool> showMarkReadButton{"showMarkReadButton", true};
inline constexpr SettingKey<bool> showOptionsButton{"showOptionsButton", true};
inline constexpr SettingKey<bool> showDeleteButton{"showDeleteButton", true};
inline constexpr SettingKey<bool> showCrawlerButton{"showCrawlerButton", true};
inline constexpr SettingKey<bool> showFavoriteIconInList{"showFavoriteIconInList", true};
inline constexpr SettingKey<bool> showReadIndicatorInList{"showReadIndicatorInList", true};
inline constexpr SettingKey<bool> showTagsInList{"showTagsInList", true};
inline constexpr SettingKey<bool> showFileSizesInList{"showFileSizesInList", true};
inline constexpr SettingKey<bool> showFileSizesInHeader{"showFileSizesInHeader", true};
inline constexpr SettingKey<bool> showFaviconsInList{"showFaviconsInList", true};
inline constexpr SettingKey<bool> showSidebarTags{"showSidebarTags", true};
inline constexpr SettingKey<bool> showSidebarCollections{"showSidebarCollections", true};
inline constexpr SettingKey<bool> showSidebarArchiv{"showSidebarArchiv", true};
inline constexpr SettingKey<bool> showSidebarLibrary{"showSidebarLibrary", true};
inline constexpr const char *toolbarDisplayModeKey = "toolbarDisplayMode";

// The stored mode; a missing value or one that is no mode reads as icon and text.
ToolbarDisplayMode toolbarDisplayMode(const Settings &settings);
void setToolbarDisplayMode(Settings &settings, ToolbarDisplayMode mode);
// A Boolean key, its own default while nothing readable is stored.
bool read(const Settings &settings, const SettingKey<bool> &key);
} // namespace AppearanceSettings
