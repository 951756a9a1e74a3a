// SPDX-License-Identifier: AGPL-3.0-or-later
// The scan's page bodies kept on disk for the download: read back whole,
// handed out once, refused past the limit, written from many threads.
#include "Pellorin/crawler/CrawlBodyCache.h"

#include "QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

CrawlResponse responseWith(const QUrl &url, QByteArray body)
{
    CrawlResponse response;
    response.requestedURL = url;
    response.finalURL = url.resolved(QUrl(u"final"_qs));
    response.statusCode = 203;
    response.contentType = "text/html; charset=utf-8";
    response.redirectedFrom = { url, url.resolved(QUrl(u"hop"_qs)) };
    response.body = std::move(body);
    return response;
}

QByteArray binary(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed) & 0xff);
    return bytes;
}

} // namespace

TEST(CrawlBodyCache, KeepsResponsesOnDiskHandsEachOutOnceAndStopsAtItsLimit)
{
    QTemporaryDir folder;
    CrawlBodyCache cache(folder.path(), 3 * 1024 * 1024);
    // Nothing named is left in the folder while the bodies are kept.
    const QList<QByteArray> bodies { QByteArray(), binary(1, 7), binary(2 * 1024 * 1024 + 3, 9) };
    for (qsizetype i = 0; i < bodies.size(); ++i)
        ASSERT_TRUE(cache.put(QUrl(u"http://127.0.0.1/p%1.html#frag"_qs.arg(i)), responseWith(QUrl(u"http://127.0.0.1/p%1.html"_qs.arg(i)), bodies[i])));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(cache.count(), 3);
    // Past the limit: not kept, the page is fetched again.
    EXPECT_FALSE(cache.put(QUrl(u"http://127.0.0.1/big.html"_qs), responseWith(QUrl(u"http://127.0.0.1/big.html"_qs), binary(1024 * 1024, 1))));
    EXPECT_FALSE(cache.take(QUrl(u"http://127.0.0.1/big.html"_qs)));

    for (qsizetype i = 0; i < bodies.size(); ++i) {
        const QUrl url(u"http://127.0.0.1/p%1.html"_qs.arg(i));
        const auto taken = cache.take(url);
        ASSERT_TRUE(taken) << i;
        const CrawlResponse expected = responseWith(url, bodies[i]);
        EXPECT_EQ(taken->body, expected.body) << i;
        EXPECT_EQ(taken->finalURL, expected.finalURL);
        EXPECT_EQ(taken->statusCode, 203);
        EXPECT_EQ(taken->contentType, expected.contentType);
        EXPECT_EQ(taken->redirectedFrom, expected.redirectedFrom);
        EXPECT_FALSE(cache.take(url)) << "handed out twice: " << i;
    }
    EXPECT_EQ(cache.count(), 0);
}

// Small bodies are written to disk together; each comes back whole whether
// it is taken while still gathered, after it was written, or beside a large
// body that is written on its own.
TEST(CrawlBodyCache, BodiesComeBackWholeBeforeAndAfterTheyAreWrittenTogether)
{
    QTemporaryDir folder;
    CrawlBodyCache cache(folder.path());
    const qint64 small = CrawlBodyCache::smallBodyBytes - 7;
    const qint64 batch = CrawlBodyCache::gatheredBytes / small + 1;
    // Small bodies, empty ones and larger ones between them, past two batches.
    QList<qint64> sizes { small, 0, small, CrawlBodyCache::smallBodyBytes, small, 1 };
    for (qint64 i = 0; i < 2 * batch; ++i)
        sizes << (i == batch ? CrawlBodyCache::gatheredBytes + 5 : small - i);
    const auto urlOf = [](qsizetype i) { return QUrl(u"http://127.0.0.1/g%1.html"_qs.arg(i)); };
    QList<qsizetype> pending;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        ASSERT_TRUE(cache.put(urlOf(i), responseWith(urlOf(i), binary(sizes[i], int(i)))));
        pending.append(i);
        // Every third page is taken at once, the rest at the end.
        if (i % 3 == 2) {
            const auto taken = cache.take(urlOf(i));
            ASSERT_TRUE(taken) << i;
            EXPECT_EQ(taken->body, binary(sizes[i], int(i))) << i;
            pending.removeOne(i);
        }
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    for (qsizetype i : pending) {
        const auto taken = cache.take(urlOf(i));
        ASSERT_TRUE(taken) << i;
        EXPECT_EQ(taken->body, binary(sizes[i], int(i))) << i;
        EXPECT_EQ(taken->redirectedFrom, responseWith(urlOf(i), {}).redirectedFrom) << i;
    }
    EXPECT_EQ(cache.count(), 0);
}

TEST(CrawlBodyCache, ManyThreadsKeepTheirOwnBodies)
{
    QTemporaryDir folder;
    CrawlBodyCache cache(folder.path());
    constexpr int threads = 8;
    constexpr int each = 50;
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&cache, t] {
            for (int i = 0; i < each; ++i) {
                const QUrl url(u"http://127.0.0.1/%1/%2"_qs.arg(t).arg(i));
                cache.put(url, responseWith(url, binary(1000 + t * each + i, t * each + i)));
            }
        }));
        workers.back()->start();
    }
    for (auto &worker : workers)
        worker->wait();
    ASSERT_EQ(cache.count(), threads * each);
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < each; ++i) {
            const auto taken = cache.take(QUrl(u"http://127.0.0.1/%1/%2"_qs.arg(t).arg(i)));
            ASSERT_TRUE(taken);
            ASSERT_EQ(taken->body, binary(1000 + t * each + i, t * each + i)) << t << ' ' << i;
        }
    }
}
