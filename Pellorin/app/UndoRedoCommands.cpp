// SPDX-License-Identifier: AGPL-3.0-or-later
#include "UndoRedoCommands.h"

#include "AppIcons.h"
#include "AppState.h"
#include "platform/core/Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <optional>

namespace UndoRedoCommands {
namespace {

// Offers an undo or redo to the focused text field first, and to the library's history only when
// that field has nothing to take back. Both menu entries go through perform: a field's edit is
// undone at once, the library's is queued on the event loop. The entries' titles and enabled state
// follow the library's stacks, refreshed on each change signal.
bool undoTextEdit(QWidget *focus, bool isRedo)
{
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (line->isReadOnly() || !(isRedo ? line->isRedoAvailable() : line->isUndoAvailable()))
            return false;
        isRedo ? line->redo() : line->undo();
        return true;
    }
    QTextDocument *document = nullptr;
    if (auto *text = qobject_cast<QTextEdit *>(focus); text && !text->isReadOnly())
        document = text->document();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus); plain && !plain->isReadOnly())
        document = plain->document();
    // The document stays null for no focus, another kind of widget or a read-only editor; false
    // then lets the caller turn to the library.
    if (!document || !(isRedo ? document->isRedoAvailable() : document->isUndoAvailable()))
        return false;
    isRedo ? document->redo() : document->undo();
    return true;
}

void retitle(QAction *undo, QAction *redo, UndoRedoStack &stack)
{
    // Takes both forms as untranslated literals and looks up just the one it needs. An action
    // named "Move" gives "&Undo Move", a missing or empty name plain "&Undo".
    const auto title = [](const char *bare, const char *named, const std::optional<QString> &action) {
        if (!action || action->isEmpty())
            return QCoreApplication::translate("UndoRedoCommands", bare);
        return QCoreApplication::translate("UndoRedoCommands", named).arg(withLiteralAmpersands(*action));
    };
    undo->setText(title(QT_TRANSLATE_NOOP("UndoRedoCommands", "&Undo"), QT_TRANSLATE_NOOP("UndoRedoCommands", "&Undo %1"),
                        stack.undoActionName()));
    undo->setEnabled(!stack.undoStack().isEmpty());
    redo->setText(title(QT_TRANSLATE_NOOP("UndoRedoCommands", "&Redo"), QT_TRANSLATE_NOOP("UndoRedoCommands", "&Redo %1"),
                        stack.redoActionName()));
    redo->setEnabled(!stack.redoStack().isEmpty());
}

} // namespace

bool perform(bool isRedo, AppState &appState)
{
    if (QApplication::activeWindow() && undoTextEdit(QApplication::focusWidget(), isRedo))
        return true;
    UndoRedoStack &stack = appState.appStateCore().itemOperationService().undoRedoStack();
    if ((isRedo ? stack.redoStack() : stack.undoStack()).isEmpty())
        return false;
    // Started after the key or menu handler has returned; a second press in
    // between finds the stack as this one leaves it.
    QPointer<AppState> state(&appState);
    QTimer::singleShot(0, &appState, [state, isRedo] {
        if (state)
            isRedo ? state->redo() : state->undo();
    });
    // True means queued, not done: the stack was checked now, but the undo acts on what it holds
    // when the timer fires.
    return true;
}

void addTo(QMenu *editMenu, AppState &appState)
{
    UndoRedoStack &stack = appState.appStateCore().itemOperationService().undoRedoStack();
    QAction *undo = editMenu->addAction(AppIcons::icon(QStringLiteral("undo")), QString());
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = editMenu->addAction(AppIcons::icon(QStringLiteral("redo")), QString());
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QObject::connect(undo, &QAction::triggered, &appState, [&appState] { perform(false, appState); });
    QObject::connect(redo, &QAction::triggered, &appState, [&appState] { perform(true, appState); });
    // The undo action is the connection's context, so retitling ends with it; the menu owns both
    // actions.
    QObject::connect(&stack, &UndoRedoStack::stacksChanged, undo, [undo, redo, &stack] { retitle(undo, redo, stack); });
    // The actions were created without text and the signal reports only later changes, so the
    // first titles are set here.
    retitle(undo, redo, stack);
}

} // namespace UndoRedoCommands
