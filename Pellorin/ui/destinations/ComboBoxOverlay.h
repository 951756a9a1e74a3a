// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxClickAway.h"
#include "Pellorin/ui/destinations/ComboBoxDropdown.h"

#include <QObject>
#include <QPointer>

class ComboBoxField;
class QWidget;

// A field's list and click-away cover, laid over the host's form area as
// raised children of it, placed again whenever the list, the field or the
// area moves or changes.
class ComboBoxOverlay : public QObject
{
    Q_OBJECT
public:
    ComboBoxOverlay(ComboBoxField &field, QWidget *area);
    ~ComboBoxOverlay() override;

    ComboBoxDropdown *dropdown() const { return m_dropdown; }
    ComboBoxClickAway *clickAway() const { return m_clickAway; }
    QWidget *area() const { return m_area; }
    // Whether the list is on screen now.
    bool isShowing() const;
    // Builds the rows afresh and places the list, or hides everything.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchAncestors();
    void place();
    ComboBoxField &m_field;
    QPointer<QWidget> m_area;
    QPointer<ComboBoxClickAway> m_clickAway;
    QPointer<ComboBoxDropdown> m_dropdown;
    QList<QPointer<QObject>> m_watched;
    bool m_placing = false;
};
