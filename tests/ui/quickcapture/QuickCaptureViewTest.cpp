// SPDX-License-Identifier: AGPL-3.0-or-later
// The quick-capture window offscreen on the program's own state: the address
// it is offered, the title it looks up on the fixture server, the order it
// queues, the duplicate question and a full queue.
#include "QuickCaptureSupport.h"

#include "Pellorin/ui/destinations/ComboBoxOverlay.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include <QWebEngineView>
#include "Pellorin/ui/quickcapture/QuickCaptureForm.h"
#include "Pellorin/ui/quickcapture/QuickCaptureView.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/OpenLoginBrowserRow.h"
#include "platform/objectstore/FetchDescriptor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next application-modal question once it is up.
void answerNextQuestion(std::function<void(QMessageBox &)> answer)
{
    // Has to be called before the click that raises the question. The tests read the outcome
    // straight after click() returns, so the box must be answered while click() is still running,
    // by a timer that fires in the event loop the box keeps going.
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        // The cast gives null while no modal widget is up, and also when the active one is not a
        // message box. In both cases the poll simply goes on.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Stopped before answering, so that events handled during the answer cannot set it off
            // a second time. The timer is the sender of the signal being handled and owns this
            // lambda's connection, hence deleteLater and not delete.
            poll->stop();
            poll->deleteLater();
            answer(*box);
        }
    });
    poll->start();
}

// Finds a button by its exact text, for buttons a test does not fetch by a standard role. Gives
// null when no text matches, and callers use the result directly, so a changed label has to be
// changed in the tests too.
QPushButton *buttonNamed(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    return nullptr;
}

// Puts the window under test on top of the fixture's program state and queue. The tests work its
// fields and buttons, then read the queue, the settings or the library to see what came of it.
// SetUp only builds the window; each test decides when to show it, because showing is what clears
// the form and takes up an offered address.
class QuickCaptureViewTest : public QuickCaptureFixture
{
protected:
    void SetUp() override
    {
        // Goes first: it creates the program state and the queue that the window's constructor is
        // given below.
        QuickCaptureFixture::SetUp();
        // The newline and blanks inside the title are deliberate: the look-up must deliver "Field
        // Notes" without them.
        server.respond("/article", {200, "<html><head><title>\n  Field Notes  </title></head><body>x</body></html>"});
        server.respond("/other", {200, "<html><head><title>Other</title></head></html>"});
        view = std::make_unique<QuickCaptureView>(state(), *pipeline);
        // Counts alerts instead of sounding them, so a test can check that a refused capture beeps
        // exactly once.
        view->setAlertSound([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The window goes while the state and the queue it was built on still exist, and before
        // the base class cancels the remaining entries.
        view.reset();
        QuickCaptureFixture::TearDown();
    }
    QString address(const char *path) { return server.url(QString::fromLatin1(path)).toString(); }
    QuickCaptureForm &form() { return *view->form(); }
    const CaptureQueueEntry *onlyEntry()
    {
        // Null unless the queue holds exactly one entry, so a test that asserts on it also catches
        // an order queued twice. The pointer leads into the queue's own list: ask again after the
        // queue has changed rather than keeping it.
        return pipeline->queueEntries().size() == 1 ? &pipeline->queueEntries().first() : nullptr;
    }

    std::unique_ptr<QuickCaptureView> view;
    int beeps = 0;
};

TEST_F(QuickCaptureViewTest, OfferedAddressGetsItsTitleAndIsQueuedOnceWithTheFormsChoices)
{
    // mkpath also creates the parent "Work", which is why the list further down has a row for it
    // as well as for "Work/Reports".
    ASSERT_TRUE(QDir().mkpath(libraryRoot() + QStringLiteral("/Archiv/Work/Reports")));
    // Held in the engine, the capture cannot finish, so its entry is still in the queue when the
    // test examines it.
    engine.hold = true;
    // Offered before the window is shown. Showing it moves the address into the field and clears
    // the offer, so that it is used once.
    state().setPendingQuickCapturePrefillURL(address("/article"));
    view->show();
    EXPECT_EQ(view->urlInput(), address("/article"));
    EXPECT_TRUE(state().pendingQuickCapturePrefillURL().isEmpty());
    EXPECT_EQ(view->width(), 480);

    ASSERT_TRUE(waitUntil([&] { return view->titleInput() == QStringLiteral("Field Notes"); }, 5000))
        << qPrintable(view->titleInput());
    // A title that was looked up does not count as the user's. This is what leaves customTitle
    // empty in the request below.
    EXPECT_FALSE(view->titleEdited());

    // The folder list, open, offers the library's folders below Archiv.
    view->activateWindow();
    // The clicks and the focus they move need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QTest::mouseClick(form().folderField()->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(view->folderOverlay()->isShowing());
    ComboBoxDropdown *folders = view->folderOverlay()->dropdown();
    QStringList rows;
    for (const ComboBoxRow &row : folders->rows())
        rows.append(row.key);
    EXPECT_EQ(rows, (QStringList{"Inbox", "Work", "Work/Reports"}));
    // Rows count from zero, so 2 is "Work/Reports", as the comparison just above has established.
    QTest::mouseClick(folders->listView()->viewport(), Qt::LeftButton, {}, folders->rowRect(2).center());
    EXPECT_FALSE(view->folderOverlay()->isShowing());
    EXPECT_EQ(view->destination().selectedFolder(), QStringLiteral("Work/Reports"));
    EXPECT_EQ(form().folderSymbol()->objectName(), QStringLiteral("folder"));

    // The comma at the end leaves a blank piece, which must not turn into a third tag.
    view->tagsModel().setText(QStringLiteral("field, notes ,"));
    form().removeImagesRow()->setOn(true);
    // The test sends the signal itself, so that what listens to the row hears of the change
    // without relying on setOn to announce it.
    emit form().removeImagesRow()->toggled(true);
    ASSERT_TRUE(view->captureButton()->isEnabled());
    view->captureButton()->click();

    ASSERT_NE(onlyEntry(), nullptr);
    // A reference into the queue's entry, good only as long as the queue is left alone.
    const CaptureRequest &request = onlyEntry()->request;
    EXPECT_EQ(request.url, server.url(QStringLiteral("/article")));
    EXPECT_EQ(request.displayTitle, std::optional(QStringLiteral("Field Notes")));
    EXPECT_EQ(request.customTitle, std::nullopt);
    EXPECT_EQ(request.tags, (QStringList{"field", "notes"}));
    EXPECT_EQ(request.physicalFolderOverride, std::optional(QStringLiteral("Work/Reports")));
    EXPECT_TRUE(request.options.removeImages);
    // Leave to duplicate comes only from answering the duplicate question, which was not asked
    // here.
    EXPECT_FALSE(request.allowDuplicate);
    EXPECT_FALSE(view->isVisible());

    // Reopened, it starts empty and fills the title in again by itself.
    view->show();
    EXPECT_TRUE(view->urlInput().isEmpty());
    EXPECT_TRUE(view->titleInput().isEmpty());
    form().urlField()->setText(address("/other"));
    ASSERT_TRUE(waitUntil([&] { return view->titleInput() == QStringLiteral("Other"); }, 5000));
}

// Tags typed as a user types them: Return takes each one and the field waits
// for the next, and a tag still being typed when Capture is pressed counts too.
TEST_F(QuickCaptureViewTest, EveryTagTypedWithOrWithoutReturnReachesTheRequest)
{
    // The first round's entry has to stay in the queue, as the second round expects to find two.
    engine.hold = true;
    for (const bool lastReturn : {true, false}) {
        SCOPED_TRACE(lastReturn ? "Return after the last tag" : "no Return after the last tag");
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // Each round has its own address, so the second order is not a repeat of the first.
        form().urlField()->setText(address(lastReturn ? "/article" : "/other"));
        QLineEdit *tags = form().tagField()->lineEdit();
        // Real clicks and key presses, not setText, because the handling of focus and Return is
        // what is being tested.
        QTest::mouseClick(tags, Qt::LeftButton);
        ASSERT_TRUE(tags->hasFocus());
        QTest::keyClicks(tags, QStringLiteral("alpha"));
        QTest::keyClick(tags, Qt::Key_Return);
        QTest::keyClicks(tags, QStringLiteral("beta"));
        if (lastReturn)
            QTest::keyClick(tags, Qt::Key_Return);
        ASSERT_TRUE(view->captureButton()->isEnabled());
        // In the second round "beta" is still loose text in the field at this moment, and pressing
        // Capture has to take it in before the request is built.
        QTest::mouseClick(view->captureButton(), Qt::LeftButton);

        ASSERT_EQ(pipeline->queueEntries().size(), lastReturn ? 1 : 2);
        EXPECT_EQ(pipeline->queueEntries().last().request.tags, (QStringList{"alpha", "beta"}));
        EXPECT_FALSE(view->isVisible());
    }
}

TEST_F(QuickCaptureViewTest, LateTitlesNeverOverwriteNewerInput)
{
    // The test needs this page to be still unanswered when it makes its next change; otherwise the
    // title would not arrive late.
    server.respond("/slow", {200, "<html><head><title>Late</title></head></html>", "text/html", {}, 800});
    // Looks for the end of a look-up, whether or not its title was used. The title field alone
    // cannot show that an answer came and was dropped.
    QSignalSpy finished(view.get(), &QuickCaptureView::titleLookupFinished);
    // True once the server has received a request for the path. Waiting for this makes sure that
    // the look-up is really under way, not merely due to start.
    const auto asked = [&](const std::string &path) {
        for (const auto &request : server.requests())
            if (request.path == path)
                return true;
        return false;
    };

    // The user types a title while the look-up runs: the answer is dropped.
    form().urlField()->setText(address("/slow"));
    view->show();
    ASSERT_TRUE(waitUntil([&] { return asked("/slow"); }, 5000));
    form().titleField()->setText(QStringLiteral("Mine"));
    // Without this wait the check below would pass simply because the late title had not arrived
    // yet.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(view->titleInput(), QStringLiteral("Mine"));
    EXPECT_TRUE(view->titleEdited());
    // A title the user typed stays when the address changes.
    form().urlField()->setText(address("/article"));
    EXPECT_EQ(view->titleInput(), QStringLiteral("Mine"));
    // Closing and showing again empties the form, so "Mine" no longer shields the title field in
    // the second half.
    view->close();

    // The address changes while the look-up runs: the old page's title never shows.
    server.clearRequests();
    // The server's record and this spy both start over. The earlier request for "/slow" would
    // otherwise satisfy asked() at once, and the earlier signal would count towards the two
    // awaited below.
    finished.clear();
    view->show();
    form().urlField()->setText(address("/slow"));
    ASSERT_TRUE(waitUntil([&] { return asked("/slow"); }, 5000));
    form().urlField()->setText(address("/missing"));
    // Two addresses were entered since the spy was cleared, so two look-ups have to end, the
    // superseded one included. No page was set up for "/missing", so a title showing now could
    // only be the old page's.
    ASSERT_TRUE(waitUntil([&] { return finished.size() >= 2; }, 5000));
    EXPECT_TRUE(view->titleInput().isEmpty()) << qPrintable(view->titleInput());
}

TEST_F(QuickCaptureViewTest, SavedAddressAsksFirstAndDontAskAgainIsRemembered)
{
    engine.hold = true;
    const QString url = address("/article");
    // The markup in the title checks that the question quotes it literally, tags and all.
    saveItem(url, QStringLiteral("Old <b>Page</b>"));
    view->show();
    form().urlField()->setText(url);

    // "Cancel" leaves the window as it was.
    QString question;
    answerNextQuestion([&](QMessageBox &box) {
        question = box.informativeText();
        // Ticked and then cancelled on purpose: the tick may only be stored when the user goes on
        // to save, which the settings check below confirms.
        box.checkBox()->setChecked(true);
        box.button(QMessageBox::Cancel)->click();
    });
    // Returns only after the box has been answered, so question is filled in by the next line.
    view->captureButton()->click();
    EXPECT_EQ(question, QStringLiteral("This URL has already been saved as \"Old <b>Page</b>\". Do you want to save it "
                                       "again as a duplicate?"));
    EXPECT_TRUE(pipeline->queueEntries().isEmpty());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking")));

    answerNextQuestion([&](QMessageBox &box) {
        box.checkBox()->setChecked(true);
        buttonNamed(box, QStringLiteral("Save Duplicate"))->click();
    });
    view->captureButton()->click();
    ASSERT_NE(onlyEntry(), nullptr);
    // The answer travels with the order: this flag tells the queue that the user agreed to a
    // second copy.
    EXPECT_TRUE(onlyEntry()->request.allowDuplicate);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(Settings::shared().boolValue(QStringLiteral("saveDuplicatesWithoutAsking")));

    // Asked no more: the order goes as it is, without leave to duplicate.
    pipeline->cancel(onlyEntry()->id);
    // The previous order was cancelled first, so that onlyEntry() can only find the new one.
    view->show();
    form().urlField()->setText(url);
    // No answer is lined up this time. If the question still appeared, nothing would close it and
    // the test would stop here.
    view->captureButton()->click();
    ASSERT_NE(onlyEntry(), nullptr);
    EXPECT_FALSE(onlyEntry()->request.allowDuplicate);
}

TEST_F(QuickCaptureViewTest, FullQueueAndNonWebAddressesStayInTheWindowWithTheReason)
{
    engine.hold = true;
    // With the engine holding, none of these finish, so the queue is full and stays full. Each has
    // its own address, so no two are duplicates of each other.
    for (int i = 0; i < CapturePipeline::maxPendingEntries; ++i) {
        CaptureRequest request;
        request.url = server.url(QStringLiteral("/held%1").arg(i));
        ASSERT_TRUE(pipeline->enqueue(request, context()));
    }
    view->show();
    form().urlField()->setText(address("/article"));
    // Set by hand, so it counts as the user's title. It must outlive the refusal and reach the
    // request as customTitle after "Retry".
    form().titleField()->setText(QStringLiteral("Keep me"));
    view->captureButton()->click();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->errorBanner()->isVisible());
    EXPECT_EQ(view->errorMessage()->text(), QStringLiteral("Queue is full - please wait until a capture finishes."));
    EXPECT_EQ(view->errorMessage()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view->titleInput(), QStringLiteral("Keep me"));
    // The refused order must not have been added, nor have pushed out one that was waiting.
    EXPECT_EQ(pipeline->queueEntries().size(), CapturePipeline::maxPendingEntries);

    // Room again: "Retry" clears the banner and queues the order.
    pipeline->cancel(pipeline->queueEntries().first().id);
    // Sends what is still in the form, without anything being entered again.
    view->retryButton()->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(pipeline->queueEntries().last().request.customTitle, std::optional(QStringLiteral("Keep me")));

    // The form reads any scheme as an address; the queue takes only the web, and the banner says so.
    view->show();
    form().urlField()->setText(QStringLiteral("javascript:alert(1)"));
    // The button follows the form's looser rule, so the refusal only comes when the order reaches
    // the queue.
    EXPECT_TRUE(view->captureButton()->isEnabled());
    view->captureButton()->click();
    EXPECT_EQ(view->errorMessage()->text(), QStringLiteral("Invalid URL"));
    EXPECT_TRUE(view->isVisible());
}

TEST_F(QuickCaptureViewTest, AddressFieldRulesAndTheRowsThatDependOnIt)
{
    view->show();
    QLineEdit *field = form().urlField();
    // Lengths on both sides of the limits: the note appears above 1500 and pasting is switched off
    // above 1900, while the colour has turned from orange at 1501 to red at 1801. The first row's
    // colour is not checked, as its note is hidden.
    struct Case {
        int length;
        bool note;
        const char *severity;
        bool pasteEnabled;
    } cases[] = {{1500, false, "orange", true}, {1501, true, "orange", true}, {1801, true, "red", true},
                 {1900, true, "red", true},     {1901, true, "red", false}};
    for (const Case &c : cases) {
        // The 12 is the length of "example.com/", so length is the size of the whole text: for
        // 1500, 1488 letters are added.
        field->setText(QStringLiteral("example.com/") + QString(c.length - 12, QLatin1Char('a')));
        EXPECT_EQ(form().lengthNote()->isVisible(), c.note) << c.length;
        if (c.note)
            EXPECT_EQ(form().lengthNote()->property("severity").toString(), QLatin1String(c.severity)) << c.length;
        EXPECT_EQ(form().pasteButton()->isEnabled(), c.pasteEnabled) << c.length;
    }

    // A long paste is cut to 2000 characters.
    field->clear();
    QApplication::clipboard()->setText(QStringLiteral("example.com/") + QString(2488, QLatin1Char('b')));
    // This works only because the field was cleared above: the last case left 1901 characters in
    // it, which disables the button. The clipboard holds 12 + 2488 = 2500 characters, of which
    // 2000 arrive.
    form().pasteButton()->click();
    EXPECT_EQ(field->text().size(), 2000);
    EXPECT_EQ(form().lengthNote()->text(), QStringLiteral("URL length: 2,000/2,000 characters"));
    // Exactly 2000 characters is still a valid address.
    EXPECT_TRUE(view->captureButton()->isEnabled());
    // An empty clipboard empties the field.
    field->setText(QStringLiteral("example.com"));
    QApplication::clipboard()->clear();
    form().pasteButton()->click();
    EXPECT_TRUE(field->text().isEmpty());

    // Empty: disabled without a complaint; blanks: disabled and "Invalid URL".
    EXPECT_FALSE(view->captureButton()->isEnabled());
    EXPECT_FALSE(form().invalidLabel()->isVisible());
    field->setText(QStringLiteral("   "));
    EXPECT_FALSE(view->captureButton()->isEnabled());
    EXPECT_TRUE(form().invalidLabel()->isVisible());

    // The login-browser row follows "Use saved cookies" and the address.
    EXPECT_FALSE(form().loginBrowserRow()->isVisible());
    form().useSavedCookiesRow()->setOn(true);
    emit form().useSavedCookiesRow()->toggled(true);
    EXPECT_TRUE(form().loginBrowserRow()->isVisible());
    // The field still holds only blanks from the check above. The row is visible because of the
    // switch, but its button waits for a valid address.
    EXPECT_FALSE(form().loginBrowserRow()->button()->isEnabled());
    field->setText(QStringLiteral("example.com/login"));
    ASSERT_TRUE(form().loginBrowserRow()->button()->isEnabled());
    form().loginBrowserRow()->button()->click();
    ASSERT_NE(view->loginBrowser(), nullptr);
    // The browser gets the normalized address, with https added, not the text as typed.
    EXPECT_EQ(view->loginBrowser()->initialURL(), QStringLiteral("https://example.com/login"));
    view->loginBrowser()->reject();

    // The discussion row shows only for its site, starting from the stored choice.
    Settings::shared().setValue(QStringLiteral("quickURLExpandRedditComments"), false);
    EXPECT_FALSE(form().discussionRow()->isVisible());
    field->setText(QStringLiteral("old.reddit.com/r/cpp"));
    EXPECT_TRUE(form().discussionRow()->isVisible());
    // Off is the value stored just above. The fixture's SetUp removed this key, so nothing remains
    // from an earlier test.
    EXPECT_FALSE(form().expandCommentsRow()->isOn());
    field->setText(QStringLiteral("example.com"));
    EXPECT_FALSE(form().discussionRow()->isVisible());
}

TEST_F(QuickCaptureViewTest, AnAddressOfferedWhileOpenReplacesTheField)
{
    view->show();
    form().urlField()->setText(QStringLiteral("example.com/first"));
    // The window is already open, so it has to react to the change itself; reading the offer when
    // shown would not be enough. The newer address wins over the one in the field.
    state().setPendingQuickCapturePrefillURL(QStringLiteral("https://example.com/second"));
    EXPECT_EQ(view->urlInput(), QStringLiteral("https://example.com/second"));
    EXPECT_TRUE(state().pendingQuickCapturePrefillURL().isEmpty());
}

TEST_F(QuickCaptureViewTest, TheProgramOpensThisWindowWithTheLibrarysFoldersAndTags)
{
    ASSERT_TRUE(QDir().mkpath(libraryRoot() + QStringLiteral("/Archiv/Journal")));
    saveItem(QStringLiteral("https://example.com/t"), QStringLiteral("T"), {QStringLiteral("zeta"), QStringLiteral("alpha")});
    // Registers this window with the program, so that openWindow below creates one of its own. The
    // window examined here is that one, not the fixture's view.
    QuickCaptureView::install();
    state().setPendingQuickCapturePrefillURL(QStringLiteral("https://example.com/x"));
    app->openWindow(QStringLiteral("quickcapture"));
    auto *window = qobject_cast<QuickCaptureView *>(app->window(QStringLiteral("quickcapture")));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->urlInput(), QStringLiteral("https://example.com/x"));
    EXPECT_EQ(state().appStateCore().focusManager().currentContext(), FocusContext::quickCapture);
    // The folders, and further down the tags, are loaded in the background, so both are waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return !window->folderService().archivFolders().isEmpty(); }, 5000));
    QStringList names;
    for (const ArchivFolder &folder : window->folderService().archivFolders())
        names.append(folder.name);
    // Only "Journal" is looked for, since the library may have other folders of its own.
    EXPECT_TRUE(names.contains(QStringLiteral("Journal"))) << qPrintable(names.join(QLatin1Char(',')));
    ASSERT_TRUE(waitUntil([&] { return !window->allTags().isEmpty(); }, 2000));
    // The item was saved with "zeta" first, so this order shows that the window sorts the tags.
    EXPECT_EQ(window->allTags(), (QStringList{"alpha", "zeta"}));
    window->cancelButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(state().appStateCore().focusManager().currentContext(), FocusContext::quickCapture);
    // The factory is set on the class, not on this test's program object, and would carry over
    // into later tests if it were not taken out.
    PellorinApp::setQuickCaptureWindowFactory({});
}

} // namespace

namespace {

// The page the login browser shows, saved as the signed-in user sees it: one
// item with the form's tags, the window done; the same page again asks first.
TEST_F(QuickCaptureViewTest, TheLoginBrowsersPageIsCapturedFromTheWindow)
{
    // The window starts afresh each time it is shown.
    const auto openBrowser = [&] {
        // Shown first and filled in afterwards, because showing the window empties the form.
        view->show();
        form().useSavedCookiesRow()->setOn(true);
        emit form().useSavedCookiesRow()->toggled(true);
        form().urlField()->setText(address("/article"));
        view->tagsModel().setText(QStringLiteral("signed-in, notes"));
        form().loginBrowserRow()->button()->click();
        LoginBrowserView *browser = view->loginBrowser();
        EXPECT_NE(browser, nullptr);
        // ASSERT_NE cannot be used in a lambda that returns a value, so a missing browser is
        // recorded as a failure and passed on as null, which each caller then asserts on.
        if (!browser)
            return static_cast<LoginBrowserView *>(nullptr);
        EXPECT_TRUE(browser->captureButton()->isVisibleTo(browser));
        // Loaded: its title is the page's, not the address shown while it loads.
        EXPECT_TRUE(waitUntil([&] { return browser->webView()->title().contains(QStringLiteral("Field Notes")); }, 20000));
        return browser;
    };
    const auto itemsAtAddress = [&] {
        // Counts what is stored in the library, not what is queued. A failed fetch reads as zero,
        // so the waits below run out instead of passing.
        auto found = context().fetch(FetchDescriptor<Item>{Item::Key::url == address("/article")});
        return found ? found->size() : size_t(0);
    };

    LoginBrowserView *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    browser->captureButton()->click();
    ASSERT_TRUE(waitUntil([&] { return itemsAtAddress() == 1; }, 20000));
    // Waited for separately, as the window may still be open for a moment after the item is
    // stored.
    ASSERT_TRUE(waitUntil([&] { return !view->isVisible(); }, 10000)) << "a saved page ends the window's work";
    auto saved = context().fetch(FetchDescriptor<Item>{Item::Key::url == address("/article")});
    ASSERT_TRUE(saved && saved->size() == 1);
    EXPECT_EQ(saved->front()->tags(), (QStringList{QStringLiteral("signed-in"), QStringLiteral("notes")}));
    EXPECT_EQ(saved->front()->title(), QStringLiteral("Field Notes"));

    // Again: the saved address asks first, and "Cancel" saves nothing.
    browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    bool asked = false;
    answerNextQuestion([&](QMessageBox &box) {
        asked = true;
        // Closing the box this way stands for "Cancel".
        box.reject();
    });
    browser->captureButton()->click();
    // Here the question comes up some time after click() has returned, so the test waits until it
    // has been asked and the button is enabled again, which marks the end of the attempt. Only
    // then does the count below mean that nothing was saved.
    ASSERT_TRUE(waitUntil([&] { return asked && browser->captureButton()->isEnabled(); }, 20000));
    EXPECT_EQ(itemsAtAddress(), size_t(1));
    EXPECT_TRUE(view->isVisible());
    // The browser is closed before TearDown destroys the window that opened it.
    browser->reject();
}

} // namespace
