// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxDropdown.h"
#include "Pellorin/ui/destinations/ComboBoxOverlay.h"

#include <QFrame>
#include <QPointer>

class ComboBoxModel;
class ComboBoxOverlay;
class QLineEdit;

// A destination field: a borderless text field and an up-down chevron in the
// form's input chrome. Focus opens its list, losing focus closes it, and
// closing the list takes the focus away again. Up, Down and Escape are taken
// only while the list is open, so a closed field leaves them to the cursor
// and to the window. The pickers say what the rows are and what a choice does.
class ComboBoxField : public QFrame
{
    Q_OBJECT
public:
    ComboBoxField(ComboBoxModel &model, QWidget *parent);
    ~ComboBoxField() override;

    QLineEdit *lineEdit() const { return m_edit; }
    ComboBoxModel &comboModel() const { return m_model; }
    // Lays this field's list and click-away cover over `area` (the form's
    // scrolling viewport, or the window), in front of the form's controls.
    ComboBoxOverlay *attachOverlay(QWidget *area);
    ComboBoxOverlay *overlay() const { return m_overlay; }

    // What the list shows now; built afresh on every call.
    virtual QList<ComboBoxRow> rows() const = 0;
    virtual QString noMatchCaption() const = 0;
    // The least height the list is given, whatever the room.
    virtual int listFloor() const;
    // Whether an open list with no rows hides, cover and all.
    virtual bool hidesWhenEmpty() const { return false; }
    virtual bool scrollsWhenShown() const { return true; }
    // A click on a row.
    virtual void chooseRow(int row) = 0;
    // A click on the cover.
    virtual void dismiss() = 0;

protected:
    virtual void focusGained() = 0;
    virtual void focusLost() = 0;
    virtual bool arrowsTaken() const;
    virtual void moveHighlight(int delta) = 0;
    virtual void submit() = 0;
    virtual void updatePlaceholder() {}
    // Ends editing: the field gives up the focus.
    void endEditing();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ComboBoxModel &m_model;
    QLineEdit *m_edit;
    QPointer<ComboBoxOverlay> m_overlay;
};
