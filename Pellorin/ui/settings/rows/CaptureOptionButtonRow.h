// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureOptionRowBase.h"

// An option row that is one button as a whole, with a chevron at its end.
class CaptureOptionButtonRow : public CaptureOptionRowBase
{
    Q_OBJECT
public:
    explicit CaptureOptionButtonRow(const Look &look, QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_pressed = false;
};
