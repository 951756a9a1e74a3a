// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"

#include "TestHelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using Kind = SnapshotCompressionError::Kind;

// Enough for tests that read the payload back natively, because they never run the page's script.
// It is a single line, which the layout test relies on when it counts lines.
const QString stubFflate = QStringLiteral("/* gzip library stand-in */var fflate={};");

// The real gzip library's browser build, when the resources step installed it.
QString realFflatePath()
{
    // The build supplies the candidate paths as one string joined by bars, and the first existing
    // file wins. Empty pieces are skipped, so no candidates means an empty result, on which the
    // callers skip or fail their test.
    for (const QString &candidate : QStringLiteral(PELLORIN_FFLATE_CANDIDATES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

// Unpacks one complete gzip member, or returns nothing if the data is damaged or cut short.
std::optional<QByteArray> inflateGzip(const QByteArray &member)
{
    z_stream stream{};
    // 15 is the largest window, and adding 16 tells zlib to expect a gzip header and trailer
    // instead of its own format.
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(member.constData()));
    stream.avail_in = uInt(member.size());
    int status = Z_OK;
    // zlib answers Z_OK as long as it makes progress. Input that ends too early gives Z_BUF_ERROR,
    // so the loop ends there too and cannot spin.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part is taken: if 1,000 bytes of the buffer are left over, 64,536 are
        // appended.
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    // Frees zlib's state before the status is judged, so the failure path does not leak it.
    inflateEnd(&stream);
    // Z_STREAM_END comes after zlib has compared the trailer's checksum and length, so a result
    // here has passed both.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// The payload layers of a loader page, read the way the library store does.
struct Unpacked {
    // Gzip bytes, decoded from the base64 literal in the loader's script.
    QByteArray member;
    // JSON text that comes out of the gzip member: an array of file entries.
    QByteArray fileList;
    // HTML bytes, decoded from the base64 in the entry's "data" value.
    QByteArray page;
};

// Peels the layers in order: base64 literal, gzip, JSON list, then base64 again for the page. The
// first literal of 100 or more characters decides; if it fails to unpack, later ones are not
// tried.
std::optional<Unpacked> unpackNatively(const QString &loader)
{
    static const QRegularExpression literal(QStringLiteral("atob\\(\"([^\"]*)\"\\)"));
    auto it = literal.globalMatch(loader);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Short literals may belong to other scripts in the page. Test pages must therefore be big
        // enough for their payload to reach 100 characters.
        if (m.capturedLength(1) < 100)
            continue;
        Unpacked u;
        // With this option a bad character makes the whole result empty instead of being skipped,
        // and an empty member then fails to inflate.
        u.member = QByteArray::fromBase64(m.captured(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        const auto inflated = inflateGzip(u.member);
        if (!inflated)
            return std::nullopt;
        u.fileList = *inflated;
        const QJsonArray list = QJsonDocument::fromJson(u.fileList).array();
        // The list must hold exactly one entry, under this name; anything else counts as
        // unreadable.
        if (list.size() != 1 || list[0].toObject().value(QLatin1String("name")).toString() != QLatin1String("index.html"))
            return std::nullopt;
        u.page = QByteArray::fromBase64(list[0].toObject().value(QLatin1String("data")).toString().toLatin1());
        return u;
    }
    return std::nullopt;
}

// Waits for the coroutine while events keep being handled, so a result that comes back through the
// event loop can arrive. The compressor must stay alive until this returns.
SnapshotCompressionResult compressNow(SnapshotCompressor &compressor, const QString &html, bool inPlace)
{
    return QCoro::waitFor(compressor.compress(html, inPlace));
}

} // namespace

TEST(CompressedLoaderPage, ArchiveTitle)
{
    struct Case {
        const char *html;
        std::optional<QString> title;
    };
    // An empty or blank title counts as none, and runs of white space shrink to one space. The
    // first title in the text wins, even one inside an svg. Tag case and attributes do not matter,
    // but a missing end tag or a longer tag name gives nothing.
    const Case cases[] = {
        {"<html><head></head></html>", std::nullopt},
        {"<title></title>", std::nullopt},
        {"<title> \n\t </title>", std::nullopt},
        {"<TITLE lang=en>\n  First\n\n  title </title><title>Second</title>", QStringLiteral("First title")},
        {"<body><svg><title>Inside svg</title></svg><title>Late</title>", QStringLiteral("Inside svg")},
        {"<title>A &amp; B &lt;3 &eacute;t&#233;</title>", QStringLiteral("A & B <3 été")},
        {"<title>no end", std::nullopt},
        {"<titlex>not a title</titlex>", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompressedLoaderPage::extractArchiveTitle(QString::fromUtf8(c.html)), c.title) << c.html;

    // No title and an empty title both lead to the fallback name, so the loader has a title in
    // either case.
    EXPECT_EQ(CompressedLoaderPage::escapedLoaderTitle(std::nullopt), QStringLiteral("Archive"));
    EXPECT_EQ(CompressedLoaderPage::escapedLoaderTitle(QString()), QStringLiteral("Archive"));
    EXPECT_EQ(CompressedLoaderPage::escapedLoaderTitle(QStringLiteral("<\"A\" & 'B'>")),
              QStringLiteral("&lt;&quot;A&quot; &amp; &#39;B&#39;&gt;"));
    // Taken once from the page and escaped once: a second pass over the
    // loader's own title gives the same text back.
    const auto once = CompressedLoaderPage::extractArchiveTitle(QStringLiteral("<title>A &amp; B</title>"));
    const QString loaderTitle = CompressedLoaderPage::escapedLoaderTitle(once);
    EXPECT_EQ(loaderTitle, QStringLiteral("A &amp; B"));
    EXPECT_EQ(CompressedLoaderPage::escapedLoaderTitle(
                  CompressedLoaderPage::extractArchiveTitle(QStringLiteral("<title>") + loaderTitle + QStringLiteral("</title>"))),
              loaderTitle);
}

TEST(CompressedLoaderPage, Layout)
{
    // At 120 characters this passes the limit of 100 for a payload literal. It need not be real
    // gzip data, since the page is built here but not run.
    const QString payload(120, QLatin1Char('Q'));
    const QString page = CompressedLoaderPage::buildCompressedLoaderHTML(stubFflate, payload, false, QStringLiteral("T"));
    const QStringList lines = page.split(QLatin1Char('\n'));
    // The fixed line numbers below hold because the stub library and the payload contain no line
    // breaks; a library of several lines would push everything after it down.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("<!DOCTYPE html>"));
    EXPECT_EQ(lines[5], QStringLiteral("<title>T</title>"));
    EXPECT_EQ(lines[15], QStringLiteral("<div id=\"wait\" aria-hidden=\"true\"></div>"));
    EXPECT_EQ(lines[17], stubFflate);
    EXPECT_EQ(lines[18], QStringLiteral("</script>"));
    EXPECT_TRUE(lines[20].startsWith(QLatin1String("(function(){")));
    // The decoding sits inside the try block, so a damaged payload can be caught and shown.
    EXPECT_TRUE(lines[20].contains(QStringLiteral("try{var d=atob(\"%1\");").arg(payload)));
    EXPECT_EQ(lines[23], QStringLiteral("</html>"));
    EXPECT_FALSE(page.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(page.contains(QLatin1String("fflate.gunzipSync")));
    // The runtime marker belongs to the in-place mode alone, which the second half of this test
    // turns on.
    EXPECT_FALSE(page.contains(QLatin1String("__sfoRuntime")));
    EXPECT_TRUE(page.contains(QLatin1String("location.replace(URL.createObjectURL(")));

    const QString inPlace = CompressedLoaderPage::buildCompressedLoaderHTML(stubFflate, payload, true, std::nullopt);
    EXPECT_TRUE(inPlace.contains(QLatin1String("<title>Archive</title>")));
    EXPECT_TRUE(inPlace.contains(QLatin1String("var __sfoRuntime=\"separate-compressed-renderinplace-dsd-v1\";")));
    // One end tag closes the library's script and one the loader's own. A third, written whole
    // inside a script's text, would make the HTML parser end that script early.
    EXPECT_EQ(inPlace.count(QLatin1String("</script>")), 2) << "the inserted script's end tag is split";
    EXPECT_FALSE(inPlace.contains(QLatin1String("location.replace(")));
}

TEST(SnapshotCompressor, RoundTripThroughTheGzipPayload)
{
    TempFolder folder;
    const QString fflatePath = folder.filePath(QStringLiteral("fflate.min.js"));
    // The library file has to exist before a run starts, because a run without it fails.
    writeTestFile(fflatePath, stubFflate.toUtf8());
    SnapshotCompressor compressor(fflatePath);

    const QByteArray fixture = readTestFile(fixturePath(QStringLiteral("capture_processing/serialised.html")));
    const QString html = QString::fromUtf8(fixture);
    const SnapshotCompressionResult result = compressNow(compressor, html, true);
    ASSERT_TRUE(result.loaderHTML.has_value()) << result.loaderHTML.error().message().toStdString();
    EXPECT_GT(result.runId, 0u);

    const auto unpacked = unpackNatively(*result.loaderHTML);
    ASSERT_TRUE(unpacked);
    // Compared as bytes, so a changed line ending or a lost accent anywhere in the page would
    // show.
    EXPECT_EQ(unpacked->page, fixture);
    // The library reads the same page back (search indexing, viewers).
    const std::optional<QString> fromLibrary = unpackCompressedSnapshot(*result.loaderHTML);
    ASSERT_TRUE(fromLibrary.has_value());
    EXPECT_EQ(fromLibrary->toUtf8(), fixture);
    // The static helper gives the same bytes that were compressed, so the list can be checked
    // without a run.
    EXPECT_EQ(unpacked->fileList, SnapshotCompressor::fileListJSON(fixture));
    EXPECT_TRUE(unpacked->fileList.startsWith("[{\"name\":\"index.html\",\"data\":\""));
    // A gzip member has at least 10 bytes of header and 8 of trailer, so 19 leaves room for some
    // compressed data and makes the indexing below valid.
    ASSERT_GE(unpacked->member.size(), 19);
    // Bytes 1f 8b mark gzip, and the 8 after them names deflate as the method.
    EXPECT_EQ(uchar(unpacked->member[0]), 0x1f);
    EXPECT_EQ(uchar(unpacked->member[1]), 0x8b);
    EXPECT_EQ(uchar(unpacked->member[2]), 8);
    const QByteArray sizeBytes = unpacked->member.right(4);
    // The last four bytes hold the unpacked size, lowest byte first. The top byte is widened to
    // unsigned before its shift, since shifting it as an int could run into the sign bit. The size
    // is that of the JSON list, not of the page.
    const quint32 size = uchar(sizeBytes[0]) | uchar(sizeBytes[1]) << 8 | uchar(sizeBytes[2]) << 16 | quint32(uchar(sizeBytes[3])) << 24;
    EXPECT_EQ(size, quint32(unpacked->fileList.size()));

    // The title comes from the page before compression, decoded once.
    EXPECT_TRUE(result.loaderHTML->contains(QStringLiteral("<title>Café &amp; Kuchen — Notes</title>")));
    EXPECT_TRUE(result.loaderHTML->contains(QLatin1String("__sfoRuntime")));
}

TEST(SnapshotCompressor, OneRunAtATimeWithRunIds)
{
    TempFolder folder;
    const QString fflatePath = folder.filePath(QStringLiteral("fflate.min.js"));
    writeTestFile(fflatePath, stubFflate.toUtf8());
    SnapshotCompressor compressor(fflatePath);

    // Both callbacks write to these by reference, so the test must not end while the first run
    // could still report.
    std::optional<SnapshotCompressionResult> first;
    std::optional<SnapshotCompressionResult> second;
    const quint64 firstId = compressor.compressWithFflate(QStringLiteral("<title>one</title>") + QString(2000, QLatin1Char('x')), false,
                                                          [&](const SnapshotCompressionResult &r) { first = r; });
    const quint64 secondId = compressor.compressWithFflate(QStringLiteral("two"), false,
                                                           [&](const SnapshotCompressionResult &r) { second = r; });
    // The refusal arrives before the call returns. At that moment `secondId` is not yet assigned,
    // so the ids are compared out here and not in the callback.
    ASSERT_TRUE(second) << "refused at once";
    EXPECT_EQ(second->runId, secondId);
    ASSERT_FALSE(second->loaderHTML.has_value());
    EXPECT_EQ(second->loaderHTML.error().message(), QStringLiteral("JavaScript execution failed: Compression already in progress"));
    EXPECT_TRUE(compressor.isInFlight());
    // A refused call gets a run id of its own but does not replace the current one; the first run
    // goes on undisturbed.
    EXPECT_EQ(compressor.currentRunId(), firstId);

    // The accepted run reports later, so events have to be handled until its callback has set
    // `first`.
    ASSERT_TRUE(waitUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first->runId, firstId);
    ASSERT_TRUE(first->loaderHTML.has_value());
    EXPECT_TRUE(first->loaderHTML->contains(QLatin1String("<title>one</title>")));
    EXPECT_FALSE(compressor.isInFlight());
    EXPECT_NE(firstId, secondId);
}

TEST(SnapshotCompressor, MissingLibraryIsRetriedOnTheNextRun)
{
    TempFolder folder;
    const QString fflatePath = folder.filePath(QStringLiteral("fflate.min.js"));
    SnapshotCompressor compressor(fflatePath);

    bool called = false;
    compressor.compressWithFflate(QStringLiteral("page"), false, [&](const SnapshotCompressionResult &r) {
        // Set before the checks, because a failing ASSERT inside a lambda leaves only the lambda.
        called = true;
        ASSERT_FALSE(r.loaderHTML.has_value());
        EXPECT_EQ(r.loaderHTML.error().kind, Kind::fileSystemError);
        EXPECT_EQ(r.loaderHTML.error().message(), QStringLiteral("File system error: fflate.min.js not found"));
    });
    EXPECT_TRUE(called) << "an early failure completes before the call returns";
    EXPECT_FALSE(compressor.isInFlight());

    // The byte 0xff cannot occur in UTF-8, so the file exists but is no readable text, and the run
    // must fail.
    writeTestFile(fflatePath, QByteArray("\xff\xfe not UTF-8", 13));
    EXPECT_FALSE(compressNow(compressor, QStringLiteral("page"), false).loaderHTML.has_value());

    writeTestFile(fflatePath, stubFflate.toUtf8());
    // The same compressor succeeds once the file is good, so neither earlier failure was
    // remembered.
    EXPECT_TRUE(compressNow(compressor, QStringLiteral("page"), false).loaderHTML.has_value());

    QString broken = QStringLiteral("text ");
    broken.append(QChar(0xD800)); // a lone surrogate has no UTF-8 form
    const auto failed = compressNow(compressor, broken, false);
    ASSERT_FALSE(failed.loaderHTML.has_value());
    // Replacing the surrogate silently would store a page that differs from the one given, so the
    // run reports an error instead.
    EXPECT_EQ(failed.loaderHTML.error().message(), QStringLiteral("File system error: Failed to encode HTML as UTF-8"));
}

TEST(SnapshotCompressor, CancelAndTimeLimitEndTheRunAndIgnoreItsLateResult)
{
    TempFolder folder;
    const QString fflatePath = folder.filePath(QStringLiteral("fflate.min.js"));
    writeTestFile(fflatePath, stubFflate.toUtf8());
    SnapshotCompressor compressor(fflatePath);

    // Hard-to-compress text keeps the worker busy well past the checks below.
    QString noise;
    noise.reserve(6'000'000);
    // A fixed seed gives the same text on each run. Random letters leave little repetition for
    // gzip to shorten.
    QRandomGenerator random(7);
    for (int i = 0; i < 6'000'000; ++i)
        noise.append(QChar(u'a' + char16_t(random.bounded(26))));

    int calls = 0;
    std::optional<SnapshotCompressionResult> cancelled;
    compressor.compressWithFflate(noise, false, [&](const SnapshotCompressionResult &r) {
        ++calls;
        cancelled = r;
    });
    compressor.cancel();
    // The callback has already run when cancel() returns, with no waiting for the worker.
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->loaderHTML.error().kind, Kind::cancelled);
    // The compressor is free again at once, even if the worker is still busy with the old text.
    EXPECT_FALSE(compressor.isInFlight());

    // One millisecond is far too short for six million characters, so the limit is reached before
    // the result.
    compressor.setTimeLimit(std::chrono::milliseconds(1));
    // The capture must be collected right after the run; until then, other output of the test
    // would be swallowed too.
    testing::internal::CaptureStdout();
    const auto timedOut = compressNow(compressor, noise, false);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(timedOut.loaderHTML.has_value());
    EXPECT_EQ(timedOut.loaderHTML.error().kind, Kind::timedOut);
    EXPECT_NE(printed.find("[ERROR] Compression failed: "), std::string::npos);

    // Late results of both runs arrive and change nothing; the next run works.
    compressor.setTimeLimit(SnapshotCompressor::defaultTimeLimit);
    // The 300 random letters keep the payload literal well above the 100 characters that
    // unpackNatively asks for.
    const QString after = QStringLiteral("<p>after</p>") + noise.left(300);
    const auto next = compressNow(compressor, after, false);
    ASSERT_TRUE(next.loaderHTML.has_value());
    // Run ids grow, which lets a late result be told apart from the run now in progress.
    EXPECT_GT(next.runId, timedOut.runId);
    const auto unpacked = unpackNatively(*next.loaderHTML);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->page, after.toUtf8());
    // A late result of the cancelled run reaching its callback would have made this 2.
    EXPECT_EQ(calls, 1);
}

TEST(SnapshotCompressor, RealGzipLibraryKeepsThePayloadTheFirstLongLiteral)
{
    const QString path = realFflatePath();
    SKIP_OR_FAIL_UNLESS(!path.isEmpty(), "fflate's browser build is not installed (resources/node_modules/fflate); "
                                         "set PELLORIN_FFLATE_JS to run this test");
    const QString script = QString::fromUtf8(readTestFile(path));
    // The library comes before the payload in the loader page. A long atob literal inside it would
    // be found first and taken for the payload, so this uses the same limit of 100 as
    // unpackNatively.
    static const QRegularExpression longLiteral(QStringLiteral("atob\\(\"[^\"]{100,}\"\\)"));
    EXPECT_FALSE(longLiteral.match(script).hasMatch());
    EXPECT_TRUE(script.contains(QLatin1String("gunzipSync")));

    SnapshotCompressor compressor(path);
    const QString html = QStringLiteral("<html><head><title>x</title></head><body>") + QString(500, QLatin1Char('y')) + QStringLiteral("</body></html>");
    const auto result = compressNow(compressor, html, false);
    ASSERT_TRUE(result.loaderHTML.has_value());
    // The library goes in unchanged; escaping or trimming it would make this fail.
    EXPECT_TRUE(result.loaderHTML->contains(script));
    const auto unpacked = unpackNatively(*result.loaderHTML);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->page, html.toUtf8());
}

namespace {
// The documents a real browser shows for loader files, read with headless
// Chromium's --dump-dom (a one-shot load of a file needs no off-screen page
// layer). The browsers run side by side.
QStringList dumpDOM(const QStringList &files, const QString &profileRoot)
{
    // Held by pointer because a QProcess can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<QProcess>> browsers;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A profile folder for each browser keeps the parallel instances apart, since Chromium
        // lets one process own a profile. The virtual time of 3000 ms lets page timers, such as
        // the 1000 ms one in the test below, fire before the dump.
        QStringList args{QStringLiteral("--headless=new"), QStringLiteral("--disable-gpu"),
                         QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                         QStringLiteral("--user-data-dir=%1/profile%2").arg(profileRoot).arg(i),
                         QStringLiteral("--virtual-time-budget=3000"), QStringLiteral("--dump-dom"),
                         QUrl::fromLocalFile(files[i]).toString()};
        // Chromium refuses to start as root while its sandbox is on.
        if (TestEnvironment::runningAsRoot())
            args.prepend(QStringLiteral("--no-sandbox"));
        auto &browser = browsers.emplace_back(std::make_unique<QProcess>());
        browser->start(QStringLiteral("/usr/bin/chromium"), args);
    }
    QStringList documents;
    for (auto &browser : browsers) {
        // Waiting starts after all browsers are launched, and the minute applies to each wait, not
        // to the whole set.
        if (!browser->waitForFinished(60000)) {
            browser->kill();
            // Waits for the killed process to end, so that it is not destroyed while still
            // running.
            browser->waitForFinished();
        }
        // Something is appended even after a kill or a failed start, so the position in the result
        // still matches the position in `files`.
        documents.append(QString::fromUtf8(browser->readAllStandardOutput()));
    }
    return documents;
}
} // namespace

TEST(SnapshotCompressor, LoaderPageExpandsInABrowser)
{
    const QString path = realFflatePath();
    SKIP_OR_FAIL_UNLESS(!path.isEmpty() && QFile::exists(QStringLiteral("/usr/bin/chromium")),
                        "needs fflate's browser build (resources/node_modules/fflate or PELLORIN_FFLATE_JS) and /usr/bin/chromium");
    TempFolder folder;
    SnapshotCompressor compressor(path);
    // Each part of this page tests one thing: the policy forbids scripts, the base address points
    // elsewhere, the template asks for a shadow root, and the script leaves marks on the body. The
    // second mark is set after one second, when the shadow root should be there. The z's only add
    // length.
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><meta http-equiv='Content-Security-Policy' content=\"script-src 'none'\">"
        "<base href='https://elsewhere.example/'><title>Inner &amp; page</title></head><body>"
        "<p id=\"inner\">Expanded ünïcödé</p><div id=\"host\"><template shadowrootmode=\"open\"><b>shadow</b></template></div>"
        "<script>document.body.setAttribute('data-ran','yes');setTimeout(function(){"
        "document.body.setAttribute('data-shadow', document.getElementById('host').shadowRoot ? 'attached' : 'none');},1000);</script>"
        "</body></html>") + QStringLiteral("<!-- ") + QString(400, QLatin1Char('z')) + QStringLiteral(" -->");

    const auto inPlace = compressNow(compressor, page, true);
    const auto blob = compressNow(compressor, page, false);
    ASSERT_TRUE(inPlace.loaderHTML.has_value());
    ASSERT_TRUE(blob.loaderHTML.has_value());
    // The space in the folder name must come out as %20 in the base address checked below.
    const QString inPlaceFile = folder.filePath(QStringLiteral("in place/snapshot.html"));
    const QString blobFile = folder.filePath(QStringLiteral("blob.html"));
    const QString corruptFile = folder.filePath(QStringLiteral("corrupt.html"));
    writeTestFile(inPlaceFile, inPlace.loaderHTML->toUtf8());
    writeTestFile(blobFile, blob.loaderHTML->toUtf8());
    // A payload that is valid base64 but no gzip member.
    static const QRegularExpression payload(QStringLiteral("atob\\(\"[^\"]{100,}\"\\)"));
    QString corrupt = *blob.loaderHTML;
    // 300 bytes become 400 base64 characters. They decode without error, so the failure happens in
    // the gzip step and not earlier.
    corrupt.replace(payload, QStringLiteral("atob(\"%1\")").arg(QString::fromLatin1(QByteArray(300, 'x').toBase64())));
    writeTestFile(corruptFile, corrupt.toUtf8());

    // The order of the files fixes the meaning of the three documents read below.
    const QStringList documents = dumpDOM({inPlaceFile, blobFile, corruptFile}, folder.path());

    // Rendered in place: the loader's own document, based at the loader file.
    const QString &expanded = documents[0];
    EXPECT_TRUE(expanded.contains(QStringLiteral("<p id=\"inner\">Expanded ünïcödé</p>"))) << expanded.left(2000).toStdString();
    // No trace of the loader's script or waiting mark may remain, which shows that its document
    // was really replaced.
    EXPECT_FALSE(expanded.contains(QLatin1String("fflate.gunzipSync")));
    EXPECT_FALSE(expanded.contains(QLatin1String("id=\"wait\"")));
    // The page's policy would block its own inline script once the page is shown in the loader's
    // document; the mark checked below proves that the script ran.
    EXPECT_FALSE(expanded.contains(QLatin1String("Content-Security-Policy"), Qt::CaseInsensitive));
    EXPECT_TRUE(expanded.contains(QStringLiteral("<base href=\"%1\">").arg(QUrl::fromLocalFile(inPlaceFile).toString(QUrl::FullyEncoded))))
        << expanded.left(600).toStdString();
    EXPECT_TRUE(expanded.contains(QLatin1String("data-ran=\"yes\"")));
    EXPECT_TRUE(expanded.contains(QLatin1String("data-shadow=\"attached\"")));
    // Once its content is attached as a shadow root, the template element is gone, and the dump
    // does not print shadow content.
    EXPECT_FALSE(expanded.contains(QLatin1String("<template")));

    // Opened from a blob address as a new document, the page as it was.
    const QString &opened = documents[1];
    EXPECT_TRUE(opened.contains(QStringLiteral("<p id=\"inner\">Expanded ünïcödé</p>"))) << opened.left(2000).toStdString();
    EXPECT_FALSE(opened.contains(QLatin1String("fflate.gunzipSync")));
    // As a new document the page keeps its own base address, unlike the in-place version, whose
    // base becomes the loader file.
    EXPECT_TRUE(opened.contains(QLatin1String("<base href=\"https://elsewhere.example/\">")));

    const QString &failed = documents[2];
    // The error appears in the element that showed the waiting state, so a broken file ends with a
    // message and not with an endless wait.
    EXPECT_TRUE(failed.contains(QLatin1String("<div id=\"wait\" class=\"error\"><h1 style=\"color:#ff6b6b\">Decompression Error</h1><p>")))
        << failed.left(2000).toStdString();
}
