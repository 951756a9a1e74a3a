// SPDX-License-Identifier: AGPL-3.0-or-later
// Main documents that arrive in awkward shapes: in pieces with long gaps and
// no length, with a body that never ends, replaced by document.write, behind
// a service worker, with a script that keeps the page busy, and refreshed to
// themselves with a query. Real headless Chromium captures each from a
// fixture server on 127.0.0.1: each is saved with its text, or fails with a
// message that names why; none is ever "waiting for the document" with no
// request open.
#include "AwaitTask.h"
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "platform/core/Settings.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using RunResult = Expected<SingleFileCaptureService::RunResult, SingleFileRunError>;
using Response = FixtureServer::Response;

// The load's own time limit: a page that must come within it is saved before.
constexpr int pageTimeLimitMs = 60000;

std::string page(const std::string &head, const std::string &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>shape</title>" + head + "</head><body>" + body
        + "</body></html>";
}

// Paragraphs that fill about `bytes` of text, each naming `word`.
std::string filler(const std::string &word, size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "<p>" + word + " line " + std::to_string(i) + " of the harbour ledger, copied by hand.</p>";
    return text;
}

class DocumentShapesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new FixtureServer();

        // Pieces of 1 KiB four seconds apart (longer than the load's quiet
        // span), chunked, no Content-Length.
        Response gaps{200, page("", "<h1>gapfirst</h1>" + filler("gapmiddle", 3000) + "<p>gaplast</p>")};
        gaps.chunked = true;
        gaps.chunkDelayMs = 4000;
        server->respond("/gaps.html", gaps);

        // The whole document, then the connection held open: the body never ends.
        Response held{200, page("", "<h1>heldheron</h1>" + filler("heldline", 2000))};
        held.holdOpen = true;
        server->respond("/held.html", held);

        // A document that writes itself over once parsed, and one that does so
        // while it loads and never closes the new document.
        server->respond("/rewritten.html",
                        Response{200, page("<script>addEventListener('DOMContentLoaded', () => setTimeout(() => {"
                                           " document.open(); document.write('<!DOCTYPE html><html><body><h1>rewrittenkestrel"
                                           "</h1><p>written over</p></body></html>'); document.close(); }, 100));</script>",
                                           "<p>placeholder</p>")});
        // The second polls all the while, so something always moves.
        server->respond("/unclosed.html",
                        Response{200, page("", "<p>placeholder</p><script>document.open(); document.write('<!DOCTYPE html>"
                                               "<html><body><h1>unclosedmarten</h1><p>never closed</p>');"
                                               " setInterval(() => fetch('/poll.json').catch(() => {}), 400);</script>")});
        server->respond("/poll.json", Response{200, "{}", "application/json"});

        // A page that puts a service worker between itself and the network.
        server->respond("/worker.js",
                        Response{200,
                                 "self.addEventListener('install', () => self.skipWaiting());"
                                 "self.addEventListener('activate', e => e.waitUntil(self.clients.claim()));"
                                 "self.addEventListener('fetch', e => e.respondWith(fetch(e.request)));",
                                 "text/javascript"});
        server->respond("/worker.html",
                        Response{200, page("", "<h1>workerfinch</h1>" + filler("workerline", 1000)
                                               + "<script>navigator.serviceWorker.register('/worker.js').then(() =>"
                                                 " navigator.serviceWorker.ready).then(() => fetch('/worker-data.json'));</script>")});
        server->respond("/worker-data.json", Response{200, "{}", "application/json"});

        // The document arrives at once; then a script keeps the page's thread busy for 20 s.
        server->respond("/busy.html",
                        Response{200, page("", "<h1>busyotter</h1>" + filler("busyline", 1000)
                                               + "<script>addEventListener('load', () => setTimeout(() => {"
                                                 " const end = Date.now() + 20000; while (Date.now() < end) {} }, 50));</script>")});

        // A refresh at once to the same page with a query, which answers the page itself.
        server->route("/refresh.html", [](const FixtureServer::Request &request) {
            if (request.query.find("fresh=1") == std::string::npos)
                return Response{200, page("<meta http-equiv=\"refresh\" content=\"0; url=/refresh.html?fresh=1\">",
                                          "<p>one moment</p>")};
            return Response{200, page("", "<h1>refreshedwren</h1>" + filler("refreshline", 1000))};
        });
        warmUpBrowser(true);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        SingleFileCaptureService::registerSettingDefaults();
        Settings::shared().setValue(QStringLiteral("useFflateCompression"), false);
        CaptureDiagnostics::setObserver([this](bool, const QString &line) { lines.append(line); });
    }
    void TearDown() override { CaptureDiagnostics::setObserver(nullptr); }

    RunResult capture(const std::string &route)
    {
        SingleFileCaptureService service;
        SingleFileCaptureService::RunOptions options;
        options.urlString = server->url(QString::fromStdString(route)).toString();
        options.dynamicContentWaitTime = 1;
        const auto result = awaitTask(service.capturePageContent(options, nullptr, nullptr), 180000);
        EXPECT_TRUE(result.has_value()) << "the run never ended";
        return result.value_or(RunResult(unexpected(SingleFileRunError::cancelled())));
    }

    static inline FixtureServer *server = nullptr;
    QStringList lines;
};

TEST_F(DocumentShapesTest, EveryShapeOfDocumentIsSavedWithItsText)
{
    struct Case {
        std::string route;
        QStringList words;
        bool withinPageTimeLimit;
    };
    const Case cases[] = {
        {"/gaps.html", {QStringLiteral("gapfirst"), QStringLiteral("gapmiddle"), QStringLiteral("gaplast")}, true},
        {"/held.html", {QStringLiteral("heldheron"), QStringLiteral("heldline")}, true},
        {"/rewritten.html", {QStringLiteral("rewrittenkestrel")}, true},
        {"/unclosed.html", {QStringLiteral("unclosedmarten")}, true},
        {"/worker.html", {QStringLiteral("workerfinch"), QStringLiteral("workerline")}, false},
        {"/busy.html", {QStringLiteral("busyotter"), QStringLiteral("busyline")}, false},
        {"/refresh.html", {QStringLiteral("refreshedwren"), QStringLiteral("refreshline")}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        lines.clear();
        QElapsedTimer clock;
        clock.start();
        const RunResult result = capture(c.route);
        const qint64 took = clock.elapsed();
        const QString log = lines.join(u'\n');
        if (!result) {
            ADD_FAILURE() << result.error().message().toStdString() << "\n" << log.toStdString();
            continue;
        }
        for (const QString &word : c.words)
            EXPECT_TRUE(result->html.contains(word)) << word.toStdString() << " missing from\n" << result->html.toStdString();
        if (c.withinPageTimeLimit)
            EXPECT_LT(took, pageTimeLimitMs) << log.toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("waiting for the document, 0 requests open"))) << log.toStdString();
    }
}

} // namespace
