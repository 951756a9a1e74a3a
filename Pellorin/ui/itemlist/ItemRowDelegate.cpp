// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemRowDelegate.h"

#include "ItemListModel.h"

#include "Pellorin/app/AppearanceSettings.h"
#include "Pellorin/crawler/CrawlDiskUsage.h"
#include "Pellorin/crawler/CrawlRecovery.h"
#include "Pellorin/itemlist/ItemListRow.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/core/TextBounds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Draws and sizes the rows of a list backed by ItemListModel, and turns clicks on two spots inside
// a row into signals. The view first asks sizeHint() for a height, then calls paint(), which hands
// items and crawl groups to their own painters; both sides wrap the text with the same helpers, so
// a change to spacing or wrapping has to reach both. Geometry is computed from the leading edge
// and mirrored at the last moment for right-to-left layouts. editorEvent() and helpEvent() test
// the mouse against rectangles that must match what was painted. What is known about crawl folders
// is cached across paints until a notification empties it.
constexpr int hPad = 10;
constexpr int vPad = 6;
constexpr int lineGap = 4;
constexpr int iconColumn = 20;
constexpr int chevronSize = 28;
constexpr int archiveWidth = 24;

QFont headlineFont(const QFont &base)
{
    QFont f = base;
    f.setBold(true);
    return f;
}

// Scales from the row's own font, so the list follows a changed application font: a base of 10
// points gives 8.8 here and 8 in caption2Font().
QFont captionFont(const QFont &base)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * 0.88);
    return f;
}

QFont caption2Font(const QFont &base)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * 0.8);
    return f;
}

// The conversion to local time comes before the date is taken, because the day can differ: 23:30
// UTC is already the next day in a zone two hours ahead.
QString dateText(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat);
}

// SI units count in thousands, so 1500000 bytes come out as 1.5 MB, with the separator and unit
// the locale uses.
QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Up to two lines of `fullText` in `width`, the second elided. Only the start
// that two lines can show is laid out: a title can be of any length.
QStringList titleLines(const QString &fullText, const QFont &font, int width)
{
    const QString text = TextBounds::displayPrefix(fullText);
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    int consumed = 0;
    for (int n = 0; n < 2; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A row can be narrower than its padding and columns, which makes width zero or negative,
        // so the layout gets at least one pixel.
        line.setLineWidth(std::max(width, 1));
        if (n == 1) {
            // The second line takes all the text left after the first, not just what the layout
            // would put there, so that eliding has something to cut and shows the "…".
            lines << QFontMetrics(font).elidedText(text.mid(consumed), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // The list handed back has at least one entry, so a row without a title still keeps the height
    // of one title line.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// Takes the palette's normal text colour at 60 percent opacity, so the dimmed text follows light
// and dark palettes and, on a selected row, the highlight colour.
QColor secondary(const QStyleOptionViewItem &option, bool selected)
{
    // Headers are not enabled rows; their text still reads as secondary, not disabled.
    QColor c = option.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
    c.setAlphaF(0.6);
    return c;
}

// Two mirrored curves meet at the bottom tip and the top notch. In a 10 by 10 box the path starts
// at (5, 9), swings left up to (5, 2.5) and returns on the right; the control points lie partly
// outside the box to round the lobes.
void drawHeart(QPainter *p, const QRectF &r)
{
    QPainterPath path;
    const qreal w = r.width(), h = r.height();
    path.moveTo(r.left() + w / 2, r.top() + h * 0.9);
    path.cubicTo(r.left() - w * 0.1, r.top() + h * 0.45, r.left() + w * 0.15, r.top() - h * 0.1, r.left() + w / 2,
                 r.top() + h * 0.25);
    path.cubicTo(r.left() + w * 0.85, r.top() - h * 0.1, r.right() + w * 0.1, r.top() + h * 0.45, r.left() + w / 2,
                 r.top() + h * 0.9);
    p->fillPath(path, QColor(0xe0, 0x30, 0x30));
}

void drawPin(QPainter *p, const QRectF &r)
{
    const QColor orange(0xf0, 0x8c, 0x00);
    p->setPen(QPen(orange, 1.6));
    // The needle starts at the centre and is drawn first, so the filled head covers its upper end:
    // in a 10 high box the head reaches down to 6 and the needle shows from there to 10.
    p->drawLine(QPointF(r.center().x(), r.center().y()), QPointF(r.center().x(), r.bottom()));
    p->setPen(Qt::NoPen);
    p->setBrush(orange);
    p->drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.6));
}

void drawGlobe(QPainter *p, const QRectF &r, const QColor &color)
{
    p->setPen(QPen(color, 1));
    p->setBrush(Qt::NoBrush);
    const QRectF c = r.adjusted(1, 1, -1, -1);
    p->drawEllipse(c);
    p->drawEllipse(QRectF(c.center().x() - c.width() / 4, c.top(), c.width() / 2, c.height()));
    p->drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
}

// A lid over the top 30 percent, a body set in by 1.5 on either side and a short handle line. In
// the 16 by 16 box that paintCrawl() passes, the lid is 4.8 high and the body 11.2.
void drawArchiveBox(QPainter *p, const QRectF &r, const QColor &color)
{
    p->setPen(QPen(color, 1.4));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3));
    p->drawRect(QRectF(r.left() + 1.5, r.top() + r.height() * 0.3, r.width() - 3, r.height() * 0.7));
    p->drawLine(QPointF(r.center().x() - 3, r.top() + r.height() * 0.5), QPointF(r.center().x() + 3, r.top() + r.height() * 0.5));
}

// Points into the crawl's pages: to the right, or to the left right to left.
void drawChevron(QPainter *p, const QRectF &r, const QColor &color, Qt::LayoutDirection direction)
{
    p->setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = r.center();
    // Only the horizontal offsets change sign: the tip lies 2.5 right of the centre, or 2.5 left
    // of it when mirrored. The caller has to mirror the rectangle itself, since this turns just
    // the shape.
    const qreal s = direction == Qt::RightToLeft ? -1 : 1;
    p->drawPolyline(QPolygonF({QPointF(c.x() - s * 2.5, c.y() - 5), QPointF(c.x() + s * 2.5, c.y()),
                               QPointF(c.x() - s * 2.5, c.y() + 5)}));
}

// The rows are laid out from the leading edge; these turn a place in the row
// for right to left.
QRect visual(const QStyleOptionViewItem &option, const QRect &logical)
{
    return QStyle::visualRect(option.direction, option.rect, logical);
}

// The counterpart for fractional rectangles, mirrored about the row's middle. In a row at 0 with
// width 400, a mark at x 374 with width 10 goes to 400 - 374 - 10 = 16, as far from the left edge
// as it was from the right one.
QRectF visual(const QStyleOptionViewItem &option, const QRectF &logical)
{
    if (option.direction != Qt::RightToLeft)
        return logical;
    const QRect &row = option.rect;
    return QRectF(2.0 * row.left() + row.width() - logical.x() - logical.width(), logical.y(), logical.width(),
                  logical.height());
}

// visualAlignment() also marks its result as absolute. Without that, Qt would flip the alignment
// once more for text that runs right to left, and drawOwnDirection() would put such text at the
// wrong edge.
Qt::Alignment leading(const QStyleOptionViewItem &option)
{
    return QStyle::visualAlignment(option.direction, Qt::AlignLeft) | Qt::AlignVCenter;
}

// A title, an address or a name read in its own direction, the one its
// first strong letter gives: a Latin title in an Arabic window keeps its
// quotes and question mark where they belong, an Arabic one in an English
// window too. It stands at the row's leading edge all the same.
void drawOwnDirection(QPainter *p, const QRect &rect, Qt::Alignment alignment, const QString &text)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p->drawText(QRectF(rect), text, option);
}

// The page outline is inset by 1.5 at the sides, and three text lines sit at the quarters of the
// height, at 3, 6 and 9 for a height of 12.
void drawDocMark(QPainter *p, const QRectF &r, const QColor &color)
{
    p->setPen(QPen(color, 1));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(1.5, 0.5, -1.5, -0.5));
    for (int i = 1; i <= 3; ++i)
        p->drawLine(QPointF(r.left() + 3.5, r.top() + i * r.height() / 4), QPointF(r.right() - 3.5, r.top() + i * r.height() / 4));
}

int lineHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

// The width rows are laid out in. A list asks for sizes without a rectangle:
// then its viewport's width is the one the rows will be painted in.
int rowWidth(const QStyleOptionViewItem &option)
{
    if (option.rect.width() > 0)
        return option.rect.width();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget); view && view->viewport()->width() > 0)
        return view->viewport()->width();
    // Used when neither the option nor the view knows a width yet, so that wrapping still has a
    // sensible line to work with.
    return 320;
}

// Where the texts of a row may go: the row less its padding and its trailing column.
int textWidth(int width, bool crawl)
{
    return width - 2 * hPad - (crawl ? chevronSize + archiveWidth : iconColumn) - 8;
}

// The pending arc's diameter, which paintItem() sets to the line height less 4, plus a gap of 5: a
// line height of 18 gives 14 + 5 = 19. sizeHint() takes the same amount off the title's width.
int pendingIndent(const QFont &headline)
{
    return lineHeight(headline) - 4 + 5;
}

// A page-text snippet as one run of text (whitespace made single spaces), its
// marks turned into formats for the matched words.
struct MarkedText {
    QString text;
    QList<QTextLayout::FormatRange> marks;
    bool cutAtEnd = false; // ends in a "…" of ours
};

// Scans once, dropping the tags and noting where the marked words land in the cleaned text. A run
// of spaces, tabs or line breaks becomes one space, and it is dropped altogether at the start and
// the end. An opening tag that is never closed, as can happen when the snippet is cut short,
// leaves its words in the text without a format.
MarkedText markedText(const QString &snippet, const QTextCharFormat &markFormat)
{
    static const QString open = QStringLiteral("<mark>");
    static const QString close = QStringLiteral("</mark>");
    MarkedText marked;
    const QString shown = TextBounds::displayPrefix(snippet, 2048);
    qsizetype markStart = -1;
    bool space = false;
    for (qsizetype i = 0; i < shown.size();) {
        if (QStringView(shown).mid(i).startsWith(open)) {
            markStart = marked.text.size();
            i += open.size();
            continue;
        }
        if (QStringView(shown).mid(i).startsWith(close)) {
            // A closing tag without an opening one, or a pair with nothing between, adds no range,
            // so later code can count on a length above zero.
            if (markStart >= 0 && marked.text.size() > markStart)
                marked.marks.append({int(markStart), int(marked.text.size() - markStart), markFormat});
            markStart = -1;
            i += close.size();
            continue;
        }
        const QChar c = shown.at(i++);
        if (c.isSpace()) {
            // Whitespace is only remembered here and written once another character follows. That
            // merges a run into one space and keeps a trailing one out of the text.
            space = !marked.text.isEmpty();
            continue;
        }
        if (space) {
            marked.text += QLatin1Char(' ');
            space = false;
        }
        marked.text += c;
    }
    return marked;
}

constexpr int snippetLineLimit = 2;

// Breaks inside a word when it is longer than the line, so a long address cannot run out of the
// row. Measuring in twoLinesEnd() and drawing through layOutSnippet() share this option, because a
// different wrapping would move the place where the text was cut.
QTextOption snippetOption(Qt::LayoutDirection direction)
{
    QTextOption textOption;
    textOption.setTextDirection(direction);
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return textOption;
}

// Lays out at most two lines of the snippet in `width` below `top`; the layout
// keeps only those lines, so drawing it draws no more.
int layOutSnippet(QTextLayout &layout, int width, qreal top, Qt::LayoutDirection direction)
{
    layout.setTextOption(snippetOption(direction));
    layout.beginLayout();
    int count = 0;
    qreal y = top;
    while (count < snippetLineLimit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
    }
    layout.endLayout();
    return count;
}

const QString ellipsis = QString(QChar(0x2026));

// Where the text that two lines of `width` hold ends, the last line leaving
// `room` for a "…", and whether any text goes on past it.
std::pair<qsizetype, bool> twoLinesEnd(const QString &text, const QFont &font, int width, int room,
                                       Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    layout.setTextOption(snippetOption(direction));
    layout.beginLayout();
    qsizetype end = 0;
    for (int n = 0; n < snippetLineLimit; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Only the last line makes room: the first breaks where it would anyway.
        line.setLineWidth(std::max(n + 1 < snippetLineLimit ? width : room, 1));
        end = line.textStart() + line.textLength();
    }
    // One more line is asked for only to learn whether text is left over. The last line has
    // already been narrowed to `room` by then, so text that needs the full width there counts as
    // going on.
    const bool goesOn = layout.createLine().isValid();
    layout.endLayout();
    return {end, goesOn};
}

// The snippet cut to what two lines hold, with the matched words among them:
// when the first lies past the two lines, the text starts a few words before
// it, after a "…". When the text goes on past them, the last line gives up
// room for a "…" at its logical end, which the layout's direction draws at
// the far end of the line (the left one in a right-to-left language).
MarkedText shownSnippet(MarkedText marked, const QFont &font, int width, Qt::LayoutDirection direction)
{
    // The width is rounded up and one pixel more is taken off, so that rounding cannot push the
    // "…" onto a third line: with a width of 272 and an ellipsis of 9.4 the room is 272 - 10 - 1 =
    // 261.
    const int room = std::max(1, width - int(std::ceil(QFontMetricsF(font).horizontalAdvance(ellipsis))) - 1);
    auto [end, goesOn] = twoLinesEnd(marked.text, font, width, room, direction);
    if (goesOn && !marked.marks.isEmpty()) {
        const QTextLayout::FormatRange first = marked.marks.first();
        // The end of the match is compared, not its start, so a match cut in half by the end of
        // the second line also moves the text.
        if (first.start + first.length > end) {
            // A few words, at most 40 characters, of what leads up to the match.
            qsizetype from = first.start;
            int spaces = 0;
            while (from > 0 && from > first.start - 40) {
                // Stopping before from steps over the fourth space makes the text begin with a
                // whole word. When the 40 characters run out first, it can begin inside one.
                if (marked.text.at(from - 1).isSpace() && ++spaces == 4)
                    break;
                --from;
            }
            // When the walk reached the beginning there is nothing to leave out, so neither an
            // ellipsis nor a new measurement is needed.
            if (from > 0) {
                marked.text = ellipsis + marked.text.mid(from);
                for (QTextLayout::FormatRange &range : marked.marks)
                    range.start += int(ellipsis.size() - from);
                // The old end belonged to the unshifted text, so both values have to be measured
                // anew before anything is cut.
                std::tie(end, goesOn) = twoLinesEnd(marked.text, font, width, room, direction);
            }
        }
    }
    if (!goesOn)
        return marked;
    // Drops spaces before the cut, so the "…" follows the last word directly.
    while (end > 0 && marked.text.at(end - 1).isSpace())
        --end;
    marked.text.truncate(end);
    marked.text += ellipsis;
    marked.cutAtEnd = true;
    QList<QTextLayout::FormatRange> kept;
    // Ranges must stay inside the shortened text and off the ellipsis. With end at 55, a range
    // from 50 of length 10 keeps 5 characters, and one starting at 55 or later is dropped.
    for (QTextLayout::FormatRange range : std::as_const(marked.marks)) {
        if (range.start >= end)
            continue;
        range.length = int(std::min<qsizetype>(range.length, end - range.start));
        kept.append(range);
    }
    marked.marks = kept;
    return marked;
}

// Must equal what paintItem() adds to y for the same snippet: two lines of 16 pixels give 2 * 16 +
// 4 = 36. An empty snippet takes no space, not even the gap.
int snippetHeight(const QString &snippet, const QFont &font, int width)
{
    if (snippet.isEmpty())
        return 0;
    QTextLayout layout(shownSnippet(markedText(snippet, {}), font, width, Qt::LeftToRight).text, font);
    const int lines = layOutSnippet(layout, width, 0, Qt::LeftToRight);
    return lines == 0 ? 0 : lines * lineHeight(font) + lineGap;
}

} // namespace

// The values go in by position, so their order here must follow the one Shown expects: favourite,
// read, tags, sizes, favicons.
ItemRowDelegate::Shown ItemRowDelegate::shownFromSettings()
{
    const Settings &s = Settings::shared();
    return {s.get(AppearanceSettings::showFavoriteIconInList), s.get(AppearanceSettings::showReadIndicatorInList),
            s.get(AppearanceSettings::showTagsInList), s.get(AppearanceSettings::showFileSizesInList),
            s.get(AppearanceSettings::showFaviconsInList)};
}

// Runs the snippet through the same cutting and layout as painting and reports the result as text,
// one entry a line, with the tags gone and the "…" included.
ItemRowDelegate::SnippetLines ItemRowDelegate::snippetLines(const QString &snippet, const QFont &font, int width,
                                                          Qt::LayoutDirection direction)
{
    const MarkedText marked = shownSnippet(markedText(snippet, {}), font, width, direction);
    QTextLayout layout(marked.text, font);
    const int count = layOutSnippet(layout, width, 0, direction);
    SnippetLines shown;
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        shown.lines << marked.text.mid(line.textStart(), line.textLength());
    }
    if (count > 0 && marked.cutAtEnd) {
        const QTextLine last = layout.lineAt(count - 1);
        const int at = int(marked.text.size()) - 1;
        // The middle of the ellipsis, from the cursor positions before and after it. Averaging
        // works in both directions: 200 and 210 give 205, whichever comes first in a right-to-left
        // line.
        shown.ellipsisX = (last.cursorToX(at) + last.cursorToX(at + 1)) / 2;
    }
    return shown;
}

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// five names parallel the settings that shownFromSettings() reads, and a new one belongs in both.
const QStringList &ItemRowDelegate::settingKeys()
{
    static const QStringList keys = {QStringLiteral("showFavoriteIconInList"), QStringLiteral("showReadIndicatorInList"),
                                     QStringLiteral("showTagsInList"), QStringLiteral("showFileSizesInList"),
                                     QStringLiteral("showFaviconsInList")};
    return keys;
}

// Empties both folder caches when the notification arrives, so the next paint asks about each
// folder again instead of showing an old state. Passing this as the observer ties the lambda,
// which uses members, to the delegate.
ItemRowDelegate::ItemRowDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // A start finishes crawls a kill cut short and marks them meanwhile.
    NotificationCenter::shared().observe(QStringLiteral("RefreshArchivFolders"), this,
                                         [this](const QVariantMap &) {
                                             m_interruptedCrawls.clear();
                                             m_crawlDiskBytes.clear();
                                         });
}

// Rows are painted often, so each folder is looked up once and the answer kept, a negative one
// too. A crawl whose state changes keeps showing the old one until the cache is emptied.
bool ItemRowDelegate::isInterruptedCrawl(const QString &folder) const
{
    auto known = m_interruptedCrawls.constFind(folder);
    if (known == m_interruptedCrawls.constEnd())
        known = m_interruptedCrawls.insert(folder, CrawlRecovery::isInterrupted(folder));
    return known.value();
}

// The cache keeps an optional, so a folder without a recorded size is remembered as well and not
// asked about again. The fallback to the total in info happens outside the cache and therefore
// follows the row's current data. A group without a folder goes straight to that total.
qint64 ItemRowDelegate::crawlDiskBytes(const CrawlGroupInfo &info) const
{
    if (!info.folderAbsolutePath)
        return info.totalSizeBytes;
    const QString &folder = *info.folderAbsolutePath;
    auto known = m_crawlDiskBytes.constFind(folder);
    if (known == m_crawlDiskBytes.constEnd())
        known = m_crawlDiskBytes.insert(folder, CrawlDiskUsage::recorded(folder));
    return known.value().value_or(info.totalSizeBytes);
}

// Gives text such as the date, "• news, work" and "• 1.5 MB", joined by single spaces, and leaves
// out what is switched off or empty. The caller elides it to the row's width.
QString ItemRowDelegate::detailLine(const ItemRowModel &model) const
{
    QStringList parts{dateText(model.capturedAt)};
    if (m_shown.tags && !model.tags.isEmpty()) {
        // Joined only as far as one line can show.
        QString tags;
        for (const QString &tag : model.tags) {
            if (!tags.isEmpty())
                tags += QStringLiteral(", ");
            tags += TextBounds::displayPrefix(tag, 256);
            // Checked after a tag is added, so the string may pass 512 by the last one; the limit
            // only keeps an item with very many tags from building text that will be elided
            // anyway.
            if (tags.size() > 512)
                break;
        }
        parts << QStringLiteral("• ") + tags;
    }
    if (m_shown.fileSizes)
        parts << QStringLiteral("• ") + sizeText(model.sizeBytes);
    return parts.join(QLatin1Char(' '));
}

QString ItemRowDelegate::crawlDetailLine(const CrawlGroupInfo &info) const
{
    QString line = dateText(info.latestDate) + QStringLiteral(" • ") + tr("%n Pages", nullptr, int(info.pageCount));
    if (info.folderAbsolutePath && isInterruptedCrawl(*info.folderAbsolutePath))
        line += QStringLiteral(" • ") + tr("Interrupted");
    // The disk size is looked up only when it will be shown.
    if (m_shown.fileSizes)
        line += QStringLiteral(" • ") + sizeText(crawlDiskBytes(info));
    return line;
}

// Gives the clickable area of the dot that paintItem() draws, so the two must use the same count,
// step and order. With heart and dot both on, count is 3 and top lies 19 above the middle; the
// area then covers 14 pixels from 7 above it, around a painted dot of 8.
QRect ItemRowDelegate::unreadDotRect(const QRect &row, const Shown &shown, Qt::LayoutDirection direction)
{
    // The icon column stacks heart, dot and pin around the row's middle.
    const int count = 1 + (shown.favoriteIcon ? 1 : 0) + (shown.readIndicator ? 1 : 0);
    const int step = 14;
    const int top = row.center().y() - (count * step - 4) / 2;
    const int index = shown.favoriteIcon ? 1 : 0;
    // QRect::right() is the last pixel inside, hence the + 1: in a row from 0 to 399 the column
    // covers 370 to 389 and leaves 10 pixels of padding.
    const int x = row.right() - hPad - iconColumn + 1;
    return QStyle::visualRect(direction, row, QRect(x, top + index * step - 2, iconColumn, step));
}

// Serves painting, clicks and the tooltip alike. In a row from 0 to 399 it covers 362 to 389
// before any mirroring.
QRect ItemRowDelegate::chevronRect(const QRect &row, Qt::LayoutDirection direction)
{
    return QStyle::visualRect(direction, row,
                              QRect(row.right() - hPad - chevronSize + 1, row.center().y() - chevronSize / 2, chevronSize,
                                    chevronSize));
}

// Adds up the same blocks the painters step through. With line heights of 18, 16 and 14, a
// two-line title without a snippet gives 12 + 36 + 4 + 16 + 4 + 14 = 86, and a two-line snippet
// adds 36. A row with another kind of model gets a fixed 24.
QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ItemListModel *>(index.model());
    const QFont base = option.font;
    const int width = rowWidth(option);
    if (!model)
        return {width, 24};
    switch (model->kind(index.row())) {
    case ItemListModel::RowKind::header:
        return {width, lineHeight(captionFont(base)) + 10};
    case ItemListModel::RowKind::showMore:
        return {width, lineHeight(base) + 16};
    case ItemListModel::RowKind::item:
    case ItemListModel::RowKind::crawlGroup:
        break;
    }
    const ItemListRow *row = model->listRow(index.row());
    const QFont headline = headlineFont(base);
    const int available = textWidth(width, row->isCrawlGroup());
    int titleCount = 0;
    int snippet = 0;
    if (row->isItem()) {
        const ItemRowModel &item = row->item();
        // The same lines paint() draws, so no row's text reaches into the next.
        titleCount = int(titleLines(item.title, headline, available - (item.contentPending ? pendingIndent(headline) : 0)).size());
        snippet = snippetHeight(item.searchSnippet, captionFont(base), available);
    } else {
        titleCount = int(titleLines(row->crawlGroup().title, headline, available).size());
    }
    const int h = vPad * 2 + titleCount * lineHeight(headline) + lineGap + snippet + lineHeight(captionFont(base)) + lineGap
                  + lineHeight(caption2Font(base));
    return {width, h};
}

void ItemRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ItemListModel *>(index.model());
    if (!model)
        return;
    painter->save();
    // Intersecting keeps the clip the view may have set and adds the row's own, so nothing spills
    // into a neighbouring row.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);
    const auto kind = model->kind(index.row());
    if (kind == ItemListModel::RowKind::header) {
        painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
        painter->setFont(headlineFont(captionFont(option.font)));
        painter->setPen(secondary(option, false));
        painter->drawText(option.rect.adjusted(hPad, 0, -hPad, 0), leading(option), model->headerText(index.row()));
    } else if (kind == ItemListModel::RowKind::showMore) {
        painter->setPen(secondary(option, false));
        painter->drawText(option.rect, Qt::AlignCenter, QStringLiteral("⋯  ") + model->headerText(index.row()));
    } else {
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        panel.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The style draws the background first, with its selection and hover look, and the row's
        // contents go on top of it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
        const ItemListRow *row = model->listRow(index.row());
        if (row->isItem())
            paintItem(painter, option, row->item());
        else
            paintCrawl(painter, option, row->crawlGroup());
    }
    painter->restore();
}

// Works downwards with y as the top of the next block and x as its leading edge, both in
// left-to-right coordinates; visual() turns each rectangle as it is drawn. A block added here
// needs the same height in sizeHint().
void ItemRowDelegate::paintItem(QPainter *p, const QStyleOptionViewItem &option, const ItemRowModel &model) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect.adjusted(hPad, vPad, -hPad, -vPad);
    const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor dim = secondary(option, selected);
    const QFont headline = headlineFont(option.font);
    const QFont caption = captionFont(option.font);
    const QFont caption2 = caption2Font(option.font);
    const int textRight = r.left() + textWidth(option.rect.width(), false);
    int x = r.left();
    int y = r.top();

    if (model.contentPending) {
        const int d = lineHeight(headline) - 4;
        p->setPen(QPen(dim, 2));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at
        // twelve and going 270 degrees leaves the upper right quarter open.
        p->drawArc(visual(option, QRect(x, y + 2, d, d)), 90 * 16, 270 * 16);
        x += pendingIndent(headline);
    }
    p->setFont(headline);
    p->setPen(text);
    for (const QString &line : titleLines(model.title, headline, textRight - x)) {
        drawOwnDirection(p, visual(option, QRect(x, y, textRight - x, lineHeight(headline))), leading(option), line);
        y += lineHeight(headline);
    }
    y += lineGap;

    // The indent for the pending arc applies to the title alone; the lines below start at the
    // row's edge again.
    x = r.left();
    if (!model.searchSnippet.isEmpty()) {
        QTextCharFormat mark;
        mark.setFontWeight(QFont::Bold);
        // The matched words get the full text colour, while the rest of the snippet takes the
        // dimmed pen set before drawing.
        mark.setForeground(text);
        QColor marker(0xff, 0xd4, 0x3b);
        marker.setAlphaF(selected ? 0.45 : 0.6);
        mark.setBackground(marker);
        const MarkedText marked = shownSnippet(markedText(model.searchSnippet, mark), caption, textRight - x,
                                               option.direction);
        QTextLayout layout(marked.text, caption);
        // The formats have to be set before the lines are laid out, because bold words are wider
        // and change where a line breaks.
        layout.setFormats(marked.marks);
        const int lines = layOutSnippet(layout, textRight - x, 0, option.direction);
        if (lines > 0) {
            p->setPen(dim);
            const QRect area = visual(option, QRect(x, y, textRight - x, lines * lineHeight(caption)));
            layout.draw(p, area.topLeft());
            y += lines * lineHeight(caption) + lineGap;
        }
    }

    p->setFont(caption);
    if (m_shown.favicons) {
        const QRect icon = visual(option, QRect(x, y + (lineHeight(caption) - 14) / 2, 14, 14));
        // Without a lookup function, or when it gives a null pixmap, the globe takes the icon's
        // place, so the domain starts at the same x either way.
        const QPixmap favicon = m_favicon ? m_favicon(model.domain) : QPixmap();
        if (!favicon.isNull()) {
            QPainterPath clip;
            clip.addRoundedRect(icon, 3, 3);
            // setClipPath() replaces the row's clip, and restore() brings it back for the drawing
            // that follows.
            p->save();
            p->setClipPath(clip);
            p->drawPixmap(icon, favicon);
            p->restore();
        } else {
            drawGlobe(p, icon, dim);
        }
        x += 14 + 5;
    }
    p->setPen(dim);
    drawOwnDirection(p, visual(option, QRect(x, y, textRight - x, lineHeight(caption))), leading(option),
                     QFontMetrics(caption).elidedText(TextBounds::displayPrefix(model.domain, 512), Qt::ElideRight, textRight - x));
    y += lineHeight(caption) + lineGap;

    x = r.left();
    p->setFont(caption2);
    const QFontMetrics m2(caption2);
    // Room for the document mark is taken from the text before eliding. The mark starts 6 after
    // the text and is 9 wide, but its outline is inset by 1.5, so it ends at 13.5, within the 14
    // kept free.
    const int markWidth = model.hasMarkdownFormat ? 14 : 0;
    const QString detail = m2.elidedText(detailLine(model), Qt::ElideRight, textRight - x - markWidth);
    p->drawText(visual(option, QRect(x, y, textRight - x, lineHeight(caption2))), leading(option), detail);
    if (model.hasMarkdownFormat) {
        const int mx = x + m2.horizontalAdvance(detail) + 6;
        drawDocMark(p, visual(option, QRectF(mx, y + 1, 9, lineHeight(caption2) - 2)), dim);
    }

    // The icon column keeps its width and each mark its place, shown or not.
    const int colX = option.rect.right() - hPad - iconColumn + 1;
    // The pin's place is counted even when the item is not pinned, so the marks do not shift when
    // pinning changes. The arithmetic repeats that of unreadDotRect() and has to change together
    // with it.
    const int count = 1 + (m_shown.favoriteIcon ? 1 : 0) + (m_shown.readIndicator ? 1 : 0);
    int iy = option.rect.center().y() - (count * 14 - 4) / 2;
    const QRectF mark(colX + 4, iy, 10, 10);
    QRectF at = mark;
    if (m_shown.favoriteIcon) {
        if (model.isFavorite)
            drawHeart(p, visual(option, at));
        at.translate(0, 14);
    }
    if (m_shown.readIndicator) {
        if (!model.isRead) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0x1e, 0x7c, 0xf0));
            p->drawEllipse(visual(option, at.adjusted(1, 1, -1, -1)));
        }
        at.translate(0, 14);
    }
    if (model.isPinned)
        drawPin(p, visual(option, at));
}

// The same stacking as in paintItem(), with a wider trailing column and without the pending arc,
// snippet, favicon and status marks.
void ItemRowDelegate::paintCrawl(QPainter *p, const QStyleOptionViewItem &option, const CrawlGroupInfo &info) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect.adjusted(hPad, vPad, -hPad, -vPad);
    const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor dim = secondary(option, selected);
    const QFont headline = headlineFont(option.font);
    const QFont caption = captionFont(option.font);
    const QFont caption2 = caption2Font(option.font);
    const int textRight = r.left() + textWidth(option.rect.width(), true);
    int y = r.top();
    p->setFont(headline);
    p->setPen(text);
    for (const QString &line : titleLines(info.title, headline, textRight - r.left())) {
        drawOwnDirection(p, visual(option, QRect(r.left(), y, textRight - r.left(), lineHeight(headline))), leading(option),
                         line);
        y += lineHeight(headline);
    }
    y += lineGap;
    p->setFont(caption);
    p->setPen(dim);
    drawOwnDirection(p, visual(option, QRect(r.left(), y, textRight - r.left(), lineHeight(caption))), leading(option),
                     QFontMetrics(caption).elidedText(TextBounds::displayPrefix(info.domain, 512), Qt::ElideRight,
                                                      textRight - r.left()));
    y += lineHeight(caption) + lineGap;
    p->setFont(caption2);
    p->drawText(visual(option, QRect(r.left(), y, textRight - r.left(), lineHeight(caption2))), leading(option),
                QFontMetrics(caption2).elidedText(crawlDetailLine(info), Qt::ElideRight, textRight - r.left()));

    // Kept in left-to-right coordinates, because visual() mirrors it below and turning it here as
    // well would undo that. The archive box is placed from it: with the chevron at 362 the box
    // covers 342 to 358, which leaves a gap of 4.
    const QRect chevron = chevronRect(option.rect);
    drawArchiveBox(p, visual(option, QRectF(chevron.left() - archiveWidth + 4, option.rect.center().y() - 8, 16, 16)), dim);
    drawChevron(p, visual(option, chevron), dim, option.direction);
}

// Returning true takes the event, so the click goes no further than the control that was hit. The
// signals are sent on release only, so a press and its release together give one signal. Clicks
// elsewhere in the row go on to the base class.
bool ItemRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    const auto *list = qobject_cast<const ItemListModel *>(model);
    if (!list || (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress
                  && event->type() != QEvent::MouseButtonDblClick))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The cast relies on the type check above, which lets only three mouse button events through.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const auto kind = list->kind(index.row());
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const QPoint at = mouse->position().toPoint();
    if (kind == ItemListModel::RowKind::showMore) {
        if (release)
            emit showMoreClicked();
        return true;
    }
    const ItemListRow *row = list->listRow(index.row());
    if (!row)
        return false;
    // A read item, or a hidden indicator, has no dot to hit, so a click in that place behaves like
    // one anywhere else on the row.
    if (row->isItem() && m_shown.readIndicator && !row->item().isRead
        && unreadDotRect(option.rect, m_shown, option.direction).contains(at)) {
        // Press and double click stay with the dot, so the row's selection does not move under it.
        if (release)
            emit unreadDotClicked(row->item().uuid);
        return true;
    }
    // The direction is passed here, since the mouse position is in real coordinates and has to be
    // compared with the place where the chevron was drawn.
    if (row->isCrawlGroup() && chevronRect(option.rect, option.direction).contains(at)) {
        if (release)
            emit chevronClicked(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Shows the hint over the same rectangle that takes the chevron's clicks. Other places, other rows
// and other kinds of help event get the base class's handling.
bool ItemRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    const auto *list = qobject_cast<const ItemListModel *>(index.model());
    const ItemListRow *row = list ? list->listRow(index.row()) : nullptr;
    if (event->type() == QEvent::ToolTip && row && row->isCrawlGroup()
        && chevronRect(option.rect, option.direction).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Show all pages of this crawl"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
