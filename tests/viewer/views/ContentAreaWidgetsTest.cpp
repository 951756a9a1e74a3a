// SPDX-License-Identifier: AGPL-3.0-or-later
// The content area's widgets without a web engine: the view model, the viewer
// modes and their switcher, back/forward, the centred cluster layout, and the
// content tabs over stand-in viewers.
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/views/BackForwardControls.h"
#include "Pellorin/viewer/views/CenteredClusterLayout.h"
#include "Pellorin/viewer/views/ChevronButton.h"
#include "Pellorin/viewer/views/ItemContentTabView.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderTypographyControls.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ViewerModeControls.h"
#include "Pellorin/viewer/views/ViewerModeSwitcher.h"
#include "platform/objectstore/ModelContainer.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using enum SnapshotType;

// Writes a mode as its title, with a plus sign when it carries the disclosure chevron, so one list
// comparison checks the titles, their order and the chevron. A Saved Reader with the chevron
// becomes "Saved Reader+".
QStringList titles(const QList<ViewerMode> &modes)
{
    QStringList out;
    for (const ViewerMode &mode : modes)
        out.append(mode.title + (mode.hasDisclosure ? QStringLiteral("+") : QString()));
    return out;
}

// The store keeps its file in the temporary folder, so the folder has to outlive the store. A
// failed open gives null, which callers assert on before they insert anything.
std::shared_ptr<ModelContainer> openStore(const TempFolder &folder)
{
    auto opened = ModelContainer::open(
        Schema(QStringLiteral("1.0.0"), {&Item::entityDescription(), &Snapshot::entityDescription()}),
        ModelConfiguration::file(folder.filePath(QStringLiteral("Model.sqlite"))));
    return opened ? *opened : nullptr;
}

// The version flags are set before the insert, so the item enters the main context complete. Tests
// change the same flags later to play a conversion.
std::shared_ptr<Item> makeItem(ModelContainer &store, const QString &uuid, bool html, bool markdown)
{
    auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/") + uuid, std::nullopt, QStringLiteral("Title"),
                                       QStringList{}, QStringLiteral("example.org"),
                                       QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()), QStringList{});
    item->setHasHtmlFormat(html);
    item->setHasMarkdownFormat(markdown);
    store.mainContext().insert(item);
    return item;
}

} // namespace

// All eight combinations of the three flags. The reader flag changes the list in just one case,
// when both saved versions exist: then the Reader is listed on request. With Markdown alone it is
// left out even when asked for, and without Markdown it is listed regardless.
TEST(ViewerModes, TheTableOfModesFollowsTheVersionsAndTheReaderFlag)
{
    struct Case {
        bool html, markdown, reader;
        QStringList expected;
    };
    const Case cases[] = {
        {true, true, true, {u"Saved"_qs, u"Saved Reader+"_qs, u"Reader"_qs, u"Live"_qs}},
        {true, true, false, {u"Saved"_qs, u"Saved Reader+"_qs, u"Live"_qs}},
        {true, false, false, {u"Saved"_qs, u"Reader"_qs, u"Live"_qs}},
        {true, false, true, {u"Saved"_qs, u"Reader"_qs, u"Live"_qs}},
        {false, true, true, {u"Saved Reader"_qs, u"Live"_qs}},
        {false, true, false, {u"Saved Reader"_qs, u"Live"_qs}},
        {false, false, true, {u"Reader"_qs, u"Live"_qs}},
        {false, false, false, {u"Reader"_qs, u"Live"_qs}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(viewerModes(c.html, c.markdown, c.reader)), c.expected) << c.html << c.markdown << c.reader;

    // titles() drops the format and the symbol, so the four modes are compared once more as whole
    // values.
    const QList<ViewerMode> all = viewerModes(true, true, true);
    EXPECT_EQ(all[0], (ViewerMode{html, u"archivebox"_qs, u"Saved"_qs, false}));
    EXPECT_EQ(all[1], (ViewerMode{markdown, u"doc.plaintext"_qs, u"Saved Reader"_qs, true}));
    EXPECT_EQ(all[2], (ViewerMode{article, u"doc.text"_qs, u"Reader"_qs, false}));
    EXPECT_EQ(all[3], (ViewerMode{live, u"wifi"_qs, u"Live"_qs, false}));
    // Both modes are titled Saved Reader, but the second comes from an item without a saved page
    // and so has no chevron. The hash has to tell them apart.
    EXPECT_NE(qHash(all[1]), qHash(viewerModes(false, true, false)[0])) << "the disclosure is part of a mode";
}

TEST(ItemDetailViewModel, StartsOnTheSavedPageAndNotifiesOnlyRealChanges)
{
    ItemDetailViewModel model;
    EXPECT_EQ(model.selectedFormat(), html);
    EXPECT_FALSE(model.showingInfoView());
    EXPECT_FALSE(model.exportErrorMessage());
    EXPECT_FALSE(model.showingExportError());
    EXPECT_FALSE(model.readerRevealed());

    // One spy per field, attached after the initial values are read, so that a setter which also
    // notifies for another field is caught.
    QSignalSpy format(&model, &ItemDetailViewModel::selectedFormatChanged);
    QSignalSpy info(&model, &ItemDetailViewModel::showingInfoViewChanged);
    QSignalSpy error(&model, &ItemDetailViewModel::exportErrorMessageChanged);
    QSignalSpy alert(&model, &ItemDetailViewModel::showingExportErrorChanged);
    QSignalSpy revealed(&model, &ItemDetailViewModel::readerRevealedChanged);

    // Each setter gets the value its field already has. The counts are summed because a single
    // signal from any of the five would be wrong.
    model.setSelectedFormat(html);
    model.setShowingInfoView(false);
    model.setExportErrorMessage(std::nullopt);
    model.setShowingExportError(false);
    model.setReaderRevealed(false);
    EXPECT_EQ(format.count() + info.count() + error.count() + alert.count() + revealed.count(), 0);

    // The error text is set three times but changes twice: none to "Disk full" counts, the repeat
    // does not, and "Other" counts again.
    model.setSelectedFormat(markdown);
    model.setExportErrorMessage(u"Disk full"_qs);
    model.setExportErrorMessage(u"Disk full"_qs);
    model.setExportErrorMessage(u"Other"_qs);
    model.setReaderRevealed(true);
    EXPECT_EQ(format.count(), 1);
    EXPECT_EQ(format.first().first().value<SnapshotType>(), markdown);
    EXPECT_EQ(error.count(), 2) << "from none to a text, and to another text";
    EXPECT_EQ(revealed.count(), 1);
    EXPECT_EQ(info.count() + alert.count(), 0) << "each field notifies only its own observers";
}

class SwitcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without an animation the row reaches its end state at once, so the tests can read
        // colours, opacities and positions right after a change.
        switcher.setAnimationDuration(0);
        switcher.show();
    }
    // The header's inputs for an item with the given versions.
    void feed(bool hasHTML, bool hasMarkdown)
    {
        // The switcher is told its modes from outside, and the reader flag is read from it at the
        // moment of feeding. That is why the tests feed again after each toggle before they look
        // at the list.
        switcher.setCanCollapse(hasHTML && hasMarkdown);
        switcher.setModes(viewerModes(hasHTML, hasMarkdown, switcher.isReaderOpen()));
        // Qt would otherwise lay the row out on a later event; activating the layout makes sizes
        // and positions valid before feed() returns.
        switcher.layout()->activate();
    }
    QStringList shown() const { return titles(switcher.modes()); }

    // Declared before the switcher, which keeps using it: members are built in this order and
    // destroyed in reverse, so the model outlives its user.
    ItemDetailViewModel model;
    ViewerModeSwitcher switcher{&model};
};

TEST_F(SwitcherTest, TheChevronRevealsTheReaderWithoutSelectingItAndHidesIt)
{
    feed(true, true);
    ASSERT_EQ(shown(), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Live"_qs}));
    // The chevron points right while the Reader is hidden and left while it is shown; its tool tip
    // and accessible name say what a click would do next.
    ChevronButton *chevron = switcher.readerDisclosure();
    ASSERT_TRUE(chevron);
    EXPECT_EQ(chevron->direction(), ChevronButton::Direction::right);
    EXPECT_EQ(chevron->toolTip(), u"Show Reader"_qs);
    EXPECT_EQ(chevron->accessibleName(), u"Show Reader"_qs);

    chevron->click();
    feed(true, true);
    EXPECT_EQ(shown(), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Reader"_qs, u"Live"_qs}));
    // Revealing adds the Reader to the row but leaves the saved page selected.
    EXPECT_EQ(model.selectedFormat(), html);
    // Asked for again because feed() has handed the switcher a new list of modes since the last
    // look.
    chevron = switcher.readerDisclosure();
    EXPECT_EQ(chevron->direction(), ChevronButton::Direction::left);
    EXPECT_EQ(chevron->accessibleName(), u"Hide Reader"_qs);

    // Selecting the Reader and closing the disclosure lands on Saved Reader.
    switcher.segmentButton(article)->click();
    EXPECT_EQ(model.selectedFormat(), article);
    EXPECT_TRUE(switcher.segmentButton(article)->isChecked());
    EXPECT_FALSE(switcher.segmentButton(html)->isChecked());
    // The Reader is about to leave the row while it is selected, so the selection has to go to a
    // mode that remains.
    switcher.readerDisclosure()->click();
    feed(true, true);
    EXPECT_EQ(model.selectedFormat(), markdown);
    EXPECT_FALSE(model.readerRevealed());
    EXPECT_EQ(shown(), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Live"_qs}));
}

// The test does not set the revealed flag before the list is checked: the Reader being selected is
// enough for the switcher to report it open when Markdown arrives, so the tab in use does not
// vanish from the row.
TEST_F(SwitcherTest, AReaderShownWhenMarkdownArrivesStaysListedUntilClosed)
{
    feed(true, false);
    model.setSelectedFormat(article);
    EXPECT_FALSE(switcher.readerDisclosure()) << "no chevron without both versions";
    feed(true, true);
    EXPECT_EQ(shown(), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Reader"_qs, u"Live"_qs}));
    ASSERT_TRUE(switcher.readerDisclosure());
    EXPECT_EQ(switcher.readerDisclosure()->direction(), ChevronButton::Direction::left);
    // The chevron belongs to the Saved Reader segment while the selection is on the Reader, so it
    // must not have the white used on the accent. After the toggle below the selection is on its
    // own segment and it turns white.
    EXPECT_NE(switcher.readerDisclosure()->effectiveColor(), QColor(Qt::white)) << "not on the selection";

    switcher.toggleReader();
    feed(true, true);
    EXPECT_EQ(model.selectedFormat(), markdown);
    EXPECT_EQ(shown(), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Live"_qs}));
    EXPECT_EQ(switcher.readerDisclosure()->effectiveColor(), QColor(Qt::white)) << "on the accent of Saved Reader";

    // The flag is set, yet an item without a saved page has neither a Reader entry nor a chevron,
    // since there is no second version to switch between.
    model.setReaderRevealed(true);
    feed(false, true);
    EXPECT_EQ(shown(), (QStringList{u"Saved Reader"_qs, u"Live"_qs}));
    EXPECT_FALSE(switcher.readerDisclosure());
}

TEST_F(SwitcherTest, DividersHideBesideTheSelectionAndKeepTheRowWidth)
{
    model.setReaderRevealed(true);
    model.setSelectedFormat(markdown);
    feed(true, true);
    ASSERT_EQ(shown().size(), 4);
    // Four segments have three dividers, and a divider is hidden when it touches the selected
    // segment. Saved Reader is the second segment, so the first two dividers are at 0 and the one
    // between Reader and Live is at 1.
    EXPECT_EQ(switcher.dividerOpacities(), (QList<qreal>{0, 0, 1}));
    const int width = switcher.sizeHint().width();
    const QRectF selection = switcher.selectionRect();
    EXPECT_FALSE(selection.isEmpty());

    // No feed() here: the switcher follows the model's selection by itself. Live is the last
    // segment and touches just the third divider. The dividers change opacity and keep their
    // space, so the width must equal the one taken before.
    model.setSelectedFormat(live);
    EXPECT_EQ(switcher.dividerOpacities(), (QList<qreal>{1, 1, 0}));
    EXPECT_EQ(switcher.sizeHint().width(), width);
    EXPECT_GT(switcher.selectionRect().x(), selection.x());

    // A viewer not offered: nothing highlighted, every divider shown.
    model.setSelectedFormat(pdf);
    EXPECT_EQ(switcher.dividerOpacities(), (QList<qreal>{1, 1, 1}));
    EXPECT_TRUE(switcher.selectionRect().isEmpty());
    for (SnapshotType format : {html, markdown, article, live})
        EXPECT_FALSE(switcher.segmentButton(format)->isChecked());
}

// The controls watch the item itself: after setItem() a changed flag alone must rebuild the list
// of modes, and a changed selection alone must point back and forward at the new tab.
TEST(ViewerModeControls, FollowTheItemsVersionsAndDriveTheSelectedTab)
{
    TempFolder folder;
    auto store = openStore(folder);
    ASSERT_TRUE(store);
    auto item = makeItem(*store, u"A"_qs, true, false);
    ItemDetailViewModel model;
    ReaderNavigationState navState;
    ViewerModeControls controls(&model, &navState);
    controls.switcher()->setAnimationDuration(0);
    controls.setItem(item);
    EXPECT_EQ(titles(controls.switcher()->modes()), (QStringList{u"Saved"_qs, u"Reader"_qs, u"Live"_qs}));
    // The second version brings the chevron and takes the Reader off the row, as it has been
    // neither revealed nor selected.
    item->setHasMarkdownFormat(true);
    EXPECT_EQ(titles(controls.switcher()->modes()), (QStringList{u"Saved"_qs, u"Saved Reader+"_qs, u"Live"_qs}));
    model.setSelectedFormat(live);
    EXPECT_EQ(controls.backForward()->tab(), live);
}

TEST(BackForwardControls, ShowAndEnableByTheirTabsPairAndActOnTheirOwnTab)
{
    struct Case {
        std::optional<ReaderNavigationState::BackForward> pair;
        bool shown, back, forward;
    };
    // No pair at all and a pair with both directions off look the same to the user: the controls
    // are hidden. One possible direction is enough to show both buttons, with the other one
    // disabled.
    const Case cases[] = {
        {std::nullopt, false, false, false},
        {ReaderNavigationState::BackForward{false, false}, false, false, false},
        {ReaderNavigationState::BackForward{true, false}, true, true, false},
        {ReaderNavigationState::BackForward{false, true}, true, false, true},
        {ReaderNavigationState::BackForward{true, true}, true, true, true},
    };
    for (const Case &c : cases) {
        ReaderNavigationState navState;
        QWidget window;
        auto *controls = new BackForwardControls(&navState, markdown, &window);
        // With no fade, isVisible() agrees with isShowing() immediately. The window is shown as
        // well, because a child of a hidden window is not visible whatever its own state.
        controls->setFadeDuration(0);
        window.show();
        // The HTML tab can go both ways in every round. Controls for the Markdown tab that looked
        // at the wrong pair would show up in the first two rows.
        navState.setBackForward(ReaderNavigationState::BackForward{true, true}, html);
        navState.setBackForward(c.pair, markdown);
        EXPECT_EQ(controls->isShowing(), c.shown);
        EXPECT_EQ(controls->isVisible(), c.shown);
        EXPECT_EQ(controls->backButton()->isEnabled(), c.back);
        EXPECT_EQ(controls->forwardButton()->isEnabled(), c.forward);
    }

    // The object names let other code find the buttons; the accessible name and the tool tip carry
    // the same word.
    ReaderNavigationState navState;
    BackForwardControls controls(&navState, live);
    EXPECT_EQ(controls.backButton()->objectName(), u"viewerBackButton"_qs);
    EXPECT_EQ(controls.forwardButton()->objectName(), u"viewerForwardButton"_qs);
    EXPECT_EQ(controls.backButton()->accessibleName(), u"Back"_qs);
    EXPECT_EQ(controls.backButton()->toolTip(), u"Back"_qs);
    EXPECT_EQ(controls.forwardButton()->accessibleName(), u"Forward"_qs);
    EXPECT_EQ(controls.forwardButton()->toolTip(), u"Forward"_qs);
}

TEST(BackForwardControls, FadeOutBeforeTheyHide)
{
    ReaderNavigationState navState;
    QWidget window;
    auto *controls = new BackForwardControls(&navState, html, &window);
    // Long enough that the fade is still running at the two checks after the pair is taken away.
    // No event loop runs between them and setBackForward(), so they see the state at the fade's
    // start.
    controls->setFadeDuration(50);
    window.show();
    navState.setBackForward(ReaderNavigationState::BackForward{true, false}, html);
    ASSERT_TRUE(waitUntil([&] { return controls->isVisible(); }));
    navState.setBackForward(std::nullopt, html);
    // isShowing() tells the target state and flips at once, while the widget stays visible until
    // the fade has ended.
    EXPECT_FALSE(controls->isShowing());
    EXPECT_TRUE(controls->isVisible()) << "still fading";
    EXPECT_TRUE(waitUntil([&] { return !controls->isVisible(); }));
}

namespace {

// A child of a known ideal size.
class Box : public QWidget
{
public:
    explicit Box(QSize ideal) : m_ideal(ideal) {}
    // The ideal size that the layout asks its children for.
    QSize sizeHint() const override { return m_ideal; }

private:
    QSize m_ideal;
};

} // namespace

TEST(CenteredClusterLayout, CentresTheMiddleChildWhileThereIsRoom)
{
    struct Case {
        int width;
        int trailingX, centreX, leadingWidth;
    };
    // At 600 the trailing box starts at 600-100=500, the middle one at (600-150)/2=225, and the
    // leading one gets 225-12=213. At 300 centring would give 75 and end at 225, past the limit of
    // 200-12=188, so the middle box moves to 188-150=38 and 26 is left. At 200 that sum is
    // negative, so it stops at 0 and the leading box has no width.
    const Case cases[] = {{600, 500, 225, 213}, {300, 200, 38, 26}, {200, 100, 0, 0}};
    for (const Case &c : cases) {
        QWidget row;
        auto *layout = new CenteredClusterLayout(12, &row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *leading = new Box({200, 30});
        auto *centre = new Box({150, 20});
        auto *trailing = new Box({100, 24});
        layout->addWidget(leading);
        layout->addWidget(centre);
        layout->addWidget(trailing);
        layout->setGeometry(QRect(0, 0, c.width, 40));
        // Trailing and middle boxes keep their ideal size and are centred in the height of 40:
        // (40-24)/2=8 and (40-20)/2=10. The leading box takes the full height.
        EXPECT_EQ(trailing->geometry(), QRect(c.trailingX, 8, 100, 24)) << c.width;
        EXPECT_EQ(centre->geometry(), QRect(c.centreX, 10, 150, 20)) << c.width;
        EXPECT_EQ(leading->geometry(), QRect(0, 0, c.leadingWidth, 40)) << c.width;
        // The row takes the width it is offered and the height of its tallest child, 30. Without
        // an offer it asks for 200+150+100 plus two gaps of 12, which is 474.
        EXPECT_EQ(layout->sizeThatFits(c.width), QSize(c.width, 30));
        EXPECT_EQ(layout->sizeThatFits(std::nullopt), QSize(474, 30)) << "ideal widths and two gaps";
    }
}

TEST(CenteredClusterLayout, LaysOutNothingWithoutExactlyThreeChildren)
{
    for (int children : {2, 4}) {
        QWidget row;
        auto *layout = new CenteredClusterLayout(12, &row);
        QList<Box *> boxes;
        for (int i = 0; i < children; ++i) {
            boxes.append(new Box({100, 20}));
            // A geometry the layout would not produce, so that any attempt to place the box shows.
            boxes.last()->setGeometry(7, 7, 1, 1);
            layout->addWidget(boxes.last());
        }
        layout->setGeometry(QRect(0, 0, 600, 40));
        EXPECT_EQ(layout->sizeHint(), QSize(0, 0)) << children;
        for (Box *box : boxes)
            EXPECT_EQ(box->geometry(), QRect(7, 7, 1, 1)) << children;
    }
}

// ----- content tabs over stand-in viewers -----

namespace {

class ContentTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = openStore(folder);
        ASSERT_TRUE(store);
        // Viewers that need just the item share one kind of factory. The reader has its own below
        // because it is also given a callback for showing the saved page.
        for (SnapshotType tab : {html, markdown, live}) {
            tabs.setViewerFactory(tab, [this, tab](const std::shared_ptr<Item> &item, ReaderNavigationState *, QWidget *parent) {
                return stub(tab, item, parent);
            });
        }
        tabs.setReaderFactory([this](const std::shared_ptr<Item> &item, ReaderNavigationState *, std::function<void()> onShowSaved,
                                     QWidget *parent) {
            // Kept so that a test can do what the reader's own button would. Each new reader
            // overwrites it, also with an empty function when there is no saved page.
            readerShowSaved = std::move(onShowSaved);
            return stub(article, item, parent);
        });
        tabs.resize(400, 300);
        tabs.show();
    }

    // Makes a plain widget whose object name records its tab and item, such as "markdown:A", and
    // counts it. The function returned with it plays the viewer's change of item by replacing the
    // part after the colon, so a test can tell a kept viewer from a new one.
    ItemContentTabView::Viewer stub(SnapshotType tab, const std::shared_ptr<Item> &item, QWidget *parent)
    {
        auto *widget = new QWidget(parent);
        widget->setObjectName(rawValue(tab) + u':' + item->uuid());
        ++made[tab];
        // The tab view may hold the update function longer than the widget lives; the guarded
        // pointer turns a late call into nothing.
        QPointer<QWidget> guarded = widget;
        return {widget, [guarded](const std::shared_ptr<Item> &next) {
                    if (guarded)
                        guarded->setObjectName(guarded->objectName().section(u':', 0, 0) + u':' + next->uuid());
                }};
    }

    QSet<SnapshotType> visited() const { return tabs.visitedFormats(); }
    SnapshotType selected() const { return tabs.model()->selectedFormat(); }
    // The name of an opened viewer that is visible, or an empty string when none is. The set has
    // no fixed order, which does not matter as long as one viewer shows at a time.
    QString shownViewer() const
    {
        for (SnapshotType tab : visited()) {
            if (tabs.viewer(tab)->isVisible())
                return tabs.viewer(tab)->objectName();
        }
        return {};
    }

    TempFolder folder;
    std::shared_ptr<ModelContainer> store;
    ItemContentTabView tabs;
    std::map<SnapshotType, int> made;
    std::function<void()> readerShowSaved;
};

} // namespace

TEST_F(ContentTabsTest, TheFirstViewerFollowsTheVersionsAndAnotherItemDropsTheRest)
{
    struct Case {
        bool html, markdown;
        SnapshotType first;
    };
    // The saved page comes first, then Markdown, and the live page is the choice when nothing is
    // saved.
    const Case cases[] = {{true, true, html}, {true, false, html}, {false, true, markdown}, {false, false, live}};
    int n = 0;
    for (const Case &c : cases) {
        // The previous item was left in the reader with other tabs open.
        tabs.model()->setSelectedFormat(live);
        tabs.model()->setSelectedFormat(article);
        const QString uuid = QString::number(++n);
        tabs.setItem(makeItem(*store, uuid, c.html, c.markdown));
        EXPECT_EQ(selected(), c.first) << n;
        EXPECT_EQ(visited(), QSet<SnapshotType>{c.first}) << n;
        EXPECT_EQ(shownViewer(), rawValue(c.first) + u':' + uuid);
    }
    // Four rounds, but in the first the reader is selected before there is any item, so none is
    // made. Later rounds make one each, because the change of item dropped the one before.
    EXPECT_EQ(made[article], 3) << "the reader opens only when asked, and only for an item";
}

TEST_F(ContentTabsTest, OpenedViewersStayAliveAndTheSelectedOneIsShown)
{
    tabs.setItem(makeItem(*store, u"A"_qs, true, true));
    QWidget *saved = tabs.viewer(html);
    tabs.model()->setSelectedFormat(article);
    tabs.model()->setSelectedFormat(html);
    // The same pointer and a count of one: coming back to a tab shows the widget made the first
    // time.
    EXPECT_EQ(tabs.viewer(html), saved);
    EXPECT_EQ(made[html], 1);
    EXPECT_EQ(made[article], 1);
    EXPECT_EQ(visited(), (QSet<SnapshotType>{html, article}));
    EXPECT_TRUE(saved->isVisible());
    EXPECT_FALSE(tabs.viewer(article)->isVisible());

    // Another item with a Markdown version only, while Saved Reader is open,
    // keeps that viewer and hands it the new item.
    tabs.model()->setSelectedFormat(markdown);
    QWidget *md = tabs.viewer(markdown);
    // Markdown is the first choice for this item and is already open, so its viewer is reused,
    // while the saved page and the reader are dropped.
    tabs.setItem(makeItem(*store, u"B"_qs, false, true));
    EXPECT_EQ(tabs.viewer(markdown), md);
    EXPECT_EQ(md->objectName(), u"markdown:B"_qs);
    EXPECT_EQ(visited(), QSet<SnapshotType>{markdown});
}

TEST_F(ContentTabsTest, LosingTheShownVersionMovesTheSelection)
{
    auto item = makeItem(*store, u"A"_qs, true, false);
    tabs.setItem(item);
    // Live is opened and left again, so that the next step also shows a background viewer being
    // dropped when the selection is forced to move.
    tabs.model()->setSelectedFormat(live);
    tabs.model()->setSelectedFormat(html);

    // Converted to Markdown only.
    item->setHasMarkdownFormat(true);
    item->setHasHtmlFormat(false);
    EXPECT_EQ(selected(), markdown);
    EXPECT_EQ(visited(), QSet<SnapshotType>{markdown});

    // Its undo: the Markdown goes, the saved page is back.
    item->setHasHtmlFormat(true);
    EXPECT_EQ(selected(), markdown) << "gaining a version moves nothing";
    item->setHasMarkdownFormat(false);
    EXPECT_EQ(selected(), html);
    EXPECT_EQ(visited(), QSet<SnapshotType>{html});

    // The reader moves only to a Markdown version without a saved page.
    tabs.model()->setSelectedFormat(article);
    item->setHasHtmlFormat(false);
    EXPECT_EQ(selected(), article) << "with neither version the reader stays";
    item->setHasMarkdownFormat(true);
    EXPECT_EQ(selected(), markdown);

    // Live ignores every change of the versions.
    tabs.model()->setSelectedFormat(live);
    item->setHasMarkdownFormat(false);
    item->setHasHtmlFormat(true);
    EXPECT_EQ(selected(), live);
    // The Markdown viewer stays open although its version is gone: with Live selected, changes of
    // the versions drop nothing.
    EXPECT_EQ(visited(), (QSet<SnapshotType>{markdown, live}));
}

TEST_F(ContentTabsTest, TheReaderOffersTheSavedPageOnlyWhenThereIsOne)
{
    tabs.setItem(makeItem(*store, u"A"_qs, true, false));
    tabs.model()->setSelectedFormat(article);
    ASSERT_TRUE(readerShowSaved);
    readerShowSaved();
    EXPECT_EQ(selected(), html);

    // This item has no saved version, so the reader opened for it replaces the earlier callback
    // with an empty one.
    tabs.setItem(makeItem(*store, u"B"_qs, false, false));
    tabs.model()->setSelectedFormat(article);
    EXPECT_FALSE(readerShowSaved);
}

TEST_F(ContentTabsTest, ASelectionChangeTakesTheKeyboardFocusAway)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    // A widget has the keyboard focus only inside the active window, so the window is activated
    // before the wait.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    tabs.setItem(makeItem(*store, u"A"_qs, true, false));
    // Setting the item may move the focus too, so the field gets it back and the check below
    // concerns the change of selection alone. The field is in another window than the tabs.
    field->setFocus();
    tabs.model()->setSelectedFormat(live);
    EXPECT_FALSE(field->hasFocus());
}

