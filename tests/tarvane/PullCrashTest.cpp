// SPDX-License-Identifier: AGPL-3.0-or-later
// Kills a pulling device (a child program) with SIGKILL at many points of
// applying another device's journal, restarts it until its pull completes,
// and checks that its library ends exactly as an undisturbed pull leaves it,
// with every operation recorded as applied and acknowledged.
#include "EngineTestSupport.h"
#include "support/LibraryApplier.h"

#include "Tarvane/journal/AckFile.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>

#include <random>

namespace EngineTest {
namespace {

QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(
            QDir(root).relativeFilePath(path), QFileInfo(path).isDir() ? QByteArrayLiteral("/") : readTestFile(path));
    }
    return files;
}

struct Device {
    QString state, staging, library, database;
};

enum class Outcome { killed, pulled, failed };

// Runs the child once: killed at its hold point, after `killAfterMs`, or run
// to its end.
Outcome runChild(
    const QString &root, const Device &device, const QString &hold, std::optional<int> killAfterMs, QString &failure)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TARVANE_PULL_CHILD),
        { root, device.state, device.staging, device.library, device.database, hold });
    if (!child.waitForStarted(10'000)) {
        failure = QStringLiteral("the child did not start");
        return Outcome::failed;
    }
    const QDeadlineTimer overall(60'000);
    const QDeadlineTimer killAt = killAfterMs ? QDeadlineTimer(*killAfterMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    QByteArray output;
    while (child.state() != QProcess::NotRunning) {
        const qint64 wait = std::min(overall.remainingTime(), killAt.remainingTime());
        child.waitForReadyRead(static_cast<int>(std::max<qint64>(wait, 0)));
        output += child.readAllStandardOutput();
        if (output.contains("HOLD ") || killAt.hasExpired()) {
            child.kill();
            child.waitForFinished(10'000);
            return Outcome::killed;
        }
        if (overall.hasExpired()) {
            child.kill();
            child.waitForFinished(10'000);
            failure = QStringLiteral("the child neither finished nor reached its hold point");
            return Outcome::failed;
        }
    }
    output += child.readAllStandardOutput();
    if (child.exitCode() == 0 && output.contains("PULLED"))
        return Outcome::pulled;
    failure = QString::fromUtf8(output);
    return Outcome::failed;
}

class PullCrashTest : public EngineFixture { };

TEST_F(PullCrashTest, AKilledPullEndsAsAnUndisturbedOne)
{
    // The journal of another device: items with and without payloads,
    // updates, a deletion.
    // The child reads the system clock: the journal is written an hour in
    // the past, so that nothing of it lies ahead of the child's time.
    const qint64 base = QDateTime::currentSecsSinceEpoch() - 3600;
    clock->set(quint64(base) * 1000);
    writeEpoch();
    auto a = makeEngine(ownID, QStringLiteral("a"));
    ASSERT_TRUE(a);
    QStringList opNames;
    const auto record = [&](SyncOp::Kind kind, int item, qint64 second, bool payload) {
        const QString subject = QStringLiteral("item-%1").arg(item);
        std::optional<QString> folder;
        if (payload)
            folder = itemFolder(QStringLiteral("i%1-%2").arg(item).arg(second),
                "<html>item " + QByteArray::number(item) + " at " + QByteArray::number(second) + "</html>");
        const QByteArray meta = "{\"item\":" + QByteArray::number(item) + ",\"at\":" + QByteArray::number(second) + "}";
        auto recorded = a->record(
            kind, subject, QDateTime::fromSecsSinceEpoch(base - 86'400 + second, QTimeZone::utc()), meta, folder);
        ASSERT_TRUE(recorded);
        opNames.append(recorded->opName);
        clock->advance(std::chrono::milliseconds(5));
    };
    for (int item = 0; item < 10; ++item)
        record(SyncOp::Kind::itemUpsert, item, 0, item % 2 == 0);
    record(SyncOp::Kind::itemUpsert, 1, 10, true);
    record(SyncOp::Kind::itemUpsert, 2, 10, false);
    record(SyncOp::Kind::itemDelete, 3, 10, false);
    record(SyncOp::Kind::itemUpsert, 4, 20, true);
    ASSERT_TRUE(a->push());

    // What an undisturbed pull leaves.
    const auto deviceIn = [&](const QString &name) {
        return Device { temp.filePath(name + "/Database/state.json"), temp.filePath(name + "/Database/staging"),
            temp.filePath(name + "/library"), temp.filePath(name + "/library.sqlite") };
    };
    const Device reference = deviceIn(QStringLiteral("reference"));
    QString failure;
    ASSERT_EQ(runChild(root, reference, QStringLiteral("none"), std::nullopt, failure), Outcome::pulled)
        << failure.toStdString();
    const auto expectedFiles = snapshot(reference.library);
    const auto expectedRows = LibraryApplier::readRows(reference.database);
    ASSERT_EQ(expectedRows.size(), 10);

    QStringList holds;
    for (int k = 1; k <= 12; ++k)
        holds.append(QStringLiteral("apply:%1").arg(k));
    holds << QStringLiteral("flush:1") << QStringLiteral("save:1") << QStringLiteral("save:2");
    for (int k = 1; k <= 6; ++k)
        holds.append(QStringLiteral("unpack:%1").arg(k));
    std::mt19937 random(48);
    for (int i = 0; i < 10; ++i)
        holds.append(QStringLiteral("delay:%1").arg(std::uniform_int_distribution<int>(0, 60)(random)));

    for (int scenario = 0; scenario < holds.size(); ++scenario) {
        const QString &hold = holds[scenario];
        SCOPED_TRACE(hold.toStdString());
        const Device device = deviceIn(QStringLiteral("b%1").arg(scenario));
        const bool delayed = hold.startsWith(QLatin1String("delay:"));
        const Outcome first = runChild(root, device, delayed ? QStringLiteral("none") : hold,
            delayed ? std::optional<int>(hold.section(QLatin1Char(':'), 1).toInt()) : std::nullopt, failure);
        ASSERT_NE(first, Outcome::failed) << failure.toStdString();
        // A stop inside an apply or the flush, or a kill after a delay, lands
        // for certain; a point that is only announced (a state save, an unpack
        // folder) races the pull's end, which may win on a quick run.
        const bool stopsThere = delayed || hold == QLatin1String("flush:1")
            || (hold.startsWith(QLatin1String("apply:")) && hold.section(QLatin1Char(':'), 1).toInt() <= opNames.size());
        if (stopsThere) {
            EXPECT_EQ(first, Outcome::killed);
        }
        Outcome outcome = first;
        for (int restart = 0; restart < 3 && outcome != Outcome::pulled; ++restart) {
            outcome = runChild(root, device, QStringLiteral("none"), std::nullopt, failure);
            ASSERT_NE(outcome, Outcome::failed) << failure.toStdString();
        }
        ASSERT_EQ(outcome, Outcome::pulled);

        EXPECT_EQ(snapshot(device.library), expectedFiles);
        EXPECT_EQ(LibraryApplier::readRows(device.database), expectedRows);
        auto state = SyncState::load(device.state);
        ASSERT_TRUE(state);
        for (const QString &name : opNames)
            EXPECT_TRUE(state->appliedOpNames.contains(name)) << name.toStdString();
        auto ack = AckFile::decode(
            readTestFile(remote(QStringLiteral("syncv1/acks/16fd2706-8baf-433b-82eb-8c7fada847da.json"))));
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->appliedOpNames.size(), opNames.size());
        EXPECT_TRUE(QDir(device.staging).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

} // namespace
} // namespace EngineTest
