// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A ring in the highlight colour around the widget of its window that has
// the keyboard focus: a whole column (sidebar, list, page), a toolbar button,
// the search field. Drawn by the window itself over its children, so every
// desktop style shows it, also those that draw no focus frame of their own
// and the page's view, which draws none. It lets clicks through.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int width = 2;

    explicit FocusRing(QWidget *window);

    // The widget the ring stands around; null while it is hidden.
    QWidget *target() const { return m_target; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    void place();
    void watch(QWidget *widget, bool on);

    QPointer<QWidget> m_target;
};
