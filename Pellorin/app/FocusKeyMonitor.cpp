// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FocusKeyMonitor.h"

#include "FocusManager.h"
#include "KeyboardShortcutManager.h"

#include <QKeyEvent>

namespace {

constexpr KeyboardShortcutAction focusActions[] = {KeyboardShortcutAction::focusSidebar,
                                                   KeyboardShortcutAction::focusItemList,
                                                   KeyboardShortcutAction::focusDetail};

// The modifiers that make a shortcut; the keypad flag of a digit typed there does not.
Qt::KeyboardModifiers shortcutModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
}

} // namespace

FocusKeyMonitor::FocusKeyMonitor(KeyboardShortcutManager &shortcuts, FocusManager &focus, QObject *parent)
    : QObject(parent), m_shortcuts(shortcuts), m_focus(focus)
{
}

std::optional<KeyboardShortcutAction> FocusKeyMonitor::matches(const QKeyEvent &key) const
{
    const Qt::KeyboardModifiers modifiers = shortcutModifiers(key.modifiers());
    // Keys without a modifier ("/") are text; only a combination is taken from a field.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    for (KeyboardShortcutAction candidate : focusActions) {
        const auto record = m_shortcuts.shortcuts().constFind(candidate);
        if (record == m_shortcuts.shortcuts().constEnd() || !record->isEnabled)
            continue;
        if (record->key == key.key() && record->modifiers == modifiers)
            return candidate;
    }
    return std::nullopt;
}

bool FocusKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<KeyboardShortcutAction> action = matches(*key);
    const bool focusKey = action.has_value();
    if (type == QEvent::KeyPress && std::exchange(m_swallowNextPress, false) && focusKey)
        return true;
    if (!focusKey)
        return false;
    if (!m_shortcuts.executeAction(*action, m_focus.currentContext()))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the offer keeps menus from firing; the press that comes
        // next goes to the widget that now has the focus, and is dropped.
        key->accept();
        m_swallowNextPress = true;
    }
    return true;
}
