// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureOptionRowBase.h"

class QLabel;

// An option row that shows a value (a size, a count) as it is given.
class CaptureOptionValueRow : public CaptureOptionRowBase
{
    Q_OBJECT
public:
    CaptureOptionValueRow(const QString &icon, const QColor &tint, const QString &title, const QString &value,
                          QWidget *parent = nullptr);
    QString value() const;
    void setValue(const QString &value);

private:
    QLabel *m_value;
};
