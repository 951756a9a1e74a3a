// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarDelegate.h"

#include "Pellorin/ui/DragPlate.h"

#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>
#include <QPainterPath>
#include <QStyle>

namespace {

// Paints the sidebar's rows, gives their size and draws the picture of a dragged row, taking kind,
// level, name and icon from the model's roles. In paint, section headers and captions draw their
// text and return early, while the other kinds share one path: selection background, chevron where
// needed, drop highlight, icon and name. Positions are worked out from the left edge and mirrored
// with visualRect for right to left. The static rect functions are public, so code that handles
// clicks can use the geometry that is painted. Expansion and fade strengths come from functions
// set by the owner, with the stored hovered and targeted indexes as fallback for the fades.
SidebarModel::RowKind kindOf(const QModelIndex &index)
{
    return SidebarModel::RowKind(index.data(SidebarModel::rowKindRole).toInt());
}

// Shared by paint and addButtonRect, so that the title is measured in the font it is drawn in.
QFont headerFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    // A font sized in pixels reports -1 here and keeps its size; a 10 point font becomes 9.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

void drawTargetHighlight(QPainter *painter, const QRectF &rect, const QPalette &palette, bool stroke, qreal strength)
{
    // Besides saving work, this avoids a pen of width 0, which Qt draws as a one pixel line rather
    // than as nothing.
    if (strength <= 0)
        return;
    QColor accent = palette.color(QPalette::Highlight);
    QColor fill = accent;
    fill.setAlphaF(0.2 * strength);
    QPainterPath path;
    // The inset of one pixel leaves room for the outer half of the stroke, which is 2 px wide at
    // full strength, so it stays inside the rect. At strength 0.5 the fill has an alpha of 0.1 and
    // the stroke is 1 px wide.
    path.addRoundedRect(rect.adjusted(1, 1, -1, -1), 4, 4);
    painter->fillPath(path, fill);
    if (stroke) {
        painter->setPen(QPen(accent, 2 * strength));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

} // namespace

SidebarDelegate::SidebarDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

int SidebarDelegate::folderIndent(int level)
{
    // Level 0 starts at 4, level 1 at 18 and level 2 at 28, so the first step is 14 px and the
    // later ones 10.
    return leadingMargin + (level >= 1 ? level * 10 : -4);
}

QRect SidebarDelegate::chevronRect(const QRect &row, int level, Qt::LayoutDirection direction)
{
    return QStyle::visualRect(direction, row, QRect(row.left() + folderIndent(level), row.top(), chevronWidth, row.height()));
}

QRect SidebarDelegate::addButtonRect(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QFontMetrics metrics(headerFont(option.font));
    const int textWidth = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    const int size = 14;
    // The result is already mirrored and must not go through visualRect again. With a row starting
    // at 0 and a title 60 px wide, the button starts at 74 before mirroring.
    return QStyle::visualRect(option.direction, option.rect,
                              QRect(option.rect.left() + leadingMargin + textWidth + 6,
                                    option.rect.center().y() - size / 2, size, size));
}

QSize SidebarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int height = QFontMetrics(option.font).height();
    // With a font height of 16, a header is 30 px high and other rows 24.
    return QSize(120, kindOf(index) == SidebarModel::RowKind::section ? height + 14 : height + 8);
}

void SidebarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const SidebarModel::RowKind kind = kindOf(index);
    // A strength function, once set, decides alone; m_targeted counts only without one.
    const qreal targeted = m_targetStrength ? m_targetStrength(index) : (m_targeted.isValid() && m_targeted == index ? 1.0 : 0.0);
    // Each way out of this method needs its own restore, or the font, pen and opacity set here
    // would carry over into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Rows are laid out from the leading edge and turned for right to left.
    const auto visual = [&opt](const QRect &logical) { return QStyle::visualRect(opt.direction, opt.rect, logical); };
    const Qt::Alignment leading = QStyle::visualAlignment(opt.direction, Qt::AlignLeft) | Qt::AlignVCenter;

    if (kind == SidebarModel::RowKind::section) {
        drawTargetHighlight(painter, opt.rect, opt.palette, false, targeted);
        painter->setFont(headerFont(opt.font));
        painter->setPen(opt.palette.color(QPalette::PlaceholderText));
        const QRect text = visual(opt.rect.adjusted(leadingMargin, 0, 0, 0));
        painter->drawText(text, leading | Qt::TextSingleLine, opt.text);
        const auto section = SidebarModel::Section(index.data(SidebarModel::sectionRole).toInt());
        // The library section has no add button, whatever its opacity function says.
        const bool hasAdd = section != SidebarModel::Section::library;
        const qreal opacity = m_addOpacity ? m_addOpacity(int(section))
                                           : (m_hovered.isValid() && m_hovered == index ? 1.0 : 0.0);
        if (hasAdd && opacity > 0) {
            painter->setOpacity(opacity);
            SidebarIcons::icon(QStringLiteral("plus.circle.fill")).paint(painter, addButtonRect(opt, index));
        }
        painter->restore();
        return;
    }

    if (kind == SidebarModel::RowKind::caption) {
        QFont caption = opt.font;
        if (caption.pointSizeF() > 0)
            caption.setPointSizeF(caption.pointSizeF() * 0.85);
        painter->setFont(caption);
        painter->setPen(opt.palette.color(QPalette::PlaceholderText));
        painter->drawText(visual(opt.rect.adjusted(leadingMargin, 4, 0, -4)), leading | Qt::TextSingleLine, opt.text);
        painter->restore();
        return;
    }

    // The selection background the style draws for list rows.
    QStyleOptionViewItem background(opt);
    // Name and icon are drawn by hand below, so the copy handed to the style carries neither,
    // while opt keeps the text for eliding.
    background.text.clear();
    background.icon = QIcon();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor textColor = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QIcon::Mode iconMode = selected ? QIcon::Selected : QIcon::Normal;
    const int iconSize = 16;
    const QFontMetrics metrics(opt.font);

    int x = opt.rect.left() + leadingMargin;
    if (kind == SidebarModel::RowKind::folder || kind == SidebarModel::RowKind::collection) {
        const int level = index.data(SidebarModel::levelRole).toInt();
        // Taken without a direction, so it stays in left-to-right coordinates; visual mirrors the
        // glyph afterwards, and passing the direction here would mirror it twice.
        const QRect chevron = chevronRect(opt.rect, level);
        if (index.data(SidebarModel::hasSubfoldersRole).toBool()) {
            const bool expanded = m_isExpanded && m_isExpanded(index);
            const QRect glyph = visual(QRect(chevron.center().x() - 5, chevron.center().y() - 5, 10, 10));
            // The folded chevron's drawing turns by itself right to left.
            SidebarIcons::icon(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"))
                .paint(painter, glyph, Qt::AlignCenter, iconMode);
        }
        // QRect::right() is the last pixel inside, hence the 1: at level 1 in a row starting at 0
        // the chevron covers 18 to 29 and x becomes 30. This happens without children too, which
        // keeps the icons of siblings aligned.
        x = chevron.right() + 1;
    }
    // For x = 30 and a right edge of 199 the name gets 143 px, a little less than the 146 px it is
    // drawn in below. The lower bound of 0 covers deep levels in a narrow sidebar, where the
    // difference turns negative.
    const QString text = metrics.elidedText(opt.text, Qt::ElideRight, std::max(0, opt.rect.right() - x - iconSize - 10));
    // The drop highlight hugs the icon and the elided name instead of filling the row, so it is
    // measured after eliding.
    const QRect label(x, opt.rect.top() + 1, iconSize + 6 + metrics.horizontalAdvance(text) + 6, opt.rect.height() - 2);
    drawTargetHighlight(painter, visual(label), opt.palette, true, targeted);
    const QRect icon(x + 2, opt.rect.center().y() - iconSize / 2, iconSize, iconSize);
    SidebarIcons::icon(index.data(SidebarModel::iconNameRole).toString()).paint(painter, visual(icon), Qt::AlignCenter, iconMode);
    painter->setPen(textColor);
    painter->setFont(opt.font);
    // A folder's or collection's name is the user's: it reads in its own
    // direction (the one its first strong letter gives), at the row's leading edge.
    QTextOption own(leading);
    own.setWrapMode(QTextOption::NoWrap);
    own.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter->drawText(
        QRectF(visual(QRect(icon.right() + 6, opt.rect.top(), opt.rect.right() - icon.right() - 6, opt.rect.height()))),
        text, own);
    painter->restore();
}

QPixmap SidebarDelegate::dragImage(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int iconSize = 16;
    const QFontMetrics metrics(option.font);
    const QString name = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, 240);
    // A name 100 px wide in a font 18 px high gives a plate of 142 by 30.
    const QSize size(10 + iconSize + 6 + metrics.horizontalAdvance(name) + 10, std::max(iconSize, metrics.height()) + 12);
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    QColor edge = option.palette.color(QPalette::WindowText);
    edge.setAlphaF(0.15);
    QPixmap image = dragPlate(size, ratio, option.palette, 6, 0.85, edge);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    // Takes off the same padding that size added: 142 by 30 leaves 122 by 18, and after icon and
    // gap exactly the 100 px of the name. The two calculations have to change together.
    const QRect content(10, 6, size.width() - 20, size.height() - 12);
    const QRect icon = QStyle::visualRect(option.direction, content,
                                          QRect(content.left(), content.center().y() - iconSize / 2 + 1, iconSize, iconSize));
    SidebarIcons::icon(index.data(SidebarModel::iconNameRole).toString()).paint(&painter, icon);
    painter.setPen(option.palette.color(QPalette::WindowText));
    painter.setFont(option.font);
    const QRect text = QStyle::visualRect(option.direction, content,
                                          QRect(content.left() + iconSize + 6, content.top(), content.width() - iconSize - 6,
                                                content.height()));
    painter.drawText(text, (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, name);
    // Ended explicitly so that painting on the pixmap is finished before it is returned; the
    // painter's destructor would run only after that.
    painter.end();
    return image;
}
