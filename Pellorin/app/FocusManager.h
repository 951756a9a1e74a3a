// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "FocusContext.h"
#include "KeyboardShortcutAction.h"

#include <QList>
#include <QObject>
#include <QSet>

// Which area of the main window has the keyboard focus, which had it before,
// and which keyboard actions apply there. Views report focus changes.
class FocusManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxHistorySize = 10;

    explicit FocusManager(QObject *parent = nullptr);

    FocusContext currentContext() const { return m_currentContext; }
    FocusContext previousContext() const { return m_previousContext; }
    // The areas entered, oldest first.
    const QList<FocusContext> &focusHistory() const { return m_focusHistory; }
    bool sidebarFocused() const { return m_sidebarFocused; }
    bool itemListFocused() const { return m_itemListFocused; }
    bool itemDetailFocused() const { return m_itemDetailFocused; }
    bool searchFieldFocused() const { return m_searchFieldFocused; }
    bool quickCaptureFocused() const { return m_quickCaptureFocused; }
    bool settingsFocused() const { return m_settingsFocused; }
    const QSet<KeyboardShortcutAction> &availableActions() const { return m_availableActions; }

    // Entering the area that already has the focus changes (and announces) nothing.
    void setFocus(FocusContext context);

signals:
    void focusChanged(FocusContext current, FocusContext previous);

private:
    void updateFocusFlags();
    void updateAvailableActions();

    FocusContext m_currentContext = FocusContext::itemList;
    FocusContext m_previousContext = FocusContext::itemList;
    QList<FocusContext> m_focusHistory;
    bool m_sidebarFocused = false;
    bool m_itemListFocused = false;
    bool m_itemDetailFocused = false;
    bool m_searchFieldFocused = false;
    bool m_quickCaptureFocused = false;
    bool m_settingsFocused = false;
    QSet<KeyboardShortcutAction> m_availableActions;
};
