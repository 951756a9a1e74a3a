// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DetailSupport.h"

#include "Pellorin/crawler/CrawlEditQueue.h"
#include "Pellorin/ui/itemdetail/ItemHeaderView.h"
#include "Pellorin/ui/itemdetail/PageStatusIndicator.h"
#include "Pellorin/ui/itemdetail/TagChips.h"
#include "Pellorin/ui/itemdetail/TagEditorView.h"
#include "Pellorin/viewer/views/BackForwardControls.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ViewerModeControls.h"
#include "Pellorin/viewer/views/ViewerModeSwitcher.h"
#include "platform/core/Settings.h"
#include "platform/core/Mnemonics.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// --- Header ---

struct HeaderSetup {
    // The header built by make() is handed raw pointers to model and navState, so this struct has
    // to outlive each header it makes. The tests keep to that by declaring the setup before the
    // header, which is then destroyed first.
    DetailLibrary data;
    ItemDetailViewModel model;
    ReaderNavigationState navState;

    // Builds a header on the shared model and hands its ownership to the caller. With withNavState
    // false the constructor gets a null navigation state, which is how a test asks for a header
    // without page controls. The header is shown at once because isVisible() is true only for
    // widgets inside a shown window.
    std::unique_ptr<ItemHeaderView> make(std::shared_ptr<Item> item, bool withNavState = true)
    {
        auto header = std::make_unique<ItemHeaderView>(std::move(item), &model, withNavState ? &navState : nullptr,
                                                       data.services());
        header->resize(900, 40);
        header->show();
        return header;
    }
};

// Puts the same item through two headers that differ only in the navigation state, so a missing
// control can be laid to the null pointer and not to the item.
TEST(ItemHeader, WithoutANavigationStateItHasNeitherBackForwardNorThePageStatus)
{
    HeaderSetup setup;
    auto item = setup.data.add({1, u"Page"_s});
    auto with = setup.make(item, true);
    EXPECT_TRUE(with->pageStatus());
    EXPECT_TRUE(with->viewerControls()->backForward());
    auto without = setup.make(item, false);
    // These two are tested for being there at all, while the three below are tested for being
    // visible.
    EXPECT_FALSE(without->pageStatus());
    EXPECT_FALSE(without->viewerControls()->backForward());
    EXPECT_TRUE(without->viewerControls()->switcher()->isVisible());
    EXPECT_TRUE(without->tagButton()->isVisible());
    EXPECT_TRUE(without->infoButton()->isVisible());
}

// Uses one header throughout and swaps the item with setItem(), so the tag row has to appear on a
// header that was first built without one.
TEST(ItemHeader, ShowsThreeTagsAndCountsTheRestWhichOpenTheEditor)
{
    HeaderSetup setup;
    auto untagged = setup.data.add({1, u"Plain"_s});
    auto header = setup.make(untagged);
    EXPECT_FALSE(header->tagRow()) << "no tags, no row";
    EXPECT_TRUE(header->tagButton()->isVisible());

    TestItem fields{2, u"Tagged"_s};
    // Five tags against a limit of three: a, b and c are shown and 5 - 3 = 2 are counted in the
    // chip.
    fields.tags = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    header->setItem(setup.data.add(fields));
    ASSERT_TRUE(header->tagRow());
    EXPECT_EQ(header->tagRow()->shownTags(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    OverflowIndicatorView *overflow = header->tagRow()->overflow();
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->text(), u"... (+2)"_s);
    EXPECT_EQ(overflow->toolTip(), u"Click to edit tags"_s);
    overflow->click();
    ASSERT_TRUE(header->tagEditor());
    // The editor opens with all five tags, not only with the two that the chip stands for.
    EXPECT_EQ(header->tagEditor()->currentTags(), fields.tags);
    header->tagEditor()->reject();

    // The size goes with its setting, live.
    EXPECT_TRUE(header->sizeLabel()->isVisible());
    Settings::shared().setValue(u"showFileSizesInHeader"_s, false);
    EXPECT_FALSE(header->sizeLabel()->isVisible());
    // Settings::shared() lasts for the whole process. Removing the key returns it to its default,
    // so later tests don't start with the size hidden.
    Settings::shared().remove(u"showFileSizesInHeader"_s);
}

// Checks the row by itself with both ends of the limit: three tags at a maximum of 3 leave no
// chip, while two tags at a maximum of 0 leave only the chip, with a count of 2.
TEST(ResponsiveTagView, ShowsAtMostTheMaximumThenOneCountingChip)
{
    const struct {
        QStringList tags;
        qint64 maximum;
        QStringList shown;
        std::optional<qint64> overflow;
    } cases[] = {
        {{u"a"_s, u"b"_s, u"c"_s}, 3, {u"a"_s, u"b"_s, u"c"_s}, std::nullopt},
        {{u"a"_s, u"b"_s}, 0, {}, 2},
    };
    for (const auto &c : cases) {
        ResponsiveTagView row(c.tags, 200, {}, c.maximum);
        EXPECT_EQ(row.shownTags(), c.shown);
        // A missing chip becomes nullopt, so it can't be mistaken for a chip that counts 0.
        EXPECT_EQ(row.overflow() ? std::optional(row.overflow()->count()) : std::nullopt, c.overflow);
    }
}

TEST(ItemHeader, CopyingPutsExactlyTheWholeAddressOnTheClipboardAndTheBadgeGoesAfterTwoSeconds)
{
    HeaderSetup setup;
    TestItem fields{1, u"Long"_s};
    // The 400 filler characters make the address too long for a 900 pixel header, and the query at
    // the end shows whether the copy keeps the tail and the & as they are.
    fields.url = u"https://example.org/"_s + QString(400, u'x') + u"?q=1&r=2"_s;
    auto header = setup.make(setup.data.add(fields));
    EXPECT_NE(header->addressButton()->text(), fields.url) << "cut to fit";
    // Puts another text on the clipboard first, so the check below can't pass on something left
    // there earlier.
    QApplication::clipboard()->setText(u"earlier"_s);
    header->addressButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), fields.url);
    EXPECT_TRUE(header->copiedBadge()->isVisible());
    EXPECT_EQ(header->copiedBadge()->text(), u"Link copied!"_s);
    // A second copy a second later does not put off the first one's reset.
    setup.data.clock.advance(1000ms);
    header->copyLink();
    setup.data.clock.advance(1000ms);
    // The test clock stands at 2000 ms here, with copies made at 0 and 1000 ms. A second copy that
    // restarted the wait would keep the badge up until 3000 ms.
    EXPECT_FALSE(header->copiedBadge()->isVisible());
    // Moves on to 3000 ms, when a reset counted from the second copy would fall due. The message
    // has to be off then as well.
    setup.data.clock.advance(1000ms);
    EXPECT_FALSE(header->showCopiedMessage());
}

TEST(ItemHeader, OpensOnlyWebAddressesWithAHost)
{
    HeaderSetup setup;
    const struct {
        const char *url;
        bool opens;
    } cases[] = {{"https://example.org/a", true},    {"HTTP://example.org/b", true}, {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},      {"https:///nohost", false},     {"not an address", false}};
    int n = 0;
    for (const auto &c : cases) {
        TestItem fields{++n, u"Page"_s};
        fields.url = QString::fromLatin1(c.url);
        auto header = setup.make(setup.data.add(fields), false);
        // One setup serves all the cases, so the log is emptied before each click. Otherwise an
        // address opened in an earlier case would be counted again.
        setup.data.log.opened.clear();
        header->openButton()->click();
        EXPECT_EQ(setup.data.log.opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(header->addressButton()->fullText(), fields.url) << "the address still shows";
    }
}

// --- Page status ---

TEST(PageStatus, TriesEachFormOfTheAddressOnce)
{
    // Turns the candidates into strings for comparison. QUrl lowercases the scheme and host while
    // parsing, which is why Example.org comes back as example.org even in the first candidate.
    const auto texts = [](const char *url) {
        QStringList list;
        for (const QUrl &candidate : PageStatusIndicator::archivedTitleCandidates(QUrl(QString::fromLatin1(url))))
            list << candidate.toString();
        return list;
    };
    const struct {
        const char *url;
        QStringList candidates;
    } cases[] = {
        {"https://example.org/a", {u"https://example.org/a"_s, u"http://example.org/a"_s}},
        {"https://example.org/a#part",
         {u"https://example.org/a#part"_s, u"https://example.org/a"_s, u"http://example.org/a"_s}},
        {"http://Example.org:80/dir/index.html",
         {u"http://example.org:80/dir/index.html"_s, u"https://example.org/dir/"_s, u"http://example.org/dir/"_s}},
        {"HTTPS://example.org", {u"https://example.org"_s, u"https://example.org/"_s, u"http://example.org/"_s}},
        {"ftp://example.org/a", {u"ftp://example.org/a"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(c.url), c.candidates) << c.url;
}

// Holds what an indicator needs, so a test can move the model or navState and then read the
// indicator's reaction. The members are destroyed in reverse order, so the indicator goes before
// the model and navState it points to.
struct StatusSetup {
    DetailLibrary data;
    ItemDetailViewModel model;
    ReaderNavigationState navState;
    std::unique_ptr<PageStatusIndicator> indicator;

    // Call this before refresh() or symbol(), since both use the indicator without checking for
    // null.
    void make(std::shared_ptr<Item> item)
    {
        indicator = std::make_unique<PageStatusIndicator>(item, &model, &navState, data.services());
        indicator->show();
    }
    // refreshStatus() is a coroutine. waitFor() runs an event loop until it finishes, so the crawl
    // details are in place when this returns.
    void refresh() { QCoro::waitFor(indicator->refreshStatus()); }
    // Reads the icon's name from a dynamic property of the button, which lets tests compare icons
    // without comparing pixels.
    QString symbol() const { return indicator->button()->property("symbol").toString(); }
};

TEST(PageStatus, APageTheLibraryHoldsInAnotherFormShowsAsArchived)
{
    StatusSetup setup;
    TestItem held{1, u"Held over http"_s};
    held.url = u"http://example.org/article"_s;
    setup.data.add(held);
    TestItem shown{2, u"Shown"_s};
    shown.url = u"https://example.org/shown"_s;
    auto item = setup.data.add(shown);
    setup.make(item);
    // Nothing has been reported as displayed yet, so the indicator starts out on the saved copy.
    EXPECT_EQ(setup.symbol(), u"archivebox"_s);
    EXPECT_EQ(setup.indicator->button()->toolTip(), u"Viewing the saved copy"_s);

    const struct {
        const char *url;
        DisplayedPageStatus::Kind kind;
        const char *title;
    } cases[] = {
        {"https://example.org/article#comments", DisplayedPageStatus::Kind::onlineArchived, "Held over http"},
        {"HTTPS://EXAMPLE.org/article", DisplayedPageStatus::Kind::onlineArchived, "Held over http"},
        {"https://example.org/elsewhere", DisplayedPageStatus::Kind::onlineNotArchived, ""},
        {"file:///tmp/snapshot.html", DisplayedPageStatus::Kind::archivedSnapshot, ""},
    };
    for (const auto &c : cases) {
        // The address goes in through navState alone. The indicator has to notice the change by
        // itself.
        setup.navState.updateDisplayedURL(QUrl(QString::fromLatin1(c.url)), SnapshotType::html);
        EXPECT_EQ(setup.indicator->status().kind, c.kind) << c.url;
        EXPECT_EQ(setup.indicator->status().existingTitle, QString::fromLatin1(c.title)) << c.url;
    }
    // The loop ended on a file address, so the unsaved live page is set again before its icon and
    // menu are checked.
    setup.navState.updateDisplayedURL(QUrl(u"https://example.org/elsewhere"_s), SnapshotType::html);
    EXPECT_EQ(setup.symbol(), u"wifi.exclamationmark"_s);
    QStringList entries;
    // A separator that carries text is a section heading and is listed by that text, a bare one as
    // "-". Real entries are listed by object name, which doesn't depend on their label.
    for (QAction *action : setup.indicator->menu()->actions())
        entries << (action->isSeparator() ? (action->text().isEmpty() ? u"-"_s : action->text()) : action->objectName());
    EXPECT_EQ(entries, (QStringList{u"Viewing live web page - not saved"_s, u"savePage"_s, u"-"_s, u"returnToSavedCopy"_s}));
    setup.indicator->menu()->findChild<QAction *>(u"savePage"_s)->trigger();
    ASSERT_EQ(setup.data.log.quickCaptures.size(), 1u);
    EXPECT_EQ(setup.data.log.quickCaptures.front(), QUrl(u"https://example.org/elsewhere"_s));

    // The live tab shows the item's own address, which the library holds: itself.
    setup.model.setSelectedFormat(SnapshotType::live);
    EXPECT_EQ(setup.indicator->status().kind, DisplayedPageStatus::Kind::onlineArchived);
    EXPECT_EQ(setup.indicator->status().existingTitle, u"Shown"_s);
    EXPECT_EQ(setup.symbol(), u"wifi"_s);
    // The same menu offered this entry a moment ago for the saved-page tab. Here it must be
    // absent, not just disabled.
    EXPECT_FALSE(setup.indicator->menu()->findChild<QAction *>(u"returnToSavedCopy"_s)) << "only the saved-page tab returns";

    // The live page failed to load: the mark says so, until the next load.
    setup.navState.setLiveLoadFailed(true);
    EXPECT_EQ(setup.symbol(), u"wifi.slash"_s);
    EXPECT_EQ(setup.indicator->button()->toolTip(), u"The live page could not be loaded"_s);
    setup.navState.setLiveLoadFailed(false);
    EXPECT_EQ(setup.symbol(), u"wifi"_s);
}

TEST(PageStatus, TheLiveTabOfAnItemWithoutAValidAddressShowsTheSavedCopy)
{
    StatusSetup setup;
    TestItem fields{1, u"Broken"_s};
    // The opening bracket is never closed, so this isn't a valid host and QUrl rejects the whole
    // address.
    fields.url = u"http://[not valid"_s;
    // The live tab is selected before the indicator exists, so the very first icon has to cope
    // with having no address.
    setup.model.setSelectedFormat(SnapshotType::live);
    setup.make(setup.data.add(fields));
    EXPECT_FALSE(setup.indicator->currentPageURL());
    EXPECT_EQ(setup.symbol(), u"archivebox"_s);
}

// Builds the crawl details that the test library will report. With recorded false the manifest has
// no page at all; with recorded true and no engine it has a record that leaves the engine open.
// The tests need both, because they are different ways of not knowing the engine.
CrawlPageAdder::Context crawlOf(CrawlEngineMode mode, const QString &uuid, std::optional<QString> engine, bool recorded = true)
{
    CrawlPageAdder::Context context;
    // The same session text is given to the items in the tests that use this crawl.
    context.sessionID = u"session-1"_s;
    context.configuration.engineMode = mode;
    context.configuration.crawlFolderName = u"Docs Crawl"_s;
    if (recorded) {
        CrawlPageRecord record;
        record.itemUUID = uuid;
        record.engine = engine;
        context.manifest.pages.append(record);
    }
    return context;
}

// The engine recorded for the page decides when there is one, otherwise the crawl's mode does. A
// static crawl whose record says browser is therefore not static, while one with no engine or no
// record is. Both kinds open the popover, but only the static one gets the reload button.
TEST(PageStatus, StaticSnapshotsOfferTheBrowserVersionOthersOnlySayHowTheyWereSaved)
{
    const struct {
        CrawlEngineMode mode;
        std::optional<QString> engine;
        bool recorded;
        bool isStatic;
    } cases[] = {
        {CrawlEngineMode::staticDownload, std::nullopt, true, true},
        {CrawlEngineMode::staticDownload, u"static"_s, true, true},
        {CrawlEngineMode::staticDownload, std::nullopt, false, true},
        {CrawlEngineMode::staticDownload, u"browser"_s, true, false},
        {CrawlEngineMode::singleFile, std::nullopt, true, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        StatusSetup setup;
        TestItem fields{++n, u"Crawl page"_s};
        fields.session = u"session-1"_s;
        auto item = setup.data.add(fields);
        // The details are set before the indicator is made and refreshed, and they carry this
        // item's own uuid so that the page record can be matched to it.
        setup.data.log.crawl = crawlOf(c.mode, item->uuid(), c.engine, c.recorded);
        setup.make(item);
        setup.refresh();
        EXPECT_EQ(setup.indicator->isStaticCrawlSnapshot(), c.isStatic) << n;
        EXPECT_EQ(setup.indicator->button()->toolTip(), c.isStatic ? u"Saved as a static snapshot - click to fix rendering issues"_s
                                                                   : u"Viewing the saved copy"_s)
            << n;
        setup.indicator->button()->click();
        QFrame *popover = setup.indicator->crawlInfoPopover();
        ASSERT_TRUE(popover);
        EXPECT_EQ(popover->findChild<QLabel *>(u"crawlInfoText"_s)->text(),
                  c.isStatic ? u"This page was saved as a static snapshot in crawl \"Docs Crawl\"."_s
                             : u"This page was saved with the browser engine in crawl \"Docs Crawl\"."_s);
        EXPECT_EQ(popover->findChild<QPushButton *>(u"reloadAsBrowserVersion"_s) != nullptr, c.isStatic) << n;
        popover->close();
    }
}

TEST(PageStatus, AddingToTheCrawlReloadsOnSuccessAndAlertsOnFailure)
{
    StatusSetup setup;
    TestItem fields{1, u"Crawl page"_s};
    fields.session = u"session-1"_s;
    auto item = setup.data.add(fields);
    setup.data.log.crawl = crawlOf(CrawlEngineMode::staticDownload, item->uuid(), std::nullopt);
    setup.make(item);
    setup.refresh();
    setup.navState.setLastArchivedFileURL(QUrl::fromLocalFile(setup.data.folderOf(*item) + u"/snapshot.html"_s));
    const QUrl page(u"https://example.org/next"_s);
    // This page isn't in the library, so the menu offers to save it, and since the item belongs to
    // a crawl, to save it into that crawl too.
    setup.navState.updateDisplayedURL(page, SnapshotType::html);
    QAction *add = setup.indicator->menu()->findChild<QAction *>(u"saveIntoCrawl"_s);
    ASSERT_TRUE(add);
    // The label carries a keyboard marker that would break a plain comparison, so it is stripped
    // here and the keys are checked separately below.
    EXPECT_EQ(withoutMnemonics(add->text()), u"Save into Crawl \"Docs Crawl\""_s);
    // Each entry of the status menu has a key of its own.
    QStringList keys;
    for (QAction *action : setup.indicator->menu()->actions()) {
        if (!action->isSeparator())
            keys << QKeySequence::mnemonic(action->text()).toString();
    }
    EXPECT_EQ(keys, (QStringList{u"Alt+S"_s, u"Alt+C"_s, u"Alt+R"_s}));

    // Kept so that reloads can be checked by difference: a successful add must raise the token by
    // exactly one.
    const qint64 token = setup.navState.reloadToken();
    add->trigger();
    // Adding runs on after trigger() returns, so the test waits for the in-flight flag to drop
    // before reading the results.
    EXPECT_TRUE(waitUntil([&] { return !setup.navState.addToCrawlInFlight(); }));
    EXPECT_EQ(setup.data.log.addedPages, QList<QUrl>{page});
    EXPECT_EQ(setup.data.log.addedFrom, QFileInfo(setup.data.folderOf(*item)).fileName());
    EXPECT_EQ(setup.navState.reloadToken(), token + 1);

    setup.data.log.crawlFailure = u"This page is already saved in this crawl."_s;
    // Calls the add directly, past the menu. The dereference relies on the earlier refresh()
    // having found the crawl.
    setup.indicator->addToCrawl(page, *setup.indicator->crawlContext());
    EXPECT_TRUE(waitUntil([&] { return !setup.navState.addToCrawlInFlight(); }));
    // Still one above the start: the failed add must not reload the viewer.
    EXPECT_EQ(setup.navState.reloadToken(), token + 1);
    QMessageBox *alert = setup.indicator->errorAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"Couldn't Save Page into Crawl"_s);
    EXPECT_EQ(alert->text(), u"This page is already saved in this crawl."_s);
    EXPECT_TRUE(setup.indicator->button()->isVisible()) << "the icon is back";
    alert->buttons().first()->click();
    EXPECT_FALSE(setup.indicator->errorMessage());
}

TEST(PageStatus, TheSpinnerShowsWhileAnActionRunsAndTheRecaptureReadsTheRecordAgain)
{
    StatusSetup setup;
    TestItem fields{1, u"Crawl page"_s};
    fields.session = u"session-1"_s;
    auto item = setup.data.add(fields);
    setup.data.log.crawl = crawlOf(CrawlEngineMode::staticDownload, item->uuid(), std::nullopt);
    setup.make(item);
    setup.refresh();
    ASSERT_TRUE(setup.indicator->isStaticCrawlSnapshot());
    // Sets the flag by hand, so the swap between spinner and button is tested without starting a
    // recapture.
    setup.navState.setRecaptureInFlight(true);
    EXPECT_TRUE(setup.indicator->spinner()->isVisible());
    EXPECT_FALSE(setup.indicator->button()->isVisible());
    setup.navState.setRecaptureInFlight(false);

    // The crawl now records the browser for the page.
    setup.data.log.crawl = crawlOf(CrawlEngineMode::staticDownload, item->uuid(), u"browser"_s);
    const qint64 token = setup.navState.reloadToken();
    setup.indicator->recaptureWithBrowser();
    EXPECT_TRUE(waitUntil([&] { return !setup.navState.recaptureInFlight(); }));
    EXPECT_EQ(setup.data.log.recaptured, QStringList{item->uuid()});
    EXPECT_EQ(setup.navState.reloadToken(), token + 1);
    // The crawl was changed only in the log, after the last refresh(). The indicator can give
    // false here only if the recapture made it read the record again.
    EXPECT_FALSE(setup.indicator->isStaticCrawlSnapshot());
}

// Edits of one crawl never overlap: each reads and writes crawl.json whole.
TEST(CrawlEditQueue, EditsOfOneCrawlRunOneAfterAnotherOthersSideBySide)
{
    CrawlEditQueue queue;
    // Its objectNameChanged signal is what the jobs wait on, so the test decides when they may go
    // on.
    QObject gate;
    QStringList events;
    // Makes a job that logs its start, waits for the gate and logs its end. The inner lambda is a
    // coroutine and reads its captures from the closure object, so that object has to stay alive
    // until the job has finished, not just until the first co_await.
    const auto job = [&](const QString &name) {
        return [&events, &gate, name]() -> QCoro::Task<CrawlEditQueue::Result> {
            events << name + u" starts"_s;
            auto opening = qCoro(&gate, &QObject::objectNameChanged);
            co_await std::move(opening);
            events << name + u" ends"_s;
            co_return true;
        };
    };
    queue.run(u"A"_s, job(u"a1"_s));
    queue.run(u"A"_s, job(u"a2"_s));
    queue.run(u"B"_s, job(u"b1"_s));
    // No event loop has run yet, so a1 and b1 must have started inside run() itself. a2 shares the
    // key A with a1 and is held back.
    EXPECT_EQ(events, (QStringList{u"a1 starts"_s, u"b1 starts"_s}));
    EXPECT_TRUE(queue.isBusy(u"A"_s));
    gate.setObjectName(u"go"_s);
    EXPECT_TRUE(waitUntil([&] { return events.contains(u"a2 starts"_s); }));
    EXPECT_LT(events.indexOf(u"a1 ends"_s), events.indexOf(u"a2 starts"_s));
    EXPECT_TRUE(events.contains(u"b1 ends"_s));
    // Qt emits objectNameChanged only when the name really changes, so the second opening needs a
    // different text. It releases a2, which began waiting after the first one.
    gate.setObjectName(u"again"_s);
    EXPECT_TRUE(waitUntil([&] { return !queue.isBusy(u"A"_s); }));
    EXPECT_EQ(events.last(), u"a2 ends"_s);
}

} // namespace
