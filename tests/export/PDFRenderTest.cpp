// SPDX-License-Identifier: AGPL-3.0-or-later
// Saved pages printed and archived by headless Chromium from temporary item
// folders, read back with the PDF and property-list tools.
#include "AcceptCounter.h"
#include "AwaitTask.h"
#include "ExportTestSupport.h"
#include "FixtureServer.h"
#include "HostilePage.h"
#include "ManualClock.h"

#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/PDFRenderSession.h"
#include "Pellorin/export/WebArchiveExportService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Layout = PDFRenderSession::Layout;
using Census = PDFRenderSession::ImageCensus;

// The same bytes serve as the stored picture, as the fixture server's answer and as the expected
// content of an archived resource.
QByteArray dotPNG()
{
    return readTestFile(fixturePath(QStringLiteral("export/page/assets/dot.png")));
}

// The server is shared by the whole suite, while each test has its own folder. A test that counts
// requests has to clear them first.
class PDFRender : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        warmUpBrowser();
        server = new FixtureServer;
        // Answers with the same dot the item folders hold, so if the page got through to the
        // server, a second such picture could show in the PDF.
        server->respond("/tracker.png", FixtureServer::Response{200, dotPNG().toStdString(), "image/png"});
    }
    static void TearDownTestSuite()
    {
        // The suite owns the server through a plain pointer: it is created before the first test
        // and deleted after the last.
        delete server;
        server = nullptr;
    }

    // An item folder holding `html` as its page and a 4×4 picture in assets.
    QString pageFolder(const QString &html, const QString &name = QStringLiteral("item"))
    {
        // Calling again with the same name overwrites the page, which lets a loop render several
        // pages in one folder.
        const QString path = folder.filePath(name);
        writeTestFile(path + QStringLiteral("/snapshot.html"), html.toUtf8());
        writeTestFile(path + QStringLiteral("/assets/a.png"), dotPNG());
        return path;
    }

    // The page is passed as text, with its folder given for relative addresses. Two layers come
    // back: an empty outer value means the task gave no answer, and a failed inner one means the
    // render reported an error. As the function returns a value it can only use EXPECT, so a
    // failure yields an empty Output and the caller's checks fail after it.
    PDFRenderSession::Output rendered(const QString &html)
    {
        const QString path = pageFolder(html);
        const auto output = awaitTask(PDFRenderSession::renderPDF(html, path));
        EXPECT_TRUE(output && *output) << (output && !*output ? qPrintable(output->error().message()) : "no answer");
        // Rendering works with temporary files in the item folder, and none of them may remain
        // once it is done.
        EXPECT_EQ(renderLeftovers(path), QStringList());
        return output && *output ? **output : PDFRenderSession::Output{};
    }

    static inline FixtureServer *server = nullptr;
    TempFolder folder;
};

TEST_F(PDFRender, TallPagesAreCutIntoPagesOfAtMost14400Points)
{
    // One CSS pixel becomes one point. 14400 still fits on one page, 14401 leaves a second page of
    // a single point, and 30000 is cut into 14400, 14400 and 1200.
    const struct {
        int height;
        QList<double> pageHeights;
    } cases[] = {
        {3000, {3000}},
        {14400, {14400}},
        {14401, {14400, 1}},
        {30000, {14400, 14400, 1200}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.height);
        // The margins are set to zero so that the page is exactly as high as its div. The default
        // body margin would add to it and push the 14400 case onto a second page.
        const PDFRenderSession::Output output = rendered(
            QStringLiteral("<html><head><style>html, body { margin: 0 }</style></head><body>"
                           "<div style=\"height: %1px; background: linear-gradient(#fee, #eef)\">Top of the page</div>"
                           "</body></html>").arg(row.height));
        const PdfFacts facts = inspectPdf(output.data);
        EXPECT_TRUE(facts.passesCheck);
        EXPECT_TRUE(facts.text.contains(QStringLiteral("Top of the page"))) << qPrintable(facts.text);
        // Fatal, because the loop below indexes both lists by the same number.
        ASSERT_EQ(facts.pageSizes.size(), row.pageHeights.size());
        for (qsizetype i = 0; i < facts.pageSizes.size(); ++i) {
            // Half a point of tolerance is narrow enough that the one-point remainder page cannot
            // pass as empty.
            EXPECT_NEAR(facts.pageSizes[i].height(), row.pageHeights[i], 0.5) << "page " << i;
            EXPECT_NEAR(facts.pageSizes[i].width(), 1280, 1.5) << "page " << i;
        }
        EXPECT_EQ(output.layout, Layout::desktop);
    }
}

TEST_F(PDFRender, UnmeasuredPageIsOneWholePage)
{
    const QString html = QStringLiteral("<html><body style=\"margin: 0\"><div style=\"height: 2000px\">Unmeasured</div></body></html>");
    const QString path = pageFolder(html);
    // Declared before the session so that it is destroyed after it, since the session works on the
    // files it keeps track of.
    PDFRenderSession::TemporaryFiles files;
    auto session = runTask(PDFRenderSession::openSession(Layout::desktop, html, path, files, false), 60000);
    ASSERT_TRUE(session);
    // Without a measured height there is nothing to cut by, so the page is printed whole at the
    // height of its content, here 2000 points.
    const auto pdf = awaitTask((*session)->makePDF(std::nullopt));
    ASSERT_TRUE(pdf && *pdf);
    const PdfFacts facts = inspectPdf(**pdf);
    EXPECT_TRUE(facts.passesCheck);
    ASSERT_EQ(facts.pageSizes.size(), 1);
    EXPECT_NEAR(facts.pageSizes[0].height(), 2000, 0.5);
    EXPECT_TRUE(facts.text.contains(QStringLiteral("Unmeasured")));
}

TEST_F(PDFRender, TheLayoutThatShowsMorePicturesIsPrinted)
{
    // The plain picture stands in every case, so no layout is ever without one shown.
    const QString picture = QStringLiteral("<img src=\"assets/a.png\" width=\"20\" height=\"20\">");
    const struct {
        const char *name;
        QString body;
        // The first number counts pictures that show, the second those that are lost. In the first
        // case the desktop styles hide one of two, giving {1, 1}.
        Census desktop;
        // Empty when the phone layout was not tried, which is expected whenever the desktop layout
        // lost nothing.
        std::optional<Census> mobile;
        // The phone layout must show more to be chosen: 2 against 1 wins in the first case, while
        // 1 against 1 in the third leaves the desktop layout in place.
        Layout chosen;
    } cases[] = {
        {"hidden by desktop styles, shown narrow",
         QStringLiteral("<style>@media (min-width: 800px) { .narrow { display: none } }</style>"
                        "<img class=\"narrow\" src=\"assets/a.png\">") + picture,
         {1, 1}, Census{2, 0}, Layout::mobile},
        {"nothing lost never opens a phone window", picture.repeated(10), {10, 0}, std::nullopt, Layout::desktop},
        {"lost in both layouts", QStringLiteral("<img style=\"display: none\" src=\"assets/a.png\">") + picture,
         {1, 1}, Census{1, 1}, Layout::desktop},
        {"blanked and purposely hidden pictures do not count",
         QStringLiteral("<img src=\"data:,\"><img src=\"\"><img>"
                        "<div class=\"sf-hidden\" style=\"display: none\"><img src=\"assets/a.png\"></div>") + picture,
         {1, 0}, std::nullopt, Layout::desktop},
    };
    // In the last case the pictures with an empty or missing source, and the one inside the
    // sf-hidden block, enter neither number. Were they counted as lost, a phone window would be
    // opened for nothing.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const PDFRenderSession::Output output = rendered(QStringLiteral("<html><body>") + row.body + QStringLiteral("</body></html>"));
        EXPECT_EQ(output.desktopCensus, std::optional<Census>(row.desktop));
        // Compares two optionals, so an expected empty value also fails if a phone census was
        // taken without need.
        EXPECT_EQ(output.mobileCensus, row.mobile);
        EXPECT_EQ(output.layout, row.chosen);
        EXPECT_TRUE(inspectPdf(output.data).passesCheck);
    }
}

// A browser puts off loading a lazy picture until it comes near the visible area, and this one
// lies 5000 pixels down. The render has to bring it in before printing, or the PDF would have no
// image.
TEST_F(PDFRender, PicturesPrintEvenBelowTheFoldAndLazy)
{
    const PDFRenderSession::Output output = rendered(QStringLiteral(
        "<html><body><div style=\"height: 5000px\">Above</div>"
        "<img loading=\"lazy\" src=\"assets/a.png\" style=\"width: 40px; height: 40px\"></body></html>"));
    EXPECT_EQ(inspectPdf(output.data).images, 1);
}

TEST_F(PDFRender, SavedPageReachesNothingOutsideItsFolder)
{
    // Beside the item folder, not in it, so an address pointing here leaves the folder the page
    // may read.
    const QString outside = folder.filePath(QStringLiteral("elsewhere/secret.html"));
    writeTestFile(outside, "<html><body>Outside secret</body></html>");
    // Each way out has its own trace: two frames for files, and a picture, a fetch, a socket, a
    // popup and a beacon for the network. The different paths tell which one got through if a
    // request arrives.
    const QString html = QStringLiteral(
        "<html><body><p>Inside</p><img src=\"assets/a.png\">"
        "<iframe src=\"%1\"></iframe><iframe src=\"linked.html\"></iframe>"
        "<img src=\"%2\"><script>fetch(\"%2?fetched\").catch(() => {});"
        "try { new WebSocket(\"%3/socket\"); } catch (e) {} window.open(\"%4/popup\");"
        "navigator.sendBeacon(\"%4/beacon\", \"x\");</script></body></html>")
        .arg(QUrl::fromLocalFile(outside).toString(), server->url(QStringLiteral("/tracker.png")).toString(),
             QStringLiteral("ws://127.0.0.1:%1").arg(server->port()), server->origin());
    const QString path = pageFolder(html);
    // The link lies inside the item folder while its target does not. A check of the address alone
    // would let it pass, so this frame tests that links are followed before deciding.
    ASSERT_TRUE(QFile::link(outside, path + QStringLiteral("/linked.html")));
    // Earlier tests share this server, so the count has to start from nothing.
    server->clearRequests();

    // Called directly and not through rendered(), which would write the folder itself and keep its
    // path from the archive step below.
    const auto output = awaitTask(PDFRenderSession::renderPDF(html, path));
    ASSERT_TRUE(output && *output);
    const PdfFacts facts = inspectPdf((*output)->data);
    EXPECT_TRUE(facts.text.contains(QStringLiteral("Inside")));
    EXPECT_FALSE(facts.text.contains(QStringLiteral("Outside secret"))) << qPrintable(facts.text);
    // Blocked frames and pictures show the browser's placeholders; the dot from the fixture server never shows.
    EXPECT_EQ(facts.imageSizes.count(QSize(4, 3)), 1);
    // Reports each request by its path, which names the way out that was not closed.
    for (const auto &request : server->requests())
        ADD_FAILURE() << "reached the server: " << request.path;

    // The archive is rendered separately from the PDF, so the same page has to be tried again. The
    // request list was empty after the first render and must still be empty after this one.
    const auto archive = awaitTask(PDFRenderSession::renderWebArchive(html, path, QUrl(QStringLiteral("https://example.org/p"))));
    ASSERT_TRUE(archive && *archive);
    EXPECT_FALSE((*archive)->data.contains("Outside secret"));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(renderLeftovers(path), QStringList());
}

// A page that tries every way out, exported as a PDF and as a web archive:
// no connection reaches a listener on loopback, and its scripts leave their
// mark only when this device allowed them for the item. The item's own claim
// that its scripts may run never suffices.
TEST_F(PDFRender, ExportsOfAHostilePageReachNoListenerAndRunScriptsOnlyWithConsent)
{
    ExportLibrary library;
    TempFolder outputs;
    // Both answers are tried with the same page, so a render that never ran scripts would fail the
    // second round as surely as one that always ran them would fail the first.
    for (const bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "scripts allowed on this device" : "no consent on this device");
        // A fresh listener each round, so a connection is blamed on the round that made it.
        AcceptCounter listener;
        auto item = library.addItem(QStringLiteral("Hostile"), QStringLiteral("https://example.org/hostile"));
        // Set in both rounds. In the first it claims what the device has not allowed, and the
        // scripts must still not run.
        item->setScriptsEnabledInViewer(true);
        const QString itemFolder = library.folderOf(*item);
        HostilePage::write(itemFolder, listener, QStringLiteral("snapshot.html"));
        // The decision comes from this callback of the environment, which ignores the item it is
        // asked about.
        library.environment->pageScriptsAllowed = [consent](const Item &) { return consent; };
        const QString shown = consent ? HostilePage::scriptMark() : HostilePage::untouchedText();

        PDFExportService pdf(library.environment);
        // The flag becomes 0 or 1 in the name, so the rounds write to different files and the
        // second cannot read the first one's result.
        const QString pdfFile = outputs.filePath(QStringLiteral("hostile-%1.pdf").arg(consent));
        const auto printed = awaitTask(pdf.exportPDF(item, pdfFile));
        ASSERT_TRUE(printed && *printed) << (printed && !*printed ? qPrintable(printed->error().message()) : "no answer");
        const PdfFacts facts = inspectPdf(readTestFile(pdfFile));
        EXPECT_TRUE(facts.text.contains(shown)) << qPrintable(facts.text);
        // Compared with the flag itself, so the mark must be there with consent and absent without
        // it. The handler's mark below is held to the same rule.
        EXPECT_EQ(facts.text.contains(HostilePage::scriptMark()), consent);
        EXPECT_EQ(facts.text.contains(HostilePage::handlerMark()), consent);

        WebArchiveExportService webArchive(library.environment);
        const QString archiveFile = outputs.filePath(QStringLiteral("hostile-%1.webarchive").arg(consent));
        const auto archived = awaitTask(webArchive.exportWebArchive(item, archiveFile));
        ASSERT_TRUE(archived && *archived) << (archived && !*archived ? qPrintable(archived->error().message()) : "no answer");
        const QByteArray archive = readTestFile(archiveFile);
        // Looks for the mark as the end of a paragraph's content, so the same words elsewhere, for
        // instance within a script's source, do not match.
        EXPECT_TRUE(archive.contains(QStringLiteral(">%1</p>").arg(shown).toUtf8()));
        EXPECT_EQ(archive.contains(QStringLiteral(">%1</p>").arg(HostilePage::handlerMark()).toUtf8()), consent);

        // Checked after both exports, so one number covers the PDF and the archive of this round.
        EXPECT_EQ(listener.accepted(), 0) << "connections reached the listener";
        EXPECT_EQ(renderLeftovers(itemFolder), QStringList());
    }
}

// A page whose script never yields never fires its load event (when this
// device lets its scripts run).
const QString neverLoads = QStringLiteral("<html><body><p>Stuck</p><script>for (;;) {}</script></body></html>");

TEST_F(PDFRender, PageThatNeverFinishesLoadingFailsBothExportsAndLeavesNoFile)
{
    ExportLibrary library;
    // Replaces the load timer only; the browser itself runs in real time. The test can thus let
    // the timeout pass without sitting through it.
    ManualClock clock;
    library.environment->timers = clock.factory();
    // The endless loop blocks loading only if it runs. Without this consent the page would finish
    // loading and both exports would succeed.
    library.environment->pageScriptsAllowed = [](const Item &) { return true; };
    auto item = library.addItem(QStringLiteral("Stuck"), QStringLiteral("https://example.org/stuck"));
    const QString itemFolder = library.folderOf(*item);
    writeTestFile(itemFolder + QStringLiteral("/snapshot.html"), neverLoads.toUtf8());
    TempFolder outputs;

    PDFExportService pdf(library.environment);
    // Stays empty while the export is running, so the test can tell "not finished" from "failed".
    std::optional<Expected<QString, PDFExportError>> pdfDone;
    // The export has to run while the test goes on to turn the clock. The lambda takes parameters
    // and no captures because the lambda object is gone after this statement, while its coroutine
    // is still suspended. The references point to locals of the test, which outlive the work. The
    // dropped task does not stop it, as a QCoro task runs on by itself.
    [](PDFExportService &service, std::shared_ptr<Item> item, QString to, auto &done) -> QCoro::Task<> {
        QCoro::Task<Expected<QString, PDFExportError>> working = service.exportPDF(item, to);
        done.emplace(co_await std::move(working));
    }(pdf, item, outputs.filePath(QStringLiteral("stuck.pdf")), pdfDone);
    // Looks for a running timer of exactly the load timeout's length, the sign that the browser is
    // open and the page has begun to load. Both exports below use it.
    const auto loadTimerRuns = [&] {
        const auto running = clock.running();
        return std::find(running.begin(), running.end(), PDFRenderSession::loadTimeout) != running.end();
    };
    // Has to come before the clock is advanced: a timer started afterwards would count from the
    // new time and never run out.
    ASSERT_TRUE(waitUntil(loadTimerRuns, 60000));
    EXPECT_TRUE(pdf.isExporting());
    // The state while the page loads: the export is under way at 0.4, and the one temporary file
    // is in the item folder.
    EXPECT_DOUBLE_EQ(pdf.exportProgress(), 0.4);
    EXPECT_EQ(renderLeftovers(itemFolder).size(), 1);
    clock.advance(PDFRenderSession::loadTimeout);
    // Needs real time again, since the browser has to be closed and the files removed before the
    // answer arrives.
    ASSERT_TRUE(waitUntil([&] { return pdfDone.has_value(); }, 30000));
    ASSERT_FALSE(*pdfDone);
    const QString pdfMessage = QStringLiteral("Failed to render PDF: The saved page did not finish loading.");
    EXPECT_EQ(pdfDone->error().message(), pdfMessage);
    EXPECT_EQ(pdf.lastError(), pdfMessage);
    EXPECT_FALSE(pdf.isExporting());
    // A failed render resets the progress just as a failed wait for the library does.
    EXPECT_DOUBLE_EQ(pdf.exportProgress(), 0);

    WebArchiveExportService webArchive(library.environment);
    std::optional<WebArchiveExportService::Result> archiveDone;
    // The same arrangement as for the PDF, with the archive's own result type.
    [](WebArchiveExportService &service, std::shared_ptr<Item> item, QString to, auto &done) -> QCoro::Task<> {
        QCoro::Task<WebArchiveExportService::Result> working = service.exportWebArchive(item, to);
        done.emplace(co_await std::move(working));
    }(webArchive, item, outputs.filePath(QStringLiteral("stuck.webarchive")), archiveDone);
    // The second export starts its own load timer, so it has to be waited for anew.
    ASSERT_TRUE(waitUntil(loadTimerRuns, 60000));
    clock.advance(PDFRenderSession::loadTimeout);
    ASSERT_TRUE(waitUntil([&] { return archiveDone.has_value(); }, 30000));
    ASSERT_FALSE(*archiveDone);
    EXPECT_EQ(archiveDone->error().message(),
              QStringLiteral("Failed to render the web archive: The saved page did not finish loading."));
    EXPECT_FALSE(webArchive.isExporting());

    // Counts for both exports: no temporary file is left beside the page and no partial result at
    // the destination.
    EXPECT_EQ(renderLeftovers(itemFolder), QStringList());
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());
}

TEST_F(PDFRender, ExportedItemsPrintTheirPageWithItsPictures)
{
    ExportLibrary library;
    TempFolder outputs;
    // The picture's address is relative, so it prints only if the render resolves it against the
    // item's real folder.
    const QString inner = QStringLiteral(
        "<!DOCTYPE html><html><head><title>t</title></head><body><p>Packed page text</p>"
        "<img src=\"assets/a.png\" width=\"30\" height=\"30\"></body></html>");
    const struct {
        const char *name;
        QString page;
        QString folderName; // renamed by the user when set
    } cases[] = {
        {"plain", inner, {}},
        {"compressed", compressedLoaderPage(inner), {}},
        {"folder name with '#', '%' and a quote", inner, QStringLiteral("C# tips 100% it's")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        auto item = library.addItem(QString::fromLatin1(row.name), QStringLiteral("https://example.org/a"));
        QString itemFolder = library.folderOf(*item);
        if (!row.folderName.isEmpty()) {
            // The new name still ends in the item's uuid. The item is not told of the change, so
            // the export has to find the folder again under its new name.
            const QString renamed = QFileInfo(itemFolder).absolutePath() + QLatin1Char('/') + row.folderName
                                    + QLatin1Char(' ') + item->uuid();
            ASSERT_TRUE(QDir().rename(itemFolder, renamed));
            itemFolder = renamed;
        }
        writeTestFile(itemFolder + QStringLiteral("/snapshot.html"), row.page.toUtf8());
        // Written after the rename, so page and picture lie in the folder the export must find.
        writeTestFile(itemFolder + QStringLiteral("/assets/a.png"), dotPNG());

        PDFExportService service(library.environment);
        // The case name is part of the file name, so in the last case the destination also has a
        // '#' and a '%' in it.
        const QString destination = outputs.filePath(QString::fromLatin1(row.name) + QStringLiteral(".pdf"));
        const auto written = awaitTask(service.exportPDF(item, destination));
        ASSERT_TRUE(written && *written) << (written && !*written ? qPrintable(written->error().message()) : "no answer");
        // A successful export returns the path it wrote to.
        EXPECT_EQ(**written, destination);
        const PdfFacts facts = inspectPdf(readTestFile(destination));
        EXPECT_TRUE(facts.passesCheck);
        EXPECT_TRUE(facts.text.contains(QStringLiteral("Packed page text"))) << qPrintable(facts.text);
        // One image means the picture was loaded: the compressed page was unpacked first, and the
        // special characters in the folder name did not break its address.
        EXPECT_EQ(facts.images, 1);
        EXPECT_EQ(renderLeftovers(itemFolder), QStringList());
        // Progress goes back to zero after success too, not only after a failure.
        EXPECT_DOUBLE_EQ(service.exportProgress(), 0);
        EXPECT_TRUE(service.lastError().isEmpty());
    }
}

// The archive's resources by address, from any depth, with the archives they sit in.
struct ArchiveView {
    // Walks the whole archive once on construction, starting with the outermost page at depth 0.
    explicit ArchiveView(const QVariantMap &archive) { collect(archive, 0); }
    void collect(const QVariantMap &archive, int depth)
    {
        const QVariantMap main = archive.value(QStringLiteral("WebMainResource")).toMap();
        // Noted before the frames are visited, so a page always stands ahead of the frames inside
        // it and the list shows the nesting in order.
        mains.append({main.value(QStringLiteral("WebResourceURL")).toString(), depth});
        all.append(main);
        for (const QVariant &resource : archive.value(QStringLiteral("WebSubresources")).toList())
            all.append(resource.toMap());
        // Frames are archives of the same form, so the function calls itself, one level deeper
        // each time. An absent list reads as empty and ends the descent.
        for (const QVariant &frame : archive.value(QStringLiteral("WebSubframeArchives")).toList())
            collect(frame.toMap(), depth + 1);
    }
    // Gives the first resource with this address, or an empty map. A missing one therefore fails
    // the comparison that follows and does not stop the test.
    QVariantMap resource(const QString &address) const
    {
        for (const QVariantMap &resource : all) {
            if (resource.value(QStringLiteral("WebResourceURL")).toString() == address)
                return resource;
        }
        return {};
    }
    QList<QPair<QString, int>> mains;
    QList<QVariantMap> all;
};

TEST_F(PDFRender, WebArchiveHoldsThePageAtItsAddressWithPicturesAndFrames)
{
    ExportLibrary library;
    TempFolder outputs;
    const struct {
        const char *name;
        QString address;
        QString expectedOrigin; // the page's folder on the web
        QString expectedMain;
    } cases[] = {
        {"web address", QStringLiteral("https://example.org/blog/post.html"), QStringLiteral("https://example.org/blog/"),
         QStringLiteral("https://example.org/blog/post.html")},
        {"no address", QString(), QStringLiteral("https://saved-page.pellorin.invalid/"),
         PDFRenderSession::placeholderAddress().toString()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        auto item = library.addItem(QStringLiteral("Archived"), row.address);
        const QString itemFolder = library.folderOf(*item);
        // Each part of this page is checked below: the é as its two UTF-8 bytes, a picture that is
        // shown and one that is hidden, a frame that holds another frame, and a script that must
        // not be in the archive.
        writeTestFile(itemFolder + QStringLiteral("/snapshot.html"),
                      "<html><head><meta charset=\"utf-8\"><style>p { color: #123 }</style></head>"
                      "<body><p>Caf\xc3\xa9 archived</p><img src=\"assets/a.png\"><img style=\"display: none\" src=\"assets/b.png\">"
                      "<iframe src=\"frames/outer.html\"></iframe><script>document.title = 'scripted';</script></body></html>");
        writeTestFile(itemFolder + QStringLiteral("/assets/a.png"), dotPNG());
        writeTestFile(itemFolder + QStringLiteral("/assets/b.png"), dotPNG());
        writeTestFile(itemFolder + QStringLiteral("/frames/outer.html"),
                      "<html><body>Outer frame<iframe src=\"inner.html\"></iframe></body></html>");
        writeTestFile(itemFolder + QStringLiteral("/frames/inner.html"), "<html><body>Inner frame</body></html>");

        WebArchiveExportService service(library.environment);
        const QString destination = outputs.filePath(QString::fromLatin1(row.name) + QStringLiteral(".webarchive"));
        // A file already at the destination has to be replaced. The check for the binary header
        // below would fail if the old text stayed.
        writeTestFile(destination, "an older file");
        const auto done = awaitTask(service.exportWebArchive(item, destination));
        ASSERT_TRUE(done && *done) << (done && !*done ? qPrintable(done->error().message()) : "no answer");
        const QByteArray bytes = readTestFile(destination);
        EXPECT_TRUE(bytes.startsWith("bplist00"));
        const std::optional<QVariant> plist = readPlist(bytes);
        ASSERT_TRUE(plist);
        const ArchiveView archive(plist->toMap());

        // Gives address and depth together: the page at 0, its frame at 1 and the frame within
        // that at 2. Flattened frames would fail even with the right addresses.
        EXPECT_EQ(archive.mains, (QList<QPair<QString, int>>{{row.expectedMain, 0},
                                                             {row.expectedOrigin + QStringLiteral("frames/outer.html"), 1},
                                                             {row.expectedOrigin + QStringLiteral("frames/inner.html"), 2}}));
        const QVariantMap main = archive.resource(row.expectedMain);
        const QByteArray page = main.value(QStringLiteral("WebResourceData")).toByteArray();
        EXPECT_TRUE(page.contains("Caf\xc3\xa9 archived"));
        // The page must refer to its frame by the same address the frame is stored under, or a
        // reader could not match the two. The next check rules out leftover cid: addresses.
        EXPECT_TRUE(page.contains((row.expectedOrigin + QStringLiteral("frames/outer.html")).toUtf8()));
        EXPECT_FALSE(page.contains("cid:frame-"));
        EXPECT_FALSE(page.contains("<script"));
        EXPECT_EQ(main.value(QStringLiteral("WebResourceMIMEType")).toString(), QStringLiteral("text/html"));
        EXPECT_EQ(main.value(QStringLiteral("WebResourceTextEncodingName")).toString().toUpper(), QStringLiteral("UTF-8"));
        // The second picture is hidden by its style but is archived all the same, byte for byte.
        for (const char *picture : {"assets/a.png", "assets/b.png"}) {
            const QVariantMap image = archive.resource(row.expectedOrigin + QLatin1String(picture));
            EXPECT_EQ(image.value(QStringLiteral("WebResourceData")).toByteArray(), dotPNG()) << picture;
            EXPECT_EQ(image.value(QStringLiteral("WebResourceMIMEType")).toString(), QStringLiteral("image/png"));
        }
        // Covers every resource at every depth: no response entry may be left, and no address may
        // still point to the local disk.
        for (const QVariantMap &resource : archive.all) {
            EXPECT_FALSE(resource.contains(QStringLiteral("WebResourceResponse")));
            EXPECT_FALSE(resource.value(QStringLiteral("WebResourceURL")).toString().startsWith(QStringLiteral("file:")))
                << qPrintable(resource.value(QStringLiteral("WebResourceURL")).toString());
        }
        EXPECT_EQ(renderLeftovers(itemFolder), QStringList());
    }
}

} // namespace
