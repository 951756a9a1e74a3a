// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ActiveWindowKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A window of the program that takes the keyboard: not a menu, tooltip or
// splash, not one drawn off screen.
bool isKeyboardWindow(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    if (!widget->isWindow() || widget->testAttribute(Qt::WA_DontShowOnScreen)
        || widget->testAttribute(Qt::WA_ShowWithoutActivating)
        || widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// The window `window` belongs to: its parent, or the one the desktop keeps it above.
QWindow *ownerOf(const QWindow *window)
{
    return window->parent() ? window->parent() : window->transientParent();
}

// Whether the modal window up now keeps `widget` from taking the keyboard, as
// Qt judges it: an application-modal one blocks all windows but those opened
// from it; a window-modal one the windows it stands over, and those that
// belong to them.
bool blockedByModal(const QWidget *widget)
{
    const QWindow *window = widget->windowHandle();
    const QWindow *modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || !modal->isVisible())
        return false;
    for (const QWindow *owner = ownerOf(window); owner; owner = ownerOf(owner)) {
        if (owner == modal)
            return false;
    }
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    for (const QWindow *belongs = window; belongs; belongs = ownerOf(belongs)) {
        for (const QWindow *under = ownerOf(modal); under; under = ownerOf(under)) {
            if (under == belongs)
                return true;
        }
    }
    return false;
}

} // namespace

ActiveWindowKeeper::ActiveWindowKeeper(QObject *parent) : QObject(parent)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isKeyboardWindow(window) && window->isVisible())
            m_order.append(window);
    }
    if (QWidget *active = QApplication::activeWindow())
        moveToTop(active);
    qApp->installEventFilter(this);
}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QWidget *ActiveWindowKeeper::windowOnTop() const
{
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        QWidget *window = *it;
        if (window && window->isVisible() && !window->isMinimized() && !blockedByModal(window))
            return window;
    }
    return nullptr;
}

bool ActiveWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (isKeyboardWindow(watched))
            moveToTop(static_cast<QWidget *>(watched));
        break;
    case QEvent::Hide:
        // A window closed or hidden by the program, not one the desktop
        // minimised: the keyboard goes to the window left on top.
        if (!event->spontaneous() && isKeyboardWindow(watched) && m_order.contains(watched)) {
            forget(static_cast<QWidget *>(watched));
            m_restoring = true;
            m_overruled = false;
            QTimer::singleShot(0, this, &ActiveWindowKeeper::restore);
        }
        break;
    case QEvent::WindowActivate: {
        if (!isKeyboardWindow(watched))
            break;
        auto *window = static_cast<QWidget *>(watched);
        // A window on its way out, or the owner of a modal window activated
        // on the way to it, does not come forward: a window opened over it
        // since stays on top.
        if (!window->isVisible() || blockedByModal(window))
            break;
        QWidget *top = m_restoring ? windowOnTop() : nullptr;
        if (top && top != window && !m_overruled) {
            // The desktop's pick after the close, not the window left on top.
            m_overruled = true;
            bringForward(top);
            break;
        }
        endRestoring();
        moveToTop(window);
        break;
    }
    case QEvent::MouseButtonPress:
        // A click chooses a window itself.
        if (event->spontaneous())
            endRestoring();
        break;
    default:
        break;
    }
    return false;
}

void ActiveWindowKeeper::moveToTop(QWidget *window)
{
    forget(window);
    m_order.append(window);
}

void ActiveWindowKeeper::forget(QWidget *window)
{
    m_order.removeIf([window](const QPointer<QWidget> &kept) { return !kept || kept == window; });
}

void ActiveWindowKeeper::restore()
{
    if (!m_restoring)
        return;
    QWidget *top = windowOnTop();
    if (!top) {
        endRestoring();
        return;
    }
    if (QApplication::activeWindow() == top) {
        endRestoring();
        return;
    }
    bringForward(top);
}

void ActiveWindowKeeper::bringForward(QWidget *window)
{
    window->raise();
    window->activateWindow();
    // The widget that had the keyboard in that window has it again; in a
    // window that never had one, activation gives it to the first.
    if (QWidget *focus = window->focusWidget())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void ActiveWindowKeeper::endRestoring()
{
    m_restoring = false;
    m_overruled = false;
}
