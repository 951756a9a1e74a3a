// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WindowPlacement.h"

#include "platform/core/Settings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QWidget>
#include <QWindow>

namespace {

const char *const placementName = "windowPlacement";

bool userResizable(const QWidget *window)
{
    return window->minimumSize() != window->maximumSize();
}

// A remembered place is used only while some screen still shows a good part of it.
bool onSomeScreen(const QRect &frame)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(frame);
        if (shown.width() >= 80 && shown.height() >= 40)
            return true;
    }
    return false;
}

// Escape reaches the window only when nothing inside took it (an open list
// closes first, a field's completion ends first).
class CloseOnEscape : public QObject
{
public:
    explicit CloseOnEscape(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, QString name, QSplitter *columns)
    : QObject(window), m_window(window), m_name(std::move(name)), m_columns(columns)
{
    setObjectName(QLatin1String(placementName));
    window->installEventFilter(this);
}

WindowPlacement *WindowPlacement::attach(QWidget *window, const QString &name)
{
    if (WindowPlacement *existing = of(window))
        return existing;
    return new WindowPlacement(window, name, nullptr);
}

WindowPlacement *WindowPlacement::attachMainWindow(QWidget *window, QSplitter *columns)
{
    if (WindowPlacement *existing = of(window))
        return existing;
    auto *placement = new WindowPlacement(window, QString(), columns);
    placement->restore();
    if (columns)
        connect(columns, &QSplitter::splitterMoved, placement, &WindowPlacement::save);
    return placement;
}

WindowPlacement *WindowPlacement::of(const QWidget *window)
{
    return window ? window->findChild<WindowPlacement *>(QLatin1String(placementName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QString WindowPlacement::frameKey(const QString &name)
{
    return QStringLiteral("windowFrame.") + name;
}

QString WindowPlacement::mainGeometryKey()
{
    return QStringLiteral("mainWindowGeometry");
}

QString WindowPlacement::mainColumnsKey()
{
    return QStringLiteral("mainWindowColumns");
}

QRect WindowPlacement::centredRect(const QSize &size, const QRect &over, const QRect &area)
{
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(over.center());
    if (area.isValid()) {
        // Never off the screen's edges; a window larger than the screen keeps its top left.
        rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
        rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    }
    return rect;
}

void WindowPlacement::show(QWidget *opener, QWidget *owner)
{
    QWidget *window = m_window;
    if (!window->isVisible()) {
        if (!m_restored)
            restore();
        if (!m_restored && opener && opener != window && opener->isVisible()) {
            if (!window->testAttribute(Qt::WA_Resized)) {
                if (window->layout())
                    window->layout()->activate();
                window->adjustSize();
            }
            // Before the first showing the window's frame is unknown: the opener's stands in.
            const QRect openerClient = opener->geometry();
            const QPoint frameOffset = openerClient.topLeft() - opener->frameGeometry().topLeft();
            const QScreen *screen = opener->screen();
            const QRect area = screen ? screen->availableGeometry() : QRect();
            const QRect client = centredRect(window->size(), openerClient, area.adjusted(frameOffset.x(), frameOffset.y(), 0, 0));
            window->setGeometry(client);
            m_pending = client;
            m_restored = true;
        }
    }
    if (owner && owner != window && owner->isWindow()) {
        // A window the desktop keeps above the library window: a click there
        // brings the library forward, never over this one. The desktop keeps
        // only a dialog's owner: the window is one, framed, titled and listed.
        if (window->windowType() == Qt::Window && !window->testAttribute(Qt::WA_WState_Created))
            window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window->winId();
        owner->winId();
        if (window->windowHandle() && owner->windowHandle())
            window->windowHandle()->setTransientParent(owner->windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowPlacement::addCloseKeys(QWidget *window)
{
    auto *close = new QShortcut(QKeySequence::Close, window);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, window, &QWidget::close);
    window->installEventFilter(new CloseOnEscape(window));
}

void WindowPlacement::restore()
{
    Settings &settings = Settings::shared();
    if (m_name.isEmpty()) {
        const QByteArray geometry = settings.value(mainGeometryKey()).toByteArray();
        if (!geometry.isEmpty())
            m_window->restoreGeometry(geometry);
        const QVariantList columns = settings.value(mainColumnsKey()).toList();
        if (m_columns && columns.size() == m_columns->count()) {
            QList<int> widths;
            for (const QVariant &width : columns)
                widths.append(std::max(0, width.toInt()));
            m_columns->setSizes(widths);
        }
        m_restored = true;
        return;
    }
    // The inner rectangle: before the first showing the frame's size is unknown,
    // and the desktop puts an inner rectangle back exactly.
    const QRect client = settings.value(frameKey(m_name)).toRect();
    if (!client.isValid() || !onSomeScreen(client))
        return;
    QSize size = m_window->size();
    if (userResizable(m_window))
        size = client.size().expandedTo(m_window->minimumSize()).boundedTo(m_window->maximumSize());
    m_window->setGeometry(QRect(client.topLeft(), size));
    m_pending = QRect(client.topLeft(), size);
    m_restored = true;
}

void WindowPlacement::save()
{
    if (!m_window->isVisible() || m_window->isMinimized() || m_pending)
        return;
    Settings &settings = Settings::shared();
    if (m_name.isEmpty()) {
        settings.setValue(mainGeometryKey(), m_window->saveGeometry());
        // Widths are kept only while every column shows: a hidden sidebar or
        // collapsed list is the toggles' business, not the user's last widths.
        // Nor are the columns' widths while the start-up screens stand in
        // their place: never laid out, they would replace the user's with a
        // third each of a default width.
        if (m_columns && m_columns->isVisible()) {
            QVariantList widths;
            for (int i = 0; i < m_columns->count(); ++i) {
                if (m_columns->widget(i)->isHidden() || m_columns->sizes().value(i) <= 0)
                    return;
                widths.append(m_columns->sizes().value(i));
            }
            if (settings.value(mainColumnsKey()).toList() != widths)
                settings.setValue(mainColumnsKey(), widths);
        }
        return;
    }
    const QRect client = m_window->geometry();
    if (settings.value(frameKey(m_name)).toRect() != client)
        settings.setValue(frameKey(m_name), client);
    m_restored = true;
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
        // Before the first showing the desktop may take the place for the
        // frame's or the inner corner; once shown it is put right, once.
        if (m_pending && m_window->isVisible()) {
            const QRect wanted = *m_pending;
            if (m_corrections++ >= 2 || m_window->geometry().topLeft() == wanted.topLeft())
                m_pending.reset();
            else
                m_window->move(m_window->pos() + (wanted.topLeft() - m_window->geometry().topLeft()));
            break;
        }
        save();
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::Close:
        save();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
