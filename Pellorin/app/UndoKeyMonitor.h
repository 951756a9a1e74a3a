// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// Watches the whole application's key presses for Ctrl+Z and Ctrl+Shift+Z.
// A text field being edited keeps its own undo; otherwise `perform` (redo
// when its argument is true) decides, and a key is consumed only when an
// undo or redo was started.
class UndoKeyMonitor : public QObject
{
    Q_OBJECT
public:
    explicit UndoKeyMonitor(std::function<bool(bool isRedo)> perform, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(bool)> m_perform;
};
