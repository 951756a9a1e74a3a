// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>

// A transparent cover over a form while a destination list is open: a click
// anywhere but on the field (the hole) or the list (which lies above it) is
// taken here and only closes the list, so it never operates the control under it.
class ComboBoxClickAway : public QWidget
{
    Q_OBJECT
public:
    // The cover's shape: the rectangle it is drawn in, less the hole.
    struct HolePunch {
        QRect hole;
        // Up to four strips around the hole (above, below, left, right), empty ones left out.
        QList<QRect> strips(const QRect &bounds) const;
        QRegion region(const QRect &bounds) const;
    };

    explicit ComboBoxClickAway(QWidget *area);

    QRect hole() const { return m_hole; }
    void setHole(const QRect &hole);
    void setOnDismiss(std::function<void()> onDismiss) { m_onDismiss = std::move(onDismiss); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyMask();
    QRect m_hole;
    std::function<void()> m_onDismiss;
};
