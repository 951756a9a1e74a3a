// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DragFriendlyKeyboardHandler.h"

#include "Pellorin/app/FocusManager.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// Installs itself as an event filter on one view and turns two kinds of its events into calls to
// the shared FocusManager, letting the others through.
DragFriendlyKeyboardHandler::DragFriendlyKeyboardHandler(FocusManager &focusManager, FocusContext context,
                                                         QWidget *view)
    : QObject(view), m_focusManager(focusManager), m_context(context)
{
    view->installEventFilter(this);
}

bool DragFriendlyKeyboardHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        m_focusManager.setFocus(m_context);
    } else if (event->type() == QEvent::KeyPress) {
        // The cast relies on the type check just above.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool textField = qobject_cast<QLineEdit *>(watched) || qobject_cast<QTextEdit *>(watched)
                               || qobject_cast<QPlainTextEdit *>(watched) || qobject_cast<QAbstractSpinBox *>(watched);
        // Compares the typed character, not the key code, so "/" also works on layouts where it
        // needs Shift.
        if (!textField && key->text() == QLatin1String("/")) {
            m_focusManager.setFocus(FocusContext::searchField);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
