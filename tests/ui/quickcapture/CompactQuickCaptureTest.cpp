// SPDX-License-Identifier: AGPL-3.0-or-later
// The compact quick-capture form offscreen on a real library folder, store
// and capture queue (with a scripted engine): folding, the address warning,
// the status cards and the reset after a success, the duplicate question,
// and the collection sheet with its rows.
#include "FixtureServer.h"
#include "ManualClock.h"
#include "TestHelpers.h"

#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/SmartCollection.h"
#include "Pellorin/ui/quickcapture/compact/CaptureErrorView.h"
#include "Pellorin/ui/quickcapture/compact/CaptureProgressView.h"
#include "Pellorin/ui/quickcapture/compact/CaptureSuccessView.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionRow.h"
#include "Pellorin/ui/quickcapture/compact/CollectionSelectionView.h"
#include "Pellorin/ui/quickcapture/compact/QuickCaptureCoreView.h"
#include "Pellorin/ui/quickcapture/compact/SectionHeader.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUuid>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Stands in for a browser: it reports one status, waits as long as hold is set, and then returns a
// fixed page titled "Field notes" for whatever address it was given. It makes no request itself.
class PageEngine : public CaptureEngine {
public:
    // Set it before a capture starts to keep that capture in its loading state, and clear it to
    // let the capture finish.
    bool hold = false;
    // True from the start of a capture until it has left its waiting loop. TearDown watches it to
    // know when the engine may be destroyed.
    bool inside = false;
    QCoro::Task<Expected<CaptureResult, CaptureEngineError>> capture(
        QUrl url, CaptureOptions, StatusCallback onStatus) override
    {
        inside = true;
        onStatus(CaptureStatus::loadingPage);
        // Each sleep suspends the coroutine and gives control back to the event loop, so a test on
        // the same thread can check the progress card and then clear hold. A blocking wait here
        // would hang both.
        while (hold)
            co_await QCoro::sleepFor(5ms);
        // Nothing after this line suspends or uses a member of the engine.
        inside = false;
        CaptureResult result(url);
        FullHTMLCapture page;
        page.html = QStringLiteral("<html><head><title>Field notes</title></head><body>x</body></html>");
        page.baseURL = url;
        result.fullHTML = page;
        co_return result;
    }
    // Only ends the waiting. The capture then wakes within about 5 ms and returns its normal page,
    // not an error.
    void cancelCapture() override { hold = false; }
};

// Members are destroyed in reverse order of declaration, so the view goes before the clock and the
// pipeline, and the pipeline before the engine and the layout whose addresses it was given. Keep
// that order when adding members.
class CompactQuickCaptureTest : public ::testing::Test {
protected:
    FixtureServer server;
    TempFolder temp;
    // Initialised from temp, which therefore has to be declared above it.
    QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;
    PageEngine engine;
    std::unique_ptr<CapturePipeline> pipeline;
    ManualClock clock;
    std::unique_ptr<QuickCaptureCoreView> view;

    void SetUp() override
    {
        ASSERT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(
            DatabaseManager::makeSchema(), ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        ASSERT_TRUE(opened);
        container = *opened;
        pipeline = std::make_unique<CapturePipeline>(&engine, &layout);
        pipeline->setFinishedRowSeconds(60);
        server.respond("/page", {});
        // The form gets a function that returns the context, not the context itself, so the
        // container is looked up at each call.
        view = std::make_unique<QuickCaptureCoreView>([this] { return &container->mainContext(); }, *pipeline);
        // Puts the form's timers on the manual clock, so the two-second reset happens only when a
        // test advances it. This has to be done before a success can start that timer.
        view->setTimerFactory(clock.factory());
        view->resize(420, 600);
    }
    void TearDown() override
    {
        // The form goes first, so it no longer follows the pipeline while the remaining captures
        // are cancelled.
        view.reset();
        engine.hold = false;
        // Walks a copy of the list, because cancelling may change the queue while the loop is
        // running.
        for (const auto &entry : QList<CaptureQueueEntry>(pipeline->queueEntries()))
            pipeline->cancel(entry.id);
        // A capture may still be asleep in the engine's loop. If the fixture were destroyed now,
        // it would wake up and read hold from a dead object.
        EXPECT_TRUE(waitUntil([this] { return !engine.inside; }, 2000));
    }
    QuickCaptureViewModel &model() { return view->viewModel(); }
    QuickCaptureState &state() { return model().captureState(); }
    // Fills the store with two collections and two smart collections for the tests that need
    // something to choose from. The nested path "Research/2024" is there because the form shows
    // only its last part, "2024".
    void addRows()
    {
        ModelContext &context = container->mainContext();
        context.insert(std::make_shared<Collection>(root + QStringLiteral("/Collections/Research/2024")));
        context.insert(std::make_shared<Collection>(root + QStringLiteral("/Collections/Work")));
        for (const auto &[id, name, color] :
            { std::tuple { "s1", "Reading list", "#FF0000" }, std::tuple { "s2", "Later", "" } }) {
            auto smart = std::make_shared<SmartCollection>();
            smart->setId(QString::fromLatin1(id));
            smart->setName(QString::fromLatin1(name));
            smart->setColor(QString::fromLatin1(color));
            smart->setExplicitItems({ QStringLiteral("A"), QStringLiteral("B") });
            context.insert(smart);
        }
        // An ASSERT in a helper returns from the helper only, so after a failed save the calling
        // test still goes on.
        ASSERT_TRUE(context.save());
    }
    // Keeps the order of the rows, so comparing the result also checks how the list is sorted. The
    // two row types each need their own overload.
    static QStringList names(const QList<CollectionRow *> &rows)
    {
        QStringList shown;
        for (const auto *row : rows)
            shown.append(row->name());
        return shown;
    }
    static QStringList names(const QList<SmartCollectionRow *> &rows)
    {
        QStringList shown;
        for (const auto *row : rows)
            shown.append(row->name());
        return shown;
    }
};

// Cancelling only folds the form. The fields and the model keep their values, unlike the reset
// after a successful capture, which empties them.
TEST_F(CompactQuickCaptureTest, TheHeaderFoldsTheFormAndCancelKeepsWhatWasTyped)
{
    view->show();
    EXPECT_TRUE(view->header()->isVisible());
    EXPECT_FALSE(view->body()->isVisible());
    EXPECT_EQ(view->statusCard(), nullptr);

    view->header()->click();
    ASSERT_TRUE(view->body()->isVisible());
    // The model's first values: consent handled, duplicates not allowed.
    EXPECT_TRUE(view->cookieConsentToggle()->isChecked());
    EXPECT_FALSE(view->allowDuplicateToggle()->isChecked());
    // Sends real key events, so the text takes the same way as a user's typing, which setText
    // would skip.
    QTest::keyClicks(view->urlField(), QStringLiteral("example.com"));
    QTest::keyClicks(view->titleField(), QStringLiteral("Kept"));
    // The box was seen unchecked above, so one click turns it on. The check after unfolding again
    // then shows that the model kept it.
    view->allowDuplicateToggle()->click();
    view->cancelButton()->click();
    EXPECT_FALSE(view->body()->isVisible());
    view->header()->click();
    EXPECT_EQ(view->urlField()->text(), QStringLiteral("example.com"));
    EXPECT_EQ(view->titleField()->text(), QStringLiteral("Kept"));
    EXPECT_TRUE(model().allowDuplicate());
    view->header()->click();
    EXPECT_FALSE(view->body()->isVisible());
}

TEST_F(CompactQuickCaptureTest, TheAddressWarningAndTheCaptureButtonFollowTheValidityTest)
{
    view->show();
    view->header()->click();
    struct Case {
        const char *typed;
        bool warning;
        bool enabled;
    };
    // The warning and the button are not simply opposites: an empty field gives neither a warning
    // nor a usable button, while three blanks already count as a wrong address.
    for (const Case &c : { Case { "", false, false }, Case { "   ", true, false }, Case { "exa mple.com", true, false },
             Case { "example.com", false, true } }) {
        view->urlField()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(view->urlWarning()->isVisible(), c.warning) << c.typed;
        EXPECT_EQ(view->captureButton()->isEnabled(), c.enabled) << c.typed;
    }
    // Return while "Capture" is disabled starts nothing.
    view->urlField()->setText(QStringLiteral("exa mple.com"));
    // Return in the address field does not go through the button, so the disabled button alone
    // would not stop it. The shortcut has to respect the same validity test.
    QTest::keyClick(view->urlField(), Qt::Key_Return);
    // A capture started by mistake might show up only on the next turn of the event loop, so that
    // turn is run before checking that nothing happened.
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().isCapturing());
    EXPECT_TRUE(pipeline->queueEntries().isEmpty());
}

TEST_F(CompactQuickCaptureTest, ACaptureShowsItsProgressThenSucceedsAndTheFormResetsTwoSecondsLater)
{
    view->show();
    view->header()->click();
    // Has to be set before Return is pressed. Otherwise the engine could finish at once and the
    // progress card might be gone before the test sees it.
    engine.hold = true;
    view->urlField()->setText(server.url(QStringLiteral("/page")).toString());
    view->tagsField()->setText(QStringLiteral("a, b"));
    QTest::keyClick(view->urlField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return view->statusCard() == view->progressCard(); }));
    EXPECT_FALSE(view->captureButton()->isEnabled());
    // This text comes from the status the engine reports before its loop, so seeing it proves that
    // the report travelled through the pipeline to the card.
    ASSERT_TRUE(waitUntil([&] { return view->progressCard()->text() == QStringLiteral("Loading page..."); }))
        << qPrintable(view->progressCard()->text());

    engine.hold = false;
    // The engine notices the change at its next 5 ms poll. The pipeline then still has to store
    // the item, hence the generous limit.
    ASSERT_TRUE(waitUntil([&] { return view->statusCard() == view->successCard(); }, 10000));
    EXPECT_EQ(view->successCard()->title()->text(), QStringLiteral("Field notes"));
    // The typed "a, b" is split at the comma and the blank is dropped, giving two tags.
    EXPECT_EQ(state().completedItem()->tags(), (QStringList { "a", "b" }));
    // Tests the edge of the delay exactly: after 1999 ms the card is still there, and one more
    // millisecond makes 2000 and resets the form.
    clock.advance(1999ms);
    EXPECT_EQ(view->statusCard(), view->successCard());
    clock.advance(1ms);
    EXPECT_EQ(view->statusCard(), nullptr);
    EXPECT_FALSE(view->body()->isVisible());
    EXPECT_TRUE(view->urlField()->text().isEmpty());
    EXPECT_TRUE(view->tagsField()->text().isEmpty());
}

TEST_F(CompactQuickCaptureTest, TheStatusCardFollowsThePrecedenceOfTheCapturesState)
{
    view->show();
    view->header()->click();
    view->urlField()->setText(QStringLiteral("kept.example.com"));
    // The error is set first and the running flag second, so the progress card has to win through
    // precedence and not because it was the only state set.
    state().setCaptureError(CaptureError(CaptureError::captureTimeout));
    state().setCapturing(true);
    // Running wins over an error; the card without a record says so plainly.
    EXPECT_EQ(view->statusCard(), view->progressCard());
    EXPECT_EQ(view->progressCard()->text(), QStringLiteral("Capturing..."));

    // The error was hidden, not discarded, so it appears as soon as the capture stops running.
    state().setCapturing(false);
    ASSERT_EQ(view->statusCard(), view->errorCard());
    EXPECT_EQ(view->errorCard()->message()->text(), QStringLiteral("Capture timed out"));
    // With plain text, any tags inside an error message are shown as typed and not rendered as
    // markup.
    EXPECT_EQ(view->errorCard()->message()->textFormat(), Qt::PlainText);
    view->errorCard()->cancelButton()->click();
    EXPECT_EQ(view->statusCard(), nullptr);
    EXPECT_FALSE(state().isCapturing());

    // A reset still pending goes with the success card when a new capture starts.
    state().setCompletedItem(std::make_shared<Item>());
    EXPECT_EQ(view->statusCard(), view->successCard());
    state().setCapturing(true);
    // Well past the two-second delay. A reset still pending would fire here, empty the address and
    // fold the form, which is what the next two checks look for.
    clock.advance(5000ms);
    EXPECT_EQ(view->urlField()->text(), QStringLiteral("kept.example.com"));
    EXPECT_TRUE(view->body()->isVisible());
}

// The box is hidden while nothing is chosen, and each of its two lines appears only once its own
// kind has a choice. Here the smart collection comes first, so the other line has to stay hidden.
TEST_F(CompactQuickCaptureTest, TheSelectionBoxNamesOnlyWhatWasChosen)
{
    addRows();
    view->show();
    view->header()->click();
    EXPECT_FALSE(view->selectionBox()->isVisible());
    model().toggleSmartCollection(QStringLiteral("s1"));
    EXPECT_TRUE(view->selectionBox()->isVisible());
    EXPECT_FALSE(view->collectionNames()->isVisible());
    EXPECT_EQ(view->smartCollectionNames()->text(), QStringLiteral("Smart Collections: Reading list"));
    model().toggleCollection(root + QStringLiteral("/Collections/Research/2024"));
    // The model is given the full folder path, but only its last part is shown:
    // ".../Collections/Research/2024" becomes "2024".
    EXPECT_EQ(view->collectionNames()->text(), QStringLiteral("Collections: 2024"));
    EXPECT_TRUE(view->collectionNames()->isVisible());
}

TEST_F(CompactQuickCaptureTest, ASmartCollectionMadeWhileTheFormIsOpenCanBeJoined)
{
    view->show();
    view->header()->click();
    auto smart = std::make_shared<SmartCollection>();
    smart->setId(QStringLiteral("new"));
    smart->setName(QStringLiteral("New"));
    container->mainContext().insert(smart);
    ASSERT_TRUE(container->mainContext().save());
    // The form was built and unfolded before this collection was saved, so finding it here shows
    // that the list is not fixed when the form opens.
    ASSERT_EQ(view->smartCollections().size(), 1);

    model().toggleSmartCollection(QStringLiteral("new"));
    view->urlField()->setText(server.url(QStringLiteral("/page")).toString());
    view->captureButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->statusCard() == view->successCard(); }, 10000));
    // Reads the very object the test inserted, so the capture must have added the new item's uuid
    // to that shared object.
    EXPECT_EQ(smart->explicitItems(), QStringList { state().completedItem()->uuid() });
}

TEST_F(CompactQuickCaptureTest, TheDuplicateQuestionNamesTheStoredItemAndEveryAnswerClosesIt)
{
    view->show();
    // This item is never stored. The question takes its text from the state alone, and the tags in
    // the title must appear in the message unchanged.
    auto stored = std::make_shared<Item>(QUuid::createUuid().toString(QUuid::WithoutBraces),
        QStringLiteral("https://a.example/x"), std::nullopt, QStringLiteral("<b>Stored</b>"), QStringList(),
        QStringLiteral("a.example"), QDateTime::currentDateTimeUtc(), QStringList());
    struct Case {
        std::shared_ptr<Item> existing;
        QString message;
        QStringList buttons;
    };
    // The buttons are listed in alphabetical order because they are sorted before the comparison.
    // Without a known item there is nothing to view, so that button is missing.
    const QList<Case> cases = {
        { stored,
            QStringLiteral("This URL was already captured as '<b>Stored</b>'. Would you like to capture it again?"),
            { "cancel", "captureAnyway", "viewExisting" } },
        { nullptr, QStringLiteral("This URL has already been captured. Would you like to capture it again?"),
            { "cancel", "captureAnyway" } },
    };
    for (const Case &c : cases) {
        state().setPendingCaptureURL(QUrl(QStringLiteral("https://a.example/x")));
        state().setExistingDuplicateItem(c.existing);
        // This flag opens the question, so the address and the existing item are set before it:
        // the message and the buttons depend on the item.
        state().setShowingDuplicateAlert(true);
        QMessageBox *alert = view->duplicateAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->windowTitle(), QStringLiteral("Duplicate URL Found"));
        EXPECT_EQ(alert->informativeText(), c.message);
        QStringList buttons;
        for (QAbstractButton *button : alert->buttons())
            buttons.append(button->objectName());
        // A message box orders its buttons by platform style, so their own order cannot be
        // compared.
        buttons.sort();
        EXPECT_EQ(buttons, c.buttons);
        // "View Existing" where offered, else "Cancel": both only close the question.
        auto *answer
            = alert->findChild<QPushButton *>(c.existing ? QStringLiteral("viewExisting") : QStringLiteral("cancel"));
        ASSERT_NE(answer, nullptr);
        answer->click();
        // The state is clean as soon as the click returns, and the answer has neither started a
        // capture nor left an error.
        EXPECT_FALSE(state().showingDuplicateAlert());
        EXPECT_FALSE(state().existingDuplicateItem());
        EXPECT_FALSE(state().pendingCaptureURL());
        EXPECT_FALSE(state().isCapturing());
        EXPECT_FALSE(state().captureError());
        // The box itself may go away a little later than the state. Waiting for that keeps the
        // next case from finding the old one.
        EXPECT_TRUE(waitUntil([&] { return view->duplicateAlert() == nullptr; }));
    }
}

TEST_F(CompactQuickCaptureTest, TheSheetFiltersByShownNameAndItsSelectionOutlivesIt)
{
    addRows();
    view->show();
    view->header()->click();
    view->selectButton()->click();
    CollectionSelectionView *sheet = view->collectionSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Select Collections"));

    struct Case {
        const char *search;
        QStringList collections;
        QStringList smart;
    };
    // The search looks at the shown name and ignores case: "READ" finds "Reading list", but
    // "Research" finds nothing, because the collection in that folder is shown as "2024".
    for (const Case &c :
        { Case { "", { "2024", "Work" }, { "Reading list", "Later" } }, Case { "2024", { "2024" }, {} },
            Case { "Research", {}, {} }, Case { "READ", {}, { "Reading list" } }, Case { "zzz", {}, {} } }) {
        sheet->searchField()->setText(QString::fromLatin1(c.search));
        EXPECT_EQ(names(sheet->collectionRows()), c.collections) << c.search;
        EXPECT_EQ(names(sheet->smartCollectionRows()), c.smart) << c.search;
        // A block with nothing to list is gone, header and all.
        EXPECT_EQ(sheet->collectionsHeader() != nullptr, !c.collections.isEmpty()) << c.search;
        EXPECT_EQ(sheet->smartCollectionsHeader() != nullptr, !c.smart.isEmpty()) << c.search;
        EXPECT_EQ(sheet->emptyState() != nullptr, c.collections.isEmpty() && c.smart.isEmpty()) << c.search;
        // isVisibleTo asks whether the button would show if the sheet did, so the check does not
        // depend on the sheet being on screen. The QByteArray makes this a comparison of text, not
        // of pointers.
        EXPECT_EQ(sheet->clearButton()->isVisibleTo(sheet), QByteArray(c.search) != "") << c.search;
    }
    // The last case, "zzz", is still in the search field, so the sheet still shows its empty
    // state.
    ASSERT_NE(sheet->emptyState(), nullptr);
    EXPECT_NE(sheet->emptyState()->findChild<QLabel *>(), nullptr);
    // Clearing the search brings back both blocks with all their rows.
    sheet->clearButton()->click();
    EXPECT_EQ(sheet->collectionRows().size(), 2);
    EXPECT_EQ(sheet->smartCollectionsHeader()->count(), 2);

    // Folding a section keeps its header with the count.
    sheet->collectionsHeader()->click();
    // Waits because the rows may be rebuilt only after the click has returned.
    ASSERT_TRUE(waitUntil([&] { return sheet->collectionRows().isEmpty(); }));
    ASSERT_NE(sheet->collectionsHeader(), nullptr);
    EXPECT_FALSE(sheet->collectionsHeader()->isExpanded());
    // The header counts the collections it stands for, not the rows on show, so it still says 2
    // with none visible.
    EXPECT_EQ(sheet->collectionsHeader()->count(), 2);
    sheet->collectionsHeader()->click();
    ASSERT_TRUE(waitUntil([&] { return sheet->collectionRows().size() == 2; }));

    // Two taps give back the selection; one tap, then "Cancel", keeps it.
    const QString research = root + QStringLiteral("/Collections/Research/2024");
    // Rows are asked for afresh at each step, because a click can replace them and a kept pointer
    // could dangle. The waiting conditions also check for an empty list before calling first().
    sheet->collectionRows().first()->click();
    ASSERT_TRUE(
        waitUntil([&] { return !sheet->collectionRows().isEmpty() && sheet->collectionRows().first()->isSelected(); }));
    // The model stores the full path, not the shown name, so two folders called "2024" would stay
    // apart.
    EXPECT_EQ(model().selectedCollections(), QSet<QString> { research });
    sheet->collectionRows().first()->click();
    ASSERT_TRUE(waitUntil(
        [&] { return !sheet->collectionRows().isEmpty() && !sheet->collectionRows().first()->isSelected(); }));
    EXPECT_TRUE(model().selectedCollections().isEmpty());
    sheet->smartCollectionRows().first()->click();
    EXPECT_EQ(model().selectedSmartCollections(), QSet<QString> { QStringLiteral("s1") });
    // Each tap goes straight to the model, so closing the sheet this way has nothing to undo.
    // After this click the sheet pointer must not be used again.
    sheet->cancelButton()->click();
    EXPECT_TRUE(waitUntil([&] { return view->collectionSheet() == nullptr; }));
    EXPECT_EQ(model().selectedSmartCollections(), QSet<QString> { QStringLiteral("s1") });
    EXPECT_EQ(view->smartCollectionNames()->text(), QStringLiteral("Smart Collections: Reading list"));

    // Opened again, it starts with an empty search.
    view->selectButton()->click();
    ASSERT_NE(view->collectionSheet(), nullptr);
    EXPECT_TRUE(view->collectionSheet()->searchField()->text().isEmpty());
    // The new sheet takes its marks from the model, which is how the choice outlives the old
    // sheet.
    EXPECT_TRUE(view->collectionSheet()->smartCollectionRows().first()->isSelected());
}

TEST(CompactQuickCaptureRows, ColoursCountsAndChevrons)
{
    struct Case {
        std::optional<QString> color;
        QColor expected;
    };
    // No colour gives the default blue. Three digits are doubled, so "#abc" becomes aa, bb, cc.
    // Eight digits start with the alpha, so "80FF0000" is red at alpha 0x80, and the leading "#"
    // may be left out. The five digits "12345" give red 1, green 1, blue 0 at alpha 1 of 255.
    for (const Case &c :
        { Case { std::nullopt, QColor(0, 122, 255) }, Case { QStringLiteral("#abc"), QColor(0xaa, 0xbb, 0xcc) },
            Case { QStringLiteral("80FF0000"), QColor(255, 0, 0, 0x80) },
            Case { QStringLiteral("12345"), QColor(1, 1, 0, 1) } }) {
        int toggles = 0;
        SmartCollectionRow row(QStringLiteral("n"), 0, false, c.color, [&] { ++toggles; });
        // Compares all four channels, alpha included, as one 8-bit-per-channel value.
        EXPECT_EQ(row.rowColor().rgba(), c.expected.rgba()) << c.color.value_or(QStringLiteral("none")).toStdString();
        row.click();
        EXPECT_EQ(toggles, 1);
        // A row only reports the click and does not mark itself. Its selected state is given when
        // it is built, so the owner has to supply the new one.
        EXPECT_FALSE(row.isSelected());
    }
    // The count line says "items" for zero too, and smart collections say "explicit items". The
    // empty callback is fine because these rows are never clicked.
    EXPECT_EQ(CollectionRow(QStringLiteral("n"), 0, true, std::nullopt, {}).countLine(), QStringLiteral("0 items"));
    EXPECT_EQ(SmartCollectionRow(QStringLiteral("n"), 3, true, std::nullopt, {}).countLine(),
        QStringLiteral("3 explicit items"));

    SectionHeader header(QStringLiteral("Collections"), 2, true);
    EXPECT_EQ(header.chevronRotation(), 0.0);
    QList<bool> heard;
    QObject::connect(&header, &SectionHeader::expandedChanged, [&](bool expanded) { heard.append(expanded); });
    header.click();
    // The angle is read right after the click: 0 is open and -90 is folded, with no wait for an
    // animation.
    EXPECT_EQ(header.chevronRotation(), -90.0);
    header.click();
    // One signal for each click, carrying the new state and not the old one.
    EXPECT_EQ(heard, (QList<bool> { false, true }));
}

} // namespace
