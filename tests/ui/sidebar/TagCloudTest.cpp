// SPDX-License-Identifier: AGPL-3.0-or-later
// Tag counting on a real temporary store, the cloud's chips and clicks,
// and the hex colours the chips are drawn with.
#include "SidebarTestLibrary.h"

#include "Pellorin/ui/sidebar/HexColor.h"
#include "Pellorin/ui/sidebar/TagCloudView.h"
#include "Pellorin/ui/sidebar/TagCountsStore.h"

#include "QtPrinters.h"

#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using Counts = QList<std::pair<QString, int>>;

// Saves an item that has tags but no folder on disk. The number is padded into the uuid, so each
// call in a test needs its own n. A failed assertion leaves only this helper, and the calling test
// goes on.
void addTagged(SidebarTestLibrary &library, int n, const QStringList &tags)
{
    auto item = std::make_shared<Item>(QStringLiteral("7A6B0000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')),
                                       QStringLiteral("https://example.org/%1").arg(n), std::nullopt,
                                       QStringLiteral("Page %1").arg(n), QStringList(), QStringLiteral("example.org"),
                                       QDateTime(QDate(2025, 2, 3), QTime(4, 5), QTimeZone::utc()), tags);
    library.container->mainContext().insert(item);
    ASSERT_TRUE(library.container->mainContext().save());
}

} // namespace

TEST(TagCountsStore, CountsEveryTagOnceAContainerIsGivenAndOnlyOnceForTheSameOne)
{
    SidebarTestLibrary library;
    addTagged(library, 1, {"Travel", "food", "food"}); // the same tag twice counts twice
    addTagged(library, 2, {"travel", "Food"});
    addTagged(library, 3, {"alpha"});
    // Built after the items are saved, so that the first count already covers them. One spy sees a
    // count begin and the other sees its result.
    TagCountsStore store(library.clock.factory());
    QSignalSpy started(&store, &TagCountsStore::recountStarted);
    QSignalSpy published(&store, &TagCountsStore::tagCountsChanged);

    store.scheduleRecount(false); // no container yet: nothing
    EXPECT_EQ(started.size(), 0);
    store.setContainer(library.container);
    store.setContainer(library.container);
    EXPECT_EQ(started.size(), 1); // at once, without the quiet period
    // The result arrives later through the event loop. The limit is real time and does not depend
    // on the manual clock.
    ASSERT_TRUE(published.wait(5000));
    const Counts counts = store.tagCounts();
    // Five tags, as spellings stay apart: alpha, food, Food, Travel and travel.
    ASSERT_EQ(counts.size(), 5);
    EXPECT_EQ(counts.at(0), std::make_pair(QStringLiteral("alpha"), 1));
    // Letter case is ignored in the order but never merges tags.
    const QSet<QString> foods{counts.at(1).first, counts.at(2).first};
    // Which of the two spellings comes first is left open, so each pair is compared as a set. The
    // loop below then finds 2 for food, from the repeated tag of item 1, and 1 for Food, from item
    // 2.
    EXPECT_EQ(foods, (QSet<QString>{"food", "Food"}));
    for (int i : {1, 2})
        EXPECT_EQ(counts.at(i).second, counts.at(i).first == "food" ? 2 : 1);
    const QSet<QString> travels{counts.at(3).first, counts.at(4).first};
    EXPECT_EQ(travels, (QSet<QString>{"Travel", "travel"}));
}

TEST(TagCountsStore, ABurstOfSavesGivesOneCountAfterTheQuietPeriod)
{
    SidebarTestLibrary library;
    TagCountsStore store(library.clock.factory());
    store.setContainer(library.container);
    QSignalSpy published(&store, &TagCountsStore::tagCountsChanged);
    // An empty library publishes a result as well. Waiting for it keeps the first count out of the
    // checks that follow.
    ASSERT_TRUE(published.wait(5000));
    EXPECT_TRUE(store.tagCounts().isEmpty());

    QSignalSpy started(&store, &TagCountsStore::recountStarted);
    // The saves fall at 0, 100 and 200 ms, and the clock stands at 300 after the loop. The count
    // starts at 600, which is 400 ms after the last save. A period measured from the first save
    // would have ended at 400 already, so each save must restart it.
    for (int n = 1; n <= 3; ++n) {
        addTagged(library, n, {QStringLiteral("t%1").arg(n)});
        library.clock.advance(100ms);
    }
    EXPECT_EQ(started.size(), 0);
    library.clock.advance(299ms);
    EXPECT_EQ(started.size(), 0);
    library.clock.advance(1ms);
    EXPECT_EQ(started.size(), 1);
    ASSERT_TRUE(waitUntil([&] { return store.tagCounts().size() == 3; }));

    // A count overtaken by a newer schedule publishes nothing: only the last one lands.
    published.clear();
    addTagged(library, 4, {QStringLiteral("late")});
    // Runs out the quiet period and so starts a count. The next line overtakes it before the event
    // loop gets a turn to deliver its result.
    library.clock.advance(400ms);
    store.scheduleRecount(false);
    ASSERT_TRUE(waitUntil([&] { return store.tagCounts().size() == 4; }));
    // Gives a second result the chance to arrive, as otherwise the check for exactly one could
    // pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(published.size(), 1);
}

TEST(TagCloud, ChipSizesCountsAndClicks)
{
    struct Size {
        int count;
        int maxCount;
        int points;
    };
    // Sizes run from 11 to 14 points and do not grow in step with the count: 25 of 100 would give
    // about 12 on a straight line, but 13 is expected. With a largest count of 1 or 0 there is no
    // range to scale, and the chip gets 12.
    for (const Size &size : {Size{1, 100, 11}, Size{100, 100, 14}, Size{25, 100, 13}, Size{1, 1, 12}, Size{0, 0, 12}})
        EXPECT_EQ(TagChipDelegate::fontPointSize(size.count, size.maxCount), size.points) << size.count << "/" << size.maxCount;

    TagCloudView cloud;
    cloud.resize(240, 300);
    cloud.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cloud));
    EXPECT_TRUE(cloud.emptyLabel()->isVisible());
    EXPECT_EQ(cloud.emptyLabel()->text(), QStringLiteral("No tags yet"));

    // The first tag looks like markup on purpose: it has to come back unchanged as the chosen tag
    // further down.
    cloud.setTagCounts({{"<b>bold</b>", 1}, {"news", 100}});
    EXPECT_FALSE(cloud.emptyLabel()->isVisible());
    EXPECT_TRUE(cloud.listView()->isVisible());
    QList<std::optional<QString>> chosen;
    QObject::connect(&cloud, &TagCloudView::tagSelected, [&](const std::optional<QString> &tag) { chosen << tag; });
    const QModelIndex news = cloud.model()->index(1);
    // visualRect() is given in the viewport's coordinates, so the click goes to the viewport and
    // not to the list itself.
    QTest::mouseClick(cloud.listView()->viewport(), Qt::LeftButton, {}, cloud.listView()->visualRect(news).center());
    EXPECT_EQ(cloud.selectedTag(), QStringLiteral("news"));
    EXPECT_TRUE(news.data(TagCloudModel::selectedRole).toBool());
    cloud.tagClicked(QStringLiteral("news"));
    cloud.tagClicked(QStringLiteral("<b>bold</b>"));
    // The second click on news takes the choice back and is reported as no tag. Clicking another
    // tag then chooses that one.
    EXPECT_EQ(chosen, (QList<std::optional<QString>>{QStringLiteral("news"), std::nullopt, QStringLiteral("<b>bold</b>")}));

    // Thousands of tags stay within the cloud's height and scroll.
    Counts many;
    for (int i = 0; i < 2000; ++i)
        many.append({QStringLiteral("tag%1").arg(i), 1 + i % 7});
    cloud.setTagCounts(many);
    EXPECT_LE(cloud.listView()->height(), TagCloudView::maximumCloudHeight);
    EXPECT_GT(cloud.listView()->height(), 0);
    // With more room the cloud grows into it; whatever its height, no row of chips is cut.
    const auto wholeRows = [&] {
        QListView *list = cloud.listView();
        for (int row = 0; row < cloud.model()->rowCount(); ++row) {
            const QRect chip = list->visualRect(cloud.model()->index(row));
            // A chip is cut when it starts inside the viewport but ends below it. bottom() is the
            // last row of pixels inside the chip: with top 0 and height 20 it is 19, which fits a
            // viewport of 20 but not one of 19. Chips that start below the viewport are merely
            // scrolled out of sight.
            if (chip.top() < list->viewport()->height() && chip.bottom() >= list->viewport()->height())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(wholeRows());
    cloud.setRoom(300);
    EXPECT_GT(cloud.listView()->height(), TagCloudView::maximumCloudHeight);
    EXPECT_LE(cloud.listView()->height(), 300);
    EXPECT_TRUE(wholeRows());
    // A few tags take only the rows they need.
    cloud.setTagCounts({{"news", 2}, {"local", 1}});
    // The room of 300 set above still applies, so the height is bounded by it but does not fill
    // it.
    EXPECT_LT(cloud.listView()->height(), 80);
}

TEST(LibrarySidebar, TheTagCloudCountsTheLibraryAndAClickNarrowsTheList)
{
    SidebarTestLibrary library;
    addTagged(library, 1, {"news", "local"});
    addTagged(library, 2, {"news"});
    LibrarySidebar sidebar(library.environment());
    sidebar.resize(260, 600);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    // The sidebar counts by itself once it has its container, and the result arrives later. Two
    // rows stand for news and local.
    ASSERT_TRUE(waitUntil([&] { return sidebar.tagCloud()->model()->rowCount() == 2; }));
    // Set first so that the click has a filter to replace: choosing a tag goes back to all items.
    sidebar.setSelectedFilter(SidebarFilter::favorites);
    sidebar.tagCloud()->tagClicked(QStringLiteral("news"));
    EXPECT_EQ(sidebar.scope().tag, QStringLiteral("news"));
    EXPECT_EQ(sidebar.scope().filter, SidebarFilter::allItems);
    // A later save is counted after the quiet period.
    addTagged(library, 3, {"sport"});
    // Uses the store's own constant, so the test still holds if the delay is changed.
    library.clock.advance(TagCountsStore::recountDelay);
    ASSERT_TRUE(waitUntil([&] { return sidebar.tagCloud()->model()->rowCount() == 3; }));
    // The tag is still chosen after the recount, which is why this click clears it and does not
    // choose it anew.
    sidebar.tagCloud()->tagClicked(QStringLiteral("news"));
    EXPECT_EQ(sidebar.scope().tag, std::nullopt);
}

TEST(HexColor, ReadsThreeSixAndEightDigitsAndFallsBackOtherwise)
{
    struct Case {
        QString hex;
        int r, g, b, a;
    };
    // Three digits are doubled, so F becomes FF. Eight digits put alpha first: 80FF0000 is red 255
    // with alpha 128. Surrounding blanks and a leading # are dropped. Other lengths give the
    // fallback 1, 1, 0, 1. The length alone picks the layout: GGGGGG counts as six digits and
    // reads as opaque black, and 0x1234 also has six characters and reads as 001234.
    const Case cases[] = {
        {"FFF", 255, 255, 255, 255},  {"80FF0000", 255, 0, 0, 128}, {"464646", 70, 70, 70, 255},
        {"#464646", 70, 70, 70, 255}, {" 464646 ", 70, 70, 70, 255}, {"12345", 1, 1, 0, 1},
        {"", 1, 1, 0, 1},             {"GGGGGG", 0, 0, 0, 255},      {"0x1234", 0, 0x12, 0x34, 255},
    };
    for (const Case &test : cases) {
        const QColor color = colorFromHex(test.hex);
        // Checked on its own, because red() and its companions also answer for colours held in
        // another form.
        EXPECT_EQ(color.spec(), QColor::Rgb);
        // Compared as one array, so that a failure shows the four channels together.
        EXPECT_EQ((std::array<int, 4>{color.red(), color.green(), color.blue(), color.alpha()}),
                  (std::array<int, 4>{test.r, test.g, test.b, test.a}))
            << qPrintable(test.hex);
    }
}
