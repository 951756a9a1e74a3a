// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ViewerModeSwitcher.h"

#include "Pellorin/viewer/views/ChevronButton.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace {

// Sizes are logical pixels, the unit of the paddings around them.
constexpr int labelPixelSize = 13;
constexpr int verticalPadding = 5;
constexpr int sidePadding = 12;
constexpr int paddingBeforeChevron = 4;
constexpr int rowPadding = 3;

// Only the size and weight change; the family and the rest come from the base font.
QFont labelFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(labelPixelSize);
    font.setWeight(QFont::Medium);
    return font;
}

// The label of one segment: one line at its natural width, white on the
// accent when selected. It stays checked exactly while its segment is the
// selection, which is what assistive tools announce.
class SegmentButton : public QAbstractButton
{
public:
    SegmentButton(const QString &title, bool chevronFollows, QWidget *parent) : QAbstractButton(parent), m_chevronFollows(chevronFollows)
    {
        setText(title);
        setAccessibleName(title);
        setCheckable(true);
        setFont(labelFont(font()));
        // The Tab key reaches the segment, but a click does not move the keyboard focus to it.
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // A title 40 pixels wide gives 12 + 40 + 12 = 64 pixels. With a chevron after it the
        // button takes 12 + 40 + 4 = 56, and the wide side padding is passed to the chevron
        // instead.
        const int trailing = m_chevronFollows ? paddingBeforeChevron : sidePadding;
        return {sidePadding + metrics.horizontalAdvance(text()) + trailing, verticalPadding * 2 + metrics.height()};
    }

protected:
    // The model decides what is selected; a click only asks for it.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor colour = isChecked() ? QColor(Qt::white) : palette().color(QPalette::WindowText);
        if (isDown())
            colour.setAlphaF(0.7);
        painter.setPen(colour);
        painter.setFont(font());
        // Must match the trailing space in sizeHint, or the title would no longer fit the width
        // reserved for it.
        const int trailing = m_chevronFollows ? paddingBeforeChevron : sidePadding;
        painter.drawText(rect().adjusted(sidePadding, 0, -trailing, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         text());
    }

private:
    bool m_chevronFollows;
};

// The thin line between two segments. It is hidden by painting it with opacity 0, not by hiding
// the widget, so it keeps its pixel in the row and the segments do not shift when the selection
// moves.
class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent) : QWidget(parent) { setFixedSize(1, 16); }
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity)
    {
        if (opacity == m_opacity)
            return;
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor colour = palette().color(QPalette::WindowText);
        // At full opacity the line has 15 percent of the text colour's strength.
        colour.setAlphaF(0.15 * m_opacity);
        painter.fillRect(rect(), colour);
    }

private:
    qreal m_opacity = 1.0;
};

QPainterPath capsule(const QRectF &rect)
{
    QPainterPath path;
    // Half the height as the radius makes the ends semicircles: a rectangle 24 high gets a radius
    // of 12.
    const qreal radius = rect.height() / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// The widgets of one mode. The button and the chevron are children of the container, so deleting
// the container deletes them as well. The chevron stays null unless the segment has a disclosure
// and collapsing is allowed.
struct ViewerModeSwitcher::Segment {
    ViewerMode mode;
    QWidget *container = nullptr;
    SegmentButton *button = nullptr;
    ChevronButton *chevron = nullptr;
};

ViewerModeSwitcher::ViewerModeSwitcher(ItemDetailViewModel *model, QWidget *parent)
    : QWidget(parent), m_model(model), m_row(new QHBoxLayout(this)), m_slide(new QVariantAnimation(this))
{
    m_row->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    m_row->setSpacing(0);
    // Holds the switcher at the size its row asks for, so it grows and shrinks as segments come
    // and go.
    m_row->setSizeConstraint(QLayout::SetFixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Viewer"));

    // The animated value is a fraction from 0 to 1, which selectionRect uses to place the
    // highlight; each change of it only asks for a repaint.
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    if (m_model) {
        connect(m_model, &ItemDetailViewModel::selectedFormatChanged, this, [this] {
            moveSelection();
            refresh();
        });
        connect(m_model, &ItemDetailViewModel::readerRevealedChanged, this, [this] { refresh(); });
    }
}

// Defined here because destroying m_segments needs the complete Segment type, which only this file
// has.
ViewerModeSwitcher::~ViewerModeSwitcher() = default;

void ViewerModeSwitcher::setModes(const QList<ViewerMode> &modes, bool animated)
{
    // An unchanged list keeps its widgets, so repeated calls do not disturb the focus or a running
    // fade.
    if (modes == m_modes)
        return;
    // Copied before m_modes is overwritten, since rebuild compares the two lists to find the
    // newcomers.
    const QList<ViewerMode> previous = m_modes;
    m_modes = modes;
    rebuild(previous, animated);
}

void ViewerModeSwitcher::setCanCollapse(bool canCollapse)
{
    if (canCollapse == m_canCollapse)
        return;
    m_canCollapse = canCollapse;
    // The modes are the same, but the chevrons are created only in makeSegment, so the segments
    // have to be built again.
    rebuild(m_modes, false);
}

bool ViewerModeSwitcher::isReaderOpen() const
{
    // A selected Reader counts as open even when the model's flag is false, so its segment is not
    // hidden while it is in use.
    return m_model && (m_model->readerRevealed() || m_model->selectedFormat() == SnapshotType::article);
}

void ViewerModeSwitcher::toggleReader()
{
    if (!m_model)
        return;
    // Read before the selection changes, because that change can alter the answer.
    const bool open = isReaderOpen();
    // Closing while Reader is selected must first move to Saved Reader; otherwise the selection
    // alone would keep isReaderOpen true.
    if (open && m_model->selectedFormat() == SnapshotType::article)
        m_model->setSelectedFormat(SnapshotType::markdown);
    m_model->setReaderRevealed(!open);
}

// Replaces all segments and dividers with new ones and uses the two lists only to decide what
// fades. Going from Saved, Saved Reader, Live to the same with Reader before Live, only Reader
// fades in; on the way back only Reader fades out.
void ViewerModeSwitcher::rebuild(const QList<ViewerMode> &previous, bool animated)
{
    auto listed = [](const QList<ViewerMode> &modes, SnapshotType format) {
        return std::any_of(modes.begin(), modes.end(), [format](const ViewerMode &m) { return m.format == format; });
    };
    for (Segment &old : m_segments) {
        m_row->removeWidget(old.container);
        // A format that is still listed gets a new container in this same call, so the old one is
        // hidden at once and the two do not overlap.
        if (!animated || listed(m_modes, old.mode.format)) {
            old.container->hide();
            old.container->deleteLater();
        }
        else
            fadeOut(old.container);
    }
    for (QWidget *divider : m_dividers) {
        m_row->removeWidget(divider);
        divider->hide();
        divider->deleteLater();
    }
    m_segments.clear();
    m_dividers.clear();

    // Segments already shown keep their place without a fade; only a newcomer fades in.
    for (qsizetype i = 0; i < m_modes.size(); ++i) {
        m_segments.push_back(makeSegment(m_modes[i], animated && !listed(previous, m_modes[i].format)));
        m_row->addWidget(m_segments.back().container);
        // Dividers stand only between neighbours, so four modes get three. refresh relies on
        // divider i lying between segments i and i + 1.
        if (i + 1 < m_modes.size()) {
            auto *divider = new Divider(this);
            m_dividers.push_back(divider);
            m_row->addWidget(divider);
        }
    }
    // Ends a slide still running; the highlight is then drawn straight at its target.
    m_slide->stop();
    // New buttons start unchecked and new chevrons have no tooltip yet; this sets both from the
    // model.
    refresh();
    updateGeometry();
}

ViewerModeSwitcher::Segment ViewerModeSwitcher::makeSegment(const ViewerMode &mode, bool fadeIn)
{
    Segment segment;
    segment.mode = mode;
    segment.container = new QWidget(this);
    auto *row = new QHBoxLayout(segment.container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const bool disclosure = m_canCollapse && mode.hasDisclosure;
    segment.button = new SegmentButton(mode.title, disclosure, segment.container);
    row->addWidget(segment.button, 0, Qt::AlignVCenter);
    // The click handler keeps a copy of the format alone, because the local segment is gone once
    // this returns.
    const SnapshotType format = mode.format;
    connect(segment.button, &QAbstractButton::clicked, this, [this, format] {
        if (m_model)
            m_model->setSelectedFormat(format);
    });
    if (disclosure) {
        segment.chevron = new ChevronButton(ChevronButton::Direction::right, 9, QFont::DemiBold, QSize(14, 20), sidePadding,
                                            segment.container);
        segment.chevron->setObjectName(QStringLiteral("readerDisclosure"));
        row->addWidget(segment.chevron, 0, Qt::AlignVCenter);
        connect(segment.chevron, &QAbstractButton::clicked, this, &ViewerModeSwitcher::toggleReader);
    }
    if (fadeIn && m_animationMs > 0) {
        auto *effect = new QGraphicsOpacityEffect(segment.container);
        // Set before the container is shown, so it does not flash at full strength. The animation
        // has no start value and so begins from this 0.
        effect->setOpacity(0.0);
        segment.container->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", segment.container);
        fade->setDuration(m_animationMs);
        fade->setEndValue(1.0);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        QPointer<QWidget> container = segment.container;
        connect(fade, &QAbstractAnimation::finished, segment.container, [container] {
            // Removing the effect deletes it and lets the segment paint directly again.
            if (container)
                container->setGraphicsEffect(nullptr);
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // A child added to a parent that is already visible stays hidden until it is shown.
    segment.container->show();
    return segment;
}

void ViewerModeSwitcher::fadeOut(QWidget *container)
{
    if (m_animationMs <= 0) {
        container->deleteLater();
        return;
    }
    // It leaves the row at once, so the others close up, and fades where it stood.
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    // While it fades, the old segment must not react: it lets the mouse through, and its disabled
    // children take neither clicks nor keys.
    container->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : container->findChildren<QWidget *>())
        child->setEnabled(false);
    auto *effect = new QGraphicsOpacityEffect(container);
    container->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", container);
    fade->setDuration(m_animationMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // Deleting the container also deletes the effect and the fade, which are its children.
    connect(fade, &QAbstractAnimation::finished, container, &QObject::deleteLater);
    // Keeps the fading segment above the neighbours that move into its place.
    container->raise();
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Gives null for a format that is not listed. The pointer leads into m_segments and holds only
// until the next rebuild.
const ViewerModeSwitcher::Segment *ViewerModeSwitcher::segment(SnapshotType format) const
{
    for (const Segment &s : m_segments) {
        if (s.mode.format == format)
            return &s;
    }
    return nullptr;
}

void ViewerModeSwitcher::refresh()
{
    // Without a model this is empty, which equals no format, so no segment is checked.
    const std::optional<SnapshotType> selected = m_model ? std::optional(m_model->selectedFormat()) : std::nullopt;
    const bool open = isReaderOpen();
    for (const Segment &s : m_segments) {
        const bool isSelected = selected == s.mode.format;
        s.button->setChecked(isSelected);
        s.button->update();
        if (s.chevron) {
            s.chevron->setDirection(open ? ChevronButton::Direction::left : ChevronButton::Direction::right);
            s.chevron->setColor(isSelected ? std::optional<QColor>(Qt::white) : std::nullopt);
            const QString help = open ? tr("Hide Reader") : tr("Show Reader");
            s.chevron->setToolTip(help);
            s.chevron->setAccessibleName(help);
        }
    }
    for (size_t i = 0; i < m_dividers.size(); ++i) {
        // A divider disappears on either side of the selection. With Saved, Saved Reader and Live,
        // selecting Saved Reader clears both dividers, while selecting Saved clears only the
        // first.
        const bool besideSelection = selected == m_segments[i].mode.format || selected == m_segments[i + 1].mode.format;
        // The cast is valid because rebuild puts only Divider objects into this list.
        static_cast<Divider *>(m_dividers[i])->setOpacity(besideSelection ? 0.0 : 1.0);
    }
    // The highlight is painted by this widget, not by the segments, so it needs its own repaint.
    update();
}

void ViewerModeSwitcher::moveSelection()
{
    if (m_animationMs <= 0)
        return;
    m_slideFrom = selectionRect();
    m_slide->stop();
    if (m_slideFrom.isEmpty())
        return;
    m_slide->setDuration(m_animationMs);
    m_slide->start();
}

QRectF ViewerModeSwitcher::targetSelectionRect() const
{
    if (!m_model)
        return {};
    const Segment *s = segment(m_model->selectedFormat());
    // The container's geometry takes in the label and any chevron, so the highlight covers both.
    // It is already in this widget's coordinates, since the container is its direct child.
    return s ? QRectF(s->container->geometry()) : QRectF();
}

QRectF ViewerModeSwitcher::selectionRect() const
{
    const QRectF target = targetSelectionRect();
    // Outside a slide the highlight sits on the target; an empty result means the selected format
    // has no segment.
    if (target.isEmpty() || m_slide->state() != QAbstractAnimation::Running || m_slideFrom.isEmpty())
        return target;
    // Each part is interpolated: from x 0 to x 100, a value of 0.25 gives 25. The target is read
    // anew at each call, so a slide still ends in the right place if the row is laid out again
    // meanwhile.
    const qreal t = m_slide->currentValue().toReal();
    return {m_slideFrom.x() + (target.x() - m_slideFrom.x()) * t, m_slideFrom.y() + (target.y() - m_slideFrom.y()) * t,
            m_slideFrom.width() + (target.width() - m_slideFrom.width()) * t,
            m_slideFrom.height() + (target.height() - m_slideFrom.height()) * t};
}

QAbstractButton *ViewerModeSwitcher::segmentButton(SnapshotType format) const
{
    const Segment *s = segment(format);
    return s ? s->button : nullptr;
}

ChevronButton *ViewerModeSwitcher::readerDisclosure() const
{
    for (const Segment &s : m_segments) {
        if (s.chevron)
            return s.chevron;
    }
    return nullptr;
}

QList<qreal> ViewerModeSwitcher::dividerOpacities() const
{
    QList<qreal> opacities;
    for (QWidget *divider : m_dividers)
        opacities.append(static_cast<Divider *>(divider)->opacity());
    return opacities;
}

void ViewerModeSwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.08);
    // Qt paints a parent before its children, so the track comes first, the highlight over it, and
    // the labels on top of both.
    painter.fillPath(capsule(QRectF(rect())), track);
    const QRectF selection = selectionRect();
    if (!selection.isEmpty())
        painter.fillPath(capsule(selection), palette().color(QPalette::Highlight));
}

void ViewerModeSwitcher::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The chevron colours are handed out by refresh, so a new palette has to pass through it
    // again.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}
