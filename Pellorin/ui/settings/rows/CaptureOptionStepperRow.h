// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureOptionRowBase.h"

class BoundedIntField;

// An option row with a bounded integer field and, when given, its unit.
class CaptureOptionStepperRow : public CaptureOptionRowBase
{
    Q_OBJECT
public:
    struct Bounds {
        int minimum;
        int maximum;
        int step = 1;
    };
    CaptureOptionStepperRow(const Look &look, const QString &unit, int value, Bounds bounds, QWidget *parent = nullptr);
    BoundedIntField *field() const { return m_field; }

signals:
    void valueChanged(int value);

private:
    BoundedIntField *m_field;
};
