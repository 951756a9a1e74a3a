// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlFrontier.h"

#include "CrawlTestSupport.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <thread>

namespace {

using CrawlTestSupport::FakeClock;

// One worker's call of next(), and when it returned on the fake clock.
struct Claim {
    // Stays false while next() is suspended, which is how a test tells a worker that still waits
    // from one that was sent home without a page.
    bool done = false;
    std::optional<CrawlFrontier::Page> page;
    // -1 until next() returns, so a claim still waiting can't be taken for one made at the clock's
    // start.
    qint64 at = -1;
};

// A QCoro task runs at once up to its first real suspension, so a claim that need not wait is
// already done when start() returns. The coroutine keeps only references, so the frontier, the
// clock and `out` must outlive its wait.
QCoro::Task<> claim(CrawlFrontier &frontier, FakeClock &clock, Claim &out)
{
    out.page = co_await frontier.next();
    out.at = clock.nowMs();
    out.done = true;
}

QUrl url(const QString &text)
{
    return QUrl(text);
}

class CrawlFrontierTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::vector<QCoro::Task<>> tasks;

    // Each claim sits in its own heap block because the waiting coroutine and the test both hold
    // references to it; those stay valid when a later start() makes the vector grow.
    Claim &start(CrawlFrontier &frontier)
    {
        claims.push_back(std::make_unique<Claim>());
        tasks.push_back(claim(frontier, *clock, *claims.back()));
        return *claims.back();
    }
    std::vector<std::unique_ptr<Claim>> claims;
};

} // namespace

// Limits of 0 and -5 both become 1 and a delay of -100 becomes 0. The second address is still
// queued when the second worker asks, so it is the limit, not an empty queue, that ends that
// worker.
TEST_F(CrawlFrontierTest, PageLimitBelowOneMeansOnePage)
{
    for (qint64 limit : { 0, -5 }) {
        CrawlFrontier frontier(limit, -100, clock);
        EXPECT_EQ(frontier.maxPages(), 1);
        EXPECT_EQ(frontier.politenessDelayMs(), 0);
        frontier.enqueue(url(u"https://a.com/1"_qs), 0);
        frontier.enqueue(url(u"https://a.com/2"_qs), 0);
        Claim &first = start(frontier);
        ASSERT_TRUE(first.done);
        ASSERT_TRUE(first.page.has_value());
        frontier.finishTask();
        Claim &second = start(frontier);
        ASSERT_TRUE(second.done);
        EXPECT_FALSE(second.page.has_value());
    }
}

// Scheme and fragment don't make an address new: http and https forms of one address are the same
// entry. What is handed out is the address as first queued, port included, not its normal form.
TEST_F(CrawlFrontierTest, VisitedSetUsesTheNormalFormAndHandsOutTheGivenAddress)
{
    CrawlFrontier frontier(10, 0, clock);
    EXPECT_TRUE(frontier.enqueue(url(u"http://a.com:8080/x"_qs), 0));
    EXPECT_FALSE(frontier.enqueue(url(u"http://a.com:8080/x"_qs), 1));
    EXPECT_FALSE(frontier.enqueue(url(u"HTTPS://A.com:8080/x#frag"_qs), 1));
    Claim &got = start(frontier);
    ASSERT_TRUE(got.page.has_value());
    EXPECT_EQ(got.page->url, url(u"http://a.com:8080/x"_qs));
    // Being handed out does not free an address: it stays in the visited set after it has left the
    // queue.
    EXPECT_FALSE(frontier.enqueue(url(u"http://a.com:8080/x"_qs), 1));

    // claimVisited() and enqueue() share one set, in both directions: an address claimed here can
    // no longer be queued, and one queued earlier can no longer be claimed.
    EXPECT_TRUE(frontier.claimVisited(url(u"http://a.com/final"_qs)));
    EXPECT_FALSE(frontier.claimVisited(url(u"https://a.com/final"_qs)));
    EXPECT_FALSE(frontier.enqueue(url(u"http://a.com/final"_qs), 1));
    EXPECT_FALSE(frontier.claimVisited(url(u"http://a.com:8080/x"_qs)));
}

// The bound is twice the pages still to hand out, plus 8. With a limit of 10 and none handed out
// that is 2 × 10 + 8 = 28, so addresses 0 to 27 fit and the next is refused.
TEST_F(CrawlFrontierTest, QueueBoundFollowsTheRemainingPages)
{
    CrawlFrontier frontier(10, 0, clock);
    for (int i = 0; i < 28; ++i)
        ASSERT_TRUE(frontier.enqueue(url(u"https://a.com/%1"_qs.arg(i)), 1));
    EXPECT_FALSE(frontier.enqueue(url(u"https://a.com/late"_qs), 1));
    // Each page handed out shrinks the room by two and the queue by one.
    start(frontier);
    // One page out leaves 9, so the bound is now 2 × 9 + 8 = 26 while 27 wait: the queue may stand
    // above its bound, it just takes nothing more.
    EXPECT_EQ(frontier.queuedCount(), 27);
    EXPECT_FALSE(frontier.enqueue(url(u"https://a.com/late2"_qs), 1));
    // A refused address is not remembered as visited.
    EXPECT_TRUE(frontier.claimVisited(url(u"https://a.com/late"_qs)));

    CrawlFrontier partly(10, 0, clock);
    for (int i = 0; i < 20; ++i)
        partly.enqueue(url(u"https://a.com/%1"_qs.arg(i)), 1);
    for (int i = 0; i < 3; ++i)
        start(partly);
    // 17 wait, room for 2 × 7 + 8 = 22.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(partly.enqueue(url(u"https://b.com/%1"_qs.arg(i)), 1));
    EXPECT_FALSE(partly.enqueue(url(u"https://b.com/full"_qs), 1));
}

// The slot belongs to the host name alone: port 81 and the capital A share a.com's, so its three
// pages go out at t0, t0 + 500 and t0 + 1000, while b.com starts at t0.
TEST_F(CrawlFrontierTest, PolitenessSpacesOneHostAndLeavesOthersAlone)
{
    CrawlFrontier frontier(10, 500, clock);
    const qint64 t0 = clock->nowMs();
    for (const QString &path :
        { u"http://a.com/1"_qs, u"http://a.com:81/2"_qs, u"http://A.com/3"_qs, u"http://b.com/1"_qs })
        frontier.enqueue(url(path), 0);
    Claim &a1 = start(frontier);
    Claim &a2 = start(frontier);
    Claim &a3 = start(frontier);
    Claim &b1 = start(frontier);
    EXPECT_TRUE(a1.done);
    EXPECT_EQ(a1.at, t0);
    EXPECT_TRUE(b1.done);
    EXPECT_EQ(b1.at, t0);
    EXPECT_FALSE(a2.done);
    clock->advance(499);
    EXPECT_FALSE(a2.done);
    // The clock now stands at t0 + 1499, past both slots, yet each claim notes its own due time,
    // because the fake clock wakes sleepers at the moment they asked for.
    clock->advance(1000);
    EXPECT_EQ(a2.at, t0 + 500);
    EXPECT_EQ(a3.at, t0 + 1000);
    EXPECT_EQ(a3.page->url, url(u"http://A.com/3"_qs));
    EXPECT_EQ(frontier.dispatchedCount(), 4);
    EXPECT_EQ(frontier.hostSlotCount(), 2);
}

// Without a delay there is nothing to space, so two pages of one host go out together and no entry
// is kept for the host.
TEST_F(CrawlFrontierTest, NoDelayKeepsNoHostSlots)
{
    CrawlFrontier frontier(10, 0, clock);
    frontier.enqueue(url(u"http://a.com/1"_qs), 0);
    frontier.enqueue(url(u"http://a.com/2"_qs), 0);
    EXPECT_TRUE(start(frontier).done);
    EXPECT_TRUE(start(frontier).done);
    EXPECT_EQ(frontier.hostSlotCount(), 0);
}

// A page counts against the limit as soon as a worker takes it, before its politeness wait is
// over. If it counted only on waking, the third worker would also get a page and the crawl would
// exceed its limit of 2.
TEST_F(CrawlFrontierTest, LimitHoldsWhileWorkersWaitForTheirSlot)
{
    CrawlFrontier frontier(2, 500, clock);
    for (int i = 0; i < 4; ++i)
        frontier.enqueue(url(u"http://a.com/%1"_qs.arg(i)), 0);
    Claim &first = start(frontier);
    Claim &second = start(frontier);
    Claim &third = start(frontier);
    EXPECT_TRUE(first.page.has_value());
    EXPECT_FALSE(second.done);
    EXPECT_TRUE(third.done);
    EXPECT_FALSE(third.page.has_value());
    clock->advance(500);
    EXPECT_TRUE(second.page.has_value());
    EXPECT_EQ(frontier.dispatchedCount(), 2);
}

// An empty queue does not end a worker while pages are in flight, since those may still queue
// links. Only an empty queue with nothing in flight does.
TEST_F(CrawlFrontierTest, EmptyQueueWaitsForPagesInFlight)
{
    CrawlFrontier frontier(10, 0, clock);
    frontier.enqueue(url(u"http://a.com/1"_qs), 0);
    EXPECT_TRUE(start(frontier).page.has_value());
    Claim &waiting = start(frontier);
    EXPECT_FALSE(waiting.done);
    clock->advance(250);
    EXPECT_FALSE(waiting.done);
    // The page queued is handed out at once, without a poll of the clock.
    frontier.enqueue(url(u"http://a.com/2"_qs), 1);
    ASSERT_TRUE(waiting.done);
    EXPECT_EQ(waiting.page->url, url(u"http://a.com/2"_qs));
    EXPECT_EQ(waiting.page->depth, 1);
    EXPECT_EQ(clock->sleeping(), 0u);

    // Workers still waiting when the last page in flight finishes end then.
    Claim &idle = start(frontier);
    // Two pages are in flight, so the first call leaves one and the idle worker must go on
    // waiting; the second leaves none and ends it.
    frontier.finishTask();
    EXPECT_FALSE(idle.done);
    frontier.finishTask();
    ASSERT_TRUE(idle.done);
    EXPECT_FALSE(idle.page.has_value());
    // One finishTask() more than there were pages leaves the count at 0 instead of taking it to
    // -1.
    frontier.finishTask();
    EXPECT_EQ(frontier.inFlightCount(), 0);
    Claim &last = start(frontier);
    EXPECT_TRUE(last.done);
    EXPECT_FALSE(last.page.has_value());
}

// Pauses don't add up: two calls of pause() are undone by one resume(), which wakes the workers in
// the order they came. A resume() when nothing is paused changes nothing.
TEST_F(CrawlFrontierTest, PausedWorkersWakeOnResumeOrCancel)
{
    CrawlFrontier frontier(10, 0, clock);
    frontier.enqueue(url(u"http://a.com/1"_qs), 0);
    frontier.enqueue(url(u"http://a.com/2"_qs), 0);
    frontier.pause();
    frontier.pause();
    Claim &one = start(frontier);
    Claim &two = start(frontier);
    EXPECT_EQ(frontier.pauseWaiterCount(), 2u);
    EXPECT_FALSE(one.done || two.done);
    frontier.resume();
    EXPECT_TRUE(one.done && two.done);
    EXPECT_EQ(one.page->url, url(u"http://a.com/1"_qs));
    EXPECT_EQ(two.page->url, url(u"http://a.com/2"_qs));
    frontier.resume();

    frontier.enqueue(url(u"http://a.com/3"_qs), 0);
    frontier.pause();
    Claim &three = start(frontier);
    Claim &four = start(frontier);
    // Cancelling empties the queue before the paused workers could take from it, so not even the
    // first gets the page that was waiting. Later calls of next() end at once too.
    frontier.cancel();
    EXPECT_TRUE(three.done && four.done);
    EXPECT_FALSE(three.page.has_value());
    EXPECT_FALSE(four.page.has_value());
    EXPECT_EQ(frontier.queuedCount(), 0);
    EXPECT_EQ(frontier.pauseWaiterCount(), 0u);
    Claim &after = start(frontier);
    EXPECT_TRUE(after.done);
    EXPECT_FALSE(after.page.has_value());
}

// cancel() does not cut a politeness wait short. The worker wakes at its slot, 200 + 300 = 500 ms,
// finds the crawl cancelled and returns no page, and that page is not left in the count of those
// dispatched.
TEST_F(CrawlFrontierTest, CancelDuringPolitenessWaitDropsThePageAtItsSlot)
{
    CrawlFrontier frontier(10, 500, clock);
    frontier.enqueue(url(u"http://a.com/1"_qs), 0);
    frontier.enqueue(url(u"http://a.com/2"_qs), 0);
    EXPECT_TRUE(start(frontier).page.has_value());
    Claim &sleeping = start(frontier);
    clock->advance(200);
    frontier.cancel();
    EXPECT_FALSE(sleeping.done);
    clock->advance(300);
    EXPECT_TRUE(sleeping.done);
    EXPECT_FALSE(sleeping.page.has_value());
    EXPECT_EQ(frontier.dispatchedCount(), 1);
}

// The join proves that resume() has returned on the other thread, and still the worker waits: the
// wake-up is queued for the frontier's own thread and runs once that thread processes its events.
// Waiting coroutines are thus resumed on the thread that started them.
TEST_F(CrawlFrontierTest, ControlsFromAnotherThreadTakeEffectOnTheFrontiersThread)
{
    CrawlFrontier frontier(10, 0, clock);
    frontier.enqueue(url(u"http://a.com/1"_qs), 0);
    frontier.pause();
    Claim &waiting = start(frontier);
    std::thread([&] { frontier.resume(); }).join();
    EXPECT_FALSE(waiting.done);
    QCoreApplication::processEvents();
    EXPECT_TRUE(waiting.done);
}
