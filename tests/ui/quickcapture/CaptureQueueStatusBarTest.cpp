// SPDX-License-Identifier: AGPL-3.0-or-later
// The capture-queue bar: what each row shows for its entry's state, and the
// bar on a real queue whose engine answers from a script.
#include "QuickCaptureSupport.h"

#include "Pellorin/ui/quickcapture/CaptureQueueRow.h"
#include "Pellorin/ui/quickcapture/CaptureQueueStatusBar.h"
#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Builds an entry on one fixed address whose query lets a title taken from the address show that
// "?b=c" is dropped. A null displayTitle leaves the request's field untouched, while "" sets it to
// an empty string; the failed and duplicate cases use one each, and both expect
// "news.example.org/a".
CaptureQueueEntry entryIn(CaptureQueueEntryState state, const char *displayTitle = "Shown title")
{
    CaptureQueueEntry entry;
    entry.id = QStringLiteral("e1");
    entry.request.url = QUrl(QStringLiteral("https://news.example.org/a?b=c"));
    if (displayTitle)
        entry.request.displayTitle = QString::fromUtf8(displayTitle);
    entry.state = std::move(state);
    return entry;
}

TEST(CaptureQueueRowTest, EachStateShowsItsIconTitleProgressStatusAndButtons)
{
    using S = CaptureQueueEntryState;
    // One entry with everything its row should show. An empty progress means progress() must be
    // null, and then tint is not compared, which is why the failed cases leave it "".
    struct Case {
        CaptureQueueEntry entry;
        const char *icon;
        const char *title;
        std::optional<int> progress; // per mille; none: no bar
        const char *tint;
        const char *status;
        QStringList buttons;
        const char *removeHelp;
    } cases[] = {
        {entryIn(S::makeQueued()), "clock", "Shown title", 0, "palette(mid)", "Waiting…", {}, "Remove from queue"},
        {entryIn(S::makeRunning(CaptureStatus::savingFiles)), "spinner", "Shown title", 650, "palette(highlight)",
         "Saving files", {}, "Cancel capture"},
        {entryIn(S::makeFinished(QStringLiteral("Saved <i>title</i>"))), "checkmark.circle.fill", "Saved <i>title</i>",
         1000, "#34c759", "Completed", {}, "Remove from queue"},
        {entryIn(S::makeDuplicate(QStringLiteral("Old")), ""), "doc.on.doc", "news.example.org/a", 1000, "#ff9500",
         "Already archived", {QStringLiteral("Save Duplicate")}, "Remove from queue"},
        {entryIn(S::makeFailed(QStringLiteral("Timed out"), false), nullptr), "exclamationmark.triangle.fill",
         "news.example.org/a", std::nullopt, "", "Timed out", {QStringLiteral("Retry")}, "Remove from queue"},
        {entryIn(S::makeFailed(QStringLiteral("wall"), true)), "exclamationmark.triangle.fill", "Shown title",
         std::nullopt, "",
         "Consent wall detected - \"Fix\" uses saved cookies, \"Open Browser\" lets you accept them.",
         {QStringLiteral("Fix"), QStringLiteral("Open Browser")}, "Remove from queue"},
    };
    for (const Case &c : cases) {
        // The row is built straight from the entry, with no bar, queue or engine behind it, so
        // what it shows can depend only on the entry.
        const CaptureQueueRow row(c.entry);
        const QString status = QString::fromUtf8(c.status);
        EXPECT_EQ(row.iconName(), QLatin1String(c.icon)) << c.status;
        EXPECT_EQ(row.titleLabel()->text(), QString::fromUtf8(c.title)) << c.status;
        // Titles can come from pages and may hold markup. Plain text makes "Saved <i>title</i>"
        // show its tags as typed, where a label left to detect the format would render them.
        EXPECT_EQ(row.titleLabel()->textFormat(), Qt::PlainText);
        // Stops the test on a mismatch, because the checks below dereference progress() whenever
        // the case expects a bar.
        ASSERT_EQ(row.progress() != nullptr, c.progress.has_value()) << c.status;
        if (c.progress) {
            // The bar counts in thousandths: 650 for saving files, 1000 once the entry is finished
            // or a duplicate.
            EXPECT_EQ(row.progress()->value(), *c.progress) << c.status;
            EXPECT_EQ(row.progress()->property("tint").toString(), QLatin1String(c.tint)) << c.status;
        }
        EXPECT_EQ(row.statusLabel()->text(), status);
        EXPECT_EQ(row.statusLabel()->textFormat(), Qt::PlainText);
        QStringList buttons;
        // Labels are probed in this order, so a case has to list its buttons the same way, "Fix"
        // before "Open Browser". A button with a new label is noticed only once it is added here.
        for (const QString &text : {"Save Duplicate", "Retry", "Fix", "Open Browser"})
            if (row.button(text))
                buttons.append(text);
        EXPECT_EQ(buttons, c.buttons) << c.status;
        EXPECT_EQ(row.removeButton()->toolTip(), QLatin1String(c.removeHelp)) << c.status;
    }
    // Compared exactly, not within a tolerance, so fraction() has to return these very values.
    // They are fractions of one, unlike the row's bar, where 0.05 would be 50.
    EXPECT_EQ(CaptureQueueRow::fraction(CaptureStatus::starting), 0.05);
    EXPECT_EQ(CaptureQueueRow::fraction(CaptureStatus::indexingContent), 0.90);
}

// Walks the order in which title sources win. A custom title comes first, trimmed: " Mine " beats
// "Tide tables" and shows as "Mine". A finished entry shows the title it was saved under, "Tide
// tables (2)". A known page title beats the display title "news.example.org", while "Typed title"
// shows as long as the page's is empty. Last comes the address, without scheme, port, query or a
// bare trailing slash; a file address has no host and is shown whole.
TEST(CaptureQueueRowTest, TheTitleIsTheUsersThenThePagesOnceKnownThenTheAddress)
{
    using S = CaptureQueueEntryState;
    // Null in custom or display leaves that field of the request unset. The page title is written
    // for each case, with "" standing for a page whose title is not known yet.
    struct Case {
        S state;
        const char *custom;
        const char *page;
        const char *display;
        const char *url;
        const char *shown;
    } cases[] = {
        // Without a title, the page's host and path name it; the query stays out.
        {S::makeRunning(CaptureStatus::starting), nullptr, "", nullptr, "https://news.example.org/a", "news.example.org/a"},
        {S::makeQueued(), nullptr, "", nullptr, "https://news.example.org/", "news.example.org"},
        {S::makeFailed(QStringLiteral("Server answered 404"), false), nullptr, "", nullptr,
         "http://127.0.0.1:8080/tides/missing.html?token=x", "127.0.0.1/tides/missing.html"},
        {S::makeRunning(CaptureStatus::loadingPage), nullptr, "Tide tables", nullptr, "https://news.example.org/a",
         "Tide tables"},
        {S::makeRunning(CaptureStatus::loadingPage), nullptr, "Tide tables", "news.example.org",
         "https://news.example.org/a", "Tide tables"},
        {S::makeRunning(CaptureStatus::starting), nullptr, "", "Typed title", "https://news.example.org/a", "Typed title"},
        {S::makeRunning(CaptureStatus::loadingPage), " Mine ", "Tide tables", "Mine", "https://news.example.org/a", "Mine"},
        {S::makeFailed(QStringLiteral("Timed out"), false), nullptr, "Tide tables", nullptr, "https://news.example.org/a",
         "Tide tables"},
        {S::makeFinished(QStringLiteral("Tide tables (2)")), nullptr, "Tide tables", nullptr,
         "https://news.example.org/a", "Tide tables (2)"},
        {S::makeRunning(CaptureStatus::starting), nullptr, "", nullptr, "file:///tmp/a.html", "file:///tmp/a.html"},
    };
    for (const Case &c : cases) {
        CaptureQueueEntry entry;
        entry.id = QStringLiteral("e1");
        entry.request.url = QUrl(QString::fromUtf8(c.url));
        if (c.custom)
            entry.request.customTitle = QString::fromUtf8(c.custom);
        if (c.display)
            entry.request.displayTitle = QString::fromUtf8(c.display);
        entry.pageTitle = QString::fromUtf8(c.page);
        entry.state = c.state;
        // The temporary row lives until the end of this statement, long enough for its label to be
        // read.
        EXPECT_EQ(CaptureQueueRow(entry).titleLabel()->text(), QString::fromUtf8(c.shown)) << c.shown;
    }
}

// Puts a real bar on the fixture's pipeline. Tests steer captures through engine.respond, which
// scripts the answer, and engine.hold, which keeps captures unfinished, then compare the bar's
// rows with the pipeline's entries.
class CaptureQueueStatusBarTest : public QuickCaptureFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the lines below already need its state() and pipeline.
        QuickCaptureFixture::SetUp();
        StoreContainerPtr container = state().appStateCore().lifecycleManager().modelContainer();
        // The lambda keeps its own copy of the container handle, so it stays valid after SetUp
        // returns.
        bar = std::make_unique<CaptureQueueStatusBar>(*pipeline, [container] { return container; });
    }
    void TearDown() override
    {
        // The bar was built on the pipeline, so it is destroyed before the base starts taking
        // things down.
        bar.reset();
        QuickCaptureFixture::TearDown();
    }
    // Queues a page of the test server and returns the new entry's id, or a null string when the
    // pipeline refuses it. Pass ok where a refusal is an expected outcome or must be told apart.
    QString enqueue(const QString &path, bool *ok = nullptr)
    {
        CaptureRequest request;
        request.url = server.url(path);
        auto enqueued = pipeline->enqueue(request, context());
        if (ok)
            *ok = bool(enqueued);
        return enqueued ? enqueued->id : QString();
    }
    // Searches the rows on show, not the queue. Null can therefore mean that the entry is gone or
    // merely that it is beyond the row limit; tests that need the difference also look at
    // queueEntries().
    CaptureQueueRow *rowFor(const QString &id)
    {
        for (CaptureQueueRow *row : bar->rows())
            if (row->entry().id == id)
                return row;
        return nullptr;
    }
    // Counts how often the engine was asked for exactly this address, so a retry raises the count
    // by one and a request refused by the queue does not.
    int callsFor(const QString &path)
    {
        return int(std::count(engine.calls.begin(), engine.calls.end(), server.url(path)));
    }

    std::unique_ptr<CaptureQueueStatusBar> bar;
};

TEST_F(CaptureQueueStatusBarTest, ShowsAtMostFiveRowsAndGoesAwayWithTheLastEntry)
{
    EXPECT_FALSE(bar->isVisible());
    engine.respond = [](const QUrl &) {
        return Expected<CaptureResult, CaptureEngineError>(
            unexpected(CaptureEngineError{CaptureEngineError::failed, QStringLiteral("Broken page")}));
    };
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids.append(enqueue(QStringLiteral("/fail%1").arg(i)));
    // The three failures must settle before hold is set, so that the queue ends up with three
    // failed and four unfinished entries.
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(pipeline->queueEntries().begin(), pipeline->queueEntries().end(),
                           [](const CaptureQueueEntry &e) { return e.state.kind == CaptureQueueEntryState::failed; });
    }, 5000));
    engine.hold = true;
    for (int i = 0; i < 4; ++i)
        ids.append(enqueue(QStringLiteral("/held%1").arg(i)));
    ASSERT_EQ(pipeline->queueEntries().size(), 7);
    EXPECT_TRUE(bar->isVisible());
    // Seven entries, five rows: the limit applies to what is shown, not to what is queued. The
    // oldest entry has the first row.
    ASSERT_EQ(bar->rows().size(), 5);
    EXPECT_EQ(bar->rows().first()->entry().id, ids.first());

    // Failed and held entries alike leave through cancel(). Nothing waits between the steps, so
    // the bar has to follow the queue at once: still visible with one entry left, hidden after the
    // seventh cancel.
    for (const QString &id : std::as_const(ids)) {
        ASSERT_TRUE(bar->isVisible());
        pipeline->cancel(id);
    }
    EXPECT_TRUE(pipeline->queueEntries().isEmpty()) << pipeline->queueEntries().size();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(bar->rows().isEmpty());
}

TEST_F(CaptureQueueStatusBarTest, RowButtonsReachTheQueue)
{
    engine.respond = [](const QUrl &) {
        return Expected<CaptureResult, CaptureEngineError>(
            unexpected(CaptureEngineError{CaptureEngineError::failed, QStringLiteral("Broken page")}));
    };
    const QString id = enqueue(QStringLiteral("/retry"));
    // The Retry button appears only with the failure, so waiting for it also waits for the first
    // engine call to end.
    ASSERT_TRUE(waitUntil([&] { return rowFor(id) && rowFor(id)->button(QStringLiteral("Retry")); }, 5000));
    EXPECT_EQ(callsFor(QStringLiteral("/retry")), 1);
    rowFor(id)->button(QStringLiteral("Retry"))->click();
    ASSERT_TRUE(waitUntil([&] { return callsFor(QStringLiteral("/retry")) == 2; }, 5000));
    // The retry's own row fails again; dismissed, it goes for good.
    ASSERT_TRUE(waitUntil([&] {
        return bar->rows().size() == 1 && bar->rows().first()->button(QStringLiteral("Retry"));
    }, 5000));
    // A retry is queued as a new entry with its own id; the failed row's id is no longer found.
    EXPECT_EQ(rowFor(id), nullptr);
    bar->rows().first()->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return pipeline->queueEntries().isEmpty(); }, 2000));
    EXPECT_TRUE(bar->rows().isEmpty());
    EXPECT_FALSE(bar->isVisible());

    // The remove button takes a running capture out of the queue.
    engine.hold = true;
    const QString running = enqueue(QStringLiteral("/running"));
    // The spinner marks a running capture. Without this wait the remove button might be tried on
    // an entry that is still queued.
    ASSERT_TRUE(waitUntil([&] { return rowFor(running) && rowFor(running)->iconName() == QLatin1String("spinner"); },
                          5000));
    rowFor(running)->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return rowFor(running) == nullptr; }, 2000));
    // A missing row alone would not prove removal, so the queue itself is searched too.
    EXPECT_TRUE(std::none_of(pipeline->queueEntries().begin(), pipeline->queueEntries().end(),
                             [&](const CaptureQueueEntry &e) { return e.id == running; }));
}

// A failure row stays while later captures work, until it has been on show
// for half a minute; the next page saved after that takes it away. A newer
// failure stays, and the remove button still dismisses one at once.
TEST_F(CaptureQueueStatusBarTest, FailureRowsOnShowForHalfAMinuteGoWithTheNextSave)
{
    // The pipeline reads this variable through the clock below, so moving it ages the failures
    // without real waiting.
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    pipeline->setClock([&] { return now; });
    // The init-capture copies the fixture's responder before the assignment replaces it. Calling
    // saves() therefore reaches the old responder, not this lambda again.
    engine.respond = [saves = engine.respond](const QUrl &url) {
        if (url.path().startsWith(QLatin1String("/broken")))
            return Expected<CaptureResult, CaptureEngineError>(
                unexpected(CaptureEngineError{CaptureEngineError::failed, QStringLiteral("Broken page")}));
        return saves(url);
    };
    // False both when the entry is in another state and when it has left the queue.
    const auto is = [&](const QString &id, CaptureQueueEntryState::Kind kind) {
        return std::any_of(pipeline->queueEntries().begin(), pipeline->queueEntries().end(),
                           [&](const CaptureQueueEntry &e) { return e.id == id && e.state.kind == kind; });
    };
    const QString older = enqueue(QStringLiteral("/broken-older"));
    ASSERT_TRUE(waitUntil([&] { return is(older, CaptureQueueEntryState::failed); }, 5000));
    // Sets the two failures 20 s apart: at the first save the older is 20 s old and the newer 0 s.
    now = now.addSecs(20);
    const QString newer = enqueue(QStringLiteral("/broken-newer"));
    ASSERT_TRUE(waitUntil([&] { return is(newer, CaptureQueueEntryState::failed); }, 5000));
    const QString first = enqueue(QStringLiteral("/saved-first"));
    ASSERT_TRUE(waitUntil([&] { return is(first, CaptureQueueEntryState::finished); }, 5000));
    EXPECT_NE(rowFor(older), nullptr); // on show for 20 s only

    // The older failure is now exactly 20 + 10 = 30 s old, which already counts as half a minute;
    // the newer one has reached 10 s.
    now = now.addSecs(10);
    const QString second = enqueue(QStringLiteral("/saved-second"));
    ASSERT_TRUE(waitUntil([&] { return is(second, CaptureQueueEntryState::finished); }, 5000));
    EXPECT_EQ(rowFor(older), nullptr);
    EXPECT_FALSE(is(older, CaptureQueueEntryState::failed));
    ASSERT_NE(rowFor(newer), nullptr); // 10 s
    rowFor(newer)->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return rowFor(newer) == nullptr; }, 2000));
    EXPECT_FALSE(is(newer, CaptureQueueEntryState::failed));
}

TEST_F(CaptureQueueStatusBarTest, ClosingTheConsentBrowserRetriesOnceWithCookies)
{
    QList<bool> withCookies;
    engine.respond = [&](const QUrl &) {
        return Expected<CaptureResult, CaptureEngineError>(
            unexpected(CaptureEngineError{CaptureEngineError::consentWall, QStringLiteral("Consent wall")}));
    };
    bool ok = false;
    const QString id = enqueue(QStringLiteral("/wall"), &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(waitUntil([&] { return rowFor(id) && rowFor(id)->button(QStringLiteral("Open Browser")); }, 5000));
    // The baseline for the retry checks below, which expect exactly one call more.
    const int before = callsFor(QStringLiteral("/wall"));
    rowFor(id)->button(QStringLiteral("Open Browser"))->click();
    ASSERT_TRUE(waitUntil([&] { return bar->consentBrowser() != nullptr; }, 2000));
    EXPECT_EQ(bar->consentBrowser()->initialURL(), server.url(QStringLiteral("/wall")).toString());
    // Includes the failed entry itself. The same size after the retry shows that the new entry
    // replaced the old one instead of joining it.
    const int pendingBefore = int(pipeline->queueEntries().size());

    // Dismissing the dialog is enough to start the retry; it need not be accepted.
    bar->consentBrowser()->reject();
    ASSERT_TRUE(waitUntil([&] { return callsFor(QStringLiteral("/wall")) == before + 1; }, 5000));
    // The script still answers with a consent wall, so the retry fails as well and leaves a failed
    // entry whose request can be examined.
    ASSERT_TRUE(waitUntil([&] {
        return pipeline->queueEntries().size() == size_t(pendingBefore)
            && pipeline->queueEntries().first().state.kind == CaptureQueueEntryState::failed;
    }, 5000));
    EXPECT_TRUE(pipeline->queueEntries().first().request.options.useBrowserCookies);
    // Closed once, retried once: nothing is left to retry.
    EXPECT_EQ(bar->consentBrowser(), nullptr);
    EXPECT_EQ(callsFor(QStringLiteral("/wall")), before + 1);
}

TEST_F(CaptureQueueStatusBarTest, EveryMainWindowShowsTheSharedQueueUnderItsContent)
{
    MainWindow::install();
    auto *window = qobject_cast<MainWindow *>(app->openMainWindow());
    ASSERT_NE(window, nullptr);
    // Searches the content view's whole widget tree by type, so the bar is found however deeply it
    // is nested.
    auto *shown = window->contentView()->findChild<CaptureQueueStatusBar *>();
    ASSERT_NE(shown, nullptr);
    // Last in the library's column: along the bottom edge, the whole width.
    auto *column = qobject_cast<QBoxLayout *>(shown->parentWidget()->layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->itemAt(column->count() - 1)->widget(), shown);
    // No alignment flags means the layout stretches the bar across its cell; any horizontal flag
    // would shrink it to its size hint.
    EXPECT_EQ(column->itemAt(column->count() - 1)->alignment(), Qt::Alignment());
    // This bar follows the shared pipeline, not the fixture's. isHidden() tells whether the bar
    // itself was hidden, whereas isVisible() would also depend on its window being on screen.
    EXPECT_EQ(shown->isHidden(), CapturePipeline::shared().queueEntries().isEmpty());
    window->close();
}

} // namespace

TEST_F(CaptureQueueStatusBarTest, TwentyLinksAtOnceKeepTheLimitAndEveryRefusedAddressIsListedWithARetryThatSavesIt)
{
    // Held captures free no place while the links are added, so the number accepted is exactly the
    // limit.
    engine.hold = true;
    QStringList accepted;
    QList<QUrl> refused;
    for (int i = 0; i < 20; ++i) {
        bool ok = false;
        const QString id = enqueue(QStringLiteral("/link%1").arg(i), &ok);
        if (ok)
            accepted.append(id);
        else
            refused.append(server.url(QStringLiteral("/link%1").arg(i)));
    }
    EXPECT_EQ(accepted.size(), CapturePipeline::maxPendingEntries);
    ASSERT_EQ(refused.size(), 20 - CapturePipeline::maxPendingEntries);
    const QString full = CaptureError(CaptureError::queueFull).errorDescription();
    ASSERT_TRUE(bar->isVisible());
    // Must match before the loop, which indexes both lists by the same i. Refused addresses have
    // their own rows, in the order they were turned away.
    ASSERT_EQ(bar->refusedRows().size(), refused.size());
    for (qsizetype i = 0; i < refused.size(); ++i) {
        CaptureQueueRow *row = bar->refusedRows().at(i);
        EXPECT_EQ(row->entry().request.url, refused.at(i));
        // Each address whole, so that twenty links of one site can be told apart.
        EXPECT_EQ(row->titleLabel()->text(), refused.at(i).toDisplayString());
        EXPECT_EQ(row->statusLabel()->text(), full);
        EXPECT_NE(row->button(QStringLiteral("Retry")), nullptr);
    }
    // The bar stays a bar however many were refused.
    EXPECT_LT(bar->sizeHint().height(), 2 * (CaptureQueueStatusBar::maximumRows + 1) * 30);

    // Retried while the queue is still full: the order stays listed, nothing is lost.
    bar->refusedRows().first()->button(QStringLiteral("Retry"))->click();
    // The expected result is no change, so a wait on the count would pass at once. Two rounds let
    // the click's work run, along with events it posts in turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(bar->refusedRows().size(), refused.size());

    // Once there is room, Retry saves the page.
    engine.hold = false;
    // Only pending entries need to be gone; finished ones may stay in the queue without taking up
    // room.
    ASSERT_TRUE(waitUntil([&] {
        return std::none_of(pipeline->queueEntries().begin(), pipeline->queueEntries().end(),
                            [](const CaptureQueueEntry &e) { return e.state.isPending(); });
    }));
    const QString path = refused.first().path();
    bar->refusedRows().first()->button(QStringLiteral("Retry"))->click();
    // The row leaves the list once the queue has accepted its address. The test's own refused list
    // stays as it was, so refused.first() still names the retried page below.
    ASSERT_TRUE(waitUntil([&] { return bar->refusedRows().size() == refused.size() - 1; }));
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(pipeline->recentCaptures().begin(), pipeline->recentCaptures().end(),
                           [&](const CompletedCapture &c) { return c.item && c.item->url() == refused.first().toString(); });
    }));
    // One call in all: neither the first refusal nor the retry against a full queue reached the
    // engine.
    EXPECT_EQ(callsFor(path), 1);
    // Let go of one: it leaves the list and the queue is untouched.
    const qsizetype before = pipeline->queueEntries().size();
    // The first row now belongs to the second refused address, and dismissing it makes two rows
    // fewer than at the start.
    bar->refusedRows().first()->removeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return bar->refusedRows().size() == refused.size() - 2; }));
    EXPECT_EQ(pipeline->queueEntries().size(), before);
}
