// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "KeyboardShortcut.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

// The fixed table of keyboard actions (global ones and those of each focus
// area) and the handlers they are dispatched to. Registering a handler
// replaces the one registered before for that action.
class KeyboardShortcutManager : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using AsyncHandler = std::function<QCoro::Task<>()>;

    explicit KeyboardShortcutManager(QObject *parent = nullptr);

    const QHash<KeyboardShortcutAction, KeyboardShortcut> &shortcuts() const { return m_shortcuts; }
    const QList<KeyboardShortcut> &globalShortcuts() const { return m_globalShortcuts; }
    const QHash<FocusContext, QList<KeyboardShortcut>> &contextShortcuts() const { return m_contextShortcuts; }

    void setActionHandler(KeyboardShortcutAction action, Handler handler) { m_actionHandlers[action] = std::move(handler); }
    void setAsyncActionHandler(KeyboardShortcutAction action, AsyncHandler handler)
    {
        m_asyncActionHandlers[action] = std::move(handler);
    }

    // The records usable in `context`: the area's own, then the global ones.
    QList<KeyboardShortcut> shortcuts(FocusContext context) const;

    // Runs the action's handler when the action is known, enabled and
    // available in `context`. A synchronous handler runs at once; an
    // asynchronous one starts on the next turn of the event loop. False (with
    // a log line saying why) when nothing was run or started.
    bool executeAction(KeyboardShortcutAction action, FocusContext context);

private:
    void setupDefaultShortcuts();

    QHash<KeyboardShortcutAction, KeyboardShortcut> m_shortcuts;
    QList<KeyboardShortcut> m_globalShortcuts;
    QHash<FocusContext, QList<KeyboardShortcut>> m_contextShortcuts;
    QHash<KeyboardShortcutAction, Handler> m_actionHandlers;
    QHash<KeyboardShortcutAction, AsyncHandler> m_asyncActionHandlers;
};
