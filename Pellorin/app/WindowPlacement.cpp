// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WindowPlacement.h"

#include "platform/core/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScopedValueRollback>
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

// The tolerance of a place the desktop reports back: its rounding, not a misplacement.
bool samePlace(const QPoint &a, const QPoint &b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// The frame the desktop drew around the window, as Qt knows it. While the
// window manager builds a frame Qt may read it half made (a 1x1 frame, or one
// fitting a size the window had before) and keep that reading until the window
// next moves; while the window is put into its frame its place is told
// relative to the frame. Such a frame says nothing of where the window stands.
std::optional<QRect> drawnFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    constexpr int widestBorder = 100;
    for (const int border : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        if (border < 0 || border > widestBorder)
            return std::nullopt;
    // No frame yet; or a reading of the window at its frame's corner: a frame
    // is as wide on the left as on the right.
    if (margins.isNull() || std::abs(margins.left() - margins.right()) > 2)
        return std::nullopt;
    const QScreen *screen = window->screen();
    if (screen && !screen->virtualGeometry().contains(frame.topLeft()))
        return std::nullopt;
    return frame;
}

// The size the window's own limits allow: a size outside them is the
// desktop's late answer to an earlier request, soon replaced.
bool withinLimits(const QWidget *window)
{
    const QSize size = window->size();
    return size == size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
}

// The inner rectangle of a window of `size` opened over `opener`, centred
// and on its screen. Before the first showing the window's frame is
// unknown: the opener's stands in.
QRect firstPlace(const QSize &size, const QWidget *opener)
{
    const QRect openerClient = opener->geometry();
    const QPoint frameOffset = openerClient.topLeft() - drawnFrame(opener).value_or(openerClient).topLeft();
    const QScreen *screen = opener->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    return WindowPlacement::centredRect(size, openerClient,
                                        area.isValid() ? area.adjusted(frameOffset.x(), frameOffset.y(), 0, 0) : area);
}

// At most this many moves while a new dialog settles: a desktop that keeps
// its own place for it is not fought.
constexpr int maxSettlingMoves = 2;
// Reports of a window's place while it is being framed that are let pass
// before its place is taken as the desktop's.
constexpr int maxPassedReports = 6;

} // namespace

// Hands each dialog shown over a window of the program to a placement of its own.
class DialogPlacer : public QObject
{
public:
    explicit DialogPlacer(QObject *lifetime) : QObject(lifetime) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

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
    const bool ownedDialog = owner && owner != window && owner->isWindow();
    // A dialog's flags first: Qt keeps the window's place through the change
    // as a move of its frame, and the desktop would then take the inner
    // corner placed below for the frame's, a title bar higher.
    if (ownedDialog && window->windowType() == Qt::Window && !window->testAttribute(Qt::WA_WState_Created))
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (!window->isVisible()) {
        if (!m_restored)
            restore();
        if (!m_restored && opener && opener != window && opener->isVisible()) {
            if (!window->testAttribute(Qt::WA_Resized)) {
                if (window->layout())
                    window->layout()->activate();
                window->adjustSize();
            }
            const QRect client = firstPlace(window->size(), opener);
            window->setGeometry(client);
            m_pending = client;
            m_restored = true;
        }
    }
    if (ownedDialog) {
        // A window the desktop keeps above the library window: a click there
        // brings the library forward, never over this one. The desktop keeps
        // only a dialog's owner: the window is one, framed, titled and listed.
        window->winId();
        owner->winId();
        if (window->windowHandle() && owner->windowHandle())
            window->windowHandle()->setTransientParent(owner->windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowPlacement::placeDialogs(QObject *lifetime)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new DialogPlacer(lifetime);
}

bool DialogPlacer::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the dialog's own showing, and before Qt centres it.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow() || dialog->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return false;
    WindowPlacement *placement = WindowPlacement::of(dialog);
    if (!placement) {
        // A place its code chose stays; the named windows keep their own.
        if (dialog->testAttribute(Qt::WA_Moved))
            return false;
        placement = new WindowPlacement(dialog, QString(), nullptr);
        placement->m_dialog = true;
    }
    if (placement->m_dialog)
        placement->centreOver(owner);
    return false;
}

void WindowPlacement::centreOver(QWidget *owner)
{
    m_owner = owner;
    m_settling = false;
    m_corrections = 0;
    m_heldCentre.reset();
    // The dialog's own showing still sets its final size: it is placed when
    // its native window is about to be shown, right after that.
    if (QWindow *handle = m_window->windowHandle())
        handle->installEventFilter(this);
    else
        centreBeforeShowing();
}

QRect WindowPlacement::ownerArea() const
{
    const QScreen *screen = m_owner ? m_owner->screen() : m_window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowPlacement::centreBeforeShowing()
{
    if (!m_owner || !m_owner->isVisible())
        return;
    const QScopedValueRollback placing(m_placing, true);
    m_window->setGeometry(firstPlace(m_window->size(), m_owner));
    m_settling = true;
}

void WindowPlacement::settle()
{
    if (!m_settling || !m_window->isVisible())
        return;
    // Judged only once the desktop has framed it and answered the last request.
    const std::optional<QRect> frame = drawnFrame(m_window);
    if (!frame || !withinLimits(m_window))
        return;
    QPoint centre;
    if (m_heldCentre)
        centre = *m_heldCentre;
    else if (m_owner && m_owner->isVisible())
        centre = drawnFrame(m_owner).value_or(m_owner->geometry()).center();
    else
        centre = frame->center();
    const QPoint wanted = centredRect(frame->size(), QRect(centre, QSize(1, 1)), ownerArea()).topLeft();
    if (samePlace(wanted, frame->topLeft())) {
        m_settling = false;
        m_heldCentre = frame->center();
        return;
    }
    if (m_corrections++ >= maxSettlingMoves) {
        m_settling = false;
        return;
    }
    const QScopedValueRollback placing(m_placing, true);
    m_window->move(m_window->pos() + (wanted - frame->topLeft()));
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
    if (m_dialog) {
        if (watched == m_window->windowHandle()) {
            if (event->type() == QEvent::Show)
                centreBeforeShowing();
            return QObject::eventFilter(watched, event);
        }
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Resize:
            // The program changed its size once it stood (the desktop's
            // answers come spontaneously): it grows and shrinks about its centre.
            if (!event->spontaneous() && !m_settling && m_window->isVisible() && withinLimits(m_window)
                && static_cast<QResizeEvent *>(event)->oldSize() != m_window->size()) {
                m_settling = true;
                m_corrections = 0;
            }
            settle();
            break;
        case QEvent::Move:
            if (m_placing)
                break;
            // Moved by the program, or by the user once it stood: that place is
            // held, its centre kept when its size changes.
            if (m_window->isVisible() && (!event->spontaneous() || !m_settling)) {
                if (!event->spontaneous())
                    m_settling = false;
                if (const std::optional<QRect> frame = drawnFrame(m_window); frame && withinLimits(m_window))
                    m_heldCentre = frame->center();
                break;
            }
            settle();
            break;
        case QEvent::WindowActivate:
            settle();
            break;
        case QEvent::Paint:
            // Drawn once the desktop has shown it: never moved while it paints.
            if (m_settling)
                QMetaObject::invokeMethod(this, &WindowPlacement::settle, Qt::QueuedConnection);
            break;
        case QEvent::Hide:
            m_settling = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
        if (m_placing)
            break;
        // Moved by the program while still being put in place: its place now.
        if (m_pending && m_window->isVisible() && !event->spontaneous())
            m_pending.reset();
        // Before the first showing the desktop may take the place for the
        // frame's or the inner corner; once shown it is put right, once.
        if (m_pending && m_window->isVisible()) {
            const QRect wanted = *m_pending;
            // A report from the middle of framing it tells nothing of where it stands.
            if (m_window->geometry().topLeft() != wanted.topLeft() && !drawnFrame(m_window)
                && ++m_passedReports <= maxPassedReports)
                break;
            if (m_corrections++ >= 2 || m_window->geometry().topLeft() == wanted.topLeft())
                m_pending.reset();
            else {
                // Put right by its inner rectangle, as it was placed: a move
                // of the frame is taken by the desktop for the frame's corner
                // from then on, while the program goes on counting the inner
                // one, and the window would come back a title bar off.
                const QScopedValueRollback placing(m_placing, true);
                m_window->setGeometry(QRect(wanted.topLeft(), m_window->size()));
            }
            break;
        }
        save();
        break;
    case QEvent::WindowActivate:
        // Framed where it was wanted without a move to tell of it: it stands
        // in place, and the user's next move is the user's.
        if (m_pending && drawnFrame(m_window) && m_window->geometry().topLeft() == m_pending->topLeft())
            m_pending.reset();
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
