// SPDX-License-Identifier: AGPL-3.0-or-later
#include "UndoKeyMonitor.h"

#include <QGuiApplication>
#include <QKeyEvent>

quint32 UndoKeyMonitor::platformZPositionScanCode()
{
    // X11 and Wayland both report XKB key codes: evdev's KEY_Z (44) plus 8.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland") ? 52 : 0;
}

UndoKeyMonitor::UndoKeyMonitor(std::function<bool(bool)> perform, QObject *parent, quint32 zPositionScanCode)
    : QObject(parent), m_perform(std::move(perform)), m_zPositionScanCode(zPositionScanCode)
{
}

bool UndoKeyMonitor::isUndoKey(const QKeyEvent &key) const
{
    if (!(key.modifiers() & Qt::ControlModifier))
        return false;
    return key.key() == Qt::Key_Z || (m_zPositionScanCode != 0 && key.nativeScanCode() == m_zPositionScanCode);
}

bool UndoKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyPress && std::exchange(m_swallowNextPress, false) && isUndoKey(*key))
        return true;
    if (!isUndoKey(*key) || !m_perform || !m_perform(key->modifiers() & Qt::ShiftModifier))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the offer keeps every shortcut from firing and the press
        // itself comes next, to the focused widget.
        key->accept();
        m_swallowNextPress = true;
    }
    return true;
}
