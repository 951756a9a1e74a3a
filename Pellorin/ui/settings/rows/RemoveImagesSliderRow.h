// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// The size threshold of image removal, in kilobytes, under the "Remove
// images" switch: a slider from 0 to 5 MB that settles on multiples of 10 KB,
// and a line saying which images go.
class RemoveImagesSliderRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maximumKB = 5120;

    explicit RemoveImagesSliderRow(double sizeKB, QWidget *parent = nullptr);

    // The stored value for a slider position: the nearest multiple of 10,
    // halves away from zero.
    static double snapped(double position);
    // "All images are removed", or the size above which they are.
    static QString summary(double sizeKB);
    // "1020 KB" up to 1023, "1.0 MB" from 1024.
    static QString sizeText(qint64 kilobytes);

    double sizeKB() const { return m_sizeKB; }
    void setSizeKB(double sizeKB);
    QSlider *slider() const { return m_slider; }
    QString summaryText() const;
    // The user moved the slider to `position`.
    void moveTo(int position);

signals:
    void sizeKBChanged(double sizeKB);

private:
    double m_sizeKB;
    QSlider *m_slider;
    QLabel *m_summary;
};
