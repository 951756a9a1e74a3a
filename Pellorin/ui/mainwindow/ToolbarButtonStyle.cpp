// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ToolbarButtonStyle.h"

// Turns a label mode into Qt's button style, with iconAndText sharing the final return.
// currentToolButtonStyle() reads the setting at each call, so callers must ask again after it
// changes.
Qt::ToolButtonStyle toolButtonStyle(ToolbarDisplayMode mode)
{
    switch (mode) {
    case ToolbarDisplayMode::iconOnly: return Qt::ToolButtonIconOnly;
    case ToolbarDisplayMode::textOnly: return Qt::ToolButtonTextOnly;
    case ToolbarDisplayMode::iconAndText: break;
    }
    return Qt::ToolButtonTextBesideIcon;
}

Qt::ToolButtonStyle currentToolButtonStyle()
{
    return toolButtonStyle(AppearanceSettings::toolbarDisplayMode(Settings::shared()));
}
