// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramStyle.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

ProgramStyle::ProgramStyle(int toolTipDelayMs, QStyle *base) : QProxyStyle(base), m_toolTipDelayMs(toolTipDelayMs) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_toolTipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                                const QString &text, QPalette::ColorRole textRole) const
{
    // A force flag in `flags` outranks the painter's own direction, and right-to-left wins if both
    // force flags are set.
    const bool rightToLeft = (flags & Qt::TextForceRightToLeft)
                             || (!(flags & Qt::TextForceLeftToRight) && painter->layoutDirection() == Qt::RightToLeft);
    // Mnemonics and tabs stay with the base style, as does all unwrapped or left-to-right text.
    const bool plainWrapped = (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))
                              && !(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))
                              && !text.contains(QLatin1Char('\t'));
    // An empty or negative width leaves no room to break lines in, so that case goes to the base
    // style too.
    if (!rightToLeft || !plainWrapped || rect.width() <= 0) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QString shown = text;
    // QTextLayout lays out one paragraph and does not break at a newline; a line separator makes
    // it start a new line at the same place.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::WrapAnywhere);
    option.setTextDirection(Qt::RightToLeft);
    // Left and right as on the screen: the painter's direction turns a leading alignment.
    Qt::Alignment horizontal = Qt::Alignment::fromInt(flags & Qt::AlignHorizontal_Mask);
    // Without AlignAbsolute, AlignLeft means the leading edge, so under a right-to-left painter it
    // becomes AlignRight here and AlignRight becomes AlignLeft. Centred and justified text has
    // neither flag and passes through unchanged.
    if (!(horizontal & Qt::AlignAbsolute) && painter->layoutDirection() == Qt::RightToLeft) {
        const bool left = horizontal & Qt::AlignLeft;
        const bool right = horizontal & Qt::AlignRight;
        horizontal.setFlag(Qt::AlignLeft, right);
        horizontal.setFlag(Qt::AlignRight, left);
    }
    if (!(horizontal & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)))
        horizontal |= Qt::AlignLeft;
    // The sides are settled by now. Without AlignAbsolute the option's right-to-left direction
    // would mirror them a second time.
    option.setAlignment(horizontal | Qt::AlignAbsolute);
    QTextLayout layout(shown, painter->font(), painter->device());
    layout.setTextOption(option);
    // Lines on whole pixels, as the base style lays them out and measures them.
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = rect.top();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 below. For a top of 10,
    // a height of 40 and text 34 high, bottom alignment gives 49 + 1 - 34 = 16 and centring gives
    // 10 + 3 = 13. Text taller than the rectangle starts above it in both cases.
    if (flags & Qt::AlignBottom)
        top = rect.bottom() + 1 - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;

    // The pen may change below, so the painter's state is saved and the caller gets its own pen
    // back.
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    layout.draw(painter, QPointF(rect.left(), top));
    painter->restore();
}
