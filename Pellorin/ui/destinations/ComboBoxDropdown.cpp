// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ComboBoxDropdown.h"

#include "ComboBoxModel.h"

#include "Pellorin/ui/sidebar/SidebarIcons.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

// Draws the rows of a destination list and turns pointer moves and clicks into a highlight and a
// choice. ComboBoxRowModel holds the rows for the list view and RowDelegate paints them straight
// from it, while the highlight lives in the ComboBoxModel, so the view keeps no selection of its
// own. setRows() shows the caption in place of an empty list, and preferredHeight() and
// scrollToKey() work on the rows last set. A click only reports its row number through the
// callback.
class ComboBoxRowModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        // Names come from disk and sync: the delegate draws them as plain text.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return m_rows[index.row()].name;
        return {};
    }
    void setRows(const QList<ComboBoxRow> &rows)
    {
        // Equal rows leave the model alone, since a reset makes the view lay out its items again.
        if (rows == m_rows)
            return;
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    const QList<ComboBoxRow> &rows() const { return m_rows; }

private:
    QList<ComboBoxRow> m_rows;
};

namespace {

// The gap under a row: sizeHint() adds it to the item's height and paint() leaves it out of the
// highlight.
constexpr int rowSpacing = 1;
constexpr int stackPadding = 4;

void paintNoSign(QPainter &painter, const QRectF &box, const QColor &color)
{
    const QRectF circle = box.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(color, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    // On a circle of width d that point is d / 2 * (1 - 0.7071), or about 0.146 * d, in from each
    // side. A 14 px icon has a circle 11 wide and an inset of about 1.6.
    const double inset = circle.width() * 0.146; // where the diagonal meets the circle
    painter.drawLine(QPointF(circle.left() + inset, circle.top() + inset),
                     QPointF(circle.right() - inset, circle.bottom() - inset));
}

class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(ComboBoxModel &model, ComboBoxRowModel &rows, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model), m_rows(rows)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The height depends on the font and not on the row, as the list's uniform item sizes
        // require.
        return {option.rect.width(), rowHeight(option.fontMetrics) + rowSpacing};
    }

    // A font 17 px high gives rows of 23; one of 12 px gives 20, as the icon's 14 px is the least.
    static int rowHeight(const QFontMetrics &metrics) { return std::max(metrics.height(), 14) + 6; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ComboBoxRow &row = m_rows.rows()[index.row()];
        const bool highlighted = index.row() == m_model.highlight();
        const QRect box = option.rect.adjusted(0, 0, 0, -rowSpacing);
        const QPalette &palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (highlighted) {
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(box), 5, 5);
            painter->fillPath(rounded, palette.color(QPalette::Highlight));
        }
        const QColor text = highlighted ? QColor(Qt::white) : palette.color(QPalette::Text);
        const QColor secondary = highlighted ? QColor(Qt::white) : palette.color(QPalette::PlaceholderText);
        // Laid out from the leading edge, then turned for right to left.
        const int left = box.left() + 6 + row.level * ComboBoxDropdown::indentPerLevel;
        const int iconSize = std::min(box.height() - 6, 14);
        const QRect logicalIcon(left, box.top() + (box.height() - iconSize) / 2, iconSize, iconSize);
        // right() is the last pixel inside, hence the + 1 before the gap of 6. In a box 200 wide
        // at x 0, a level 0 icon covers 6 to 19; the text starts at 26 and is 199 - 6 - 25 = 168
        // wide, so it ends at 193 with 6 px to spare.
        const QRect logicalText(logicalIcon.right() + 1 + 6, box.top(), box.right() - 6 - (logicalIcon.right() + 6),
                                box.height());
        const QRect iconBox = QStyle::visualRect(option.direction, box, logicalIcon);
        const QRect textBox = QStyle::visualRect(option.direction, box, logicalText);
        if (row.symbol == QLatin1String("nosign"))
            paintNoSign(*painter, iconBox, secondary);
        else
            SidebarIcons::icon(row.symbol).paint(painter, iconBox, Qt::AlignCenter,
                                                highlighted ? QIcon::Selected : QIcon::Normal);
        painter->setPen(text);
        painter->setFont(option.font);
        painter->drawText(textBox,
                          QStyle::visualAlignment(option.direction, Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(row.name, Qt::ElideRight, textBox.width()));
        painter->restore();
    }

private:
    ComboBoxModel &m_model;
    ComboBoxRowModel &m_rows;
};

} // namespace

ComboBoxDropdown::ComboBoxDropdown(ComboBoxModel &model, QWidget *area) : QFrame(area), m_model(model)
{
    setObjectName(QStringLiteral("comboBoxDropdown"));
    // Neither the frame nor the list takes focus, so a click on a row leaves it in the text field;
    // a field that closes its list on losing focus would otherwise do so before the choice.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // A rounded outline in a muted text colour, over the window background.
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.18);
    setStyleSheet(QStringLiteral("ComboBoxDropdown { border: 1px solid %1; border-radius: 8px; "
                                 "background: palette(window); }")
                      .arg(outline.name(QColor::HexArgb)));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);

    auto *layout = new QVBoxLayout(this);
    // The 1 px outline already keeps the contents in from the edge.
    layout->setContentsMargins(stackPadding, stackPadding, stackPadding, stackPadding);
    layout->setSpacing(0);
    m_rowModel = new ComboBoxRowModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("comboBoxList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setModel(m_rowModel);
    // The delegate keeps a reference to the row model, which therefore has to be created first.
    m_list->setItemDelegate(new RowDelegate(m_model, *m_rowModel, m_list));
    layout->addWidget(m_list);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("comboBoxNoMatch"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setContentsMargins(8, 8, 8, 8);
    QFont small = m_caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_caption->setFont(small);
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_caption);
    m_caption->hide();

    // The pointer highlights only when it really moves: a list scrolled by
    // the keyboard under a resting pointer keeps the keyboard's row.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && m_choose)
            m_choose(index.row());
    });
    // Repaints the whole viewport, because the row that loses the highlight changes as well as the
    // one that gains it.
    connect(&m_model, &ComboBoxModel::highlightChanged, m_list->viewport(), qOverload<>(&QWidget::update));
    // Scrolls at once whatever setScrollsWhenShown() says, as that governs showEvent() alone. An
    // empty target leaves the list where it is.
    connect(&m_model, &ComboBoxModel::scrollTargetChanged, this, [this] {
        if (const auto key = m_model.scrollTarget())
            scrollToKey(*key);
    });
    hide();
}

bool ComboBoxDropdown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        // Compared in global coordinates, so that a list moved under a resting pointer does not
        // count as movement. The starting value lies far off any screen, so the first move counts.
        if (move->globalPosition() != m_lastPointer) {
            m_lastPointer = move->globalPosition();
            const QModelIndex index = m_list->indexAt(move->position().toPoint());
            if (index.isValid())
                m_model.setHighlight(index.row());
        }
    }
    // The event is passed on, so the viewport still handles the move itself.
    return QFrame::eventFilter(watched, event);
}

void ComboBoxDropdown::setRows(const QList<ComboBoxRow> &rows, const QString &noMatchCaption)
{
    m_rowModel->setRows(rows);
    m_caption->setText(noMatchCaption);
    // Just one of the two is visible, and the hidden one takes no room in the layout.
    m_list->setVisible(!rows.isEmpty());
    m_caption->setVisible(rows.isEmpty());
}

const QList<ComboBoxRow> &ComboBoxDropdown::rows() const
{
    return m_rowModel->rows();
}

int ComboBoxDropdown::preferredHeight() const
{
    int content;
    if (rows().isEmpty()) {
        // The 1 px outline and the padding count at the top and at the bottom: 2 * (1 + 4) = 10.
        content = m_caption->sizeHint().height() + 2 * (1 + stackPadding);
    } else {
        // The computed height is the lower limit, should the view's own hint be smaller. With rows
        // of 24 px and no list frame, 5 rows need 130 px; 12 would need 298 and are cut to the
        // default limit of 280, and the list then scrolls.
        const int row = std::max(m_list->sizeHintForRow(0), RowDelegate::rowHeight(m_list->fontMetrics()) + rowSpacing);
        content = int(rows().size()) * row + 2 * m_list->frameWidth() + 2 * (1 + stackPadding);
    }
    return std::min(content, m_maxHeight);
}

void ComboBoxDropdown::scrollToKey(const QString &key)
{
    const auto &all = rows();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // If two rows share a key, the first one is used.
        if (all[i].key == key) {
            m_list->scrollTo(m_rowModel->index(int(i)), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

QRect ComboBoxDropdown::rowRect(int row) const
{
    // A row out of range gives an invalid index and so an empty rectangle.
    return m_list->visualRect(m_rowModel->index(row));
}

void ComboBoxDropdown::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The target is looked up again on showing, because it may have been set before the present
    // rows were in place.
    if (m_scrollsWhenShown)
        if (const auto key = m_model.scrollTarget())
            scrollToKey(*key);
}
