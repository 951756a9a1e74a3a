// SPDX-License-Identifier: AGPL-3.0-or-later
// Items exported as MHTML documents, byte for byte.
#include "ExportTestSupport.h"

#include "Pellorin/export/MHTMLExportService.h"
#include "Pellorin/export/WARCExportService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Pins down the MHTML export from the whole document to its parts. A full export is compared with
// a stored file, a document built directly from texts and bytes is compared in full, and the
// helpers for headers, locations, base64 lines and types are run through tables. Exact comparisons
// pass in this constant boundary, while the last test lets the service make its own and swaps them
// out before comparing. Like the generated ones it has 51 characters: 15 for ----=_NextPart_ and
// 36 for the UUID.
const QString fixedBoundary = QStringLiteral("----=_NextPart_00000000-0000-0000-0000-000000000000");

// Copies the fixture page (a page, a 4×3 PNG and an empty style sheet) into the item's folder.
void copyFixturePage(const QString &folder)
{
    // The bytes are copied unchanged and under the same relative names, since the comparison with
    // the golden file depends on both.
    for (const char *file : {"snapshot.html", "assets/dot.png", "assets/empty.css"})
        writeTestFile(folder + QLatin1Char('/') + QLatin1String(file),
                      readTestFile(fixturePath(QStringLiteral("export/page/")) + QLatin1String(file)));
}

TEST(MHTMLExport, DocumentMatchesTheGoldenFile)
{
    ExportLibrary library;
    TempFolder outputs;
    auto item = library.addItem(QStringLiteral("Caf\u00e9 offline"), QStringLiteral("https://example.org/a/b.html"));
    copyFixturePage(library.folderOf(*item));
    MHTMLExportService service(library.environment);
    // This has to come before the export; with a newly made boundary the file could not equal the
    // golden one.
    service.setBoundaryMaker([] { return fixedBoundary; });
    const QString path = outputs.filePath(QStringLiteral("page.mhtml"));
    const auto done = runTask(service.exportMHTML(item, path));
    ASSERT_TRUE(done) << qPrintable(done.error().message());
    EXPECT_EQ(readTestFile(path), readTestFile(fixturePath(QStringLiteral("export/page.mhtml"))));
}

TEST(MHTMLExport, DocumentShape)
{
    const QString origin = WARCExportService::resourceOrigin();
    // The resource has no bytes, which fixes the form of an empty body: one more empty line after
    // the one that ends the part's headers.
    const QMap<QUrl, QByteArray> resources{{QUrl(origin + QStringLiteral("assets/empty.css")), QByteArray()}};
    const auto document = MHTMLExportService::buildDocument(QString(), QString(), QStringLiteral("<p>x</p>"), resources,
                                                            fixedBoundary);
    ASSERT_TRUE(document);
    // Missing values still leave their headers: an empty title writes "Subject: " with its
    // trailing space, and an empty address becomes about:blank. Two dashes precede the boundary at
    // each part, and the closing one has two more behind it. PHA+eDwvcD4= is the base64 form of
    // <p>x</p>.
    const QString expected = QStringLiteral("From: <Saved by Pellorin>\r\n"
                                            "Subject: \r\n"
                                            "MIME-Version: 1.0\r\n"
                                            "Content-Type: multipart/related;\r\n"
                                            "\ttype=\"text/html\";\r\n"
                                            "\tboundary=\"%1\"\r\n"
                                            "\r\n"
                                            "--%1\r\n"
                                            "Content-Type: text/html; charset=\"utf-8\"\r\n"
                                            "Content-Transfer-Encoding: base64\r\n"
                                            "Content-Location: about:blank\r\n"
                                            "\r\n"
                                            "PHA+eDwvcD4=\r\n"
                                            "--%1\r\n"
                                            "Content-Type: text/css\r\n"
                                            "Content-Transfer-Encoding: base64\r\n"
                                            "Content-Location: %2assets/empty.css\r\n"
                                            "\r\n"
                                            "\r\n"
                                            "--%1--\r\n")
                                 .arg(fixedBoundary, origin);
    EXPECT_EQ(QString::fromUtf8(*document), expected);

    // A title with a line break cannot add a header.
    const auto hostile = MHTMLExportService::buildDocument(QStringLiteral("a\r\nBcc: x@example.org"),
                                                           QStringLiteral("https://example.org/\r\nX-Evil: 1"),
                                                           QString(), {}, fixedBoundary);
    ASSERT_TRUE(hostile);
    const QList<QByteArray> lines = hostile->split('\n');
    // The encoded word holds the whole title, line break included, so it decodes to the same text
    // yet takes up one header line. Splitting at \n leaves the \r on each piece.
    EXPECT_EQ(lines[1], "Subject: =?UTF-8?B?YQ0KQmNjOiB4QGV4YW1wbGUub3Jn?=\r");
    EXPECT_EQ(lines[2], "MIME-Version: 1.0\r");
    // Seven lines for the document's headers and their blank line, five for the part's, one empty
    // body, the closing boundary and the empty piece after the last line break make 15. A line
    // break let through from the address would raise the count.
    EXPECT_EQ(lines.size(), 15);

    // A title with no UTF-8 form (a lone surrogate) is refused, not patched.
    const auto unencodable = MHTMLExportService::buildDocument(QString(QChar(0xD800)), QString(), QString(), {},
                                                               fixedBoundary);
    ASSERT_FALSE(unencodable);
    EXPECT_EQ(unencodable.error().message(), QStringLiteral("Failed to encode the MHTML document."));

    // A fresh boundary every time, 51 characters long.
    const QString first = MHTMLExportService::newBoundary();
    EXPECT_EQ(first.size(), 51);
    EXPECT_NE(first, MHTMLExportService::newBoundary());
    // Putting the whole text in capitals and then restoring _NextPart_ must change nothing, so the
    // UUID's letters have to be capitals already.
    EXPECT_EQ(first, first.toUpper().replace(QStringLiteral("_NEXTPART_"), QStringLiteral("_NextPart_")));
}

TEST(MHTMLExport, HeaderTexts)
{
    struct Case {
        QString text, encoded;
    };
    // Printable ASCII stays as it is, but a single tab is enough to have the whole text encoded.
    // The last title is 600 bytes long and becomes 800 base64 characters in one encoded word, so
    // long titles are not split.
    const std::vector<Case> cases{
        {QStringLiteral("Hello"), QStringLiteral("Hello")},
        {QString(), QString()},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("=?UTF-8?B?Q2Fmw6k=?=")},
        {QStringLiteral("tab\there"), QStringLiteral("=?UTF-8?B?dGFiCWhlcmU=?=")},
        {QStringLiteral("\u00e9").repeated(300),
         QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(QStringLiteral("\u00e9").repeated(300).toUtf8().toBase64())
             + QStringLiteral("?=")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MHTMLExportService::encodeHeaderText(c.text), c.encoded) << qPrintable(c.text.left(20));

    struct Location {
        QString stored, written;
    };
    // An address with other characters is rewritten in ASCII, the host as punycode and the path
    // with percent escapes. When such an address cannot be parsed, as with the open bracket
    // followed by a space and é, about:blank takes its place.
    const std::vector<Location> locations{
        {QStringLiteral("https://example.org/a?b=c#d"), QStringLiteral("https://example.org/a?b=c#d")},
        {QString(), QStringLiteral("about:blank")},
        {QStringLiteral("https://example.org/a b"), QStringLiteral("https://example.org/a%20b")},
        {QStringLiteral("https://b\u00fccher.example/\u00fc"), QStringLiteral("https://xn--bcher-kva.example/%C3%BC")},
        {QStringLiteral("http://[::1 \u00e9"), QStringLiteral("about:blank")},
        {QStringLiteral("http://[::1"), QStringLiteral("http://[::1")}, // printable: kept as stored
    };
    for (const auto &l : locations)
        EXPECT_EQ(MHTMLExportService::pageLocation(l.stored), l.written) << qPrintable(l.stored);
}

TEST(MHTMLExport, Base64LinesAndTypes)
{
    struct Lines {
        int bytes;
        QList<int> lineLengths;
    };
    // 57 bytes make exactly 76 characters, so 57 and 114 bytes end on a full line with no empty
    // one after it, while one byte more adds a line of 4. No bytes at all still count as one empty
    // line.
    const std::vector<Lines> cases{{0, {0}}, {57, {76}}, {58, {76, 4}}, {114, {76, 76}}, {115, {76, 76, 4}}};
    for (const auto &c : cases) {
        const QString text = MHTMLExportService::wrapBase64(QByteArray(c.bytes, 'x'));
        QList<int> lengths;
        for (const QString &line : text.split(QStringLiteral("\r\n")))
            lengths.append(int(line.size()));
        EXPECT_EQ(lengths, c.lineLengths) << c.bytes;
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    }

    // Here .js is application/javascript and .mjs is unknown, while the HTML export gives
    // text/javascript for both, so the two type lookups cannot stand in for each other.
    const std::vector<std::pair<QString, QString>> types{
        {QStringLiteral("x.PNG"), QStringLiteral("image/png")},
        {QStringLiteral("x.jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("x.avif"), QStringLiteral("image/avif")},
        {QStringLiteral("x.htm"), QStringLiteral("text/html")},
        {QStringLiteral("x.woff2"), QStringLiteral("font/woff2")},
        {QStringLiteral("x.js"), QStringLiteral("application/javascript")},
        {QStringLiteral("x.pdf"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("x.mjs"), QStringLiteral("application/octet-stream")},
        {QStringLiteral("noextension"), QStringLiteral("application/octet-stream")},
    };
    for (const auto &[name, type] : types)
        EXPECT_EQ(MHTMLExportService::mimeType(QUrl(QStringLiteral("https://example.org/") + name)), type)
            << qPrintable(name);
}

TEST(MHTMLExport, FailuresAndBoundaries)
{
    ExportLibrary library;
    TempFolder outputs;
    MHTMLExportService service(library.environment);
    // Keeps what the failing exports print out of the test's output; the text is dropped unread at
    // GetCapturedStdout.
    testing::internal::CaptureStdout();
    auto gone = library.addItem(QStringLiteral("gone"), QStringLiteral("https://example.org/gone"));
    // addItem makes a folder for each item, so the two cases differ: this one has lost its folder,
    // the next has a folder without a page. Both must give the same message.
    QDir(library.folderOf(*gone)).removeRecursively();
    auto empty = library.addItem(QStringLiteral("empty"), QStringLiteral("https://example.org/empty"));
    for (const auto &item : {gone, empty}) {
        const auto done = runTask(service.exportMHTML(item, outputs.filePath(QStringLiteral("x.mhtml"))));
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error().message(),
                  QStringLiteral("No saved HTML content found. Please ensure the item has been captured."));
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(outputs.filePath(QStringLiteral("x.mhtml"))));

    // Two exports of one item differ only in their boundaries.
    auto item = library.addItem(QStringLiteral("Two"), QStringLiteral("https://example.org/two"));
    copyFixturePage(library.folderOf(*item));
    ASSERT_TRUE(runTask(service.exportMHTML(item, outputs.filePath(QStringLiteral("1.mhtml")))));
    ASSERT_TRUE(runTask(service.exportMHTML(item, outputs.filePath(QStringLiteral("2.mhtml")))));
    const QByteArray one = readTestFile(outputs.filePath(QStringLiteral("1.mhtml")));
    const QByteArray two = readTestFile(outputs.filePath(QStringLiteral("2.mhtml")));
    // The first match is the boundary parameter in the document's headers, and 51 characters from
    // there end just before its closing quote.
    const QByteArray boundaryOne = one.mid(one.indexOf("----=_NextPart_"), 51);
    const QByteArray boundaryTwo = two.mid(two.indexOf("----=_NextPart_"), 51);
    EXPECT_NE(boundaryOne, boundaryTwo);
    // replace() changes the array in place, so it works on copies. It swaps the boundary in the
    // header and at each part, and everything left must then agree byte for byte.
    EXPECT_EQ(QByteArray(one).replace(boundaryOne, "B"), QByteArray(two).replace(boundaryTwo, "B"));
}

} // namespace
