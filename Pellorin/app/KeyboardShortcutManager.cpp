// SPDX-License-Identifier: AGPL-3.0-or-later
#include "KeyboardShortcutManager.h"

#include "platform/core/Log.h"

#include <QTimer>

#include <algorithm>

// Gives each action its default key, from which the manager builds three tables: the global
// records, the records of each area and one record per action. executeAction then checks an action
// against these tables before it looks for a handler. The tables hold separate copies of a record,
// so a change to one copy does not reach the others.
KeyboardShortcut KeyboardShortcut::defaultFor(KeyboardShortcutAction action, std::optional<FocusContext> context)
{
    using A = KeyboardShortcutAction;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    KeyboardShortcut shortcut;
    shortcut.action = action;
    shortcut.context = context;
    const auto set = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        shortcut.key = key;
        shortcut.modifiers = modifiers;
    };
    // The switch has no default branch, so a compiler with switch warnings on can point out an
    // action that was added without a key.
    switch (action) {
    case A::focusSidebar: set(Qt::Key_1, ctrlAlt); break;
    case A::focusItemList: set(Qt::Key_2, ctrlAlt); break;
    case A::focusDetail: set(Qt::Key_3, ctrlAlt); break;
    case A::focusSearch: set(Qt::Key_Slash, {}); break;
    // The Delete key alone: Ctrl+Backspace deletes a word in every text field.
    case A::deleteItems: set(Qt::Key_Delete, {}); break;
    case A::undo: set(Qt::Key_Z, ctrl); break;
    case A::redo: set(Qt::Key_Z, ctrlShift); break;
    case A::copy: set(Qt::Key_C, ctrl); break;
    case A::paste: set(Qt::Key_V, ctrl); break;
    case A::quickPaste: set(Qt::Key_V, ctrlShift); break;
    case A::selectAll: set(Qt::Key_A, ctrl); break;
    case A::favorite: set(Qt::Key_F, ctrlShift); break;
    case A::markRead: set(Qt::Key_R, ctrlShift); break;
    case A::newFolder: set(Qt::Key_N, ctrlShift); break;
    case A::newCollection: set(Qt::Key_N, ctrlAlt); break;
    case A::quickCapture: set(Qt::Key_N, ctrl); break;
    // These share one placeholder key, so a key does not identify an action and the table cannot
    // be searched backwards from key to action.
    case A::addTags:
    case A::expandAll:
    case A::collapseAll:
    case A::clearSearch:
    case A::capture:
    case A::cancel:
    case A::selectCollection:
    case A::reset:
    case A::importSettings:
    case A::exportSettings: set(Qt::Key_Space, {}); break;
    }
    return shortcut;
}

KeyboardShortcutManager::KeyboardShortcutManager(QObject *parent) : QObject(parent)
{
    setupDefaultShortcuts();
}

// Fills the global and area lists first, then the table by action from both. It appends to the
// lists, so a second call would double the global records.
void KeyboardShortcutManager::setupDefaultShortcuts()
{
    const QList<KeyboardShortcutAction> &global = globalKeyboardShortcutActions();
    for (KeyboardShortcutAction action : global)
        m_globalShortcuts.append(KeyboardShortcut::defaultFor(action));
    for (FocusContext context : allFocusContexts()) {
        QList<KeyboardShortcut> records;
        for (KeyboardShortcutAction action : areaActions(context)) {
            // An area may list a global action, as the search field does with focusItemList.
            // Skipping it here keeps it from appearing twice when shortcuts(context) joins the two
            // lists.
            if (!global.contains(action))
                records.append(KeyboardShortcut::defaultFor(action, context));
        }
        m_contextShortcuts.insert(context, records);
    }
    for (const KeyboardShortcut &shortcut : std::as_const(m_globalShortcuts))
        m_shortcuts.insert(shortcut.action, shortcut);
    for (FocusContext context : allFocusContexts()) {
        // An action found in several areas, such as copy, is overwritten each time, so the record
        // left here carries the context of the last area visited. Its context therefore does not
        // say where the action is available; the lists do.
        for (const KeyboardShortcut &shortcut : m_contextShortcuts.value(context))
            m_shortcuts.insert(shortcut.action, shortcut);
    }
}

QList<KeyboardShortcut> KeyboardShortcutManager::shortcuts(FocusContext context) const
{
    QList<KeyboardShortcut> usable = m_contextShortcuts.value(context) + m_globalShortcuts;
    // Filters a copy, so disabled records stay in the manager's own lists.
    usable.removeIf([](const KeyboardShortcut &shortcut) { return !shortcut.isEnabled; });
    return usable;
}

bool KeyboardShortcutManager::executeAction(KeyboardShortcutAction action, FocusContext context)
{
    const QString prefix = QStringLiteral("KeyboardShortcutManager.executeAction: ");
    const auto record = m_shortcuts.constFind(action);
    // The enabled flag is read from the table by action, not from the area's copy of the record.
    if (record == m_shortcuts.constEnd() || !record->isEnabled) {
        Log::warning(prefix + QStringLiteral("Shortcut not found or disabled for ") + title(action));
        return false;
    }
    const auto hasAction = [action](const QList<KeyboardShortcut> &list) {
        return std::any_of(list.begin(), list.end(), [action](const KeyboardShortcut &s) { return s.action == action; });
    };
    // Availability comes from the lists: undo passes in every area, while newFolder passes only in
    // the sidebar and is refused in the item list.
    if (!hasAction(m_globalShortcuts) && !hasAction(m_contextShortcuts.value(context))) {
        Log::warning(prefix + QStringLiteral("Action ") + title(action) + QStringLiteral(" not available in ")
                     + displayName(context));
        return false;
    }
    // When both kinds of handler are registered, the synchronous one wins and the other is not
    // started. An empty function counts as no handler and falls through to the next check.
    if (const auto handler = m_actionHandlers.constFind(action); handler != m_actionHandlers.constEnd() && *handler) {
        (*handler)();
        return true;
    }
    if (const auto handler = m_asyncActionHandlers.constFind(action);
        handler != m_asyncActionHandlers.constEnd() && *handler) {
        // Started once the caller is done, so that a key handler or menu
        // action returns before library work begins.
        QTimer::singleShot(0, this, [run = *handler] { run(); });
        // Here true means only that the work is scheduled. The timer is bound to this manager, so
        // the handler does not start if the manager is destroyed first. The handler was copied, so
        // registering another one meanwhile does not change what runs.
        return true;
    }
    Log::warning(prefix + QStringLiteral("No handler registered for action: ") + title(action));
    return false;
}
