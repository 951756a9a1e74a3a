// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/FocusContext.h"

#include <QObject>

class FocusManager;

// Ties a view to the application's focus areas without taking keys from the
// view: each time the view shows it claims its area, and "/" jumps to the
// search field (the key is consumed, so no "/" is typed underneath). Keys
// typed into a text field pass untouched.
class DragFriendlyKeyboardHandler : public QObject
{
    Q_OBJECT
public:
    // Watches `view` (and is owned by it).
    DragFriendlyKeyboardHandler(FocusManager &focusManager, FocusContext context, QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusManager &m_focusManager;
    FocusContext m_context;
};
