// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Gives the keyboard back to the right window of the program when one of its
// windows closes: the one left on top, which is the one last shown or
// activated that is still on screen, skipping those a modal window blocks.
// The desktop, left to itself, activates the closed window's owner (the
// library window under a welcome sheet or a dialog), so a window opened
// while that sheet was up (Quick Capture from a link) would stay in front
// without the keyboard. The window is raised and activated, and its focus
// widget takes the focus.
class ActiveWindowKeeper : public QObject
{
    Q_OBJECT
public:
    // Watches the application's windows for as long as `parent` lives.
    explicit ActiveWindowKeeper(QObject *parent = nullptr);
    ~ActiveWindowKeeper() override;

    // The window that should have the keyboard now, or none.
    QWidget *windowOnTop() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveToTop(QWidget *window);
    void forget(QWidget *window);
    // After a window closed: activates the window on top unless it already is.
    void restore();
    void bringForward(QWidget *window);
    void endRestoring();

    // Bottom to top.
    QList<QPointer<QWidget>> m_order;
    // Between a window's closing and the activation of the one on top.
    bool m_restoring = false;
    // The desktop's own choice was overruled once in this restoring: a
    // second one stands, so that the two never take turns.
    bool m_overruled = false;
};
