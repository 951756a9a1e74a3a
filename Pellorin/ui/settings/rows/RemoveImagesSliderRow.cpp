// SPDX-License-Identifier: AGPL-3.0-or-later
#include "RemoveImagesSliderRow.h"

#include "CaptureOptionDivider.h"
#include "RowFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

// Lets the user pick a size limit in kilobytes with a slider and describes the choice in a
// sentence below. A slider move goes to moveTo(), which snaps it to tens, stores and shows it
// through setSizeKB() and then emits sizeKBChanged(). A call to setSizeKB() from outside updates
// the row without the signal. The connection is made last, so the starting value is not reported
// either.
RemoveImagesSliderRow::RemoveImagesSliderRow(double sizeKB, QWidget *parent) : QWidget(parent), m_sizeKB(sizeKB)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(CaptureOptionDivider::inset, 0, 12, 10);
    layout->setSpacing(2);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    auto *low = new QLabel(tr("0 KB"), this);
    auto *high = new QLabel(tr("5 MB"), this);
    for (QLabel *label : {low, high}) {
        RowFonts::makeCaption(label);
        label->setFont(RowFonts::caption2(this));
    }
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, maximumKB);
    m_slider->setValue(int(sizeKB));
    line->addWidget(low);
    line->addWidget(m_slider, 1);
    line->addWidget(high);
    layout->addLayout(line);
    m_summary = new QLabel(summary(sizeKB), this);
    m_summary->setObjectName(QStringLiteral("sliderSummary"));
    RowFonts::makeCaption(m_summary);
    layout->addWidget(m_summary);
    connect(m_slider, &QSlider::valueChanged, this, &RemoveImagesSliderRow::moveTo);
}

double RemoveImagesSliderRow::snapped(double position)
{
    // 234 becomes 230 and 235 becomes 240, as std::round() takes halves away from zero.
    return std::round(position / 10.0) * 10.0;
}

QString RemoveImagesSliderRow::sizeText(qint64 kilobytes)
{
    // 1023 gives "1023 KB", 1024 gives "1.0 MB" and 1536 gives "1.5 MB".
    if (kilobytes < 1024)
        return tr("%1 KB").arg(kilobytes);
    return QString::asprintf("%.1f MB", double(kilobytes) / 1024.0);
}

QString RemoveImagesSliderRow::summary(double sizeKB)
{
    // The fraction is dropped, so 0.9 also reads as zero.
    const auto n = qint64(sizeKB);
    if (n == 0)
        return tr("All images are removed");
    return tr("Only images larger than %1 are removed").arg(sizeText(n));
}

QString RemoveImagesSliderRow::summaryText() const
{
    return m_summary->text();
}

void RemoveImagesSliderRow::setSizeKB(double sizeKB)
{
    m_sizeKB = sizeKB;
    // Without the blocker, setValue() would call moveTo() again and report a value set in code as
    // a user's change.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(int(sizeKB));
    m_summary->setText(summary(sizeKB));
}

void RemoveImagesSliderRow::moveTo(int position)
{
    const double value = snapped(position);
    // From 230, positions 225 to 234 all snap back to 230 and emit nothing.
    if (value == m_sizeKB)
        return;
    setSizeKB(value);
    emit sizeKBChanged(value);
}
