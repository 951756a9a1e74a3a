// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionControlRow.h"

// Places a control supplied by the caller at the row's trailing edge, reparented to the row.
CaptureOptionControlRow::CaptureOptionControlRow(const Look &look, QWidget *control, QWidget *parent)
    : CaptureOptionRowBase(look, parent), m_control(control)
{
    control->setParent(this);
    setTrailing(control);
}
