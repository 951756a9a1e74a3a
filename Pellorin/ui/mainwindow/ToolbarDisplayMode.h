// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Settings.h"

#include <QString>

#include <Qt>

// How the window's toolbar buttons are labelled.
enum class ToolbarDisplayMode { iconOnly, textOnly, iconAndText };

inline const SettingKey<QString> toolbarDisplayModeKey{"toolbarDisplayMode", QStringLiteral("iconAndText")};

QString rawValue(ToolbarDisplayMode mode);
// Unknown texts read as the default, so a hand-edited setting still gives labelled buttons.
ToolbarDisplayMode toolbarDisplayModeFromRaw(const QString &raw);
ToolbarDisplayMode currentToolbarDisplayMode();
Qt::ToolButtonStyle toolButtonStyle(ToolbarDisplayMode mode);
