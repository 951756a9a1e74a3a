// SPDX-License-Identifier: AGPL-3.0-or-later
// Kills a device's engine (a child program) with SIGKILL at many points of
// recording and publishing, restarts it until its push completes, and checks
// that nothing a returned record promised is lost or damaged.
#include "PublishCrashChanges.h"

#include "Tarvane/journal/SyncState.h"
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "Tarvane/packaging/ItemPackager.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace {

// What the child said about one finished record: the operation file's name and its exact bytes,
// kept so that the journal can be compared with them at the end.
struct Recorded {
    QString opName;
    QByteArray encoded;
};

// An empty `failure` means the run went as planned. `killed` and `pushed` can both be true, when
// the child prints PUSHED and the kill lands before its end is noticed.
struct RunResult {
    bool killed = false;
    bool pushed = false;
    QMap<int, Recorded> recorded;
    // Indexes the child reported without a name or bytes. They leave the list of changes still to
    // do, but there is nothing to compare byte for byte later.
    QSet<int> echoed;
    QString failure;
};

// The paths stay the same over the restarts of one scenario, so a new child finds the journal,
// state file and staging folder just as the killed one left them.
struct Scenario {
    QString root;
    QString stateFile;
    QString staging;
    QString items;
};

// Runs the child once. With a hold point it is killed when it announces the
// point; with `killAfter` when that time has passed; else it runs to its end.
RunResult runChild(const Scenario &scenario, const QString &hold, std::optional<int> killAfterMs,
    const QList<int> &indexes, bool bulk)
{
    QStringList list;
    // The indexes travel as one comma-separated argument. With none left it is an empty argument,
    // which still holds its place before "bulk" or "single".
    for (int index : indexes)
        list.append(QString::number(index));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TARVANE_PUBLISH_CHILD),
        { scenario.root, scenario.stateFile, scenario.staging, scenario.items, hold, list.join(QLatin1Char(',')),
            bulk ? QStringLiteral("bulk") : QStringLiteral("single") });
    RunResult result;
    if (!child.waitForStarted(10'000)) {
        result.failure = QStringLiteral("the child did not start");
        return result;
    }
    const QDeadlineTimer overall(30'000);
    const QDeadlineTimer killAt = killAfterMs ? QDeadlineTimer(*killAfterMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    QByteArray pending;
    bool holding = false;
    // Parses whole lines and leaves an unfinished tail in `pending` for the next read. A RECORDED
    // line must have four words: the tag, the index, the name and the bytes in base64.
    const auto takeLines = [&] {
        pending += child.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            if (words.first() == "RECORDED" && words.size() == 4)
                result.recorded.insert(words.at(1).toInt(),
                    Recorded { QString::fromUtf8(words.at(2)), QByteArray::fromBase64(words.at(3)) });
            else if (words.first() == "ECHO")
                result.echoed.insert(words.at(1).toInt());
            else if (words.first() == "HOLD")
                holding = true;
            else if (words.first() == "PUSHED")
                result.pushed = true;
            else if (words.first() == "FAILED")
                result.failure = QString::fromUtf8(pending.left(end));
        }
    };
    while (child.state() != QProcess::NotRunning) {
        const qint64 wait = std::min(overall.remainingTime(), killAt.remainingTime());
        child.waitForReadyRead(static_cast<int>(std::max<qint64>(wait, 0)));
        takeLines();
        // This test comes before the overall deadline, so a run that meets both counts as killed
        // and not as failed.
        if (holding || killAt.hasExpired()) {
            child.kill();
            child.waitForFinished(10'000);
            result.killed = true;
            // Whatever reached the pipe before the kill counts; a torn last
            // line does not.
            takeLines();
            return result;
        }
        if (overall.hasExpired()) {
            child.kill();
            child.waitForFinished(10'000);
            result.failure = QStringLiteral("the child neither finished nor reached its hold point");
            return result;
        }
    }
    // The child may have written between the last read and its exit, so the pipe is drained once
    // more before the result is judged.
    takeLines();
    // A crash of its own or a nonzero exit code takes back an earlier PUSHED, so the caller does
    // not accept a run that broke after its push.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        if (result.failure.isEmpty())
            result.failure = QStringLiteral("the child ended with %1").arg(child.exitCode());
        result.pushed = false;
    }
    return result;
}

} // namespace

// Each seed builds one fresh scenario, kills its child up to three times at drawn points and then
// lets it finish. `remaining` holds the changes no run has reported yet, `recorded` what was
// reported over the runs. Only after a completed push are the journal, the archives and the local
// state compared with `recorded`.
TEST(PublishCrashTest, EveryReturnedRecordReachesTheJournalIntact)
{
    constexpr int changeCount = 10;
    constexpr int killsPerScenario = 3;
    int kills = 0;
    QStringList killPoints;
    // The kills are counted over the seeds. At three a scenario, eleven seeds are enough for 32;
    // seeds whose points are not reached add fewer, and the limit of 60 ends a search that gets
    // nowhere.
    for (unsigned seed = 1; kills < 32; ++seed) {
        ASSERT_LE(seed, 60u) << "too few planned kill points were reached";
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Records one by one, or in a burst as the program records a backlog.
        const bool bulk = seed % 2 == 0;
        TempFolder temp;
        const Scenario scenario { temp.filePath(QStringLiteral("shared")),
            temp.filePath(QStringLiteral("state/sync-state.json")), temp.filePath(QStringLiteral("sync-outbox")),
            temp.filePath(QStringLiteral("items")) };
        ASSERT_TRUE(QDir().mkpath(scenario.root));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(scenario.stateFile).path()));
        ASSERT_TRUE(QDir().mkpath(scenario.staging));
        for (int index = 0; index < changeCount; ++index) {
            if (!PublishCrashChanges::change(index).withPayload)
                continue;
            const QString folder = PublishCrashChanges::itemFolder(scenario.items, index);
            // The fill byte depends on the index, so a payload stored under another change shows
            // up: index 3 gives 20,000 times 'd', index 4 gives 'e'.
            writeTestFile(folder + QStringLiteral("/snapshot.html"), QByteArray(20'000, char('a' + index)));
            writeTestFile(folder + QStringLiteral("/assets/image.bin"), QByteArray(5'000, char(index)));
        }

        QList<int> remaining;
        for (int index = 0; index < changeCount; ++index)
            remaining.append(index);
        QMap<int, Recorded> recorded;
        int killsHere = 0;
        bool pushed = false;
        while (!pushed) {
            ASSERT_LE(killsHere, killsPerScenario);
            QString hold = QStringLiteral("none");
            std::optional<int> killAfter;
            // Once three kills have landed, the hold stays "none" and no delay is set, so the next
            // run is left to complete its push.
            if (killsHere < killsPerScenario) {
                // An upper bound for the draw, not a forecast: ten remaining changes give 24, none
                // give 4. If the drawn number is not reached, the child simply runs to its end and
                // no kill is counted.
                const int uploads = 2 * static_cast<int>(remaining.size()) + 4;
                // Seven equally likely draws, both ends included. State saves have two of them and
                // so come up twice as often as the upload points before or after.
                switch (std::uniform_int_distribution<int>(0, 6)(random)) {
                case 0:
                    hold = QStringLiteral("upload-before:%1")
                               .arg(std::uniform_int_distribution<int>(1, uploads)(random));
                    break;
                case 1:
                    hold
                        = QStringLiteral("upload-after:%1").arg(std::uniform_int_distribution<int>(1, uploads)(random));
                    break;
                case 2:
                case 3:
                    hold = QStringLiteral("save:%1").arg(
                        std::uniform_int_distribution<int>(1, static_cast<int>(remaining.size()) + 3)(random));
                    break;
                case 4:
                    hold = QStringLiteral("pack:%1").arg(std::uniform_int_distribution<int>(1, 3)(random));
                    break;
                case 5:
                    killAfter = std::uniform_int_distribution<int>(0, 60)(random);
                    break;
                case 6:
                    // With nothing left to record the range would be 1 to 0, which the
                    // distribution does not allow, so a delay is drawn instead.
                    if (remaining.isEmpty())
                        killAfter = std::uniform_int_distribution<int>(0, 60)(random);
                    else
                        hold = QStringLiteral("recorded:%1").arg(
                            std::uniform_int_distribution<int>(1, static_cast<int>(remaining.size()))(random));
                    break;
                }
            }
            // The child gets just the unreported changes. A record whose line did not reach the
            // pipe before the kill is therefore handed out again in the next run.
            const RunResult run = runChild(scenario, hold, killAfter, remaining, bulk);
            ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString() << " (hold " << hold.toStdString() << ")";
            for (auto it = run.recorded.begin(); it != run.recorded.end(); ++it) {
                recorded.insert(it.key(), it.value());
                remaining.removeAll(it.key());
            }
            for (int index : run.echoed)
                remaining.removeAll(index);
            // A kill before the first save leaves no state file, which is allowed. A file that
            // exists must load, so a half-written one fails here, right after the run that caused
            // it.
            if (QFileInfo::exists(scenario.stateFile)) {
                auto state = SyncState::load(scenario.stateFile);
                ASSERT_TRUE(state) << "after " << hold.toStdString() << ": " << state.error().toStdString();
            }
            if (run.killed) {
                ++kills;
                ++killsHere;
                // Keeps the kind without its number: "upload-before:7" is noted as
                // "upload-before", a timed kill as "delay".
                killPoints.append(killAfter ? QStringLiteral("delay") : hold.section(QLatin1Char(':'), 0, 0));
            }
            pushed = run.pushed;
        }
        EXPECT_TRUE(remaining.isEmpty());

        // Every visible operation file is whole; every returned record is
        // there under its name with its exact bytes and its payload.
        const QString ops = scenario.root + QStringLiteral("/syncv1/ops/");
        for (const QString &name : QDir(ops).entryList(QDir::Files)) {
            auto op = SyncOp::decode(readTestFile(ops + name));
            ASSERT_TRUE(op) << name.toStdString() << ": " << op.error().toStdString();
            // The name is derived again from the decoded content, so a whole file under a wrong
            // name is caught too.
            EXPECT_EQ(op->fileName(), name);
        }
        for (auto it = recorded.begin(); it != recorded.end(); ++it) {
            SCOPED_TRACE("change " + std::to_string(it.key()));
            const PublishCrashChanges::Change change = PublishCrashChanges::change(it.key());
            ASSERT_TRUE(QFileInfo::exists(ops + it->opName));
            EXPECT_EQ(readTestFile(ops + it->opName), it->encoded);
            const SyncOp op = SyncOp::decode(it->encoded).value();
            EXPECT_EQ(op.subjectID, change.subjectID);
            EXPECT_EQ(op.metaJSON, change.metaJSON);
            // Stops the test on a mismatch, since the lines below read the payload reference on
            // the strength of it.
            ASSERT_EQ(op.payloadRef.has_value(), change.withPayload);
            if (!op.payloadRef)
                continue;
            const QString archive = scenario.root + QLatin1Char('/') + op.payloadRef->path;
            EXPECT_EQ(ItemPackager::fileHash(archive).value_or(QString()), op.payloadRef->contentHash);
            EXPECT_EQ(QFileInfo(archive).size(), op.payloadRef->byteSize);
            const QString unpacked = temp.filePath(QStringLiteral("unpacked-%1").arg(it.key()));
            ASSERT_TRUE(ItemPackager::unpack(archive, unpacked, op.payloadRef->contentHash));
            EXPECT_EQ(readTestFile(unpacked + QStringLiteral("/snapshot.html")),
                readTestFile(
                    PublishCrashChanges::itemFolder(scenario.items, it.key()) + QStringLiteral("/snapshot.html")));
        }
        // After the push nothing may be owed: the outbox is empty and the staging folder holds no
        // leftovers of the killed runs, hidden files included.
        const SyncState finalState = SyncState::load(scenario.stateFile).value();
        EXPECT_TRUE(finalState.outbox.isEmpty());
        EXPECT_EQ(
            QDir(scenario.staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
    }
    EXPECT_GE(kills, 30);
    std::cout << "killed at: " << killPoints.join(QLatin1Char(' ')).toStdString() << std::endl;
}
