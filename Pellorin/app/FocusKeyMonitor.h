// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "KeyboardShortcutAction.h"

#include <QObject>

#include <optional>

class FocusManager;
class KeyboardShortcutManager;
class QKeyEvent;

// Watches the application's key presses for the keys that move the focus
// between the main window's areas (Ctrl+Alt+1/2/3 by default). They act when
// the key is offered as a shortcut, which the application hears before the
// focused widget does: a web view's page, which takes every key for itself,
// or a text field, which would type the digit. The press that follows is
// swallowed, so nothing is typed where the focus lands.
class FocusKeyMonitor : public QObject
{
    Q_OBJECT
public:
    FocusKeyMonitor(KeyboardShortcutManager &shortcuts, FocusManager &focus, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The focus action the key stands for, if any.
    std::optional<KeyboardShortcutAction> matches(const QKeyEvent &key) const;

    KeyboardShortcutManager &m_shortcuts;
    FocusManager &m_focus;
    bool m_swallowNextPress = false;
};
