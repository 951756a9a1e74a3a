// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FocusManager.h"

// Tracks the focused area and derives the flags and the available actions from it. setFocus()
// updates all of them before focusChanged() goes out, so a slot reads a consistent state.
FocusManager::FocusManager(QObject *parent) : QObject(parent)
{
    // The flags stay down until the first change of area; the actions are
    // those of the item list from the start.
    updateAvailableActions();
}

void FocusManager::setFocus(FocusContext context)
{
    if (context == m_currentContext)
        return;
    m_previousContext = m_currentContext;
    m_currentContext = context;
    // Only changes are recorded, so the starting item list is missing until it is entered again;
    // an eleventh entry pushes out the oldest.
    m_focusHistory.append(context);
    if (m_focusHistory.size() > maxHistorySize)
        m_focusHistory.removeFirst();
    updateFocusFlags();
    updateAvailableActions();
    emit focusChanged(m_currentContext, m_previousContext);
}

void FocusManager::updateFocusFlags()
{
    // For smartCollection, folder and archivFolder all six flags end up false.
    m_sidebarFocused = m_currentContext == FocusContext::sidebar;
    m_itemListFocused = m_currentContext == FocusContext::itemList;
    m_itemDetailFocused = m_currentContext == FocusContext::itemDetail;
    m_searchFieldFocused = m_currentContext == FocusContext::searchField;
    m_quickCaptureFocused = m_currentContext == FocusContext::quickCapture;
    m_settingsFocused = m_currentContext == FocusContext::settings;
}

void FocusManager::updateAvailableActions()
{
    const QList<KeyboardShortcutAction> &area = areaActions(m_currentContext);
    // As a set, it holds an action found in both lists once.
    m_availableActions = QSet<KeyboardShortcutAction>(area.begin(), area.end());
    for (KeyboardShortcutAction action : globalKeyboardShortcutActions())
        m_availableActions.insert(action);
}
