// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppearanceSettings.h"

// Turns the toolbar mode into the text kept in settings and back, and reads the Boolean display
// settings through their keys. Parsing has no table of its own: it writes out each mode in the
// mode list and compares. A mode added to the enum therefore has to join both the switch and that
// list, or its stored text reads back as icon and text.
QString rawValue(ToolbarDisplayMode mode)
{
    switch (mode) {
    case ToolbarDisplayMode::iconOnly:
        return QStringLiteral("iconOnly");
    case ToolbarDisplayMode::textOnly:
        return QStringLiteral("textOnly");
    case ToolbarDisplayMode::iconAndText:
        break;
    }
    return QStringLiteral("iconAndText");
}

std::optional<ToolbarDisplayMode> toolbarDisplayModeFromRawValue(const QString &raw)
{
    for (ToolbarDisplayMode mode : allToolbarDisplayModes()) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

const QList<ToolbarDisplayMode> &allToolbarDisplayModes()
{
    static const QList<ToolbarDisplayMode> modes = {ToolbarDisplayMode::iconOnly, ToolbarDisplayMode::textOnly,
                                                    ToolbarDisplayMode::iconAndText};
    return modes;
}

namespace AppearanceSettings {

ToolbarDisplayMode toolbarDisplayMode(const Settings &settings)
{
    // The comparison is case-sensitive: "textOnly" gives textOnly, while "TextOnly" matches no
    // mode and ends as iconAndText.
    return toolbarDisplayModeFromRawValue(settings.stringValue(QString::fromLatin1(toolbarDisplayModeKey)))
        .value_or(ToolbarDisplayMode::iconAndText);
}

void setToolbarDisplayMode(Settings &settings, ToolbarDisplayMode mode)
{
    settings.setValue(QString::fromLatin1(toolbarDisplayModeKey), rawValue(mode));
}

bool read(const Settings &settings, const SettingKey<bool> &key)
{
    return settings.get(key);
}

} // namespace AppearanceSettings
