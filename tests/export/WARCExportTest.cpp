// SPDX-License-Identifier: AGPL-3.0-or-later
// Items exported as WARC files, read back by the independent reader.
#include "ExportTestSupport.h"
#include "WarcReader.h"

#include "Pellorin/export/WARCExportService.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Saves small pages with files around them in a temporary library, exports them with
// WARCExportService and parses the result to check records, addresses and bytes. savedItem writes
// the page and points folder at it, the test adds more files there, and exported runs the service
// and returns the parsed records. The first record is the warcinfo, the second the page, and the
// resources come after. Other tests call the service directly, for its address rewriting and for
// its error messages.
class WARCExport : public ::testing::Test
{
protected:
    std::shared_ptr<Item> savedItem(const QString &url)
    {
        auto item = library.addItem(QStringLiteral("Saved"), url);
        // folder follows the latest savedItem call, so a test must write an item's extra files
        // before it saves the next item.
        folder = library.folderOf(*item);
        writeTestFile(folder + QStringLiteral("/snapshot.html"), "<p>caf\xC3\xA9</p><img src=\"assets/logo.png\">");
        return item;
    }
    QList<WarcRecord> exported(const std::shared_ptr<Item> &item)
    {
        const QString path = outputs.filePath(QStringLiteral("out.warc"));
        const auto done = runTask(service.exportWARC(item, path));
        // An ASSERT cannot be used in a function that returns a value, so a failed export is noted
        // here and the parsing goes on.
        EXPECT_TRUE(done) << qPrintable(done ? QString() : done.error().message());
        return parseWarc(readTestFile(path));
    }
    // Target URI -> body of every record after the page's.
    static QMap<QByteArray, QByteArray> resourcesOf(const QList<WarcRecord> &records)
    {
        // Keyed by address, so two records with the same address would collapse into one; the
        // callers that care check the number of records first.
        QMap<QByteArray, QByteArray> resources;
        for (qsizetype i = 2; i < records.size(); ++i)
            resources.insert(records[i].headers.value("WARC-Target-URI"), splitHttp(records[i].block).second);
        return resources;
    }

    ExportLibrary library;
    TempFolder outputs;
    // Declared after library because its initializer reads library.environment, and members are
    // built in the order they are declared.
    WARCExportService service{library.environment};
    QString folder;
};

TEST_F(WARCExport, PageAndResourcesUnderThePageAddressInOrder)
{
    auto item = savedItem(QStringLiteral("https://example.org/a/b.html"));
    writeTestFile(folder + QStringLiteral("/assets/logo.png"), "PNG");
    writeTestFile(folder + QStringLiteral("/assets/style.weird"), "any extension in assets");
    writeTestFile(folder + QStringLiteral("/assets/.DS_Store"), "hidden");
    writeTestFile(folder + QStringLiteral("/images/y.png"), "Y");
    writeTestFile(folder + QStringLiteral("/images/x.css"), "X");
    // The fixture sets notes, with a .txt beside its .css, against images, which holds only a .png
    // and a .css: images is exported and notes adds nothing.
    writeTestFile(folder + QStringLiteral("/notes/x.css"), "not collected");
    writeTestFile(folder + QStringLiteral("/notes/notes.txt"), "not collected");
    writeTestFile(folder + QStringLiteral("/.cache/z.png"), "hidden folder");
    writeTestFile(folder + QStringLiteral("/my files/a b%.JS"), "encoded");
    writeTestFile(folder + QStringLiteral("/snapshot.webp"), "top level files are not resources");
    // Links are never followed, to a file or to a folder.
    writeTestFile(outputs.filePath(QStringLiteral("outside/secret.png")), "secret");
    QFile::link(outputs.filePath(QStringLiteral("outside/secret.png")), folder + QStringLiteral("/assets/secret.png"));
    // The linked folder leads to a .png as well, so following either link would add a record and
    // break the count below.
    QFile::link(outputs.filePath(QStringLiteral("outside")), folder + QStringLiteral("/linked"));

    const auto records = exported(item);
    // Seven is the warcinfo, the page and five resources: two from assets, two from images and one
    // from "my files".
    ASSERT_EQ(records.size(), 7);
    EXPECT_EQ(records[0].headers.value("WARC-Type"), "warcinfo");
    EXPECT_EQ(records[1].headers.value("WARC-Target-URI"), "https://example.org/a/b.html");
    EXPECT_EQ(splitHttp(records[1].block).second, QByteArray("<p>caf\xC3\xA9</p><img src=\"assets/logo.png\">"));
    const QMap<QByteArray, QByteArray> expected{
        {"https://example.org/a/assets/logo.png", "PNG"},
        {"https://example.org/a/assets/style.weird", "any extension in assets"},
        {"https://example.org/a/images/x.css", "X"},
        {"https://example.org/a/images/y.png", "Y"},
    };
    QMap<QByteArray, QByteArray> found = resourcesOf(records);
    // The space becomes %20 and the percent sign %25, and the upper-case .JS still counts as a
    // resource. take removes the entry, so the remaining four can be compared as a whole.
    EXPECT_EQ(found.take("https://example.org/a/my%20files/a%20b%25.JS"), QByteArray("encoded"));
    EXPECT_EQ(found, expected);

    // One date, in whole seconds, and one warcinfo for every record.
    static const QRegularExpression dateForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    const QByteArray date = records[0].headers.value("WARC-Date");
    EXPECT_TRUE(dateForm.match(QString::fromLatin1(date)).hasMatch()) << date.constData();
    for (const auto &record : records) {
        EXPECT_EQ(record.headers.value("WARC-Date"), date);
        // The address tells the first record from the others, so the loop variable has to stay a
        // reference. That record is the warcinfo itself, the one the others name.
        if (&record != &records[0]) {
            EXPECT_EQ(record.headers.value("WARC-Warcinfo-ID"), records[0].headers.value("WARC-Record-ID"));
        }
    }
}

TEST_F(WARCExport, PagesAsTheyAreMeantToBeRead)
{
    // Only a page: the warcinfo and the page's response.
    auto plain = savedItem(QStringLiteral("https://example.org/"));
    // The page refers to assets/logo.png, but no such file was saved, so the reference alone must
    // not produce a record.
    EXPECT_EQ(exported(plain).size(), 2);

    // A compressed page is exported as the page it holds.
    auto compressed = savedItem(QStringLiteral("https://example.org/c"));
    // Replaces the plain page savedItem has just written, so the loader is the only snapshot of
    // this item.
    writeTestFile(folder + QStringLiteral("/snapshot.html"), compressedLoaderPage(QStringLiteral("<p>the page inside the compressed one</p>")).toUtf8());
    auto records = exported(compressed);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(splitHttp(records[1].block).second, QByteArray("<p>the page inside the compressed one</p>"));

    // A page saved from a file keeps its resources under the synthetic origin.
    auto local = savedItem(QStringLiteral("file:///home/me/page.html"));
    writeTestFile(folder + QStringLiteral("/assets/logo.png"), "PNG");
    records = exported(local);
    ASSERT_EQ(records.size(), 3);
    // The page keeps its file: address, while its resource is not moved next to it and stays under
    // resourceOrigin().
    EXPECT_EQ(records[1].headers.value("WARC-Target-URI"), "file:///home/me/page.html");
    EXPECT_EQ(QString::fromLatin1(records[2].headers.value("WARC-Target-URI")),
              WARCExportService::resourceOrigin() + QStringLiteral("assets/logo.png"));
}

TEST_F(WARCExport, ResourceAddressesMoveOntoThePage)
{
    const QString origin = WARCExportService::resourceOrigin();
    struct Case {
        QString resource;
        std::optional<QUrl> page;
        QString expected;
    };
    const QUrl post(QStringLiteral("https://example.org/blog/post"));
    // A relative part replaces the last segment of the page's path: assets/a.png on /blog/post
    // becomes /blog/assets/a.png. Without a page, or with about:blank, the address stays under the
    // origin, and an address that was never under the origin is left alone.
    const std::vector<Case> cases{
        {origin + QStringLiteral("assets/a.png"), post, QStringLiteral("https://example.org/blog/assets/a.png")},
        {origin + QStringLiteral("assets/a%20b.png"), QUrl(QStringLiteral("http://example.org/")),
         QStringLiteral("http://example.org/assets/a%20b.png")},
        {origin + QStringLiteral("assets/a.png"), std::nullopt, origin + QStringLiteral("assets/a.png")},
        {origin + QStringLiteral("assets/a.png"), QUrl(QStringLiteral("about:blank")), origin + QStringLiteral("assets/a.png")},
        {QStringLiteral("https://cdn.example.net/assets/a.png"), post, QStringLiteral("https://cdn.example.net/assets/a.png")},
    };
    // FullyEncoded matters for the %20 case, since the default form of toString would show it as a
    // plain space.
    for (const auto &c : cases)
        EXPECT_EQ(WARCExportService::rebaseResourceURL(QUrl(c.resource), c.page).toString(QUrl::FullyEncoded), c.expected)
            << qPrintable(c.resource);
}

TEST_F(WARCExport, FailuresSayWhatIsMissing)
{
    // Keeps what is printed during the failing exports out of the test's output. GoogleTest allows
    // one capture at a time, so the call at the end has to release it.
    testing::internal::CaptureStdout();
    const QString noHTML = QStringLiteral("No saved HTML content found. Please ensure the item has been captured.");
    auto gone = library.addItem(QStringLiteral("gone"), QStringLiteral("https://example.org/gone"));
    QDir(library.folderOf(*gone)).removeRecursively();
    auto markdownOnly = library.addItem(QStringLiteral("md"), QStringLiteral("https://example.org/md"));
    writeTestFile(library.folderOf(*markdownOnly) + QStringLiteral("/snapshot.md"), "# md");
    auto noAddress = savedItem(QString());
    auto nested = savedItem(QStringLiteral("https://example.org/n"));
    // This has to come before the next savedItem call, which points folder at another item.
    writeTestFile(folder + QStringLiteral("/assets/deeper/x.png"), "x");
    auto unwritable = savedItem(QStringLiteral("https://example.org/w"));

    struct Case {
        const char *what;
        std::shared_ptr<Item> item;
        QString destination;
        // Only the start is compared, because the messages that name a path go on with text that
        // differs from run to run.
        QString error; // the start of it
    };
    const std::vector<Case> cases{
        {"no folder", gone, QStringLiteral("a.warc"), noHTML},
        {"Markdown only", markdownOnly, QStringLiteral("a.warc"), noHTML},
        {"no address", noAddress, QStringLiteral("a.warc"), QStringLiteral("The item's URL is invalid.")},
        {"a folder inside assets", nested, QStringLiteral("a.warc"), QStringLiteral("Cannot read “")},
        {"destination in a missing folder", unwritable, QStringLiteral("missing/a.warc"), QStringLiteral("Cannot write “")},
    };
    for (const auto &c : cases) {
        const auto done = runTask(service.exportWARC(c.item, outputs.filePath(c.destination)));
        ASSERT_FALSE(done) << c.what;
        EXPECT_TRUE(done.error().message().startsWith(c.error)) << c.what << ": " << qPrintable(done.error().message());
        EXPECT_EQ(service.lastError(), done.error().message()) << c.what;
        // A failed export must leave no file at its destination. Four rows share a.warc, so
        // checking inside the loop ties a leftover to the row that made it.
        EXPECT_FALSE(QFile::exists(outputs.filePath(c.destination))) << c.what;
    }
    testing::internal::GetCapturedStdout();
}

} // namespace
