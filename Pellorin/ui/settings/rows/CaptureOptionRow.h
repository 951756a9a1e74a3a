// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CaptureOptionRowBase.h"

class Settings;
class ToggleSwitch;

// An option row with a switch. A click anywhere in the row, the empty space
// between text and switch included, flips it.
class CaptureOptionRow : public CaptureOptionRowBase
{
    Q_OBJECT
public:
    explicit CaptureOptionRow(const Look &look, QWidget *parent = nullptr);

    bool isOn() const;
    // Sets the switch without reporting toggled().
    void setOn(bool on);
    ToggleSwitch *toggle() const { return m_switch; }

    // Binds the row to a Boolean setting both ways: it shows the stored value
    // (`defaultValue` while none is stored), writes each flip, and follows
    // changes made elsewhere.
    void bindSetting(Settings &settings, const QString &key, bool defaultValue);

signals:
    // The user flipped the switch.
    void toggled(bool on);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ToggleSwitch *m_switch;
};
