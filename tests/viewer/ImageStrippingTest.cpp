// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/ImageStripping.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace ImageStripping;

namespace {

// A base64 image URI of exactly `length` characters; its estimated size is length × 3 / 4 bytes.
QString dataURI(qsizetype length, const QString &prefix = QStringLiteral("data:image/png;base64,"))
{
    // The prefix counts towards the length: the default one has 22 characters, so a length of 1366
    // leaves 1344 letters of payload. The length has to be at least that of the prefix.
    return prefix + QString(length - prefix.size(), u'A');
}

struct Case {
    const char *name;
    QString html;
    QString expected;
};

// Taking the operation as a function lets the same loop serve the removal of everything and the
// removal from a given size, whose extra argument the caller binds first.
void expectCases(const std::vector<Case> &cases, const std::function<QString(const QString &)> &operation)
{
    for (const Case &c : cases)
        EXPECT_EQ(operation(c.html), c.expected) << c.name;
}

// The estimate is rounded down: 1366 × 3 / 4 is 1024.5 and counts as 1,024, while 1365 × 3 / 4 is
// 1023.75 and counts as 1,023. The two differ by one character so that the pair pins the exact
// edge.
const QString big = dataURI(1366);   // 1,024 estimated bytes: at the 1 KB floor
const QString small = dataURI(1365); // 1,023: under it

} // namespace

// These rows fix where a match begins and ends: which characters end a tag name, how far a picture
// element reaches, and how much of a style declaration goes with its url.
TEST(ImageStripping, RemoveAllImagesTakesTagsPicturesAndBackgrounds)
{
    // A hyphen ends the tag name, so img-x is taken, while "map" or an accented letter continues
    // it. A picture element is matched as a whole only within one line; over several lines just
    // the img and source tags inside are removed, and their line breaks stay behind. In the
    // shorthand row, one of the two blanks around the removed part goes with it.
    expectCases(
        {
            {"img, void and self-closed", u"a<img src=\"x.png\">b<img src=x />c"_qs, u"abc"_qs},
            {"upper-case markup", u"a<IMG SRC=\"X.PNG\">b<PICTURE><SOURCE SRCSET=x></PICTURE>c"_qs, u"abc"_qs},
            {"source keeps its closing tag", u"<video><source src=v.mp4></source></video>"_qs,
             u"<video></source></video>"_qs},
            {"svg image but not imagemap", u"<svg><image href=\"a.png\"/></svg><imagemap name=m>"_qs,
             u"<svg></svg><imagemap name=m>"_qs},
            {"img-x counts as an img tag", u"a<img-x src=a>b"_qs, u"ab"_qs},
            {"a non-ASCII letter continues the tag name", u"a<imgé src=a>b"_qs, u"a<imgé src=a>b"_qs},
            {"tag with attributes over lines", u"a<img\n src=\"x.png\"\n alt=\"y\">b"_qs, u"ab"_qs},
            {"picture on one line goes with its content",
             u"a<picture><source srcset=\"x.webp\"><img src=\"x.png\">caption</picture>b"_qs, u"ab"_qs},
            {"picture over lines keeps its own tags",
             u"<picture>\n<source srcset=\"x.webp\">\n<img src=\"x.png\">\n</picture>"_qs,
             u"<picture>\n\n\n</picture>"_qs},
            {"CR, CRLF and the line separator end a line too",
             u"<picture>\r<img src=a>\r\n</picture>|<picture>\u2028</picture>"_qs,
             u"<picture>\r\r\n</picture>|<picture>\u2028</picture>"_qs},
            {"shortest picture match", u"<picture>1</picture>keep<picture>2</picture>"_qs, u"keep"_qs},
            {"background-image declaration with its semicolon",
             u"div{background-image:url(a.png);color:red}"_qs, u"div{color:red}"_qs},
            {"background shorthand leaves what follows the url",
             u"<div style=\"color:red; background: url('a.png') no-repeat;\">"_qs,
             u"<div style=\"color:red; no-repeat;\">"_qs},
            {"upper-case declaration with blanks", u"p{BACKGROUND-IMAGE : URL( x.png ) ;}"_qs, u"p{}"_qs},
            {"a background without url stays", u"p{background:#fff;background-color:red}"_qs,
             u"p{background:#fff;background-color:red}"_qs},
            {"no images", u"<p class=\"image\">An image of <b>text</b></p>\n"_qs,
             u"<p class=\"image\">An image of <b>text</b></p>\n"_qs},
            {"empty text", QString(), QString()},
        },
        removeAllImages);
}

// A URI that reaches the floor has two possible fates: inside an image tag the whole tag goes,
// anywhere else only the URI's own characters do, so the surrounding CSS or markup stays well
// formed.
TEST(ImageStripping, RemoveImagesHonoursTheSizeFloor)
{
    // The second argument is the floor in KB, 1 meaning 1,024 bytes.
    const auto atOneKB = [](const QString &html) { return removeImages(html, 1); };
    // Both URIs of the src and srcset row lie in one tag; cutting its range twice would eat the
    // text after it. In the alt row, the backward search from the URI meets the > inside the text
    // before any <, so the tag is not recognised and only the URI goes. The wrapped row has to be
    // measured as one: its first line alone, 722 characters or 541 bytes, would stay under the
    // floor.
    expectCases(
        {
            {"1,366 characters reach 1,024 bytes", u"a<img src=\""_qs + big + u"\">b"_qs, u"ab"_qs},
            {"1,365 characters stay", u"a<img src=\""_qs + small + u"\">b"_qs, u"a<img src=\""_qs + small + u"\">b"_qs},
            {"upper-case markup and URI", u"a<IMG SRC=\""_qs + big.toUpper() + u"\">b"_qs, u"ab"_qs},
            {"src and srcset in one tag delete it once",
             u"a<img src=\""_qs + big + u"\" srcset=\""_qs + big + u" 2x\">b<p>c</p>"_qs, u"ab<p>c</p>"_qs},
            {"source and image tags", u"<picture><source srcset=\""_qs + big + u"\"></picture><svg><image href=\""_qs + big + u"\"/></svg>"_qs,
             u"<picture></picture><svg></svg>"_qs},
            {"a div's style attribute loses only the URI",
             u"<div style=\"background:url("_qs + big + u")\">t</div>"_qs, u"<div style=\"background:url()\">t</div>"_qs},
            {"a style block loses only the URI", u"<style>.a{background:url('"_qs + big + u"')}</style>"_qs,
             u"<style>.a{background:url('')}</style>"_qs},
            {"a > in the alt text ends the tag search", u"<img alt=\"a>b\" src=\""_qs + big + u"\">"_qs,
             u"<img alt=\"a>b\" src=\"\">"_qs},
            {"a URI at the start of the text", big + u" rest"_qs, u" rest"_qs},
            {"an unclosed tag keeps all but the URI", u"<img src=\""_qs + big + u"\""_qs, u"<img src=\"\""_qs},
            {"a wrapped payload is one URI", u"a<img src=\"data:image/png;base64,"_qs + QString(700, u'A') + u"\r\n"_qs + QString(700, u'/') + u"\">b"_qs,
             u"ab"_qs},
            {"media type parameters before base64", u"a<img src=\""_qs + dataURI(1366, u"data:image/svg+xml;charset=utf-8;base64,"_qs) + u"\">b"_qs,
             u"ab"_qs},
            {"external and non-base64 images stay",
             u"<img src=\"https://example.org/a.png\"><img src=\"data:image/svg+xml,%3Csvg%3E"_qs + QString(2000, u'x') + u"\">"_qs,
             u"<img src=\"https://example.org/a.png\"><img src=\"data:image/svg+xml,%3Csvg%3E"_qs + QString(2000, u'x') + u"\">"_qs},
            {"no images", u"<p>plain</p>"_qs, u"<p>plain</p>"_qs},
        },
        atOneKB);

    // The floor scales with the size given.
    const QString twoKB = u"<img src=\""_qs + dataURI(2731) + u"\">"_qs; // 2,048 bytes
    // 2731 × 3 / 4 rounds down to 2,048, exactly 2 KB, and the tag is the whole text, so nothing
    // is left.
    EXPECT_EQ(removeImages(twoKB, 2), QString());
    // Three KB are 3,072 bytes, more than the URI's 2,048.
    EXPECT_EQ(removeImages(twoKB, 3), twoKB);
    // The largest int times 1,024 does not fit in 32 bits; wrapped round it would be -1,024, and
    // every image would then pass the floor.
    EXPECT_EQ(removeImages(twoKB, std::numeric_limits<int>::max()), twoKB);
}

// Zero and negative sizes have to act like the removal of everything, which also takes what a
// positive floor leaves alone: external addresses, small images and background declarations.
TEST(ImageStripping, NoSizeFloorRemovesEverything)
{
    // Each image here would survive a floor of 1 KB: three are external and the embedded one is a
    // byte short.
    const QString page = u"<p>x</p><picture><img src=\"a.png\"></picture>\n<img src=\""_qs + small
        + u"\"><div style=\"background: url(b.png)\">t</div><image href=c.svg />"_qs;
    const QString expected = u"<p>x</p>\n<div style=\"\">t</div>"_qs;
    // The expected text is first checked against removeAllImages; if that differs, the two
    // comparisons after it would say nothing about the size, hence ASSERT.
    ASSERT_EQ(removeAllImages(page), expected);
    EXPECT_EQ(removeImages(page, 0), expected);
    EXPECT_EQ(removeImages(page, -5), expected);
}

// A run of semicolons between "data:image/" and the next comma must neither
// stall the matching nor make it give up before the real image.
TEST(ImageStripping, SemicolonRunsDoNotStopTheSearch)
{
    // The string begins like an image URI, and its 60 parts look like media type parameters, yet
    // no base64 marker follows before the comma in the call.
    QString page = u"<script>var s = \"data:image/x"_qs;
    for (int i = 0; i < 60; ++i)
        page += u";a = 1"_qs;
    page += u"\"; f(s, 1);</script>"_qs;
    const QString kept = page;
    page += u"<img src=\""_qs + big + u"\">, end"_qs;
    // The script comes back unchanged and only the real image's tag is cut. The comma after the
    // tag must stay as well.
    EXPECT_EQ(removeImages(page, 1), kept + u", end"_qs);
}

// A lone surrogate (a page text decoded from a script string) must not hide
// the page's images from the patterns, and must itself be kept.
TEST(ImageStripping, UnpairedSurrogatesDoNotHideImages)
{
    // A high surrogate with nothing to pair with is not valid UTF-16, which a pattern engine may
    // refuse as a whole.
    const QString lone = QString(QChar(0xD800));
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The lone units stand at both ends and a valid pair in the middle. All three have to come
    // back unaltered, with just the two tags gone.
    EXPECT_EQ(removeAllImages(lone + u"<img src=a>"_qs + pair + u"<img src=b>"_qs + lone), lone + pair + lone);
    // Here the lone unit sits inside the tag that is removed, so it goes with it.
    EXPECT_EQ(removeImages(u"<img alt=\""_qs + lone + u"\" src=\""_qs + big + u"\">x"_qs, 1), u"x"_qs);
}

// The function gets the position and length of a span and returns start and length of the image
// tag around it, or nothing when the nearest bracket before it, the tag's name or the end of the
// tag does not fit.
TEST(ImageStripping, EnclosingImageTagRange)
{
    // The paragraph takes the first 8 characters, so the IMG tag starts at 8; it is 28 long and
    // ends before 36. The last tag is left open on purpose.
    const QString text = u"<p>x</p><IMG alt=y src=\"URI\" data-a>t<div src=\"URI\"> <img src=\"URI\""_qs;
    const qsizetype first = text.indexOf(u"URI"_qs);
    const qsizetype inDiv = text.indexOf(u"URI"_qs, first + 1);
    const qsizetype unclosed = text.lastIndexOf(u"URI"_qs);

    EXPECT_EQ(enclosingImageTagRange(text, first, 3), (TextRange{8, 28}));
    // Ties the two numbers above to the text itself, so that a change to the sample cannot leave
    // them silently wrong.
    EXPECT_EQ(text.sliced(8, 28), u"<IMG alt=y src=\"URI\" data-a>"_qs);
    EXPECT_EQ(enclosingImageTagRange(text, inDiv, 3), std::nullopt) << "a div is no image tag";
    EXPECT_EQ(enclosingImageTagRange(text, unclosed, 3), std::nullopt) << "no > after the span";
    EXPECT_EQ(enclosingImageTagRange(text, 3, 1), std::nullopt) << "a > comes before any <";
    EXPECT_EQ(enclosingImageTagRange(text, 0, 3), std::nullopt) << "nothing can start before 0";
    EXPECT_EQ(enclosingImageTagRange(u"img src=x>"_qs, 4, 3), std::nullopt) << "no < at all";
    // The x is at 12 and the closing bracket at 13, so the range covers all 14 characters.
    EXPECT_EQ(enclosingImageTagRange(u"<source src=x>"_qs, 12, 1), (TextRange{0, 14}));
    EXPECT_EQ(enclosingImageTagRange(u"<image"_qs, 6, 0), std::nullopt) << "name up to the end, no >";
    EXPECT_EQ(enclosingImageTagRange(u"<imagemap src=x>"_qs, 14, 1), std::nullopt);
    // The span would end at 15 in a text of 7 characters: it has to be refused, not read.
    EXPECT_EQ(enclosingImageTagRange(u"<img x>"_qs, 5, 10), std::nullopt) << "span beyond the text";
}
