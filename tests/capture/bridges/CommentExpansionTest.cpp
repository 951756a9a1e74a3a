// SPDX-License-Identifier: AGPL-3.0-or-later
// Comment expansion on a fixture thread in real headless Chromium.
#include "BridgeTestSupport.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/pagesteps/RedditExpandScripts.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {


// Runs the Reddit comment expansion on a fixture thread and checks what it clicked, what it opened
// and when it stopped. The query given to load() selects how many loaders the thread has and how
// they react to a click. expand() runs the whole loop of passes, while one test evaluates the
// script of a single pass to see the counters it returns. Results come from the page's click
// counters and DOM attributes, and from the summary line that the base fixture collects in trace.
// The last test checks the numeric and host rules without a page.
class CommentExpansionTest : public BridgePageTest
{
protected:
    void load(const QString &query)
    {
        // As a capture's page: watching its network, as the waits between passes do.
        OffscreenPage::Options options = livePage();
        options.watchNetwork = true;
        page = std::make_unique<OffscreenPage>(options);
        ASSERT_TRUE(awaitTask(page->navigate(server->url(QStringLiteral("/comments.html?") + query))).value_or(OffscreenPage::Done(false)));
    }
    QJsonValue eval(const QString &script)
    {
        const auto value = awaitTask(page->evaluate(script));
        // This check matters because the null value returned on failure reads as 0, which would
        // satisfy the tests that expect zero clicks.
        EXPECT_TRUE(value && *value) << script.toStdString();
        return value && *value ? value->value() : QJsonValue();
    }
    void expand(int waitBase = 0)
    {
        // An ASSERT here leaves only this helper, so the test body still runs on after a failure.
        // The 60 s wait is well above the largest budget of 45 s.
        ASSERT_TRUE(awaitDone(RedditCommentExpansion::expandRedditComments(page.get(), waitBase, QStringLiteral("REQ-2")), 60000));
    }

    std::unique_ptr<OffscreenPage> page;
};

TEST_F(CommentExpansionTest, QuietThreadEndsAfterTwoIdlePasses)
{
    load(QStringLiteral("loaders=0"));
    QElapsedTimer clock;
    clock.start();
    expand();
    // Far below the 16 s budget, so the loop must have ended because it was idle and not because
    // time ran out. One pass opens the fold and two find nothing, which makes rounds=3.
    EXPECT_LT(clock.elapsed(), 6000);
    ASSERT_EQ(trace.size(), 1);
    // The shadow fold of a comment opens (one expansion); the document's own fold does not.
    EXPECT_TRUE(trace[0].endsWith(QStringLiteral("Reddit expansion: rounds=3, expanded=1, loadersClicked=0, budget=16s"))) << trace[0].toStdString();
    EXPECT_EQ(eval(QStringLiteral("document.documentElement.getAttribute('data-pel-reddit-expanded')")).toString(), QStringLiteral("1"));
    // A document query does not reach into a shadow root, so the fold has to be looked up through
    // its host.
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('host').shadowRoot.getElementById('inner').open")).toBool(), true);
    EXPECT_EQ(eval(QStringLiteral("document.getElementById('plain-details').open")).toBool(), false);
    EXPECT_EQ(eval(QStringLiteral("window.clicks.outside + window.clicks.real")).toInt(), 0) << "no clicks outside the thread or on real links";
}

TEST_F(CommentExpansionTest, OnePassOpensCollapsedCommentsAndHonoursThePassLimit)
{
    load(QStringLiteral("collapsed=1&loaders=30&mode=stuck"));
    const QJsonObject pass = eval(RedditExpandScripts::expansionScript(25)).toObject();
    EXPECT_EQ(pass.value(QStringLiteral("expanded")).toInt(), 3) << "two comments and the shadow fold";
    EXPECT_EQ(pass.value(QStringLiteral("clicked")).toInt(), 25);
    // In stuck mode the 30 loaders stay in place, and the count covers those this pass did not
    // click: 30 - 25 = 5. The second pass below clicks 5 and therefore reports 25.
    EXPECT_EQ(pass.value(QStringLiteral("remainingLoaders")).toInt(), 5);
    EXPECT_EQ(pass.value(QStringLiteral("remainingCollapsed")).toInt(), 0);
    EXPECT_EQ(eval(QStringLiteral("document.querySelector('.loader').getAttribute('data-pel-clicks')")).toString(), QStringLiteral("1"));
    // The attribute is set on the clicked loader itself, so the next pass can see it in the DOM.
    EXPECT_FALSE(eval(QStringLiteral("document.querySelector('.loader').getAttribute('data-pel-clicked')")).toString().isEmpty());
    // Right away again: the clicked ones cool down, the other five are clicked.
    const QJsonObject again = eval(RedditExpandScripts::expansionScript(25)).toObject();
    EXPECT_EQ(again.value(QStringLiteral("clicked")).toInt(), 5);
    EXPECT_EQ(again.value(QStringLiteral("remainingLoaders")).toInt(), 25);
    EXPECT_EQ(eval(QStringLiteral("window.clicks.outside + window.clicks.real")).toInt(), 0);
}

TEST_F(CommentExpansionTest, StuckLoaderIsClickedTwiceThenGivenUp)
{
    load(QStringLiteral("loaders=1&mode=stuck"));
    expand();
    // The page's own counter and the attribute on the loader must agree, so no click is lost or
    // counted twice.
    EXPECT_EQ(eval(QStringLiteral("window.clicks.loaders")).toInt(), 2);
    EXPECT_EQ(eval(QStringLiteral("document.querySelector('.loader').getAttribute('data-pel-clicks')")).toString(), QStringLiteral("2"));
    ASSERT_EQ(trace.size(), 1);
    EXPECT_TRUE(trace[0].contains(QStringLiteral("expanded=1, loadersClicked=2, budget=16s"))) << trace[0].toStdString();
}

TEST_F(CommentExpansionTest, RepliesALoaderFetchesSlowlyAreWaitedFor)
{
    // The loaders vanish when clicked and their replies come well after the
    // page has stopped changing: the answers the clicks asked for are awaited.
    FixtureServer::Response replies{200, "late reply", "text/plain"};
    // The suite shares one server, so the slow answer is registered before this page is loaded and
    // can ask for it.
    replies.delayMs = 1500;
    server->respond("/replies.txt", replies);
    load(QStringLiteral("loaders=2&mode=fetch"));
    expand();
    EXPECT_EQ(eval(QStringLiteral("window.clicks.loaders")).toInt(), 2);
    // Both replies are in the document by the time expand() returns, which is the proof that it
    // waited for them.
    EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('shreddit-comment.loaded').length")).toInt(), 2);
    ASSERT_EQ(trace.size(), 1);
    EXPECT_TRUE(trace[0].contains(QStringLiteral("loadersClicked=2,"))) << trace[0].toStdString();
}

TEST_F(CommentExpansionTest, EndlessLoadersStopAtTheTotalCap)
{
    load(QStringLiteral("loaders=30&mode=endless"));
    expand();
    // With full passes, four of 25 make 100, then the limit shrinks to 20 and the total ends at
    // exactly 120.
    EXPECT_EQ(eval(QStringLiteral("window.clicks.loaders")).toInt(), 120);
    ASSERT_EQ(trace.size(), 1);
    EXPECT_TRUE(trace[0].contains(QStringLiteral("loadersClicked=120 (cap reached), budget=16s"))) << trace[0].toStdString();
}

TEST(CommentExpansionRules, BudgetsLimitsAndHosts)
{
    // The pairs fit twice the wait base, held between 16 and 45: 8 gives 16, 10 gives 20, and 23
    // would give 46 but is cut to 45.
    for (const auto &[waitBase, seconds] : {std::pair{0, 16}, {8, 16}, {10, 20}, {23, 45}, {100, 45}})
        EXPECT_EQ(RedditCommentExpansion::budgetSeconds(waitBase), seconds);
    // A pass may click 25 or whatever is left of 120, whichever is less: 95 leaves 25, 100 leaves
    // 20, and 130 gives 0 rather than a negative limit.
    for (const auto &[total, limit] : {std::pair{0, 25}, {95, 25}, {100, 20}, {119, 1}, {120, 0}, {130, 0}})
        EXPECT_EQ(RedditCommentExpansion::nextClickLimit(total), limit);
    EXPECT_TRUE(RedditExpandScripts::isDiscussionHost(QStringLiteral("www.Reddit.com")));
    EXPECT_TRUE(RedditExpandScripts::isDiscussionHost(QStringLiteral("reddit.com")));
    // Ends in "reddit.com" but has no dot before it, so a plain suffix comparison would wrongly
    // accept it.
    EXPECT_FALSE(RedditExpandScripts::isDiscussionHost(QStringLiteral("notreddit.com")));
    EXPECT_TRUE(RedditExpandScripts::expansionScript(7).contains(QStringLiteral("const MAX_CLICKS = 7;")));
}

} // namespace
