// SPDX-License-Identifier: AGPL-3.0-or-later
// The steps of the PDF and web-archive exports that need no browser: the page
// text made ready, the wait for the library, the guards, and the archive's
// addresses rewritten.
#include "ExportTestSupport.h"
#include "ManualClock.h"

#include "Pellorin/export/PDFExportService.h"
#include "Pellorin/export/PDFRenderSession.h"
#include "Pellorin/export/WebArchiveExportService.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The marker goes in directly after the head tag, whatever its case. A page that already carries
// translate="no" or the notranslate class is returned untouched, so it is never marked twice.
TEST(PDFExportText, NoTranslateMarker)
{
    // The line break belongs to the marker, so the expected text has it between the head tag and
    // the meta tag.
    const QString marker = QStringLiteral("\n<meta name=\"google\" content=\"notranslate\">");
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("<html><head><title>t</title></head></html>"),
         QStringLiteral("<html><head>") + marker + QStringLiteral("<title>t</title></head></html>")},
        {QStringLiteral("<HTML><HEAD></HEAD></HTML>"), QStringLiteral("<HTML><HEAD>") + marker + QStringLiteral("</HEAD></HTML>")},
        {QStringLiteral("<html translate=\"no\"><head></head></html>"), QStringLiteral("<html translate=\"no\"><head></head></html>")},
        {QStringLiteral("<html><head></head><body class=\"notranslate\"></body></html>"),
         QStringLiteral("<html><head></head><body class=\"notranslate\"></body></html>")},
        // Only a bare head tag is looked for.
        {QStringLiteral("<html><head lang=\"en\"></head></html>"), QStringLiteral("<html><head lang=\"en\"></head></html>")},
        {QStringLiteral("<p>no head</p>"), QStringLiteral("<p>no head</p>")},
    };
    for (const auto &row : cases)
        EXPECT_EQ(PDFExportService::injectNoTranslateMeta(row.in), row.out) << qPrintable(row.in);
}

TEST(PDFExportText, DesktopViewport)
{
    // No line break here: a replaced tag takes exactly the place of the old one. Only when the tag
    // is newly inserted does a line break come before it, as the third case shows.
    const QString tag = QStringLiteral("<meta name=\"viewport\" content=\"width=1280\">");
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("<HTML><HEAD><META NAME=\"VIEWPORT\" CONTENT=\"width=device-width\"></HEAD></HTML>"),
         QStringLiteral("<HTML><HEAD>") + tag + QStringLiteral("</HEAD></HTML>")},
        {QStringLiteral("<head><meta name=viewport content='initial-scale=1'/><meta name='viewport' content='x'></head>"),
         QStringLiteral("<head>") + tag + QStringLiteral("<meta name='viewport' content='x'></head>")},
        {QStringLiteral("<html><head lang=\"en\"><title>t</title></head></html>"),
         QStringLiteral("<html><head lang=\"en\">\n") + tag + QStringLiteral("<title>t</title></head></html>")},
        {QStringLiteral("<p>no head</p>"), QStringLiteral("<p>no head</p>")},
        {QStringLiteral("<head"), QStringLiteral("<head")},
    };
    // An existing viewport tag is replaced whether its name is quoted or not and in any case, but
    // just the first one: the second case keeps its later tag. Without one, the tag follows the
    // head tag, which may have attributes here, unlike for the marker above. An unclosed "<head"
    // offers no place to insert and comes back as it was.
    for (const auto &row : cases)
        EXPECT_EQ(PDFRenderSession::applyDesktopViewport(row.in), row.out) << qPrintable(row.in);
}

TEST(PDFExportText, PreparedPageIsUnpackedMarkedAndPointsIntoItsFolder)
{
    TempFolder folder;
    // The '#' and the space are there on purpose. Left unescaped in an address, '#' would begin a
    // fragment and cut the path off after "C".
    const QString itemFolder = folder.filePath(QStringLiteral("C# tips"));
    // Three ways of naming a file in assets: double quotes, single quotes and a bare CSS url().
    // Each has to be rewritten with its own delimiters kept.
    const QString inner = QStringLiteral(
        "<html><head></head><body><img src=\"assets/a.png\"><a href='assets/b.pdf'></a>"
        "<i style=\"background: url(assets/c.png)\"></i></body></html>");
    writeTestFile(itemFolder + QStringLiteral("/snapshot.html"), compressedLoaderPage(inner).toUtf8());
    const auto prepared = PDFExportService::prepareHTMLForPDF(itemFolder + QStringLiteral("/snapshot.html"));
    ASSERT_TRUE(prepared) << qPrintable(prepared.error().message());
    const QString assets = QUrl::fromLocalFile(itemFolder).toString(QUrl::FullyEncoded).mid(7) + QStringLiteral("/assets/");
    // Checks the expectation itself: if the name were not encoded here, the comparison below would
    // ask for the wrong path.
    EXPECT_TRUE(assets.contains(QStringLiteral("C%23%20tips")));
    EXPECT_EQ(*prepared, QStringLiteral("<html><head>\n<meta name=\"google\" content=\"notranslate\"></head><body>"
                                        "<img src=\"%1a.png\"><a href='%1b.pdf'></a>"
                                        "<i style=\"background: url(%1c.png)\"></i></body></html>").arg(assets));

    // The bytes FF and FE occur nowhere in valid UTF-8, so the file exists but cannot be read as
    // text. That counts as a file error, not as missing content.
    writeTestFile(itemFolder + QStringLiteral("/broken.html"), "<p>\xff\xfe</p>");
    const auto unreadable = PDFExportService::prepareHTMLForPDF(itemFolder + QStringLiteral("/broken.html"));
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().kind(), PDFExportError::fileError);
}

// Puts every timer the services ask the environment for under the test's control, so a wait passes
// only when a test advances the clock.
class PDFExportWorker : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the clock exists by now, and the timers are in
    // place before a test creates its service.
    PDFExportWorker() { library.environment->timers = clock.factory(); }

    ExportLibrary library;
    ManualClock clock;
    TempFolder outputs;
};

TEST_F(PDFExportWorker, WaitsOnceForTheLibraryThenGivesUp)
{
    // This layout has no library opened yet, which is what makes the export wait. The environment
    // takes only its address, so it has to stay alive while the service works.
    FileStructureManager unopened;
    library.environment->layout = &unopened;
    auto item = library.addItem(QStringLiteral("Late"), QStringLiteral("https://example.org/late"));
    PDFExportService service(library.environment);
    const QString destination = outputs.filePath(QStringLiteral("late.pdf"));

    testing::internal::CaptureStdout();
    // A QCoro task starts at once and runs to its first suspension. The service is therefore
    // already waiting when the call returns, and its state can be checked without an event loop.
    auto first = service.exportPDF(item, destination);
    EXPECT_TRUE(service.isExporting());
    // Exactly one timer may be running, the one for the library.
    EXPECT_EQ(clock.running(), std::vector<std::chrono::milliseconds>{PDFExportService::libraryWait});
    // Meanwhile a second PDF export is refused, a web archive is not held up.
    const auto second = runTask(service.exportPDF(item, destination));
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().message(), QStringLiteral("Another export is already in progress. Please wait for it to complete."));
    EXPECT_EQ(second.error().recoverySuggestion(), QStringLiteral("Wait a moment and try again."));
    // The web-archive service has its own guard. While the PDF export still holds its place, this
    // one answers at once with missing content, neither refused as busy nor waiting for the
    // library.
    WebArchiveExportService webArchive(library.environment);
    const auto archived = runTask(webArchive.exportWebArchive(item, outputs.filePath(QStringLiteral("late.webarchive"))));
    ASSERT_FALSE(archived);
    EXPECT_EQ(archived.error().kind(), WebArchiveExportError::noSavedContent);

    // One full wait is enough: the library is still closed, so the export gives up instead of
    // starting another wait.
    clock.advance(PDFExportService::libraryWait);
    // Tasks can only be moved, and the move hands the half-finished export over to be run to its
    // end.
    const auto done = runTask(std::move(first));
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(done);
    // The same sentence has to turn up in three places: the returned error, lastError, and the
    // printed line with its prefix.
    const QString message = QStringLiteral("Library location not initialized. Please check your storage settings.");
    EXPECT_EQ(done.error().message(), message);
    EXPECT_EQ(service.lastError(), message);
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ PDF export failed: ") + message)) << qPrintable(printed);
    EXPECT_FALSE(service.isExporting());
    // A failure sets the progress back to zero, so the next export does not begin from a stale
    // value.
    EXPECT_DOUBLE_EQ(service.exportProgress(), 0);
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());

    // A library opened during the wait is used: here it has no folder for the item.
    auto again = service.exportPDF(item, destination);
    // Opened while the second export is already waiting. The error then changes from a missing
    // library to missing content, which shows that the layout is looked at again after the wait
    // and not remembered from before it.
    ASSERT_TRUE(unopened.initializeLibrary(library.folder.filePath(QStringLiteral("Other"))));
    clock.advance(PDFExportService::libraryWait);
    const auto looked = runTask(std::move(again));
    ASSERT_FALSE(looked);
    EXPECT_EQ(looked.error().kind(), PDFExportError::noSavedContent);
    EXPECT_EQ(service.lastError(),
              QStringLiteral("No saved HTML content found. Please ensure the item has been captured with HTML format."));
}

TEST_F(PDFExportWorker, ItemsWithoutAPageFailBeforeAnyRender)
{
    // One item loses its whole folder, the other has a folder with Markdown but no page. Both must
    // end in the same error, since neither export makes a page out of Markdown.
    auto withoutFolder = library.addItem(QStringLiteral("Gone"), QStringLiteral("https://example.org/gone"));
    ASSERT_TRUE(QDir(library.folderOf(*withoutFolder)).removeRecursively());
    auto markdownOnly = library.addItem(QStringLiteral("Text"), QStringLiteral("https://example.org/text"));
    writeTestFile(library.folderOf(*markdownOnly) + QStringLiteral("/snapshot.md"), "# text");

    PDFExportService pdf(library.environment);
    WebArchiveExportService webArchive(library.environment);
    // The same services handle both items in turn, so the second round also shows that a failed
    // export leaves them ready for another.
    for (const auto &item : {withoutFolder, markdownOnly}) {
        const auto printed = runTask(pdf.exportPDF(item, outputs.filePath(QStringLiteral("x.pdf"))));
        ASSERT_FALSE(printed);
        EXPECT_EQ(printed.error().kind(), PDFExportError::noSavedContent);
        const auto archived = runTask(webArchive.exportWebArchive(item, outputs.filePath(QStringLiteral("x.webarchive"))));
        ASSERT_FALSE(archived);
        EXPECT_EQ(archived.error().message(),
                  QStringLiteral("No saved HTML content found. Please ensure the item has been captured."));
    }
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());
    // With the library open there is nothing to wait for, and no render was started that would
    // have set a load timer.
    EXPECT_TRUE(clock.running().empty());
}

// A property list in binary form, made by plistutil from its XML text.
QByteArray binaryPlist(const QString &xml)
{
    // The folder goes away when the function returns, which is fine because the result is read
    // into memory first.
    TempFolder folder;
    writeTestFile(folder.filePath(QStringLiteral("in.xml")),
                  (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">") + xml
                   + QStringLiteral("</plist>")).toUtf8());
    QProcess tool;
    // The program is looked up on the PATH, so these tests need plistutil to be installed.
    tool.start(QStringLiteral("plistutil"), {QStringLiteral("-i"), folder.filePath(QStringLiteral("in.xml")), QStringLiteral("-o"),
                                             folder.filePath(QStringLiteral("out.plist")), QStringLiteral("-f"), QStringLiteral("bin")});
    // EXPECT and not ASSERT, because gtest's fatal checks work only in functions that return void.
    // If the tool fails, the test goes on with whatever could be read.
    EXPECT_TRUE(tool.waitForFinished(30000) && tool.exitCode() == 0);
    return readTestFile(folder.filePath(QStringLiteral("out.plist")));
}

// Every resource gets a response entry, so a test can tell whether rewriting removed it. The data
// is safe inside XML as base64, but the address and type go in as they are and must not contain
// '&' or '<'. The three values are filled in by a single arg call: chained calls would take the
// "%20" in an address for another placeholder.
QString resource(const QString &url, const QByteArray &data = "hi", const QString &type = QStringLiteral("image/png"))
{
    return QStringLiteral("<dict><key>WebResourceURL</key><string>%1</string><key>WebResourceMIMEType</key><string>%2</string>"
                          "<key>WebResourceData</key><data>%3</data>"
                          "<key>WebResourceResponse</key><data>cmVzcG9uc2U=</data></dict>")
        .arg(url, type, QString::fromLatin1(data.toBase64()));
}

TEST(WebArchiveRewrite, AddressesMoveFromTheHiddenPageOntoThePageAddress)
{
    const QString base = QStringLiteral("file:///lib/Inbox/Item/");
    // Three kinds of address in one page: the hidden page itself with a fragment, a file in its
    // folder, and a file elsewhere on the disk.
    const QByteArray page = "<a href=\"file:///lib/Inbox/Item/.export_render_desktop-0123456789abcdef.html#top\"></a>"
                            "<img src=\"file:///lib/Inbox/Item/assets/a.png\"><img src=\"file:///etc/elsewhere.png\">";
    // Three levels deep: the main page with three subresources, a frame with one of its own, and a
    // further frame inside that. The seven places are again filled by one call, which keeps the
    // "%20" in the sixth value intact.
    const QString archive = QStringLiteral(
        "<dict><key>WebMainResource</key>%1"
        "<key>WebSubresources</key><array>%2%3%4</array>"
        "<key>WebSubframeArchives</key><array><dict><key>WebMainResource</key>%5"
        "<key>WebSubresources</key><array>%6</array>"
        "<key>WebSubframeArchives</key><array><dict><key>WebMainResource</key>%7</dict></array></dict></array></dict>")
        .arg(resource(base + QStringLiteral(".export_render_desktop-0123456789abcdef.html"), page, QStringLiteral("text/html")),
             resource(base + QStringLiteral("assets/a.png")),
             resource(QStringLiteral("file:///etc/elsewhere.png")),
             resource(QStringLiteral("https://cdn.example.net/x.css")),
             resource(base + QStringLiteral("frames/f.html")),
             resource(base + QStringLiteral("frames/b%20c.png")),
             resource(base + QStringLiteral("frames/deeper/g.html")));
    const QByteArray input = binaryPlist(archive);

    const struct {
        const char *name;
        // The address the item was saved from, or nothing. Anything that is not a web address,
        // such as the ftp case, is treated like nothing and gets the placeholder.
        std::optional<QUrl> page;
        QString main;
        QString origin;
    } cases[] = {
        {"web page", QUrl(QStringLiteral("https://example.org/blog/post.html")), QStringLiteral("https://example.org/blog/post.html"),
         QStringLiteral("https://example.org/blog/")},
        {"no address", std::nullopt, QStringLiteral("https://saved-page.pellorin.invalid/index.html"),
         QStringLiteral("https://saved-page.pellorin.invalid/")},
        {"not on the web", QUrl(QStringLiteral("ftp://example.org/a/b")), QStringLiteral("https://saved-page.pellorin.invalid/index.html"),
         QStringLiteral("https://saved-page.pellorin.invalid/")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray out = PDFRenderSession::rewriteMainResourceURL(input, row.page);
        // The result has to remain a binary property list, like the input.
        EXPECT_TRUE(out.startsWith("bplist00"));
        const std::optional<QVariant> read = readPlist(out);
        ASSERT_TRUE(read);
        const QVariantMap root = read->toMap();
        const auto url = [](const QVariant &resource) { return resource.toMap().value(QStringLiteral("WebResourceURL")).toString(); };
        // Tells rewritten resources from untouched ones: a rewritten one loses its response entry,
        // the others keep theirs.
        const auto responds = [](const QVariant &resource) { return resource.toMap().contains(QStringLiteral("WebResourceResponse")); };
        const QVariant main = root.value(QStringLiteral("WebMainResource"));
        EXPECT_EQ(url(main), row.main);
        EXPECT_FALSE(responds(main));
        EXPECT_EQ(main.toMap().value(QStringLiteral("WebResourceData")).toByteArray(),
                  (QStringLiteral("<a href=\"%1#top\"></a><img src=\"%2assets/a.png\"><img src=\"file:///etc/elsewhere.png\">")
                       .arg(row.main, row.origin)).toUtf8());
        const QVariantList subresources = root.value(QStringLiteral("WebSubresources")).toList();
        // Fatal, because the checks below index into the list and rely on its order being kept.
        ASSERT_EQ(subresources.size(), 3);
        EXPECT_EQ(url(subresources[0]), row.origin + QStringLiteral("assets/a.png"));
        EXPECT_FALSE(responds(subresources[0]));
        // What did not come from the page's folder keeps its address and response.
        EXPECT_EQ(url(subresources[1]), QStringLiteral("file:///etc/elsewhere.png"));
        EXPECT_TRUE(responds(subresources[1]));
        EXPECT_EQ(url(subresources[2]), QStringLiteral("https://cdn.example.net/x.css"));
        EXPECT_TRUE(responds(subresources[2]));
        // The address changes but the picture's bytes do not.
        EXPECT_EQ(subresources[0].toMap().value(QStringLiteral("WebResourceData")).toByteArray(), QByteArray("hi"));

        // value(0) gives an empty variant when the list has no entry, so a lost frame shows up as
        // a wrong address and not as a crash.
        const QVariantMap frame = root.value(QStringLiteral("WebSubframeArchives")).toList().value(0).toMap();
        EXPECT_EQ(url(frame.value(QStringLiteral("WebMainResource"))), row.origin + QStringLiteral("frames/f.html"));
        // The encoded space must come through as %20, neither decoded nor encoded a second time.
        EXPECT_EQ(url(frame.value(QStringLiteral("WebSubresources")).toList().value(0)), row.origin + QStringLiteral("frames/b%20c.png"));
        const QVariantMap nested = frame.value(QStringLiteral("WebSubframeArchives")).toList().value(0).toMap();
        // The frame two levels down is the reason rewriting has to descend through every nested
        // archive and not stop at the first.
        EXPECT_EQ(url(nested.value(QStringLiteral("WebMainResource"))), row.origin + QStringLiteral("frames/deeper/g.html"));
        EXPECT_FALSE(responds(nested.value(QStringLiteral("WebMainResource"))));
    }
}

// Rewriting needs a readable dictionary whose main resource has a file address with a folder in
// it. Each case here breaks one of these conditions.
TEST(WebArchiveRewrite, WhatCannotBeRewrittenComesBackUnchanged)
{
    const QByteArray webMain = binaryPlist(QStringLiteral("<dict><key>WebMainResource</key>%1</dict>")
                                               .arg(resource(QStringLiteral("https://example.org/page.html"))));
    // There is no slash in "file:x", so no folder prefix can be taken from it to look for.
    const QByteArray noSlash = binaryPlist(QStringLiteral("<dict><key>WebMainResource</key>%1</dict>").arg(resource(QStringLiteral("file:x"))));
    const QByteArray array = binaryPlist(QStringLiteral("<array>%1</array>").arg(resource(QStringLiteral("file:///a/b.html"))));
    // The subresource has a file address, but without a main resource nothing says which folder is
    // the page's.
    const QByteArray noMain = binaryPlist(QStringLiteral("<dict><key>WebSubresources</key><array>%1</array></dict>")
                                              .arg(resource(QStringLiteral("file:///a/b.png"))));
    const QByteArray numberURL = binaryPlist(
        QStringLiteral("<dict><key>WebMainResource</key><dict><key>WebResourceURL</key><integer>3</integer></dict></dict>"));
    const QList<QPair<const char *, QByteArray>> cases{
        {"main resource on the web", webMain},
        {"main address without a folder", noSlash},
        {"not a dictionary", array},
        {"no main resource", noMain},
        {"address that is no text", numberURL},
        {"unreadable bytes", QByteArray("bplist00\x01\x02 not really")},
        {"empty", QByteArray()},
    };
    // The comparison is byte for byte, so reading the list and writing it out again would not do.
    // A valid web address is passed each time, which means the input alone is what prevents the
    // rewrite.
    for (const auto &[name, bytes] : cases)
        EXPECT_EQ(PDFRenderSession::rewriteMainResourceURL(bytes, QUrl(QStringLiteral("https://example.org/p"))), bytes) << name;
}

} // namespace
