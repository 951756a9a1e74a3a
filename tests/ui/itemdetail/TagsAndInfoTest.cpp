// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DetailSupport.h"

#include "Pellorin/ui/itemdetail/FlowLayout.h"
#include "Pellorin/ui/itemdetail/ItemInfoView.h"
#include "Pellorin/library/model/TagList.h"
#include "Pellorin/ui/itemdetail/TagEditorView.h"

#include <QJsonArray>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// --- Flow layout ---

TEST(FlowLayout, WrapsOnlyWhatWouldPassTheWidth)
{
    using P = QPoint;
    // Spacing is 8 and counts only between neighbours. For three 40 wide items in 100, the second
    // starts at 48 and ends at 88. The third would run from 96 to 136, so it starts a new row at y
    // = 20 + 8 = 28, and the height is 28 + 20 = 48. Two items of 46 give 46 + 8 + 46 = 100 and
    // still fit.
    const struct {
        const char *name;
        QList<QSize> sizes;
        int width;
        QList<QPoint> positions;
        int height;
    } cases[] = {
        {"nothing", {}, 100, {}, 0},
        {"third wraps", {{40, 20}, {40, 20}, {40, 20}}, 100, {P(0, 0), P(48, 0), P(0, 28)}, 48},
        {"ends exactly at the width", {{46, 20}, {46, 20}}, 100, {P(0, 0), P(54, 0)}, 20},
        {"oversized keeps its own row", {{150, 20}, {10, 20}}, 100, {P(0, 0), P(0, 28)}, 48},
        {"tallest sets the row", {{20, 20}, {20, 30}, {20, 25}, {90, 10}}, 100, {P(0, 0), P(28, 0), P(56, 0), P(0, 38)}, 48},
        {"no width offered: one per row", {{20, 10}, {20, 10}}, FlowLayout::unspecifiedWidth, {P(0, 0), P(0, 18)}, 28},
    };
    // In the "tallest" case the 30 high item sets the first row, so the next row starts at 30 + 8
    // = 38 and the total is 38 + 10 = 48. An item wider than the whole width is placed at x = 0
    // with no empty row before it.
    for (const auto &c : cases) {
        const FlowLayout::Arrangement placed = FlowLayout::arrange(c.sizes, c.width, 8);
        EXPECT_EQ(placed.positions, c.positions) << c.name;
        EXPECT_EQ(placed.sizes, c.sizes) << c.name << ": nothing shrinks";
        EXPECT_EQ(placed.height, c.height) << c.name;
    }
}

// Three 40 × 20 chips in a flow with 8 px spacing, on `host`.
QList<QWidget *> threeChips(QWidget &host, FlowLayout *&flow)
{
    // The host becomes the parent of the layout and of the chips, so it owns them all. The
    // pointers handed back are valid only as long as the host is.
    flow = new FlowLayout(8, &host);
    QList<QWidget *> chips;
    for (int i = 0; i < 3; ++i) {
        auto *chip = new QWidget(&host);
        // A bare QWidget has no size hint of its own. The fixed size is what gives the layout its
        // 40 × 20.
        chip->setFixedSize(40, 20);
        flow->addWidget(chip);
        chips << chip;
    }
    return chips;
}

TEST(FlowLayout, PlacesWidgetsAtTheirIdealSizes)
{
    QWidget host;
    FlowLayout *flow = nullptr;
    const QList<QWidget *> chips = threeChips(host, flow);
    EXPECT_EQ(flow->heightForWidth(100), 48);
    // Starting at 5, 5 shows that the rectangle's offset is added: the second chip is at 5 + 48 =
    // 53 and the wrapped third one at y = 5 + 28 = 33.
    flow->setGeometry(QRect(5, 5, 100, 48));
    EXPECT_EQ(chips.at(1)->geometry(), QRect(53, 5, 40, 20));
    EXPECT_EQ(chips.at(2)->geometry(), QRect(5, 33, 40, 20));
}

TEST(FlowLayout, RightToLeftRowsStartAtTheRightEdge)
{
    QWidget host;
    host.setLayoutDirection(Qt::RightToLeft);
    FlowLayout *flow = nullptr;
    const QList<QWidget *> chips = threeChips(host, flow);
    flow->setGeometry(QRect(5, 5, 100, 48));
    // The rectangle runs from 5 to 105. The first chip starts at 105 - 40 = 65, the second at 65 -
    // 8 - 40 = 17, and the third wraps and begins at 65 again, one row down.
    const QList<QRect> expected{QRect(65, 5, 40, 20), QRect(17, 5, 40, 20), QRect(65, 33, 40, 20)};
    for (qsizetype i = 0; i < chips.size(); ++i)
        EXPECT_EQ(chips.at(i)->geometry(), expected.at(i)) << i;
}

// --- Tag editor ---

TEST(TagEditor, AddingSplitsAtCommasTrimsAndAddsEachTagOnce)
{
    // Each part between commas is trimmed, and empty parts and repeats are dropped. Case matters,
    // so Tech and tech both stay. The last case adds "café" written with a combining accent to a
    // list that has the single-character form: the two count as the same tag, and the existing
    // spelling is kept.
    const struct {
        QStringList current;
        const char *input;
        QStringList result;
    } cases[] = {
        {{}, " news , Tech,, news ,tech,", {u"news"_s, u"Tech"_s, u"tech"_s}},
        {{u"a"_s}, ",,,", {u"a"_s}},
        {{u"a"_s}, "   ", {u"a"_s}},
        {{u"News"_s}, "news, New York", {u"News"_s, u"news"_s, u"New York"_s}},
        {{u"caf\u00e9"_s}, "cafe\u0301", {u"caf\u00e9"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TagList::added(c.current, QString::fromUtf8(c.input)), c.result) << c.input;
}

TEST(TagEditor, SuggestsTenOthersInCodePointOrder)
{
    // The second list holds the tags already in use. It removes a but not A, because case matters,
    // and the repeated b comes out once. Capital A sorts ahead of the small letters by its code
    // point.
    EXPECT_EQ(TagEditorView::suggestions({u"b"_s, u"A"_s, u"a"_s, u"c"_s, u"b"_s}, {u"a"_s}),
              (QStringList{u"A"_s, u"b"_s, u"c"_s}));
    QStringList fifteen;
    // Built from 15 down to 1, so the right order can come only from sorting. The zero padding
    // makes text order agree with number order, and tag11 to tag15 must be cut off.
    for (int i = 15; i >= 1; --i)
        fifteen << u"tag%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    QStringList firstTen;
    for (int i = 1; i <= 10; ++i)
        firstTen << u"tag%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(TagEditorView::suggestions(fifteen, {}), firstTen);
    // U+FF21 sorts before U+1F600 by code point, after it by UTF-16 unit.
    EXPECT_EQ(TagEditorView::suggestions({u"\U0001F600"_s, u"\uFF21"_s}, {}), (QStringList{u"\uFF21"_s, u"\U0001F600"_s}));
}

TEST(TagEditor, EditsAWorkingCopyAndSavesItWhole)
{
    DetailLibrary data;
    TestItem fields{1, u"Page"_s};
    // The repeated tag is deliberate: the editor counts it as two entries, but removing it by name
    // takes both away.
    fields.tags = {u"keep"_s, u"dup"_s, u"dup"_s};
    auto item = data.add(fields);
    TestItem other{2, u"Other"_s};
    other.tags = {u"zeta"_s, u"alpha"_s, u"keep"_s};
    data.add(other);

    TagEditorView editor(item);
    editor.show();
    EXPECT_EQ(editor.size(), QSize(500, 400));
    // The suggestions come from the other item, in sorted order. keep is left out because this
    // item already has it.
    EXPECT_EQ(editor.suggestedTags(), (QStringList{u"alpha"_s, u"zeta"_s}));
    EXPECT_EQ(editor.countLabel()->text(), u"3 tags"_s); // the English forms come from its catalogue
    EXPECT_FALSE(editor.addButton()->isEnabled());
    editor.input()->setText(u"  "_s);
    EXPECT_FALSE(editor.addButton()->isEnabled());

    editor.removeTag(u"dup"_s);
    EXPECT_EQ(editor.currentTags(), QStringList{u"keep"_s}) << "both entries go";
    EXPECT_EQ(editor.countLabel()->text(), u"1 tag"_s);
    editor.suggestionButton(u"zeta"_s)->click();
    // A suggestion in use stays on show but disabled. Removing the tag from the list makes it
    // available again.
    EXPECT_FALSE(editor.suggestionButton(u"zeta"_s)->isEnabled());
    editor.removeTag(u"zeta"_s);
    EXPECT_TRUE(editor.suggestionButton(u"zeta"_s)->isEnabled());
    // The trailing comma leaves an empty part that must not become a tag. Only new is added, as
    // its removal further down relies on.
    editor.input()->setText(u"new,"_s);
    editor.addButton()->click();
    EXPECT_TRUE(editor.input()->text().isEmpty());
    EXPECT_EQ(item->tags(), (QStringList{u"keep"_s, u"dup"_s, u"dup"_s})) << "nothing is written before Save";

    // Everything removed, saved: an empty list in the store and in meta.json.
    editor.removeTag(u"keep"_s);
    editor.removeTag(u"new"_s);
    EXPECT_TRUE(editor.emptyLabel()->isVisible());
    EXPECT_FALSE(editor.countLabel()->isVisible());
    const QDateTime before = item->updatedAt();
    editor.saveButton()->click();
    EXPECT_TRUE(item->tags().isEmpty());
    EXPECT_GT(item->updatedAt(), before);
    EXPECT_FALSE(item->hasChanges());
    const QJsonObject meta = data.meta(*item);
    // The key's presence is checked by itself, because reading a missing key also gives an empty
    // array and the next check alone would pass without it.
    ASSERT_TRUE(meta.contains(u"tags"_s));
    EXPECT_TRUE(meta.value(u"tags"_s).toArray().isEmpty());
}

// --- Information sheet ---

CaptureImageStats stats(int page, int visible, bool hiddenRemoved, int inlined, int extracted, int empty, bool removed = false)
{
    // Fills the fields by position so that the tables stay short. The order to remember is page,
    // visible, hidden removed, inlined, extracted, empty, removed.
    CaptureImageStats s;
    s.pageImages = page;
    s.visibleImages = visible;
    s.hiddenElementsRemoved = hiddenRemoved;
    s.inlinedImages = inlined;
    s.extractedImages = extracted;
    s.emptyImages = empty;
    s.imagesRemoved = removed;
    return s;
}

TEST(ItemInfo, SummarisesTheCapturedImages)
{
    // Removal at capture overrides all the counts. Once hidden elements were removed, the total is
    // the visible count: 7 of 8, and of 6 empty images the 12 - 8 = 4 hidden ones are taken off,
    // leaving 2. Without that step it is 7 of 12 with all 6 counted. A visible count of 0 falls
    // back to the page count, as in 4 of 5.
    const struct {
        CaptureImageStats stats;
        const char *summary;
    } cases[] = {
        {stats(9, 9, false, 9, 0, 0, true), "Removed at capture"},
        {stats(0, 0, false, 0, 0, 0), "None on the page"},
        {stats(0, 0, false, 0, 3, 0), "3 of 0 saved"},
        {stats(12, 8, true, 7, 5, 6), "7 of 8 saved \u00B7 2 could not be downloaded"},
        {stats(12, 8, false, 7, 5, 6), "7 of 12 saved \u00B7 6 could not be downloaded"},
        {stats(5, 0, true, 4, 0, 0), "4 of 5 saved"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ItemInfoView::imageSummary(c.stats), QString::fromUtf8(c.summary)) << c.summary;
}

TEST(ItemInfo, TellsACompressedPageOnlyFromItsFirst4096Bytes)
{
    TempFolder folder;
    // Overwrites the same snapshot.html for each check. The check for a missing page therefore has
    // to come before the first call.
    const auto page = [&](const QByteArray &content) {
        writeTestFile(folder.filePath(u"snapshot.html"_s), content);
        return ItemInfoView::isCompressedSnapshot(folder.path());
    };
    EXPECT_EQ(ItemInfoView::isCompressedSnapshot(folder.path()), std::nullopt) << "no page";
    EXPECT_EQ(page("<html><div id=\"wait\"></div><script>/* fflate */</script>"), true);
    EXPECT_EQ(page("<html><body>plain</body></html>"), false);
    // 4091 + 6 = 4097, so the marker ends one byte too late. With 4090 spaces in front it ends
    // exactly on byte 4096 and is found.
    EXPECT_EQ(page(QByteArray(4091, ' ') + "fflate" + QByteArray(10, ' ')), false) << "the marker ends past byte 4096";
    EXPECT_EQ(page(QByteArray(4090, ' ') + "fflate"), true) << "the marker's last byte is byte 4096";
    EXPECT_EQ(page(""), std::nullopt) << "empty";
    // The last character takes two bytes, and the limit keeps only its first. The part that was
    // read is then not valid UTF-8, so the answer is unknown, not false.
    EXPECT_EQ(page(QByteArray(4095, ' ') + "\xc3\xa9"), std::nullopt) << "the cut splits a character";
}

TEST(ItemInfo, ShowsCollectionsByTheirLastTwoNames)
{
    EXPECT_EQ(ItemInfoView::collectionDisplayName(u"Reading"_s), u"Reading"_s);
    EXPECT_EQ(ItemInfoView::collectionDisplayName(u"Work/Clients/Acme"_s), u"Clients \u203A Acme"_s);
    // The slashes at both ends produce empty names, which must not count among the last two.
    EXPECT_EQ(ItemInfoView::collectionDisplayName(u"/Research/Web/Archive/"_s), u"Web \u203A Archive"_s);
}

TEST(ItemInfo, ShowsTheCardsAndTheFolderDetails)
{
    DetailLibrary data;
    // This item has no tags or collections, so the Tags and Located In cards must be missing. The
    // second item has both.
    auto plain = data.add({1, u"Plain"_s});
    {
        ItemInfoView sheet(plain, data.clock.factory());
        sheet.show();
        EXPECT_EQ(sheet.size(), QSize(550, 650));
        EXPECT_EQ(sheet.cardTitles(), (QStringList{u"Overview"_s, u"Timeline"_s, u"Storage & Technical"_s, u"Statistics"_s}));
        EXPECT_EQ(sheet.rowValue(u"Location"_s), data.folderOf(*plain));
        EXPECT_FALSE(sheet.rowValue(u"Snapshot"_s)) << "no snapshot.html";
        EXPECT_FALSE(sheet.rowValue(u"Images"_s)) << "no capture.json";
    }

    TestItem fields{2, u"Full"_s};
    fields.tags = {u"t"_s};
    fields.collections = {u"Work/Clients/Acme"_s};
    auto full = data.add(fields);
    const QString folder = data.folderOf(*full);
    // All three files are written before the sheet is built, since the Snapshot, Images and Files
    // rows describe what the folder holds at that point.
    ASSERT_TRUE(FileStructureManager::shared().writeMetadata(*full));
    writeTestFile(folder + u"/snapshot.html"_s, "<html>plain</html>");
    ASSERT_TRUE(stats(12, 8, true, 7, 5, 6).write(folder));
    ItemInfoView sheet(full, data.clock.factory());
    sheet.show();
    EXPECT_EQ(sheet.cardTitles(), (QStringList{u"Overview"_s, u"Timeline"_s, u"Storage & Technical"_s, u"Tags"_s,
                                               u"Located In"_s, u"Statistics"_s}));
    EXPECT_EQ(sheet.rowValue(u"Snapshot"_s), u"Plain HTML"_s);
    EXPECT_EQ(sheet.rowValue(u"Images"_s), u"7 of 8 saved \u00B7 2 could not be downloaded"_s);
    EXPECT_EQ(sheet.rowValue(u"Files"_s), u"3"_s) << "meta.json, snapshot.html, capture.json";

    // Rows filled in as the sheet comes up get their full height; the cards scroll instead.
    EXPECT_TRUE(waitUntil([&] {
        const auto rows = sheet.findChildren<QWidget *>(u"infoRow"_s);
        // The check for an empty list is needed because all_of is true for no rows, and the wait
        // would then end before the rows exist.
        return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](const QWidget *row) {
            return row->isVisible() && row->width() <= 550 && row->height() >= row->heightForWidth(row->width());
        });
    })) << "rows squeezed";

    // The copy mark goes 2 s after the first of two quick copies.
    sheet.copyButton()->click();
    data.clock.advance(std::chrono::milliseconds(1000));
    sheet.copyButton()->click();
    EXPECT_EQ(sheet.copyButton()->property("symbol").toString(), u"checkmark"_s);
    data.clock.advance(std::chrono::milliseconds(1000));
    // The clock is at 2000 ms, with copies made at 0 and 1000. A second copy that restarted the
    // wait would keep the mark until 3000.
    EXPECT_FALSE(sheet.copiedToClipboard());
}

} // namespace
