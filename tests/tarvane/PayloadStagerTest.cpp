// SPDX-License-Identifier: AGPL-3.0-or-later
// Staging payloads ahead of the apply: every job once, handed over in the
// order asked, never more than a few ahead, and nothing staged is kept
// unless it was taken.
#include "Tarvane/engine/PayloadStager.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// Records what the stager does with its jobs, from any thread.
struct Record {
    std::mutex mutex;
    QList<qsizetype> staged;
    QList<qsizetype> discarded;
    std::atomic<qsizetype> taken { 0 };
    std::atomic<qsizetype> mostAhead { 0 };

    PayloadStager::Stage stage(std::function<std::optional<QString>(qsizetype, std::stop_token)> result = {})
    {
        return [this, result](qsizetype index, std::stop_token stop) -> std::optional<QString> {
            {
                std::lock_guard lock(mutex);
                staged.append(index);
                const qsizetype ahead = staged.size() - taken;
                mostAhead = std::max<qsizetype>(mostAhead, ahead);
            }
            return result ? result(index, stop) : std::nullopt;
        };
    }
    PayloadStager::Discard discard()
    {
        return [this](qsizetype index) {
            std::lock_guard lock(mutex);
            discarded.append(index);
        };
    }
};

std::vector<PayloadStager::Job> jobs(qsizetype count, qint64 byteSize = 1000, qsizetype step = 1)
{
    std::vector<PayloadStager::Job> made;
    for (qsizetype n = 0; n < count; ++n)
        made.push_back({ n * step, byteSize });
    return made;
}

QSet<qsizetype> asSet(const QList<qsizetype> &list)
{
    return QSet<qsizetype>(list.begin(), list.end());
}

} // namespace

TEST(PayloadStager, EveryJobIsStagedOnceHandedOverInOrderAndFewAreStagedAhead)
{
    struct Case {
        const char *label;
        qint64 byteSize;
        qsizetype mostAhead; // staged and not yet taken, at most
    };
    // Three threads: six small archives ahead at most; archives of 200 MiB
    // one at a time, past the bytes the staging folder may hold ahead.
    for (const Case &c : { Case { "small archives", 1000, 6 }, Case { "large archives", qint64(200) << 20, 1 } }) {
        SCOPED_TRACE(c.label);
        Record record;
        {
            PayloadStager stager(jobs(40, c.byteSize, 2), record.stage([](qsizetype index, std::stop_token) {
                return index == 14 ? std::optional<QString>(QStringLiteral("damaged")) : std::nullopt;
            }),
                record.discard(), 3);
            EXPECT_FALSE(stager.has(1)) << "only the jobs given are staged";
            for (qsizetype index = 0; index < 80; index += 2) {
                ASSERT_TRUE(stager.has(index));
                ++record.taken; // before the take: a job may start as soon as it returns
                EXPECT_EQ(stager.take(index), index == 14 ? std::optional<QString>(QStringLiteral("damaged")) : std::nullopt)
                    << index;
                EXPECT_FALSE(stager.has(index));
            }
        }
        ASSERT_EQ(record.staged.size(), 40);
        EXPECT_EQ(asSet(record.staged).size(), 40);
        EXPECT_TRUE(record.discarded.isEmpty()) << "every staged job was taken";
        EXPECT_LE(record.mostAhead, c.mostAhead);
    }
}

TEST(PayloadStager, JobsPassedOverOrNeverTakenAreDiscardedAndOnlyThose)
{
    Record record;
    {
        PayloadStager stager(jobs(12), record.stage(), record.discard(), 2);
        ++record.taken;
        EXPECT_EQ(stager.take(3), std::nullopt);
        EXPECT_FALSE(stager.has(1)) << "passed over";
        ++record.taken;
        EXPECT_EQ(stager.take(5), std::nullopt);
    }
    const QSet<qsizetype> staged = asSet(record.staged);
    const QSet<qsizetype> discarded = asSet(record.discarded);
    EXPECT_EQ(record.discarded.size(), discarded.size()) << "each once";
    EXPECT_TRUE(staged.contains(QSet<qsizetype> { 3, 5 }));
    EXPECT_EQ(discarded, staged - QSet<qsizetype>({ 3, 5 }));
}

TEST(PayloadStager, AStoppedStagerStagesAJobItIsAskedForOnTheCallersThread)
{
    Record record;
    std::stop_source stop;
    stop.request_stop();
    std::thread::id stagedOn;
    {
        PayloadStager stager(jobs(4), record.stage([&](qsizetype, std::stop_token token) -> std::optional<QString> {
            stagedOn = std::this_thread::get_id();
            if (token.stop_requested())
                return QStringLiteral("cancelled");
            return std::nullopt;
        }),
            record.discard(), 2, stop.get_token());
        EXPECT_EQ(stager.take(1), QStringLiteral("cancelled"));
        EXPECT_EQ(stagedOn, std::this_thread::get_id());
    }
    EXPECT_EQ(record.staged, (QList<qsizetype> { 1 }));
    EXPECT_TRUE(record.discarded.isEmpty());
}
