// SPDX-License-Identifier: AGPL-3.0-or-later
// The order the quick-capture window hands to the queue, built from its inputs,
// and the address rules its fields follow.
#include "Pellorin/capture/quick/QuickCaptureRequestBuilder.h"
#include "Pellorin/capture/quick/QuickCaptureState.h"

#include <gtest/gtest.h>

namespace {

namespace B = QuickCaptureRequestBuilder;

// Checks how the form's inputs become a CaptureRequest, and the address rules behind them, as
// plain function calls with no window, queue or library. Each request test fills a B::Input with a
// valid address plus the inputs it is about, passes it through this helper to B::build and
// compares the fields that come back. When build yields nothing, the helper records a failure and
// hands on a default request, so the remaining comparisons still run instead of reading an empty
// optional. The last test stands apart: it sets values on a QuickCaptureState and checks that
// reset clears them.
CaptureRequest built(const B::Input &input, const B::CollectionFolder &folder = {})
{
    const std::optional<CaptureRequest> request = B::build(input, folder);
    EXPECT_TRUE(request.has_value());
    return request.value_or(CaptureRequest{});
}

TEST(QuickCaptureRequest, FixedOptionsAndDefaultsOfAPlainAddress)
{
    B::Input input;
    // The blanks and the newline around the address have to go, the missing scheme becomes https,
    // and the query stays.
    input.urlInput = QStringLiteral("  example.com/read?id=3 \n");
    const CaptureRequest request = built(input);
    EXPECT_EQ(request.url, QUrl(QStringLiteral("https://example.com/read?id=3")));
    // Starting from the defaults and naming only these six fields lets the one comparison below
    // also catch an unexpected change to another option that the equality covers.
    CaptureOptions expected;
    expected.captureFullHTML = true;
    expected.timeout = 20;
    expected.singleFileCapture = true;
    expected.minifyHTML = true;
    expected.dynamicContentWaitTime = 8;
    expected.expandRedditComments = false;
    EXPECT_EQ(request.options, expected);
    // With no folder chosen the request still names one, "Inbox", whereas an unchosen collection
    // leaves its list empty.
    EXPECT_EQ(request.physicalFolderOverride, std::optional(QStringLiteral("Inbox")));
    EXPECT_TRUE(request.collections.isEmpty());
    EXPECT_TRUE(request.tags.isEmpty());
    EXPECT_FALSE(request.displayTitle || request.customTitle || request.crawlSessionID || request.replaceItemUUID);
    EXPECT_TRUE(request.smartCollectionIDs.isEmpty());

    // A scheme the user wrote is kept: http is not raised to https.
    input.urlInput = QStringLiteral("http://example.com/a");
    EXPECT_EQ(built(input).url, QUrl(QStringLiteral("http://example.com/a")));
}

TEST(QuickCaptureRequest, WaitTimeSettingBecomesSeconds)
{
    // Zero stands for "not set" and gives the default of 8. It is not pulled up to the lower bound
    // as -5 and 2 are, which both give 3. Values from 3 to 120 pass unchanged, and 300 comes down
    // to 120.
    const std::pair<int, qint64> cases[] = {{0, 8}, {2, 3}, {4, 4}, {300, 120}, {-5, 3}, {120, 120}};
    for (const auto &[setting, seconds] : cases) {
        B::Input input;
        input.urlInput = QStringLiteral("example.com");
        input.waitTimeSetting = setting;
        EXPECT_EQ(built(input).options.dynamicContentWaitTime, seconds) << setting;
    }
}

TEST(QuickCaptureRequest, SwitchesSliderTagsAndCollection)
{
    B::Input input;
    input.urlInput = QStringLiteral("example.com");
    input.useSavedCookies = true;
    input.saveJavaScript = true;
    input.removeImages = true;
    // The slider's fraction is cut off, not rounded: 150.7 gives 150, where rounding would give
    // 151.
    input.removeImagesMinSizeKB = 150.7;
    input.markdownOnly = true;
    // Split at commas, this yields blank pieces and "news" twice. Pieces are trimmed, blank ones
    // dropped and the repeat left out, while the space inside "long read" stays.
    input.tagsText = QStringLiteral(" news , ,long read,, \t,news ");
    input.selectedFolder = QStringLiteral("Work/Reports");
    input.selectedCollection = QStringLiteral("Reading/Later");
    // The callback turns the chosen collection into a full path, which is what the request
    // carries. The folder does not go through it and stays relative.
    const CaptureRequest request = built(input, [](const QString &path) {
        return std::optional(QStringLiteral("/lib/Collections/") + path);
    });
    EXPECT_TRUE(request.options.useBrowserCookies);
    EXPECT_TRUE(request.options.preserveScripts);
    EXPECT_TRUE(request.options.removeImages);
    EXPECT_EQ(request.options.removeImagesMinSizeKB, 150);
    EXPECT_TRUE(request.options.markdownOnly);
    EXPECT_EQ(request.tags, (QStringList{"news", "long read"}));
    EXPECT_EQ(request.physicalFolderOverride, std::optional(QStringLiteral("Work/Reports")));
    EXPECT_EQ(request.collections, QStringList{QStringLiteral("/lib/Collections/Reading/Later")});

    // Without a library the chosen collection is left out; the capture still goes ahead.
    EXPECT_TRUE(built(input, [](const QString &) { return std::optional<QString>(); }).collections.isEmpty());
}

TEST(QuickCaptureRequest, TitlesByWhoWroteThem)
{
    // A title the user edited fills both fields, one filled in by the program only the display
    // title. A title of blanks counts as none, even when marked as edited.
    struct Case {
        const char *title;
        bool edited;
        std::optional<QString> display;
        std::optional<QString> custom;
    } cases[] = {
        {"  My own  ", true, QStringLiteral("My own"), QStringLiteral("My own")},
        {"Filled in", false, QStringLiteral("Filled in"), std::nullopt},
        {" \n ", true, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        B::Input input;
        input.urlInput = QStringLiteral("example.com");
        input.titleInput = QString::fromUtf8(c.title);
        input.titleEdited = c.edited;
        const CaptureRequest request = built(input);
        EXPECT_EQ(request.displayTitle, c.display) << c.title;
        EXPECT_EQ(request.customTitle, c.custom) << c.title;
    }
}

TEST(QuickCaptureRequest, CommentOptionOnlyForTheDiscussionSite)
{
    // The first three rows show that a missing scheme and a subdomain still match the site. The
    // last two guard against plain text matching: a host that merely ends in the same letters, and
    // the site's name in another host's path.
    struct Case {
        const char *address;
        bool switchOn;
        bool onSite;
    } cases[] = {
        {"reddit.com/r/cpp/comments/1", true, true},
        {"https://old.reddit.com/r/cpp", true, true},
        {"https://www.reddit.com/r/cpp", false, true},
        {"notreddit.com/r/cpp", true, false},
        {"https://example.com/reddit.com", true, false},
    };
    for (const Case &c : cases) {
        B::Input input;
        input.urlInput = QString::fromLatin1(c.address);
        input.expandRedditComments = c.switchOn;
        EXPECT_EQ(B::isDiscussionSiteURL(input.urlInput), c.onSite) << c.address;
        // Present for every address: false is an answer, not a question left to the engine.
        EXPECT_EQ(built(input).options.expandRedditComments, std::optional(c.onSite && c.switchOn)) << c.address;
    }
}

TEST(QuickCaptureRequest, AddressRules)
{
    // One short of the limit, so the next character added is the 2000th.
    const QString a1999(1999, QLatin1Char('a'));
    const QString address = QStringLiteral("example.com/");
    EXPECT_FALSE(B::isValidURL(QString()));
    EXPECT_FALSE(B::isValidURL(QStringLiteral("   \n")));
    EXPECT_FALSE(B::isValidURL(QStringLiteral("not an address")));
    // The limit covers the whole address: 12 characters of "example.com/" plus 1988 of filler make
    // exactly 2000, which passes. One more fails.
    EXPECT_TRUE(B::isValidURL(address + QString(2000 - address.size(), QLatin1Char('x'))));
    EXPECT_FALSE(B::isValidURL(address + QString(2001 - address.size(), QLatin1Char('x'))));
    // Any scheme reads as an address here; the queue refuses what is not the web.
    EXPECT_EQ(B::normalizedURL(QStringLiteral("file:///etc/passwd")), QUrl(QStringLiteral("file:///etc/passwd")));

    // Pasted text is cut to 2000 characters, never inside a surrogate pair.
    EXPECT_EQ(B::limitedURLText(QString(2500, QLatin1Char('a'))).size(), 2000);
    // One character to the reader, but two QChars in a QString, which is what separates counting
    // characters from size().
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 1999 letters and the emoji are 2000 characters, though size() would say 2001. The emoji
    // therefore stays whole and only "tail" is cut.
    const QString cut = B::limitedURLText(a1999 + emoji + QStringLiteral("tail"));
    EXPECT_EQ(cut, a1999 + emoji);
    EXPECT_EQ(B::characterCount(cut), 2000);
    // Here "b" is the 2000th character, so the emoji after it goes entirely, with no half left
    // behind.
    EXPECT_EQ(B::limitedURLText(a1999 + QStringLiteral("b") + emoji), a1999 + QStringLiteral("b"));
}

TEST(QuickCaptureState, ResetReadsLikeNew)
{
    QuickCaptureState state;
    // The fields are given values first, as a fresh state would pass the check below even if reset
    // did nothing.
    state.setCapturing(true);
    state.setShowingDuplicateAlert(true);
    state.setPendingCaptureURL(QUrl(QStringLiteral("https://example.com")));
    state.setCaptureProgress(CaptureProgress{});
    state.setCaptureError(CaptureError(CaptureError::queueFull));
    state.reset();
    EXPECT_FALSE(state.isCapturing() || state.showingDuplicateAlert() || state.captureProgress()
                 || state.captureError() || state.completedItem() || state.existingDuplicateItem()
                 || state.pendingCaptureURL());
}

} // namespace
