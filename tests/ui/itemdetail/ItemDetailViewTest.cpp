// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DetailSupport.h"

#include "Pellorin/ui/itemdetail/ItemDetailView.h"
#include "Pellorin/ui/itemdetail/ItemHeaderView.h"
#include "Pellorin/ui/itemdetail/ItemInfoView.h"
#include "Pellorin/viewer/ScriptConsent.h"
#include "Pellorin/viewer/views/ItemDetailViewModel.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "Pellorin/viewer/views/ChevronButton.h"
#include "Pellorin/viewer/views/ReaderTypographyControls.h"
#include "Pellorin/viewer/views/ViewerModeControls.h"
#include "Pellorin/viewer/views/ViewerModeSwitcher.h"
#include "platform/core/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives a whole ItemDetailView over a test library and checks what its toolbar, Options menu,
// alerts, delete flow and information sheet show and do. Each test adds items to data, hands them
// to the view with setItem(), works the controls, and reads the outcome from the view, the item or
// data.log, where calls to the outside are recorded. Settings are shared by the whole process, so
// the keys changed here are removed after each test. Menu entries are read or triggered after
// aboutToShow has been emitted.
class ItemDetailViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<ItemDetailView>(data.services());
        // Done before the view is shown and before it gets an item, so the tabs are prepared by
        // the time the first page comes up.
        usePlainViewers(*view->tabs());
        view->resize(900, 600);
        view->show();
    }
    void TearDown() override
    {
        // The view follows the settings as they change, so it is destroyed before the keys are
        // removed. It also has to go while data, whose services it uses, is still there.
        view.reset();
        for (const char *key : {"showFavoriteButton", "showMarkReadButton", "showOptionsButton", "showDeleteButton",
                                "toolbarDisplayMode", "showFileSizesInHeader"})
            Settings::shared().remove(QString::fromLatin1(key));
    }

    // Asks for each control by name and keeps those for which the toolbar returns a button. The
    // names come out in the order of this list, which says nothing about their order on screen.
    QStringList shownControls() const
    {
        QStringList names;
        for (const char *name : {"typography", "javascript", "favorite", "markRead", "options"}) {
            if (view->toolbarButton(QString::fromLatin1(name)))
                names << QString::fromLatin1(name);
        }
        return names;
    }
    // The Options menu as it opens: entry names, "-" for a divider.
    QStringList optionEntries() const
    {
        QMenu *menu = view->optionsMenu();
        // Sends the signal by hand, so the entries are brought up to date for the current item and
        // settings without opening a popup.
        emit menu->aboutToShow();
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? u"-"_s : action->objectName());
        return entries;
    }

    // Declared before the view, so it is also destroyed after it.
    DetailLibrary data;
    std::unique_ptr<ItemDetailView> view;
};

TEST_F(ItemDetailViewTest, TheScriptSwitchAsksThisDeviceOnceWhateverTheFlagSays)
{
    // The flag arrived on (a peer, a backup): the switch shows off until this device agrees.
    auto item = data.add({2, u"Scripted"_s});
    item->setHasScripts(true);
    item->setScriptsEnabledInViewer(true);
    // Consent is kept in one shared object, so the test takes it away explicitly before the view
    // sees the item, and starts from a known state.
    ScriptConsent::shared().revoke(item->uuid());
    view->setItem(item);
    QToolButton *javascript = view->toolbarButton(u"javascript"_s);
    ASSERT_TRUE(javascript);
    EXPECT_FALSE(javascript->isChecked());

    bool answer = false;
    int asked = 0;
    // Stands in for the question to the user. answer is captured by reference, so the test can
    // change the reply between clicks, and asked shows whether the question came up at all.
    view->setScriptConsentAsker([&](const Item &) {
        ++asked;
        return answer;
    });
    javascript->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(ScriptConsent::shared().isGranted(item->uuid())) << "refused: nothing changes";
    // A click flips a checkable button by itself, so after a refusal the button has to be set back
    // to match the consent.
    EXPECT_FALSE(javascript->isChecked());

    answer = true;
    javascript->click();
    // The refusal was not remembered: the second click asks again. Switching off further down asks
    // nothing, so the count stays at 2.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(ScriptConsent::shared().isGranted(item->uuid()));
    EXPECT_TRUE(item->scriptsEnabledInViewer()) << "the stored flag is left as it came";
    EXPECT_TRUE(javascript->isChecked());

    // Off again: the flag goes off and this device's consent with it, so a
    // flag switched on elsewhere later asks again.
    javascript->click();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(item->scriptsEnabledInViewer());
    EXPECT_FALSE(ScriptConsent::shared().isGranted(item->uuid()));
    EXPECT_FALSE(javascript->isChecked());
}

TEST_F(ItemDetailViewTest, ToolbarControlsFollowTheItemTheSettingsAndTheDisplayModeAsTheyChange)
{
    auto item = data.add({1, u"Page"_s});
    view->setItem(item);
    EXPECT_EQ(shownControls(), (QStringList{u"favorite"_s, u"markRead"_s, u"options"_s})) << "no scripts, no JavaScript";

    // The item is changed in place, with no second setItem(). The button has to appear because the
    // view watches the item.
    item->setHasScripts(true);
    QToolButton *javascript = view->toolbarButton(u"javascript"_s);
    ASSERT_TRUE(javascript);
    EXPECT_EQ(javascript->property("symbol").toString(), u"curlybraces.square"_s);
    // Switching scripts on asks this device's user first.
    int asked = 0;
    // Agrees each time and counts as it does so, since the increment makes the comparison true
    // from the first call on.
    view->setScriptConsentAsker([&](const Item &) { return ++asked > 0; });
    javascript->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(item->scriptsEnabledInViewer());
    EXPECT_EQ(javascript->property("symbol").toString(), u"curlybraces.square.fill"_s);
    EXPECT_EQ(javascript->text(), u"JavaScript"_s);
    EXPECT_EQ(javascript->toolTip(), u"Disable JavaScript for this saved page"_s);

    // Every show setting off leaves the JavaScript control alone, and no way to delete.
    for (const char *key : {"showFavoriteButton", "showMarkReadButton", "showOptionsButton", "showDeleteButton"})
        Settings::shared().setValue(QString::fromLatin1(key), false);
    // The JavaScript button depends on the item having scripts, not on a show setting.
    EXPECT_EQ(shownControls(), QStringList{u"javascript"_s});
    // Only the Options button comes back. showDeleteButton is still false, so the menu must open
    // without its delete entry.
    Settings::shared().setValue(u"showOptionsButton"_s, true);
    EXPECT_FALSE(optionEntries().contains(u"delete"_s));

    const struct {
        const char *stored;
        Qt::ToolButtonStyle style;
    } modes[] = {{"textOnly", Qt::ToolButtonTextOnly},
                 {"iconOnly", Qt::ToolButtonIconOnly},
                 {"iconAndText", Qt::ToolButtonTextBesideIcon},
                 {"sideways", Qt::ToolButtonTextBesideIcon}};
    // The unknown value "sideways" ends up as icon beside text, the same as "iconAndText". Label,
    // icon name and tooltip stay the same in each mode, even where the style hides one of them.
    for (const auto &mode : modes) {
        Settings::shared().setValue(u"toolbarDisplayMode"_s, QString::fromLatin1(mode.stored));
        // Looked up again in each pass, so the test doesn't hold on to a button that a mode change
        // may have replaced.
        QToolButton *options = view->toolbarButton(u"options"_s);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->toolButtonStyle(), mode.style) << mode.stored;
        EXPECT_EQ(options->text(), u"Options"_s);
        EXPECT_EQ(options->property("symbol").toString(), u"ellipsis.circle"_s);
        EXPECT_EQ(options->toolTip(), u"Export, Copy URL, Show in File Manager, Delete"_s) << mode.stored;
    }
}

TEST_F(ItemDetailViewTest, TheOptionsMenuDependsOnTheCrawlAndOnShowingDelete)
{
    const QStringList exports{u"export-pdf"_s, u"export-warc"_s, u"export-webarchive"_s,
                              u"export-mhtml"_s, u"export-html"_s, u"export-markdown"_s};
    // tail is what follows copyURL and the six exports, which come first in each case. A session
    // adds the whole-crawl entry with its own divider, and showing delete adds a divider and the
    // delete entry at the end.
    const struct {
        std::optional<QString> session;
        bool showDelete;
        QStringList tail;
    } cases[] = {
        {std::nullopt, true, {u"-"_s, u"showInFileManager"_s, u"-"_s, u"delete"_s}},
        {std::nullopt, false, {u"-"_s, u"showInFileManager"_s}},
        {u"crawl-1"_s, true, {u"-"_s, u"exportWholeCrawl"_s, u"-"_s, u"showInFileManager"_s, u"-"_s, u"delete"_s}},
    };
    int n = 0;
    for (const auto &c : cases) {
        TestItem fields{++n, u"Page %1"_s.arg(n)};
        fields.session = c.session;
        view->setItem(data.add(fields));
        // Set after the item is in place. optionEntries() then has to reflect both the item's
        // session and this value.
        Settings::shared().setValue(u"showDeleteButton"_s, c.showDelete);
        EXPECT_EQ(optionEntries(), QStringList{u"copyURL"_s} + exports + c.tail) << n;
    }

    // The crawl's combined exports go to the coordinator with the item's session and title.
    QMenu *crawl = view->optionsMenu()->findChild<QMenu *>(u"exportWholeCrawl"_s);
    ASSERT_TRUE(crawl);
    // Relies on the loop having ended on the crawl case: the view still shows the third item, so
    // the log must name session crawl-1 and title Page 3.
    crawl->findChild<QAction *>(u"exportCombinedWARC"_s)->trigger();
    EXPECT_EQ(data.log.crawlExports, QStringList{u"warc:crawl-1:Page 3"_s});
}

TEST_F(ItemDetailViewTest, FavoriteTwiceAdvancesTheDateAndRewritesTheSidecarEachTime)
{
    auto item = data.add({1, u"Page"_s});
    view->setItem(item);
    const QDateTime long_ago = QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (bool expected : {true, false}) {
        // Goes back to 2020 in each pass, so the second click must set a new date too. Comparing
        // the two clicks with each other would depend on the clock having moved between them.
        item->setUpdatedAt(long_ago);
        // Saves the old date first, so that hasChanges() at the end of the pass speaks only about
        // what the click changed.
        ASSERT_TRUE(item->context()->save());
        QToolButton *favorite = view->toolbarButton(u"favorite"_s);
        ASSERT_TRUE(favorite);
        favorite->click();
        EXPECT_EQ(item->isFavorite(), expected);
        EXPECT_GT(item->updatedAt(), long_ago);
        // Reads the flag back from the metadata on disk, which must follow the store in both
        // directions.
        EXPECT_EQ(data.meta(*item).value(u"flags"_s).toObject().value(u"favorite"_s).toBool(), expected);
        EXPECT_EQ(favorite->text(), expected ? u"Unfavorite"_s : u"Favorite"_s);
        EXPECT_EQ(favorite->property("symbol").toString(), expected ? u"heart.fill"_s : u"heart"_s);
        EXPECT_FALSE(item->hasChanges()) << "the store was saved";
    }
}

// Runs a WARC export both ways: first through the menu with no failure set, then directly with
// one. The alert's title speaks of PDF whatever the format was.
TEST_F(ItemDetailViewTest, AFailedExportOfAnyFormatShowsThePDFExportErrorAndACancelShowsNothing)
{
    auto item = data.add({1, u"Page"_s});
    view->setItem(item);
    emit view->optionsMenu()->aboutToShow();
    view->optionsMenu()->findChild<QAction *>(u"export-warc"_s)->trigger();
    ASSERT_EQ(data.log.exports.size(), 1u);
    EXPECT_EQ(data.log.exports.front().second, ItemExportKind::warc);
    EXPECT_FALSE(openAlert(u"exportErrorAlert"_s)) << "cancelled or written: nothing to say";

    data.log.exportFailure = u"The folder is read-only."_s;
    view->exportItem(ItemExportKind::warc);
    QMessageBox *alert = openAlert(u"exportErrorAlert"_s);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"PDF Export Error"_s);
    EXPECT_EQ(alert->text(), u"The folder is read-only."_s);
    EXPECT_TRUE(view->model()->showingExportError());
    alert->buttons().first()->click();
    // The flag in the model is true as long as the alert is up, and pressing the alert's button
    // clears it.
    EXPECT_FALSE(view->model()->showingExportError());
}

TEST_F(ItemDetailViewTest, DeletingAsksWithTheTitleAndLeavesTheRemovedPlaceholderWithoutControls)
{
    // The quotes in the title must reach the window title and the question unchanged, inside the
    // quotes that the question adds itself.
    auto item = data.add({1, u"Quarterly \"Report\""_s});
    view->setItem(item);
    EXPECT_EQ(view->windowTitleText(), u"Quarterly \"Report\""_s);
    view->requestDelete();
    QMessageBox *confirm = view->deleteConfirmation();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->windowTitle(), u"Delete Item"_s);
    EXPECT_EQ(confirm->text(), u"Are you sure you want to delete \"Quarterly \"Report\"\"?"_s);
    EXPECT_TRUE(data.log.deleted.isEmpty()) << "nothing goes before the confirmation";
    confirm->findChild<QPushButton *>(u"confirmDelete"_s)->click();
    EXPECT_EQ(data.log.deleted, QStringList{item->uuid()});

    // After the deletion the placeholder takes over: the header is hidden, the toolbar has no
    // controls left, and the window title is empty so that it doesn't name a deleted item.
    EXPECT_TRUE(view->isShowingRemoved());
    EXPECT_TRUE(view->removedPlaceholder()->isVisible());
    EXPECT_FALSE(view->header()->isVisible());
    EXPECT_TRUE(shownControls().isEmpty());
    EXPECT_TRUE(view->windowTitleText().isEmpty());
}

TEST_F(ItemDetailViewTest, AnItemDeletedFromTheStoreElsewhereTurnsIntoItemRemoved)
{
    auto item = data.add({1, u"Page"_s});
    view->setItem(item);
    ASSERT_FALSE(view->isShowingRemoved());
    // As a sync deletion does it: straight through the store, not through the pane.
    data.library.container->mainContext().remove(item);
    // Nothing is called on the view after this save, so it can only have learned of the deletion
    // from the store.
    ASSERT_TRUE(data.library.container->mainContext().save());
    EXPECT_TRUE(view->removedPlaceholder()->isVisible());
    EXPECT_TRUE(shownControls().isEmpty());
}

TEST_F(ItemDetailViewTest, AnotherItemResetsItsOwnStateAndTheTypographyFollowsTheReaderTabs)
{
    auto first = data.add({1, u"First"_s});
    first->setHasMarkdownFormat(true);
    view->setItem(first);
    ViewerModeSwitcher *switcher = view->header()->viewerControls()->switcher();
    // Without an animation the switcher is in its final state right after each click, and the
    // checks below need no waiting.
    switcher->setAnimationDuration(0);
    EXPECT_TRUE(view->toolbarButton(u"typography"_s) == nullptr) << "the saved page has no typography";
    switcher->segmentButton(SnapshotType::markdown)->click();
    // Compares pointers: the toolbar must hold the very button that belongs to the markdown tab,
    // because each reader tab has its own typography button and popover state.
    EXPECT_EQ(view->toolbarButton(u"typography"_s), view->typographyButton(SnapshotType::markdown));
    view->typographyButton(SnapshotType::markdown)->setShowControls(true);
    // Opens the group of reader tabs so that the article segment can be chosen. This is also the
    // revealed state that must later survive setting the same item and be reset by another one.
    switcher->readerDisclosure()->click();
    switcher->segmentButton(SnapshotType::article)->click();
    EXPECT_EQ(view->toolbarButton(u"typography"_s), view->typographyButton(SnapshotType::article));
    EXPECT_FALSE(view->typographyButton(SnapshotType::markdown)->showControls()) << "a hidden button's popover closes";
    EXPECT_TRUE(view->model()->readerRevealed());

    // Leaves a displayed address and a running add behind, so the change of item below has
    // something to clear.
    view->navState()->updateDisplayedURL(QUrl(u"https://example.org/x"_s), SnapshotType::html);
    view->navState()->setAddToCrawlInFlight(true);
    // The same item again is no change of item.
    view->setItem(first);
    EXPECT_TRUE(view->model()->readerRevealed());
    EXPECT_TRUE(view->navState()->displayedURL(SnapshotType::html));

    // No selection in between does not hide the change of item.
    view->setItem(nullptr);
    // The view held no item just before this, so comparing with the current item alone wouldn't
    // reveal what the leftover state belongs to. It must be reset all the same.
    view->setItem(data.add({2, u"Second"_s}));
    EXPECT_FALSE(view->model()->readerRevealed());
    EXPECT_FALSE(view->navState()->displayedURL(SnapshotType::html));
    EXPECT_FALSE(view->navState()->addToCrawlInFlight());
    EXPECT_EQ(view->model()->selectedFormat(), SnapshotType::html) << "the tabs choose the new item's first viewer";
    EXPECT_EQ(view->windowTitleText(), u"Second"_s);
}

TEST_F(ItemDetailViewTest, CopyURLAndRevealActOnTheItem)
{
    auto item = data.add({1, u"Page"_s});
    view->setItem(item);
    // A different text goes in first, so the copy has to replace it for the check to pass.
    QApplication::clipboard()->setText(u"something else"_s);
    emit view->optionsMenu()->aboutToShow();
    view->optionsMenu()->findChild<QAction *>(u"copyURL"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), item->url());

    view->optionsMenu()->findChild<QAction *>(u"showInFileManager"_s)->trigger();
    EXPECT_EQ(data.log.openedFolders, QStringList{data.folderOf(*item)});
}

TEST_F(ItemDetailViewTest, TheInformationSheetOpensFromTheHeaderAndClearsItsFlagWhenClosed)
{
    view->setItem(data.add({1, u"Page"_s}));
    view->header()->infoButton()->click();
    ASSERT_TRUE(view->infoSheet());
    EXPECT_TRUE(view->infoSheet()->isVisible());
    // Closing the sheet by rejecting it must also reset the flag in the model, which would
    // otherwise still report the sheet as open.
    view->infoSheet()->reject();
    EXPECT_FALSE(view->model()->showingInfoView());
}

} // namespace
