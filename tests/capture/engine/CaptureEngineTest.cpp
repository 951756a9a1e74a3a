// SPDX-License-Identifier: AGPL-3.0-or-later
// The engine run in a real capture web view: the real serialisation bundles on
// a fixture page, and stub engines for the run's watchdogs and messages.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "ManualClock.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/web/OffscreenPage.h"
#include "platform/web/cdp/CdpBrowser.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <iostream>

using namespace std::chrono_literals;

namespace {

using Result = Expected<QString, SingleFileRunError>;

// Fixture for tests that drive a capture service against pages from a local HTTP server. The
// server is shared by the whole suite, so its routes and its request log carry over from one test
// to the next; tests that read the log must allow for earlier entries. The two line lists belong
// to the test object, so each test starts with them empty.
class CaptureEngineTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The stalled path is set up here for the
    // cancellation test, which needs a navigation that is still waiting when it cancels.
    static void SetUpTestSuite()
    {
        server = new FixtureServer(fixturePath(QStringLiteral("capture")));
        server->stall("/stall.html");
        warmUpBrowser(true);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // The observer captures this test object, so TearDown has to take it away before the
        // object goes. The flag splits the lines: what was printed goes to one list and what was
        // only traced to the other, and tests check which of the two a message reached.
        CaptureDiagnostics::setObserver([this](bool printed, const QString &line) { (printed ? printedLines : traceLines).append(line); });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    // A capture view with `path` loaded.
    void load(SingleFileCaptureService &service, const QString &path)
    {
        service.createCaptureWebView(false, false);
        // Two layers are checked: the outer value is empty when the wait ended without an answer,
        // and the inner one holds the navigation's own error. Reading the inner one first would
        // dereference an empty optional.
        const auto loaded = awaitTask(service.navigateToTargetPage(server->url(path).toString()));
        // A failed ASSERT leaves only this helper, not the test that called it. The test is marked
        // as failed, but its following lines still run.
        ASSERT_TRUE(loaded && *loaded) << (loaded ? loaded->error().message().toStdString() : "no answer");
    }

    // Runs one page processing and hands back its Result. Both limits are in seconds: `timeout`
    // bounds the whole run, and `noProgress` bounds the time between two progress messages, with
    // no value meaning no such limit is given.
    static Result run(SingleFileCaptureService &service, double timeout, std::optional<double> noProgress)
    {
        const auto result = awaitTask(service.executePageProcessing(timeout, false, noProgress, false, false, QStringLiteral("archive-1")), 60000);
        EXPECT_TRUE(result.has_value()) << "the run never ended";
        // A run that gave no answer becomes an error of a kind that none of the tests expects, so
        // callers can read the Result without a check of their own and their comparisons fail as
        // well.
        return result.value_or(Result(unexpected(SingleFileRunError(SingleFileError(SingleFileError::unsupportedResultType, QStringLiteral("no answer"))))));
    }

    static inline FixtureServer *server = nullptr;
    QStringList printedLines;
    QStringList traceLines;
};

// The rules behind the table: a tag with a region is followed by its bare language, repeats are
// left out, English is added at the end unless it is already there, and each further entry weighs
// 0.1 less. So pt-br and es-419 give pt-BR, pt at 0.9, es-419 at 0.8, es at 0.7 and en at 0.6.
TEST(CaptureHeaders, AcceptLanguageFollowsThePreferredLanguages)
{
    // The odd inputs show the normalising: an underscore becomes a hyphen, a region is put in
    // capitals, and a tag with a script such as de-Latn-DE adds nothing of its own. A line break
    // would start a new header line and a comma a new list item, so an entry with either is
    // dropped whole; not even its leading "de" is kept.
    const std::pair<QStringList, const char *> cases[] = {
        // What the system gives for a German user: the header the capture always sent.
        {{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")}, "de-DE,de;q=0.9,en;q=0.8"},
        {{QStringLiteral("de_DE")}, "de-DE,de;q=0.9,en;q=0.8"},
        {{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")}, "en-US,en;q=0.9"},
        {{QStringLiteral("fr-CH"), QStringLiteral("fr-Latn-CH")}, "fr-CH,fr;q=0.9,en;q=0.8"},
        {{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("en-GB")}, "de-DE,de;q=0.9,en-GB;q=0.8,en;q=0.7"},
        {{QStringLiteral("pt-br"), QStringLiteral("es-419")}, "pt-BR,pt;q=0.9,es-419;q=0.8,es;q=0.7,en;q=0.6"},
        {{QStringLiteral("C")}, "en"},
        {{}, "en"},
        // Nothing that is not a language tag reaches the header.
        {{QStringLiteral("de\r\nX-Evil: 1"), QStringLiteral("nl-NL,xx"), QStringLiteral("ja")}, "ja,en;q=0.9"},
    };
    for (const auto &[preferred, header] : cases)
        EXPECT_EQ(CaptureViewSession::acceptLanguage(preferred), QByteArray(header)) << preferred.join(u' ').toStdString();
    // Twelve languages and the added English would make thirteen entries. At steps of 0.1 the
    // tenth weighs 0.1 and the eleventh would weigh 0, which in HTTP means "not acceptable".
    QStringList many;
    for (const char *language : {"aa", "ab", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba"})
        many.append(QString::fromLatin1(language));
    // Nine commas separate ten entries, so the list stops at the weight 0.1.
    EXPECT_EQ(CaptureViewSession::acceptLanguage(many).count(','), 9); // weights stay above zero
}

// Follows one capture through its stages in order: load, inject, run. Between the stages it looks
// at what the server received and at which JavaScript world holds the engine, then at the finished
// document and at the state the service is left in.
TEST_F(CaptureEngineTest, RealBundlesSerialiseAPageIntoOneDocument)
{
    SingleFileCaptureService service;
    QStringList progress;
    service.setProgressCallback([&](const QString &text) { progress.append(text); });
    load(service, QStringLiteral("/page.html"));
    EXPECT_TRUE(progress.contains(QStringLiteral("Page loaded successfully")));
    // Without the observer hook the page keeps its own IntersectionObserver.
    const auto unhooked = awaitTask(service.webView()->evaluate(QStringLiteral("typeof window.__pelIOHookInstalled + typeof window.__pelIOObservers")));
    ASSERT_TRUE(unhooked && *unhooked);
    // In JavaScript, typeof gives "undefined" for a missing name instead of throwing. Two missing
    // names joined give this doubled word, so one comparison covers both.
    EXPECT_EQ(unhooked->value().toString(), QStringLiteral("undefinedundefined"));

    // The navigation request carries the desktop identity and the browser-like headers.
    const auto requests = server->requests();
    // The log may hold requests of earlier tests, so the page is looked up by its path and not by
    // its position; the first match is taken.
    const auto pageRequest = std::find_if(requests.cbegin(), requests.cend(), [](const auto &r) { return r.path == "/page.html"; });
    ASSERT_NE(pageRequest, requests.cend());
    EXPECT_EQ(pageRequest->header("User-Agent"), SingleFileCaptureService::desktopUserAgent().toStdString());
    EXPECT_EQ(pageRequest->header("Accept-Language"),
              CaptureViewSession::acceptLanguage(QLocale::system().uiLanguages()).toStdString());
    // Browsers send this value for a navigation that a user started, which is how the capture's
    // request is meant to look.
    EXPECT_EQ(pageRequest->header("Sec-Fetch-User"), "?1");

    // Injection is called on its own here so that its answer can be checked, and the two worlds
    // compared, before a run starts.
    const auto injected = awaitTask(service.injectEngine());
    ASSERT_TRUE(injected && *injected) << (injected ? injected->error().message().toStdString() : "");
    EXPECT_EQ(injected->value(), QStringLiteral("SingleFile initialized successfully"));
    // The engine came with the document, and only the isolated world holds it.
    EXPECT_TRUE(std::any_of(traceLines.cbegin(), traceLines.cend(),
                            [](const QString &line) { return line.contains(QStringLiteral("(defined with the document)")); }));
    // Without a second argument the script runs in the page's own world. The engine must not show
    // up there, where the page's scripts could see it or collide with it.
    const auto pageWorld = awaitTask(service.webView()->evaluate(
        QStringLiteral("typeof pelSerializerEngine + typeof window.processPageWithCallback")));
    ASSERT_TRUE(pageWorld && *pageWorld);
    EXPECT_EQ(pageWorld->value().toString(), QStringLiteral("undefinedundefined"));

    const Result html = run(service, 60, 10);
    ASSERT_TRUE(html) << html.error().message().toStdString();
    const QString page = html.value();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>"))) << page.left(200).toStdString();
    // One document, its frame's inside it.
    EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("^<!doctype"), QRegularExpression::CaseInsensitiveOption)), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("data:image/png;base64,"))) << "the image is inline";
    EXPECT_TRUE(page.contains(QStringLiteral("headline"))) << "the stylesheet is kept";
    EXPECT_TRUE(page.contains(QStringLiteral("srcdoc=")) && page.contains(QStringLiteral("Inside the frame")))
        << "the frame is kept with its content";
    // The pattern needs white space before "src" and an equals sign right after it, so "srcdoc="
    // does not match. It finds a quoted or an unquoted address that ends in frame.html, which
    // would mean the saved page still loads its frame from the server.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral(R"RE(\ssrc="?[^"\s>]*frame\.html)RE")))) << "and loads nothing";
    // The serialiser may write attributes with or without quotes, so both spellings of the
    // original address are ruled out.
    EXPECT_FALSE(page.contains(QStringLiteral("src=red.png")) || page.contains(QStringLiteral("src=\"red.png\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("dataset.scripted"))) << "scripts are blocked";
    // The logged length is that of the returned text in QString units, not in bytes; the two
    // differ as soon as the page has characters outside ASCII.
    EXPECT_TRUE(printedLines.contains(QStringLiteral("[DEBUG] Archive processing succeeded, content length: %1").arg(page.size())));
    // The end of a run has to clear its request ID and its watchdogs. A leftover ID would make the
    // service take later messages as belonging to a run that is over.
    EXPECT_FALSE(service.currentProcessingRequestID());
    EXPECT_FALSE(service.hasWatchdogs());
    EXPECT_TRUE(std::any_of(traceLines.cbegin(), traceLines.cend(),
                            [](const QString &line) { return line.contains(QStringLiteral("HtmlArchiveEngine progress event:")); }));
}

// Goes through the ways a run can end, or must not end, with a small script in place of the
// engine. The script either uses the two callbacks it is given or posts raw messages, which lets a
// case send a wrong request ID or a body of the wrong shape.
TEST_F(CaptureEngineTest, StubEngineEndings)
{
    // Each stub replaces the engine entry point in the capture world; `id` is the run's request ID.
    struct Case {
        const char *name;
        const char *stub;
        // Seconds for the whole run. The cases choose this and the no-progress limit so that only
        // one of them can be the first to expire.
        double timeout;
        std::optional<double> noProgress;
        std::optional<SingleFileError::Case> error; // none: success
        const char *expected;                       // content, or the error's payload
    };
    // With ticks every 200 ms the 1 s stall limit keeps starting over, so the 1.5 s timeout ends
    // that run. Ticks with the ID "OLD" do not count, and that run stalls after 1 s. A success
    // object without an ID is ignored during a run, while a success that is bare text ends it with
    // noContentReturned; a bare text error, in contrast, is ignored.
    const Case cases[] = {
        {"success", "ok({ content: '<p>done</p>', title: 't' });", 10, 2, std::nullopt, "<p>done</p>"},
        {"progress but no answer", "window.__ticker = setInterval(() => post('progressHandler', { source: 'singlefile', requestId: id, progressType: 'tick' }), 200);",
         1.5, 1, SingleFileError::timeout, ""},
        {"stall", "", 20, 1, SingleFileError::processingStalled, ""},
        {"progress of another run", "window.__ticker = setInterval(() => post('progressHandler', { source: 'singlefile', requestId: 'OLD', progressType: 'tick' }), 200);",
         20, 1, SingleFileError::processingStalled, ""},
        // Ignored messages leave the run going: the later answer ends it.
        {"stale success", "post('archiveSuccess', { requestId: 'OLD-RUN', payload: { content: 'old' } }); setTimeout(() => ok({ content: 'current' }), 300);",
         20, 2, std::nullopt, "current"},
        {"success without an ID during the run", "post('archiveSuccess', { payload: { content: 'x' } }); setTimeout(() => ok({ content: 'current' }), 300);",
         20, 2, std::nullopt, "current"},
        {"stale error", "post('archiveError', { requestId: 'OLD-RUN', error: 'old' }); setTimeout(() => ok({ content: 'current' }), 300);",
         20, 2, std::nullopt, "current"},
        {"malformed success", "post('archiveSuccess', 'just text');", 10, 2, SingleFileError::noContentReturned, ""},
        {"non-dictionary payload", "post('archiveSuccess', { requestId: id, payload: 'text' });", 10, 2,
         SingleFileError::noContentReturned, ""},
        {"payload without content", "post('archiveSuccess', { requestId: id, payload: { title: 't' }, content: 'outer' });", 10, 2,
         SingleFileError::noContentReturned, ""},
        {"content not text", "ok({ content: 42 });", 10, 2, SingleFileError::noContentReturned, ""},
        {"library error", "fail(new Error('library broke').message);", 10, 2, SingleFileError::javascriptExecutionFailed, "library broke"},
        {"empty error", "fail('');", 10, 2, SingleFileError::javascriptExecutionFailed, "Unknown error"},
        {"bare text error during the run", "post('archiveError', 'bare'); setTimeout(() => fail('later'), 300);", 10, 2,
         SingleFileError::javascriptExecutionFailed, "later"},
        {"entry point throws", "throw new Error('entry broke');", 10, 2, SingleFileError::javascriptExecutionFailed, "Error: entry broke"},
    };
    // One page for all runs: each run ends and cleans up before the next starts.
    SingleFileCaptureService service;
    // The page stays loaded for all cases, so whatever one script leaves in the window is still
    // there for the next.
    load(service, QStringLiteral("/frame.html"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The ticker of an earlier case would go on posting after its run has ended, so each
        // script first clears it; clearing an undefined ticker does nothing. The case's text is
        // put in last, where `id`, `post`, `ok` and `fail` are all in scope.
        const QString stub = QStringLiteral(
            "clearInterval(window.__ticker);"
            "window.processPageWithCallback = function (options, ok, fail) {"
            "  const id = options.__requestId;"
            "  const post = (name, body) => window.webkit.messageHandlers[name].postMessage(body);"
            "  %1 };").arg(QString::fromUtf8(c.stub));
        // The script has to go into the messaging world, because that is where the run calls the
        // entry point. Worlds do not share their globals, so a function set in the page's own
        // world would not be found.
        ASSERT_TRUE(*awaitTask(service.webView()->evaluate(stub, OffscreenPage::messagingWorld())));
        // The checks below look for lines of this case alone; without the clear, a line from an
        // earlier case could satisfy them.
        printedLines.clear();
        const Result result = run(service, c.timeout, c.noProgress);
        if (!c.error) {
            ASSERT_TRUE(result) << result.error().message().toStdString();
            EXPECT_EQ(result.value(), QString::fromUtf8(c.expected));
        } else {
            ASSERT_FALSE(result);
            ASSERT_FALSE(result.error().isCancelled());
            EXPECT_EQ(result.error().error().kind(), *c.error) << result.error().message().toStdString();
            // An empty expectation means that only the kind of error is compared, not its payload.
            if (*c.expected) {
                EXPECT_EQ(result.error().error().payload(), QString::fromUtf8(c.expected));
            }
        }
        // Checked after every ending, success or failure alike: the next case runs on the same
        // service and needs it idle.
        EXPECT_FALSE(service.currentProcessingRequestID());
        EXPECT_FALSE(service.hasWatchdogs());
        EXPECT_FALSE(service.hasPendingProcessing());
        // The log line names the active run's ID. "active=nil" would mean that the stale message
        // was handled when no run was going, so the case would not have tested what it is for.
        if (QByteArray(c.name) == "stale success") {
            EXPECT_TRUE(std::any_of(printedLines.cbegin(), printedLines.cend(), [](const QString &line) {
                return line.startsWith(QStringLiteral("[DEBUG] Ignoring stale archiveSuccess for request OLD-RUN, active="))
                    && !line.endsWith(QStringLiteral("active=nil"));
            })) << printedLines.join(QLatin1Char('\n')).toStdString();
        }
        if (c.error == SingleFileError::processingStalled) {
            EXPECT_TRUE(printedLines.contains(QStringLiteral("[ERROR] HtmlArchiveEngine processing stalled: no progress for 1s")));
        }
        // The limit of this case is 1.5 s, yet the message says 1s: the seconds are cut to a whole
        // number, not rounded.
        if (c.error == SingleFileError::timeout) {
            EXPECT_TRUE(printedLines.contains(QStringLiteral("[ERROR] HtmlArchiveEngine processing timed out after 1s")));
        }
    }
}

// Keeps the real glue script but puts a tiny library under it, so the exact content the library
// returns is known and the glue's own changes to it can be seen.
TEST_F(CaptureEngineTest, GlueNormalisesTheLibraryResult)
{
    // `content` is a JavaScript expression, not plain text, which is why the strings carry quotes
    // of their own and one case can be an array.
    struct Case { const char *content; const char *expected; };
    // For text, a declaration at the very start is removed in any case and spacing, and the
    // standard one is put in front. In the third case the first of two is replaced by an equal
    // one, so the text comes out unchanged. Bytes 60, 112, 62 are decoded to "<p>" and get no
    // declaration.
    const Case cases[] = {
        {"'<!doctype   HTML><p>a</p>'", "<!DOCTYPE html><p>a</p>"},
        {"'<p>b</p>'", "<!DOCTYPE html><p>b</p>"},
        {"'<!DOCTYPE html>\\n<!DOCTYPE html><p>c</p>'", "<!DOCTYPE html>\n<!DOCTYPE html><p>c</p>"}, // only one at the very start is removed
        {"[60, 112, 62]", "<p>"},                                                                     // bytes: no declaration
    };
    // The loop below dereferences the loaded script without a check, so a missing build has to
    // stop the test here.
    const auto script = SingleFileCaptureService().loadSingleFileScript();
    ASSERT_TRUE(script) << "the page scripts are built (resources/build.mjs)";
    SingleFileCaptureService service;
    load(service, QStringLiteral("/frame.html"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        // A stand-in library under the real glue.
        const QString glue = service.loadSingleFileScript()->isolatedWorld;
        // The glue reads the library from this global and awaits getPageData, so an async function
        // that returns only `content` is enough for a run.
        const QString library = QStringLiteral("window.singlefile = { getPageData: async () => ({ content: %1 }) };").arg(QString::fromUtf8(c.content));
        const auto installed = awaitTask(service.webView()->evaluate(library, OffscreenPage::messagingWorld()));
        ASSERT_TRUE(installed && *installed);
        // Only the glue: the script with the real library replaced by the stand-in.
        const qsizetype start = glue.indexOf(QStringLiteral("// the application's glue"));
        // The glue is found by a comment inside the built script, so that comment has to survive
        // the build. indexOf gives -1 when it is gone, and the cut would then be made in the wrong
        // place.
        ASSERT_GT(start, 0);
        // The cut also removes the opening of the function that wraps the script, while its
        // closing is still at the end. Putting an opening in front makes the remainder valid
        // again.
        const auto ready = awaitTask(service.webView()->evaluate(QStringLiteral("(function () {\n") + glue.mid(start), OffscreenPage::messagingWorld()));
        ASSERT_TRUE(ready && *ready) << (ready ? ready->error().message.toStdString() : "");
        const Result result = run(service, 10, 2);
        ASSERT_TRUE(result) << result.error().message().toStdString();
        EXPECT_EQ(result.value(), QString::fromUtf8(c.expected));
    }
}

// Takes three addresses through the fetch function the glue gives to the library: one that works
// on the second try, one that only the application can deliver, and one that neither can. The
// order of the results and of the recorded requests relies on the library awaiting each fetch
// before the next.
TEST_F(CaptureEngineTest, ResourceFetchRetriesThenFallsBackToTheApplication)
{
    // The first request gets the 404 and the second the 200, so the address can succeed only if
    // the page side tries again by itself.
    server->sequence("/retry.png", {FixtureServer::Response{404, "no"}, FixtureServer::Response{200, "retried", "image/png"}});
    server->status("/gone.png", 404, "gone");
    SingleFileCaptureService service;
    QList<QJsonValue> nativeRequests;
    // Plays the application's side of the fetch and records each request. An answer with ok set to
    // true becomes the page's response, with its status, headers and decoded body; one with ok set
    // to false gives the error text that ends up in the failure message.
    service.setNativeFetchResponder([&](QJsonValue body) -> QCoro::Task<Expected<QJsonValue, QString>> {
        nativeRequests.append(body);
        if (body.toObject().value(QStringLiteral("url")).toString().endsWith(QStringLiteral("/gone.png")))
            co_return QJsonValue(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("status"), 200},
                                             {QStringLiteral("headers"), QJsonObject{{QStringLiteral("content-type"), QStringLiteral("image/png")}}},
                                             {QStringLiteral("base64"), QStringLiteral("bmF0aXZl")}});
        co_return QJsonValue(QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("host refused")}});
    });
    load(service, QStringLiteral("/frame.html"));
    const auto script = service.loadSingleFileScript();
    ASSERT_TRUE(script);
    // A stand-in library that fetches three addresses through the fetch function it is given.
    const QString library = QStringLiteral(R"JS(
        window.singlefile = {
          init(options) { window.__fetch = options.fetch; },
          async getPageData() {
            const out = [];
            for (const path of ["/retry.png", "/gone.png", "/nowhere.png"]) {
              try {
                const response = await window.__fetch(new URL(path, location.href).href, { headers: { accept: "image/*" } });
                const bytes = new Uint8Array(await response.arrayBuffer());
                out.push(path + " " + response.status + " " + String.fromCharCode(...bytes) + " " + response.headers.get("Content-Type"));
              } catch (error) { out.push(path + " failed: " + error.message); }
            }
            return { content: out.join("\n") };
          }
        };)JS");
    // Defined in the same world as the glue, which hands its fetch function to the library's init.
    // The script keeps that function in a global so that getPageData can use it later.
    ASSERT_TRUE(*awaitTask(service.webView()->evaluate(library, OffscreenPage::messagingWorld())));
    const QString glue = script->isolatedWorld;
    const auto ready = awaitTask(service.webView()->evaluate(
        QStringLiteral("(function () {\n") + glue.mid(glue.indexOf(QStringLiteral("// the application's glue"))), OffscreenPage::messagingWorld()));
    ASSERT_TRUE(ready && *ready);
    const Result result = run(service, 20, 5);
    ASSERT_TRUE(result) << result.error().message().toStdString();
    // The joined lines are plain text, so the glue has put its declaration in front. It is cut off
    // here to make the first line begin with its path.
    const QStringList lines = result.value().mid(QStringLiteral("<!DOCTYPE html>").size()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << result.value().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("/retry.png 200 retried"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("/gone.png 200 native image/png"));
    // No route was set up for this address, so the server answers 404, and then the application
    // refuses too. The message keeps both reasons, the page's own first.
    EXPECT_EQ(lines[2], QStringLiteral("/nowhere.png failed: HTTP 404; native: host refused"));
    ASSERT_EQ(nativeRequests.size(), 2) << "the retried address never reaches the application";
    // The first recorded request is the one for /gone.png. It tells the application why the page's
    // own fetch failed and passes on the accept header and the page's address as referrer, so that
    // the second fetch can resemble the first.
    const QJsonObject request = nativeRequests[0].toObject();
    EXPECT_EQ(request.value(QStringLiteral("reason")).toString(), QStringLiteral("HTTP 404"));
    EXPECT_EQ(request.value(QStringLiteral("accept")).toString(), QStringLiteral("image/*"));
    EXPECT_TRUE(request.value(QStringLiteral("referrer")).toString().endsWith(QStringLiteral("/frame.html")));
    // The two outcomes are logged at different levels: a resource that is lost for good is printed
    // as a warning, while one rescued by the application leaves only a trace line.
    EXPECT_TRUE(std::any_of(printedLines.cbegin(), printedLines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("[WARN] Resource fetch failed: ")) && line.endsWith(QStringLiteral("/nowhere.png pageError=HTTP 404 nativeError=host refused"));
    })) << printedLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(std::any_of(traceLines.cbegin(), traceLines.cend(), [](const QString &line) {
        return line.contains(QStringLiteral("Resource fetch fallback: ")) && line.endsWith(QStringLiteral("/gone.png status=200 pageError=HTTP 404"));
    }));

    // Outside a run the application answers no fetch.
    const auto refused = awaitTask(service.webView()->evaluate(
        QStringLiteral("window.webkit.messageHandlers.nativeFetch.postMessage({ url: location.href })"), OffscreenPage::messagingWorld()));
    // The command itself is answered, but with an error, because the promise of the message was
    // rejected.
    ASSERT_TRUE(refused && !*refused);
    EXPECT_TRUE(refused->error().message.contains(QStringLiteral("native fetch unavailable")));
    // Still two: the refusal came before the responder was called.
    EXPECT_EQ(nativeRequests.size(), 2);
}

TEST_F(CaptureEngineTest, MissingBundleIsReported)
{
    TempFolder empty;
    // Points the loader at an empty folder. The variable holds for the whole process, so it may
    // stay set only for this one load.
    qputenv("PELLORIN_RESOURCES_DIR", empty.path().toUtf8());
    SingleFileCaptureService service;
    const auto script = service.loadSingleFileScript();
    // Taken back before the first assertion, since a failed ASSERT leaves the test at once and
    // later tests would then look for their scripts in the empty folder.
    qunsetenv("PELLORIN_RESOURCES_DIR");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error().errorDescription(), QStringLiteral("JavaScript resources not found in the installation"));

    // No view was created on this service, so the run must end with an error of its own instead of
    // waiting for a page.
    const auto noView = awaitTask(service.executePageProcessing(5, false, std::nullopt, false, false, QStringLiteral("a")));
    ASSERT_TRUE(noView && !*noView);
    EXPECT_EQ(noView->error().message(), QStringLiteral("JavaScript execution failed: WebView not initialized"));
}

TEST_F(CaptureEngineTest, AddressesThatDoNotParseLoadNothing)
{
    SingleFileCaptureService service;
    service.createCaptureWebView(false, false);
    // The log is shared with the tests before this one; only after a clear does an empty log at
    // the end say something about these addresses.
    server->clearRequests();
    for (const char *address : {"http://127.0.0.1/a page.html", "", "not a url", "http://exa mple.com/"}) {
        const auto result = awaitTask(service.navigateToTargetPage(QString::fromUtf8(address)));
        ASSERT_TRUE(result && !*result) << address;
        EXPECT_EQ(result->error().error().kind(), SingleFileError::invalidURL) << address;
    }
    EXPECT_TRUE(server->requests().empty());
}

// A refused connection is reported as secureConnectionFailed even for a plain http address, while
// the message keeps the general "Failed to load page" wording. Code that acts on the kind has to
// expect this pairing.
TEST_F(CaptureEngineTest, RefusedHostIsASecureConnectionFailure)
{
    int closedPort = 0;
    {
        // The server lives only inside this block. Its port number is kept after it has closed,
        // which gives a port that was free a moment ago and on which nothing should be listening.
        FixtureServer gone;
        closedPort = gone.port();
    }
    SingleFileCaptureService service;
    service.createCaptureWebView(false, false);
    const auto result = awaitTask(service.navigateToTargetPage(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)));
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error().error().kind(), SingleFileError::secureConnectionFailed);
    EXPECT_TRUE(result->error().message().startsWith(QStringLiteral("Failed to load page: ")));
}

// A listener on another loopback port stands for a service on this computer;
// it counts the connections it accepts and answers each with a small page.
struct CountingListener {
    QTcpServer server;
    int accepted = 0;
    CountingListener()
    {
        // With no port given the system picks a free one. The constructor does not report a
        // failure, so the test has to ask isListening before it uses the port.
        server.listen(QHostAddress::LocalHost);
        // The lambda holds a pointer to this object, so the object must stay where it was built.
        // The server is the context of the connection, which therefore ends together with it.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left; otherwise the count could come out too low.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++accepted;
                // The length of 20 counts the whole body: 3 for the opening tag, 12 for the text,
                // 4 for the closing tag and 1 for the newline. It has to be adjusted whenever the
                // body changes.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 20\r\nConnection: close\r\n\r\n"
                              "<p>local secret</p>\n");
                // Closes only after the written bytes have gone out, so the answer is not cut
                // short.
                socket->disconnectFromHost();
            }
        });
    }
};

// Each redirect to a loopback address has to be stopped before a connection is made. The
// listener's count is the proof, since an error message alone would not show whether the other
// service had already been contacted.
TEST_F(CaptureEngineTest, APublicPageThatRedirectsToThisComputerIsNotFollowed)
{
    CountingListener listener;
    ASSERT_TRUE(listener.server.isListening());
    const int port = listener.server.serverPort();
    // This machine's name, which /etc/hosts points at loopback, when it does.
    const QString machine = QHostInfo::localHostName().toLower();
    const auto machineAddresses = awaitTask(CaptureResourceFetch::resolveHost(machine));
    // all_of is true for an empty list, so a name that resolves to nothing has to be ruled out
    // separately.
    const bool machineIsLoopback = machineAddresses && *machineAddresses && !(*machineAddresses)->isEmpty()
        && std::all_of((*machineAddresses)->cbegin(), (*machineAddresses)->cend(), [](const QHostAddress &a) { return a.isLoopback(); });

    struct Case {
        std::string path;
        int status;
        QString target;
        QString shown; // as the browser wrote the address it was sent to
    };
    const QString portText = QString::number(port);
    std::vector<Case> cases{
        {"/to-loopback", 302, "http://127.0.0.1:" + portText + "/secret?a=1", "http://127.0.0.1:" + portText + "/secret?a=1"},
        {"/to-localhost", 301, "http://localhost:" + portText + "/secret", "http://localhost:" + portText + "/secret"},
        {"/to-mapped", 307, "http://[::ffff:127.0.0.1]:" + portText + "/secret", "http://[::ffff:127.0.0.1]:" + portText + "/secret"},
        {"/to-shortened", 308, "http://127.1:" + portText + "/secret", "http://127.0.0.1:" + portText + "/secret"},
    };
    // Only a name that stays on loopback: nothing may go elsewhere if the check let it through.
    if (machineIsLoopback)
        cases.push_back({"/to-machine-name", 302, "http://" + machine + ":" + portText + "/", "http://" + machine + ":" + portText + "/"});
    else
        std::cerr << "This machine's name does not resolve to loopback alone: its case is left out\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // The route stays on the shared server after its case; the last part of this test uses
        // /to-loopback again.
        server->redirect(c.path, c.target.toStdString(), c.status);
        SingleFileCaptureService service;
        // The fixture's loopback page stands for a public one.
        service.setStartIsLocal(false);
        service.createCaptureWebView(false, false);
        const auto result = awaitTask(service.navigateToTargetPage(server->url(QString::fromStdString(c.path)).toString()));
        // Zero after every case, as the one listener serves them all: a single connection in an
        // earlier case would make this fail from then on.
        EXPECT_EQ(listener.accepted, 0);
        ASSERT_TRUE(result && !*result);
        EXPECT_EQ(result->error().error().kind(), SingleFileError::pageLoadFailed);
        EXPECT_EQ(result->error().message().toStdString(),
                  QStringLiteral("Failed to load page: The page redirected to an address on this computer or the local "
                                 "network (%1); capture it from that address to be asked first.").arg(c.shown).toStdString());
        // One request means that the refused redirect was not answered by loading the page again.
        EXPECT_EQ(server->requestCount(c.path), 1);
    }

    // A capture that started on this computer follows the same redirect.
    SingleFileCaptureService local;
    // The start is not overridden on this service, so the fixture's own loopback address makes it
    // a local capture, and the redirect may be followed.
    local.createCaptureWebView(false, false);
    const auto followed = awaitTask(local.navigateToTargetPage(server->url(QStringLiteral("/to-loopback")).toString()));
    ASSERT_TRUE(followed && *followed) << (followed ? followed->error().message().toStdString() : "no answer");
    // The count covers the whole test, so one connection means that this capture alone reached the
    // listener.
    EXPECT_EQ(listener.accepted, 1);
}

TEST_F(CaptureEngineTest, ObserverHookRecordsObserversInEveryFrame)
{
    SingleFileCaptureService service;
    // The second flag asks for the observer hook; the other tests that create a view themselves
    // pass false.
    service.createCaptureWebView(false, true);
    ASSERT_TRUE(*awaitTask(service.navigateToTargetPage(server->url(QStringLiteral("/page.html")).toString())));
    // Runs in the page's own world, where the hook has to sit to catch the page's observers.
    // Observing the same element twice records one target. After disconnect the targets are gone,
    // but the observer itself stays on record. The replaced constructor still prints as native
    // code, and the frame's window has the hook too.
    const auto recorded = awaitTask(service.webView()->evaluate(QStringLiteral(R"JS((() => {
        const io = new IntersectionObserver(() => {});
        const el = document.querySelector("h1");
        io.observe(el); io.observe(el);
        const once = window.__pelIOObservers.get(io).targets.size;
        io.disconnect();
        return [window.__pelIOHookInstalled, once, window.__pelIOObservers.get(io).targets.size,
                window.__pelIOObservers.has(io), String(IntersectionObserver).includes("native code"),
                document.querySelector("iframe").contentWindow.__pelIOHookInstalled === true];
    })())JS")));
    ASSERT_TRUE(recorded && *recorded) << (recorded ? recorded->error().message.toStdString() : "");
    EXPECT_EQ(recorded->value().toArray(), (QJsonArray{true, 1, 0, true, true, true}));
}

// Compares three readings around a fixed piece of work: each page's own processor time and the sum
// over all renderers. The limits are shares of the measured work and not fixed times, so a slow or
// busy machine does not upset them.
TEST_F(CaptureEngineTest, APagesProcessorTimeIsItsOwnRenderersAlone)
{
    // Two pages of the browser with the network: one idle, as a capture
    // waiting on a fetch; one computing a fixed amount of work (a second or
    // so of a core; more wall time on a busy machine, the same work).
    OffscreenPage idle(livePage());
    OffscreenPage busy(livePage());
    ASSERT_TRUE(awaitTask(idle.loadHTML(QStringLiteral("<p>idle</p>")), 60000));
    ASSERT_TRUE(awaitTask(busy.loadHTML(QStringLiteral("<p>busy</p>")), 60000));
    // Adds up the processor time of every process that the browser lists as a renderer. No answer
    // counts as 0, which makes the comparison below fail rather than crash.
    const auto renderersSeconds = [] {
        const auto reply = awaitTask(CdpBrowser::sharedWithNetwork().send(QStringLiteral("SystemInfo.getProcessInfo")), 60000);
        double seconds = 0;
        if (reply && *reply)
            for (const QJsonValue &process : (*reply)->value(QStringLiteral("processInfo")).toArray())
                if (process.toObject().value(QStringLiteral("type")).toString() == QLatin1String("renderer"))
                    seconds += process.toObject().value(QStringLiteral("cpuTime")).toDouble();
        return seconds;
    };
    const auto idleBefore = awaitTask(idle.rendererProcessorSeconds(), 60000);
    const auto busyBefore = awaitTask(busy.rendererProcessorSeconds(), 60000);
    ASSERT_TRUE(idleBefore && *idleBefore) << (idleBefore ? idleBefore->error().message.toStdString() : "no answer");
    ASSERT_TRUE(busyBefore && *busyBefore);
    // Read after both pages' own starting values and before the work begins, so the difference
    // taken later includes the whole computation.
    const double allBefore = renderersSeconds();

    // The answer comes only when the loop has finished, so the readings that follow include all of
    // its work.
    const auto computed = awaitTask(busy.evaluate(QStringLiteral(
        "(() => { let x = 0; for (let i = 0; i < 200000000; i++) x = (x + i * i) % 1000003; return x >= 0; })()")), 120000);
    ASSERT_TRUE(computed && *computed);

    const auto idleAfter = awaitTask(idle.rendererProcessorSeconds(), 60000);
    const auto busyAfter = awaitTask(busy.rendererProcessorSeconds(), 60000);
    ASSERT_TRUE(idleAfter && *idleAfter);
    ASSERT_TRUE(busyAfter && *busyAfter);
    // Every renderer together counts the other page's work; each page's own count does not.
    const double busyWork = **busyAfter - **busyBefore;
    // A lower bound that keeps the other two checks meaningful; with next to no work measured,
    // they would compare noise.
    EXPECT_GE(busyWork, 0.2);
    EXPECT_GE(renderersSeconds() - allBefore, busyWork * 0.9);
    // With 1 s of work in the busy page, all renderers together must show at least 0.9 s and the
    // idle page less than 0.25 s. An idle page that was charged for the total would fail here.
    EXPECT_LT(**idleAfter - **idleBefore, busyWork / 4) << "busy: " << busyWork;
}

// Hands messages straight to the service, with no view and no run. Progress text reaches the
// callback from a bare string or from a dictionary's "message", while the fetch reports go to the
// log instead.
TEST_F(CaptureEngineTest, MessagesOutsideARun)
{
    SingleFileCaptureService service;
    QStringList progress;
    service.setProgressCallback([&](const QString &text) { progress.append(text); });
    service.didReceiveScriptMessage(QStringLiteral("progressHandler"), QStringLiteral("Loading images"));
    service.didReceiveScriptMessage(QStringLiteral("progressHandler"), QJsonObject{{QStringLiteral("message"), QStringLiteral("From a dictionary")}});
    service.didReceiveScriptMessage(QStringLiteral("progressHandler"),
                                    QJsonObject{{QStringLiteral("source"), QStringLiteral("pelFetch")}, {QStringLiteral("event"), QStringLiteral("fallback")},
                                                {QStringLiteral("url"), QStringLiteral("http://a/b.png")}, {QStringLiteral("status"), 200}});
    service.didReceiveScriptMessage(QStringLiteral("progressHandler"),
                                    QJsonObject{{QStringLiteral("source"), QStringLiteral("pelFetch")}, {QStringLiteral("event"), QStringLiteral("failed")},
                                                {QStringLiteral("url"), QStringLiteral("http://a/c.png")}, {QStringLiteral("pageError"), QStringLiteral("HTTP 404")},
                                                {QStringLiteral("nativeError"), QStringLiteral("native fetch unavailable")}});
    // Outside a run a bare error is printed as a failure. During a run the same kind of message is
    // ignored, as one of the cases in StubEngineEndings shows.
    service.didReceiveScriptMessage(QStringLiteral("archiveError"), QStringLiteral("bare failure"));
    service.didReceiveScriptMessage(QStringLiteral("archiveSuccess"), QJsonObject{{QStringLiteral("requestId"), QStringLiteral("GONE")}});
    service.didReceiveScriptMessage(QStringLiteral("errorHandler"), QJsonObject{{QStringLiteral("error"), QStringLiteral("oops")}});
    EXPECT_EQ(progress, (QStringList{QStringLiteral("Loading images"), QStringLiteral("From a dictionary")}));
    // Compares the whole list, so it also shows that the fetch rescued by the application printed
    // nothing.
    EXPECT_EQ(printedLines, (QStringList{
        QStringLiteral("[WARN] Resource fetch failed: http://a/c.png pageError=HTTP 404 nativeError=native fetch unavailable"),
        QStringLiteral("[ERROR] HtmlArchiveEngine processing failed: bare failure"),
        QStringLiteral("[DEBUG] Ignoring stale archiveSuccess for request GONE, active=nil"),
        QStringLiteral("JavaScript Error: oops")}));
}

TEST_F(CaptureEngineTest, CrashedRendererEndsTheRunAndTheNavigation)
{
    SingleFileCaptureService service;
    load(service, QStringLiteral("/frame.html"));
    // An entry point that does nothing keeps the run open, so that the crash is what ends it.
    ASSERT_TRUE(*awaitTask(service.webView()->evaluate(QStringLiteral("window.processPageWithCallback = () => {};"),
                                                       OffscreenPage::messagingWorld())));
    // Shared between the test and the coroutine: if an assertion leaves the test early, the
    // coroutine can still write its result to memory that exists.
    auto outcome = std::make_shared<std::optional<Result>>();
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures live in the lambda object, which is gone at the end
    // of this statement while the coroutine is still waiting.
    [](SingleFileCaptureService *service, std::shared_ptr<std::optional<Result>> out) -> QCoro::Task<> {
        out->emplace(co_await service->executePageProcessing(30, false, 10, false, false, QStringLiteral("a")));
    }(&service, outcome);
    // The watchdogs show that the run is really under way. A crash before that point would test
    // the start of a run and not its end.
    ASSERT_TRUE(waitUntil([&] { return service.hasWatchdogs(); }));
    service.webView()->crashRenderer();
    ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }, 10000));
    ASSERT_FALSE(**outcome);
    EXPECT_EQ((*outcome)->error().message(), QStringLiteral("Failed to load page: Web content process terminated unexpectedly"));
    EXPECT_FALSE(service.hasWatchdogs());
    EXPECT_FALSE(service.currentProcessingRequestID());
    EXPECT_TRUE(printedLines.contains(QStringLiteral("[ERROR] Web content process terminated unexpectedly")));
}

TEST_F(CaptureEngineTest, CancellationAndParkedViews)
{
    SingleFileCaptureService service;
    service.setCurrentArchiveRequestID(QStringLiteral("archive-7"));
    service.createCaptureWebView(false, false);
    auto navigation = std::make_shared<std::optional<Expected<bool, SingleFileRunError>>>();
    [](SingleFileCaptureService *service, QString url, std::shared_ptr<std::optional<Expected<bool, SingleFileRunError>>> out) -> QCoro::Task<> {
        out->emplace(co_await service->navigateToTargetPage(url));
    }(&service, server->url(QStringLiteral("/stall.html")).toString(), navigation);
    // Waits until the server has the request, so the navigation is certainly in flight when it is
    // cancelled.
    ASSERT_TRUE(waitUntil([&] { return server->requestCount("/stall.html") > 0; }));
    service.cancelCapture();
    // Checked without waiting: cancelCapture has to end the navigation before it returns.
    ASSERT_TRUE(navigation->has_value());
    ASSERT_FALSE(**navigation);
    EXPECT_TRUE((*navigation)->error().isCancelled());
    // The view is given up at once but not destroyed; it moves to the parked ones, which keep it
    // for a grace period.
    EXPECT_EQ(service.webView(), nullptr);
    EXPECT_FALSE(service.currentArchiveRequestID());
    EXPECT_EQ(service.parkedWebViewCount(), 1);

    // Cancelling with nothing running only resets.
    service.cancelCapture();
    EXPECT_EQ(service.parkedWebViewCount(), 1);

    // A second teardown lets the first clean-up release both views at once.
    service.setCurrentArchiveRequestID(QStringLiteral("archive-8"));
    service.createCaptureWebView(false, false);
    service.discardWebViewAfterTimeout(false);
    // Discarding after a timeout keeps the archive's request ID, unlike cancelling, which cleared
    // it above.
    EXPECT_EQ(service.currentArchiveRequestID(), QStringLiteral("archive-8"));
    EXPECT_TRUE(printedLines.contains(QStringLiteral("[DEBUG] Discarded capture page context (isolated store) after timeout")));
    EXPECT_EQ(service.parkedWebViewCount(), 2);
    // The wait of one second is shorter than the three-second grace of a parked view, so running
    // out of grace cannot be what empties the list.
    EXPECT_TRUE(waitUntil([&] { return service.parkedWebViewCount() == 0; }, 1000));
}

TEST_F(CaptureEngineTest, CancellingEndsTheCommandsThePageHasNotAnsweredAtOnce)
{
    SingleFileCaptureService service;
    // The parked view's grace never runs out here: only the cancel may end the command.
    ManualClock clock;
    // Set before the page is loaded, so that the timers made from here on follow the manual clock,
    // which this test never advances.
    service.setTimerFactory(clock.factory());
    load(service, QStringLiteral("/frame.html"));
    QPointer<OffscreenPage> view = service.webView();
    auto outcome = std::make_shared<std::optional<OffscreenPage::Value>>();
    // A promise that never settles: its answer never comes.
    [](QPointer<OffscreenPage> view, std::shared_ptr<std::optional<OffscreenPage::Value>> out) -> QCoro::Task<> {
        out->emplace(co_await view->evaluate(QStringLiteral("new Promise(() => {})")));
    }(view, outcome);
    QCoreApplication::processEvents();
    // Confirms that the command is still open; otherwise the result seen after the cancel could
    // have been there before it.
    ASSERT_FALSE(outcome->has_value());

    service.cancelCapture();
    ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }, 5000)) << "the command still waits for its answer";
    ASSERT_FALSE(**outcome);
    EXPECT_EQ((*outcome)->error().kind, WebError::Closed);
    // The page object still exists and is parked, yet it is closed: ending the open commands must
    // not depend on the object being destroyed.
    ASSERT_FALSE(view.isNull());
    EXPECT_TRUE(view->isClosed());
    EXPECT_EQ(service.parkedWebViewCount(), 1);

    // The same browser goes on serving the next capture.
    load(service, QStringLiteral("/frame.html"));
    const auto answered = awaitTask(service.webView()->evaluate(QStringLiteral("1 + 1")));
    ASSERT_TRUE(answered && *answered) << "the next page does not answer";
    EXPECT_EQ(answered->value().toInt(), 2);
}

// Runs whole captures on one service and follows the spare page kept for the next one. The manual
// clock keeps spare and parked pages alive until the test moves it, so each check sees a fixed
// state.
TEST_F(CaptureEngineTest, TheNextCaptureStartsFromTheSparePageUnlessItsBrowserHasGone)
{
    SingleFileCaptureService service;
    ManualClock clock;
    service.setTimerFactory(clock.factory());
    SingleFileCaptureService::RunOptions options;
    options.urlString = server->url(QStringLiteral("/page.html")).toString();
    // The assertions inside leave only this lambda. A failed capture marks the test as failed, but
    // the lines after the call still run.
    const auto capture = [&] {
        const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 120000);
        ASSERT_TRUE(result.has_value()) << "the capture never ended";
        ASSERT_TRUE(*result) << (*result).error().message().toStdString();
        EXPECT_TRUE((*result)->html.contains(QStringLiteral("headline")));
    };
    capture();
    QPointer<OffscreenPage> spare = service.sparePage();
    ASSERT_FALSE(spare.isNull()) << "made while the first capture ran";
    capture();
    // The second capture's view was the spare (parked now), and a new spare waits.
    EXPECT_FALSE(spare.isNull());
    // The pointers can be compared because the first spare is still alive as a parked view. Had it
    // been deleted, the guarded pointer would be null and the comparison would say nothing.
    EXPECT_NE(service.sparePage(), spare.data());
    EXPECT_NE(service.sparePage(), nullptr);

    // Unused, it goes.
    clock.advance(CaptureViewSession::spareLifetime);
    // Lets deletions and other work queued by the timers take place before the spare is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(service.sparePage(), nullptr);

    // A spare whose browser was stopped since is not used: the capture starts the browser again.
    capture();
    ASSERT_NE(service.sparePage(), nullptr);
    CdpBrowser::sharedWithNetwork().stop();
    // The pointer stays set after the browser has stopped, so a null check is not enough; whoever
    // takes the spare has to ask isUsable as well.
    EXPECT_FALSE(service.sparePage()->isUsable());
    capture();
}

// Fixes the grace period of a parked view at exactly 3000 ms, by checking just before and at the
// limit with a clock that moves only when told to.
TEST_F(CaptureEngineTest, ParkedViewIsReleasedAfterItsGracePeriod)
{
    SingleFileCaptureService service;
    ManualClock clock;
    service.setTimerFactory(clock.factory());
    load(service, QStringLiteral("/frame.html"));
    QPointer<OffscreenPage> view = service.webView();
    service.resetCaptureState();
    EXPECT_EQ(service.parkedWebViewCount(), 1);
    EXPECT_FALSE(view.isNull());
    // The handlers are taken off at parking, not at release, so a late message from the old page
    // cannot reach the service during the grace.
    EXPECT_FALSE(view->hasMessageHandler(QStringLiteral("archiveSuccess")));
    clock.advance(2999ms);
    EXPECT_EQ(service.parkedWebViewCount(), 1);
    EXPECT_FALSE(view.isNull());
    // 2999 ms and 1 ms make up the full grace; the view is released in this step and deleted with
    // it, as the guarded pointer shows.
    clock.advance(1ms);
    EXPECT_EQ(service.parkedWebViewCount(), 0);
    EXPECT_TRUE(view.isNull());

    // Once the grace has run out, the next teardown parks its view for a grace of its own.
    load(service, QStringLiteral("/frame.html"));
    QPointer<OffscreenPage> next = service.webView();
    service.resetCaptureState();
    // Gives a release that was queued at once the chance to run. The view being there afterwards
    // shows that it really waits for its own grace period.
    QCoreApplication::processEvents();
    EXPECT_FALSE(next.isNull());
    clock.advance(3000ms);
    EXPECT_TRUE(next.isNull());
}

} // namespace
