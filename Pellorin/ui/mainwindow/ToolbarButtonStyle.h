// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/AppearanceSettings.h"

#include <Qt>

// The tool-button style that draws a toolbar label mode.
Qt::ToolButtonStyle toolButtonStyle(ToolbarDisplayMode mode);
// The style of the stored mode.
Qt::ToolButtonStyle currentToolButtonStyle();
