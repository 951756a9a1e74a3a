// SPDX-License-Identifier: AGPL-3.0-or-later
// The item list offscreen over a real library: its render window, the search
// debounce and cache key, the start page of a crawl folder, when it scrolls
// to the top, the "/" key and the site icons from a local server.
#include "ItemListUiSupport.h"

#include "FixtureServer.h"

#include "Pellorin/library/search/SearchIndexStatus.h"
#include "Pellorin/ui/itemlist/FaviconStore.h"
#include "Pellorin/ui/itemlist/ItemListScrollBehavior.h"
#include "Pellorin/ui/itemlist/ItemRowDelegate.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(ItemListView, ShowsRowsInWindowsOf250AndStartsAgainWhenTheOrderChanges)
{
    ListSetup setup;
    std::vector<TestItem> items;
    // Item n is captured n hours in, so under newest first row r shows item 600 - r. The expected
    // titles in the paging tests follow from that.
    for (int n = 1; n <= 600; ++n)
        items.push_back(plainItem(n));
    addInOneSave(setup.library, items);
    setup.open();
    setup.view->show();
    ASSERT_TRUE(setup.settle());

    ItemListModel &model = setup.model();
    // 250 items plus the "Show More" row make 251, and 600 - 250 leaves the 350 named in its text.
    EXPECT_EQ(model.rowCount(), 251);
    EXPECT_EQ(model.kind(250), ItemListModel::RowKind::showMore);
    EXPECT_EQ(model.headerText(250), QStringLiteral("Show More (350 remaining)"));
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Item 600"));

    // Rows are painted by the delegate; the list holds no widget per row.
    EXPECT_LT(setup.view->listView()->viewport()->findChildren<QWidget *>().size(), 3);

    // Scrolling to the end brings the next rows in, as the "Show More" row comes into view.
    QListView &list = *setup.view->listView();
    list.scrollToBottom();
    QApplication::processEvents();
    // The second window adds 250 to the limit. 500 items and the "Show More" row give 501 rows,
    // with 100 items left.
    EXPECT_EQ(model.renderLimit(), 500);
    EXPECT_EQ(model.headerText(model.rowCount() - 1), QStringLiteral("Show More (100 remaining)"));
    EXPECT_EQ(model.rowCount(), 501);

    // Rows published again for the same list keep the place the user scrolled to.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    const int scrolled = list.verticalScrollBar()->value();
    // If the list could not scroll, the value would be 0 and the comparison below would pass
    // without proving anything.
    ASSERT_GT(scrolled, 0);
    setup.view->refresh();
    QApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(model.renderLimit(), 500);

    setup.view->setSortOption(ContentSortOption::titleAZ);
    // Checked before settle() on purpose: the limit falls back to one window as soon as the order
    // changes, not when the new rows arrive.
    EXPECT_EQ(model.renderLimit(), 250);
    ASSERT_TRUE(setup.settle());
    EXPECT_EQ(model.rowCount(), 251);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);

    // A click on the row does the same as scrolling to it.
    emit setup.view->delegate()->showMoreClicked();
    EXPECT_EQ(model.renderLimit(), 500);
}

// The keys that would land on the "Show More" row keep an item selected and
// bring the next rows in: End never leaves the list without a selection.
TEST(ItemListView, KeysThatReachTheShowMoreRowKeepTheLastItemAndReadOn)
{
    ListSetup setup;
    std::vector<TestItem> items;
    for (int n = 1; n <= 600; ++n)
        items.push_back(plainItem(n));
    addInOneSave(setup.library, items);
    setup.open();
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    ItemListModel &model = setup.model();
    QListView &list = *setup.view->listView();
    list.setFocus();
    list.setCurrentIndex(model.index(0));
    // Gives an empty string unless exactly one row is selected, so a lost selection and a doubled
    // one both fail the comparison with the expected title.
    const auto selected = [&] {
        const QModelIndexList rows = list.selectionModel()->selectedRows();
        return rows.size() == 1 ? model.data(rows.first(), Qt::DisplayRole).toString() : QString();
    };

    // The steps build on one another and can't be reordered. The last row of the first window is
    // 249, which is item 600 - 249 = 351. With 500 rows it is row 499, item 101, and with all 600
    // it is row 599, item 1.
    const std::pair<Qt::Key, QString> keys[] = {
        {Qt::Key_End, QStringLiteral("Item 351")},      // the last of the first 250, the next 250 asked for
        {Qt::Key_Down, QStringLiteral("Item 350")},     // into the rows End brought in
        {Qt::Key_End, QStringLiteral("Item 101")},      // the last of 500, the rest asked for
        {Qt::Key_End, QStringLiteral("Item 1")},        // everything held: the last row is an item
        {Qt::Key_PageDown, QStringLiteral("Item 1")},   // nothing below: it stays
    };
    for (const auto &[key, expected] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&list, &press);
        // Lets the rows that the key asked for come in before the next key, which has to start
        // from the longer list.
        QApplication::processEvents();
        EXPECT_EQ(selected(), expected) << QKeySequence(key).toString().toStdString();
        EXPECT_NE(model.kind(list.currentIndex().row()), ItemListModel::RowKind::showMore);
    }
    // Exactly 600 means that the "Show More" row is gone once all items are shown.
    EXPECT_EQ(model.rowCount(), 600);
}

// A search shows its first page with the count of all it found, and reads
// the next page when the keyboard takes the list to its end.
TEST(ItemListView, ASearchShowsItsFirstPageAndReadsOnAsTheKeyboardScrolls)
{
    ListSetup setup;
    std::vector<TestItem> items;
    for (int n = 1; n <= 600; ++n)
        items.push_back(plainItem(n));
    addInOneSave(setup.library, items);
    setup.open();
    setup.view->show();
    ASSERT_TRUE(setup.settle());
    // The word is in the title of all 600 items, so the search finds the whole library and has to
    // be paged.
    setup.view->setSearchText(QStringLiteral("item"));
    // Moves the view's clock, which runs the debounce. The cache has a separate clock that stays
    // where it is.
    setup.clock.advance(300ms);
    ASSERT_EQ(setup.view->debouncedSearchText(), QStringLiteral("item"));
    ASSERT_TRUE(setup.settle());

    ItemListModel &model = setup.model();
    const QString key = setup.view->cacheKey();
    // settle() has accepted this entry although it holds 250 of 600 rows, so a search's partial
    // read doesn't count as the first-page-only state that settle() waits to pass.
    EXPECT_EQ(setup.cache->entry(key)->rows.size(), 250) << key.toStdString(); // only the first page was read
    EXPECT_EQ(model.rowCount(), 251);
    EXPECT_EQ(model.headerText(250), QStringLiteral("Show More (350 remaining)"));
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Item 600"));

    QListView &list = *setup.view->listView();
    list.setFocus();
    list.setCurrentIndex(model.index(0));
    auto pressEnd = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(&list, &press);
        QApplication::processEvents();
    };
    pressEnd();
    // Unlike the plain list above, which already holds its rows, a search has to read the next
    // page first, so the test waits for the count instead of running the event loop once.
    ASSERT_TRUE(waitUntil([&] { return model.rowCount() == 501; }));
    // The same key is used again: the next page extends the existing entry and doesn't make a new
    // one.
    EXPECT_EQ(setup.cache->entry(key)->rows.size(), 500);
    EXPECT_EQ(model.headerText(500), QStringLiteral("Show More (100 remaining)"));
    EXPECT_EQ(model.data(model.index(499), Qt::DisplayRole).toString(), QStringLiteral("Item 101"));

    pressEnd();
    // The last page brings 100 rows and takes the "Show More" row away, so the count is 600 and
    // not 601.
    ASSERT_TRUE(waitUntil([&] { return model.rowCount() == 600; }));
    EXPECT_EQ(model.kind(599), ItemListModel::RowKind::item);
    EXPECT_EQ(model.data(model.index(599), Qt::DisplayRole).toString(), QStringLiteral("Item 1"));
    EXPECT_FALSE(model.canFetchMore({}));
}

TEST(ItemListView, SearchRunsOnceAfterTheLastKeyAndClearsAtOnce)
{
    ListSetup setup;
    addInOneSave(setup.library, {plainItem(1), {.number = 2, .title = QStringLiteral("abc notes"), .hour = 2},
                                 {.number = 3, .title = QStringLiteral("abd"), .hour = 3}});
    setup.open();
    ASSERT_TRUE(setup.settle());
    QStringList keysAsked;
    // Notes the key each time rows are applied, so a search for a half-typed word would leave a
    // trace even if later rows replaced it.
    QObject::connect(setup.view.get(), &ItemListView::rowsApplied, [&] { keysAsked << setup.view->cacheKey(); });

    // Each key comes 100 ms after the one before and starts the wait again. When the loop ends 300
    // ms have passed in all, but just 100 since "abc" was typed, so nothing has run yet.
    for (const QString &typed : {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}) {
        setup.view->setSearchText(typed);
        setup.clock.advance(100ms);
    }
    EXPECT_EQ(setup.view->debouncedSearchText(), QString());
    // 100 + 199 = 299 ms after the last key is still too early. One more millisecond reaches the
    // 300 at which the search runs.
    setup.clock.advance(199ms);
    EXPECT_EQ(setup.view->debouncedSearchText(), QString());
    setup.clock.advance(1ms);
    EXPECT_EQ(setup.view->debouncedSearchText(), QStringLiteral("abc"));
    ASSERT_TRUE(setup.settle());
    // Matches "abc notes" alone. "abd" is in the library to show that the full word was searched
    // and not its first two letters.
    EXPECT_EQ(setup.model().displayedRows().size(), 1);
    // The filter would also catch searches for "a" and "ab", so finding a single key afterwards
    // proves that neither ran. Duplicates go first because rows may be applied more than once for
    // one key.
    QStringList searched = keysAsked.filter(QStringLiteral("|rows|a"));
    searched.removeDuplicates();
    EXPECT_EQ(searched, QStringList{QStringLiteral("true|false|allItems|-|-|-|rows|abc|false|Date (Newest)|true")});

    setup.view->setSearchText(QString());
    // The clock isn't moved here: emptying the text skips the wait, and the first field of the key
    // falls back to false at once.
    EXPECT_EQ(setup.view->debouncedSearchText(), QString());
    EXPECT_TRUE(setup.view->cacheKey().startsWith(QStringLiteral("false|")));
}

TEST(ItemListView, CacheKeyHoldsElevenFieldsUnescaped)
{
    ListSetup setup;
    setup.open();
    struct Case {
        ItemListView::Scope scope;
        QString search;
        ContentSortOption sort;
        QString key;
    };
    // The folder name holds the key's own separator, to show that it goes in as it is.
    const QString folder = setup.library.archiv() + QStringLiteral("/A|B");
    // Eleven fields need ten bars. In the second case the tag "x|y" and the search "a|b" bring one
    // more each, twelve in all, so a key can be compared as a whole but not split back into its
    // fields.
    const std::vector<Case> cases = {
        {{}, {}, ContentSortOption::dateNewest, QStringLiteral("false|false|allItems|-|-|-|rows||false|Date (Newest)|true")},
        {{.filter = SidebarFilter::favorites, .tag = QStringLiteral("x|y")}, QStringLiteral("a|b"), ContentSortOption::sizeSmallest,
         QStringLiteral("true|false|favorites|-|-|x|y|rows|a|b|false|Size (Smallest)|true")},
        {{.filter = SidebarFilter::inbox, .collection = folder, .smartCollectionID = QStringLiteral("s1")}, {},
         ContentSortOption::domainZA,
         QStringLiteral("false|false|inbox|%1|s1|-|rows||false|Domain (Z-A)|true").arg(folder)},
    };
    for (const Case &c : cases) {
        // One view serves all the cases, so scope, order and text are set anew each time, and the
        // clock is moved far enough for a typed search to enter the key.
        setup.view->setScope(c.scope);
        setup.view->setSortOption(c.sort);
        setup.view->setSearchText(c.search);
        setup.clock.advance(300ms);
        EXPECT_EQ(setup.view->cacheKey(), c.key);
    }
    // A path that names both a collection and an Archiv folder has no member list.
    setup.view->setScope({.collection = setup.library.root() + QStringLiteral("/Collections/x/Archiv/y")});
    EXPECT_FALSE(setup.view->collectionMemberUUIDs());
}

TEST(ItemListView, CrawlFolderShowsItsStartPageApart)
{
    struct Case {
        const char *name;
        std::vector<TestItem> items;
        QString search;
        QStringList headers;
        std::optional<int> startPage;
    };
    const QString crawl = QStringLiteral("Crawl");
    // Builds a page of the crawl folder. An hour of 0 means "not given" and keeps the one from
    // plainItem, which equals the page's number.
    const auto page = [&](int n, const char *session, bool landing = false, double hour = 0) {
        TestItem t = plainItem(n, crawl);
        t.session = QString::fromLatin1(session);
        t.landing = landing;
        if (hour)
            t.hour = hour;
        return t;
    };
    // The start page isn't counted in the second header: three pages give "2 Pages", and a single
    // page gives no second header at all. In the case without a flag the hours are 5, 1 and 9, so
    // page 2 is chosen as the earliest. A typed search, two sessions or a page without one each
    // turn the split off.
    const std::vector<Case> cases = {
        {"flagged landing page", {page(1, "s"), page(2, "s", true), page(3, "s")}, {},
         {QStringLiteral("Start Page"), QStringLiteral("2 Pages")}, 2},
        {"earliest page without a flag", {page(1, "s", false, 5), page(2, "s", false, 1), page(3, "s", false, 9)}, {},
         {QStringLiteral("Start Page"), QStringLiteral("2 Pages")}, 2},
        {"single page", {page(1, "s", true)}, {}, {QStringLiteral("Start Page")}, 1},
        {"typed search", {page(1, "s"), page(2, "s", true)}, QStringLiteral("Item"), {}, std::nullopt},
        {"two crawls", {page(1, "s"), page(2, "t", true)}, {}, {}, std::nullopt},
        {"a page without crawl", {page(1, "s", true), plainItem(2, crawl)}, {}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own library, since pages left from another case would change which
        // crawl the folder seems to hold.
        ListSetup setup;
        addInOneSave(setup.library, c.items);
        setup.open();
        setup.view->setScope({.collection = setup.library.archiv() + QLatin1Char('/') + crawl});
        setup.view->setSearchText(c.search); // the start page goes with the typed text, before the debounce
        ASSERT_TRUE(setup.settle());
        // texts() gathers the text of header and "Show More" rows, so an empty list also shows
        // that the folder is listed without any split.
        EXPECT_EQ(setup.texts(), c.headers);
        if (c.startPage) {
            ASSERT_TRUE(setup.model().startPage());
            EXPECT_EQ(setup.model().startPage()->uuid, uuidOf(*c.startPage));
            for (const ItemListRow &row : setup.model().displayedRows())
                EXPECT_NE(row.id(), uuidOf(*c.startPage)); // shown once
        } else {
            EXPECT_FALSE(setup.model().startPage());
        }
    }
}

// Which way the arrow at the leading end of a button's picture points: the
// arrow is the outermost run of painted columns, and its tip is the row that
// reaches farthest along it.
enum class Pointing { left, right, unknown };
Pointing leadingArrow(const QImage &image, Qt::LayoutDirection direction)
{
    // Takes the corner pixel as the background, which holds as long as the button paints nothing
    // distinct there.
    const QRgb background = image.pixel(0, 0);
    // A pixel counts as painted when it is more than 40 grey levels darker or lighter than the
    // background. That works for light and dark styles alike and leaves out faint smoothing at the
    // edges.
    const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) + 40 < qGray(background) || qGray(image.pixel(x, y)) > qGray(background) + 40; };
    QList<bool> columns(image.width(), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !columns[x]; ++y)
            columns[x] = inked(x, y);
    // Reads from the side where the text starts: left to right from column 0, right to left from
    // the last column. The first run of painted columns met on the way is the arrow.
    const int step = direction == Qt::LeftToRight ? 1 : -1;
    int x = direction == Qt::LeftToRight ? 0 : image.width() - 1;
    while (x >= 0 && x < image.width() && !columns[x])
        x += step;
    const int start = x;
    while (x >= 0 && x < image.width() && columns[x])
        x += step;
    // x has gone one column past the run, so x - step is its last column. From the left, a start
    // of 10 and a stop at 18 give 10 to 17. From the right, 229 and 221 give 222 to 229, and min
    // and max put the two in ascending order.
    const int left = std::min(start, x - step), right = std::max(start, x - step);
    // With nothing painted the search runs off the image, so start is the width or -1 and there is
    // no arrow to judge.
    if (start < 0 || start >= image.width())
        return Pointing::unknown;
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int cx = left; cx <= right; ++cx)
            if (inked(cx, y)) {
                // The first painted row is kept as the top, while the bottom moves on with each
                // painted row after it.
                top = top < 0 ? y : top;
                bottom = y;
            }
    const auto farthestRight = [&](int y) {
        int found = -1;
        for (int cx = left; cx <= right; ++cx)
            if (inked(cx, y))
                found = cx;
        return found;
    };
    // Compares the rightmost painted column in the middle row, where the tip is, with that in the
    // top row, where an arm ends. For "<" the middle might reach column 11 and the arm 17, so it
    // points left. For ">" it is the other way round.
    const int tip = farthestRight((top + bottom) / 2), arm = farthestRight(top);
    // Equal reach, as with an upright bar, says nothing about direction.
    if (tip == arm)
        return Pointing::unknown;
    return tip > arm ? Pointing::right : Pointing::left;
}

TEST(ItemListView, TheBackArrowPointsBackInEitherDirection)
{
    ListSetup setup;
    setup.open();
    // Set before updateBackBar(), which asks for the description through the environment and
    // builds the bar from it.
    setup.backDescription = QStringLiteral("All Items");
    setup.view->updateBackBar();
    auto *back = setup.view->backBar()->findChild<QPushButton *>(QStringLiteral("itemListBack"));
    ASSERT_TRUE(back);
    for (const auto &[direction, expected] : {std::pair{Qt::LeftToRight, Pointing::left}, std::pair{Qt::RightToLeft, Pointing::right}}) {
        setup.view->setLayoutDirection(direction);
        // The view is never shown here, so the button gets a fixed size by hand. grab() can paint
        // a hidden widget.
        back->resize(240, 28);
        const QImage picture = back->grab().toImage();
        EXPECT_EQ(leadingArrow(picture, direction), expected) << int(direction);
    }
}

TEST(ItemListView, BackAndTagBars)
{
    ListSetup setup;
    setup.open();
    // isVisible() is false for a child of a hidden window, so without this the bars would seem
    // hidden whatever their own state.
    setup.view->show();
    EXPECT_FALSE(setup.view->backBar()->isVisible());
    EXPECT_FALSE(setup.view->tagBar()->isVisible());

    setup.backDescription = QStringLiteral("All Items");
    setup.view->updateBackBar();
    EXPECT_TRUE(setup.view->backBar()->isVisible());
    auto *back = setup.view->backBar()->findChild<QPushButton *>(QStringLiteral("itemListBack"));
    EXPECT_EQ(back->toolTip(), QStringLiteral("Back to All Items"));
    int posted = 0;
    QObject context;
    NotificationCenter::shared().observe(QStringLiteral("NavigateItemListBack"), &context,
                                         [&](const QVariantMap &) { ++posted; });
    back->click();
    // Exactly one post for one click, so a button connected twice would fail here.
    EXPECT_EQ(posted, 1);

    QSignalSpy tagChanges(setup.view.get(), &ItemListView::selectedTagChanged);
    setup.view->setSelectedTag(QStringLiteral("reading"));
    EXPECT_TRUE(setup.view->tagBar()->isVisible());
    EXPECT_EQ(setup.view->scopeTitle(), QStringLiteral("Tag: reading"));
    // Goes through the bar's own button, to check that it empties the tag in the scope and hides
    // the bar along with it.
    setup.view->tagBar()->findChild<QToolButton *>(QStringLiteral("clearTag"))->click();
    EXPECT_FALSE(setup.view->scope().tag);
    EXPECT_FALSE(setup.view->tagBar()->isVisible());
    // One signal for setting the tag and one for clearing it.
    EXPECT_EQ(tagChanges.size(), 2);
}

TEST(ItemListView, SaysBesideASearchThatTheIndexIsBeingRebuilt)
{
    ListSetup setup;
    setup.open();
    setup.view->show();
    // The setting is shared by the whole process, so it is put in a known state first and switched
    // off again at the end for the tests that follow.
    Settings::shared().setValue(QStringLiteral("searchFullText"), true);
    SearchIndexStatus &status = SearchIndexStatus::shared();
    QLabel *notice = setup.view->searchNotice();

    // The number returned names this rebuild. Progress and the finish have to be reported with the
    // same one.
    const int rebuild = status.begin();
    status.advance(rebuild, 1200, 3400);
    EXPECT_FALSE(notice->isVisible()); // nothing searched yet
    setup.view->setSearchText(QStringLiteral("glacier"));
    // No clock has been moved, so the notice goes by the typed text and doesn't wait for the
    // debounced search.
    EXPECT_TRUE(notice->isVisible());
    // Group separators differ between locales, so the expected numbers are formatted in the same
    // way instead of being written out.
    const QLocale locale;
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Rebuilding the search index (%1 of %2 items)")
                                              .arg(locale.toString(1200), locale.toString(3400))))
        << notice->text().toStdString();
    status.advance(rebuild, 2000, 3400);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("%1 of").arg(locale.toString(2000)))) << notice->text().toStdString();

    // Searching titles alone does not read the index.
    Settings::shared().setValue(QStringLiteral("searchFullText"), false);
    // The notice answers to the setting at once, in both directions, while the rebuild is still
    // going on.
    EXPECT_FALSE(notice->isVisible());
    Settings::shared().setValue(QStringLiteral("searchFullText"), true);
    EXPECT_TRUE(notice->isVisible());

    status.finish(rebuild);
    EXPECT_FALSE(notice->isVisible());
    Settings::shared().setValue(QStringLiteral("searchFullText"), false);
}

TEST(ItemListScrollBehavior, DecidesWhenToGoToTheTop)
{
    using S = ItemListScrollBehavior;
    const S::Context here{};
    S::Context there{};
    there.collection = QStringLiteral("/lib/Archiv/Other");
    const auto fp = [](const S::Context &c, qsizetype count, std::optional<QString> top) { return S::Fingerprint{c, count, top}; };
    const std::optional<QString> top = QStringLiteral("u1");
    // One update of a view: the fingerprint before, the one after, the id of the row rendered at
    // the top, and the scroll that should follow. In all the steps that scroll, the rendered id
    // equals the new top row.
    struct Step {
        const char *name;
        S::Fingerprint old, now;
        std::optional<QString> rendered;
        S::Scroll expected;
    };
    // Steps run in order on one behaviour, as a view's updates do.
    const std::vector<Step> steps = {
        {"view switch with rows", fp(here, 80, QStringLiteral("a")), fp(there, 10, top), top, S::Scroll::immediate},
        {"view switch before rows arrive", fp(there, 10, top), fp(here, 0, {}), {}, S::Scroll::none},
        {"still no rows: the scroll stays owed", fp(here, 0, {}), fp(here, 0, {}), {}, S::Scroll::none},
        {"rows arrive for the owed scroll", fp(here, 0, {}), fp(here, 5, top), top, S::Scroll::immediate},
        {"new row at the top", fp(here, 5, top), fp(here, 6, QStringLiteral("u0")), QStringLiteral("u0"), S::Scroll::animated},
        {"row added at the end", fp(here, 6, top), fp(here, 7, top), top, S::Scroll::none},
        {"rows removed", fp(here, 7, top), fp(here, 3, QStringLiteral("u9")), QStringLiteral("u9"), S::Scroll::none},
        {"first result of a fresh list", fp(here, 0, {}), fp(here, 40, top), top, S::Scroll::none},
    };
    // One object has to go through all the steps, because it remembers a scroll it still owes.
    // Going from 0 to 5 rows scrolls since the switch before found no rows. Going from 0 to 40 in
    // the last step doesn't, as that debt was paid by then.
    S behaviour;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(behaviour.decide(step.old, step.now, step.rendered), step.expected);
    }
}

TEST(ItemListView, SlashMovesTheFocusToTheSearchFieldAndTypesNothing)
{
    ListSetup setup;
    setup.open();
    // A text field inside the view itself, so the second half tests the key where the view could
    // still get in the way.
    QLineEdit field(setup.view.get());
    setup.view->show();
    EXPECT_EQ(setup.focus.currentContext(), FocusContext::itemList);

    QKeyEvent slash(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
    // Asks for acceptance as well as delivery: an ignored key would travel on to the parent
    // widgets.
    EXPECT_TRUE(QApplication::sendEvent(setup.view->listView(), &slash) && slash.isAccepted());
    EXPECT_EQ(setup.focus.currentContext(), FocusContext::searchField);

    // Typed into a text field, "/" is a character like any other.
    setup.focus.setFocus(FocusContext::itemList);
    field.setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
    QApplication::sendEvent(&field, &typed);
    EXPECT_EQ(field.text(), QStringLiteral("/"));
    EXPECT_EQ(setup.focus.currentContext(), FocusContext::itemList);
}

// Makes a small valid picture in memory, so the test needs no image file. The buffer writes
// straight into the byte array that is returned.
QByteArray pngBytes()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(FaviconStore, LoadsEachDomainOnceAndKeepsTheGlobeForNonImages)
{
    FixtureServer server;
    const QByteArray png = pngBytes();
    // Three kinds of answer by domain: a real picture, a server error, and a page of HTML in place
    // of an image for anything else.
    server.route("/s2/favicons", [&](const FixtureServer::Request &request) {
        FixtureServer::Response response;
        if (request.query.find("domain=png.test") != std::string::npos) {
            response.body = png.toStdString();
            response.contentType = "image/png";
        } else if (request.query.find("domain=broken.test") != std::string::npos) {
            response.status = 500;
            response.body = "oops";
        } else {
            response.body = "<html>not an icon</html>";
        }
        return response;
    });
    // Points the store at the local server before the first icon is asked for, so no request
    // leaves the machine.
    Settings::shared().setValue(QStringLiteral("faviconServiceURL"), server.origin());
    FaviconStore store;

    // The first call starts the request and returns a null icon straight away. The caller has to
    // ask again once it has loaded.
    EXPECT_TRUE(store.icon(QStringLiteral("png.test")).isNull());
    EXPECT_TRUE(store.icon(QStringLiteral("png.test")).isNull()); // in flight: no second request
    store.icon(QStringLiteral("html.test"));
    store.icon(QStringLiteral("broken.test"));
    store.icon(QString());
    // Waits for all three to finish, failures included, because the counts below are exact.
    ASSERT_TRUE(waitUntil([&] { return !store.isInflight(QStringLiteral("png.test")) && !store.isInflight(QStringLiteral("html.test"))
                                       && !store.isInflight(QStringLiteral("broken.test")); }));
    EXPECT_FALSE(store.icon(QStringLiteral("png.test")).isNull());
    // The version rises for the one picture that was loaded and not for the two failed answers.
    EXPECT_EQ(store.version(), 1);
    // One request each for the picture, the HTML and the error. The repeated call while loading
    // and the empty domain add none.
    EXPECT_EQ(server.requestCount("/s2/favicons"), 3); // none for the empty domain

    // A non-image answer is not remembered: the next showing asks again.
    EXPECT_TRUE(store.icon(QStringLiteral("html.test")).isNull());
    ASSERT_TRUE(waitUntil([&] { return !store.isInflight(QStringLiteral("html.test")); }));
    EXPECT_EQ(server.requestCount("/s2/favicons"), 4);

    // A stored domain cannot add query items or cut the address.
    const QUrl url = FaviconStore::requestURL(QStringLiteral("a.test&sz=1#x"));
    // Unescaped, the "&" would start a second "sz" and the "#" would cut off the rest as a
    // fragment. Here the whole text comes back as the domain, and "sz" keeps its single value.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("domain"), QUrl::FullyDecoded), QStringLiteral("a.test&sz=1#x"));
    EXPECT_EQ(QUrlQuery(url).allQueryItemValues(QStringLiteral("sz")), QStringList{QStringLiteral("64")});
    Settings::shared().setValue(QStringLiteral("faviconServiceURL"), QStringLiteral("file:///etc"));
    // A service address with the file scheme gives an invalid URL, so a changed setting can't turn
    // the icon request into a read from the disk.
    EXPECT_FALSE(FaviconStore::requestURL(QStringLiteral("a.test")).isValid());
    // Settings are shared between tests, so the address of the local server must not stay behind.
    Settings::shared().remove(QStringLiteral("faviconServiceURL"));
}

TEST(ItemRowDelegate, DetailLineFollowsTheSettings)
{
    ItemRowDelegate delegate;
    ItemRowModel model;
    model.capturedAt = hoursIn(1);
    model.tags = {QStringLiteral("a"), QStringLiteral("b")};
    model.sizeBytes = 2000;
    // Date format and time zone depend on the machine, so the expected text is worked out with the
    // same locale and in local time.
    const QString date = QLocale().toString(model.capturedAt.toLocalTime().date(), QLocale::ShortFormat);
    EXPECT_EQ(delegate.detailLine(model), date + QStringLiteral(" • a, b • 2.0 kB"));
    // Switching a part off must take its bullet away too, which is why the line has to equal the
    // bare date.
    delegate.setShown({.tags = false, .fileSizes = false});
    EXPECT_EQ(delegate.detailLine(model), date);
    delegate.setShown({});
    model.tags.clear();
    // The default settings show both parts again, but an item without tags leaves no gap: one
    // bullet between date and size, not two.
    EXPECT_EQ(delegate.detailLine(model), date + QStringLiteral(" • 2.0 kB"));
}

} // namespace
