// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's File ▸ Export commands reaching the shared export services
// through a main window, on the items its list acts on.
#include "ExportTestSupport.h"
#include "RecordingServices.h"

#include "Pellorin/ui/mainwindow/ContentView.h"
#include "Pellorin/ui/mainwindow/MainWindow.h"
#include "Pellorin/app/PellorinApp.h"
#include "Pellorin/app/ExportProgressModel.h"
#include "Pellorin/app/SelectionExport.h"
#include "Pellorin/ui/export/ExportStatusBar.h"
#include "Pellorin/export/CrawlExportCoordinator.h"
#include "Pellorin/export/ItemExportKind.h"
#include "Pellorin/ui/export/CrawlExportProgressPanel.h"
#include "Pellorin/ui/export/CrawlExportSheets.h"
#include "platform/core/NotificationCenter.h"
#include "platform/web/cdp/OneShot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program's main windows, as main() installs them.
const bool mainWindowsInstalled = (MainWindow::install(), true);

// Answers each panel with the next of its paths, recording the default names.
class PathsInTurn : public DestinationChooser
{
public:
    explicit PathsInTurn(QStringList paths) : m_paths(std::move(paths)) {}
    // The request is recorded before the answer is chosen, so a panel that ends up cancelled still
    // counts in asked. Once the paths run out every further panel returns nullopt, which is how a
    // test cancels one.
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override
    {
        asked.append(request.defaultName);
        if (m_paths.isEmpty())
            co_return std::nullopt;
        co_return m_paths.takeFirst();
    }
    QStringList asked;

private:
    QStringList m_paths;
};

// Each test gets its own library, output folder and app, and reaches them through the shared
// ExportEnvironment that SetUp fills in and TearDown resets. Menu commands return before their
// exports finish, so tests wait on a visible result before checking anything.
class ProgramExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto shared = ExportEnvironment::shared();
        shared->layout = &library.layout;
        shared->userNotifier = std::make_shared<RecordingNotifier>();
        app = std::make_unique<PellorinApp>(PellorinApp::Options{rec.services(), {}, 10s, nullptr});
        // The cast is unchecked. It relies on the file-level install above having run first, so
        // that the window the app opens is a MainWindow.
        window = static_cast<MainWindow *>(app->openMainWindow());
        // The provider reads targets each time it is called, so a test can set or change the list
        // after SetUp and the next command sees the new one.
        window->contentView()->selectionExport().setTargetProvider([this] { return targets; });
    }
    // The shared environment holds a pointer to this fixture's library layout, so it is reset
    // here, before the members are destroyed. Leftover message boxes are deleted because alert()
    // searches all top-level widgets and would find them in the next test.
    void TearDown() override
    {
        *ExportEnvironment::shared() = ExportEnvironment();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(widget))
                delete widget;
    }
    // Only snapshot.html is written, which gives the item HTML content. Tests that export Markdown
    // add their own snapshot.md to the same folder.
    std::shared_ptr<Item> savedItem(const QString &title)
    {
        auto item = library.addItem(title, QStringLiteral("https://example.org/") + title);
        writeTestFile(library.folderOf(*item) + QStringLiteral("/snapshot.html"), "<p>" + title.toUtf8() + "</p>");
        return item;
    }
    // Installs a fresh chooser in place of the previous one, so asked starts empty after each
    // call. Names become paths in the outputs folder, and an empty list cancels every panel. The
    // chooser is returned so the test can read which default names were offered.
    std::shared_ptr<PathsInTurn> answer(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths.append(outputs.filePath(name));
        auto chooser = std::make_shared<PathsInTurn>(paths);
        ExportEnvironment::shared()->destinationChooser = chooser;
        return chooser;
    }
    void trigger(const QString &action)
    {
        // Menu actions are found by object name, in the form "ExportSelection:" plus the kind. A
        // failed assertion here leaves only this helper, not the calling test.
        auto *row = window->menuBar()->findChild<QAction *>(action);
        ASSERT_TRUE(row) << qPrintable(action);
        row->trigger();
    }
    // Hidden boxes are passed over, so null means that no alert is on screen.
    QMessageBox *alert()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Members are destroyed in reverse order, so app goes before the recording services and the
    // library it was set up with. Keep app declared after them.
    ExportLibrary library;
    TempFolder outputs;
    Recording rec;
    std::unique_ptr<PellorinApp> app;
    MainWindow *window = nullptr;
    SelectionExport::Items targets;
};

TEST_F(ProgramExport, MenuExportsEveryTargetInTurn)
{
    targets = {savedItem(QStringLiteral("one")), savedItem(QStringLiteral("two")), savedItem(QStringLiteral("three"))};
    // The second panel is cancelled; the third still follows.
    auto chooser = answer({QStringLiteral("one.warc")});
    trigger(QStringLiteral("ExportSelection:warc"));
    // One path answers three panels: the first gets one.warc, and the second and third both get
    // nullopt. Reaching three requests shows that a cancelled panel does not end the run.
    ASSERT_TRUE(waitUntil([&] { return chooser->asked.size() == 3; }));
    EXPECT_EQ(chooser->asked, (QStringList{QStringLiteral("one.warc"), QStringLiteral("two.warc"),
                                           QStringLiteral("three.warc")}));
    // A third request does not by itself show that the first file is on disk, so the file is
    // waited for separately. The listing after it then shows that the two cancelled panels wrote
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(outputs.filePath(QStringLiteral("one.warc"))); }));
    EXPECT_EQ(QDir(outputs.path()).entryList(QDir::Files), QStringList{QStringLiteral("one.warc")});

    chooser = answer({QStringLiteral("one.md"), QStringLiteral("three.md")});
    // Drops "two", leaving "one" at index 0 and "three" at index 1, in step with the two answers
    // above.
    targets.removeAt(1);
    writeTestFile(library.folderOf(*targets[0]) + QStringLiteral("/snapshot.md"), "# one");
    writeTestFile(library.folderOf(*targets[1]) + QStringLiteral("/snapshot.md"), "# three");
    trigger(QStringLiteral("ExportSelection:markdown"));
    // Targets are exported in turn, so once the last file exists the first is finished and its
    // content can be read.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(outputs.filePath(QStringLiteral("three.md"))); }));
    EXPECT_EQ(readTestFile(outputs.filePath(QStringLiteral("one.md"))), QByteArray("# one"));
    EXPECT_EQ(alert(), nullptr);
}

// A single-item export shows in the window's export bar while it writes, then
// where it was saved with Show in Folder; a cancelled panel shows nothing.
TEST_F(ProgramExport, ASingleExportShowsItsProgressAndWhereItWasSaved)
{
    targets = {savedItem(QStringLiteral("one"))};
    writeTestFile(library.folderOf(*targets[0]) + QStringLiteral("/snapshot.md"), "# one");
    ExportProgressModel &model = window->contentView()->selectionExport().progress();
    using State = ExportProgressModel::Entry::State;
    QList<State> seen;
    // Records the newest line's state at each change. An emptied list adds nothing, so removing a
    // line later does not disturb what was seen.
    QObject::connect(&model, &ExportProgressModel::changed, &model, [&] {
        if (!model.entries().isEmpty())
            seen.append(model.entries().constLast().state);
    });
    auto *bar = window->findChild<ExportStatusBar *>();
    ASSERT_TRUE(bar);
    // isVisibleTo asks whether the bar would show if the window did, so the check does not depend
    // on the window being on screen.
    EXPECT_FALSE(bar->isVisibleTo(window));

    answer({});
    trigger(QStringLiteral("ExportSelection:markdown"));
    // A cancelled export leaves nothing to wait for, so the event loop is turned by hand to give
    // the run a chance to finish.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.entries().isEmpty()) << "a cancelled panel wrote nothing to show";

    answer({QStringLiteral("one.md")});
    trigger(QStringLiteral("ExportSelection:markdown"));
    // Waits for any state other than working, so a failed export reaches the state check below at
    // once instead of running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return !model.entries().isEmpty() && model.entries()[0].state != State::working; }));
    // The working state may already be over when the wait returns, so it is checked from the
    // recorded changes rather than from the model.
    EXPECT_EQ(seen.value(0), State::working) << "no line while it wrote";
    const ExportProgressModel::Entry done = model.entries()[0];
    EXPECT_EQ(done.state, State::saved);
    EXPECT_EQ(done.path, outputs.filePath(QStringLiteral("one.md")));
    EXPECT_EQ(ExportProgressModel::text(done), QStringLiteral("Saved to one.md"));

    EXPECT_TRUE(bar->isVisibleTo(window));
    QStringList revealed;
    // The revealer receives the path in place of a real folder being opened, so the click can be
    // checked by what it was given.
    bar->setRevealer([&](const QString &path) { revealed.append(path); });
    auto *show = bar->findChild<QPushButton *>(QStringLiteral("exportShowInFolder"));
    ASSERT_TRUE(show);
    EXPECT_EQ(show->text(), QStringLiteral("Show in Folder"));
    show->click();
    EXPECT_EQ(revealed, QStringList{outputs.filePath(QStringLiteral("one.md"))});
    auto *close = bar->findChild<QToolButton *>(QStringLiteral("exportClose"));
    ASSERT_TRUE(close);
    close->click();
    // Closing removes the line from the model, and the bar hides once no line is left.
    ASSERT_TRUE(waitUntil([&] { return model.entries().isEmpty(); }));
    EXPECT_FALSE(bar->isVisibleTo(window));
}

// Holds the first panel open until the test answers it; later panels answer at once.
class HeldPanel : public DestinationChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override
    {
        asked.append(request.defaultName);
        // The name is appended before this test, so the first call sees a size of 1 and waits,
        // while the second sees 2 and returns later.
        if (asked.size() == 1) {
            // The coroutine waits on a copy while the test resolves held itself, so both must
            // stand for the same pending result.
            const OneShot<std::optional<QString>> answer = held;
            co_return co_await answer;
        }
        co_return later;
    }
    QStringList asked;
    OneShot<std::optional<QString>> held;
    // Left unset, this cancels every panel after the first.
    std::optional<QString> later;
};

// Another export of the same format, run while this window's panel is open,
// shows only where it was started: this window's bar shows its own run.
TEST_F(ProgramExport, AWindowsExportBarShowsOnlyItsOwnRun)
{
    targets = {savedItem(QStringLiteral("mine"))};
    writeTestFile(library.folderOf(*targets[0]) + QStringLiteral("/snapshot.md"), "# mine");
    const std::shared_ptr<Item> other = savedItem(QStringLiteral("theirs"));
    writeTestFile(library.folderOf(*other) + QStringLiteral("/snapshot.md"), "# theirs");
    auto chooser = std::make_shared<HeldPanel>();
    chooser->later = outputs.filePath(QStringLiteral("theirs.md"));
    ExportEnvironment::shared()->destinationChooser = chooser;
    ExportProgressModel &model = window->contentView()->selectionExport().progress();

    trigger(QStringLiteral("ExportSelection:markdown"));
    // The window's own run must reach its panel first. Otherwise the other export would take the
    // held panel and this one would be given theirs.md.
    ASSERT_TRUE(waitUntil([&] { return chooser->asked.size() == 1; }));
    ExportProgressModel elsewhere;
    bool otherDone = false;
    // The item and pointers are passed as parameters because a coroutine keeps those in its own
    // frame. Captures would live in the temporary lambda, which is gone at the end of this
    // statement while the export may still be suspended.
    [](std::shared_ptr<Item> item, ExportProgressModel *progress, bool *done) -> QCoro::Task<> {
        QCoro::Task<std::optional<QString>> exporting
            = SelectionExport::exportItem(std::move(item), ItemExportKind::markdown, progress);
        co_await std::move(exporting);
        *done = true;
    }(other, &elsewhere, &otherDone);
    // The coroutine writes through pointers to elsewhere and otherDone, both locals of this test,
    // so it has to finish before they go out of scope.
    ASSERT_TRUE(waitUntil([&] { return otherDone; }));
    ASSERT_EQ(elsewhere.entries().size(), 1);
    EXPECT_EQ(elsewhere.entries()[0].path, outputs.filePath(QStringLiteral("theirs.md")));
    EXPECT_TRUE(model.entries().isEmpty()) << "another run's progress showed in this window's bar";

    // Only now does the window's run get its destination, and its line appears in the window's
    // model while elsewhere keeps its single line.
    chooser->held.resolve(outputs.filePath(QStringLiteral("mine.md")));
    ASSERT_TRUE(waitUntil([&] {
        return !model.entries().isEmpty() && model.entries()[0].state != ExportProgressModel::Entry::State::working;
    }));
    ASSERT_EQ(model.entries().size(), 1);
    EXPECT_EQ(model.entries()[0].title, QStringLiteral("mine"));
    EXPECT_EQ(model.entries()[0].state, ExportProgressModel::Entry::State::saved);
    EXPECT_EQ(model.entries()[0].path, outputs.filePath(QStringLiteral("mine.md")));
    EXPECT_EQ(elsewhere.entries().size(), 1);
}

// The bar's lines: their words, and the newest kept while one still writes.
TEST(ExportProgress, LinesSayWhatRunsAndKeepTheNewest)
{
    ExportProgressModel model;
    const int first = model.begin(QStringLiteral("Tide tables"));
    EXPECT_EQ(ExportProgressModel::text(model.entries()[0]), QStringLiteral("Exporting “Tide tables”…"));
    model.failed(first, QStringLiteral("The disk is full."));
    EXPECT_EQ(ExportProgressModel::text(model.entries()[0]),
              QStringLiteral("“Tide tables” could not be exported: The disk is full."));
    const int working = model.begin(QStringLiteral("Harbour"));
    // Five lines are begun in all: the failed one, Harbour, and pages 0 to 2, since the limit is 3
    // as the last name, page2.pdf, shows. Three remain, with Harbour first although it is older
    // than every page, because it is still writing.
    for (int n = 0; n < ExportProgressModel::maximumEntries; ++n)
        model.saved(model.begin(QStringLiteral("Page %1").arg(n)), QStringLiteral("/out/page%1.pdf").arg(n));
    ASSERT_EQ(model.entries().size(), ExportProgressModel::maximumEntries);
    EXPECT_EQ(model.entries()[0].id, working) << "a line still writing stays";
    EXPECT_EQ(ExportProgressModel::text(model.entries().constLast()), QStringLiteral("Saved to page2.pdf"));
    model.remove(working);
    EXPECT_EQ(model.entries().size(), ExportProgressModel::maximumEntries - 1);
}

TEST_F(ProgramExport, PDFAndWebArchiveAreRenderedByTheBrowser)
{
    targets = {savedItem(QStringLiteral("one"))};
    // Rendered output varies, so each format is recognised only by the bytes its files begin with.
    const struct {
        const char *action;
        const char *file;
        QByteArray magic;
    } cases[] = {
        {"ExportSelection:pdf", "one.pdf", "%PDF-"},
        {"ExportSelection:webarchive", "one.webarchive", "bplist00"},
    };
    for (const auto &row : cases) {
        auto chooser = answer({QString::fromLatin1(row.file)});
        trigger(QString::fromLatin1(row.action));
        const QString path = outputs.filePath(QString::fromLatin1(row.file));
        // Rendering goes through a browser, so this wait is given its own long limit.
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }, 120000)) << row.action;
        EXPECT_TRUE(readTestFile(path).startsWith(row.magic)) << row.action;
        EXPECT_EQ(chooser->asked, QStringList{QString::fromLatin1(row.file)});
    }
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(ProgramExport, FirstFailureEndsTheRunAndIsShown)
{
    auto gone = savedItem(QStringLiteral("gone"));
    // The item stays in the library but its folder, and with it snapshot.html, is gone, so its
    // export has nothing to read.
    QDir(library.folderOf(*gone)).removeRecursively();
    targets = {savedItem(QStringLiteral("one")), gone, savedItem(QStringLiteral("three"))};
    // Two answers serve three targets: "one" takes one.html and "gone" fails without asking. Were
    // the run to continue, "three" would take three.html and the file would show up in the listing
    // below.
    auto chooser = answer({QStringLiteral("one.html"), QStringLiteral("three.html")});
    // Standard output is captured while the failure is provoked and then discarded, which keeps it
    // out of the test log.
    testing::internal::CaptureStdout();
    trigger(QStringLiteral("ExportSelection:html"));
    ASSERT_TRUE(waitUntil([&] { return alert() != nullptr; }));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(alert()->windowTitle(), QStringLiteral("Action Failed"));
    EXPECT_EQ(alert()->text(), QStringLiteral("No saved HTML content found. Please ensure the item has been captured."));
    // The item without content failed before a panel; the third was never asked for.
    EXPECT_EQ(chooser->asked, QStringList{QStringLiteral("one.html")});
    EXPECT_EQ(QDir(outputs.path()).entryList(QDir::Files), QStringList{QStringLiteral("one.html")});
}

TEST_F(ProgramExport, NothingHappensWithoutTargetsOrAKind)
{
    // A path is ready, so any panel opened by mistake would both record a name and have somewhere
    // to write. The two checks at the end cover all four attempts below.
    auto chooser = answer({QStringLiteral("x.warc")});
    trigger(QStringLiteral("ExportSelection:warc"));
    targets = {savedItem(QStringLiteral("one"))};
    // A deleted item is passed over.
    library.container->mainContext().remove(targets.first());
    trigger(QStringLiteral("ExportSelection:mhtml"));
    targets = {savedItem(QStringLiteral("two"))};
    // These go straight to the notification center instead of through the menu. One carries only
    // an object value and the other carries nothing, and neither may start an export.
    NotificationCenter::shared().post(QStringLiteral("ExportSelection"), {{QStringLiteral("object"), QStringLiteral("warc")}});
    NotificationCenter::shared().post(QStringLiteral("ExportSelection"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(chooser->asked.isEmpty());
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());
}

TEST_F(ProgramExport, WholeCrawlFromTheMenuWithItsProgressWindow)
{
    // Both pages get the same session ID, which makes them one crawl, and the changes are saved
    // before the export is started.
    const auto crawlPage = [&](const QString &title, bool landing) {
        auto item = savedItem(title);
        item->setCrawlSessionID(QStringLiteral("crawl-1"));
        item->setIsCrawlLandingPage(landing);
        EXPECT_TRUE(library.container->mainContext().save());
        return item;
    };
    crawlPage(QStringLiteral("Home"), true);
    auto other = crawlPage(QStringLiteral("About"), false);
    auto chooser = answer({QStringLiteral("site.warc")});
    // The sheets are given the recording chooser, so the crawl's save panel is answered and
    // recorded like those of the single-item exports.
    auto sheets = std::make_shared<CrawlExportSheets>(chooser);
    CrawlExportCoordinator::shared().setDialogs(sheets);
    // One of the crawl's pages selected: the whole crawl goes, titled after it.
    targets = {other};
    trigger(QStringLiteral("ExportSelection:crawlWARC"));
    const QString path = outputs.filePath(QStringLiteral("site.warc"));
    // The file can exist while the service is still at work, so the wait also requires the export
    // to have ended before the file and the progress window are read.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path) && !CrawlExportService::shared().isExporting(); }));
    EXPECT_EQ(chooser->asked, QStringList{QStringLiteral("About.warc")});
    // One response record for each page, Home and About, although only About was selected.
    EXPECT_EQ(readTestFile(path).count("WARC-Type: response"), 2);

    // This local hides the fixture's window member for the rest of the test.
    QDialog *window = sheets->progressWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    auto *panel = window->findChild<CrawlExportProgressPanel *>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->headline(), QStringLiteral("Exporting Combined WARC…"));
    EXPECT_EQ(panel->detail(), QStringLiteral("Done - 2 of 2 pages exported"));
    auto *done = window->findChild<QPushButton *>(QStringLiteral("doneExport"));
    ASSERT_TRUE(done && done->isVisible());
    done->click();
    EXPECT_FALSE(CrawlExportCoordinator::shared().isShowingProgress());
    EXPECT_TRUE(!sheets->progressWindow() || !sheets->progressWindow()->isVisible());
    EXPECT_EQ(alert(), nullptr);
    // The coordinator is shared by the whole process, so the dialogs are taken away again before
    // the next test uses it.
    CrawlExportCoordinator::shared().setDialogs(nullptr);
}

TEST(CrawlExportProgressPanel, CancelAsksTheServiceOnceAndTheOutcomeFollows)
{
    ExportLibrary library;
    // A service of its own keeps the page counts and the cancelled state apart from the shared
    // one.
    CrawlExportService service(library.environment);
    int dismissed = 0;
    // The callback counts how often the panel asks to be closed, which shows below that only the
    // Done button does so here.
    CrawlExportProgressPanel panel(service, CrawlExportFormat::pdf, [&] { ++dismissed; });
    auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("cancelExport"));
    auto *done = panel.findChild<QPushButton *>(QStringLiteral("doneExport"));
    ASSERT_TRUE(cancel && done);
    // Shown before the service begins, it waits; it reports no outcome of nothing.
    EXPECT_EQ(panel.headline(), QStringLiteral("Exporting Combined PDF…"));
    EXPECT_EQ(panel.detail(), QStringLiteral("Page 0 of 0"));
    EXPECT_FALSE(done->isVisibleTo(&panel));
    service.beginExport(4);
    service.recordPageProcessed();
    EXPECT_EQ(panel.headline(), QStringLiteral("Exporting Combined PDF…"));
    EXPECT_EQ(panel.detail(), QStringLiteral("Page 1 of 4"));
    EXPECT_EQ(panel.timeRemaining(), QString()); // no estimate from the first pages
    cancel->click();
    EXPECT_TRUE(service.isCancelled());
    // Disabling the button after the first click keeps a second request from being made.
    EXPECT_FALSE(cancel->isEnabled());
    // The page under way is finished first; the view does not close itself.
    service.recordPageProcessed();
    // One page before the cancel and one after it make 2 of the 4 announced. An empty list means
    // that no page failed.
    service.finishExport({});
    EXPECT_EQ(panel.detail(), QStringLiteral("Cancelled - 2 of 4 pages exported"));
    EXPECT_EQ(dismissed, 0);
    done->click();
    EXPECT_EQ(dismissed, 1);
}

TEST(CrawlExportProgressPanel, TheOutcomeCountsThePagesAndListsTheFailedOnes)
{
    ExportLibrary library;
    CrawlExportService service(library.environment);
    int dismissed = 0;
    CrawlExportProgressPanel panel(service, CrawlExportFormat::warc, [&] { ++dismissed; });
    service.beginExport(15);
    // Failed pages count as processed too, so the outcome reads 15 of 15 even though two of them
    // are then listed as failed.
    for (int i = 0; i < 15; ++i)
        service.recordPageProcessed();
    service.finishExport({QStringLiteral("Broken page"), QStringLiteral("Missing page")});
    EXPECT_EQ(panel.headline(), QStringLiteral("Exporting Combined WARC…"));
    EXPECT_EQ(panel.detail(), QStringLiteral("Done - 15 of 15 pages exported"));
    auto *count = panel.findChild<QLabel *>(QStringLiteral("exportFailedCount"));
    auto *failed = panel.findChild<QListWidget *>(QStringLiteral("failedPages"));
    ASSERT_TRUE(count && failed);
    // The panel has not been shown yet, so visibility is asked relative to it.
    EXPECT_TRUE(count->isVisibleTo(&panel));
    EXPECT_EQ(count->text(), QStringLiteral("2 pages could not be exported:"));
    ASSERT_EQ(failed->count(), 2);
    EXPECT_EQ(failed->item(1)->text(), QStringLiteral("Missing page"));
    // Return closes the finished sheet.
    panel.show();
    panel.activateWindow();
    // Qt ties shortcut handling to the active window, so the key is sent only once the panel has
    // become active.
    ASSERT_TRUE(waitUntil([&] { return panel.isActiveWindow(); }));
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_EQ(dismissed, 1);
}

} // namespace
