// SPDX-License-Identifier: AGPL-3.0-or-later
// Items exported as one self-contained HTML file: which references are
// inlined, which stay, and what the written file holds.
#include "ExportTestSupport.h"

#include "Pellorin/export/HTMLExportService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Checks HTML export at two levels. The first tests give text and a prepared item folder to the
// inliner and compare the whole result, once for references that become data URIs and once for
// text that must come back unchanged. The later ones run the full service as a task: a page is
// written into an item folder and exported, and the destination is read back. Expected URIs come
// from the service's own dataURI, so the tests cover which references are replaced, with which
// bytes and type, but not how a data URI is spelled.
QString uri(const char *type, const QByteArray &bytes)
{
    return HTMLExportService::dataURI(QString::fromLatin1(type), bytes);
}

// An item folder with files in several subfolders, hidden ones, links, and
// a file outside that hostile names try to reach.
class InlineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = dir.filePath(QStringLiteral("item"));
        // This file lies beside the item folder, so it is outside but reachable by name: seen from
        // assets, ../../secret leads here.
        writeTestFile(dir.filePath(QStringLiteral("secret")), "secret");
        writeTestFile(folder + QStringLiteral("/assets/a.png"), "A");
        writeTestFile(folder + QStringLiteral("/assets/b.png"), "B");
        writeTestFile(folder + QStringLiteral("/assets/a.css"), "body{}");
        writeTestFile(folder + QStringLiteral("/assets/my pic.png"), "P");
        // Together with "my pic.png" this shows where a name ends: a raw space must pick this
        // file's M and leave " pic.png" as text, while %20 must reach the P.
        writeTestFile(folder + QStringLiteral("/assets/my"), "M");
        writeTestFile(folder + QStringLiteral("/assets/LOGO.SVG"), "<svg/>");
        writeTestFile(folder + QStringLiteral("/assets/%zz.png"), "Z");
        writeTestFile(folder + QStringLiteral("/assets/sub/c.png"), "C");
        // The folder name holds characters that are special in regular expressions; a case pairs
        // it with weXird to check that its dot is not taken as a wildcard.
        writeTestFile(folder + QStringLiteral("/we.ird+(x)/f.png"), "F");
        writeTestFile(folder + QStringLiteral("/.hidden/h.png"), "H");
        writeTestFile(folder + QStringLiteral("/top.png"), "T");
        writeTestFile(dir.filePath(QStringLiteral("outside/s.png")), "S");
        // The links come last because the folders they are made in must exist. Both lead to real
        // content outside the item folder, so following either one would change the text and show
        // up in the test.
        QFile::link(dir.filePath(QStringLiteral("outside")), folder + QStringLiteral("/linked"));
        QFile::link(dir.filePath(QStringLiteral("secret")), folder + QStringLiteral("/assets/evil.png"));
    }

    TempFolder dir;
    QString folder;
};

TEST_F(InlineFixture, ReferencesRelativeToThePageFolderAreInlined)
{
    const QString a = uri("image/png", "A");
    struct Case {
        const char *what;
        QString text, expected;
    };
    // Only the name itself is replaced: a leading ./ is used up with it, and a query such as ?v=2
    // stays after the URI. The source set holds two references, so replacing has to go on past the
    // first.
    const std::vector<Case> cases{
        {"attribute and style", QStringLiteral("<img src=\"assets/a.png\"><style>b{background:url(assets/a.png)}</style>"),
         QStringLiteral("<img src=\"%1\"><style>b{background:url(%1)}</style>").arg(a)},
        {"dot slash goes too", QStringLiteral("<img src=\"./assets/a.png\">"), QStringLiteral("<img src=\"%1\">").arg(a)},
        {"source set", QStringLiteral("srcset=\"assets/a.png 1x, assets/b.png 2x\""),
         QStringLiteral("srcset=\"%1 1x, %2 2x\"").arg(a, uri("image/png", "B"))},
        {"query stays behind", QStringLiteral("href=\"assets/a.css?v=2\""),
         QStringLiteral("href=\"%1?v=2\"").arg(uri("text/css", "body{}"))},
        {"escaped space", QStringLiteral("assets/my%20pic.png"), uri("image/png", "P")},
        {"a raw space ends the name", QStringLiteral("assets/my pic.png"), uri("application/octet-stream", "M") + QStringLiteral(" pic.png")},
        {"extension in capitals", QStringLiteral("assets/LOGO.SVG"), uri("image/svg+xml", "<svg/>")},
        {"malformed escape taken as written", QStringLiteral("assets/%zz.png"), uri("image/png", "Z")},
        {"folder name taken literally", QStringLiteral("we.ird+(x)/f.png weXird+(x)/f.png"),
         uri("image/png", "F") + QStringLiteral(" weXird+(x)/f.png")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HTMLExportService::inlineLocalAssets(c.text, folder), c.expected) << c.what;
}

TEST_F(InlineFixture, EverythingElseStaysAsWritten)
{
    // The rows cover three kinds of text: names that are the tail of a longer word or path, where
    // letters, digits and marks of other scripts count as well as ASCII ones; names that are not a
    // plain file exactly one folder down; and escapes that decode to more than a plain name, with
    // %2F a slash, %2e%2e two dots, %5C a backslash and %00 a null.
    const std::vector<QString> unchanged{
        QStringLiteral("../assets/a.png"),
        QStringLiteral("/assets/a.png"),
        QStringLiteral("https://example.org/assets/a.png"),
        QStringLiteral("myassets/a.png"),
        QStringLiteral("my-assets/a.png"),
        QStringLiteral("my_assets/a.png"),
        QStringLiteral("9assets/a.png"),
        QStringLiteral("\u00e9assets/a.png"),          // a letter of another script
        QStringLiteral("e\u0301assets/a.png"),         // a combining mark
        QStringLiteral("\u0661assets/a.png"),          // an Arabic-Indic digit
        QStringLiteral("assets/missing.png"),
        QStringLiteral("assets/sub"),                  // a folder
        QStringLiteral("assets/sub/c.png"),            // deeper than one level
        QStringLiteral(".hidden/h.png"),
        QStringLiteral("linked/s.png"),                // a link to a folder
        QStringLiteral("assets/evil.png"),             // a link to a file
        QStringLiteral("assets/..%2F..%2Fsecret"),
        QStringLiteral("assets/..%2F..%2F.ssh%2Fid_rsa"),
        QStringLiteral("assets/%2e%2e"),
        QStringLiteral("assets/.."),
        QStringLiteral("assets/%5Csecret"),
        QStringLiteral("assets/a%00.png"),
        QStringLiteral("top.png"),
    };
    for (const QString &text : unchanged)
        EXPECT_EQ(HTMLExportService::inlineLocalAssets(text, folder), text) << qPrintable(text);

    // No subfolder, or no folder at all: the text as it is.
    EXPECT_EQ(HTMLExportService::inlineLocalAssets(QStringLiteral("assets/a.png"), folder + QStringLiteral("/assets/sub")),
              QStringLiteral("assets/a.png"));
    EXPECT_EQ(HTMLExportService::inlineLocalAssets(QStringLiteral("assets/a.png"), dir.filePath(QStringLiteral("none"))),
              QStringLiteral("assets/a.png"));
}

TEST(HTMLExportTypes, ByExtension)
{
    // The extension is compared without regard to case, as a.AVIF shows, and an absent or unknown
    // one falls back to application/octet-stream. Both .js and .mjs are text/javascript here,
    // unlike in the MHTML export.
    const std::vector<std::pair<QString, QString>> types{
        {QStringLiteral("a.svg"), QStringLiteral("image/svg+xml")},  {QStringLiteral("a.AVIF"), QStringLiteral("image/avif")},
        {QStringLiteral("a.webp"), QStringLiteral("image/webp")},    {QStringLiteral("a.js"), QStringLiteral("text/javascript")},
        {QStringLiteral("a.mjs"), QStringLiteral("text/javascript")}, {QStringLiteral("a.css"), QStringLiteral("text/css")},
        {QStringLiteral("a.woff"), QStringLiteral("font/woff")},     {QStringLiteral("a.woff2"), QStringLiteral("font/woff2")},
        {QStringLiteral("a.ttf"), QStringLiteral("font/ttf")},       {QStringLiteral("a.otf"), QStringLiteral("font/otf")},
        {QStringLiteral("a.ico"), QStringLiteral("image/x-icon")},   {QStringLiteral("a.png"), QStringLiteral("image/png")},
        {QStringLiteral("a.jpg"), QStringLiteral("image/jpeg")},     {QStringLiteral("a.gif"), QStringLiteral("image/gif")},
        {QStringLiteral("a.html"), QStringLiteral("text/html")},     {QStringLiteral("a"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("a.unknownext"), QStringLiteral("application/octet-stream")},
    };
    // The test writes nothing under /x/, so the type has to come from the name alone.
    for (const auto &[name, type] : types)
        EXPECT_EQ(HTMLExportService::dataURIMimeType(QStringLiteral("/x/") + name), type) << qPrintable(name);
}

class HTMLExport : public ::testing::Test
{
protected:
    // Folds both outcomes into one string, the written text or "error: " with the message, so a
    // test needs a single comparison. The busy state is checked before the early return, because a
    // failed export has to clear it as well.
    QString exportPage(const QByteArray &page)
    {
        writeTestFile(folder + QStringLiteral("/snapshot.html"), page);
        const auto done = runTask(service.exportHTML(folder + QStringLiteral("/snapshot.html"), folder, destination));
        EXPECT_FALSE(service.isExporting());
        if (!done)
            return QStringLiteral("error: ") + done.error().message();
        return QString::fromUtf8(readTestFile(destination));
    }

    // Members are built in the order they are declared: the service takes the library's
    // environment, and both paths are made from outputs. Moving either above what it uses would
    // read a member that does not exist yet.
    ExportLibrary library;
    TempFolder outputs;
    HTMLExportService service{library.environment};
    QString folder = outputs.filePath(QStringLiteral("item"));
    QString destination = outputs.filePath(QStringLiteral("page.html"));
};

TEST_F(HTMLExport, WrittenFileIsThePageWithItsFilesInside)
{
    writeTestFile(folder + QStringLiteral("/assets/a.png"), "A");
    const QString a = uri("image/png", "A");
    // The bytes C3 A9 are é in UTF-8, so this also checks that text beyond ASCII survives reading
    // and writing.
    EXPECT_EQ(exportPage("<html><body>caf\xC3\xA9 <img src=\"assets/a.png\"></body></html>"),
              QStringLiteral("<html><body>caf\u00e9 <img src=\"%1\"></body></html>").arg(a));
    // A compressed page is written as the page it holds, inlined against the item folder.
    EXPECT_EQ(exportPage(compressedLoaderPage(QStringLiteral("<img src=\"./assets/a.png\">")).toUtf8()),
              QStringLiteral("<img src=\"%1\">").arg(a));
}

TEST_F(HTMLExport, PagesThatCannotBeExportedLeaveNothingBehind)
{
    // The script looks like a compressed loader, but its payload cannot be unpacked. It must be
    // refused rather than exported as an ordinary page.
    EXPECT_EQ(exportPage("<script>fflate.gunzipSync(atob(\"not a payload\"))</script>"),
              QStringLiteral("error: The saved page is stored in a compressed format that cannot be unpacked for export."));
    EXPECT_FALSE(QFile::exists(destination));
    // A lone E9 byte is é in Latin-1, but in UTF-8 it opens a three-byte sequence that never
    // follows, so the whole page is refused.
    const QString invalid = exportPage("<p>caf\xE9</p>");
    EXPECT_TRUE(invalid.startsWith(QStringLiteral("error: Cannot read “"))) << qPrintable(invalid);
    EXPECT_TRUE(invalid.endsWith(QStringLiteral("the content is not valid UTF-8 text"))) << qPrintable(invalid);
    EXPECT_FALSE(QFile::exists(destination));

    // A failed write keeps what was at the destination.
    writeTestFile(destination, "before");
    destination = outputs.filePath(QStringLiteral("missing/page.html"));
    EXPECT_TRUE(exportPage("<p>x</p>").startsWith(QStringLiteral("error: cannot write"), Qt::CaseInsensitive));
    EXPECT_EQ(readTestFile(outputs.filePath(QStringLiteral("page.html"))), QByteArray("before"));
}

} // namespace
