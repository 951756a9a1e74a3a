// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "FocusContext.h"
#include "KeyboardShortcutAction.h"

#include <QKeySequence>

#include <optional>

// One action's default key. The key presses themselves are bound by the menus
// and the views; this record says where the action applies and whether it is on.
struct KeyboardShortcut {
    KeyboardShortcutAction action = KeyboardShortcutAction::undo;
    Qt::Key key = Qt::Key_Space; // an action without a key of its own holds the space key
    Qt::KeyboardModifiers modifiers;
    bool isEnabled = true;
    std::optional<FocusContext> context; // empty for a global record

    QKeySequence keySequence() const { return QKeySequence(QKeyCombination(modifiers, key)); }

    // The default key of an action.
    static KeyboardShortcut defaultFor(KeyboardShortcutAction action, std::optional<FocusContext> context = std::nullopt);
};
