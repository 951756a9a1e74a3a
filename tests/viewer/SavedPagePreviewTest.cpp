// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"
#include "Pellorin/viewer/PreviewPreparation.h"
#include "Pellorin/viewer/SavedPagePreview.h"
#include "platform/core/Fnv1a.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace SavedPagePreview;

namespace {

// ReadWrite is used because it keeps the content, where WriteOnly alone would empty the file.
// ASSERT leaves only this helper: the test is marked as failed but goes on.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// A compressed page as the capture writes it; `plainGzip` leaves out the
// file-list layer, which only the page's own script understands.
QString compressedPage(const QString &page, bool plainGzip = false)
{
    // With the file-list layer the page can be expanded natively; without it the gzip data is
    // sound but holds the bare page, which leads to needsExpansion in PreparationOutcomes.
    const QByteArray inner = plainGzip ? page.toUtf8() : SnapshotCompressor::fileListJSON(page.toUtf8());
    const auto gz = SnapshotCompressor::gzip(inner);
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(gz);
    return CompressedLoaderPage::buildCompressedLoaderHTML(QStringLiteral("var fflate={};"),
                                                           QString::fromLatin1(gz->toBase64()), true, QStringLiteral("T"));
}

} // namespace

// The first line of a preview records whether scripts may run and a hash of the folder it was
// built for, so a cached file can be judged from its beginning.
TEST(SavedPagePreview, SignatureLine)
{
    // The detour through x/.. has to be resolved before hashing; otherwise one folder would get
    // two signatures.
    const QByteArray on = previewSignature(true, QStringLiteral("/lib/Archiv/x/../item"));
    EXPECT_EQ(on, "<!--pel-preview:v3:scripts=on:dir=" + fnv1a32Hex(QStringLiteral("/lib/Archiv/item")).toLatin1() + "-->\n");
    EXPECT_EQ(previewSignature(false, QStringLiteral("/lib/Archiv/item")),
              "<!--pel-preview:v3:scripts=off:dir=" + fnv1a32Hex(QStringLiteral("/lib/Archiv/item")).toLatin1() + "-->\n");
    // With scripts on the line has 46 bytes: 34 up to the hash, 8 digits, 3 for the comment end
    // and the line break. The limit holds the whole signature within the first 64 bytes of the
    // file.
    EXPECT_LT(on.size(), 64);
    // Leading zeros are kept: always eight digits.
    EXPECT_EQ(on.mid(on.indexOf("dir=") + 4, 9).size(), 9);
    // Offset 12 is the 4 characters of "dir=" plus 8 digits, so a shortened hash would move the
    // comment end forward and fail here.
    EXPECT_TRUE(on.mid(on.indexOf("dir=") + 12).startsWith("-->"));
}

// A preview is valid only if it is newer than the page and its signature fits both the folder and
// the script setting. The steps start from a valid pair and spoil one condition at a time.
TEST(SavedPagePreview, CacheValidityWithRealFiles)
{
    TempFolder folder;
    const QString item = folder.filePath(QStringLiteral("item"));
    const QString page = item + QStringLiteral("/snapshot.html");
    const QString preview = item + QLatin1Char('/') + QString::fromLatin1(fileName);
    writeTestFile(page, "<html></html>");
    writeTestFile(preview, previewSignature(false, item) + "<html></html>");
    // Files written one after the other get nearly equal dates, so the dates are set by hand.
    // Starting 100 seconds back keeps the later ones, up to 50 seconds on, in the past.
    const QDateTime t0 = QDateTime::currentDateTimeUtc().addSecs(-100);
    setModified(page, t0);
    setModified(preview, t0.addSecs(5));

    EXPECT_TRUE(isPreviewCacheValid(preview, page, false));
    EXPECT_FALSE(isPreviewCacheValid(preview, page, true)) << "built with scripts off, asked with on";

    // The preview has to be strictly newer: with equal dates it cannot be told whether the page
    // changed after the build.
    setModified(preview, t0);
    EXPECT_FALSE(isPreviewCacheValid(preview, page, false)) << "equal dates";
    setModified(page, t0.addSecs(10));
    EXPECT_FALSE(isPreviewCacheValid(preview, page, false)) << "page touched after the preview";
    // Back to the valid dates, so that the move below is the only reason left for a refusal.
    setModified(page, t0);
    setModified(preview, t0.addSecs(5));

    // The same files in another folder: the signature names the old one.
    const QString moved = folder.filePath(QStringLiteral("moved"));
    // Renaming the folder leaves the dates of the files in it alone, so the date test still passes
    // and the folder hash has to decide.
    ASSERT_TRUE(QDir().rename(item, moved));
    EXPECT_FALSE(isPreviewCacheValid(moved + QStringLiteral("/") + QString::fromLatin1(fileName),
                                     moved + QStringLiteral("/snapshot.html"), false));

    EXPECT_FALSE(isPreviewCacheValid(folder.filePath(QStringLiteral("none.html")), moved + QStringLiteral("/snapshot.html"), false));
    const QString shortFile = folder.filePath(QStringLiteral("short.html"));
    // These 18 bytes end before the signature is complete and carry another version number.
    writeTestFile(shortFile, "<!--pel-preview:v2");
    // Dated after the page, so that the refusal can come only from the content.
    setModified(shortFile, t0.addSecs(50));
    EXPECT_FALSE(isPreviewCacheValid(shortFile, moved + QStringLiteral("/snapshot.html"), false));
}

// Scripts are stripped when the third argument is true and the last one false. The other two
// combinations tried here, false with false and true with true, keep them.
TEST(SavedPagePreview, BuildStripsScriptsOnlyWhenTheyMayNotRun)
{
    const QString item = QStringLiteral("/lib/Archiv/item");
    const QString preview = item + QStringLiteral("/.preview_temp.html");
    // The page is awkward on purpose: a head in capitals with an attribute, a policy of its own
    // that would block the images, a closing script tag with a blank in it, and a last script that
    // is never closed.
    const QString page = QStringLiteral(
        "<html><HEAD data-x=1><meta http-equiv=\"Content-Security-Policy\" content=\"img-src 'none'\"></HEAD>"
        "<body><script src=\"a.js\">\nvar a = 1;\n</script ><img src=\"assets/i.png\"><script async>");

    const QString stripped = buildPreviewHTML(page, item, true, preview, false);
    const QString signatureOff = QString::fromLatin1(previewSignature(false, item));
    // The signature has to be the very first thing in the file, or the cache check would not find
    // it. Since the page's head has an attribute, the translation patch has added its own head
    // after the html tag.
    EXPECT_TRUE(stripped.startsWith(signatureOff + QStringLiteral("<html>\n<head>")));
    EXPECT_FALSE(stripped.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(stripped.contains(QLatin1String("var a")));
    EXPECT_FALSE(stripped.contains(QLatin1String("img-src")));
    // Shown at the item's own address, assets stay relative to the preview's folder.
    EXPECT_TRUE(stripped.contains(QStringLiteral("<img src=\"assets/i.png\">")));
    // The head inserted by the translation patch comes first; it takes the
    // policy, the charset and the base.
    EXPECT_TRUE(stripped.contains(QStringLiteral("<head><meta charset=\"utf-8\"><base href=\"./.preview_temp.html\">"
                                                 "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">")));

    const QString kept = buildPreviewHTML(page, item, false, preview, false);
    // Both opening tags are counted, including the unclosed one at the end; a closing tag does not
    // contain this text because of its slash.
    EXPECT_EQ(kept.count(QLatin1String("<script")), 2);
    EXPECT_FALSE(kept.contains(QLatin1String("script-src 'none'")));
    EXPECT_TRUE(buildPreviewHTML(page, item, true, preview, true).contains(QLatin1String("var a = 1;")));
}

TEST(SavedPagePreview, BuildHeadAndBaseEdges)
{
    // The folder name has an ampersand and a quote, which would need escaping if the path ever got
    // into the base address.
    const QString item = QStringLiteral("/lib/Archiv/a&b\"c");
    const QString preview = item + QStringLiteral("/.preview_temp.html");
    const QString withHead = buildPreviewHTML(QStringLiteral("<HEAD x><title>t</title>"), item, false, preview, false);
    // The base names the preview itself, relative: the folder's path never shows.
    EXPECT_TRUE(withHead.contains(QStringLiteral("<HEAD x><meta charset=\"utf-8\"><base href=\"./.preview_temp.html\"><title>")))
        << withHead.toStdString();

    const QString headless = buildPreviewHTML(QStringLiteral("<p>x</p>"), item, false, preview, false);
    // Without a head there is no place for charset and base, so the signature is the only
    // addition.
    EXPECT_EQ(headless, QString::fromLatin1(previewSignature(false, item)) + QStringLiteral("<p>x</p>"));
}

// Three outcomes follow one another on the same two paths: the preview written, the expansion left
// to the page's own script, or the original page to be loaded as it is.
TEST(SavedPagePreview, PreparationOutcomes)
{
    TempFolder folder;
    const QString item = folder.filePath(QStringLiteral("item"));
    const QString page = item + QStringLiteral("/snapshot.html");
    const QString preview = item + QStringLiteral("/.preview_temp.html");

    writeTestFile(page, "<html><head></head><body>plain</body></html>");
    EXPECT_EQ(preparePreview(page, item, preview, false, false), PreviewPreparationOutcome::previewReady);
    EXPECT_TRUE(readTestFile(preview).startsWith(previewSignature(false, item)));
    EXPECT_TRUE(readTestFile(preview).contains("plain"));

    writeTestFile(page, compressedPage(QStringLiteral("<html><head></head><body>expanded natively</body></html>")).toUtf8());
    EXPECT_EQ(preparePreview(page, item, preview, false, false), PreviewPreparationOutcome::previewReady);
    EXPECT_TRUE(readTestFile(preview).contains("expanded natively"));
    // This call is what gives away a compressed loader page; its absence shows that the expanded
    // page was stored, not the loader.
    EXPECT_FALSE(readTestFile(preview).contains("fflate.gunzipSync"));

    // Read before the next call, to prove that needsExpansion does not touch the preview.
    const QByteArray before = readTestFile(preview);
    writeTestFile(page, compressedPage(QStringLiteral("<p>only the page's script knows</p>"), true).toUtf8());
    EXPECT_EQ(preparePreview(page, item, preview, false, false), PreviewPreparationOutcome::needsExpansion);
    EXPECT_EQ(readTestFile(preview), before) << "the old preview is left for the expansion to replace";

    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so the page cannot be decoded.
    writeTestFile(page, QByteArray("<html>\xff\xfe not UTF-8</html>"));
    // A page that cannot be decoded and one that does not exist end the same way.
    EXPECT_EQ(preparePreview(page, item, preview, false, false), PreviewPreparationOutcome::loadOriginalDirectly);
    EXPECT_EQ(preparePreview(item + QStringLiteral("/missing.html"), item, preview, false, false),
              PreviewPreparationOutcome::loadOriginalDirectly);
}
