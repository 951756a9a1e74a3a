// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SearchOptionsPanel.h"

#include "platform/core/Settings.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These names are the stored setting keys. The changed handler compares against them too, so both
// switches must keep reading and writing through these constants.
constexpr SettingKey<bool> searchEntireLibraryKey{"searchEntireLibrary", false};
constexpr SettingKey<bool> searchFullTextKey{"searchFullText", false};
// Room between the panel's edge and its card, for the shadow and the drop below the field.
constexpr int topOffset = 6;

} // namespace

// Loads both switches from the shared settings and keeps the two in step in both directions. The
// panel starts hidden and waits for present().
SearchOptionsPanel::SearchOptionsPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("searchOptionsPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    m_scope = new QCheckBox(tr("Search entire library"), this);
    m_scope->setObjectName(QStringLiteral("searchEntireLibrary"));
    m_scope->setToolTip(tr("Search the entire library instead of only the current view"));
    m_fullText = new QCheckBox(tr("Search page content"), this);
    m_fullText->setObjectName(QStringLiteral("searchFullText"));
    m_fullText->setToolTip(tr("Also search the archived page content, not just titles, domains, and tags"));
    for (QCheckBox *box : {m_scope, m_fullText}) {
        QFont font = box->font();
        font.setPointSizeF(font.pointSizeF() * 0.92);
        box->setFont(font);
        layout->addWidget(box);
    }

    Settings &settings = Settings::shared();
    // Set before toggled is connected, so loading the stored values does not write them back.
    m_scope->setChecked(settings.get(searchEntireLibraryKey));
    m_fullText->setChecked(settings.get(searchFullTextKey));
    connect(m_scope, &QCheckBox::toggled, this, [](bool on) { Settings::shared().set(searchEntireLibraryKey, on); });
    connect(m_fullText, &QCheckBox::toggled, this, [](bool on) { Settings::shared().set(searchFullTextKey, on); });
    // Follows changes made elsewhere, such as in another window. setChecked() emits toggled only
    // when the state really changes, so a change that began at this panel's own box ends here
    // instead of going round again.
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        const Settings &current = Settings::shared();
        if (key == QLatin1String(searchEntireLibraryKey.name))
            m_scope->setChecked(current.get(searchEntireLibraryKey));
        else if (key == QLatin1String(searchFullTextKey.name))
            m_fullText->setChecked(current.get(searchFullTextKey));
    });

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
    hide();
}

bool SearchOptionsPanel::showsScopeToggle() const
{
    // Asks isHidden() rather than isVisible(), which would be false whenever the panel itself is
    // hidden, whatever present() chose for the box.
    return !m_scope->isHidden();
}

// The right edge is fixed by the trailing gap and the width grows leftwards from it. With no
// metrics and a parent 1200 wide, right is 1190 and the panel spans 280 from x = 910; a field only
// 150 wide still gets 220, from x = 970.
QRect SearchOptionsPanel::frameFor(const std::optional<SearchFieldMetrics> &metrics, int parentWidth, int height)
{
    const SearchFieldMetrics m = metrics.value_or(defaultMetrics);
    const int width = int(std::lround(std::max<double>(minimumWidth, m.width)));
    const int right = parentWidth - int(std::lround(m.trailingGap));
    return QRect(right - width, topOffset, width, height);
}

void SearchOptionsPanel::present(bool showsScopeToggle, bool requested, const std::optional<SearchFieldMetrics> &metrics)
{
    m_metrics = metrics;
    // Done before the early return, so showsScopeToggle() is right even while the panel stays
    // closed, and before the size hint is read, so a hidden box takes up no height.
    m_scope->setVisible(showsScopeToggle);
    if (!requested) {
        hide();
        return;
    }
    // The switches start where the field's text starts.
    const SearchFieldMetrics m = metrics.value_or(defaultMetrics);
    // The margins count towards sizeHint(), so they have to be set before the geometry is worked
    // out.
    layout()->setContentsMargins(int(std::lround(m.textLeadingInset)), 12, 14, 12);
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    setGeometry(frameFor(metrics, parentWidth, layout()->sizeHint().height()));
    show();
    // The panel is a child widget, not a popup window, so it must be lifted above its siblings to
    // cover them.
    raise();
}

void SearchOptionsPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp and
    // inside the widget's edge.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QColor background = palette().color(QPalette::Window);
    background.setAlphaF(0.97);
    painter.fillPath(card, background);
    QColor edge = palette().color(QPalette::Mid);
    painter.setPen(edge);
    painter.drawPath(card);
}
