// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/LazyImageHintPromoter.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
const QString page = QStringLiteral("https://example.org/blog/post.html");
// A 42-character spacer. The cases expect it to count as no image wherever it stands: in src, in
// srcset or in a hint.
const QString tinyGif = QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw=");

// Fixes the page address for all tests here. Most calls pass no counts, so the promoter has to
// accept a null pointer.
QString promote(const QString &html, LazyImageHintPromoter::Counts *counts = nullptr)
{
    return LazyImageHintPromoter::promoteLazyImageHints(html, page, counts);
}
} // namespace

// Whole strings are compared, so attribute order and spacing are part of the rule: an existing src
// is replaced where it stands, a missing one is added at the end, and the hint stays in the tag.
TEST(LazyImageHintPromoter, PromotesImageAndSourceHints)
{
    struct Case {
        QString input;
        QString expected;
    };
    // Where the placeholder srcset is removed, the blanks on both sides of it remain, hence the
    // two spaces before data-src in that row.
    const Case cases[] = {
        // A spacer src and a root-relative hint: absolute address, hint kept.
        {QStringLiteral("<img src=\"%1\" data-src=\"/img/a.jpg\">").arg(tinyGif),
         QStringLiteral("<img src=\"https://example.org/img/a.jpg\" data-src=\"/img/a.jpg\">")},
        // A placeholder hint is passed over for the next real one.
        {QStringLiteral("<img data-src=\"%1\" data-original=\"b.jpg\">").arg(tinyGif),
         QStringLiteral("<img data-src=\"%1\" data-original=\"b.jpg\" src=\"https://example.org/blog/b.jpg\">").arg(tinyGif)},
        // A real src is never touched.
        {QStringLiteral("<img src=\"real.jpg\" data-src=\"other.jpg\" data-canonical-src=\"c.jpg\">"),
         QStringLiteral("<img src=\"real.jpg\" data-src=\"other.jpg\" data-canonical-src=\"c.jpg\">")},
        // A placeholder srcset goes with the promotion; a real one stays.
        {QStringLiteral("<img src=\"\" srcset=\"%1\" data-src=\"a.jpg\">").arg(tinyGif),
         QStringLiteral("<img src=\"https://example.org/blog/a.jpg\"  data-src=\"a.jpg\">")},
        {QStringLiteral("<img src=\"\" srcset=\"a.jpg 1x, a2.jpg 2x\" data-src=\"a.jpg\">"),
         QStringLiteral("<img src=\"https://example.org/blog/a.jpg\" srcset=\"a.jpg 1x, a2.jpg 2x\" data-src=\"a.jpg\">")},
        // Nothing to promote: a placeholder srcset stays too.
        {QStringLiteral("<img src=\"\" srcset=\"%1\">").arg(tinyGif), QStringLiteral("<img src=\"\" srcset=\"%1\">").arg(tinyGif)},
        // Source hints are copied verbatim, relative addresses included.
        {QStringLiteral("<source data-srcset=\"s1.webp 1x, s2.webp 2x\">"),
         QStringLiteral("<source data-srcset=\"s1.webp 1x, s2.webp 2x\" srcset=\"s1.webp 1x, s2.webp 2x\">")},
        // Only a canonical hint: step 1 already promotes it.
        {QStringLiteral("<img data-canonical-src=\"/c.png\">"),
         QStringLiteral("<img data-canonical-src=\"/c.png\" src=\"https://example.org/c.png\">")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(promote(c.input), c.expected) << c.input.toStdString();
}

// Covers the two ways a page's text reaches a new src: an img's own hint, and the src of an a-img
// wrapper that is passed on to the img after it. Inside single quotes a double quote is plain
// text; once moved into double quotes it would end the value, so each one has to become &quot;.
TEST(LazyImageHintPromoter, PageControlledAddressesCannotBreakOutOfTheAttribute)
{
    // Hints whose text would close the new double-quoted attribute and add an
    // event handler; the page's own single-quoted attributes stay as written.
    const QString hostile = QStringLiteral(
        "<img src='' data-src='https://evil.example/x.png\" onerror=\"alert(1)'>"
        "<a-img src='/a\" onload=\"alert(2)'><img src=\"data:image/png;base64,AAAA\">");
    // The second address is expected as written, not made absolute, unlike the plain /full.png in
    // AImgWrapperAndTargets.
    EXPECT_EQ(promote(hostile),
              QStringLiteral("<img src=\"https://evil.example/x.png&quot; onerror=&quot;alert(1)\" "
                             "data-src='https://evil.example/x.png\" onerror=\"alert(1)'>"
                             "<a-img src='/a\" onload=\"alert(2)'><img src=\"/a&quot; onload=&quot;alert(2)\">"));
}

// The same canonical hint goes into src in a small tag, as the table above shows. With a
// 70022-character value in the tag the first step passes it over, and the canonical step stores
// the address in data-lazy-src instead.
TEST(LazyImageHintPromoter, LargeInlineTagsAreLeftToTheCanonicalStep)
{
    const QString big = QStringLiteral("data:image/png;base64,") + QString(70000, QLatin1Char('A'));
    const QString tag = QStringLiteral("<img src=\"\" data-x=\"%1\" data-canonical-src=\"/big.png\">").arg(big);
    LazyImageHintPromoter::Counts counts;
    const QString out = promote(tag, &counts);
    // The two counters tell which step did the work; the output alone would not show that the
    // first one skipped the tag.
    EXPECT_EQ(counts.placeholders, 0);
    EXPECT_EQ(counts.canonical, 1);
    // Only the end is compared, because the full text would repeat the 70000-character filler. The
    // next check adds that src itself is still empty.
    EXPECT_TRUE(out.endsWith(QLatin1String("data-canonical-src=\"/big.png\" data-lazy-src=\"https://example.org/big.png\">")));
    EXPECT_TRUE(out.contains(QLatin1String("src=\"\"")));
}

// The link around the image supplies the address. It goes into data-lazy-src, made absolute, and
// the empty src is left alone.
TEST(LazyImageHintPromoter, AnimatedImageWrappers)
{
    LazyImageHintPromoter::Counts counts;
    const QString gifLink = QStringLiteral(
        "<animated-image><a href=\"/media/cat.gif\"><img src=\"\"></a></animated-image>");
    EXPECT_EQ(promote(gifLink, &counts),
              QStringLiteral("<animated-image><a href=\"/media/cat.gif\"><img src=\"\" "
                             "data-lazy-src=\"https://example.org/media/cat.gif\"></a></animated-image>"));
    EXPECT_EQ(counts.animated, 1);

    // These targets do not look like images, so the block must come back identical. Without that
    // filter the img would be given the address of a page or a script as its picture.
    for (const char *href : {"#", "javascript:void(0)", "/page.html"}) {
        const QString block = QStringLiteral("<animated-image><a href=\"%1\"><img src=\"\"></a></animated-image>")
                                  .arg(QString::fromLatin1(href));
        EXPECT_EQ(promote(block), block) << href;
    }
    // "abbr" and "area" are not anchors; "a-img" is, and counts when it looks like an image.
    const QString abbr = QStringLiteral("<animated-image><abbr href=\"x.gif\"></abbr><img src=\"\"></animated-image>");
    EXPECT_EQ(promote(abbr), abbr);
}

// Unlike the animated wrapper, an a-img hands its address straight to src. The value is swapped in
// place, between alt and class, and a blank between wrapper and img does not matter.
TEST(LazyImageHintPromoter, AImgWrapperAndTargets)
{
    EXPECT_EQ(promote(QStringLiteral("<a-img src=\"/full.png\"> <img alt=\"x\" src=\"data:image/png;base64,iVBOR\" class=\"y\">")),
              QStringLiteral("<a-img src=\"/full.png\"> <img alt=\"x\" src=\"https://example.org/full.png\" class=\"y\">"));

    struct Case {
        const char *input;
        const char *expected;
    };
    // The value is renamed whatever its quoting, and the result is double-quoted. An unquoted
    // value ends before the slash here, so /> survives. The last row has one letter more and stays
    // as it is, because only the complete value counts.
    const Case targets[] = {
        {"<a data-target='animated-image.originalImage'>", "<a data-target=\"imageFile.originalImage\">"},
        {"<a data-target=\"animated-image.originalImage\" x>", "<a data-target=\"imageFile.originalImage\" x>"},
        {"<a data-target=animated-image.originalImage/>", "<a data-target=\"imageFile.originalImage\"/>"},
        {"<a data-target=animated-image.originalImageX>", "<a data-target=animated-image.originalImageX>"},
    };
    for (const Case &c : targets)
        EXPECT_EQ(promote(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// A src or srcset that is already real keeps its relative form; addresses are made absolute only
// as part of a promotion.
TEST(LazyImageHintPromoter, PageWithoutHintsComesBackUnchangedAndSilent)
{
    const QString html = QStringLiteral("<html><head><title>x</title></head><body><img src=\"a.png\">"
                                        "<picture><source srcset=\"b.webp\"><img src=\"b.png\"></picture></body></html>");
    // Each capture has to be read before the next one starts, since googletest allows only one
    // capture of stdout at a time.
    testing::internal::CaptureStdout();
    const QString out = promote(html);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, html);
    EXPECT_TRUE(printed.empty()) << printed;

    // The img hint and the source hint add one each, which gives placeholders=2. No counts object
    // is passed, so the log line must not depend on the caller asking for counts.
    testing::internal::CaptureStdout();
    promote(QStringLiteral("<img data-src=\"a.png\"><source data-srcset=\"b.webp\">"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[DEBUG] Promoted lazy image hints (placeholders=2, canonical=0, animated=0)\n");
}
