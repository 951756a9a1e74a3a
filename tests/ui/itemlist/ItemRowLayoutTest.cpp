// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list's rows as drawn: heights that hold their text at any width,
// the page-text snippet of a search, and the selection following the rows.
#include "ItemListUiSupport.h"

#include "Pellorin/itemlist/ItemListQueryCore.h"

#include "Pellorin/ui/itemlist/ItemRowDelegate.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>

#include <climits>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The last pixels of a row are its bottom padding: no text may reach them.
// A row whose height is short of its text either draws into the next row or
// has its last line cut here, so ink in this band is the fault either way.
constexpr int paddingBand = 4;

struct RowFault {
    int row;
    QString what;
};

std::vector<RowFault> rowFaults(QListView &list)
{
    std::vector<RowFault> faults;
    const QImage picture = list.viewport()->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    QRect previous;
    for (int i = 0; i < list.model()->rowCount(); ++i) {
        const QRect rect = list.visualRect(list.model()->index(i, 0));
        if (rect.top() >= list.viewport()->height())
            break;
        if (!previous.isNull() && rect.intersects(previous))
            faults.push_back({i, QStringLiteral("overlaps the row above")});
        previous = rect;
        if (rect.bottom() >= list.viewport()->height())
            continue;
        const QRgb ground = picture.pixel(int(rect.left() * scale + 1), int((rect.bottom() - 1) * scale));
        for (int y = rect.bottom() - paddingBand + 1; y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x < rect.right(); ++x) {
                if (picture.pixel(int(x * scale), int(y * scale)) != ground) {
                    faults.push_back({i, QStringLiteral("ink at %1,%2 in the bottom padding").arg(x).arg(y)});
                    y = rect.bottom() + 1;
                    break;
                }
            }
        }
    }
    return faults;
}

void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

bool laidOutAt(QListView &list, int width)
{
    return waitUntil([&] {
        QApplication::processEvents();
        return list.viewport()->width() == width || list.model()->rowCount() == 0
               || list.visualRect(list.model()->index(0, 0)).width() == list.viewport()->width();
    });
}

TEST(ItemRowLayout, RowsHoldTheirTextAtEveryWidth)
{
    ListSetup setup;
    // Titles of every length from one word to three lines' worth, so that at
    // each width some just fit one line and some just need a second.
    const QStringList words = QStringLiteral("How the keepers of the northern lighthouses logged every passing ship "
                                             "through the long winter nights of the year")
                                  .split(QLatin1Char(' '));
    std::vector<TestItem> items;
    for (int n = 1; n <= 18; ++n) {
        TestItem item = plainItem(n, QStringLiteral("Site"));
        item.title = QStringList(words.mid(0, n)).join(QLatin1Char(' '));
        item.hour = (n * 7) % 19; // the lengths mixed in the list's order
        item.session = QStringLiteral("session-a");
        item.landing = n == 1;
        item.tags = {QStringLiteral("lighthouses"), QStringLiteral("history"), QStringLiteral("maritime")};
        item.size = 48'000 + n;
        items.push_back(item);
    }
    addInOneSave(setup.library, items);
    // Pages still being saved carry a spinner before their titles, which leaves the titles less room.
    {
        ModelContext &context = setup.library.container->mainContext();
        auto fetched = context.fetch(FetchDescriptor<Item>{});
        ASSERT_TRUE(fetched);
        for (const auto &item : *fetched)
            item->setContentPending(item->title().size() % 2 == 0);
        ASSERT_TRUE(context.save());
    }
    setup.open();
    setup.view->setScope({.collection = setup.library.archiv() + QStringLiteral("/Site")});
    // The rows arrive before the list is on screen, as at start-up, and it
    // then opens narrower than it was laid out for.
    ASSERT_TRUE(setup.settle());
    setup.view->resize(260, 2400);
    setup.view->show();
    QListView &list = *setup.view->listView();
    ASSERT_GE(list.model()->rowCount(), 18);

    for (const int width : {260, 340, 520, 300}) {
        setup.view->resize(width, 2400); // every row in view
        ASSERT_TRUE(laidOutAt(list, list.viewport()->width())) << width;
        QApplication::processEvents();
        for (const RowFault &fault : rowFaults(list))
            ADD_FAILURE() << "width " << width << ", row " << fault.row << ": " << fault.what.toStdString();
        // A two-line title makes a taller row than a one-line one at the narrow widths.
        if (width <= 340) {
            int tallest = 0, shortest = INT_MAX;
            for (int i = 0; i < list.model()->rowCount(); ++i) {
                if (setup.model().kind(i) != ItemListModel::RowKind::item)
                    continue;
                tallest = std::max(tallest, list.visualRect(list.model()->index(i, 0)).height());
                shortest = std::min(shortest, list.visualRect(list.model()->index(i, 0)).height());
            }
            EXPECT_GT(tallest, shortest) << width;
        }
    }
    saveScreenshot(*setup.view, QStringLiteral("item-list-crawl-pages"));
}

TEST(ItemRowLayout, APageContentSearchShowsTheMatchedWordsMarkedUnderTheTitle)
{
    ListSetup setup;
    setup.library.addAll({
        {.number = 1, .title = QStringLiteral("Coastal walks"), .hour = 1,
         .pageText = QStringLiteral("The path climbs from the harbour.\n\nAt the headland the old lighthouse keeper "
                                    "still rings the bell at dusk, and the walk goes on to the cove.")},
        {.number = 2, .title = QStringLiteral("Lighthouse postcards"), .hour = 2,
         .pageText = QStringLiteral("Scans of cards sent home from the seaside.")},
        {.number = 3, .title = QStringLiteral("Bread"), .hour = 3, .pageText = QStringLiteral("flour and water")},
    });
    setup.open();
    setup.view->resize(360, 600);
    setup.view->show();
    ASSERT_TRUE(setup.settle());

    struct Case {
        bool pageContent;
        QStringList titles;
        QString coastalSnippet;
    };
    const Case cases[] = {
        {false, {QStringLiteral("Lighthouse postcards")}, {}},
        {true, {QStringLiteral("Lighthouse postcards"), QStringLiteral("Coastal walks")},
         QStringLiteral("The path climbs from the harbour.\n\nAt the headland the old <mark>lighthouse</mark> keeper "
                        "still rings the bell at dusk, and the walk goes on to the cove.")},
    };
    for (const Case &c : cases) {
        Settings::shared().setValue(QStringLiteral("searchFullText"), c.pageContent);
        setup.view->setSearchText(QStringLiteral("lighthouse"));
        setup.clock.advance(300ms);
        ASSERT_TRUE(setup.settle());
        QStringList titles;
        QHash<QString, QString> snippets;
        for (const ItemListRow &row : setup.model().displayedRows()) {
            titles << row.item().title;
            snippets.insert(row.item().title, row.item().searchSnippet);
        }
        EXPECT_EQ(titles, c.titles) << c.pageContent;
        EXPECT_EQ(snippets.value(QStringLiteral("Coastal walks")), c.coastalSnippet);
        // Found by its title, the postcard item has no page text to show.
        EXPECT_EQ(snippets.value(QStringLiteral("Lighthouse postcards")), QString());
        setup.view->setSearchText(QString());
        ASSERT_TRUE(setup.settle());
    }

    // Drawn, the marked word stands on its highlight, under the title, and the row holds it.
    Settings::shared().setValue(QStringLiteral("searchFullText"), true);
    setup.view->setSearchText(QStringLiteral("lighthouse"));
    setup.clock.advance(300ms);
    ASSERT_TRUE(setup.settle());
    QListView &list = *setup.view->listView();
    ASSERT_EQ(list.model()->rowCount(), 2);
    QApplication::processEvents();
    const QRect plain = list.visualRect(list.model()->index(0, 0));
    const QRect withSnippet = list.visualRect(list.model()->index(1, 0));
    EXPECT_GT(withSnippet.height(), plain.height());
    const QImage picture = list.viewport()->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    auto markedPixels = [&](const QRect &rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = picture.pixelColor(int(x * scale), int(y * scale));
                count += c.red() > 200 && c.green() > 170 && c.blue() < 170 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(markedPixels(plain), 0);
    EXPECT_GT(markedPixels(withSnippet), 40);
    for (const RowFault &fault : rowFaults(list))
        ADD_FAILURE() << "row " << fault.row << ": " << fault.what.toStdString();
    saveScreenshot(*setup.view, QStringLiteral("item-list-page-content-search"));

    Settings::shared().setValue(QStringLiteral("searchFullText"), false);
}

// A page-content search with more matches than the list's first window: the
// first page's rows come with their snippets, and the rows read and shown
// later get theirs when they come into the list, each its own page's.
TEST(ItemRowLayout, RowsShownLaterInAPageContentSearchGetTheirSnippetsThen)
{
    ListSetup setup;
    constexpr int matches = 300;
    std::vector<TestItem> items;
    for (int n = 1; n <= matches; ++n)
        items.push_back({.number = n, .title = QStringLiteral("Note %1").arg(n), .hour = double(n),
                         .pageText = QStringLiteral("shore note %1 written below the lighthouse").arg(n)});
    setup.library.addAll(items);
    setup.open();
    Settings::shared().setValue(QStringLiteral("searchFullText"), true);
    setup.view->setSearchText(QStringLiteral("lighthouse"));
    setup.clock.advance(300ms);
    ASSERT_TRUE(setup.settle());

    // Each row's own snippet, or nothing; how many rows have one.
    auto withSnippet = [&](qsizetype from, qsizetype to) {
        int count = 0;
        const ItemListRows &rows = setup.model().displayedRows();
        for (qsizetype i = from; i < std::min(to, rows.size()); ++i) {
            const ItemRowModel &row = rows.at(i).item();
            if (row.searchSnippet.isEmpty())
                continue;
            EXPECT_EQ(row.searchSnippet, QStringLiteral("shore note %1 written below the <mark>lighthouse</mark>")
                                             .arg(row.title.section(QLatin1Char(' '), 1)));
            ++count;
        }
        return count;
    };
    const int window = ItemListModel::pageSize;
    ASSERT_EQ(setup.model().displayedRows().size(), window); // the first page only
    EXPECT_EQ(setup.model().unreadCount(), matches - window);
    // The rows a window shows come with their snippets; the rest of the
    // first page gets theirs once asked for.
    EXPECT_GE(withSnippet(0, ItemListQueryCore::snippetRowLimit), ItemListQueryCore::snippetRowLimit);
    EXPECT_TRUE(waitUntil([&] { return withSnippet(0, window) == window; })) << withSnippet(0, window);

    setup.model().fetchMore({});
    EXPECT_TRUE(waitUntil([&] { return setup.model().displayedRows().size() == matches; }));
    EXPECT_TRUE(waitUntil([&] { return withSnippet(window, matches) == matches - window; }))
        << withSnippet(window, matches);
    EXPECT_EQ(withSnippet(0, window), window);
    Settings::shared().setValue(QStringLiteral("searchFullText"), false);
}

TEST(ItemRowLayout, ASnippetCutAfterTwoLinesEndsInAnEllipsisAtTheLanguagesEnd)
{
    const QFont font = QApplication::font();
    const QString english = QStringLiteral(
        "The path climbs from the harbour. At the headland the old <mark>lighthouse</mark> keeper still rings the "
        "bell at dusk, and the walk goes on past the cove, the chapel and the <mark>lighthouse</mark> steps.");
    const QString arabic = QString::fromUtf8("يصعد الطريق من الميناء إلى الرأس حيث ما زال حارس <mark>المنارة</mark> "
                                             "العجوز يقرع الجرس عند الغروب ثم يمضي المسار إلى الخليج والكنيسة القديمة");
    struct Case {
        const char *name;
        QString snippet;
        int width;
        Qt::LayoutDirection direction;
        int lines;
        bool cut;
        QString shows = {}; // the first matched word, which must be among the lines
    };
    const Case cases[] = {
        {"fits one line", QStringLiteral("flour and <mark>water</mark>"), 300, Qt::LeftToRight, 1, false},
        {"english cut", english, 220, Qt::LeftToRight, 2, true},
        {"english in a right-to-left language", english, 220, Qt::RightToLeft, 2, true},
        {"arabic", arabic, 220, Qt::RightToLeft, 2, true},
        {"one unbroken address",
         QStringLiteral("https://tides.example/archive/2024/spring/harbour-gauge-readings-every-ten-minutes-"
                        "from-march-to-june-with-corrections-for-the-new-datum"),
         200, Qt::LeftToRight, 2, true},
        // Width -1: two thirds of the text's own, so that it takes two lines whatever the font.
        {"whole text in two lines", QStringLiteral("Tide <mark>tables</mark> for the harbour"), -1, Qt::LeftToRight,
         2, false},
        // The page's start fills two lines before the word found: the lines move to it.
        {"match past two lines",
         QStringLiteral("Lighthouses of the North Coast Harbour Almanac Spring Tides Explained Coastal Walks Ferry "
                        "Times Twelve lighthouses stand along the coast and each has a <mark>keeper</mark> whose log "
                        "goes back two hundred years and records every ship, storm and lamp that passed the "
                        "headland since the first tower was built"),
         220, Qt::LeftToRight, 2, true, QStringLiteral("keeper")},
    };
    const QFontMetricsF metrics(font);
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        if (c.width < 0)
            c.width = int(metrics.horizontalAdvance(QString(c.snippet).remove(QStringLiteral("<mark>")).remove(
                              QStringLiteral("</mark>"))) * 2 / 3);
        const ItemRowDelegate::SnippetLines shown = ItemRowDelegate::snippetLines(c.snippet, font, c.width, c.direction);
        ASSERT_EQ(shown.lines.size(), c.lines) << shown.lines.join(u'|').toStdString();
        EXPECT_EQ(shown.ellipsisX.has_value(), c.cut);
        EXPECT_EQ(shown.lines.last().endsWith(QChar(0x2026)), c.cut) << shown.lines.last().toStdString();
        QString plain = c.snippet;
        plain.remove(QStringLiteral("<mark>")).remove(QStringLiteral("</mark>"));
        // The lines show one stretch of the text, the word found in it, and
        // each line, its "…" included, fits.
        QString joined = shown.lines.join(QString());
        if (c.cut)
            joined.chop(1);
        if (joined.startsWith(QChar(0x2026)))
            joined.remove(0, 1);
        else
            EXPECT_TRUE(QString(plain).remove(u' ').startsWith(QString(joined).remove(u' '))) << joined.toStdString();
        EXPECT_TRUE(QString(plain).remove(u' ').contains(QString(joined).remove(u' '))) << joined.toStdString();
        EXPECT_TRUE(joined.contains(c.shows)) << joined.toStdString();
        for (const QString &line : shown.lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), c.width) << line.toStdString();
        if (c.cut) {
            // The "…" closes the line where the language's reading ends.
            if (c.direction == Qt::LeftToRight)
                EXPECT_GT(*shown.ellipsisX, c.width * 0.6);
            else
                EXPECT_LT(*shown.ellipsisX, c.width * 0.4);
        }
    }
}

// Where a title line's ink ends, from left and right: over its whole height,
// and over its lower part only (from half the x-height above the baseline
// down), which every letter, digit and stop reaches and a quote never does.
struct TitleInk {
    int left = INT_MAX;
    int right = -1;
    int lowLeft = INT_MAX;
    int lowRight = -1;
};

TitleInk titleInk(const QImage &picture, const QRect &band, int lowFrom)
{
    const qreal scale = picture.devicePixelRatio();
    const QRgb ground = picture.pixel(int(band.left() * scale), int(band.top() * scale));
    TitleInk ink;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor seen = picture.pixelColor(int(x * scale), int(y * scale));
            const QColor bare = QColor::fromRgb(ground);
            // Anti-aliased edges count as ink once they are plainly darker or lighter.
            if (std::abs(seen.lightness() - bare.lightness()) < 60)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            if (y >= lowFrom) {
                ink.lowLeft = std::min(ink.lowLeft, x);
                ink.lowRight = std::max(ink.lowRight, x);
            }
        }
    }
    return ink;
}

// In an Arabic window each title reads in its own direction: a Latin one left
// to right, its closing quote at its right end; an Arabic one right to left,
// its closing quote at its left end. Both stand at the row's leading (right)
// edge. Checked on the pixels the list draws, beside the same title without
// the quote: the quote is a mark that stands high only, so at the end where it
// is, the line's ink runs a few pixels further past the ink of its lower part
// than the bare title's does; at the other end, no further.
TEST(ItemRowLayout, InARightToLeftWindowEachTitleTakesItsOwnDirection)
{
    struct Case {
        const char *name;
        QString title; // ends in a closing quote
        bool quoteAtRight; // where it must stand; otherwise at the left
    };
    const Case cases[] = {
        {"latin", QString::fromUtf8("What is the sea telling us?': Māori'"), true},
        {"arabic", QString::fromUtf8("ماذا يقول لنا البحر؟'"), false},
    };
    ListSetup setup;
    std::vector<TestItem> items;
    for (const Case &c : cases) {
        for (const QString &title : {c.title, c.title.chopped(1)}) {
            TestItem item = plainItem(int(items.size()) + 1);
            item.title = title;
            item.read = true;
            items.push_back(item);
        }
    }
    setup.library.addAll(items);
    setup.open();
    setup.view->setLayoutDirection(Qt::RightToLeft);
    setup.view->resize(640, 600);
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    QListView &list = *setup.view->listView();
    ASSERT_TRUE(laidOutAt(list, list.viewport()->width()));
    QApplication::processEvents();
    const QImage picture = list.viewport()->grab().toImage();
    saveScreenshot(*setup.view, QStringLiteral("item-list-arabic-titles"));

    QFont headline = list.font();
    headline.setBold(true);
    const QFontMetrics metrics(headline);
    const auto inkOf = [&](const QString &title) -> std::optional<TitleInk> {
        for (int i = 0; i < list.model()->rowCount(); ++i) {
            const ItemListRow *shown = setup.model().listRow(i);
            if (!shown || setup.model().kind(i) != ItemListModel::RowKind::item || shown->item().title != title)
                continue;
            const QRect rect = list.visualRect(list.model()->index(i, 0));
            // The title's line below the row's top padding; the icon column at
            // the trailing (left) edge left out.
            const QRect band(rect.left() + 40, rect.top() + 6, rect.width() - 50, metrics.height());
            return titleInk(picture, band, band.top() + metrics.ascent() - metrics.xHeight() / 2);
        }
        return std::nullopt;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TitleInk> quoted = inkOf(c.title);
        const std::optional<TitleInk> bare = inkOf(c.title.chopped(1));
        ASSERT_TRUE(quoted && bare);
        ASSERT_GE(quoted->right, 0) << "no title drawn";
        ASSERT_GE(bare->right, 0) << "no title drawn";
        // At the row's leading edge, the right in an Arabic window.
        const int leadingEdge = list.viewport()->width() - 10;
        EXPECT_GT(quoted->right, leadingEdge - 30) << "the title stands away from the leading edge";
        EXPECT_GT(bare->right, leadingEdge - 30) << "the title stands away from the leading edge";
        const int pastRight = quoted->right - quoted->lowRight;
        const int pastLeft = quoted->lowLeft - quoted->left;
        const int barePastRight = bare->right - bare->lowRight;
        const int barePastLeft = bare->lowLeft - bare->left;
        const int quoteEnd = c.quoteAtRight ? pastRight - barePastRight : pastLeft - barePastLeft;
        const int otherEnd = c.quoteAtRight ? pastLeft - barePastLeft : pastRight - barePastRight;
        EXPECT_GE(quoteEnd, 2) << "the quote is not at the " << (c.quoteAtRight ? "right" : "left") << " end";
        EXPECT_LE(otherEnd, 1) << "the quote stands at the " << (c.quoteAtRight ? "left" : "right") << " end";
        // The quote widens the title's ink by its own width and the gap before it.
        EXPECT_GE((quoted->right - quoted->left) - (bare->right - bare->left), 2);
    }
}

TEST(ItemRowLayout, TheSelectionFollowsTheListedRows)
{
    ListSetup setup;
    setup.library.addAll({{.number = 1, .title = QStringLiteral("Tide tables"), .hour = 1},
                          {.number = 2, .title = QStringLiteral("Harbour charts"), .hour = 2}});
    setup.open();
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    setup.view->setSelectedItems({uuidOf(1)});
    ASSERT_TRUE(setup.view->selectedItem());

    // A list that no longer holds the item (a search, an empty collection) drops it
    // from the selection, and with it from the detail column and Delete.
    setup.view->setSearchText(QStringLiteral("Harbour"));
    setup.clock.advance(300ms);
    ASSERT_TRUE(setup.settle());
    EXPECT_TRUE(setup.view->selectedItems().isEmpty());
    EXPECT_FALSE(setup.view->selectedItem());
    EXPECT_TRUE(setup.view->actionTargetItems().isEmpty());

    // A list that still holds it keeps it.
    setup.view->setSelectedItems({uuidOf(2)});
    setup.view->setSearchText(QStringLiteral("Harb"));
    setup.clock.advance(300ms);
    ASSERT_TRUE(setup.settle());
    EXPECT_EQ(setup.view->selectedItems(), QSet<QString>{uuidOf(2)});
    ASSERT_TRUE(setup.view->selectedItem());
    EXPECT_EQ(setup.view->selectedItem()->uuid(), uuidOf(2));

    setup.view->setScope({.collection = setup.library.archiv() + QStringLiteral("/Empty")});
    ASSERT_TRUE(setup.settle());
    EXPECT_TRUE(setup.view->selectedItems().isEmpty());
    EXPECT_FALSE(setup.view->selectedItem());
}

} // namespace
