// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SidebarDelegate.h"

#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SidebarModel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

SidebarModel::RowKind kindOf(const QModelIndex &index)
{
    return SidebarModel::RowKind(index.data(SidebarModel::rowKindRole).toInt());
}

QFont headerFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

void drawTargetHighlight(QPainter *painter, const QRectF &rect, const QPalette &palette, bool stroke)
{
    QColor accent = palette.color(QPalette::Highlight);
    QColor fill = accent;
    fill.setAlphaF(0.2);
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(1, 1, -1, -1), 4, 4);
    painter->fillPath(path, fill);
    if (stroke) {
        painter->setPen(QPen(accent, 2));
        painter->drawPath(path);
    }
}

} // namespace

SidebarDelegate::SidebarDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

int SidebarDelegate::folderIndent(int level)
{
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
    return QStyle::visualRect(option.direction, option.rect,
                              QRect(option.rect.left() + leadingMargin + textWidth + 6,
                                    option.rect.center().y() - size / 2, size, size));
}

QSize SidebarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int height = QFontMetrics(option.font).height();
    return QSize(120, kindOf(index) == SidebarModel::RowKind::section ? height + 14 : height + 8);
}

void SidebarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const SidebarModel::RowKind kind = kindOf(index);
    const bool targeted = m_targeted.isValid() && m_targeted == index;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Rows are laid out from the leading edge and turned for right to left.
    const auto visual = [&opt](const QRect &logical) { return QStyle::visualRect(opt.direction, opt.rect, logical); };
    const Qt::Alignment leading = QStyle::visualAlignment(opt.direction, Qt::AlignLeft) | Qt::AlignVCenter;

    if (kind == SidebarModel::RowKind::section) {
        if (targeted)
            drawTargetHighlight(painter, opt.rect, opt.palette, false);
        painter->setFont(headerFont(opt.font));
        painter->setPen(opt.palette.color(QPalette::PlaceholderText));
        const QRect text = visual(opt.rect.adjusted(leadingMargin, 0, 0, 0));
        painter->drawText(text, leading | Qt::TextSingleLine, opt.text);
        const auto section = SidebarModel::Section(index.data(SidebarModel::sectionRole).toInt());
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
        const QRect chevron = chevronRect(opt.rect, level);
        if (index.data(SidebarModel::hasSubfoldersRole).toBool()) {
            const bool expanded = m_isExpanded && m_isExpanded(index);
            const QRect glyph = visual(QRect(chevron.center().x() - 5, chevron.center().y() - 5, 10, 10));
            // The folded chevron's drawing turns by itself right to left.
            SidebarIcons::icon(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"))
                .paint(painter, glyph, Qt::AlignCenter, iconMode);
        }
        x = chevron.right() + 1;
    }
    const QString text = metrics.elidedText(opt.text, Qt::ElideRight, std::max(0, opt.rect.right() - x - iconSize - 10));
    const QRect label(x, opt.rect.top() + 1, iconSize + 6 + metrics.horizontalAdvance(text) + 6, opt.rect.height() - 2);
    if (targeted)
        drawTargetHighlight(painter, visual(label), opt.palette, true);
    const QRect icon(x + 2, opt.rect.center().y() - iconSize / 2, iconSize, iconSize);
    SidebarIcons::icon(index.data(SidebarModel::iconNameRole).toString()).paint(painter, visual(icon), Qt::AlignCenter, iconMode);
    painter->setPen(textColor);
    painter->setFont(opt.font);
    painter->drawText(visual(QRect(icon.right() + 6, opt.rect.top(), opt.rect.right() - icon.right() - 6, opt.rect.height())),
                      leading | Qt::TextSingleLine, text);
    painter->restore();
}
