// SPDX-License-Identifier: AGPL-3.0-or-later
// The outbox index answers as a scan of the whole outbox would, whatever
// was done to the outbox between two questions.
#include "Tarvane/engine/OutboxIndex.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The serial goes into both the operation id and the clock, so two entries for one subject still
// differ: serial 5 gives "op-5" at 1700000000005. Device, wall time and payload stay fixed, which
// leaves the subject as the part the index is asked about.
SyncState::OutboxEntry entry(int serial, const QString &subject)
{
    const QString deviceID = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    SyncOp op(QStringLiteral("op-%1").arg(serial), HLC { quint64(1'700'000'000'000) + quint64(serial), 0, deviceID },
        deviceID, SyncOp::Kind::itemUpsert, subject, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), "{}");
    return { op, std::nullopt };
}

// The reference answer: positions in ascending order, so the comparison below holds the index to
// that order too.
QList<qsizetype> scanned(const QList<SyncState::OutboxEntry> &outbox, const QString &subject)
{
    QList<qsizetype> places;
    for (qsizetype i = 0; i < outbox.size(); ++i) {
        if (outbox.at(i).op.subjectID == subject)
            places.append(i);
    }
    return places;
}

} // namespace

// One index lives through all 3000 steps and is never told of a change. It sees the outbox only
// when asked, so it has to notice by itself that its last answer has gone stale.
TEST(OutboxIndex, AnswersAsAScanWouldThroughEveryKindOfChange)
{
    enum class Change { append, removeSome, removeFirst, removeLast, replace, clear };
    // A fixed seed repeats the same sequence in each run, so a failing step number can be
    // reproduced.
    QRandomGenerator random(69);
    QList<SyncState::OutboxEntry> outbox;
    OutboxIndex index;
    int serial = 0;
    const QStringList subjects { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") };
    for (int step = 0; step < 3000; ++step) {
        const int roll = random.bounded(100);
        const Change change = roll < 70 ? Change::append
            : roll < 82              ? Change::removeSome
            : roll < 88              ? Change::removeFirst
            : roll < 94              ? Change::removeLast
            : roll < 98              ? Change::replace
                                     : Change::clear;
        switch (change) {
        case Change::append:
            outbox.append(entry(++serial, subjects.at(random.bounded(subjects.size()))));
            break;
        case Change::removeSome:
            outbox.removeIf([&](const SyncState::OutboxEntry &) { return random.bounded(3) == 0; });
            break;
        case Change::removeFirst:
            // The outbox may be empty here, at the start or after a clear, and Qt requires a
            // non-empty list for this call.
            if (!outbox.isEmpty())
                outbox.removeFirst();
            break;
        case Change::removeLast:
            if (!outbox.isEmpty())
                outbox.removeLast();
            break;
        case Change::replace: {
            // What a load or a compaction leaves: other entries, some old ones kept.
            QList<SyncState::OutboxEntry> other;
            for (const auto &kept : std::as_const(outbox)) {
                if (random.bounded(2) == 0)
                    other.append(kept);
            }
            other.append(entry(++serial, subjects.at(random.bounded(subjects.size()))));
            // The length may stay the same: two entries that keep one and gain one are still two,
            // though their contents differ.
            outbox = other;
            break;
        }
        case Change::clear:
            outbox.clear();
            break;
        }
        // Not asked after every change: changes pile up between questions.
        if (random.bounded(3) != 0)
            continue;
        for (const QString &subject : subjects)
            ASSERT_EQ(index.places(outbox, subject), scanned(outbox, subject)) << "step " << step << " " << subject.toStdString();
        // No entry carries this subject, so the answer must be empty even when the outbox is not.
        ASSERT_TRUE(index.places(outbox, QStringLiteral("none")).isEmpty());
    }
}
