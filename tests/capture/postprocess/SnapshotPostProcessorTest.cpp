// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"

#include "TestHelpers.h"

#include <QRegularExpression>
#include <QThread>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Output = SnapshotPostProcessor::Output;
using Input = SnapshotPostProcessor::Input;
using Steps = SnapshotPostProcessor::Steps;

// The address given to every page built with baseInput. folderName below is what the chain derives
// from it: the host, then the path with its slashes turned to underscores, then "_files". The two
// constants have to be changed together.
const QString pageURL = QStringLiteral("https://example.org/blog/post.html");
const QString folderName = QStringLiteral("example.org_blog_post.html_files");

// A stand-in for the image extractor of the capture pipeline: each base64
// image becomes "imgNNN.<type>" in the resource folder.
SnapshotPostProcessor::ImageExtraction extractForTest(const QString &html, const QString &folder, int, int first)
{
    // The type is captured as word characters followed directly by ";base64", so "image/svg+xml"
    // does not match and such an image would stay in the page.
    static const QRegularExpression image(QStringLiteral("data:image/(\\w+);base64,([A-Za-z0-9+/=]+)"));
    SnapshotPostProcessor::ImageExtraction out;
    // Counting starts at the number handed in, not at zero, so that a second extraction continues
    // the first one's names: with first = 2 the next file is img002.
    int number = first;
    qsizetype copied = 0;
    auto it = image.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The number is padded to three digits: 0 and "png" give "img000.png". The extension is
        // the MIME type as written, hence "jpeg" and not "jpg".
        const QString name = QStringLiteral("img%1.%2").arg(number++, 3, 10, QLatin1Char('0')).arg(m.captured(1));
        out.images.append({name, QByteArray::fromBase64(m.captured(2).toLatin1())});
        // The text between the previous match and this one is copied over unchanged, then the
        // image data gives way to a relative address. Both arguments go into one arg call, so a
        // percent sign in the folder name is not taken for a placeholder.
        out.html += html.mid(copied, m.capturedStart() - copied) + QStringLiteral("./%1/%2").arg(folder, name);
        copied = m.capturedEnd();
    }
    // What follows the last match. Without a match `copied` is still 0 and the whole page passes
    // through.
    out.html += html.mid(copied);
    return out;
}

// Blocks until the chain's coroutine has finished, running an event loop meanwhile. The steps in
// these tests capture locals by reference, which works because nothing returns to the test before
// the chain is done.
Output runChain(Input input, Steps steps = {})
{
    return QCoro::waitFor(SnapshotPostProcessor::run(std::move(input), std::move(steps)));
}

// The settings common to most tests. Strategy and engine are labels that come back unchanged in
// the statistics, and the image counts stay at their defaults, so a test about image loss must set
// them itself.
Input baseInput(const QString &html, CaptureImageMode mode)
{
    Input input;
    input.html = html;
    input.urlString = pageURL;
    input.imageMode = mode;
    input.strategy = QStringLiteral("fullProbeThenCompat");
    input.engine = QStringLiteral("full");
    input.collapseEmptyAdSlots = true;
    return input;
}

// Three equal style bodies of 5013 characters each (a 13-character rule and 5000 blanks). That is
// enough copies and enough bytes for the separate mode to move them into a shared sheet.
QString repeatedStyle()
{
    const QString body = QStringLiteral(".x{color:red}") + QString(5000, QLatin1Char(' '));
    return QStringLiteral("<style>%1</style><style>%1</style><style>%1</style>").arg(body);
}

} // namespace

TEST(SnapshotPostProcessor, GoldenChainIsByteStable)
{
    const QByteArray source = readTestFile(fixturePath(QStringLiteral("capture_processing/serialised.html")));
    const QString goldenPath = fixturePath(QStringLiteral("capture_processing/post-processed-inline.html"));
    // Stops here if the source page could not be read, as comparing the results of an empty page
    // would say nothing about the chain.
    ASSERT_FALSE(source.isEmpty());

    Input input = baseInput(QString::fromUtf8(source), CaptureImageMode::inline_);
    input.animationProbeFoundHiddenContent = true;
    input.pageImages = 4;
    input.visibleImages = 3;
    input.removeHiddenElements = true;
    // The chain can print an image-loss warning to standard output. Capturing holds it back from
    // the test log, and the text is dropped below.
    testing::internal::CaptureStdout();
    // The input is passed by value, so both runs start from the same page and settings. A
    // difference between them would mean that the chain depends on something else, such as time or
    // hash order.
    const Output first = runChain(input);
    const Output second = runChain(input);
    testing::internal::GetCapturedStdout();

    // After a deliberate change of the chain, PELLORIN_UPDATE_GOLDEN=1 rewrites
    // the expected page; review its diff before committing it.
    if (qEnvironmentVariableIsSet("PELLORIN_UPDATE_GOLDEN"))
        writeTestFile(goldenPath, first.html.toUtf8());
    // When the golden file has just been rewritten this compares the page with itself, so only a
    // run without the variable checks against the stored page.
    EXPECT_EQ(first.html.toUtf8(), readTestFile(goldenPath));
    EXPECT_EQ(second.html.toUtf8(), first.html.toUtf8());
    EXPECT_TRUE(first.files.isEmpty());
    EXPECT_FALSE(first.folderName);
    EXPECT_EQ(first.indexableHTML, first.html);
}

TEST(SnapshotPostProcessor, TextRepairs)
{
    struct Case {
        const char *input;
        const char *expected;
    };
    // The charset value is matched in any case, while the tag around it keeps its spelling.
    // "undefined" goes when it stands right after a bare script tag, blanks included, in all lower
    // or all upper case; "Undefined" and a script tag with attributes are left alone. A content
    // security policy tag is dropped however its name is quoted, spaced or cased, but other
    // http-equiv tags stay.
    const Case cases[] = {
        {"<meta charset=windows-1252>", "<meta charset=utf-8>"},
        {"<META CHARSET=Windows-1252>", "<META charset=utf-8>"},
        {"<meta content=\"text/html; charset=WINDOWS-1252\">", "<meta content=\"text/html; charset=utf-8\">"},
        {"<script>\n  undefined</script>", "<script></script>"},
        {"<script>UNDEFINED;x()</script>", "<script>;x()</script>"},
        {"<script>Undefined</script>", "<script>Undefined</script>"},
        {"<script type=module> undefined</script>", "<script type=module> undefined</script>"},
        {"<meta http-equiv='Content-Security-Policy' content=\"default-src 'none'\"><meta name=x>", "<meta name=x>"},
        {"<META HTTP-EQUIV=CONTENT-SECURITY-POLICY content=x>", ""},
        {"<meta http-equiv = \"content-security-policy\">", ""},
        {"<meta http-equiv=\"refresh\" content=\"5\">", "<meta http-equiv=\"refresh\" content=\"5\">"},
    };
    Input input = baseInput(QString(), CaptureImageMode::inline_);
    // baseInput switches this on. It is off here because the expected strings hold the text
    // repairs and nothing else.
    input.collapseEmptyAdSlots = false;
    for (const Case &c : cases)
        EXPECT_EQ(SnapshotPostProcessor::repairText(QString::fromUtf8(c.input), input, {}), QString::fromUtf8(c.expected)) << c.input;

    // The consent-wall step runs between the script repair and the saved-page styles.
    Steps steps;
    QStringList seen;
    // Records what the step was given and appends a marker. The recorded text shows what ran
    // before the step, and the place of the marker in the result shows what ran after it.
    steps.removeConsentWallAndScrollLock = [&](const QString &html) {
        seen.append(html);
        return html + QStringLiteral("<!--consent-->");
    };
    // This flag brings in the pel-anim-fix style. Only the beginning of the result is compared
    // below, which leaves the style's own rules free to change.
    input.animationProbeFoundHiddenContent = true;
    const QString out = SnapshotPostProcessor::repairText(QStringLiteral("<script> undefined</script>"), input, steps);
    EXPECT_EQ(seen, QStringList{QStringLiteral("<script></script>")});
    EXPECT_TRUE(out.startsWith(QLatin1String("<script></script><!--consent--><style id=\"pel-anim-fix\">")));
}

TEST(SnapshotPostProcessor, ResourceFolderNames)
{
    struct Case {
        const char *url;
        const char *expected;
    };
    // The path is decoded first, then each slash, blank and non-ASCII letter becomes one
    // underscore: "/a/b%20c/%C3%BC.html" gives "_a_b_c__.html". Query and fragment are dropped,
    // and a lone trailing slash leaves no underscore behind. An address without a host, or text
    // that is no address, gets "page" in place of the host.
    const Case cases[] = {
        {"https://example.org/", "example.org_files"},
        {"https://example.org", "example.org_files"},
        {"https://example.org/a/b%20c/%C3%BC.html?q=1#f", "example.org_a_b_c__.html_files"},
        {"file:///tmp/page.html", "page_tmp_page.html_files"},
        {"not a url", "page_files"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SnapshotPostProcessor::resourceFolderName(QString::fromUtf8(c.url)), QString::fromUtf8(c.expected)) << c.url;

    // Uncut, the name would have 169 characters: 68 for the host, one underscore and 100 for the
    // path.
    const QString longURL = QStringLiteral("https://") + QString(60, QLatin1Char('h')) + QStringLiteral(".example/") + QString(100, QLatin1Char('p'));
    const QString base = SnapshotPostProcessor::separateFilesBaseName(longURL);
    EXPECT_EQ(base.size(), 80);
    // The suffix is added after the cut, so the folder name may reach 86 characters although the
    // base stops at 80.
    EXPECT_EQ(SnapshotPostProcessor::resourceFolderName(longURL), base + QStringLiteral("_files"));
    // Cut first, then trimmed: an underscore at position 80 does not survive.
    EXPECT_EQ(SnapshotPostProcessor::separateFilesBaseName(QStringLiteral("https://a.org/") + QString(73, QLatin1Char('x')) + QStringLiteral("/y")),
              QStringLiteral("a.org_") + QString(73, QLatin1Char('x')));
}

TEST(SnapshotPostProcessor, InlineModeKeepsEverythingInThePage)
{
    const QString html = QStringLiteral("<html><head></head><body>") + repeatedStyle()
        + QStringLiteral("<img src=\"data:image/png;base64,iVBORw0KGgo=\"></body></html>");
    bool extractorCalled = false;
    Steps steps;
    // An extractor is supplied although this mode does not want one. Without it the test could not
    // tell "not called" from "not available".
    steps.extractImages = [&](const QString &h, const QString &f, int m, int n) {
        extractorCalled = true;
        return extractForTest(h, f, m, n);
    };
    const Output out = runChain(baseInput(html, CaptureImageMode::inline_), steps);
    EXPECT_FALSE(extractorCalled);
    EXPECT_TRUE(out.files.isEmpty());
    EXPECT_FALSE(out.folderName);
    EXPECT_TRUE(out.html.contains(QLatin1String("data:image/png;base64,iVBORw0KGgo=")));
    // The three style bodies would qualify for a shared sheet, so finding all of them still in
    // place shows that the inline mode leaves out this step too.
    EXPECT_EQ(out.html.count(QLatin1String(".x{color:red}")), 3);
    EXPECT_EQ(out.stats.imageMode, QStringLiteral("inline"));
}

TEST(SnapshotPostProcessor, SeparateModeFilesAndFolderName)
{
    Steps steps;
    steps.extractImages = extractForTest;

    // Nothing to move: no files, no folder.
    Output plain = runChain(baseInput(QStringLiteral("<html><head></head><body><p>x</p></body></html>"), CaptureImageMode::separate), steps);
    EXPECT_TRUE(plain.files.isEmpty());
    EXPECT_FALSE(plain.folderName);

    // Only shared sheets: the folder is named and holds just the sheets.
    Output sheets = runChain(baseInput(QStringLiteral("<html><head>") + repeatedStyle() + QStringLiteral("</head></html>"),
                                       CaptureImageMode::separate), steps);
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(sheets.files.size(), 1);
    EXPECT_EQ(sheets.files[0].filename, QStringLiteral("pel-shared-styles-0.css"));
    EXPECT_EQ(sheets.folderName, folderName);
    // The import address is relative to the saved page, so the sheet is found only while the
    // folder lies beside the page under this very name.
    EXPECT_TRUE(sheets.html.contains(QStringLiteral("@import url(\"./%1/pel-shared-styles-0.css\");").arg(folderName)));
}

TEST(SnapshotPostProcessor, HydratedImagesAreNumberedAfterTheFirstExtraction)
{
    // Two images for the first extraction, one lazy image that becomes data only after hydration,
    // and repeated styles for a shared sheet: each source of resource files is present once in the
    // order of the chain.
    const QString html = QStringLiteral(
        "<html><head>%1</head><body>"
        "<img src=\"data:image/png;base64,AAAA\"><img src=\"data:image/gif;base64,BBBB\">"
        "<img data-src=\"/lazy.jpg\"></body></html>").arg(repeatedStyle());
    QStringList progress;
    // One entry for each extraction, 1 if it ran on a thread other than the application's. Two
    // entries of 1 are expected below, which checks the number of calls as well as their thread.
    QList<qsizetype> threadsOffMain;
    bool startedSignalled = false;
    Steps steps;
    steps.progress = [&](const QString &text) { progress.append(text); };
    steps.postProcessingStarted = [&] { startedSignalled = true; };
    steps.extractImages = [&](const QString &h, const QString &f, int m, int n) {
        threadsOffMain.append(QThread::currentThread() != qApp->thread());
        return extractForTest(h, f, m, n);
    };
    QString hydrateInput;
    // The parameters are taken by value because a coroutine keeps copies of them in its own frame,
    // where references could outlive what they point to. The captures live in the lambda object,
    // so that has to exist until the coroutine ends.
    steps.hydrateLazyImages = [&](QString h, QString url) -> QCoro::Task<QString> {
        hydrateInput = h;
        EXPECT_EQ(url, pageURL);
        // This finds its text only if promotion has already turned the relative data-src into an
        // absolute src. Otherwise nothing is replaced and the third image is missing from the
        // files.
        h.replace(QStringLiteral("src=\"https://example.org/lazy.jpg\""), QStringLiteral("src=\"data:image/jpeg;base64,CCCC\""));
        co_return h;
    };
    Input input = baseInput(html, CaptureImageMode::separate);
    const Output out = runChain(input, steps);

    EXPECT_TRUE(startedSignalled);
    EXPECT_TRUE(hydrateInput.contains(QLatin1String("src=\"https://example.org/lazy.jpg\""))) << "promotion runs before hydration";
    QStringList names;
    for (const SnapshotResourceFile &file : out.files)
        names.append(file.filename);
    // The first extraction takes the numbers 0 and 1, and the second begins at 2. Shared sheets
    // come after all images, so positions in this list are part of what is checked.
    EXPECT_EQ(names, (QStringList{QStringLiteral("img000.png"), QStringLiteral("img001.gif"), QStringLiteral("img002.jpeg"),
                                  QStringLiteral("pel-shared-styles-0.css")}));
    EXPECT_EQ(out.files[2].data, QByteArray::fromBase64("CCCC"));
    // The sum over both extractions: two before hydration and one after it. The shared sheet is
    // not counted.
    EXPECT_EQ(out.stats.extractedImages, 3);
    EXPECT_EQ(threadsOffMain, (QList<qsizetype>{1, 1}));
    // The second extraction reports nothing of its own, so the list ends with the message about
    // lazy images.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("Extracting images from HTML..."), QStringLiteral("Extracted 2 images"),
                                     QStringLiteral("Resolving lazy image placeholders...")}));
    QStringList phases;
    // Only the names of the phases are collected, since the measured times differ from run to run.
    for (const auto &[phase, seconds] : out.phaseTimings)
        phases.append(phase);
    EXPECT_EQ(phases, (QStringList{QStringLiteral("extract_images"), QStringLiteral("post_promote"),
                                   QStringLiteral("post_hydrate"), QStringLiteral("post_processing")}));
}

TEST(SnapshotPostProcessor, RemovingImagesSkipsPromotionAndHydration)
{
    const QString html = QStringLiteral("<body><img src=\"data:image/png;base64,AAAA\"><img data-src=\"/lazy.jpg\">"
                                        "<img src=\"data:image/png;base64,DDDD\"></body>");
    bool hydrated = false;
    int extractions = 0;
    Steps steps;
    // Takes out the first image and leaves the DDDD one, which must still be extracted afterwards.
    // It also checks that the minimum size set in the input arrives here.
    steps.removeImages = [](const QString &h, int minKB) {
        EXPECT_EQ(minKB, 50);
        QString out = h;
        return out.replace(QStringLiteral("<img src=\"data:image/png;base64,AAAA\">"), QString());
    };
    steps.extractImages = [&](const QString &h, const QString &f, int m, int n) {
        ++extractions;
        return extractForTest(h, f, m, n);
    };
    steps.hydrateLazyImages = [&](QString h, QString) -> QCoro::Task<QString> {
        hydrated = true;
        co_return h;
    };
    Input input = baseInput(html, CaptureImageMode::separate);
    input.removeImages = true;
    input.removeImagesMinSizeKB = 50;
    const Output out = runChain(input, steps);
    EXPECT_FALSE(hydrated);
    // The second extraction belongs to hydration, so skipping hydration leaves one.
    EXPECT_EQ(extractions, 1);
    // The relative address in data-src is untouched, which shows that promotion was skipped as
    // well, and not just the loading that follows it.
    EXPECT_TRUE(out.html.contains(QLatin1String("<img data-src=\"/lazy.jpg\">")));
    ASSERT_EQ(out.files.size(), 1);
    EXPECT_EQ(out.files[0].data, QByteArray::fromBase64("DDDD"));
    EXPECT_TRUE(out.stats.imagesRemoved);
    // Measured on the page as it was handed in, before the removal step shortened it, and in UTF-8
    // bytes rather than characters.
    EXPECT_EQ(out.stats.engineOutputBytes, html.toUtf8().size());
}

TEST(SnapshotPostProcessor, WithoutAnImageRemovalStepTheImagesStayAndAreNotReportedRemoved)
{
    const QString html = QStringLiteral("<body><img src=\"data:image/png;base64,AAAA\"></body>");
    Steps steps;
    steps.extractImages = [](const QString &h, const QString &f, int m, int n) { return extractForTest(h, f, m, n); };
    Input input = baseInput(html, CaptureImageMode::separate);
    // Asks for the removal without supplying the step that does it. The statistics must report
    // what was done and not what was asked, because imagesRemoved silences the image-loss check.
    input.removeImages = true;
    const Output out = runChain(input, steps);
    EXPECT_EQ(out.files.size(), 1);
    EXPECT_FALSE(out.stats.imagesRemoved);
}

TEST(SnapshotPostProcessor, ImageLossIsWarnedAndThePageStillSaved)
{
    // Three empty images, each with its address quoted differently: double quotes, single quotes
    // and none. All must be recognised as empty.
    const QString html = QStringLiteral("<body><img src=\"data:,\"><img src='data:,'><img src=data:,></body>");
    Input input = baseInput(html, CaptureImageMode::inline_);
    // Hidden elements are not removed in this run, so the warning counts against the 5 images of
    // the page and not against the 3 visible ones.
    input.pageImages = 5;
    input.visibleImages = 3;
    input.compressArchive = true;
    QStringList trace;
    Steps steps;
    steps.trace = [&](const QString &line) { trace.append(line); };
    testing::internal::CaptureStdout();
    const Output out = runChain(input, steps);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("[WARN] Image loss: page had 5 images, snapshot saved 0\n"), std::string::npos) << printed;
    // The trace line carries the tag and empty counts in addition to the printed warning, so the
    // two texts differ and are checked separately.
    EXPECT_TRUE(trace.contains(QStringLiteral("IMAGE_LOSS page had 5 images, snapshot saved 0 (tags=3, empty=3)")));
    EXPECT_FALSE(out.html.isEmpty());

    const CaptureImageStats &s = out.stats;
    EXPECT_EQ(s.pageImages, 5);
    EXPECT_EQ(s.visibleImages, 3);
    EXPECT_EQ(s.imageTags, 3);
    EXPECT_EQ(s.emptyImages, 3);
    EXPECT_EQ(s.inlinedImages, 0);
    EXPECT_EQ(s.strategy, QStringLiteral("fullProbeThenCompat"));
    EXPECT_EQ(s.engine, QStringLiteral("full"));
    EXPECT_TRUE(s.compressed);
    EXPECT_FALSE(s.hiddenElementsRemoved);
    // The chain produces the page but no archive, so the size is still zero at this point.
    EXPECT_EQ(s.archiveBytes, 0);
    EXPECT_TRUE(s.capturedAt.isValid());
}

TEST(SnapshotPostProcessor, ImageLossRule)
{
    struct Case {
        int page, visible;
        bool hiddenRemoved;
        int empty, inlined, extracted;
        bool removed;
        bool loss;
    };
    // Expected images are the page's, or the visible ones when hidden elements are removed. In
    // that case the hidden ones are also taken off the empty count: with 10 on the page, 4 visible
    // and 9 empty, 6 are hidden, 3 empties remain, and 3 reaches 4 − 1, which is a loss. With 7
    // empty just 1 remains, which is none. The later rows set inlined above zero so that the
    // "nothing saved" case does not decide them.
    const Case cases[] = {
        {0, 0, false, 0, 0, 0, false, false},  // nothing expected
        {0, 4, false, 0, 0, 0, false, false},  // visible counts only with hidden elements removed
        {0, 4, true, 0, 0, 0, false, true},
        {5, 0, false, 0, 0, 0, true, false},   // images removed on purpose
        {5, 0, false, 0, 0, 0, false, true},   // nothing saved
        {10, 0, false, 8, 10, 0, false, false},
        {10, 0, false, 9, 10, 0, false, true}, // expected − 1 reached
        {2, 0, false, 1, 2, 0, false, true},   // small pages: one empty is enough
        {10, 4, true, 7, 10, 0, false, false}, // 6 hidden → 1 empty against 4 visible
        {10, 4, true, 9, 10, 0, false, true},  // 3 empty against 4 visible
    };
    for (const Case &c : cases) {
        CaptureImageStats s;
        s.pageImages = c.page;
        s.visibleImages = c.visible;
        s.hiddenElementsRemoved = c.hiddenRemoved;
        s.emptyImages = c.empty;
        s.inlinedImages = c.inlined;
        s.extractedImages = c.extracted;
        s.imagesRemoved = c.removed;
        EXPECT_EQ(s.suggestsImageLoss(), c.loss) << c.page << "/" << c.visible << "/" << c.empty;
    }
}

TEST(SnapshotPostProcessor, IndexableCutCountsUserPerceivedCharacters)
{
    const QString flag = QStringLiteral("🇩🇪"); // two code points, four UTF-16 units, one character
    // Five characters in nine UTF-16 units: four for the flag, two for the e with its combining
    // accent, three for the letters. A cut at 2 therefore keeps six units, and cutting by units
    // would split the flag.
    const QString text = flag + QStringLiteral("e\u0301") + QStringLiteral("abc");
    EXPECT_EQ(SnapshotPostProcessor::indexableCut(text, 2), flag + QStringLiteral("e\u0301"));
    EXPECT_EQ(SnapshotPostProcessor::indexableCut(text, 10), text);
}

TEST(SnapshotPostProcessor, CancellationEndsTheChainBetweenSteps)
{
    bool cancelled = false;
    bool hydrated = false;
    Steps steps;
    // Reads the local flag anew at each call, so the chain sees the change that the extraction
    // step makes while it runs.
    steps.cancelled = [&] { return cancelled; };
    steps.extractImages = [&](const QString &h, const QString &f, int m, int n) {
        cancelled = true; // the user cancels while images are being extracted
        return extractForTest(h, f, m, n);
    };
    steps.hydrateLazyImages = [&](QString h, QString) -> QCoro::Task<QString> {
        hydrated = true;
        co_return h;
    };
    const Output out = runChain(baseInput(QStringLiteral("<img src=\"data:image/png;base64,AAAA\"><img data-src=\"x.png\">"),
                                          CaptureImageMode::separate), steps);
    // The extraction did return a file and a page, yet both are discarded: a cancelled run hands
    // back no partial result that a caller might save.
    EXPECT_TRUE(out.cancelled);
    EXPECT_FALSE(hydrated);
    EXPECT_TRUE(out.files.isEmpty());
    EXPECT_TRUE(out.html.isEmpty());
}
