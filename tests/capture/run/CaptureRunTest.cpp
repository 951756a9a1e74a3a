// SPDX-License-Identifier: AGPL-3.0-or-later
// The browser capture run end to end: real headless Chromium, the real
// serialisation bundles, fixture pages on the fixture server, and the real
// capture pipeline with a library folder, store file and search index.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "ManualClock.h"
#include "TestHelpers.h"

#include "Pellorin/capture/pagesteps/CapturePageScripts.h"
#include "Pellorin/capture/pipeline/CapturePipeline.h"
#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/viewer/ImageStripping.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/Settings.h"
#include "platform/web/cdp/CdpBrowser.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelConfiguration.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"
#include "searchindex/SearchIndexManager.h"

#include <QRegularExpression>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using RunResult = Expected<SingleFileCaptureService::RunResult, SingleFileRunError>;

// Encodes a plain 40 by 40 square as a PNG in memory. The colour is all that tells one fixture
// picture from another: the test of lazily loaded images counts pictures by their bytes, so each
// colour used there has to encode differently.
std::string pngOf(Qt::GlobalColor color)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes straight into bytes through the pointer, so bytes has to be declared first
    // and outlive it. QImage::save needs a device that is open for writing; without the open call
    // nothing would be encoded.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Lists the files at any depth as paths relative to the folder. QDirIterator promises no order, so
// the list is sorted to keep failure messages stable. A folder that does not exist gives an empty
// list, just as an empty one does.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A library folder with its store file in a temporary folder.
struct Library {
    // The order of these members matters: root is computed from temp while the struct is being
    // built, so temp has to come first. Destruction runs the other way round, so the reference to
    // the store is given up before the temporary folder goes.
    TempFolder temp;
    QString root = temp.filePath(QStringLiteral("Library"));
    FileStructureManager layout;
    std::shared_ptr<ModelContainer> container;

    // Kept out of the constructor so that a test can stop with ASSERT_TRUE when it fails. The
    // folder layout is set up before the store is opened, because the store file lies in the
    // Database folder below root. On failure container stays null.
    bool open()
    {
        if (!layout.initializeLibrary(root))
            return false;
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        if (!opened)
            return false;
        container = *opened;
        return true;
    }
};

class CaptureRunTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite, so one server answers all the tests of this class. Routes and
    // request counts carry over from test to test; a test that adds a route therefore uses a path
    // of its own, or compares a count with the one taken before.
    static void SetUpTestSuite()
    {
        server = new FixtureServer(fixturePath(QStringLiteral("capture_run")));
        // The first entry alone spells out std::pair: the element type of the list is deduced from
        // it, and the other braces are converted to that type. An entry without a type in first
        // place would not compile.
        for (const auto &[name, color] : {std::pair{"/red.png", Qt::red}, {"/green.png", Qt::green}, {"/blue.png", Qt::blue},
                                          {"/icon.png", Qt::yellow}}) {
            FixtureServer::Response png;
            png.body = pngOf(color);
            png.contentType = "image/png";
            server->respond(name, png);
        }
        // The page takes its time; the pipeline's redirect lookup (HEAD) does not.
        server->route("/slow.html", [](const FixtureServer::Request &) {
            FixtureServer::Response response;
            response.body = "<html><body>slow</body></html>";
            // Four seconds is the window in which the cancelling test has to find the navigation
            // pending and cancel it. That test then looks for the word in this body to make sure
            // the late answer has not ended up in the next capture.
            response.delayMs = 4000;
            return response;
        }, "GET");
        server->route("/slow.html", [](const FixtureServer::Request &) { return FixtureServer::Response{}; }, "HEAD");
        warmUpBrowser(true);
    }
    static void TearDownTestSuite()
    {
        // The pointer is cleared after the delete because the suite can be set up again in the
        // same process, for example when gtest repeats the tests.
        delete server;
        server = nullptr;
    }
    // Settings are shared by the whole process, so the starting values are put back before each
    // test. The pipeline test leaves compression switched on, for instance, and the tests after it
    // would then fail to find their words in the page's text.
    void SetUp() override
    {
        SingleFileCaptureService::registerSettingDefaults();
        // Plain pages are easier to read back; the pipeline test turns compression on.
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
    }

    // Captures one fixture page and waits up to 90 seconds for the end. Two kinds of failure are
    // kept apart: an empty outer result means the wait ran out, while an error inside it is the
    // capture's own and is left for the caller to judge.
    RunResult run(SingleFileCaptureService &service, const QString &path, QStringList *progress = nullptr,
                  bool preserveScripts = false)
    {
        SingleFileCaptureService::RunOptions options;
        options.urlString = server->url(path).toString();
        options.preserveScripts = preserveScripts;
        // Captures the pointer by value and accepts null, so callers that do not care about the
        // progress texts can leave the argument out.
        auto report = [progress](const QString &text) {
            if (progress)
                progress->append(text);
        };
        const auto result = awaitTask(service.capturePageContent(options, report, nullptr), 90000);
        EXPECT_TRUE(result.has_value()) << "the run never ended";
        // After a wait that ran out the test has already been marked as failed, but the caller
        // still needs a value. It gets a cancelled error, so its own check that the run succeeded
        // stops it before it reads a page.
        return result.value_or(RunResult(unexpected(SingleFileRunError::cancelled())));
    }

    // Static because gtest builds a new fixture object for each test while the server has to last
    // for the suite; inline lets it be defined here, inside the class.
    static inline FixtureServer *server = nullptr;
};

// Follows one order through all the layers: the queue row while the page loads, the stored item,
// its files on disk, the image statistics, the search index, and last the phase log. The earlier
// checks are fatal where later ones read the same objects.
TEST_F(CaptureRunTest, PageCapturedThroughThePipelineBecomesAnIndexedStoredItem)
{
    Settings::shared().setValue(QStringLiteral("useFflateCompression"), true);
    Library library;
    ASSERT_TRUE(library.open());
    // The search index is a single object for the whole process. It is pointed at this library
    // before the order is placed, so that the item lands in an index that belongs to the temporary
    // folder.
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    FileStructureManager &layout = library.layout;
    std::shared_ptr<ModelContainer> container = library.container;
    SingleFileCaptureService service;
    CapturePipeline pipeline(&service, &layout);
    pipeline.setFinishedRowSeconds(0.05);
    pipeline.setRedirectTimeoutMs(5000);

    CaptureRequest request;
    request.url = server->url(QStringLiteral("/page.html"));
    request.options.singleFileCapture = true;
    request.options.captureFullHTML = true;
    // The queue's row learns the page's title from the loaded page, before the page is serialised.
    std::optional<CaptureStatus::Kind> titledAt;
    // Serves as the context object of the connection: when it is destroyed, the connection ends.
    // Declared after the pipeline and titledAt, it is destroyed before them, so the lambda cannot
    // run with references to locals that are already gone.
    QObject watching;
    QObject::connect(&pipeline, &CapturePipeline::queueEntriesChanged, &watching, [&] {
        // The first state in which the title shows up is kept and later signals leave it alone.
        // Otherwise a row that still carries the title at the end of the run would overwrite the
        // early state this test is after.
        for (const CaptureQueueEntry &entry : pipeline.queueEntries())
            if (!titledAt && entry.pageTitle == QLatin1String("Harbour notes"))
                titledAt = entry.state.status.kind;
    });
    auto enqueued = pipeline.enqueue(request, container->mainContext());
    ASSERT_TRUE(enqueued);
    // The task's result is dereferenced right below, which needs a finished task. Signals and
    // network answers are handled while waiting, so the wait has to come before any look at the
    // outcome.
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 90000));
    const auto &created = *enqueued->task->result();
    // The streamed text is evaluated only when the check fails, so error() is never asked of a
    // successful result here. The same pattern is used in the tests below.
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();
    const std::shared_ptr<Item> item = *created;
    EXPECT_EQ(item->title(), QStringLiteral("Harbour notes"));
    ASSERT_TRUE(titledAt);
    // Compares enumerators by their order, so it relies on the kinds being declared in the order
    // in which a capture passes through them. Equal to loadingPage is accepted, and so is an
    // earlier kind.
    EXPECT_LE(*titledAt, CaptureStatus::loadingPage);

    const auto folder = layout.itemDirectory(*item);
    ASSERT_TRUE(folder);
    const QStringList files = filesBelow(*folder);
    EXPECT_TRUE(files.contains(QStringLiteral("snapshot.html"))) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("capture.json")));
    EXPECT_TRUE(files.contains(QStringLiteral("meta.json")));
    // The saved page is the self-extracting compressed one.
    const QString saved = QString::fromUtf8(readTestFile(*folder + QStringLiteral("/snapshot.html")));
    // The title can be read in the file while the word from the page's text cannot. Together the
    // two checks show that the text is packed: the first proves that this is the right page, the
    // second that its content is not there in plain form.
    EXPECT_TRUE(saved.contains(QStringLiteral("Harbour notes")));
    EXPECT_FALSE(saved.contains(QStringLiteral("quartzword")));

    const auto stats = CaptureImageStats::read(*folder);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->strategy, QStringLiteral("fullProbeThenCompat"));
    EXPECT_EQ(stats->engine, QStringLiteral("full"));
    EXPECT_TRUE(stats->compressed);
    EXPECT_EQ(stats->pageImages, 1);

    EXPECT_EQ(*container->mainContext().fetchCount(FetchDescriptor<Item>{Item::Key::uuid == item->uuid()}), 1);
    // The word that cannot be read in the saved file must still be found by the search. Comparing
    // with a set of one also rules out a second hit from another item.
    EXPECT_EQ(Corlith::SearchIndexManager::shared().searchIDs(QStringLiteral("quartzword")), QSet<QString>{item->uuid()});

    // The phases of the run in order: preparation first, compression last.
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    const QStringList expectedOrder{
        QStringLiteral("navigation"),         QStringLiteral("dom_ready_wait"),    QStringLiteral("render_settle_wait"),
        QStringLiteral("dynamic_content_wait"),
        QStringLiteral("probe_animation"),    QStringLiteral("probe_images_initial"), QStringLiteral("normalize_images"),
        QStringLiteral("inject_archive_engine"), QStringLiteral("archive_engine_ready"), QStringLiteral("probe_images_final"),
        QStringLiteral("normalize_variants"), QStringLiteral("prepare_capture"),   QStringLiteral("strategy_select"),
        QStringLiteral("archive_engine"),
    };
    // Checks order, not adjacency: each name is searched for behind the place of the one before.
    // With navigation at 0, dom_ready_wait at 1 and an unlisted phase at 2, render_settle_wait may
    // stand at 3, and the search for the next name starts at 4.
    qsizetype at = -1;
    for (const QString &name : expectedOrder) {
        const qsizetype found = phases.indexOf(name, at + 1);
        EXPECT_GT(found, at) << name.toStdString() << " in " << phases.join(u' ').toStdString();
        // A missing name gives -1 and fails the check above. Taking the larger value keeps the
        // last good place, so the remaining names are still checked against it and the order is
        // not lost after one miss.
        at = std::max(at, found);
    }
    EXPECT_EQ(phases.last(), QStringLiteral("compress_fflate"));
    for (const auto &entry : service.phaseLog().phaseTimings())
        EXPECT_GE(entry.second, 0.0);
}

// Places two orders in each case, so that a queue stuck behind the first failure would show as a
// second task that never finishes. The service's timers run on a manual clock, which lets the long
// idle limit pass without real waiting.
TEST_F(CaptureRunTest, AnEngineThatCannotStartFailsItsOrdersWithTheCauseAndTheQueueMovesOn)
{
    TempFolder folder;
    // A program that starts but never speaks to us, as a hung browser would.
    const QString mute = folder.filePath(QStringLiteral("mute-browser"));
    // With exec the shell is replaced by sleep instead of starting it as a child, so ending the
    // process that was launched leaves nothing behind. Ten minutes is well beyond the 60 seconds
    // this test waits.
    writeTestFile(mute, "#!/bin/sh\nexec sleep 600\n");
    // A freshly written file is not a program yet: without the execute permission the start itself
    // would fail, and the case would test a missing browser a second time instead of a silent one.
    QFile::setPermissions(mute, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString chromiumPath = QStringLiteral("chromiumPath");
    // Read before any case changes the setting, because this is the value that is put back at the
    // end of each round.
    const QString browserPath = CdpBrowser::chromiumPath();
    const QString missing = folder.filePath(QStringLiteral("no-such-browser"));
    struct Case {
        const char *name;
        QString browser;       // empty: the real one
        bool scriptsMissing;
        QString message;
    };
    // The first two messages are beginnings, since the rest differs with the path or the time; the
    // browser's path is checked separately below. The third text is taken from the error object,
    // so the test does not break when its wording changes.
    const Case cases[] = {
        {"browser missing", missing, false, QStringLiteral("The browser could not be started: ")},
        // Given up once it shows no progress for the idle limit (how long it took to go quiet varies).
        {"browser never answers", mute, false, QStringLiteral("The browser did not start within ")},
        {"page scripts missing", QString(), true, SingleFileError(SingleFileError::javascriptResourcesNotFound).errorDescription()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Library library;
        ASSERT_TRUE(library.open());
        if (!c.browser.isEmpty())
            Settings::shared().setValue(chromiumPath, c.browser);
        // Points the lookup of the page scripts at a folder that holds nothing but the mute
        // script, so that the scripts cannot be found while the browser itself is the real one.
        if (c.scriptsMissing)
            qputenv("PELLORIN_RESOURCES_DIR", folder.path().toUtf8());
        // A browser of this test's own, started (or not) with the setting above.
        CdpBrowser browser;
        browser.setLaunchOptions({{}, {}, true});
        SingleFileCaptureService service(nullptr, &browser);
        ManualClock clock;
        // From here on the service's timers get their time from the manual clock, so they fire
        // when the waiting loop below advances it. The factory is set before the first order so
        // that no timer of a capture is started on real time.
        service.setTimerFactory(clock.factory());
        CapturePipeline pipeline(&service, &library.layout);
        pipeline.setFinishedRowSeconds(0.05);
        pipeline.setRedirectTimeoutMs(5000);

        testing::internal::CaptureStdout();
        QList<std::shared_ptr<CaptureTask>> tasks;
        for (const char *path : {"/page.html", "/lazy.html"}) {
            CaptureRequest request;
            request.url = server->url(QString::fromLatin1(path));
            request.options.singleFileCapture = true;
            request.options.captureFullHTML = true;
            auto enqueued = pipeline.enqueue(request, library.container->mainContext());
            ASSERT_TRUE(enqueued);
            tasks.append(enqueued->task);
        }
        // A browser that shows no progress is given up after the idle limit.
        const bool ended = waitUntil([&] {
            if (!clock.running().empty())
                clock.advance(CaptureViewSession::browserCheckInterval);
            return tasks.at(0)->isFinished() && tasks.at(1)->isFinished();
        }, 60000);
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        // The setting and the environment variable are put back before the first fatal check.
        // ASSERT_TRUE leaves the function at once, and the tests that follow would otherwise start
        // with a browser or a script folder that does not exist.
        Settings::shared().setValue(chromiumPath, browserPath);
        qunsetenv("PELLORIN_RESOURCES_DIR");
        ASSERT_TRUE(ended) << printed.toStdString();
        for (const auto &task : tasks) {
            const auto &result = *task->result();
            ASSERT_FALSE(result);
            const QString description = result.error().errorDescription();
            EXPECT_TRUE(description.contains(c.message)) << description.toStdString();
            // A browser that fails has to be named by its path, so that the user can see which
            // program was tried. When the scripts are missing the word must not appear at all, as
            // it would send the user after the wrong cause.
            if (!c.browser.isEmpty())
                EXPECT_TRUE(description.contains(c.browser)) << "the browser is named: " << description.toStdString();
            else
                EXPECT_FALSE(description.contains(QStringLiteral("browser")));
        }
        EXPECT_TRUE(printed.contains(QStringLiteral("❌ "))) << "the cause is logged: " << printed.toStdString();
        EXPECT_EQ(*library.container->mainContext().fetchCount(FetchDescriptor<Item>{}), 0);
    }
}

// Runs its three cases on one service, one pipeline and one browser object. The last case
// therefore shows more than a working browser: it proves that the failure before it has left no
// state behind that spoils the next capture.
TEST_F(CaptureRunTest, ASlowBrowserStartIsWaitedForAndABrowserThatEndsIsStartedAgain)
{
    TempFolder folder;
    const QString chromiumPath = QStringLiteral("chromiumPath");
    const QString browserPath = CdpBrowser::chromiumPath();
    // As on a loaded machine: nothing for 20 s, then the browser itself.
    const QString slow = folder.filePath(QStringLiteral("slow-browser"));
    // The launch arguments are handed on unchanged by the quoted \"$@\", and the single quotes
    // keep a path with spaces in one piece. Because of exec the real browser takes over the
    // process that was started. No manual clock is used here, so the 20 seconds are real.
    writeTestFile(slow, ("#!/bin/sh\nsleep 20\nexec '" + browserPath.toStdString() + "' \"$@\"\n").c_str());
    const QString ending = folder.filePath(QStringLiteral("ending-browser"));
    // The exit code is an unusual one on purpose: it is looked for in the error text below, which
    // shows that the reported code comes from the program itself.
    writeTestFile(ending, "#!/bin/sh\nexit 3\n");
    for (const QString &script : {slow, ending})
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Library library;
    ASSERT_TRUE(library.open());
    CdpBrowser browser;
    browser.setLaunchOptions({{}, {}, true});
    SingleFileCaptureService service(nullptr, &browser);
    CapturePipeline pipeline(&service, &library.layout);
    pipeline.setFinishedRowSeconds(0.05);
    pipeline.setRedirectTimeoutMs(5000);
    // Places an order and returns its task, or null when the queue refuses it. It checks with
    // EXPECT because gtest's fatal checks return without a value and cannot be used in a function
    // that returns one; the caller stops on null instead.
    const auto capture = [&](const char *path) {
        CaptureRequest request;
        request.url = server->url(QString::fromLatin1(path));
        request.options.singleFileCapture = true;
        request.options.captureFullHTML = true;
        // All three cases capture the same address, and the first one is saved. Duplicates are
        // allowed so that the third order is not turned away because of that item.
        request.allowDuplicate = true;
        auto enqueued = pipeline.enqueue(request, library.container->mainContext());
        EXPECT_TRUE(enqueued);
        return enqueued ? enqueued->task : nullptr;
    };

    struct Case {
        const char *name;
        QString browser;
        bool saved;
    };
    const Case cases[] = {
        {"slow start", slow, true},
        {"browser ends at once", ending, false},
        {"the next capture, with the browser back", browserPath, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stopped before the setting is changed, so that the next order has to start the program
        // named by this case. A browser still running from the case before would make the new path
        // meaningless.
        browser.stop();
        Settings::shared().setValue(chromiumPath, c.browser);
        testing::internal::CaptureStdout();
        const auto task = capture("/page.html");
        ASSERT_TRUE(task);
        // Leaves room for the 20 silent seconds of the slow start and for a complete capture after
        // them.
        const bool ended = waitUntil([&] { return task->isFinished(); }, 150000);
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_TRUE(ended) << printed.toStdString();
        const auto &result = *task->result();
        if (c.saved) {
            EXPECT_TRUE(result) << result.error().errorDescription().toStdString() << "\n" << printed.toStdString();
            continue;
        }
        ASSERT_FALSE(result);
        const QString description = result.error().errorDescription();
        EXPECT_TRUE(description.startsWith(QStringLiteral("The browser could not be started: ") + ending))
            << description.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral("exit code 3"))) << description.toStdString();
        // Tried once more with a browser started again, and no more.
        EXPECT_EQ(printed.count(QStringLiteral("trying once more")), 1) << printed.toStdString();
    }
    Settings::shared().setValue(chromiumPath, browserPath);
    // Two of the three cases save an item: the slow start and the last one. The case with the
    // browser that ends at once must not have stored anything.
    EXPECT_EQ(*library.container->mainContext().fetchCount(FetchDescriptor<Item>{}), 2);
}

// Tries another scheme, an upper-case spelling, a scheme without an address, an address without a
// scheme and one without a host. Each has to be refused as an invalid address, and no web view may
// exist afterwards, so the refusal comes before a page is made.
TEST_F(CaptureRunTest, RefusedAddressesCreateNoPage)
{
    SingleFileCaptureService service;
    for (const QString &address : {QStringLiteral("ftp://127.0.0.1/page.html"), QStringLiteral("HTTP://127.0.0.1/page.html"),
                                   QStringLiteral("HTTP:"), QStringLiteral("127.0.0.1/page.html"), QStringLiteral("http://")}) {
        SingleFileCaptureService::RunOptions options;
        options.urlString = address;
        const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 5000);
        ASSERT_TRUE(result.has_value());
        ASSERT_FALSE(*result) << address.toStdString();
        // The cancelled state is ruled out first, because the error inside is meaningful only for
        // a run that really failed.
        ASSERT_FALSE(result->error().isCancelled());
        EXPECT_EQ(result->error().error().kind(), SingleFileError::invalidURL) << address.toStdString();
        EXPECT_EQ(service.webView(), nullptr);
    }
    // The same refusal through the other entry point, which takes a QUrl and has an error type of
    // its own. The first half of the check says that the call ended in time, the second that it
    // ended with an error.
    const auto viaEngine = awaitTask(service.capture(QUrl(QStringLiteral("ftp://127.0.0.1/x")), CaptureOptions{}, nullptr), 5000);
    ASSERT_TRUE(viaEngine && !*viaEngine);
    EXPECT_EQ(viaEngine->error().kind, CaptureEngineError::failed);
}

// The full probe asks the style of every element before it reports: on a
// document this large it would outlast its no-progress limit and have the
// page loaded a second time. Such a page goes to compatibility mode at once,
// whole, and its host is not marked for it.
TEST_F(CaptureRunTest, ADocumentOfTensOfThousandsOfElementsIsSerialisedInCompatibilityModeAtOnce)
{
    std::string body = "<!DOCTYPE html><html><head><title>Index</title></head><body><p>lanternword</p><ul>";
    // Each entry adds two elements, the li and the link in it, so half the limit in entries
    // reaches the limit. With a limit of 1000, say, 500 entries make 1000 elements, and html,
    // head, title, body, ul and the two paragraphs bring it to 1007.
    for (qint64 i = 0; i < SingleFileCaptureService::largeDocumentElements / 2; ++i)
        body += "<li><a href=\"#e" + std::to_string(i) + "\">entry " + std::to_string(i) + "</a></li>";
    body += "</ul><p>closingword</p></body></html>";
    server->respond("/large-index.html", FixtureServer::Response{200, body});

    SingleFileCaptureService service;
    auto captured = awaitTask(service.capture(server->url(QStringLiteral("/large-index.html")), CaptureOptions{}, nullptr), 90000);
    ASSERT_TRUE(captured && *captured) << (captured ? captured->error().description.toStdString() : "no answer");
    ASSERT_TRUE((*captured)->imageStats);
    // This strategy means that no full probe was tried. A probe that was started and failed would
    // be reported as fullProbeThenCompat with the same engine, so both fields are needed to tell
    // the two apart.
    EXPECT_EQ((*captured)->imageStats->strategy, QStringLiteral("compatOnly"));
    EXPECT_EQ((*captured)->imageStats->engine, QStringLiteral("compat"));
    ASSERT_TRUE((*captured)->fullHTML);
    const QString &html = (*captured)->fullHTML->html;
    EXPECT_TRUE(html.contains(QStringLiteral("lanternword")));
    EXPECT_TRUE(html.contains(QStringLiteral("closingword")));
    // Entries are numbered from 0, so the last one is half the limit minus one. Together with a
    // word before the list and one after it, this shows that the page was saved from end to end.
    EXPECT_TRUE(html.contains(QStringLiteral("entry %1").arg(SingleFileCaptureService::largeDocumentElements / 2 - 1)));
    // The size belongs to this page and not to the host. Were a profile recorded here, smaller
    // pages of the same host could be denied the full probe later on.
    EXPECT_FALSE(service.hostMemory().hostCaptureProfiles().contains(QStringLiteral("127.0.0.1")));
}

// Captures the same page three times on one service, since the count of failures lives in its host
// memory. The first failure is only counted, the second pins the host, and the third capture shows
// the effect of the pin.
TEST_F(CaptureRunTest, FailedFullProbeIsRetriedInCompatibilityModeAndTwoFailuresPinTheHost)
{
    SingleFileCaptureService service;
    // A limit no serialiser run can meet makes the full probe time out for real.
    SerializerRun::Limits limits = service.serializerLimits();
    limits.fullProbeTimeoutWithoutCookies = 0.01;
    service.setSerializerLimits(limits);
    const QUrl url = server->url(QStringLiteral("/page.html"));

    QStringList phases;
    auto first = awaitTask(service.capture(url, CaptureOptions{}, [&](CaptureStatus status) { phases.append(status.displayName()); }), 90000);
    ASSERT_TRUE(first && *first) << (first ? first->error().description.toStdString() : "no answer");
    ASSERT_TRUE((*first)->imageStats);
    // The strategy names the plan and the engine names what produced the page in the end. After a
    // failed probe they differ: the plan began with the full engine, the result comes from the
    // compatibility engine.
    EXPECT_EQ((*first)->imageStats->strategy, QStringLiteral("fullProbeThenCompat"));
    EXPECT_EQ((*first)->imageStats->engine, QStringLiteral("compat"));
    // Each phase once, the retry sends none again.
    EXPECT_EQ(phases.size(), 3) << phases.join(u',').toStdString();
    ASSERT_TRUE((*first)->fullHTML);
    EXPECT_TRUE((*first)->fullHTML->html.contains(QStringLiteral("quartzword")));
    // The memory is keyed by the bare host, without a port or path, which is why the plain address
    // is enough to look up the profile.
    const auto profile = service.hostMemory().hostCaptureProfiles().value(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(profile.consecutiveProbeFailures, 1);
    EXPECT_FALSE(profile.compatPreferredUntil.has_value());

    auto second = awaitTask(service.capture(url, CaptureOptions{}, nullptr), 90000);
    ASSERT_TRUE(second && *second);
    const auto pinned = service.hostMemory().hostCaptureProfiles().value(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(pinned.consecutiveProbeFailures, 2);
    ASSERT_TRUE(pinned.compatPreferredUntil.has_value());
    // A pin lasts 24 hours, which is 86400 seconds. It is set during the second capture, so some
    // seconds have passed by the time it is read: five seconds later 86395 are left. The tolerance
    // of 60 covers the rest of that run.
    EXPECT_NEAR(double(QDateTime::currentDateTimeUtc().secsTo(*pinned.compatPreferredUntil)), 86400.0, 60.0);
    EXPECT_EQ(pinned.lastFailureReason, SingleFileProbeAbortReason::timeout);

    // Pinned: no probe any more, compatibility mode straight away.
    auto third = awaitTask(service.capture(url, CaptureOptions{}, nullptr), 90000);
    ASSERT_TRUE(third && *third);
    EXPECT_EQ((*third)->imageStats->strategy, QStringLiteral("compatOnly"));
    EXPECT_EQ((*third)->imageStats->engine, QStringLiteral("compat"));
    // The count has stayed at two because a pinned host is not probed, so there was nothing that
    // could fail or succeed.
    EXPECT_EQ(service.hostMemory().hostCaptureProfiles().value(QStringLiteral("127.0.0.1")).consecutiveProbeFailures, 2);
}

TEST_F(CaptureRunTest, StalledProbesPinTheHost)
{
    // The background picture answers with headers and then nothing while the
    // full probe runs, and normally before and after it.
    auto stallIcon = std::make_shared<std::atomic<bool>>(true);
    server->route("/stall-icon.png", [stallIcon](const FixtureServer::Request &) {
        FixtureServer::Response response;
        response.contentType = "image/png";
        response.body = pngOf(Qt::yellow);
        // Keeps the picture out of the browser's cache. A cached copy would answer the
        // serialiser's fetch without asking the server, and the stall would never be met.
        response.headers.emplace("Cache-Control", "no-store");
        response.stall = stallIcon->load();
        return response;
    });
    server->respond("/stall.html", {200,
                                    "<!DOCTYPE html><html><head><title>Stall</title></head><body><p>stallword</p>"
                                    "<div style=\"width:20px;height:20px;background-image:url(/stall-icon.png)\"></div>"
                                    "</body></html>"});
    SingleFileCaptureService service;
    SerializerRun::Limits limits = service.serializerLimits();
    limits.fullProbeNoProgressTimeout = 1;
    service.setSerializerLimits(limits);
    // Two rounds because a single failed probe does not pin a host. The flag is cleared at the
    // start of each, so that the page itself loads in the normal way.
    for (int round = 0; round < 2; ++round) {
        stallIcon->store(false);
        QStringList progress;
        const int loadsBefore = server->requestCount("/stall.html");
        SingleFileCaptureService::RunOptions options;
        options.urlString = server->url(QStringLiteral("/stall.html")).toString();
        // The progress texts are what switches the stall on and off, so they have to match the
        // service's messages letter for letter. If the first text changed, the picture would never
        // stall and the probe would simply succeed.
        const auto result = awaitTask(service.capturePageContent(options, [&](const QString &text) {
            progress.append(text);
            // The page loads normally; only the serialiser's own fetch of the picture stalls.
            if (text == QStringLiteral("Processing page with HtmlArchiveEngine (full probe)..."))
                stallIcon->store(true);
            if (text == QStringLiteral("Retrying capture in compatibility mode..."))
                stallIcon->store(false);
        }, nullptr), 90000);
        ASSERT_TRUE(result && *result) << (result ? result->error().message().toStdString() : "no answer");
        EXPECT_TRUE(progress.contains(QStringLiteral("Retrying capture in compatibility mode...")));
        // The compatibility engine took the page as loaded: it was not loaded again.
        EXPECT_FALSE(progress.contains(QStringLiteral("Resetting capture context...")));
        EXPECT_TRUE((*result)->html.contains(QStringLiteral("stallword")));
        // Counts the loads of this round alone. One request means that the retry worked on the
        // page already loaded, where a reload would make it two.
        EXPECT_EQ(server->requestCount("/stall.html") - loadsBefore, 1);
    }
    const auto profile = service.hostMemory().hostCaptureProfiles().value(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(profile.lastFailureReason, SingleFileProbeAbortReason::noProgress);
    EXPECT_TRUE(profile.compatPreferredUntil.has_value());
    // The answer is true for the full probe and false for compatibility mode, so false here means
    // that the pin is in force and not merely stored.
    EXPECT_FALSE(service.hostMemory().selectCaptureStrategy(QStringLiteral("127.0.0.1"), std::nullopt));
}

TEST_F(CaptureRunTest, AStalledProbeEndsBeforeTheCompatibilityRunStartsOnItsPage)
{
    // The serialiser's own fetch of the picture hangs while the full probe
    // runs; in the compatibility run it answers, a little slower than the
    // moment a finishing run gives its fetches.
    enum class Phase { load, probe, compat };
    auto phase = std::make_shared<std::atomic<Phase>>(Phase::load);
    server->route("/probe-icon.png", [phase](const FixtureServer::Request &) {
        FixtureServer::Response response;
        response.contentType = "image/png";
        response.body = pngOf(Qt::magenta);
        response.headers.emplace("Cache-Control", "no-store");
        // The phase decides how the picture answers: at once while the page loads, never during
        // the probe, and after 1.5 seconds in the compatibility run. That delay is what a run cut
        // short too early would miss.
        response.stall = phase->load() == Phase::probe;
        response.delayMs = phase->load() == Phase::compat ? 1500 : 0;
        return response;
    });
    server->respond("/probe-stall.html", {200,
                                          "<!DOCTYPE html><html><head><title>Probe</title></head><body><p>probeword</p>"
                                          "<img src=\"/probe-icon.png\" width=\"20\" height=\"20\"></body></html>"});
    QStringList lines;
    // The first argument, which says whether a line also goes to the output, is ignored here: the
    // order of events is read from all the lines the observer is given.
    CaptureDiagnostics::setObserver([&lines](bool, const QString &line) { lines.append(line); });
    // Takes the observer away on each way out, including a fatal check. The observer writes into
    // the local list of lines, which is declared earlier and so still exists when the guard runs.
    const auto unobserve = qScopeGuard([] { CaptureDiagnostics::setObserver({}); });

    SingleFileCaptureService service;
    SerializerRun::Limits limits = service.serializerLimits();
    limits.fullProbeNoProgressTimeout = 1;
    service.setSerializerLimits(limits);
    QStringList progress;
    SingleFileCaptureService::RunOptions options;
    options.urlString = server->url(QStringLiteral("/probe-stall.html")).toString();
    // Puts the pictures into the page as data addresses. The last check of this test depends on
    // it, since it looks for such an address in the saved text.
    options.imageMode = CaptureImageMode::inline_;
    const auto result = awaitTask(service.capturePageContent(options, [&](const QString &text) {
        progress.append(text);
        if (text == QStringLiteral("Processing page with HtmlArchiveEngine (full probe)..."))
            phase->store(Phase::probe);
        if (text == QStringLiteral("Retrying capture in compatibility mode..."))
            phase->store(Phase::compat);
    }, nullptr), 90000);
    ASSERT_TRUE(result && *result) << (result ? result->error().message().toStdString() : "no answer");
    EXPECT_FALSE(progress.contains(QStringLiteral("Resetting capture context...")));
    EXPECT_EQ(server->requestCount("/probe-stall.html"), 1);

    // The probe's serialiser reported its end before the compatibility run
    // started on the page: never two at work in one page.
    const auto firstIndex = [&lines](const QString &text) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return qsizetype(-1);
    };
    const qsizetype probeEnded = firstIndex(QStringLiteral("Ignoring stale archive"));
    const qsizetype compatStarted = firstIndex(QStringLiteral("HtmlArchiveEngine processing started (compatibility=true"));
    // Both places are checked for being found before they are compared. Without that, a probe that
    // never reported its end would have the place -1, which is smaller than any other, and the
    // comparison would pass.
    ASSERT_GE(compatStarted, 0) << lines.join(u'\n').toStdString();
    ASSERT_GE(probeEnded, 0) << "the stalled probe never ended\n" << lines.join(u'\n').toStdString();
    EXPECT_LT(probeEnded, compatStarted) << lines.join(u'\n').toStdString();

    // The compatibility run fetched as usual, not cut short like the probe it followed.
    EXPECT_TRUE((*result)->html.contains(QStringLiteral("probeword")));
    // The picture arrives in this run 1.5 seconds after it is asked for. Its data in the page
    // shows that the compatibility run waited for it and did not inherit the cut-off of the probe
    // before it.
    EXPECT_TRUE((*result)->html.contains(QStringLiteral("data:image/png;base64,"))) << (*result)->html.left(4000).toStdString();
}

// Guards against measuring progress by the activity of the browser as a whole. If another page's
// computing counted as a sign of life, a stalled probe would be waited for until its full time
// limit.
TEST_F(CaptureRunTest, AnotherTabsBusyRendererDoesNotKeepAStalledProbeAlive)
{
    // Another page of the same browser computes most of every second the
    // whole time, as another tab or a crawl's page would.
    OffscreenPage busy(livePage());
    ASSERT_TRUE(awaitTask(busy.loadHTML(QStringLiteral("<p>busy</p>")), 60000));
    // The timer fires every 800 ms and then computes for 700 ms, so that page is busy for about
    // seven eighths of the time. The true at the end is the value of the script, which the check
    // below reads.
    const auto looping = awaitTask(busy.evaluate(QStringLiteral(
        "setInterval(() => { const end = performance.now() + 700; while (performance.now() < end) {} }, 800); true")), 60000);
    ASSERT_TRUE(looping && *looping);

    auto stallIcon = std::make_shared<std::atomic<bool>>(false);
    server->route("/busy-stall-icon.png", [stallIcon](const FixtureServer::Request &) {
        FixtureServer::Response response;
        response.contentType = "image/png";
        response.body = pngOf(Qt::cyan);
        response.headers.emplace("Cache-Control", "no-store");
        response.stall = stallIcon->load();
        return response;
    });
    server->respond("/busy-stall.html", {200,
                                         "<!DOCTYPE html><html><head><title>Busy</title></head><body><p>busyword</p>"
                                         "<img src=\"/busy-stall-icon.png\" width=\"20\" height=\"20\"></body></html>"});
    SingleFileCaptureService service;
    SerializerRun::Limits limits = service.serializerLimits();
    // The two limits are set far apart so that the recorded reason tells which one ended the
    // probe. A stall noticed after about 2 seconds gives noProgress; a probe kept alive by the
    // other page would run into the 20 seconds and give timeout.
    limits.fullProbeNoProgressTimeout = 2;
    limits.fullProbeTimeoutWithoutCookies = 20;
    service.setSerializerLimits(limits);
    SingleFileCaptureService::RunOptions options;
    options.urlString = server->url(QStringLiteral("/busy-stall.html")).toString();
    const auto result = awaitTask(service.capturePageContent(options, [&](const QString &text) {
        if (text == QStringLiteral("Processing page with HtmlArchiveEngine (full probe)..."))
            stallIcon->store(true);
        if (text == QStringLiteral("Retrying capture in compatibility mode..."))
            stallIcon->store(false);
    }, nullptr), 90000);
    ASSERT_TRUE(result && *result) << (result ? result->error().message().toStdString() : "no answer");
    EXPECT_TRUE((*result)->html.contains(QStringLiteral("busyword")));
    // The probe was found stalled, not kept alive by the other page until its time limit.
    const auto profile = service.hostMemory().hostCaptureProfiles().value(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(profile.lastFailureReason, SingleFileProbeAbortReason::noProgress);
}

// Cancels in the middle of a page load and then checks all the places where traces could remain:
// the store, the archive folder, the host memory and the service itself. The same service then
// captures another page.
TEST_F(CaptureRunTest, CancellingDuringLoadLeavesNothingAndTheNextCaptureIsUntouched)
{
    Library library;
    ASSERT_TRUE(library.open());
    const QString &root = library.root;
    std::shared_ptr<ModelContainer> container = library.container;
    SingleFileCaptureService service;
    CapturePipeline pipeline(&service, &library.layout);
    pipeline.setFinishedRowSeconds(0.05);

    CaptureRequest request;
    request.url = server->url(QStringLiteral("/slow.html"));
    auto enqueued = pipeline.enqueue(request, container->mainContext());
    ASSERT_TRUE(enqueued);
    // The cancel has to hit a load that is under way. Without this wait it could reach the order
    // while it is still in the queue, and the handling of an open navigation would not be tested.
    ASSERT_TRUE(waitUntil([&] { return service.hasPendingNavigation(); }, 30000));
    pipeline.cancel(enqueued->id);
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 10000));
    ASSERT_FALSE(*enqueued->task->result());
    EXPECT_EQ(enqueued->task->result()->error().kind(), CaptureRunError::cancelled);
    EXPECT_EQ(*container->mainContext().fetchCount(FetchDescriptor<Item>{}), 0);
    EXPECT_TRUE(filesBelow(root + QStringLiteral("/Archiv")).isEmpty()) << filesBelow(root + QStringLiteral("/Archiv")).join(u' ').toStdString();
    // A capture ended by the user says nothing about the host, so no profile may appear, not even
    // one with a count of zero.
    EXPECT_TRUE(service.hostMemory().hostCaptureProfiles().isEmpty());
    EXPECT_EQ(service.runToken(), 0u);

    // The cancelled page's late answer must not end the next run.
    const auto next = run(service, QStringLiteral("/page.html"));
    ASSERT_TRUE(next) << next.error().message().toStdString();
    EXPECT_TRUE(next->html.contains(QStringLiteral("quartzword")));
    EXPECT_FALSE(next->html.contains(QStringLiteral("slow")));
}

// Takes four pages that fail in different ways and checks the log as well as the outcome: one line
// for each failed capture, with the address and the same reason that the task reports.
TEST_F(CaptureRunTest, EveryFailedCaptureSaysWhatFailedAndWhy)
{
    Library library;
    ASSERT_TRUE(library.open());
    SingleFileCaptureService service;
    // Pages that never finish loading fail when the load's time is up; a short
    // one here, the same path as the minute a capture allows.
    service.setNavigationTimeout(std::chrono::seconds(3));
    CapturePipeline pipeline(&service, &library.layout);
    pipeline.setFinishedRowSeconds(0.05);
    pipeline.setRedirectTimeoutMs(5000);

    // Redirects to itself, so the browser follows it until it gives up and the load fails without
    // a page ever being delivered.
    server->redirect("/loop.html", "/loop.html");
    FixtureServer::Response endless;
    endless.body = "<p>more and more</p>";
    endless.generatedBytes = -1;
    server->respond("/endless.html", endless);
    // The literal is split in two because a hexadecimal escape takes in all the hex digits that
    // follow it. Written in one piece, the E of the word after it would become part of the number.
    server->respond("/download", FixtureServer::Response{200, "\x7f" "ELF binary", "application/octet-stream"});
    FixtureServer::Response huge;
    huge.body = "<p>a very long page</p>";
    huge.generatedBytes = 200LL * 1024 * 1024;
    server->respond("/huge.html", huge);

    for (const char *path : {"/loop.html", "/endless.html", "/download", "/huge.html"}) {
        SCOPED_TRACE(path);
        CaptureRequest request;
        // The query is there to be looked for afterwards: the log may name the page, but it must
        // not repeat what stands behind the question mark.
        request.url = server->url(QString::fromLatin1(path) + QStringLiteral("?token=hidden"));
        request.options.singleFileCapture = true;
        request.options.captureFullHTML = true;
        request.options.timeout = 20;
        testing::internal::CaptureStdout();
        auto enqueued = pipeline.enqueue(request, library.container->mainContext());
        ASSERT_TRUE(enqueued);
        const bool ended = waitUntil([&] { return enqueued->task->isFinished(); }, 180000);
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_TRUE(ended);
        ASSERT_FALSE(*enqueued->task->result());
        // The expected line is put together from the origin, the path without its query and the
        // task's own error text. Log and task are thereby held to the same wording, and the line
        // break at the end proves that nothing follows the reason.
        const QString line = QStringLiteral("❌ Capture of ") + server->origin() + QString::fromLatin1(path)
            + QStringLiteral(" failed: ") + enqueued->task->result()->error().errorDescription() + QLatin1Char('\n');
        EXPECT_EQ(log.count(QStringLiteral("❌ Capture of ")), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("hidden"))) << "the query is not logged";
        EXPECT_EQ(*library.container->mainContext().fetchCount(FetchDescriptor<Item>{}), 0);
    }
}

// Captures pages whose servers answer with an error and a readable body. The body must not be
// saved as if it were the page, and the status has to reach both the task's error and the queue's
// row.
TEST_F(CaptureRunTest, AnErrorAnswerFailsTheCaptureWithItsStatusAndSavesNothing)
{
    Library library;
    ASSERT_TRUE(library.open());
    SingleFileCaptureService service;
    CapturePipeline pipeline(&service, &library.layout);
    pipeline.setFinishedRowSeconds(0.05);
    pipeline.setRedirectTimeoutMs(5000);

    // Error pages with bodies a browser would show, as servers send them.
    const std::string errorPage = "<html><head><title>Error response</title></head><body><h1>Error</h1></body></html>";
    server->status("/answers/missing", 404, errorPage);
    server->status("/answers/gone", 410, errorPage);
    server->status("/answers/broken", 500, errorPage);
    FixtureServer::Response busy{503, errorPage};
    // The header asks the client to come back after 120 seconds. The test waits no longer than 90,
    // so the capture has to report the status without sitting that time out.
    busy.headers.emplace("Retry-After", "120");
    server->respond("/answers/busy", busy);
    // A page that says it is missing but answers 200 is the page the server gives.
    server->respond("/answers/soft", FixtureServer::Response{200, "<html><head><title>Nothing here</title></head>"
                                                                  "<body><p>Sorry, this page was not found.</p></body></html>"});
    // The redirect leads to the missing page, and the expected failure is the 404 found at the end
    // of the way, not the 301 it began with.
    server->redirect("/answers/moved", "/answers/missing", 301);

    struct Case {
        const char *path;
        QString failure; // empty: saved
    };
    const Case cases[] = {
        {"/answers/missing", QStringLiteral("Server answered 404 Not Found")},
        {"/answers/gone", QStringLiteral("Server answered 410 Gone")},
        {"/answers/broken", QStringLiteral("Server answered 500 Internal Server Error")},
        {"/answers/busy", QStringLiteral("Server answered 503 Service Unavailable")},
        {"/answers/moved", QStringLiteral("Server answered 404 Not Found")},
        {"/answers/soft", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        CaptureRequest request;
        request.url = server->url(QString::fromLatin1(c.path));
        request.options.singleFileCapture = true;
        request.options.captureFullHTML = true;
        auto enqueued = pipeline.enqueue(request, library.container->mainContext());
        ASSERT_TRUE(enqueued);
        ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 90000));
        const auto &result = *enqueued->task->result();
        // Items are looked up by the address that was ordered. The fetch can fail by itself, so
        // its result is checked before the number of items is read; a failed query must not pass
        // for an empty one.
        const auto items = library.container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::url == request.url.toString()});
        ASSERT_TRUE(items);
        if (c.failure.isEmpty()) {
            ASSERT_TRUE(result) << result.error().errorDescription().toStdString();
            EXPECT_EQ((*result)->title(), QStringLiteral("Nothing here"));
            EXPECT_EQ(items->size(), 1u);
            continue;
        }
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().errorDescription(), c.failure);
        EXPECT_TRUE(items->empty());
        // The row stays with the status, so the user can try again.
        const auto row = std::find_if(pipeline.queueEntries().cbegin(), pipeline.queueEntries().cend(),
                                      [&](const CaptureQueueEntry &entry) { return entry.id == enqueued->id; });
        ASSERT_NE(row, pipeline.queueEntries().cend());
        EXPECT_EQ(row->state.kind, CaptureQueueEntryState::failed);
        EXPECT_EQ(row->state.message, c.failure);
    }
    // After all six cases the one page that answered 200 is the only item, and a single snapshot
    // lies on disk. This also catches files that a failed capture left behind without an item.
    EXPECT_EQ(*library.container->mainContext().fetchCount(FetchDescriptor<Item>{}), 1);
    EXPECT_TRUE(filesBelow(library.root + QStringLiteral("/Archiv")).filter(QStringLiteral("snapshot")).size() == 1)
        << filesBelow(library.root).join(u' ').toStdString();
}

TEST_F(CaptureRunTest, ARequestThatHangsDoesNotHoldThePageBackAndTheLoadSaysWhatItWaitsFor)
{
    // The image never comes: its request stays open until the server stops.
    server->stall("/hanging.png");
    server->respond("/hanging.html", FixtureServer::Response{200, "<html><head><title>Hanging</title></head><body>"
                                                                  "<p>steadfastword</p><img src=\"/hanging.png\"></body></html>"});
    SingleFileCaptureService service;
    // Longer than the whole capture may take: a load held back to it fails the page.
    service.setNavigationTimeout(std::chrono::seconds(45));
    QStringList printed;
    // Collects just the lines meant for the output, since this test is about what someone watching
    // the program gets to read.
    CaptureDiagnostics::setObserver([&printed](bool toOutput, const QString &line) {
        if (toOutput)
            printed.append(line);
    });
    const auto result = run(service, QStringLiteral("/hanging.html"));
    // Removed before the first fatal check, because the observer writes into a local list that is
    // gone once the test returns.
    CaptureDiagnostics::setObserver(nullptr);
    ASSERT_TRUE(result) << result.error().message().toStdString() << "\n" << printed.join(u'\n').toStdString();
    EXPECT_TRUE(result->html.contains(QStringLiteral("steadfastword")));
    const QString log = printed.join(u'\n');
    // On a busy machine the document may come after the first report: any
    // report that the load waits for the open request will do.
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral("Loading page for \\d+ s: waiting for the load event: document parsed, 1 requests still open"))))
        << log.toStdString();
    // The one open request is the picture. The count shows that the document itself had arrived,
    // so what kept the load event back was the picture alone.
    EXPECT_TRUE(log.contains(QStringLiteral("stopped waiting for the load event: document parsed, 1 requests still open")))
        << log.toStdString();
    // The document was parsed and will not complete: its wait is not sat out.
    EXPECT_FALSE(log.contains(QStringLiteral("dom_ready_wait ended on its time-out"))) << log.toStdString();
}

// Orders a page with a user name and password in its address and then reads every listed file of
// the library as raw bytes, so databases are searched just like text files.
TEST_F(CaptureRunTest, APasswordInTheAddressIsInNoFileOfTheCapture)
{
    Library library;
    ASSERT_TRUE(library.open());
    Corlith::SearchIndexManager::shared().open(FileStructureManager::searchIndexURL(library.root));
    SingleFileCaptureService service;
    CapturePipeline pipeline(&service, &library.layout);
    pipeline.setFinishedRowSeconds(0.05);
    pipeline.setRedirectTimeoutMs(5000);

    CaptureRequest request;
    // The query has a harmless part that must survive. It shows that the user name and password
    // are removed from the address without cutting off the rest.
    request.url = server->url(QStringLiteral("/page.html?edition=kept"));
    request.url.setUserName(QStringLiteral("reader"));
    request.url.setPassword(QStringLiteral("hushword"));
    request.options.singleFileCapture = true;
    request.options.captureFullHTML = true;
    // Switched on so that the capture writes more kinds of files and the search below covers them
    // too.
    request.options.captureScreenshot = true;
    auto enqueued = pipeline.enqueue(request, library.container->mainContext());
    ASSERT_TRUE(enqueued);
    ASSERT_TRUE(waitUntil([&] { return enqueued->task->isFinished(); }, 90000));
    const auto &created = *enqueued->task->result();
    ASSERT_TRUE(created) << created.error().errorDescription().toStdString();
    EXPECT_EQ((*created)->url(), server->url(QStringLiteral("/page.html?edition=kept")).toString());
    // Waits until the finished row has left the queue, so that the files are read when the
    // pipeline is through with the order and not while it may still be writing.
    ASSERT_TRUE(waitUntil([&] { return pipeline.queueEntries().isEmpty(); }));

    QStringList files;
    for (const QString &file : filesBelow(library.root)) {
        const QByteArray bytes = readTestFile(library.root + QLatin1Char('/') + file);
        EXPECT_FALSE(bytes.contains("hushword")) << file.toStdString();
        // The name is searched for with the sign that follows it in an address. On its own it is
        // an ordinary word that a page may well contain.
        EXPECT_FALSE(bytes.contains("reader@")) << file.toStdString();
        files.append(file);
    }
    // Makes sure that the walk above really reached the library's files, down to the search
    // database. Over an empty list the two checks in the loop would pass without having looked at
    // anything.
    EXPECT_TRUE(files.contains(QStringLiteral("Database/search.db"))) << files.join(u' ').toStdString();
}

TEST_F(CaptureRunTest, ImagesThatLoadOnlyWhenScrolledIntoViewAreSaved)
{
    SingleFileCaptureService service;
    const auto result = run(service, QStringLiteral("/lazy.html"));
    ASSERT_TRUE(result) << result.error().message().toStdString();
    EXPECT_TRUE(result->html.contains(QStringLiteral("lazymoss")));
    // Separate files: each of the three pictures is its own file beside the page.
    ASSERT_TRUE(result->imagesFolderName);
    // A set of the bytes, so a picture saved under two names counts once. Style sheets are saved
    // in the same list and are left out by their file ending.
    QSet<QByteArray> distinct;
    for (const ExtractedImage &image : result->images)
        if (!image.filename.endsWith(QLatin1String(".css")))
            distinct.insert(image.data);
    EXPECT_EQ(distinct.size(), 3);
    EXPECT_EQ(server->requestCount("/red.png") > 0 && server->requestCount("/green.png") > 0 && server->requestCount("/blue.png") > 0, true);
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    EXPECT_TRUE(phases.contains(QStringLiteral("preload_lazy"))) << phases.join(u' ').toStdString();
}

// Runs a page with a visible wall and then one with a hidden wall on the same service. The first
// must fail before any further work on the page, the second must come through, which also shows
// that a refusal does not block the next run.
TEST_F(CaptureRunTest, VisibleConsentWallRefusesThePageAndAHiddenOneDoesNot)
{
    SingleFileCaptureService service;
    const auto walled = run(service, QStringLiteral("/consent.html"));
    ASSERT_FALSE(walled);
    ASSERT_FALSE(walled.error().isCancelled());
    EXPECT_EQ(walled.error().error().kind(), SingleFileError::consentWallDetected);
    EXPECT_EQ(walled.error().message(), QStringLiteral("Consent wall detected - accept cookies in the browser, then retry."));
    EXPECT_EQ(service.webView(), nullptr);
    // The wall's failure happens before the animation probe.
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    EXPECT_FALSE(phases.contains(QStringLiteral("probe_animation")));

    const auto dismissed = run(service, QStringLiteral("/consent-hidden.html"));
    ASSERT_TRUE(dismissed) << dismissed.error().message().toStdString();
    // This style element is put in by the cleaning of the saved text, so finding it shows that the
    // page was cleaned of wall and scroll lock and not merely let through.
    EXPECT_TRUE(dismissed->html.contains(QStringLiteral("sf-scroll-fix")));
}

TEST_F(CaptureRunTest, ResponsiveImagesArePinnedToOneCandidateWithTheirListKept)
{
    Settings::shared().setValue(QStringLiteral("useSeparateFiles"), false);
    SingleFileCaptureService service;
    const auto result = run(service, QStringLiteral("/srcset.html"));
    // Put back straight after the run and before any check, since a fatal check would leave the
    // setting changed for the tests that follow.
    Settings::shared().setValue(QStringLiteral("useSeparateFiles"), true);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    const QString html = result->html;
    // The space in front makes this the attribute itself. A longer name that ends in the same
    // letters, such as data-srcset, does not match.
    EXPECT_FALSE(html.contains(QStringLiteral(" srcset=")));
    EXPECT_FALSE(html.contains(QStringLiteral("<source")));
    // The list is expected exactly as the page wrote it, with all candidates and their widths in
    // the original order, so that the choice made for the saved page loses no information.
    EXPECT_TRUE(html.contains(QStringLiteral("data-pel-srcset-backup=\"/red.png 320w, /green.png 640w, /blue.png 1280w\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("data-pel-srcset-backup=\"/blue.png 2x, /green.png 3x\"")));
    // A data: list is never kept as a backup.
    EXPECT_FALSE(html.contains(QStringLiteral("data-pel-srcset-backup=\"data:")));
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    EXPECT_TRUE(phases.contains(QStringLiteral("normalize_variants")));
}

TEST_F(CaptureRunTest, TrackerFilterRunsBeforeTheSerialiserWhenScriptsAreKept)
{
    SingleFileCaptureService service;
    const auto result = run(service, QStringLiteral("/tracker.html"), nullptr, true);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    // A word from an ordinary script has to be present. It proves that scripts were kept, so the
    // missing trackers below are the work of the filter and not of a general removal of scripts.
    EXPECT_TRUE(result->html.contains(QStringLiteral("keptscriptword")));
    EXPECT_FALSE(result->html.contains(QStringLiteral("hotjar")));
    EXPECT_FALSE(result->html.contains(QStringLiteral("taboola")));
    EXPECT_FALSE(result->html.contains(QStringLiteral("doubleclick")));
}

TEST_F(CaptureRunTest, ScrollAnimatedContentIsRevealedWhenScriptsAreKept)
{
    SingleFileCaptureService service;
    const auto result = run(service, QStringLiteral("/reveal.html"), nullptr, true);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    EXPECT_TRUE(phases.contains(QStringLiteral("dynamic_reveal"))) << phases.join(u' ').toStdString();
    EXPECT_TRUE(service.animationProbeFoundHiddenContent());
    // Every chapter is saved revealed, marked as such.
    for (const char *id : {"first", "second", "third"}) {
        // The id is looked for without quotation marks because the serialiser writes such
        // attributes bare. From there the opening bracket is searched backwards and the closing
        // one forwards: in <p id=first data-x> the tag is everything up to, but not including, the
        // last character.
        const qsizetype at = result->html.indexOf(QStringLiteral("id=%1").arg(QLatin1String(id)));
        ASSERT_GE(at, 0) << id;
        const qsizetype tagStart = result->html.lastIndexOf(u'<', at);
        const QString tag = result->html.mid(tagStart, result->html.indexOf(u'>', at) - tagStart);
        EXPECT_TRUE(tag.contains(QStringLiteral("data-pel-revealed"))) << tag.toStdString();
    }

    // Without kept scripts the reveal stays out of the run.
    SingleFileCaptureService plain;
    const auto unrevealed = run(plain, QStringLiteral("/reveal.html"));
    ASSERT_TRUE(unrevealed) << unrevealed.error().message().toStdString();
    EXPECT_FALSE(unrevealed->html.contains(QStringLiteral("data-pel-revealed")));
}

TEST_F(CaptureRunTest, ResourcesThePageMayNotFetchComeThroughTheApplication)
{
    // The picture is refused to the browser (which announces its fetch
    // metadata) and served to the application's own fetch.
    const std::string picture = pngOf(Qt::magenta);
    // The handler keeps a copy of the picture because the route outlives this test on the shared
    // server.
    server->route("/guarded.png", [picture](const FixtureServer::Request &request) {
        FixtureServer::Response response;
        // Browsers add this header themselves and page scripts cannot set or remove it. Chromium
        // sends it only to trustworthy addresses, which include the local machine, so its absence
        // marks a request that did not come from the browser.
        if (!request.header("Sec-Fetch-Mode").empty()) {
            response.status = 403;
            response.body = "refused";
            response.contentType = "text/plain";
        } else {
            response.body = picture;
            response.contentType = "image/png";
        }
        return response;
    });
    SingleFileCaptureService service;
    ASSERT_FALSE(service.nativeFetchResponder()) << "the service must bring its own native fetch";
    const auto result = run(service, QStringLiteral("/guarded.html"));
    ASSERT_TRUE(result) << result.error().message().toStdString();
    bool saved = false;
    // Compared byte for byte: what counts is that the picture itself was saved, under whatever
    // name, and not the refusal text the browser was given.
    for (const ExtractedImage &image : result->images)
        saved = saved || image.data == QByteArray::fromStdString(picture);
    EXPECT_TRUE(saved) << "the picture fetched by the application is not in the saved page";
}

// Captures one thread twice, with and without the option, and checks afterwards. Both runs come
// first so that the changed domain setting can be removed before a fatal check could end the test.
TEST_F(CaptureRunTest, DiscussionThreadIsExpandedAndSavedInCompatibilityMode)
{
    // The discussion site's domain is configurable; here it is the fixture server's host.
    Settings::shared().setValue(QStringLiteral("redditDomain"), QStringLiteral("127.0.0.1"));
    SingleFileCaptureService service;
    SingleFileCaptureService::RunOptions options;
    options.urlString = server->url(QStringLiteral("/thread.html")).toString();
    options.expandRedditComments = true;
    const auto expanded = awaitTask(service.capturePageContent(options, nullptr, nullptr), 90000);
    // Phases and statistics are copied out here because they describe the latest run of the
    // service; the second capture replaces them.
    QStringList phases;
    for (const auto &entry : service.phaseLog().phaseTimings())
        phases.append(entry.first);
    const std::optional<CaptureImageStats> expandedStats = service.lastCaptureImageStats();

    options.expandRedditComments = false;
    const auto plain = awaitTask(service.capturePageContent(options, nullptr, nullptr), 90000);
    Settings::shared().remove(QStringLiteral("redditDomain"));

    ASSERT_TRUE(expanded && *expanded) << (expanded ? expanded->error().message().toStdString() : "never ended");
    const QString html = (*expanded)->html;
    EXPECT_TRUE(phases.contains(QStringLiteral("reddit_expand"))) << phases.join(u' ').toStdString();
    ASSERT_TRUE(expandedStats);
    EXPECT_EQ(expandedStats->strategy, QStringLiteral("compatOnly"));
    EXPECT_EQ(expandedStats->engine, QStringLiteral("compat"));
    // Hidden elements stay in the page when a thread is expanded. In the plain run further down
    // they are removed, as for other pages, so the two checks show the difference the option
    // makes.
    EXPECT_FALSE(expandedStats->hiddenElementsRemoved);
    EXPECT_TRUE(html.contains(QStringLiteral("data-pel-reddit-expanded")));
    EXPECT_FALSE(html.contains(QStringLiteral(" collapsed"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("hiddenword")));

    // Without the option the thread is an ordinary page.
    ASSERT_TRUE(plain && *plain) << (plain ? plain->error().message().toStdString() : "never ended");
    ASSERT_TRUE(service.lastCaptureImageStats());
    EXPECT_EQ(service.lastCaptureImageStats()->strategy, QStringLiteral("fullProbeThenCompat"));
    EXPECT_TRUE(service.lastCaptureImageStats()->hiddenElementsRemoved);
    EXPECT_FALSE((*plain)->html.contains(QStringLiteral("data-pel-reddit-expanded")));
}

TEST_F(CaptureRunTest, ImagesAreStrippedFromThePageWhenAsked)
{
    SingleFileCaptureService service;
    // The service is given the function that strips the images, so this test runs the viewer's own
    // implementation and not a stand-alone copy of its rules.
    service.setImageRemoval(&ImageStripping::removeImages);
    SingleFileCaptureService::RunOptions options;
    options.urlString = server->url(QStringLiteral("/page.html")).toString();
    options.removeImages = true;
    const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 90000);
    ASSERT_TRUE(result && *result) << (result ? result->error().message().toStdString() : "never ended");
    EXPECT_FALSE((*result)->html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    EXPECT_TRUE((*result)->html.contains(QStringLiteral("quartzword")));
    // The list of extracted files holds style sheets as well as pictures. After the removal it may
    // still have entries, but none that is not a style sheet.
    for (const ExtractedImage &image : (*result)->images)
        EXPECT_TRUE(image.filename.endsWith(QLatin1String(".css"))) << image.filename.toStdString();
    ASSERT_TRUE(service.lastCaptureImageStats());
    EXPECT_TRUE(service.lastCaptureImageStats()->imagesRemoved);
}

// ----- without a browser -----

TEST(CaptureStrategy, HostMemoryPinsAfterTwoCountedFailuresInARowForADay)
{
    HostCaptureMemory memory;
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The memory asks this function for the time and gets the local variable by reference, so
    // adding seconds to the variable later is enough to move its clock.
    memory.now = [&] { return now; };
    // Keys are in lower case, so different spellings of a host share one profile. An address
    // without a host, like the file below, has no key, and without a key the full probe is chosen.
    const QString host = *HostCaptureMemory::hostKey(QUrl(QStringLiteral("https://News.Example.org/a")));
    EXPECT_EQ(host, QStringLiteral("news.example.org"));
    EXPECT_FALSE(HostCaptureMemory::hostKey(QUrl(QStringLiteral("file:///tmp/x"))));
    EXPECT_TRUE(memory.selectCaptureStrategy(std::nullopt, std::nullopt));

    // failure, success, failure: still unpinned
    memory.recordProbeFailure(host, SingleFileProbeAbortReason::timeout, std::nullopt);
    // A success sets the count back. The sequence failure, success, failure therefore counts 1, 0,
    // 1 and stays below the two in a row that are needed for a pin.
    memory.recordProbeSuccess(host, std::nullopt);
    memory.recordProbeFailure(host, SingleFileProbeAbortReason::timeout, std::nullopt);
    EXPECT_TRUE(memory.selectCaptureStrategy(host, std::nullopt));
    EXPECT_EQ(memory.hostCaptureProfiles().value(host).consecutiveProbeFailures, 1);

    // a stall after the timeout pins, with the latest reason
    memory.recordProbeFailure(host, SingleFileProbeAbortReason::noProgress, std::nullopt);
    EXPECT_FALSE(memory.selectCaptureStrategy(host, std::nullopt));
    EXPECT_EQ(memory.hostCaptureProfiles().value(host).lastFailureReason, SingleFileProbeAbortReason::noProgress);
    EXPECT_TRUE(memory.selectCaptureStrategy(QStringLiteral("other.example.org"), std::nullopt));

    // a pin ending exactly now has expired; the next counted failure pins again
    now = now.addSecs(86400);
    EXPECT_TRUE(memory.selectCaptureStrategy(host, std::nullopt));
    EXPECT_FALSE(memory.hostCaptureProfiles().value(host).compatPreferredUntil);
    // One failure is enough this time: the expiry of the pin does not bring back the allowance of
    // a first failure.
    memory.recordProbeFailure(host, SingleFileProbeAbortReason::timeout, std::nullopt);
    EXPECT_FALSE(memory.selectCaptureStrategy(host, std::nullopt));

    // reasons: timeout and stall count, everything else does not
    EXPECT_EQ(HostCaptureMemory::probeAbortReason(SingleFileRunError(SingleFileError(SingleFileError::timeout))),
              SingleFileProbeAbortReason::timeout);
    EXPECT_EQ(HostCaptureMemory::probeAbortReason(SingleFileRunError(SingleFileError::stalled(10))),
              SingleFileProbeAbortReason::noProgress);
    // A cancelled run must not count against the host; otherwise a user who stops two captures
    // would push it into compatibility mode for a day.
    EXPECT_EQ(HostCaptureMemory::probeAbortReason(SingleFileRunError::cancelled()), SingleFileProbeAbortReason::other);
    EXPECT_EQ(HostCaptureMemory::probeAbortReason(SingleFileRunError(SingleFileError(SingleFileError::javascriptExecutionFailed))),
              SingleFileProbeAbortReason::other);
}

TEST(CaptureStrategy, ImagePreparationModeFollowsTheCountThresholds)
{
    using Counts = SingleFileCaptureService::ImageProbeCounts;
    // The counts are given in the order total, complete, placeholders, lazy attributes. In the
    // first case 0 of 19 images are complete and it is still not legacy, so the share of complete
    // images matters only from 20 on: 10 of 20 is legacy, 11 of 20 is not.
    struct Case {
        Counts counts;
        bool legacy;
    };
    const Case cases[] = {
        {{19, 0, 23, 31, 0, 0}, false}, // just under every threshold
        {{0, 0, 24, 0, 0, 0}, true},    // 24 placeholders
        {{0, 0, 0, 32, 0, 0}, true},    // 32 lazy attributes
        {{20, 10, 0, 0, 0, 0}, true},   // ratio 0.50
        {{20, 11, 0, 0, 0, 0}, false},  // ratio 0.55
        {{0, 0, 0, 0, 0, 0}, false},    // no images: ratio 1.0
        {Counts::substitute(), true},   // a failed probe
    };
    for (const Case &c : cases)
        EXPECT_EQ(SingleFileCaptureService::needsLegacyImagePreparation(c.counts), c.legacy)
            << c.counts.totalImages << "/" << c.counts.completeImages << "/" << c.counts.placeholderCount << "/" << c.counts.lazyAttrCount;
}

TEST(CaptureStrategy, PageTitleAndRedditHosts)
{
    EXPECT_EQ(SingleFileCaptureService::pageTitle(QStringLiteral("<title>  A  </title>")), QStringLiteral("A"));
    EXPECT_FALSE(SingleFileCaptureService::pageTitle(QStringLiteral("<title>Loading...</title>")));
    EXPECT_FALSE(SingleFileCaptureService::pageTitle(QStringLiteral("<title> \n </title>")));
    // The first plain "<title>" counts, even when a title with attributes stands before it.
    EXPECT_EQ(SingleFileCaptureService::pageTitle(QStringLiteral("<title lang=x>T</title><svg><title>S</title></svg>")),
              QStringLiteral("S"));
    // A closing tag that stands before the opening one is passed over, so the end of the title has
    // to be searched for behind its beginning.
    EXPECT_EQ(SingleFileCaptureService::pageTitle(QStringLiteral("</title><title>B</title>")), QStringLiteral("B"));
    EXPECT_TRUE(SingleFileCaptureService::isRedditHost(QUrl(QStringLiteral("https://old.REDDIT.com/r/x"))));
    EXPECT_TRUE(SingleFileCaptureService::isRedditHost(QUrl(QStringLiteral("https://reddit.com/"))));
    // Ends in the same letters as the real domain. The match has to respect the dot between
    // labels: a subdomain such as old counts, a longer name does not.
    EXPECT_FALSE(SingleFileCaptureService::isRedditHost(QUrl(QStringLiteral("https://notreddit.com/"))));
    EXPECT_EQ(TrackerFilterScripts::blockedHostPatterns().size(), 54);
    QStringList patterns = TrackerFilterScripts::blockedHostPatterns();
    // removeDuplicates returns how many entries it took out, so zero means that no pattern is
    // listed twice. It works on a copy because it changes the list.
    EXPECT_EQ(patterns.removeDuplicates(), 0);
}

TEST(CaptureStrategy, ConsentWallAndScrollLockAreRemovedFromTheSavedText)
{
    // Mixes the forms the cleaning has to cope with: a lock class beside an ordinary one, a class
    // in capitals, inline styles that lock scrolling, and a wall whose id is written without
    // quotation marks.
    const QString html = QStringLiteral(
        "<html class=\"modal-open page\" style=\"overflow: hidden;\"><head></head>"
        "<body class=\"NO-SCROLL\" style=\"position:fixed\"><div id=sp_message_container_1 class=x>wall</div></body></html>");
    const QString out = SingleFileCaptureService::removeConsentWallAndScrollLock(html);
    // The lock class goes and the ordinary class stays. The style attribute is taken out whole,
    // which leaves the space in front of the closing bracket.
    EXPECT_TRUE(out.startsWith(QStringLiteral("<html class=\"page\" >"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("<body class=\"\" >")));
    // The wall is not cut out of the text but hidden, by the attribute and by an inline style, so
    // its closing tag needs no matching.
    EXPECT_TRUE(out.contains(QStringLiteral("<div id=sp_message_container_1 class=x hidden style=\"display:none !important;")));
    EXPECT_TRUE(out.contains(QStringLiteral("<style id=\"sf-scroll-fix\">")));
    EXPECT_LT(out.indexOf(QStringLiteral("sf-scroll-fix")), out.indexOf(QStringLiteral("</head>")));
    // A text without a head has no place to insert the style before, so it is put at the very
    // front.
    EXPECT_TRUE(SingleFileCaptureService::removeConsentWallAndScrollLock(QStringLiteral("<p>x</p>")).startsWith(QStringLiteral("<style id=\"sf-scroll-fix\">")));
}

} // namespace
