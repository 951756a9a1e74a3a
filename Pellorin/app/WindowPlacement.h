// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class QSplitter;
class QWidget;
class DialogPlacer;

// Where a window of the program shows up: the first time centred over the
// window it was opened from, afterwards where the user left it, across
// launches too. Forms also close on Escape and Ctrl+W like any dialog.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // Remembers `window` under `name` ("quickcapture", "crawler", …): its
    // position, and its size where the user can change it.
    static WindowPlacement *attach(QWidget *window, const QString &name);
    // Remembers a main window's size, position, maximised state and the
    // widths of its columns.
    static WindowPlacement *attachMainWindow(QWidget *window, QSplitter *columns);
    static WindowPlacement *of(const QWidget *window);

    // Shows the window at its remembered place, or centred over `opener` when
    // it has none yet, and keeps it above `owner` so that clicking there never
    // buries it. Either may be null.
    void show(QWidget *opener, QWidget *owner);

    // Escape (when nothing inside the window takes it) and Ctrl+W close it.
    static void addCloseKeys(QWidget *window);

    // The settings keys of a window's remembered place.
    static QString frameKey(const QString &name);
    static QString mainGeometryKey();
    static QString mainColumnsKey();

    // Centred over `over`'s frame, kept inside `area`: where a window of `size` opens.
    static QRect centredRect(const QSize &size, const QRect &over, const QRect &area);

    // Places every dialog of the program that belongs to a window (alerts,
    // questions, forms, file choosers) as the named windows are placed:
    // centred over that window, put right once the desktop has framed it, and
    // about its own centre when the program changes its size. Qt centres a
    // dialog once, before the frame, and sometimes the final size, is known.
    // Holds while `lifetime` lives.
    static void placeDialogs(QObject *lifetime);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class DialogPlacer;
    WindowPlacement(QWidget *window, QString name, QSplitter *columns);
    void restore();
    void save();
    // A dialog: centred over `owner` when the desktop is about to show it.
    void centreOver(QWidget *owner);
    void centreBeforeShowing();
    void settle();
    QRect ownerArea() const;

    QWidget *m_window;
    QString m_name;
    QPointer<QSplitter> m_columns;
    bool m_restored = false;
    // Where the window was put before its first showing, until the desktop has it there.
    std::optional<QRect> m_pending;
    int m_corrections = 0;
    int m_passedReports = 0;
    // While it moves the window itself: the moves it hears of then are its own.
    bool m_placing = false;
    // A dialog's window it is centred over, and whether it is still being
    // put in its place: until the desktop has framed it there.
    bool m_dialog = false;
    QPointer<QWidget> m_owner;
    bool m_settling = false;
    // Where a dialog stood once settled, or where the user moved it.
    std::optional<QPoint> m_heldCentre;
};
