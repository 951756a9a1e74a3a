// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

// Watches the application's key presses for Ctrl+Z (undo) and Ctrl+Shift+Z
// (redo), by the key's label and by its place on the keyboard, so that the key
// in the Z position undoes on any layout. It acts when the key is offered as
// a shortcut, before any menu shortcut fires, so one press makes one undo
// whether or not a text field has the focus. A key is consumed only when
// `perform` (redo when its argument is true) started or did something.
class UndoKeyMonitor : public QObject
{
    Q_OBJECT
public:
    // The scan code of the key in the Z position on the current platform; 0 where unknown.
    static quint32 platformZPositionScanCode();

    explicit UndoKeyMonitor(std::function<bool(bool isRedo)> perform, QObject *parent = nullptr,
                            quint32 zPositionScanCode = platformZPositionScanCode());

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isUndoKey(const QKeyEvent &key) const;

    std::function<bool(bool)> m_perform;
    quint32 m_zPositionScanCode;
    // The press that follows a shortcut offer this monitor took is swallowed.
    bool m_swallowNextPress = false;
};
