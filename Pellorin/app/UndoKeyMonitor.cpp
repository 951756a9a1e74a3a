// SPDX-License-Identifier: AGPL-3.0-or-later
#include "UndoKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool textEditorCanHandle(bool isRedo)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return isRedo ? line->isRedoAvailable() : line->isUndoAvailable();
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return isRedo ? text->document()->isRedoAvailable() : text->document()->isUndoAvailable();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return isRedo ? plain->document()->isRedoAvailable() : plain->document()->isUndoAvailable();
    return false;
}

} // namespace

UndoKeyMonitor::UndoKeyMonitor(std::function<bool(bool)> perform, QObject *parent)
    : QObject(parent), m_perform(std::move(perform))
{
}

bool UndoKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Z || !(key->modifiers() & Qt::ControlModifier))
        return false;
    const bool isRedo = key->modifiers() & Qt::ShiftModifier;
    if (textEditorCanHandle(isRedo))
        return false;
    return m_perform && m_perform(isRedo);
}
