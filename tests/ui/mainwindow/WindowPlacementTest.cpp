// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's windows under a real window manager: openbox, started here on
// the X server of xvfb-run. Each window is framed and listed by the desktop,
// opens centred over the window it came from, stays above the library window
// when the user clicks there, closes on Escape, and comes back where it was
// left after a restart; the main window with its size, maximised state and
// column widths. Clicks and keys go through the X server (xdotool).
#include "RecordingServices.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppState.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/WindowPlacement.h"
#include "Pellorin/ui/crawler/CrawlerWindowView.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/FocusRing.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "Pellorin/ui/sidebar/SidebarTreeView.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/quickcapture/compact/CompactQuickCaptureWindow.h"
#include "Pellorin/ui/settings/SettingsWindow.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"
#include "Pellorin/ui/quickcapture/QuickCaptureForm.h"
#include "FixtureServer.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/ModelContext.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QStackedWidget>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<qulonglong> windowIds(const QString &xpropLine)
{
    QList<qulonglong> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(xpropLine.section(QLatin1Char(')'), 1)); it.hasNext();)
        ids.append(it.next().captured().toULongLong(nullptr, 16));
    return ids;
}

// The desktop's windows from bottom to top.
QList<qulonglong> stacking()
{
    return windowIds(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

// Left, right, top, bottom of the frame the window manager drew, or nothing.
QList<int> frameExtents(const QWidget *window)
{
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                       QStringLiteral("_NET_FRAME_EXTENTS")});
    QList<int> extents;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(line.section(QLatin1Char('='), 1)); it.hasNext();)
        extents.append(it.next().captured().toInt());
    return extents.size() == 4 ? extents : QList<int>();
}

// The frame as the desktop drew it: Qt may keep a reading of a frame the
// window manager was still building until the window next moves.
QRect drawnFrame(const QWidget *window)
{
    const QList<int> extents = frameExtents(window);
    return extents.isEmpty() ? window->frameGeometry()
                             : window->geometry().adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// How far a window's frame stands from being centred over `over`'s.
QPoint offCentre(const QWidget *window, const QWidget *over)
{
    return drawnFrame(window).center() - drawnFrame(over).center();
}

void click(const QPoint &global)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void pressKey(const QString &key)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

bool isActive(const QWidget *window)
{
    return QApplication::activeWindow() == window;
}

// The program's windows, as main() installs them.
const bool windowsInstalled = (MainWindow::install(), SettingsWindow::install(), CrawlerWindowView::install(),
                               QuickCaptureView::install(), CompactQuickCaptureWindow::install(), true);

class WindowPlacementTest : public ::testing::Test
{
protected:
    // One window manager for the program: a root property left by a stopped
    // one would look like a running one to the next test.
    static void SetUpTestSuite()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")
            || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            return;
        s_windowManager = new QProcess;
        s_windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        s_ready = s_windowManager->waitForStarted(5000) && waitUntil([] {
            return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"));
        }, 10000);
    }

    static void TearDownTestSuite()
    {
        if (s_windowManager) {
            s_windowManager->terminate();
            s_windowManager->waitForFinished(5000);
            delete s_windowManager;
            s_windowManager = nullptr;
        }
    }

    void SetUp() override
    {
        Settings::shared().remove(QStringLiteral("libraryBookmarkData"));
        Settings::shared().setValue(QStringLiteral("hasCompletedOnboarding"), true);
    }

    void TearDown() override { m_app.reset(); }

    bool ready() const { return s_ready; }

    // A launch of the program with its main window framed and in front.
    QMainWindow *launch()
    {
        m_app = std::make_unique<PellorinApp>(PellorinApp::Options{m_rec.services(), {}, 10s, nullptr});
        QMainWindow *window = m_app->openMainWindow();
        // The first launch on a busy machine (a whole test suite running
        // beside it) can take its time; the wait ends as soon as it is up.
        const bool framed = waitUntil([&] { return !frameExtents(window).isEmpty() && isActive(window); });
        EXPECT_TRUE(framed) << "the main window never became a framed, active window (framed: "
                            << !frameExtents(window).isEmpty() << ", active: " << isActive(window) << ")";
        waitUntil([&] { return m_app->appState().isInitialized(); });
        return window;
    }

    void quit() { m_app.reset(); }

    // Framed and listed by the desktop, centred over the main window, kept
    // above it when the user clicks there, and closed by Escape. A modal
    // window keeps the click from reaching the main window at all.
    // `whileUp` changes the window once the desktop shows it.
    static void checkWindow(QMainWindow *main, QWidget *window, bool modal,
                            const std::function<void(QWidget *)> &whileUp = {})
    {
        ASSERT_TRUE(waitUntil([&] { return isActive(window) && !frameExtents(window).isEmpty(); }, 10000));
        if (whileUp)
            whileUp(window);

        // A title bar from the window manager, and a place in its list of windows.
        const QList<int> extents = frameExtents(window);
        EXPECT_GT(extents.value(2), 10) << "no title bar";
        EXPECT_TRUE(stacking().contains(window->winId()));
        EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
        // The desktop knows it belongs to the library window, and keeps it above.
        EXPECT_EQ(windowIds(run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                          QStringLiteral("WM_TRANSIENT_FOR")})),
                  QList<qulonglong>{main->winId()});

        // Centred over the main window it was opened from, once the desktop
        // has told the window where its frame went.
        QPoint offset;
        EXPECT_TRUE(waitUntil([&] {
            offset = offCentre(window, main);
            return std::abs(offset.x()) <= 12 && std::abs(offset.y()) <= 60;
        }, 5000)) << "off centre by " << offset.x() << "," << offset.y();

        // A click into the library window brings it forward, yet leaves this one above it.
        QPoint inside;
        const QRect mainFrame = drawnFrame(main);
        const QRect windowFrame = drawnFrame(window);
        for (const QPoint candidate : {mainFrame.bottomRight() - QPoint(30, 30), mainFrame.bottomLeft() + QPoint(30, -30),
                                       mainFrame.topRight() + QPoint(-30, 120)}) {
            if (!windowFrame.contains(candidate)) {
                inside = candidate;
                break;
            }
        }
        ASSERT_FALSE(inside.isNull());
        click(inside);
        if (!modal) {
            ASSERT_TRUE(waitUntil([&] { return isActive(main); }, 5000))
                << "the click at " << inside.x() << "," << inside.y() << " did not reach the main window; window at "
                << windowFrame.x() << "," << windowFrame.y() << " " << windowFrame.width() << "x"
                << windowFrame.height() << "; active: "
                << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
        }
        const QList<qulonglong> order = stacking();
        EXPECT_GT(order.indexOf(window->winId()), order.indexOf(main->winId())) << "buried by the main window";
        EXPECT_TRUE(window->isVisible());

        // Escape, typed into the window, closes it.
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return isActive(window); }, 5000));
        // An alert may delete itself on closing.
        const QPointer<QWidget> closing(window);
        pressKey(QStringLiteral("Escape"));
        EXPECT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }, 5000)) << "Escape left it open";
    }

    PellorinApp &app() { return *m_app; }

private:
    Recording m_rec;
    std::unique_ptr<PellorinApp> m_app;
    static inline QProcess *s_windowManager = nullptr;
    static inline bool s_ready = false;
};

#define NEEDS_DESKTOP()                                                                                             \
    SKIP_OR_FAIL_UNLESS(ready(), "needs xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb, openbox, xprop and xdotool")

TEST_F(WindowPlacementTest, EachWindowIsFramedCentredOverItsOpenerAboveTheLibraryAndClosesOnEscape)
{
    NEEDS_DESKTOP();
    QMainWindow *main = launch();
    main->setGeometry(120, 90, 1180, 820);
    ASSERT_TRUE(waitUntil([&] { return main->geometry() == QRect(120, 90, 1180, 820); }, 5000));
    ContentView &content = *static_cast<MainWindow *>(main)->contentView();

    // Quick URL captures the clipboard's address without a form; the one
    // window it opens is the question about an address already saved.
    const QString saved = QStringLiteral("http://127.0.0.1:9/tide-tables.html");
    ModelContext &context = app().appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    context.insert(std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-0000000000e1"), saved, std::nullopt,
                                          QStringLiteral("Tide tables"), QStringList(), QStringLiteral("127.0.0.1"),
                                          QDateTime::currentDateTimeUtc(), QStringList()));
    ASSERT_TRUE(context.save());
    Settings::shared().remove(QStringLiteral("saveDuplicatesWithoutAsking"));

    struct Opening {
        const char *name;
        // Opens the window; a modal one is found once it is up.
        std::function<QWidget *()> open;
        bool modal = false;
        std::function<void(QWidget *)> whileUp = {};
    };
    const auto byId = [&](const char *id) {
        return [this, id]() -> QWidget * {
            app().openWindow(QString::fromLatin1(id));
            return app().window(QString::fromLatin1(id));
        };
    };
    const Opening openings[] = {
        {"quickcapture", byId("quickcapture")},
        {"settings", byId("settings")},
        {"compactquickcapture", byId("compactquickcapture")},
        {"crawler", byId("crawler")},
        // Quick Paste URL: the copied address, offered in the quick-capture form.
        {"quick paste",
         [this] {
             QGuiApplication::clipboard()->setText(QStringLiteral("https://tides.example/spring"));
             pressKey(QStringLiteral("ctrl+shift+v"));
             QWidget *window = app().window(QStringLiteral("quickcapture"));
             const bool prefilled = window && waitUntil([&] {
                 for (const QLineEdit *field : window->findChildren<QLineEdit *>())
                     if (field->text() == QLatin1String("https://tides.example/spring"))
                         return true;
                 return false;
             }, 5000);
             EXPECT_TRUE(prefilled) << "the form does not hold the copied address";
             return window;
         }},
        {"quick URL of a saved address",
         [&] {
             QGuiApplication::clipboard()->setText(saved);
             QMetaObject::invokeMethod(content.quickURLAction(), &QAction::trigger, Qt::QueuedConnection);
             return static_cast<QWidget *>(nullptr);
         },
         true},
        // A form of its own making, held in its own loop.
        {"about",
         [this] {
             QMetaObject::invokeMethod(&app(), &PellorinApp::showAbout, Qt::QueuedConnection);
             return static_cast<QWidget *>(nullptr);
         },
         true},
        // An alert whose text the program changes once it is up: it grows
        // and shrinks about its centre, never from where it first stood.
        {"alert changing its size",
         [] {
             NotificationCenter::shared().post(QStringLiteral("LibraryRestoreRecovered"),
                                               {{QStringLiteral("message"), QStringLiteral("Restored.")}});
             return static_cast<QWidget *>(nullptr);
         },
         true,
         [](QWidget *window) {
             auto *box = qobject_cast<QMessageBox *>(window);
             ASSERT_NE(box, nullptr);
             const QSize first = box->size();
             box->setText(QStringLiteral("The library was restored from the copy kept before the last restore. ")
                              .repeated(6));
             ASSERT_TRUE(waitUntil([&] { return box->size().height() > first.height() + 40; }, 5000));
         }},
    };
    for (const Opening &opening : openings) {
        SCOPED_TRACE(opening.name);
        main->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return isActive(main); }, 5000));
        if (!opening.modal) {
            QWidget *window = opening.open();
            ASSERT_NE(window, nullptr);
            checkWindow(main, window, false);
            continue;
        }
        // A modal window holds its opener in its own loop: it is looked at from inside that loop.
        bool seen = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const QPointer<QWidget> alert = QApplication::activeModalWidget();
            if (seen || !alert)
                return;
            seen = true;
            poll.stop();
            checkWindow(main, alert, true, opening.whileUp);
            if (alert && alert->isVisible())
                alert->close();
        });
        poll.start();
        opening.open();
        ASSERT_TRUE(waitUntil([&] { return seen && !QApplication::activeModalWidget(); }, 20000)) << "no window came up";
    }
}

TEST_F(WindowPlacementTest, WindowsComeBackWhereTheyWereLeftAfterARestart)
{
    NEEDS_DESKTOP();
    QMainWindow *main = launch();
    main->setGeometry(60, 50, 1100, 760);
    ASSERT_TRUE(waitUntil([&] { return main->geometry() == QRect(60, 50, 1100, 760); }, 5000));
    QSplitter *columns = static_cast<MainWindow *>(main)->contentView()->splitter();
    const QList<int> widths{260, 340, 1100 - 260 - 340 - 2 * columns->handleWidth()};
    columns->setSizes(widths);
    // The user's drag of a divider is what the window hears of.
    emit columns->splitterMoved(260, 1);
    const QList<int> leftWidths = columns->sizes().mid(0, 2);

    // Opened for the first time: the place an earlier test left it in is forgotten.
    Settings::shared().remove(WindowPlacement::frameKey(QStringLiteral("quickcapture")));
    app().openWindow(QStringLiteral("quickcapture"));
    QWidget *capture = app().window(QStringLiteral("quickcapture"));
    ASSERT_TRUE(waitUntil([&] { return isActive(capture); }, 10000));
    // The user moves it once it stands in its first place, centred over the
    // library window; until then the desktop may still be settling it.
    ASSERT_TRUE(waitUntil([&] {
        const QPoint offset = offCentre(capture, main);
        return std::abs(offset.x()) <= 12 && std::abs(offset.y()) <= 60;
    }, 5000));
    // A move asked for while the window manager is still settling the new
    // window can be answered with the place it chose; the user would drag again.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (capture->pos() == QPoint(400, 260))
                return true;
            capture->move(400, 260);
            return false;
        },
        5000))
        << "the window stays at " << capture->pos().x() << "," << capture->pos().y() << " " << capture->width() << "x"
        << capture->height();
    const QRect left = capture->geometry();
    pressKey(QStringLiteral("ctrl+w"));
    ASSERT_TRUE(waitUntil([&] { return !capture->isVisible(); }, 5000)) << "Ctrl+W left it open";
    quit();

    main = launch();
    EXPECT_EQ(main->geometry(), QRect(60, 50, 1100, 760));
    columns = static_cast<MainWindow *>(main)->contentView()->splitter();
    EXPECT_EQ(columns->sizes().mid(0, 2), leftWidths);
    // What the start kept is still what the user left, for the launch after this one.
    const QVariantList kept = Settings::shared().value(WindowPlacement::mainColumnsKey()).toList();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ((QList<int>{kept[0].toInt(), kept[1].toInt()}), leftWidths);
    app().openWindow(QStringLiteral("quickcapture"));
    capture = app().window(QStringLiteral("quickcapture"));
    ASSERT_TRUE(waitUntil([&] { return isActive(capture); }, 10000));
    EXPECT_TRUE(waitUntil([&] { return capture->geometry() == left; }, 5000)) << capture->geometry().x() << ","
                                                                             << capture->geometry().y();

    // Maximised, it opens maximised, and unmaximised where it was before.
    main->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return main->isMaximized(); }, 5000));
    quit();
    main = launch();
    EXPECT_TRUE(waitUntil([&] { return main->isMaximized(); }, 5000));
    main->showNormal();
    EXPECT_TRUE(waitUntil([&] { return main->geometry() == QRect(60, 50, 1100, 760); }, 5000)) << main->geometry().x();
}

// The frame as the X server has it on the screen, whatever the program
// believes of its window's place.
QRect screenFrame(const QWidget *window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const auto field = [&info](const char *name) {
        static const QRegularExpression number(QStringLiteral("(-?\\d+)"));
        const qsizetype at = info.indexOf(QLatin1String(name));
        return at < 0 ? 0 : number.match(info, at + qsizetype(qstrlen(name))).captured(1).toInt();
    };
    const QList<int> extents = frameExtents(window);
    const QRect client(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
                       field("Height:"));
    return extents.isEmpty() ? client : client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// The user drags a window by its title bar, through the window manager.
void dragTitleBar(const QWidget *window, const QPoint &by)
{
    const QRect frame = screenFrame(window);
    const QList<int> extents = frameExtents(window);
    // The title bar's middle, clear of its buttons.
    const QPoint grab(frame.left() + frame.width() / 3, frame.top() + std::max(2, extents.value(2) / 2));
    const QPoint drop = grab + by;
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y()),
                                    QStringLiteral("mousedown"), QStringLiteral("1")});
    // In steps, as a hand moves: the window manager starts a move once the pointer has left its first place.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = grab + by * step / 4;
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(drop.x()), QString::number(drop.y()),
                                    QStringLiteral("mouseup"), QStringLiteral("1")});
}

// A window moved by the user, closed and opened again in the same run of the
// program, comes back with its frame where it was left, to the pixel, each
// time it is opened again.
TEST_F(WindowPlacementTest, AReopenedWindowComesBackWhereItWasLeft)
{
    NEEDS_DESKTOP();
    QMainWindow *main = launch();
    main->setGeometry(120, 90, 1180, 820);
    ASSERT_TRUE(waitUntil([&] { return main->geometry() == QRect(120, 90, 1180, 820); }, 5000));

    for (const char *id : {"quickcapture", "crawler", "settings"}) {
        SCOPED_TRACE(id);
        main->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return isActive(main); }, 5000));
        app().openWindow(QString::fromLatin1(id));
        QWidget *window = app().window(QString::fromLatin1(id));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitUntil([&] { return isActive(window) && !frameExtents(window).isEmpty(); }, 10000));
        // Settled where the desktop put it first.
        QRect before;
        waitUntil([&] {
            const QRect now = screenFrame(window);
            const bool still = now == before;
            before = now;
            return still;
        }, 3000);

        const QPoint by(-70, 55);
        const QRect start = screenFrame(window);
        dragTitleBar(window, by);
        ASSERT_TRUE(waitUntil([&] { return screenFrame(window).topLeft() == start.topLeft() + by; }, 5000))
            << "the drag left the window at " << screenFrame(window).x() << "," << screenFrame(window).y()
            << ", from " << start.x() << "," << start.y();

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const QRect left = screenFrame(window);
            window->activateWindow();
            ASSERT_TRUE(waitUntil([&] { return isActive(window); }, 5000));
            pressKey(QStringLiteral("Escape"));
            ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }, 5000)) << "Escape left it open";
            main->activateWindow();
            ASSERT_TRUE(waitUntil([&] { return isActive(main); }, 5000));
            app().openWindow(QString::fromLatin1(id));
            ASSERT_TRUE(waitUntil([&] { return isActive(window) && !frameExtents(window).isEmpty(); }, 10000));
            QRect shown;
            EXPECT_TRUE(waitUntil([&] {
                shown = screenFrame(window);
                return shown.topLeft() == left.topLeft();
            }, 5000)) << "left with its frame at " << left.x() << "," << left.y() << ", back at " << shown.x() << ","
                      << shown.y();
        }
        window->close();
        ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }, 5000));
    }
}

// Which of the main window's places holds `widget`: "sidebar", "list",
// "detail", "toolbar", or empty.
QString placeOf(QMainWindow *main, const QWidget *widget)
{
    ContentView *content = static_cast<MainWindow *>(main)->contentView();
    const auto within = [widget](const QWidget *place) {
        return widget && place && (place == widget || place->isAncestorOf(widget));
    };
    if (within(content->sidebar()))
        return QStringLiteral("sidebar");
    if (within(content->itemList()))
        return QStringLiteral("list");
    if (within(content->detailContent()))
        return QStringLiteral("detail");
    if (within(main->findChild<QToolBar *>(QStringLiteral("mainToolbar"))))
        return QStringLiteral("toolbar");
    return QString();
}

// The ring stands around the focused widget, and the screen shows it: its
// left edge, half-way down, is drawn in the highlight colour.
bool ringShown(QMainWindow *main, QString *why)
{
    const FocusRing *ring = main->findChild<FocusRing *>();
    QWidget *focused = QApplication::focusWidget();
    if (!ring || !ring->isVisible() || !focused) {
        *why = QStringLiteral("no ring up");
        return false;
    }
    if (ring->target() != focused && !ring->target()->isAncestorOf(focused)) {
        *why = QStringLiteral("the ring stands around another widget than the focused one");
        return false;
    }
    const QImage shot = main->screen()->grabWindow(main->winId()).toImage();
    const QPoint edge = ring->geometry().topLeft() + QPoint(1, ring->height() / 2);
    const QColor seen = shot.pixelColor(edge);
    const QColor wanted = ring->palette().color(QPalette::Active, QPalette::Highlight);
    const int distance = std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green())
                         + std::abs(seen.blue() - wanted.blue());
    *why = QStringLiteral("the ring's edge at %1,%2 shows %3, not %4")
               .arg(edge.x())
               .arg(edge.y())
               .arg(seen.name(), wanted.name());
    return distance < 60;
}

// The screen as the user sees it, kept in the build folder for a look.
void shoot(const QString &name)
{
    QDir().mkpath(QStringLiteral(PELLORIN_SCREENSHOT_DIR));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(PELLORIN_SCREENSHOT_DIR "/keyboard-") + name
                                                         + QStringLiteral(".png"));
}

// The program by keyboard alone, every key through the X server: the focus
// keys reach each column from anywhere (the page's own view and the search
// field included, which keep other keys for themselves), the arrows act on
// that column, Tab walks the columns and the toolbar, Escape in the page goes
// back to the list, and a ring shows where the keys go at every step.
TEST_F(WindowPlacementTest, KeyboardAloneWalksTheColumnsOpensSearchesCapturesAndCloses)
{
    NEEDS_DESKTOP();
    QMainWindow *main = launch();
    main->setGeometry(60, 50, 1300, 860);
    ASSERT_TRUE(waitUntil([&] { return main->geometry() == QRect(60, 50, 1300, 860); }, 5000));
    ContentView &content = *static_cast<MainWindow *>(main)->contentView();

    ModelContext &context = app().appState().appStateCore().lifecycleManager().modelContainer()->mainContext();
    const QStringList titles{QStringLiteral("Tide tables"), QStringLiteral("Harbour hours"),
                             QStringLiteral("Lighthouse history")};
    for (int n = 0; n < titles.size(); ++n) {
        auto item = std::make_shared<Item>(QStringLiteral("00000000-0000-4000-8000-0000000000a%1").arg(n),
                                           QStringLiteral("https://example.org/%1").arg(n), std::nullopt, titles[n],
                                           QStringList(), QStringLiteral("example.org"),
                                           QDateTime::currentDateTimeUtc().addSecs(-60 * n), QStringList());
        item->setPhysicalFolderPath(QStringLiteral("Inbox"));
        item->setHasHtmlFormat(true);
        context.insert(item);
        ASSERT_TRUE(context.save());
        const auto folder = FileStructureManager::shared().createItemDirectory(*item, QStringLiteral("Inbox"));
        ASSERT_TRUE(folder);
        writeTestFile(*folder + QStringLiteral("/snapshot.html"),
                      "<html><body style='font: 20px sans-serif'><h1>" + titles[n].toUtf8()
                          + "</h1><p>Read at the harbour.</p></body></html>");
        ASSERT_TRUE(FileStructureManager::shared().writeMetadata(*item));
    }
    ItemListView *list = content.itemList();
    // The tests before this one may have left an item of their own.
    ASSERT_TRUE(waitUntil([&] { return list->model()->displayedRows().size() >= 3; }, 10000));
    QListView *rows = list->listView();
    SidebarTreeView *tree = content.sidebar()->treeView();

    QString why;
    const auto focusIn = [&](const char *place) {
        return waitUntil([&] { return placeOf(main, QApplication::focusWidget()) == QLatin1String(place); }, 5000);
    };
    const auto step = [&](const char *name) {
        EXPECT_TRUE(waitUntil([&] { return ringShown(main, &why); }, 5000)) << name << ": " << qPrintable(why);
        shoot(QString::fromLatin1(name));
    };

    // The sidebar, and the arrows walk its rows.
    pressKey(QStringLiteral("ctrl+alt+1"));
    ASSERT_TRUE(focusIn("sidebar"));
    EXPECT_EQ(QApplication::focusWidget(), tree);
    step("1-sidebar");
    const QModelIndex firstRow = tree->currentIndex();
    pressKey(QStringLiteral("Down"));
    EXPECT_TRUE(waitUntil([&] { return tree->currentIndex() != firstRow; }, 5000)) << "Down left the sidebar's row";
    pressKey(QStringLiteral("Up"));
    EXPECT_TRUE(waitUntil([&] { return tree->currentIndex() == firstRow; }, 5000));

    // The list: the arrows select an item, and the detail shows it.
    pressKey(QStringLiteral("ctrl+alt+2"));
    ASSERT_TRUE(focusIn("list"));
    pressKey(QStringLiteral("Down"));
    ASSERT_TRUE(waitUntil([&] { return list->selectedItems().size() == 1; }, 5000)) << "Down selected nothing";
    const QSet<QString> selected = list->selectedItems();
    ASSERT_TRUE(waitUntil([&] { return content.selectedItem() && selected.contains(content.selectedItem()->uuid()); },
                          5000));
    step("2-list");

    // Opened: the page takes the keys, and its view shows the ring.
    pressKey(QStringLiteral("ctrl+alt+3"));
    ASSERT_TRUE(focusIn("detail"));
    step("3-detail");
    // A click into the page, as anyone reading does: the focus keys still act.
    // The page's view, taken afresh: another item may show in a view of its own.
    const auto clickIntoPage = [&] {
        QWidget *page = content.detailFocusTarget();
        ASSERT_NE(page, nullptr);
        click(page->mapToGlobal(QPoint(page->width() / 2, page->height() / 2)));
    };
    clickIntoPage();
    ASSERT_TRUE(focusIn("detail"));
    pressKey(QStringLiteral("ctrl+alt+2"));
    ASSERT_TRUE(focusIn("list")) << "the page kept Ctrl+Alt+2";
    pressKey(QStringLiteral("Down"));
    EXPECT_TRUE(waitUntil([&] { return list->selectedItems().size() == 1 && list->selectedItems() != selected; },
                          5000))
        << "Down after Ctrl+Alt+2 left the list's selection alone";
    pressKey(QStringLiteral("ctrl+alt+3"));
    ASSERT_TRUE(focusIn("detail"));
    clickIntoPage();
    ASSERT_TRUE(focusIn("detail"));
    pressKey(QStringLiteral("ctrl+alt+1"));
    ASSERT_TRUE(focusIn("sidebar")) << "the page kept Ctrl+Alt+1";

    // Escape in the page goes back to the list.
    pressKey(QStringLiteral("ctrl+alt+3"));
    ASSERT_TRUE(focusIn("detail"));
    pressKey(QStringLiteral("Escape"));
    ASSERT_TRUE(focusIn("list")) << "Escape in the page left the focus there";
    EXPECT_EQ(QApplication::focusWidget(), rows);

    // Tab from the sidebar reaches the list, the page and the toolbar in that order.
    pressKey(QStringLiteral("ctrl+alt+1"));
    ASSERT_TRUE(focusIn("sidebar"));
    QStringList places{QStringLiteral("sidebar")};
    for (int n = 0; n < 20 && !places.contains(QStringLiteral("toolbar")); ++n) {
        QWidget *before = QApplication::focusWidget();
        pressKey(QStringLiteral("Tab"));
        waitUntil([&] { return QApplication::focusWidget() != before; }, 2000);
        const QString place = placeOf(main, QApplication::focusWidget());
        if (!place.isEmpty() && place != places.constLast())
            places.append(place);
        if (place == QLatin1String("toolbar"))
            step("4-toolbar");
    }
    EXPECT_EQ(places, (QStringList{QStringLiteral("sidebar"), QStringLiteral("list"), QStringLiteral("detail"),
                                   QStringLiteral("toolbar")}));

    // Search: "/" in the list, the words typed, and Ctrl+Alt+1 there moves
    // the focus without typing "1".
    pressKey(QStringLiteral("ctrl+alt+2"));
    ASSERT_TRUE(focusIn("list"));
    pressKey(QStringLiteral("slash"));
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == content.searchField(); }, 5000));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("tide")});
    ASSERT_TRUE(waitUntil([&] { return content.searchField()->text() == QLatin1String("tide"); }, 5000));
    step("5-search");
    pressKey(QStringLiteral("ctrl+alt+1"));
    ASSERT_TRUE(focusIn("sidebar")) << "Ctrl+Alt+1 in the search field left the focus there";
    EXPECT_EQ(content.searchField()->text(), QStringLiteral("tide"));

    // Capture with Ctrl+N, closed with Escape: the focus is back in the window.
    pressKey(QStringLiteral("ctrl+n"));
    QWidget *capture = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        capture = app().window(QStringLiteral("quickcapture"));
        return capture && isActive(capture);
    }, 10000));
    shoot(QStringLiteral("6-quick-capture"));
    pressKey(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return !capture->isVisible() && isActive(main); }, 5000));
    pressKey(QStringLiteral("ctrl+alt+2"));
    ASSERT_TRUE(focusIn("list"));
    step("7-back-in-list");
}

// A link handed over while the welcome sheet is up asks about its local
// address over the sheet, then opens Quick Capture, which the sheet keeps
// from the keyboard. Each window that closes gives the keyboard to the one
// left on top that can take it: the sheet once the question goes, Quick
// Capture, with its address field, once the sheet goes.
TEST_F(WindowPlacementTest, AWindowOpenedUnderTheWelcomeSheetTakesTheKeyboardWhenTheSheetCloses)
{
    NEEDS_DESKTOP();
    FixtureServer server;
    server.respond("/", {200, "<html><head><title>Tide tables</title></head><body>Low water at noon.</body></html>"});
    QMainWindow *main = launch();
    main->setGeometry(60, 50, 1300, 860);
    ASSERT_TRUE(waitUntil([&] { return main->geometry() == QRect(60, 50, 1300, 860); }, 5000));

    // The welcome sheet as a first start opens it over the library window.
    OnboardingView::Services services;
    services.switchLibrary = [](const QString &) {};
    auto *sheet = new OnboardingView(std::move(services), main);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<OnboardingView> welcome(sheet);
    sheet->open();
    ASSERT_TRUE(waitUntil([&] { return isActive(sheet) && !frameExtents(sheet).isEmpty(); }, 10000));

    const QString address = server.url(QStringLiteral("/")).toString();
    app().handleOpenURL(QStringLiteral("pellorin://capture?url=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(address)));
    QMessageBox *question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        question = qobject_cast<QMessageBox *>(QApplication::activeWindow());
        return question && question->objectName() == QLatin1String("localAddressQuestion")
            && !frameExtents(question).isEmpty();
    }, 10000));
    QAbstractButton *captureButton = nullptr;
    for (QAbstractButton *button : question->buttons()) {
        if (button->text() == QLatin1String("Capture"))
            captureButton = button;
    }
    ASSERT_NE(captureButton, nullptr);
    click(captureButton->mapToGlobal(captureButton->rect().center()));

    QWidget *capture = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        capture = app().window(QStringLiteral("quickcapture"));
        return capture && capture->isVisible();
    }, 10000));
    QLineEdit *field = static_cast<QuickCaptureView *>(capture)->form()->urlField();
    EXPECT_EQ(field->text(), address);

    // The window has settled (its address field focused, the page's title
    // looked up) before the sheet goes, as when a person reads it first.
    ASSERT_TRUE(waitUntil([&] {
        return static_cast<QuickCaptureView *>(capture)->form()->titleField()->text() == QLatin1String("Tide tables");
    }, 10000));
    // Aside, clear of the sheet's Skip (a place kept from an earlier run may cover it).
    const QPoint aside(main->geometry().right() - capture->width() - 20, main->geometry().top() + 40);
    capture->move(aside);
    const QPoint skip = sheet->skipButton()->mapToGlobal(sheet->skipButton()->rect().center());
    ASSERT_TRUE(waitUntil([&] { return capture->pos() == aside && !drawnFrame(capture).contains(skip); }, 5000));
    click(skip);
    ASSERT_TRUE(waitUntil([&] { return !welcome; }, 5000)) << "Skip left the sheet open";
    ASSERT_TRUE(waitUntil([&] { return isActive(capture) && QApplication::focusWidget() == field; }, 5000))
        << "active: " << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle()) : "none")
        << ", focus: " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->metaObject()->className()) : "none");
    // Keys typed now go into the address field, and the window's own key closes it.
    pressKey(QStringLiteral("End"));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("tides")});
    EXPECT_TRUE(waitUntil([&] { return field->text() == address + QStringLiteral("tides"); }, 5000))
        << field->text().toStdString();
    pressKey(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&] { return !capture->isVisible() && isActive(main); }, 5000));
}

// The program's start-up screens stand where the columns will be: the
// window moves and resizes meanwhile, and the widths the user left stay kept.
TEST(WindowPlacementRules, ColumnsNotOnScreenLeaveTheKeptWidthsAlone)
{
    Settings &settings = Settings::shared();
    settings.remove(WindowPlacement::mainGeometryKey());
    const QVariantList left{260, 340, 500};
    settings.setValue(WindowPlacement::mainColumnsKey(), left);
    QMainWindow window;
    auto *pages = new QStackedWidget;
    auto *startup = new QLabel(QStringLiteral("Initializing…"));
    auto *columns = new QSplitter;
    for (int i = 0; i < 3; ++i)
        columns->addWidget(new QWidget);
    pages->addWidget(startup);
    pages->addWidget(columns);
    window.setCentralWidget(pages);
    WindowPlacement::attachMainWindow(&window, columns);
    window.resize(1120, 700);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }, 5000));
    for (const QSize size : {QSize(1000, 640), QSize(1180, 760)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        window.move(window.pos() + QPoint(10, 10));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(settings.value(WindowPlacement::mainColumnsKey()).toList(), left);

    // Shown, the columns' widths are the user's again.
    pages->setCurrentWidget(columns);
    ASSERT_TRUE(waitUntil([&] { return columns->isVisible() && columns->width() > 300; }, 5000));
    columns->setSizes({200, 300, columns->width() - 500 - 2 * columns->handleWidth()});
    emit columns->splitterMoved(200, 1);
    QVariantList shown;
    for (const int width : columns->sizes())
        shown.append(width);
    EXPECT_EQ(settings.value(WindowPlacement::mainColumnsKey()).toList(), shown);
}

TEST(WindowPlacementRules, AFirstPlaceIsCentredOverTheOpenerAndNeverOffTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        QSize size;
        QRect over;
        QRect expected;
    };
    const Case cases[] = {
        {{400, 300}, {100, 100, 1000, 700}, {400, 300, 400, 300}},
        // An opener near the screen's edge: the window slides back inside.
        {{480, 600}, {1300, 700, 300, 200}, {1120, 400, 480, 600}},
        {{480, 600}, {-200, -100, 300, 200}, {0, 0, 480, 600}},
        // Larger than the screen: its top left stays on it.
        {{1800, 1200}, {100, 100, 400, 300}, {0, 0, 1800, 1200}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowPlacement::centredRect(c.size, c.over, screen), c.expected) << c.over.x() << "," << c.over.y();
}

} // namespace
