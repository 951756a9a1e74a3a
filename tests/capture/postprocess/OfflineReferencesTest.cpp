// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/OfflineReferences.h"
#include "Pellorin/capture/postprocess/SnapshotPostProcessor.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// Checks that a saved page no longer loads anything from the network by itself, and that lost
// images are counted against the live page. Each row sends one fragment through neutralise and
// compares the whole result, then sends the expected text through again, so a row fixes both the
// rewrite and its stability. The second test builds on the same markers: an img whose src is
// data:, has lost its picture and does not count as saved. That count then goes into the warning
// line together with the number of images the page had.
TEST(OfflineReferences, NothingLiveIsLeftAndNothingSavedIsTouched)
{
    struct Case {
        const char *name;
        QString input;
        QString expected;
    };
    // Everything here either waits for a click, is plain text or is already stored. The remote
    // address in data-src may stay because browsers do not load data- attributes; for the same
    // reason the rewritten rows can keep their old addresses in data-pel-offline- attributes and
    // still pass the second run.
    const QString untouched = QStringLiteral(
        "<a href=\"https://example.org/next\">next</a><link rel=\"canonical\" href=\"https://example.org/p\">"
        "<img src=\"page_files/1.png\" srcset=\"data:image/png;base64,AAAA 2x\"><img src=\"data:,\" data-src=\"https://cdn.example.org/z.jpg\">"
        "<style>.x{background:url(page_files/2.png)}</style><p>see https://example.org/</p>");
    // The replacement depends on the element: an img gets data:, and a visible frame about:blank,
    // while srcset and a loading link's href are taken out. The old value moves to the end of the
    // tag. A srcset moves as one piece, so the relative b2.jpg goes along with its remote
    // neighbour. Addresses starting with // count as remote. Beacons vanish completely, be it for
    // their 1 by 1 size, hidden style or host; the width of 300 does not save the tracker row. In
    // styles, url() is emptied and a remote @import is dropped with its semicolon.
    const Case cases[] = {
        {"image left on the network",
         QStringLiteral("<img src=\"https://cdn.example.org/a.jpg\" alt=\"A\">"),
         QStringLiteral("<img src=\"data:,\" alt=\"A\" data-pel-offline-src=\"https://cdn.example.org/a.jpg\">")},
        {"promoted hint that failed, with its list",
         QStringLiteral("<img src='//cdn.example.org/b.jpg' srcset=\"//cdn.example.org/b.jpg 1x, b2.jpg 2x\" data-pel-lazy-source=\"https://cdn.example.org/b.jpg\">"),
         QStringLiteral("<img src=\"data:,\"  data-pel-lazy-source=\"https://cdn.example.org/b.jpg\" data-pel-offline-src=\"//cdn.example.org/b.jpg\" "
                        "data-pel-offline-srcset=\"//cdn.example.org/b.jpg 1x, b2.jpg 2x\">")},
        {"an address's own ampersands stay escaped once",
         QStringLiteral("<img src=\"https://cdn.example.org/i?w=1&amp;h=2\">"),
         QStringLiteral("<img src=\"data:,\" data-pel-offline-src=\"https://cdn.example.org/i?w=1&amp;h=2\">")},
        {"pixel beacon", QStringLiteral("<p>a<img src=\"https://stats.example.org/b.gif\" width=\"1\" height=\"1\">b</p>"), QStringLiteral("<p>ab</p>")},
        {"hidden beacon", QStringLiteral("<img style=\"display: none\" src=\"https://stats.example.org/c.gif\">"), QString()},
        {"tracker host", QStringLiteral("<img src=\"https://www.google-analytics.com/collect?v=1\" width=\"300\">"), QString()},
        {"hidden tag-manager frame",
         QStringLiteral("<noscript><iframe src=\"https://www.googletagmanager.com/ns.html?id=GTM-1\" height=\"0\" width=\"0\" "
                        "style=\"display:none;visibility:hidden\"></iframe></noscript>"),
         QStringLiteral("<noscript></noscript>")},
        {"visible frame", QStringLiteral("<iframe src=\"https://video.example.org/embed/1\" width=\"640\"></iframe>"),
         QStringLiteral("<iframe src=\"about:blank\" width=\"640\" data-pel-offline-src=\"https://video.example.org/embed/1\"></iframe>")},
        {"stylesheet and preload links",
         QStringLiteral("<link rel=\"stylesheet\" href=\"https://cdn.example.org/s.css\"><link rel=preload href=//cdn.example.org/f.woff2>"),
         QStringLiteral("<link rel=\"stylesheet\"  data-pel-offline-href=\"https://cdn.example.org/s.css\"><link rel=preload  data-pel-offline-href=\"//cdn.example.org/f.woff2\">")},
        {"source of a picture", QStringLiteral("<source srcset=\"https://cdn.example.org/w.webp 1x\" type=\"image/webp\">"),
         QStringLiteral("<source  type=\"image/webp\" data-pel-offline-srcset=\"https://cdn.example.org/w.webp 1x\">")},
        {"styles", QStringLiteral("<style>.h{background:url(\"https://cdn.example.org/h.png\")}@import \"https://cdn.example.org/x.css\";</style>"
                                  "<div style=\"background-image:url(&quot;//cdn.example.org/d.png&quot;)\"></div>"),
         QStringLiteral("<style>.h{background:url(data:,)}</style><div style=\"background-image:url(data:,)\"></div>")},
        // What a browser does not fetch on its own, or what was saved, stays as it is.
        {"links to read and saved things", untouched, untouched},
    };
    for (const Case &c : cases) {
        // Adds the row's name to a failure of either expectation below, which would otherwise be
        // hard to tell apart.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OfflineReferences::neutralise(c.input), c.expected);
        // Once is enough: a second pass finds nothing more to do.
        EXPECT_EQ(OfflineReferences::neutralise(c.expected), c.expected);
    }
}

TEST(OfflineReferences, ImageLossCountsImgElementsOnBothSides)
{
    // The page's count is of img elements; a style's background and a
    // candidate list are inline images too, but no img of the page.
    const QString html = QStringLiteral(
        "<style>.a{background:url(data:image/png;base64,AAAA)}.b{background:url(data:image/png;base64,BBBB)}</style>"
        "<img src=\"data:image/png;base64,%1\" srcset=\"data:image/png;base64,CCCC 2x\">"
        "<img src=\"page_files/2.png\"><img src=\"data:,\"><img src=\"data:,\" data-pel-offline-src=\"https://x.example/3.png\">"
        "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">").arg(QString(600, QLatin1Char('A')));
    // Of the five img tags two count: the one with the 600-letter payload and the one pointing to
    // page_files. The two with data:, and the short spacer GIF do not, whether or not an old
    // address is kept beside them.
    EXPECT_EQ(SnapshotPostProcessor::savedImageTags(html), 2);
    CaptureImageStats stats;
    // Matches the five img tags in the text above. The loss line sets this number against the
    // fresh count of 2, so both sides must count the same kind of element.
    stats.pageImages = 5;
    EXPECT_EQ(SnapshotPostProcessor::imageLossLine(stats, SnapshotPostProcessor::savedImageTags(html)),
              QStringLiteral("[WARN] Image loss: page had 5 images, snapshot saved 2"));
}
