// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxOverlay.h"

#include "ComboBoxClickAway.h"
#include "ComboBoxDropdown.h"
#include "ComboBoxField.h"
#include "ComboBoxModel.h"
#include "ComboBoxPlacement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ties a field to its list and click-away cover, both laid over the form area that owns this
// object. Open and text changes in the model lead to refresh, as do moves, resizes and shows of
// the area or the watched widgets while the list is open. refresh either hides both widgets or
// gives the list new rows and lets place set the geometry. Clicks go the other way, through
// callbacks into the field. The field must outlive this object, so its destructor deletes the
// overlay.
ComboBoxOverlay::ComboBoxOverlay(ComboBoxField &field, QWidget *area) : QObject(area), m_field(field), m_area(area)
{
    m_clickAway = new ComboBoxClickAway(area);
    m_clickAway->setOnDismiss([this] { m_field.dismiss(); });
    m_dropdown = new ComboBoxDropdown(field.comboModel(), area);
    m_dropdown->setScrollsWhenShown(field.scrollsWhenShown());
    m_dropdown->setOnChoose([this](int row) { m_field.chooseRow(row); });
    ComboBoxModel &model = field.comboModel();
    connect(&model, &ComboBoxModel::isOpenChanged, this, &ComboBoxOverlay::refresh);
    connect(&model, &ComboBoxModel::fieldTextChanged, this, &ComboBoxOverlay::refresh);
    area->installEventFilter(this);
    watchAncestors();
    refresh();
}

ComboBoxOverlay::~ComboBoxOverlay()
{
    // The area may have destroyed its children already; the guarded pointers are then null and the
    // deletes do nothing.
    delete m_dropdown;
    delete m_clickAway;
}

void ComboBoxOverlay::watchAncestors()
{
    // The field moves against the area when the form scrolls or relays out,
    // which only its ancestors' moves and resizes tell.
    for (QObject *watched : m_watched)
        if (watched)
            watched->removeEventFilter(this);
    m_watched.clear();
    // Stops short of the area, which has had its own filter since construction.
    for (QWidget *widget = &m_field; widget && widget != m_area; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.append(widget);
    }
}

bool ComboBoxOverlay::isShowing() const
{
    return m_dropdown && m_dropdown->isVisible();
}

void ComboBoxOverlay::refresh()
{
    if (!m_area || !m_dropdown)
        return;
    ComboBoxModel &model = m_field.comboModel();
    // A field that is hidden or sits in another window has no place over this area, so its list
    // hides while the model stays open.
    const bool anchored = m_field.isVisibleTo(m_area->window()) && m_field.window() == m_area->window();
    QList<ComboBoxRow> rows;
    if (model.isOpen() && anchored)
        rows = m_field.rows();
    if (!model.isOpen() || !anchored || (rows.isEmpty() && m_field.hidesWhenEmpty())) {
        m_dropdown->hide();
        m_clickAway->hide();
        return;
    }
    m_dropdown->setRows(rows, m_field.noMatchCaption());
    place();
}

void ComboBoxOverlay::place()
{
    const QRect field(m_field.mapTo(m_area, QPoint(0, 0)), m_field.size());
    const ComboBoxPlacement placement = ComboBoxPlacement::compute(field, m_area->height(), m_field.listFloor());
    // Geometry events that arrive while placing are ignored, so that eventFilter does not start
    // another refresh from inside this one.
    m_placing = true;
    m_clickAway->setGeometry(m_area->rect());
    m_clickAway->setHole(field);
    m_dropdown->setMaxHeight(placement.maxHeight);
    m_dropdown->setGeometry(placement.listRect(field, m_dropdown->preferredHeight()));
    // Read before show(), so the list scrolls to its target only when it appears, not on each
    // refresh while the user types.
    const bool wasShowing = m_dropdown->isVisible();
    m_clickAway->show();
    m_clickAway->raise();
    m_dropdown->show();
    // Raised after the cover, which would otherwise lie over the rows and take their clicks.
    m_dropdown->raise();
    m_placing = false;
    if (!wasShowing && m_field.scrollsWhenShown())
        if (const auto key = m_field.comboModel().scrollTarget())
            m_dropdown->scrollToKey(*key);
}

bool ComboBoxOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Hiding needs no new placement, and a form being destroyed hides its
    // children after its own members (the lists' sources) are gone.
    if (!m_placing && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
        && (watched == m_area || m_watched.contains(watched))) {
        if (m_field.comboModel().isOpen())
            refresh();
    }
    // A new parent means other ancestors to watch, so the chain is walked again.
    if (type == QEvent::ParentChange && m_watched.contains(watched))
        watchAncestors();
    return QObject::eventFilter(watched, event);
}
