// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionStepperRow.h"

#include "BoundedIntField.h"
#include "RowFonts.h"

#include <QHBoxLayout>
#include <QLabel>

// Combines a bounded integer field and an optional unit label in one container, which becomes the
// row's trailing element. The field checks and holds the value; the row passes its valueChanged()
// on unchanged. The vertical padding is 7 instead of the base's default 10.
CaptureOptionStepperRow::CaptureOptionStepperRow(const Look &look, const QString &unit, int value, Bounds bounds,
                                                 QWidget *parent)
    : CaptureOptionRowBase(look, parent, 7)
{
    auto *trailing = new QWidget(this);
    auto *layout = new QHBoxLayout(trailing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Values from outside go through field(), since the row keeps no copy of its own.
    m_field = new BoundedIntField(value, bounds.minimum, bounds.maximum, bounds.step, trailing);
    layout->addWidget(m_field);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit, trailing);
        unitLabel->setTextFormat(Qt::PlainText);
        RowFonts::makeCaption(unitLabel);
        layout->addWidget(unitLabel);
    }
    setTrailing(trailing);
    connect(m_field, &BoundedIntField::valueChanged, this, &CaptureOptionStepperRow::valueChanged);
}
