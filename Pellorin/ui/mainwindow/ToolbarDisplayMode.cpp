// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ToolbarDisplayMode.h"

// Converts the toolbar label mode to and from its stored text, and on to Qt's button style. The
// texts here must match those in toolbarDisplayModeFromRaw(), or a saved mode would come back as
// iconAndText.
QString rawValue(ToolbarDisplayMode mode)
{
    switch (mode) {
    case ToolbarDisplayMode::iconOnly: return QStringLiteral("iconOnly");
    case ToolbarDisplayMode::textOnly: return QStringLiteral("textOnly");
    case ToolbarDisplayMode::iconAndText: break;
    }
    return QStringLiteral("iconAndText");
}

ToolbarDisplayMode toolbarDisplayModeFromRaw(const QString &raw)
{
    // The comparison is exact and case-sensitive: "icononly" or an empty text falls through to
    // iconAndText.
    if (raw == QLatin1String("iconOnly"))
        return ToolbarDisplayMode::iconOnly;
    if (raw == QLatin1String("textOnly"))
        return ToolbarDisplayMode::textOnly;
    return ToolbarDisplayMode::iconAndText;
}

ToolbarDisplayMode currentToolbarDisplayMode()
{
    return toolbarDisplayModeFromRaw(Settings::shared().get(toolbarDisplayModeKey));
}

// Leaving the switch for iconAndText gives it the same result as a value outside the enum: text
// beside the icon.
Qt::ToolButtonStyle toolButtonStyle(ToolbarDisplayMode mode)
{
    switch (mode) {
    case ToolbarDisplayMode::iconOnly: return Qt::ToolButtonIconOnly;
    case ToolbarDisplayMode::textOnly: return Qt::ToolButtonTextOnly;
    case ToolbarDisplayMode::iconAndText: break;
    }
    return Qt::ToolButtonTextBesideIcon;
}
