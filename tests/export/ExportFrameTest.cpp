// SPDX-License-Identifier: AGPL-3.0-or-later
// What every single-item export shares: the default file name, the forced
// extensions, the save panel, the busy guard per format and the announcement.
#include "ExportTestSupport.h"

#include "Pellorin/export/HTMLExportService.h"
#include "Pellorin/export/MHTMLExportService.h"
#include "Pellorin/export/MarkdownExportService.h"
#include "Pellorin/export/WARCExportService.h"
#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The extension includes its dot and counts towards the 255 bytes a Linux file name may have; the
// expected name is without it.
struct NameCase {
    const char *what;
    QString title;
    QString extension;
    QString expected;
};

// Three rules meet here: ten characters each become an underscore, a title is cut to 200
// characters, and name plus extension must fit in 255 UTF-8 bytes. Neighbouring replacements are
// not merged and outer spaces are kept.
TEST(ExportFileName, TitlesBecomeNamesLinuxCanSave)
{
    // Exactly 200 characters, so the character limit leaves it alone and the 600 bytes are what
    // force the cut.
    const QString cjk = QString(200, QChar(0x5B57)); // three bytes each in UTF-8
    // Each letter with its combining mark is two QChars and three bytes. ".pdf" leaves 251 bytes,
    // enough for 83 such pairs at 249 bytes, hence the expected 2 * 83 QChars; a cut inside a pair
    // would strip the last letter of its accent.
    const QString accented = QStringLiteral("e\u0301").repeated(250);
    // Two four-byte code points around a three-byte joiner. Cutting between them would leave a
    // different emoji or a dangling joiner.
    const QString emoji = QStringLiteral("\U0001F469\u200D\U0001F4BB"); // one character, eleven bytes
    const std::vector<NameCase> cases{
        {"separators", QStringLiteral("a:b/c"), QStringLiteral(".pdf"), QStringLiteral("a_b_c")},
        {"neighbours", QStringLiteral("a::b"), QStringLiteral(".pdf"), QStringLiteral("a__b")},
        {"all ten", QStringLiteral(":/\\?%*|\"<>"), QStringLiteral(".warc"), QStringLiteral("__________")},
        {"nothing trimmed", QStringLiteral("  Caf\u00e9 #1 & co.  "), QStringLiteral(".html"),
         QStringLiteral("  Caf\u00e9 #1 & co.  ")},
        {"empty", QString(), QStringLiteral(".pdf"), QString()},
        {"250 characters", QString(250, QLatin1Char('x')), QStringLiteral(".pdf"), QString(200, QLatin1Char('x'))},
        // 255 - 5 bytes of ".warc" leave room for 83 three-byte characters.
        {"long CJK", cjk, QStringLiteral(".warc"), cjk.left(83)},
        {"marks stay with their letters", accented, QStringLiteral(".pdf"), accented.left(2 * 83)},
        // 80 three-byte characters and the emoji fit in 252 bytes; 81 and the emoji do not.
        {"a joined emoji fits whole", cjk.left(80) + emoji, QStringLiteral(".md"), cjk.left(80) + emoji},
        {"or not at all", cjk.left(81) + emoji, QStringLiteral(".md"), cjk.left(81)},
    };
    for (const auto &c : cases) {
        const QString name = ExportService::sanitizeExportFileName(c.title, c.extension);
        EXPECT_EQ(name, c.expected) << c.what;
        // Measured in bytes and with the extension added back: 83 three-byte characters and
        // ".warc" make 254, while 84 would make 257.
        EXPECT_LE((name + c.extension).toUtf8().size(), 255) << c.what;
    }
}

// An extension matches whatever its case and is then kept as typed. One that differs is appended,
// not replaced, so "page.txt" becomes "page.txt.warc"; a near match such as ".mht" counts as
// different. An empty extension leaves the path untouched.
TEST(ExportFileName, ForcedExtensions)
{
    struct Case {
        QString chosen, extension, written;
    };
    const std::vector<Case> cases{
        {QStringLiteral("/x/page.WARC"), QStringLiteral("warc"), QStringLiteral("/x/page.WARC")},
        {QStringLiteral("/x/page.txt"), QStringLiteral("warc"), QStringLiteral("/x/page.txt.warc")},
        {QStringLiteral("/x/page"), QStringLiteral("warc"), QStringLiteral("/x/page.warc")},
        {QStringLiteral("/x/page.Mhtml"), QStringLiteral("mhtml"), QStringLiteral("/x/page.Mhtml")},
        {QStringLiteral("/x/page.mht"), QStringLiteral("mhtml"), QStringLiteral("/x/page.mht.mhtml")},
        {QStringLiteral("/x/page.txt"), QString(), QStringLiteral("/x/page.txt")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExportService::withForcedExtension(c.chosen, c.extension), c.written) << qPrintable(c.chosen);
}

// Every success notification posted while it lives, with its "url".
struct PostedSuccesses {
    // The observers keep this object's address, so it must not be copied or moved; its QObject
    // member already rules that out.
    PostedSuccesses()
    {
        for (const char *name : {"WARCExportSuccess", "MHTMLExportSuccess", "HTMLExportSuccess", "MarkdownExportSuccess"})
            NotificationCenter::shared().observe(QString::fromLatin1(name), &context, [this, name](const QVariantMap &info) {
                // A notification posted without a "url" is still recorded, with an empty QUrl, so
                // it cannot slip past the counts and comparisons.
                posted.append({QString::fromLatin1(name), info.value(QStringLiteral("url")).toUrl()});
            });
    }
    QObject context;
    QList<QPair<QString, QUrl>> posted;
};

// SetUp gives one item with saved HTML and a notifier that records what it is shown. It installs
// no save panel: tests that go through one call answer() first, while tests that pass a path
// straight to a service need none.
class ExportFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The colon is there so that the default file name shows the title being sanitized.
        item = library.addItem(QStringLiteral("My: Page"), QStringLiteral("https://example.org/a/b.html"));
        writeTestFile(library.folderOf(*item) + QStringLiteral("/snapshot.html"), "<p>hello</p>");
        library.environment->userNotifier = notifier;
    }
    // Stands in for the user's choice in the save panel, with nullopt for a cancelled one. Each
    // call installs a new panel, so the recorded requests start again from none.
    void answer(std::optional<QString> path)
    {
        panel = std::make_shared<FixedDestination>(std::move(path));
        library.environment->destinationChooser = panel;
    }
    QString output(const QString &name) const { return QDir(outputs.path()).filePath(name); }

    ExportLibrary library;
    TempFolder outputs;
    std::shared_ptr<Item> item;
    std::shared_ptr<FixedDestination> panel;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    PostedSuccesses successes;
};

TEST_F(ExportFrame, CancelledPanelWritesAndAnnouncesNothing)
{
    answer(std::nullopt);
    WARCExportService service(library.environment);
    const auto done = runTask(service.exportToWARC(item));
    // A cancelled panel is a successful outcome holding false, not an error, so callers have to
    // look at both layers to know whether a file was written.
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);
    EXPECT_TRUE(QDir(outputs.path()).isEmpty());
    EXPECT_TRUE(successes.posted.isEmpty());
    EXPECT_TRUE(notifier->shown.isEmpty());
    EXPECT_FALSE(service.isExporting());

    ASSERT_EQ(panel->requests.size(), 1);
    const SavePanelRequest &request = panel->requests.first();
    EXPECT_EQ(request.title, QStringLiteral("Export as WARC"));
    EXPECT_EQ(request.nameLabel, QStringLiteral("Save as:"));
    // The title "My: Page" with its colon replaced, followed by the extension.
    EXPECT_EQ(request.defaultName, QStringLiteral("My_ Page.warc"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("warc"));
    EXPECT_EQ(request.nameFilters.last(), QStringLiteral("All files (*)"));
}

// The user chose "page.txt", but the WARC export writes "page.txt.warc". Both announcements must
// name the file really written, not the one chosen.
TEST_F(ExportFrame, WrittenFileIsAnnouncedOnceWrittenUnderItsForcedName)
{
    answer(output(QStringLiteral("page.txt")));
    WARCExportService service(library.environment);
    QSignalSpy busy(&service, &ExportService::isExportingChanged);
    const auto done = runTask(service.exportToWARC(item));
    ASSERT_TRUE(done) << qPrintable(done.error().message());
    EXPECT_TRUE(*done);
    const QString written = output(QStringLiteral("page.txt.warc"));
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("page.txt"))));
    // One change when the export begins and one when it ends.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(successes.posted,
              (QList<QPair<QString, QUrl>>{{QStringLiteral("WARCExportSuccess"), QUrl::fromLocalFile(written)}}));
    // The desktop notification may be delivered after the export's task has finished, so it is
    // waited for; the in-process one is already there when the task returns.
    ASSERT_TRUE(waitUntil([&] { return !notifier->shown.isEmpty(); }));
    EXPECT_EQ(notifier->shown.first(),
              qMakePair(QStringLiteral("WARC Export Successful"), QStringLiteral("WARC saved to page.txt.warc")));

    // Other formats keep the name chosen; their texts differ from WARC's.
    answer(output(QStringLiteral("page.txt")));
    HTMLExportService html(library.environment);
    ASSERT_TRUE(runTask(html.exportToHTML(item)));
    // The HTML export does not force an extension. The WARC export left this name free, as checked
    // above, so the file can only come from here.
    EXPECT_TRUE(QFileInfo::exists(output(QStringLiteral("page.txt"))));
    ASSERT_TRUE(waitUntil([&] { return notifier->shown.size() == 2; }));
    EXPECT_EQ(notifier->shown.last(),
              qMakePair(QStringLiteral("HTML Export Successful"), QStringLiteral("Saved to page.txt")));
}

// Runs the same failing notifier under both formats: each export still succeeds and posts its
// success, and they differ only in what they log.
TEST_F(ExportFrame, NotificationThatCannotBeShownNeverFailsTheExport)
{
    notifier->failure = QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown: no server");
    for (const bool warc : {true, false}) {
        answer(output(warc ? QStringLiteral("a.warc") : QStringLiteral("a.mhtml")));
        WARCExportService warcService(library.environment);
        MHTMLExportService mhtmlService(library.environment);
        // The notifier records a notification even when it is set to fail, so the count grows by
        // one per round and shows that the delivery was attempted.
        const int before = notifier->shown.size();
        // Captured from before the export until after the delivery attempt, because the warning is
        // printed by the delivery and may come later than the export's own result.
        testing::internal::CaptureStdout();
        const bool done = warc ? bool(runTask(warcService.exportToWARC(item)))
                               : bool(runTask(mhtmlService.exportToMHTML(item)));
        ASSERT_TRUE(waitUntil([&] { return notifier->shown.size() == before + 1; }));
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_TRUE(done);
        EXPECT_EQ(successes.posted.size(), before + 1);
        // Only the WARC export says so in the log.
        EXPECT_EQ(printed.contains(QStringLiteral("⚠️ Failed to deliver notification: ") + *notifier->failure), warc)
            << qPrintable(printed);
    }
}

// A WARC export that stays running until it is let go.
class HeldWARCExport : public WARCExportService
{
public:
    using WARCExportService::WARCExportService;
    // Takes the service's busy guard without exporting anything, so a test can hold it for as long
    // as it needs. ASSERT is possible here because the function returns void.
    void hold() { ASSERT_TRUE(beginExport()); }
    // Gives back what hold() took; until then this service refuses further exports.
    void release() { endExport(); }
};

// First the guard is held by hand, which shows the refusal exactly; then two real HTML exports
// overlap, which shows that the guard is taken from the start of an export and not only once its
// build runs.
TEST_F(ExportFrame, EachFormatGuardsItsOwnExports)
{
    HeldWARCExport warc(library.environment);
    MHTMLExportService mhtml(library.environment);
    warc.hold();
    const auto refused = runTask(warc.exportWARC(item, output(QStringLiteral("second.warc"))));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), QStringLiteral("Another export is already in progress. Please wait."));
    // A refused export must not end the one that is running, nor leave its refusal behind as the
    // service's last error.
    EXPECT_TRUE(warc.isExporting());
    EXPECT_TRUE(warc.lastError().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("second.warc"))));
    // Another format is not held up.
    EXPECT_TRUE(runTask(mhtml.exportMHTML(item, output(QStringLiteral("meanwhile.mhtml")))));
    warc.release();
    EXPECT_TRUE(runTask(warc.exportWARC(item, output(QStringLiteral("after.warc")))));

    // Two real exports overlapping. The HTML build runs on the thread pool;
    // every pool thread is held busy first, so the first export's build
    // waits in the queue while the second is asked for.
    HTMLExportService html(library.environment);
    MarkdownExportService markdown(library.environment);
    writeTestFile(library.folderOf(*item) + QStringLiteral("/snapshot.md"), "# hello");
    const QString page = library.folderOf(*item) + QStringLiteral("/snapshot.html");
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // Shared with the blockers: a pool thread may still be inside acquire()
    // when this test is over, and the semaphores must outlive it.
    const auto started = std::make_shared<QSemaphore>();
    const auto gate = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i)
        pool->start([started, gate] {
            // Signals first and blocks afterwards; the other way round, the test would wait for a
            // signal that no blocker could send.
            started->release();
            gate->acquire();
        });
    // Returns once all the blockers are running, which is when no pool thread is left to pick up
    // the export's build.
    started->acquire(threads);
    // The task runs up to its first suspension within this call, so the guard is already taken
    // when the next line asks, although the build is still queued.
    auto first = html.exportHTML(page, library.folderOf(*item), output(QStringLiteral("first.html")));
    EXPECT_TRUE(html.isExporting());
    // This has to be refused without needing a pool thread, since all of them are still blocked at
    // this point.
    const auto second = runTask(html.exportHTML(page, library.folderOf(*item), output(QStringLiteral("second.html"))));
    // Released before the assertion that may leave the test, because otherwise a failure would
    // leave the global pool's threads blocked for the tests that follow.
    gate->release(threads);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().kind(), HTMLExportError::exportInProgress);
    EXPECT_TRUE(runTask(markdown.exportMarkdown({MarkdownExportService::Source::markdownFile,
                                                 library.folderOf(*item) + QStringLiteral("/snapshot.md")},
                                                library.folderOf(*item), output(QStringLiteral("meanwhile.md")))));
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_FALSE(html.isExporting());
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("second.html"))));
    // The first export is unharmed by the refused one: its file holds the page's exact bytes.
    EXPECT_EQ(readTestFile(output(QStringLiteral("first.html"))), QByteArray("<p>hello</p>"));
}

// An item whose URL cannot be used fails the export after the user has a destination ready. The
// error must reach the caller, lastError() and the log alike, and no file or success notification
// may appear.
TEST_F(ExportFrame, FailedWARCExportKeepsItsErrorAndAnnouncesNothing)
{
    item->setUrl(QStringLiteral("not a url"));
    answer(output(QStringLiteral("x.warc")));
    WARCExportService service(library.environment);
    testing::internal::CaptureStdout();
    const auto done = runTask(service.exportToWARC(item));
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().kind(), WARCExportError::invalidItemURL);
    EXPECT_EQ(service.lastError(), QStringLiteral("The item's URL is invalid."));
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ WARC export failed: The item's URL is invalid."))) << qPrintable(printed);
    // Failure has to release the busy guard too, or the retry on this same service below would be
    // refused.
    EXPECT_FALSE(service.isExporting());
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("x.warc"))));
    EXPECT_TRUE(successes.posted.isEmpty());

    // The next export starts with a clean slate.
    item->setUrl(QStringLiteral("https://example.org/"));
    const auto again = runTask(service.exportToWARC(item));
    EXPECT_TRUE(again) << qPrintable(again ? QString() : again.error().message());
    EXPECT_TRUE(service.lastError().isEmpty()) << qPrintable(service.lastError());
}

// Both services must find out that there is nothing to export before asking the user for a
// destination. A working panel is installed all the same, so that one opened too early would leave
// a request to be seen.
TEST_F(ExportFrame, PageAndSourceAreLookedUpBeforeAnyPanel)
{
    answer(output(QStringLiteral("never")));
    auto markdownOnly = library.addItem(QStringLiteral("md"), QStringLiteral("https://example.org/md"));
    // Only the flag is set and no snapshot.md is written. The HTML export can thus explain why it
    // has no page, while the Markdown export finds nothing at all.
    markdownOnly->setHasMarkdownFormat(true);
    auto empty = library.addItem(QStringLiteral("empty"), QStringLiteral("https://example.org/empty"));
    auto noFolder = library.addItem(QStringLiteral("gone"), QStringLiteral("https://example.org/gone"));
    // Unlike the item before it, which merely has no saved page, this one has lost its folder;
    // both must give the same messages.
    QDir(library.folderOf(*noFolder)).removeRecursively();

    HTMLExportService html(library.environment);
    MarkdownExportService markdown(library.environment);
    struct Case {
        std::shared_ptr<Item> item;
        QString htmlError;
        QString markdownError;
    };
    const QString noHTML = QStringLiteral("No saved HTML content found. Please ensure the item has been captured.");
    const QString nothing = QStringLiteral("No saved content found to export. Please ensure the item has been captured.");
    const std::vector<Case> cases{
        {markdownOnly, QStringLiteral("This item is saved as Markdown only and has no HTML version to export."), nothing},
        {empty, noHTML, nothing},
        {noFolder, noHTML, nothing},
    };
    // Keeps the expected failures out of the test's output; the captured text is dropped after the
    // loop.
    testing::internal::CaptureStdout();
    for (const auto &c : cases) {
        const auto htmlDone = runTask(html.exportToHTML(c.item));
        ASSERT_FALSE(htmlDone);
        EXPECT_EQ(htmlDone.error().message(), c.htmlError);
        const auto markdownDone = runTask(markdown.exportToMarkdown(c.item));
        ASSERT_FALSE(markdownDone);
        EXPECT_EQ(markdownDone.error().message(), c.markdownError);
    }
    testing::internal::GetCapturedStdout();
    // Three items through two services make six failed exports, and none of them asked for a
    // destination.
    EXPECT_TRUE(panel->requests.isEmpty());
}

} // namespace
