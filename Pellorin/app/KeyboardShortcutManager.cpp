// SPDX-License-Identifier: AGPL-3.0-or-later
#include "KeyboardShortcutManager.h"

bool KeyboardShortcutManager::perform(KeyboardShortcutAction action)
{
    if (auto it = m_actionHandlers.find(action); it != m_actionHandlers.end() && it->second) {
        it->second();
        return true;
    }
    if (auto it = m_asyncActionHandlers.find(action); it != m_asyncActionHandlers.end() && it->second) {
        it->second(); // runs on; its own awaits let the interface go on meanwhile
        return true;
    }
    return false;
}
