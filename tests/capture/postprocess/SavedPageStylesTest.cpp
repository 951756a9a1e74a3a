// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/AdSlotCollapse.h"
#include "Pellorin/capture/postprocess/SavedPageStyles.h"

#include "TestHelpers.h"
#include "platform/core/Settings.h"

#include <QUrl>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// Cuts off the prefix by length without checking it, then undoes the percent-encoding. Pass it
// only a URI that starts with this prefix; another one would silently lose its first 19
// characters.
QString decodedPoster(const QString &uri)
{
    const QString prefix = QStringLiteral("data:image/svg+xml,");
    return QUrl::fromPercentEncoding(uri.mid(prefix.size()).toUtf8());
}
} // namespace

// Fixes the exact style text and where it goes. The flag decides whether anything is added at all;
// with false the page comes back unchanged.
TEST(AnimationFixStyle, Text)
{
    // The two :not() parts keep exit animations from being forced visible. Both spellings are
    // needed because the class value is compared with regard to case.
    const QString block = SavedPageStyles::animationFixStyleBlock();
    EXPECT_EQ(block, QStringLiteral("<style id=\"pel-anim-fix\">.brz-animated,[data-aos],.wow,.et-waypoint,[data-sal],"
                                    ".animate__animated:not([class*=\"Out\"]):not([class*=\"out\"])"
                                    "{opacity:1 !important;visibility:visible !important;}</style>"));

    const QString html = QStringLiteral("<html><HEAD></HEAD><body></body></html>");
    EXPECT_EQ(SavedPageStyles::injectAnimationFixStyle(html, false), html);
    // The closing tag is found in any letter case but written back in lower case, so HEAD opens
    // and head closes.
    EXPECT_EQ(SavedPageStyles::injectAnimationFixStyle(html, true),
              QStringLiteral("<html><HEAD>") + block + QStringLiteral("</head><body></body></html>"));
    // Without a closing head tag the block goes at the end. With two of them, as in the next
    // check, each gets its own copy.
    EXPECT_EQ(SavedPageStyles::injectAnimationFixStyle(QStringLiteral("<p>x</p>"), true), QStringLiteral("<p>x</p>") + block);
    EXPECT_EQ(SavedPageStyles::injectAnimationFixStyle(QStringLiteral("a</head>b</head>"), true),
              QStringLiteral("a") + block + QStringLiteral("</head>b") + block + QStringLiteral("</head>"));
}

TEST(VideoPosters, PosterGeometry)
{
    // The icon is centred across the width: the body starts at 272 and the lens ends at 368, and
    // their middle is 320, half of 640. The slash shares its centre: (248 + 392) / 2 = 320 and
    // (204 + 108) / 2 = 156, the middle of the body, which runs from 132 to 180.
    const QString svg = decodedPoster(SavedPageStyles::placeholderPosterURI(640, 360));
    EXPECT_EQ(svg, QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"360\" viewBox=\"0 0 640 360\">"
        "<rect width=\"100%\" height=\"100%\" fill=\"#26292e\"/>"
        "<g stroke=\"#8e959e\" stroke-width=\"5\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">"
        "<rect x=\"272\" y=\"132\" width=\"72\" height=\"48\" rx=\"7\"/>"
        "<path d=\"M 344 144 L 368 132 L 368 180 L 344 168 Z\"/>"
        "<line x1=\"248\" y1=\"204\" x2=\"392\" y2=\"108\"/></g>"
        "<text x=\"320\" y=\"228\" fill=\"#8e959e\" font-family=\"-apple-system,Helvetica,Arial,sans-serif\" "
        "font-size=\"25\" text-anchor=\"middle\">Video not archived</text></svg>"));

    // Small posters do not shrink in proportion. The height is a sixth of the one above, yet the
    // body is 18 high and not 8, and the font size is 11 and not 4, so a plain scale factor would
    // fail here.
    const QString small = decodedPoster(SavedPageStyles::placeholderPosterURI(100, 60));
    EXPECT_TRUE(small.contains(QLatin1String("stroke-width=\"2\"")));
    EXPECT_TRUE(small.contains(QLatin1String("<rect x=\"32\" y=\"12\" width=\"28\" height=\"18\" rx=\"2\"/>")));
    EXPECT_TRUE(small.contains(QLatin1String("<text x=\"50\" y=\"49\"")));
    EXPECT_TRUE(small.contains(QLatin1String("font-size=\"11\"")));

    // Only letters, digits and "-._~" stay unencoded.
    const QString uri = SavedPageStyles::placeholderPosterURI(640, 360);
    EXPECT_TRUE(uri.startsWith(QLatin1String("data:image/svg+xml,%3Csvg%20xmlns%3D%22http%3A%2F%2Fwww.w3.org%2F2000%2Fsvg%22")));
    // Skips the 19 characters of the prefix. What follows must be fully encoded, quotes as %22
    // included, because the URI is placed inside a double-quoted poster attribute.
    EXPECT_FALSE(uri.mid(19).contains(QLatin1Char(' ')));
}

// A result of nullopt means the tag is to be left alone, which holds for a real poster and also
// for data-poster. Otherwise the whole tag comes back with its name in lower case and the new
// poster as first attribute.
TEST(VideoPosters, TagCases)
{
    // Uses the same URI function as the code under test, so these rows check the chosen size and
    // the placement, not the drawing. The URI is full of sequences such as %3C and %22, which a
    // further chained arg() would read as place markers; the expected texts therefore fill in the
    // poster with a single arg() call.
    const auto poster = [](int w, int h) {
        return QStringLiteral("poster=\"") + SavedPageStyles::placeholderPosterURI(w, h) + QLatin1Char('"');
    };
    struct Case {
        QString tag;
        std::optional<QString> expected;
    };
    // Each dimension is judged on its own: width=5 gives way to 640, while height=99999 is taken
    // as it is. In the last row the only sizes are those inside the old SVG poster, so its 0
    // becomes 640 and its 200 is used. An empty data poster is replaced, not doubled, in any
    // quoting.
    const Case cases[] = {
        {QStringLiteral("<video controls>"), QStringLiteral("<video %1 controls>").arg(poster(640, 360))},
        {QStringLiteral("<VIDEO width=\"1280\" height=\"720\">"), QStringLiteral("<video %1 width=\"1280\" height=\"720\">").arg(poster(1280, 720))},
        {QStringLiteral("<video width=5 height=99999>"), QStringLiteral("<video %1 width=5 height=99999>").arg(poster(640, 99999))},
        {QStringLiteral("<video poster=\"https://example.org/p.jpg\">"), std::nullopt},
        {QStringLiteral("<video data-poster=\"p.jpg\">"), std::nullopt},
        {QStringLiteral("<video poster=\"data:,\" width=\"320\" height=\"180\">"),
         QStringLiteral("<video %1 width=\"320\" height=\"180\">").arg(poster(320, 180))},
        {QStringLiteral("<video poster='data:'>"), QStringLiteral("<video %1>").arg(poster(640, 360))},
        {QStringLiteral("<video poster=data:, muted>"), QStringLiteral("<video %1 muted>").arg(poster(640, 360))},
        {QStringLiteral("<video poster=\"data:image/svg+xml,%3Csvg xmlns=%22x%22 width='0' height='200'%3E%3C/svg%3E\" autoplay>"),
         QStringLiteral("<video %1 autoplay>").arg(poster(640, 200))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SavedPageStyles::posterForVideoTag(c.tag), c.expected) << c.tag.toStdString();

    // Only opening tags are rewritten: the second one changes to lower case, while its closing tag
    // and the text in between stay as they were.
    const QString page = QStringLiteral("<p>a</p><video src=a.mp4><p>between</p><Video controls></Video>");
    EXPECT_EQ(SavedPageStyles::addVideoPlaceholderPosters(page),
              QStringLiteral("<p>a</p><video %1 src=a.mp4><p>between</p><video %1 controls></Video>").arg(poster(640, 360)));
    const QString noVideo = QStringLiteral("<p>no media</p>");
    EXPECT_EQ(SavedPageStyles::addVideoPlaceholderPosters(noVideo), noVideo);
}

// Covers the selector list as quoted source text and the style element made for the saved page.
TEST(AdSlotCollapse, SelectorLiteralAndStyle)
{
    // Switched off, the result is two quote characters, an empty string literal, and not an empty
    // QString.
    EXPECT_EQ(AdSlotCollapse::adSlotSelectorsLiteral(false), QStringLiteral("\"\""));
    const QString literal = AdSlotCollapse::adSlotSelectorsLiteral(true);
    EXPECT_TRUE(literal.startsWith(QLatin1String("'ins.adsbygoogle,.adsbygoogle-noablate,")));
    EXPECT_TRUE(literal.endsWith(QLatin1String(",.trc_related_container'")));
    // Strips the outer quotes and counts the selectors by comma. This works only while no selector
    // contains a comma itself, and the number has to follow when the list changes.
    EXPECT_EQ(literal.mid(1, literal.size() - 2).split(QLatin1Char(',')).size(), 19);

    const QString style = AdSlotCollapse::collapseStyleElement();
    // The style holds back at least this selector, which the literal does include, so the two
    // lists are not interchangeable.
    EXPECT_FALSE(style.contains(QLatin1String(".trc_related_container")));
    EXPECT_FALSE(style.contains(QLatin1Char('\n')));
    EXPECT_TRUE(style.startsWith(QLatin1String("<style id=\"pel-ad-collapse\">ins.adsbygoogle,")));
    EXPECT_TRUE(style.endsWith(QLatin1String("iframe[title*=\"Advertisement\" i]{display:none !important;height:0 !important;"
                                             "min-height:0 !important;margin:0 !important;padding:0 !important;}</style>")));

    struct Case {
        QString html;
        QString expected;
    };
    // The places are tried in this order: before the closing head tag, before the body tag, at the
    // very start. The tag found keeps its letter case, unlike with the animation fix.
    const Case cases[] = {
        {QStringLiteral("<html><head></HEAD><body>"), QStringLiteral("<html><head>%1</HEAD><body>").arg(style)},
        {QStringLiteral("<html><BODY class=\"x\">"), QStringLiteral("<html>%1<BODY class=\"x\">").arg(style)},
        {QStringLiteral("<p>fragment</p>"), style + QStringLiteral("<p>fragment</p>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AdSlotCollapse::injectAdSlotCollapseStyle(c.html, true), c.expected);
    EXPECT_EQ(AdSlotCollapse::injectAdSlotCollapseStyle(cases[0].html, false), cases[0].html);
    // Injecting does not look for an earlier block, so a second call adds a second one. A caller
    // that wants a single block has to call it once per page.
    const QString twice = AdSlotCollapse::injectAdSlotCollapseStyle(AdSlotCollapse::injectAdSlotCollapseStyle(cases[0].html, true), true);
    EXPECT_EQ(twice.count(QLatin1String("id=\"pel-ad-collapse\"")), 2);
}

// Both switches are on when nothing is stored. Only a stored false turns one off; the text "off"
// does not, so removeHiddenElements still reads as true.
TEST(AdSlotCollapse, SettingsReadAsTrueUnlessAStoredFalse)
{
    TempFolder folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    EXPECT_TRUE(AdSlotCollapse::collapseEmptyAdSlotsEnabled(settings));
    EXPECT_TRUE(AdSlotCollapse::removeHiddenElementsEnabled(settings));
    settings.setValue(QStringLiteral("collapseEmptyAdSlots"), false);
    settings.setValue(QStringLiteral("removeHiddenElements"), QStringLiteral("off"));
    // Has to come before the second Settings object opens the same file, because that object
    // should see what was stored and not what the first one holds in memory.
    settings.sync();
    Settings reread(folder.filePath(QStringLiteral("settings.ini")));
    EXPECT_FALSE(AdSlotCollapse::collapseEmptyAdSlotsEnabled(reread));
    EXPECT_TRUE(AdSlotCollapse::removeHiddenElementsEnabled(reread));
}
