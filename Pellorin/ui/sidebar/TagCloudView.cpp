// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/TagCloudView.h"

#include <QLocale>

#include "Pellorin/ui/sidebar/HexColor.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shows tags as a wrapping flow of clickable chips whose font grows with the tag's count. The
// model holds the counts, their maximum and the selected tag; the delegate reads them through
// roles to measure and paint a chip, and caches fonts, character widths and chip sizes. The view
// joins both to a QListView, toggles the selection on a click and sets the list's height from the
// laid-out rows. Sizes are cached by row number, so the view calls clearSizes before it hands new
// counts to the model.
constexpr int chipHorizontalPadding = 6;
constexpr int chipVerticalPadding = 2;
constexpr int chipGap = 4;
constexpr int flowSpacing = 4;

QFont tagFont(const QFont &base, int pointSize)
{
    QFont font = base;
    font.setPointSize(pointSize);
    return font;
}

QFont countFont(const QFont &base)
{
    QFont font = base;
    // Three quarters of the base size, but at least 7 points: 12 gives 9, while 8 would give 6 and
    // becomes 7. A font set in pixels reports -1 points, so 10 is used and gives 7.5.
    font.setPointSizeF(std::max(7.0, (base.pointSizeF() > 0 ? base.pointSizeF() : 10.0) * 0.75));
    return font;
}

QColor systemGrey()
{
    return QColor(142, 142, 147);
}

} // namespace

// --- Model ---

void TagCloudModel::setTagCounts(const QList<std::pair<QString, int>> &counts)
{
    beginResetModel();
    m_counts = counts;
    // The maximum is worked out before endResetModel, because views ask for data again from that
    // point. It is 0 for an empty list. The selected tag is kept, so a tag that is also in the new
    // list stays selected.
    m_maxCount = 0;
    for (const auto &entry : m_counts)
        m_maxCount = std::max(m_maxCount, entry.second);
    endResetModel();
}

void TagCloudModel::setSelectedTag(const std::optional<QString> &tag)
{
    if (tag == m_selected)
        return;
    // The old tag is saved and the new one stored before any signal, since views read the data
    // back on dataChanged. Only the two rows concerned are announced; an unset tag or one not in
    // the list is skipped.
    const std::optional<QString> previous = m_selected;
    m_selected = tag;
    for (const auto &changed : {previous, tag}) {
        if (!changed)
            continue;
        const int row = rowOf(*changed);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {selectedRole});
    }
}

int TagCloudModel::rowOf(const QString &tag) const
{
    for (int row = 0; row < m_counts.size(); ++row) {
        if (m_counts[row].first == tag)
            return row;
    }
    return -1;
}

int TagCloudModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_counts.size());
}

QVariant TagCloudModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_counts.size())
        return {};
    const auto &entry = m_counts[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return entry.first;
    case countRole:
        return entry.second;
    case maxCountRole:
        return m_maxCount;
    case selectedRole:
        return m_selected && *m_selected == entry.first;
    default:
        return {};
    }
}

// --- Chips ---

int TagChipDelegate::fontPointSize(int count, int maxCount)
{
    // With no tag used more than once there is nothing to compare, and all chips get 12 points.
    if (maxCount < 2)
        return 12;
    // The square root lifts the lower counts. With a maximum of 16, a count of 4 gives a share of
    // 0.25, a root of 0.5 and 12.5, rounded to 13; a count of 16 gives 14 and a count of 0 gives
    // 11.
    const double share = double(std::max(0, count)) / double(maxCount);
    return int(std::lround(11.0 + 3.0 * std::sqrt(share)));
}

const TagChipDelegate::Fonts &TagChipDelegate::fonts(const QFont &base) const
{
    // Fonts are rebuilt only when the base font differs from the cached one. The returned
    // reference holds until then.
    if (m_fonts && m_fonts->base == base)
        return *m_fonts;
    Fonts made;
    made.base = base;
    // Index 0 to 3 stands for 11 to 14 points, which is why callers subtract 11 from the clamped
    // size.
    for (int points = 11; points <= 14; ++points) {
        made.tag.append(tagFont(base, points));
        made.tagMetrics.append(QFontMetricsF(made.tag.last()));
    }
    made.count = countFont(base);
    made.countMetrics = QFontMetricsF(made.count);
    // One width table for each of the four tag fonts, and a fifth, at index 4, for the count font.
    made.advances.resize(5);
    m_fonts = std::move(made);
    // The cached chip sizes were measured with the old fonts.
    m_sizes.clear();
    return *m_fonts;
}

qreal TagChipDelegate::textWidth(const QString &text, int fontIndex) const
{
    // fonts() must have run before, as m_fonts is read without a check. A fontIndex of 4 selects
    // the count font.
    const Fonts &f = *m_fonts;
    const QFontMetricsF &metrics = fontIndex < 4 ? f.tagMetrics[fontIndex] : f.countMetrics;
    // Below the combining marks each character stands alone, so its advances add up.
    const bool simple = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x300; });
    // Other text is measured as a whole, because its characters may combine or change shape next
    // to each other.
    if (!simple)
        return metrics.horizontalAdvance(text);
    QHash<char16_t, qreal> &table = m_fonts->advances[fontIndex];
    qreal width = 0;
    for (QChar c : text) {
        // Each character is measured once per font and then taken from the table.
        auto it = table.constFind(c.unicode());
        if (it == table.cend())
            it = table.insert(c.unicode(), metrics.horizontalAdvance(c));
        width += it.value();
    }
    return width;
}

QSize TagChipDelegate::chipSize(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int count = index.data(TagCloudModel::countRole).toInt();
    const int maxCount = index.data(TagCloudModel::maxCountRole).toInt();
    const Fonts &f = fonts(option.font);
    const int sizeIndex = std::clamp(fontPointSize(count, maxCount), 11, 14) - 11;
    qreal width = textWidth(index.data(Qt::DisplayRole).toString(), sizeIndex);
    qreal height = f.tagMetrics[sizeIndex].height();
    // Counts below 2 are not shown, here or in paint; the two must agree or the text would not fit
    // its chip.
    if (count >= 2) {
        width += chipGap + textWidth(tr("(%1)").arg(QLocale().toString(count)), 4);
        height = std::max(height, f.countMetrics.height());
    }
    // For a tag 40.3 wide and a count 15.2 wide: 40.3 + 4 + 15.2 = 59.5, rounded up to 60, plus 1
    // and twice the padding of 6 gives 73.
    return QSize(int(std::ceil(width)) + 1 + 2 * chipHorizontalPadding, int(std::ceil(height)) + 2 * chipVerticalPadding);
}

QSize TagChipDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Called for its side effect: a changed font empties m_sizes before the cache is looked at.
    fonts(option.font);
    const int rows = index.model() ? index.model()->rowCount() : 0;
    // A different row count starts a new cache of default QSize values, which are invalid and so
    // mark rows not yet measured. Changed counts in a list of equal length are not noticed here.
    if (m_sizes.size() != rows)
        m_sizes = QList<QSize>(rows);
    if (index.row() < 0 || index.row() >= rows)
        return chipSize(option, index);
    // The reference survives chipSize: the fonts() call in there sees the same base font and
    // leaves m_sizes alone.
    QSize &size = m_sizes[index.row()];
    if (!size.isValid())
        size = chipSize(option, index);
    return size;
}

void TagChipDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int count = index.data(TagCloudModel::countRole).toInt();
    const int maxCount = index.data(TagCloudModel::maxCountRole).toInt();
    const bool selected = index.data(TagCloudModel::selectedRole).toBool();
    const Fonts &f = fonts(option.font);
    const int sizeIndex = std::clamp(fontPointSize(count, maxCount), 11, 14) - 11;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A quarter pixel on each side, half the pen's width, keeps the outline inside the item's
    // rectangle.
    const QRectF chip = QRectF(option.rect).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath shape;
    shape.addRoundedRect(chip, 4, 4);
    const QColor fill = selected ? systemGrey() : colorFromHex(QStringLiteral("464646"));
    painter->fillPath(shape, fill);
    painter->setPen(QPen(systemGrey(), 0.5));
    painter->drawPath(shape);

    QRect content = option.rect.adjusted(chipHorizontalPadding, chipVerticalPadding, -chipHorizontalPadding,
                                         -chipVerticalPadding);
    painter->setFont(f.tag[sizeIndex]);
    // The chip is dark grey in every theme: dark text on it would not read.
    const QColor text = fill.lightness() < 128 ? QColor(Qt::white) : option.palette.color(QPalette::Text);
    painter->setPen(text);
    // Tags come from files and sync: drawn as they are, never as markup.
    const QString tag = index.data(Qt::DisplayRole).toString();
    // The count follows the tag on its reading side: right to left, at its left.
    const Qt::Alignment leading = QStyle::visualAlignment(option.direction, Qt::AlignLeft) | Qt::AlignVCenter;
    painter->drawText(content, leading | Qt::TextSingleLine, tag);
    if (count >= 2) {
        QRect after = content;
        // Laid out as if left to right, with the same rounding up as in chipSize. visualRect below
        // mirrors it: in a content of 0 to 99, a count area of 44 to 99 becomes 0 to 55 when
        // reading right to left.
        after.setLeft(content.left() + int(std::ceil(textWidth(tag, sizeIndex))) + chipGap);
        painter->setFont(f.count);
        QColor secondary = text;
        secondary.setAlphaF(0.6f);
        painter->setPen(secondary);
        painter->drawText(QStyle::visualRect(option.direction, content, after), leading | Qt::TextSingleLine,
                          tr("(%1)").arg(QLocale().toString(count)));
    }
    painter->restore();
}

// --- Cloud ---

TagCloudView::TagCloudView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tagCloudView"));
    m_model = new TagCloudModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("tagCloudList"));
    m_list->setModel(m_model);
    // Owned by the list, because setItemDelegate does not take ownership.
    m_delegate = new TagChipDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // QListView puts the spacing on every side of an item, so half of it from each neighbour adds
    // up to flowSpacing.
    m_list->setSpacing(flowSpacing / 2);
    m_list->setUniformItemSizes(false);
    // The list's own selection is unused: the chosen tag lives in the model and is drawn through
    // selectedRole.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    m_empty = new QLabel(tr("No tags yet"), this);
    m_empty->setObjectName(QStringLiteral("noTagsCaption"));
    m_empty->setTextFormat(Qt::PlainText);
    QFont caption = m_empty->font();
    // A font set in pixels reports -1 points and keeps its size.
    if (caption.pointSizeF() > 0)
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_empty->setFont(caption);
    m_empty->setForegroundRole(QPalette::PlaceholderText);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(0);
    layout->addWidget(m_empty);
    layout->addWidget(m_list);

    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        tagClicked(index.data(Qt::DisplayRole).toString());
    });
    setTagCounts({});
}

void TagCloudView::setTagCounts(const QList<std::pair<QString, int>> &counts)
{
    // Must come before the model reset, which can make the list ask for sizes at once. A new list
    // of the same length would otherwise get the old chips' sizes.
    m_delegate->clearSizes();
    m_model->setTagCounts(counts);
    m_empty->setVisible(counts.isEmpty());
    m_list->setVisible(!counts.isEmpty());
    fitHeight();
}

void TagCloudView::setSelectedTag(const std::optional<QString> &tag)
{
    m_model->setSelectedTag(tag);
}

void TagCloudView::tagClicked(const QString &tag)
{
    // A click on the selected tag clears the selection. tagSelected is emitted only here, not in
    // setSelectedTag, so a listener can set the tag back without causing a loop.
    const std::optional<QString> next = m_model->selectedTag() == tag ? std::nullopt : std::optional<QString>(tag);
    m_model->setSelectedTag(next);
    emit tagSelected(next);
}

void TagCloudView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The flow is laid out for the new width first; the height follows it.
    QTimer::singleShot(0, this, &TagCloudView::fitHeight);
}

void TagCloudView::setRoom(int height)
{
    // The room only raises the limit in fitHeight: a value below maximumCloudHeight has no effect
    // there.
    if (height == m_room)
        return;
    m_room = height;
    fitHeight();
}

void TagCloudView::fitHeight()
{
    if (m_model->rowCount() == 0)
        return;
    // Forces the layout now, because visualRect below must give positions for the current width
    // and chips.
    m_list->doItemsLayout();
    // The rows' bottoms in the flow at this width; the lowest is the height it needs.
    const int scrolled = m_list->verticalScrollBar()->value();
    QList<int> rowBottoms;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QRect rect = m_list->visualRect(m_model->index(row));
        if (!rect.isValid())
            continue;
        // visualRect is relative to the scrolled viewport, so the scroll offset is added back.
        // QRect::bottom() is the last pixel inside, hence the 1: a chip at y 2 with height 22 has
        // bottom 23 and gives 23 + 1 + 4 = 28 when unscrolled.
        const int bottom = rect.bottom() + 1 + scrolled + flowSpacing;
        // Only a lower bottom is added, so chips level with an earlier one are skipped and the
        // list strictly rises, which the loop below relies on.
        if (rowBottoms.isEmpty() || bottom > rowBottoms.last())
            rowBottoms.append(bottom);
    }
    if (rowBottoms.isEmpty()) {
        m_list->setFixedHeight(maximumCloudHeight);
        return;
    }
    const int needed = rowBottoms.last();
    const int limit = std::max(maximumCloudHeight, m_room);
    if (needed <= limit) {
        m_list->setFixedHeight(needed);
        return;
    }
    // Scrolling: the window ends under a whole row, so no chip is cut in half.
    int height = rowBottoms.first();
    // With bottoms 28, 54 and 80 and a limit of 60 the height becomes 54. Starting from the first
    // bottom keeps that row whole even if it alone exceeds the limit.
    for (int bottom : std::as_const(rowBottoms)) {
        if (bottom > limit)
            break;
        height = bottom;
    }
    m_list->setFixedHeight(height);
}
