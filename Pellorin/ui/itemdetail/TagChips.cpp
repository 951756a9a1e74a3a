// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/itemdetail/TagChips.h"

#include "Pellorin/app/AppIcons.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>

namespace {

// Builds the tag chips and the row that holds them. ResponsiveTagView makes a TagView for each tag
// within its limit and hands the remainder to one OverflowIndicatorView as a number. TagChip and
// OverflowIndicatorView track the pointer through their enter and leave events, which both end in
// setHovered: the first swaps its style sheet, the second fades its opacity. What a click does is
// left to the callback given at construction.
QString chipStyle(const QString &background)
{
    return QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 2px 6px;").arg(background);
}

// Scales the widget's own font to 85 %, so a 10 pt font gives an 8.5 pt caption.
QFont captionFont(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

// --- TagChip ---

TagChip::TagChip(const QString &tag, std::function<void()> onRemove, QWidget *parent)
    : QFrame(parent), m_tag(tag)
{
    setObjectName(QStringLiteral("tagChip"));
    setAttribute(Qt::WA_Hover);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    m_text = new QLabel(tag, this);
    // QLabel guesses the format by default, so a tag such as "<b>x</b>" would be rendered as
    // markup instead of shown as typed.
    m_text->setTextFormat(Qt::PlainText);
    QFont font = m_text->font();
    font.setPointSize(13);
    m_text->setFont(font);
    row->addWidget(m_text);
    m_remove = new QToolButton(this);
    m_remove->setObjectName(QStringLiteral("removeTag"));
    m_remove->setAutoRaise(true);
    m_remove->setIcon(AppIcons::icon(QStringLiteral("close")));
    m_remove->setIconSize(QSize(14, 14));
    m_remove->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    connect(m_remove, &QToolButton::clicked, this, [onRemove = std::move(onRemove)] {
        // An empty std::function throws when called, so a chip built without an action ignores the
        // click.
        if (onRemove)
            onRemove();
    });
    row->addWidget(m_remove);
    // Gives the chip its resting style before any pointer event has arrived.
    setHovered(false);
}

void TagChip::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    setHovered(true);
}

void TagChip::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    setHovered(false);
}

void TagChip::setHovered(bool hovered)
{
    m_hovered = hovered;
    const QString background = hovered ? QStringLiteral("palette(highlight)") : QStringLiteral("palette(base)");
    const QString text = hovered ? QStringLiteral("white") : QStringLiteral("palette(text)");
    // The id selector matches the object name set in the constructor and keeps the border and
    // corners on the frame, off the label inside it. Renaming the object would drop the style.
    setStyleSheet(QStringLiteral("#tagChip { background: %1; border: 1px solid palette(mid); border-radius: 8px; }"
                                 "#tagChip QLabel { color: %2; background: transparent; }")
                      .arg(background, text));
}

// --- TagView ---

TagView::TagView(const QString &tag, QWidget *parent) : QLabel(tag, parent)
{
    setObjectName(QStringLiteral("tagView"));
    setTextFormat(Qt::PlainText);
    setFont(captionFont(*this));
    setStyleSheet(chipStyle(QStringLiteral("#464646")));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// --- OverflowIndicatorView ---

OverflowIndicatorView::OverflowIndicatorView(qint64 count, std::function<void()> onInfoTap, QWidget *parent)
    : QToolButton(parent), m_count(count)
{
    setObjectName(QStringLiteral("tagOverflow"));
    setAttribute(Qt::WA_Hover);
    // QLocale groups the digits, so in an English locale 1234 hidden tags read "... (+1,234)".
    setText(tr("... (+%1)").arg(QLocale().toString(count)));
    setToolTip(tr("Click to edit tags"));
    setFont(captionFont(*this));
    // chipStyle returns bare declarations, so they are wrapped in a selector here; its closing
    // semicolon lets the border rule follow directly.
    setStyleSheet(QStringLiteral("QToolButton { ") + chipStyle(QStringLiteral("#666666")) + QStringLiteral(" border: none; }"));
    setCursor(Qt::PointingHandCursor);
    // setHovered finds this effect again through graphicsEffect(); without it the hover flag still
    // changes but nothing fades.
    auto *opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(1.0);
    setGraphicsEffect(opacity);
    connect(this, &QToolButton::clicked, this, [onInfoTap = std::move(onInfoTap)] {
        if (onInfoTap)
            onInfoTap();
    });
}

void OverflowIndicatorView::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    setHovered(true);
}

void OverflowIndicatorView::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    setHovered(false);
}

void OverflowIndicatorView::setHovered(bool hovered)
{
    m_hovered = hovered;
    auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!opacity)
        return;
    // No start value is set, so the fade begins at the current opacity: leaving at 0.85 runs from
    // 0.85 to 1.0 without a jump. The animation deletes itself once it stops.
    auto *fade = new QPropertyAnimation(opacity, "opacity", this);
    fade->setDuration(200);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setEndValue(hovered ? 0.8 : 1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- ResponsiveTagView ---

ResponsiveTagView::ResponsiveTagView(const QStringList &tags, double availableWidth, std::function<void()> onInfoTap,
                                     qint64 maxDisplayedTags, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(availableWidth) // the caller's budget for the row; what it shows does not depend on it
    setObjectName(QStringLiteral("responsiveTags"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Clamps the limit to 0..tags.size(). With 5 tags, a limit of 3 shows 3 chips and "+2", a
    // limit of 9 shows all 5, and a limit of -1 shows none and "+5".
    const qint64 shown = std::min<qint64>(std::max<qint64>(maxDisplayedTags, 0), tags.size());
    for (qint64 i = 0; i < shown; ++i) {
        auto *chip = new TagView(tags.at(i), this);
        m_chips.append(chip);
        row->addWidget(chip);
    }
    // When every tag fits, m_overflow stays null, so callers of overflow() must check it.
    if (shown < tags.size()) {
        m_overflow = new OverflowIndicatorView(tags.size() - shown, std::move(onInfoTap), this);
        row->addWidget(m_overflow);
    }
}

QStringList ResponsiveTagView::shownTags() const
{
    QStringList tags;
    for (const TagView *chip : m_chips)
        tags << chip->text();
    return tags;
}
