// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionButtonRow.h"

#include "RowFonts.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// Turns a whole row into one button. A left press sets m_pressed and repaints; the release clears
// it and emits activated() if the pointer is still over an enabled row. Space, Return and Enter
// emit it at once, without a pressed state. Painting reads m_pressed and the focus, so a change of
// either shows as a tint behind the row.
CaptureOptionButtonRow::CaptureOptionButtonRow(const Look &look, QWidget *parent) : CaptureOptionRowBase(look, parent)
{
    auto *chevron = new QLabel(QStringLiteral("›"), this);
    QFont font = chevron->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    chevron->setFont(font);
    QPalette palette = chevron->palette();
    QColor tertiary = RowFonts::secondary(this);
    tertiary.setAlphaF(0.6);
    palette.setColor(QPalette::WindowText, tertiary);
    chevron->setPalette(palette);
    setTrailing(chevron);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(look.title);
}

void CaptureOptionButtonRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return CaptureOptionRowBase::mousePressEvent(event);
    m_pressed = true;
    update();
    event->accept();
}

void CaptureOptionButtonRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return CaptureOptionRowBase::mouseReleaseEvent(event);
    // Leaving the row before letting go cancels the click, while m_pressed is cleared either way
    // so that the tint does not stick.
    const bool inside = rect().contains(event->position().toPoint());
    m_pressed = false;
    update();
    event->accept();
    if (inside && isEnabled())
        emit activated();
}

void CaptureOptionButtonRow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    CaptureOptionRowBase::keyPressEvent(event);
}

void CaptureOptionButtonRow::paintEvent(QPaintEvent *event)
{
    if (m_pressed || hasFocus()) {
        // The painter ends with this block, before the base class paints. Pressed wins over
        // focused: 0.18 opacity against 0.08.
        QPainter painter(this);
        QColor shade = palette().color(QPalette::Highlight);
        shade.setAlphaF(m_pressed ? 0.18 : 0.08);
        painter.fillRect(rect(), shade);
    }
    CaptureOptionRowBase::paintEvent(event);
}

void CaptureOptionButtonRow::changeEvent(QEvent *event)
{
    // A disabled row is dimmed as a whole, tile included.
    if (event->type() == QEvent::EnabledChange) {
        auto *dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(0.45);
        // The widget owns an installed effect and deletes the one it replaces, so passing null on
        // enabling also frees the earlier dimming. The effect just made is then not installed and
        // has to be deleted here.
        setGraphicsEffect(isEnabled() ? nullptr : dim);
        if (isEnabled())
            delete dim;
    }
    CaptureOptionRowBase::changeEvent(event);
}
