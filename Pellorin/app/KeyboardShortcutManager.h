// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <map>

// The keyboard actions whose handlers the application state registers.
enum class KeyboardShortcutAction { quickPaste, quickCapture, undo, redo };

// The tables of action handlers that keyboard shortcuts are dispatched to;
// registering a handler replaces the one registered before for that action.
class KeyboardShortcutManager : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using AsyncHandler = std::function<QCoro::Task<>()>;

    using QObject::QObject;

    void setActionHandler(KeyboardShortcutAction action, Handler handler) { m_actionHandlers[action] = std::move(handler); }
    void setAsyncActionHandler(KeyboardShortcutAction action, AsyncHandler handler)
    {
        m_asyncActionHandlers[action] = std::move(handler);
    }

    // Runs the handler of `action`; false when none is registered.
    bool perform(KeyboardShortcutAction action);

private:
    std::map<KeyboardShortcutAction, Handler> m_actionHandlers;
    std::map<KeyboardShortcutAction, AsyncHandler> m_asyncActionHandlers;
};
