// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphSettingsPanel.h"

#include "CrawlGraphSettings.h"
#include "GraphNodeColorChoice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Fills a fixed-width column with sliders, check boxes and colour swatches that read and write the
// shared Settings store directly, with no apply step. A user's change goes into the store, and the
// store's changed signal leads back to refresh(), which writes the stored values into the widgets
// while their signals are blocked. The add helpers record every slider and box with its key, so
// refresh() can walk the lists without knowing which setting a row holds. Sliders work in whole
// steps, and two static functions map these to and from a setting's own range.
constexpr int sliderSteps = 1000;

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

} // namespace

GraphColorSwatch::GraphColorSwatch(const QString &rawValue, QWidget *parent) : QAbstractButton(parent), m_raw(rawValue)
{
    setObjectName(QStringLiteral("swatch-") + rawValue);
    setFixedSize(18, 18);
    setToolTip(rawValue);
    setAccessibleName(rawValue);
    setCursor(Qt::PointingHandCursor);
}

// Reads the store at every call instead of keeping a flag, so a repaint is enough to move the
// selection ring from one swatch to another.
bool GraphColorSwatch::isSelected() const
{
    return CrawlGraphSettings::nodeColor(Settings::shared()) == m_raw;
}

// Limits clicks to the disc of radius 9 around the centre (9, 9). The corner (0, 0) gives 81 + 81
// = 162, more than 81, and misses; (9, 0) gives exactly 81 and hits.
bool GraphColorSwatch::hitButton(const QPoint &pos) const
{
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    return d.x() * d.x() + d.y() * d.y() <= 9.0 * 9.0;
}

void GraphColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto choice = GraphNodeColorChoice::fromRawValue(m_raw);
    QColor face;
    // A raw value that matches no choice, and a choice that carries no colour, both fall back to
    // the text colour at 45 percent.
    if (const auto colour = choice ? choice->color() : std::nullopt) {
        face = *colour;
    } else {
        face = palette().color(QPalette::Text);
        face.setAlphaF(0.45f);
    }
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(circle);
    const bool selected = isSelected();
    QColor ring = selected ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
    if (!selected)
        ring.setAlphaF(0.6f);
    const double width = selected ? 2.0 : 1.0;
    painter.setPen(QPen(ring, width));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the path moves in by half the pen width (1 when selected,
    // 0.5 otherwise) to keep the stroke inside the disc.
    painter.drawEllipse(circle.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

// Maps a value linearly to a step and clamps what lies outside the range. On 0.25 to 2.0, the
// value 1.0 gives 0.75 / 1.75 * 1000 = 428.57, so position 429. low and high must differ, since
// their difference is the divisor.
int CrawlGraphSettingsPanel::sliderPosition(double value, double low, double high)
{
    return int(std::lround(std::clamp((value - low) / (high - low), 0.0, 1.0) * sliderSteps));
}

// The inverse of sliderPosition, exact only to the step: position 429 on 0.25 to 2.0 comes back as
// 1.00075, not 1.0.
double CrawlGraphSettingsPanel::sliderValue(int position, double low, double high)
{
    return low + (high - low) * double(std::clamp(position, 0, sliderSteps)) / sliderSteps;
}

CrawlGraphSettingsPanel::CrawlGraphSettingsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("graphSettingsPanel"));
    setFixedWidth(232);
    // Must be installed before the first addSlider or addCheck call, because both append to
    // layout().
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);

    using namespace CrawlGraphSettings;
    addSlider(QStringLiteral("nodeSizeSlider"), tr("Node Size"), nodeSize, 0.25, 2.0);

    auto *colourRow = new QWidget(this);
    auto *colourColumn = new QVBoxLayout(colourRow);
    colourColumn->setContentsMargins(0, 0, 0, 0);
    colourColumn->setSpacing(6);
    colourColumn->addWidget(captionLabel(tr("Node Color"), colourRow));
    auto *swatches = new QHBoxLayout;
    swatches->setSpacing(7);
    for (const GraphNodeColorChoice &choice : GraphNodeColorChoice::allCases()) {
        auto *swatch = new GraphColorSwatch(choice.rawValue(), colourRow);
        // The name is copied into the handler because choice ends with the loop. The click just
        // stores it; refresh() does the repainting.
        connect(swatch, &QAbstractButton::clicked, this, [raw = choice.rawValue()] {
            Settings::shared().setValue(QLatin1String(nodeColorKey), raw);
        });
        swatches->addWidget(swatch);
        m_swatches.append(swatch);
    }
    swatches->addStretch();
    colourColumn->addLayout(swatches);
    layout->addWidget(colourRow);

    addSlider(QStringLiteral("linkThicknessSlider"), tr("Link Thickness"), linkThickness, 0.5, 3.0);
    addSlider(QStringLiteral("linkDistanceSlider"), tr("Link Distance"), linkDistance, 0.4, 2.5);
    addSlider(QStringLiteral("repelForceSlider"), tr("Repel Force"), repelStrength, 0.3, 3.0);
    addCheck(QStringLiteral("fullTitlesCheck"), tr("Full Titles"), fullTitles);
    addCheck(QStringLiteral("showDirectionCheck"), tr("Show Link Direction"), showDirection);
    m_arrowSize = addSlider(QStringLiteral("arrowSizeSlider"), tr("Arrow Size"), arrowSize, 0.5, 2.5);
    m_arrowsOnHover = addCheck(QStringLiteral("arrowsOnHoverCheck"), tr("Arrows Only on Hover"), arrowsOnHoverOnly);
    addCheck(QStringLiteral("hideNavLinksCheck"), tr("Hide Navigation Links"), hideNavLinks);

    // Has to come after the rows are built, since it dereferences m_arrowSize and m_arrowsOnHover.
    refresh();
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &key) {
        if (CrawlGraphSettings::isGraphKey(key))
            refresh();
    });
}

QSlider *CrawlGraphSettingsPanel::addSlider(const QString &name, const QString &label, const SettingKey<double> &key,
                                            double low, double high)
{
    auto *row = new QWidget(this);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(captionLabel(label, row));
    auto *slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(name);
    slider->setAccessibleName(label);
    slider->setRange(0, sliderSteps);
    slider->setTracking(true); // stored while dragged, so the graph follows the handle
    column->addWidget(slider);
    layout()->addWidget(row);
    // Captures copies of the key and the range: the handler runs long after the reference
    // parameters are gone.
    connect(slider, &QSlider::valueChanged, this, [key, low, high](int position) {
        Settings::shared().set(key, sliderValue(position, low, high));
    });
    m_sliders.append({slider, key, low, high});
    return slider;
}

QCheckBox *CrawlGraphSettingsPanel::addCheck(const QString &name, const QString &label, const SettingKey<bool> &key)
{
    auto *box = new QCheckBox(label, this);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, [key](bool on) { Settings::shared().set(key, on); });
    layout()->addWidget(box);
    m_checks.append({box, key});
    return box;
}

void CrawlGraphSettingsPanel::refresh()
{
    const Settings &settings = Settings::shared();
    for (const SliderRow &row : std::as_const(m_sliders)) {
        // Without the blocker, setValue would emit valueChanged and write the rounded step back,
        // turning a stored 1.0 into 1.00075 merely by showing it.
        const QSignalBlocker blocker(row.slider);
        // A handle being dragged already stands where the value came from.
        if (!row.slider->isSliderDown())
            row.slider->setValue(sliderPosition(settings.get(row.key), row.low, row.high));
    }
    for (const CheckRow &row : std::as_const(m_checks)) {
        const QSignalBlocker blocker(row.box);
        row.box->setChecked(settings.get(row.key));
    }
    const bool direction = settings.get(CrawlGraphSettings::showDirection);
    // The slider's parent is the row widget made in addSlider, so the caption is disabled together
    // with the slider.
    m_arrowSize->parentWidget()->setEnabled(direction);
    m_arrowsOnHover->setEnabled(direction);
    for (GraphColorSwatch *swatch : std::as_const(m_swatches))
        swatch->update();
}
