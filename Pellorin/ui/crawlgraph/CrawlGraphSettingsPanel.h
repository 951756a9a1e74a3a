// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Settings.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QCheckBox;
class QSlider;

// One round colour swatch of the node colour row.
class GraphColorSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    GraphColorSwatch(const QString &rawValue, QWidget *parent = nullptr);
    QString rawValue() const { return m_raw; }
    // The stored colour names this swatch.
    bool isSelected() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QString m_raw;
};

// The graph's display and layout settings, bound straight to their keys: a
// change is stored at once (sliders while they are dragged) and the canvas
// and the screen follow the stored value.
class CrawlGraphSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CrawlGraphSettingsPanel(QWidget *parent = nullptr);

    // A slider's position on its range: 0..1000.
    static int sliderPosition(double value, double low, double high);
    static double sliderValue(int position, double low, double high);

private:
    struct SliderRow {
        QSlider *slider;
        SettingKey<double> key;
        double low;
        double high;
    };
    struct CheckRow {
        QCheckBox *box;
        SettingKey<bool> key;
    };
    QSlider *addSlider(const QString &name, const QString &label, const SettingKey<double> &key, double low,
                       double high);
    QCheckBox *addCheck(const QString &name, const QString &label, const SettingKey<bool> &key);
    void refresh();

    QList<SliderRow> m_sliders;
    QList<CheckRow> m_checks;
    QList<GraphColorSwatch *> m_swatches;
    QSlider *m_arrowSize = nullptr;
    QCheckBox *m_arrowsOnHover = nullptr;
};
