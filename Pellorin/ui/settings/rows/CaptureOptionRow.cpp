// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureOptionRow.h"

#include "ToggleSwitch.h"

#include "platform/core/Settings.h"

#include <QMouseEvent>
#include <QSignalBlocker>

// Puts a switch at the row's end and reports user flips through toggled(), whether the click lands
// on the switch or elsewhere in the row. Changes made through setOn() stay silent, and
// bindSetting() builds on that to write flips to a setting and read changes back without a loop.
CaptureOptionRow::CaptureOptionRow(const Look &look, QWidget *parent) : CaptureOptionRowBase(look, parent)
{
    m_switch = new ToggleSwitch(this);
    m_switch->setAccessibleName(look.title);
    if (!look.help.isEmpty())
        m_switch->setToolTip(look.help);
    setTrailing(m_switch);
    // clicked() comes from user action and not from setChecked(), so setting the state in code is
    // not reported as a flip.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) { emit toggled(on); });
}

bool CaptureOptionRow::isOn() const
{
    return m_switch->isChecked();
}

void CaptureOptionRow::setOn(bool on)
{
    const QSignalBlocker blocker(m_switch);
    m_switch->setChecked(on);
}

void CaptureOptionRow::mousePressEvent(QMouseEvent *event)
{
    // Taking the press is what brings the release here.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        CaptureOptionRowBase::mousePressEvent(event);
}

void CaptureOptionRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled()) {
        setOn(!isOn());
        // setOn() is silent, so a flip made by the row itself has to be reported here.
        emit toggled(isOn());
        event->accept();
        return;
    }
    CaptureOptionRowBase::mouseReleaseEvent(event);
}

void CaptureOptionRow::bindSetting(Settings &settings, const QString &key, bool defaultValue)
{
    const auto read = [&settings, key, defaultValue] {
        const QVariant v = settings.value(key);
        return v.isValid() ? v.toBool() : defaultValue;
    };
    // The stored value is shown before toggled() is connected. Later changes under this key go
    // through setOn() too, so they are not written back.
    setOn(read());
    connect(this, &CaptureOptionRow::toggled, &settings, [&settings, key](bool on) { settings.setValue(key, on); });
    connect(&settings, &Settings::changed, this, [this, key, read](const QString &changed) {
        if (changed == key)
            setOn(read());
    });
}
