// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureOptionRowBase.h"

// An option row whose trailing element is a control of the owner's (a picker,
// a button, a field, a small group); the row adds nothing to it.
class CaptureOptionControlRow : public CaptureOptionRowBase
{
    Q_OBJECT
public:
    CaptureOptionControlRow(const Look &look, QWidget *control, QWidget *parent = nullptr);
    QWidget *control() const { return m_control; }

private:
    QWidget *m_control;
};
