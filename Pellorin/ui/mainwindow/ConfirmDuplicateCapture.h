// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

// Asks whether a page already in the library is saved again. True for "Save
// Duplicate"; with "Don't ask me again" ticked, later captures stop asking.
bool confirmDuplicateCapture(const std::optional<QString> &existingTitle, QWidget *parent = nullptr);
