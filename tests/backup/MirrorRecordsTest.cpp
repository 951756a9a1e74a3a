// SPDX-License-Identifier: AGPL-3.0-or-later
// The mirror's records, names and decisions that need no library: the state
// file's form, file stems, crawl fingerprints, the writer election against a
// real sync folder, and the guard that holds back mass removals.
#include "MirrorTestSupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/backup/mirror/MirrorMaintainer.h"
#include "Tarvane/journal/JournalJson.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using State = MirrorMaintainer::State;

// Absent optionals are left out rather than written as null, while the required maps and the
// folders hash are written even when empty. The comparison is byte for byte, so it also fixes the
// member order, the lack of whitespace and the starting version of 1.
TEST(MirrorRecords, FreshStateIsWrittenWithExactlyTheRequiredMembers)
{
    EXPECT_EQ(State {}.encode(),
              QByteArray(R"({"collectionHash":{},"foldersHash":"","itemMetaHash":{},"tombstones":{},"version":1})"));
}

TEST(MirrorRecords, StateReadsOptionalsAsAbsentAndRefusesMissingRequiredMembers)
{
    // Version 7 comes back as read: decoding neither refuses it nor resets it to the 1 of a fresh
    // state.
    const auto minimal = State::decode(
        R"({"collectionHash":{},"foldersHash":"","itemMetaHash":{"a":"h"},"tombstones":{"a":"2026-01-02T03:04:05Z"},"version":7})");
    ASSERT_TRUE(minimal.has_value());
    EXPECT_EQ(minimal->version, 7);
    EXPECT_FALSE(minimal->crawlManifests.has_value());
    EXPECT_FALSE(minimal->archives.has_value());
    EXPECT_FALSE(minimal->retiredArchives.has_value());
    EXPECT_EQ(minimal->tombstones.value(QStringLiteral("a")), QDateTime::fromString("2026-01-02T03:04:05Z", Qt::ISODate));

    // This input lacks only tombstones, a member that is required even when it has no entries.
    EXPECT_FALSE(State::decode(R"({"collectionHash":{},"foldersHash":"","itemMetaHash":{},"version":1})").has_value());
    EXPECT_FALSE(State::decode("not json").has_value());

    State full;
    // The 700 ms are there to be lost: the same instant is expected back as 1'700'000'000'000.
    full.tombstones.insert(QStringLiteral("b"), QDateTime::fromMSecsSinceEpoch(1'700'000'000'700, QTimeZone::utc()));
    full.archives = QMap<QString, MirrorMaintainer::MirroredArchive> {
        { QStringLiteral("b"), { QStringLiteral("b-0123.aar"), QStringLiteral("0123"), 42, std::nullopt } }
    };
    // Present but empty is a different value from absent, and the round trip has to keep the two
    // apart.
    full.retiredArchives = QMap<QString, QDateTime> {};
    full.massRemovalSuspicion = MirrorPolicy::MassRemovalSuspicion { QDateTime::fromSecsSinceEpoch(1'700'000'000),
                                                                     { QStringLiteral("x") } };
    const auto back = State::decode(full.encode());
    ASSERT_TRUE(back.has_value());
    // Whole seconds on disk: the fraction is gone after a round trip.
    EXPECT_EQ(back->tombstones.value(QStringLiteral("b")).toMSecsSinceEpoch(), 1'700'000'000'000);
    EXPECT_EQ(back->archives, full.archives);
    EXPECT_TRUE(back->retiredArchives.has_value() && back->retiredArchives->isEmpty());
    EXPECT_EQ(back->massRemovalSuspicion, full.massRemovalSuspicion);
    // No value in this state contains a space, so a space in the output could only come from the
    // encoder's own layout.
    EXPECT_FALSE(full.encode().contains(' '));
}

// The state is written piece by piece; the bytes must be the ones the
// journal's encoder gives for the same content, whatever the keys hold.
TEST(MirrorRecords, StateBytesAreTheJournalEncodingOfTheirContent)
{
    // The time is on a whole second because finer parts are not stored, and the tombstones are
    // compared for equality after the round trip.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    // The keys cover what an encoder can get wrong: two that differ only in case, quotes, a slash
    // and a backslash, control characters, multi-byte text and a character that takes a surrogate
    // pair in UTF-16. Each is also used inside values further down.
    const QStringList keys { QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a/b \"q\" \\"),
                             QStringLiteral("tab\there\nline"), QStringLiteral("é"), QStringLiteral("日本"),
                             QStringLiteral("😀"), QStringLiteral("\u0001") };
    State full;
    full.version = 3;
    full.foldersHash = QStringLiteral("f/h");
    full.lastManifestWriteAt = at;
    full.massRemovalSuspicion = MirrorPolicy::MassRemovalSuspicion { at, { QStringLiteral("x"), QStringLiteral("y") } };
    // These optionals must hold a map before the loop reaches into them with the arrow operator,
    // which does not create one.
    full.archives.emplace();
    full.crawlManifests.emplace();
    full.retiredArchives.emplace();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        full.itemMetaHash.insert(key, QStringLiteral("hash/") + key);
        full.collectionHash.insert(key, key + key);
        full.tombstones.insert(key, at.addSecs(i));
        full.retiredArchives->insert(key + QStringLiteral(".aar"), at.addDays(i));
        full.crawlManifests->insert(key, { QStringLiteral("12-3.5"), key });
        // Odd positions carry a fingerprint and even ones none, so both forms of an archive record
        // occur. The sizes run from 1 up to 1 << 35 for the eighth key, which is why the shift
        // starts from a qint64.
        const std::optional<QString> fingerprint = i % 2 ? std::optional<QString>(key) : std::nullopt;
        full.archives->insert(key, { key + QStringLiteral("-0.aar"), QStringLiteral("c"), qint64(1) << (i * 5), fingerprint });
    }
    // Cleared is not the same as reset here: archives stays present as an empty map, while the
    // suspicion becomes absent. This mixes empty and filled members in one document.
    State empties = full;
    empties.itemMetaHash.clear();
    empties.archives->clear();
    empties.tombstones.clear();
    empties.massRemovalSuspicion.reset();

    for (const State &state : { full, empties, State {} }) {
        const QByteArray bytes = state.encode();
        const auto object = JournalJson::decodeObject(bytes);
        ASSERT_TRUE(object.has_value()) << bytes.constData();
        // Parsing the bytes and encoding them again with the journal's encoder must give the same
        // bytes, so a difference in escaping, key order or number form shows up here.
        EXPECT_EQ(bytes, JournalJson::encode(*object));
        const auto back = State::decode(bytes);
        ASSERT_TRUE(back.has_value()) << back.error().toStdString();
        EXPECT_EQ(back->encode(), bytes);
        EXPECT_EQ(back->itemMetaHash, state.itemMetaHash);
        EXPECT_EQ(back->archives, state.archives);
        EXPECT_EQ(back->crawlManifests, state.crawlManifests);
        EXPECT_EQ(back->retiredArchives, state.retiredArchives);
        EXPECT_EQ(back->tombstones, state.tombstones);
        EXPECT_EQ(back->massRemovalSuspicion, state.massRemovalSuspicion);
    }
}

TEST(MirrorRecords, SidecarAndManifestLeaveOutAbsentOptionals)
{
    // The absent device name is expected to leave no trace in the bytes, and 1'700'000'000 seconds
    // becomes 2023-11-14T22:13:20Z.
    MirrorMaintainer::Manifest manifest { 1, QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc()), 3,
                                          QStringLiteral("dev"), std::nullopt };
    EXPECT_EQ(manifest.encode(),
              QByteArray(R"({"deviceID":"dev","itemCount":3,"updatedAt":"2023-11-14T22:13:20Z","version":1})"));
    const auto back = MirrorMaintainer::Manifest::decode(manifest.encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->deviceName.has_value());
    // Here updatedAt is missing, and unlike the device name it cannot be left out.
    EXPECT_FALSE(MirrorMaintainer::Manifest::decode(R"({"deviceID":"dev","itemCount":3,"version":1})").has_value());
}

TEST(MirrorRecords, NamesOfMirroredFiles)
{
    // The capital W appears as _uw and the slash as _x2f, so the readable part has neither
    // capitals nor path separators. Sixteen hex digits follow after a dash.
    EXPECT_EQ(MirrorMaintainer::collectionFileStem(QStringLiteral("Work/Reading")),
              QStringLiteral("e_uwork_x2f_ureading-de3f0956b9e33496"));
    EXPECT_TRUE(MirrorMaintainer::collectionFileStem(QString()).startsWith(QStringLiteral("empty-")));
    // Both names share their first 50 letters, and the readable part is cut at 40 characters. Only
    // the 16-digit suffix can tell the stems apart, which gives a length of 40 + 1 + 16 = 57.
    const QString longA = QString(50, QLatin1Char('a')) + QStringLiteral("/one");
    const QString longB = QString(50, QLatin1Char('a')) + QStringLiteral("/two");
    const QString stemA = MirrorMaintainer::collectionFileStem(longA);
    EXPECT_EQ(stemA.size(), 40 + 1 + 16);
    EXPECT_NE(stemA, MirrorMaintainer::collectionFileStem(longB));
    EXPECT_EQ(MirrorMaintainer::crawlManifestFileName(QStringLiteral("session-1")).size(), 32 + 5);
    EXPECT_EQ(MirrorMaintainer::sha256Hex(QByteArray()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

// A whole number of seconds still ends in .0, large times are not put in exponent form, and 0.1 is
// written in its short form instead of with all the digits of the nearest double. Fingerprints are
// compared as text, so a change of format would make an unchanged file look different.
TEST(MirrorRecords, CrawlFingerprintAlwaysCarriesAFraction)
{
    const struct {
        qint64 size;
        double time;
        const char *expected;
    } cases[] = {
        { 1234, 1'700'000'000.0, "1234-1700000000.0" },
        { 0, 12.0, "0-12.0" },
        { 7, 1'700'000'000.25, "7-1700000000.25" },
        { 7, 0.1, "7-0.1" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(MirrorMaintainer::crawlFingerprint(c.size, c.time), QString::fromLatin1(c.expected));
}

// Runs a maintainer against a real folder inside a temporary directory, with a clock moved by hand
// and a transport that records its calls and can be told to fail. Tests change the identity, the
// clock or the files and then ask the maintainer again; log lines collect in a list until a test
// clears it.
class Writer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(sync());
        transport = std::make_shared<ChoosyTransport>(sync());
        make();
    }
    QString sync() const { return temporary.filePath(QStringLiteral("sync")); }
    // Builds a new maintainer over the same transport, clock and paths. What the old object kept
    // in memory, such as its last writer decision, goes with it, while the files on disk stay.
    void make()
    {
        MirrorMaintainer::Environment env;
        env.transport = transport;
        env.stateURL = temporary.filePath(QStringLiteral("mirror-state.json"));
        env.stagingDirectory = temporary.filePath(QStringLiteral("staging"));
        env.clock = clock;
        // The identity is looked up at each call, so a test can change or reset it without
        // building a new maintainer.
        env.deviceID = [this] { return identity; };
        env.log = [this](const QString &line) { lines.append(line); };
        maintainer = std::make_unique<MirrorMaintainer>(env);
    }
    // Writes straight to the folder and not through the transport, so these writes never appear
    // among the recorded calls. The age is counted back from the manual clock, not from real time.
    void writeManifest(const QString &device, qint64 ageSeconds, std::optional<QString> name = QStringLiteral("Desk"))
    {
        MirrorMaintainer::Manifest manifest { 1, clock->now().addSecs(-ageSeconds), 5, device, name };
        QDir().mkpath(sync() + QStringLiteral("/backup"));
        writeTestFile(sync() + QStringLiteral("/backup/library.json"), manifest.encode());
    }
    // One mirrored item is enough to count as history. The whole state is replaced, not added to.
    void mirroredBefore()
    {
        State state;
        state.itemMetaHash.insert(QStringLiteral("x"), QStringLiteral("h"));
        maintainer->replaceState(state);
    }
    using Kind = MirrorMaintainer::WriterCheck::Kind;

    // Declared first and so destroyed last: the directory is still there while the other members
    // are torn down.
    QTemporaryDir temporary;
    std::shared_ptr<ManualSyncClock> clock = std::make_shared<ManualSyncClock>();
    std::shared_ptr<ChoosyTransport> transport;
    std::optional<QString> identity = QStringLiteral("me");
    QStringList lines;
    // Declared last and so destroyed first, because its callbacks use the identity and the log
    // list of this fixture.
    std::unique_ptr<MirrorMaintainer> maintainer;
};

TEST_F(Writer, DecisionsByManifestAgeOwnerAndHistory)
{
    const struct {
        const char *name;
        std::optional<QString> manifestDevice; // none: no library.json
        qint64 age;
        bool mirrored;
        Kind expected;
        // Whether the check is expected to drop the mirrored state, save the empty one and log a
        // single line.
        bool reset;
    } cases[] = {
        { "nothing there, never mirrored", std::nullopt, 0, false, Kind::clear, false },
        { "nothing there, mirrored before", std::nullopt, 0, true, Kind::clear, true },
        { "own manifest a year old", QStringLiteral("me"), 365 * 86400, true, Kind::clear, false },
        { "another's, exactly a week old", QStringLiteral("other"), 604800, true, Kind::blocked, false },
        { "another's, a week and a second", QStringLiteral("other"), 604801, true, Kind::clear, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder and a new maintainer. The clock stands still through the
        // loop, so the block from the fourth case would otherwise still be in force in the fifth.
        QDir(sync()).removeRecursively();
        QDir().mkpath(sync());
        make();
        lines.clear();
        if (c.mirrored)
            mirroredBefore();
        if (c.manifestDevice)
            writeManifest(*c.manifestDevice, c.age);
        const auto check = maintainer->checkWriter();
        EXPECT_EQ(check.kind, c.expected);
        // The state ends up empty either because the check reset it or because the case never
        // filled it.
        EXPECT_EQ(maintainer->state().itemMetaHash.isEmpty(), c.reset || !c.mirrored);
        if (c.expected == Kind::blocked) {
            EXPECT_EQ(check.deviceID, QStringLiteral("other"));
            EXPECT_EQ(check.deviceName, QStringLiteral("Desk"));
        }
        if (c.reset)
            EXPECT_EQ(readTestFile(temporary.filePath(QStringLiteral("mirror-state.json"))), State {}.encode());
        EXPECT_EQ(lines.size(), c.reset ? 1 : 0) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(QDir(temporary.filePath(QStringLiteral("staging"))).isEmpty());
    }
}

TEST_F(Writer, ABlockIsReusedFor900SecondsWithoutReading)
{
    writeManifest(QStringLiteral("other"), 10, std::nullopt);
    auto first = maintainer->checkWriter();
    EXPECT_EQ(first.kind, Kind::blocked);
    EXPECT_FALSE(first.deviceName.has_value());
    // The manifest now names this device, so a check that read it would answer clear. Getting
    // blocked at 899 seconds shows that the old answer was reused; at exactly 900 the file is read
    // again.
    writeManifest(QStringLiteral("me"), 0);
    transport->clearCalls();
    clock->advance(std::chrono::seconds(899));
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::blocked);
    EXPECT_TRUE(transport->calls().isEmpty());
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::clear);
    EXPECT_EQ(transport->calls(), QStringList { QStringLiteral("download backup/library.json") });
}

TEST_F(Writer, UnreadableManifestKeepsThePreviousDecision)
{
    QDir().mkpath(sync() + QStringLiteral("/backup"));
    writeTestFile(sync() + QStringLiteral("/backup/library.json"), "{not json");
    // There is no earlier decision to fall back on, so the answer is undecided.
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::undecided);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("⚠️ Mirror: backup manifest unreadable (")));

    // The clock has not moved, yet the next check sees that the file is gone: an undecided answer
    // is not held for 900 seconds.
    QFile::remove(sync() + QStringLiteral("/backup/library.json"));
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::clear);
    clock->advance(std::chrono::seconds(900));
    // A time-out is no proof that the file is gone.
    transport->setFault([](const QString &call) -> std::optional<TransportError> {
        if (call.startsWith(QStringLiteral("download")))
            return TransportError::unavailable(QStringLiteral("download timed out"));
        return std::nullopt;
    });
    // With history in the state, a manifest that is really missing would cause a reset, so the
    // state surviving shows that the failed download was not taken for a missing file.
    mirroredBefore();
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::clear);
    EXPECT_FALSE(maintainer->state().itemMetaHash.isEmpty()) << "not treated as a deleted backup";
    // The decision time did not move on, so the next check reads again.
    transport->clearCalls();
    maintainer->checkWriter();
    EXPECT_EQ(transport->calls().size(), 1);
}

TEST_F(Writer, NoIdentityDecidesNothingAndAClaimWritesWithoutReading)
{
    identity.reset();
    // Without an identity the check stops before it touches the transport.
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::undecided);
    EXPECT_TRUE(transport->calls().isEmpty());

    identity = QStringLiteral("me");
    writeManifest(QStringLiteral("other"), 10);
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::blocked);
    // Filled only after the block, so that the empty state further down can only be the work of
    // the claim.
    mirroredBefore();
    maintainer->claimWriter().waitForFinished();
    EXPECT_TRUE(maintainer->state().itemMetaHash.isEmpty());
    transport->clearCalls();
    // The block was decided at this same clock time and would still be reused, had the claim not
    // replaced it with a clear decision.
    EXPECT_EQ(maintainer->checkWriter().kind, Kind::clear);
    EXPECT_TRUE(transport->calls().isEmpty());
}

// The guard takes the ids still in the library and returns the mirrored ones that may be removed.
// A set that looks too large is held back, giving an empty result, and is remembered as a
// suspicion until a later pass at least 600 seconds on finds it again.
TEST_F(Writer, GuardHoldsBackMassRemovalsUntilConfirmed)
{
    const auto mirrored = [&](int count) {
        State state;
        for (int n = 0; n < count; ++n)
            state.itemMetaHash.insert(QStringLiteral("u%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("h"));
        maintainer->replaceState(state);
    };
    // The range is half open: present(21, 41) lacks u000 to u020, which makes 21 missing of 41.
    // The padding must match the one used for the mirrored ids.
    const auto present = [](int from, int to) {
        QSet<QString> ids;
        for (int n = from; n < to; ++n)
            ids.insert(QStringLiteral("u%1").arg(n, 3, 10, QLatin1Char('0')));
        return ids;
    };
    // 20 of 25 passes although it is most of the items, and 21 of 42 passes because it is exactly
    // half. 21 of 41 is both above 20 and above half, so it is held back. That case must stay
    // last, as the rest of the test goes on from its state and suspicion.
    const struct {
        int mirrored;
        int missing;
        int removed;
    } immediate[] = { { 25, 20, 20 }, { 42, 21, 21 }, { 41, 21, 0 } };
    for (const auto &c : immediate) {
        mirrored(c.mirrored);
        lines.clear();
        EXPECT_EQ(maintainer->guardRemovals(present(c.missing, c.mirrored)).size(), c.removed)
            << c.missing << " of " << c.mirrored;
        EXPECT_EQ(lines.size(), c.removed == 0 ? 1 : 0);
    }
    EXPECT_EQ(lines.value(0),
              QStringLiteral("⚠️ Mirror: holding back removal of 21 of 41 mirrored items until a later pass confirms it"));
    const auto suspicion = maintainer->state().massRemovalSuspicion;
    ASSERT_TRUE(suspicion.has_value());
    // The suspicion is saved at once and does not live in memory alone.
    EXPECT_TRUE(readTestFile(temporary.filePath(QStringLiteral("mirror-state.json"))).contains("massRemovalSuspicion"));

    clock->advance(std::chrono::seconds(599));
    EXPECT_TRUE(maintainer->guardRemovals(present(21, 41)).isEmpty());
    EXPECT_TRUE(maintainer->guardRemovals({}).isEmpty()) << "an empty library never confirms";
    clock->advance(std::chrono::seconds(1));
    // The waiting time is over, yet an empty library still gets nothing released. It does not
    // restart the wait either, since the next call with the same 21 missing goes through and ends
    // the suspicion.
    EXPECT_TRUE(maintainer->guardRemovals({}).isEmpty());
    EXPECT_EQ(maintainer->guardRemovals(present(21, 41)).size(), 21);
    EXPECT_FALSE(maintainer->state().massRemovalSuspicion.has_value());
}

} // namespace

namespace {

TEST_F(Writer, LayoutIsRequestedAgainUntilItSucceedsAndUploadsLeaveNoStagingFile)
{
    // Only the second directory fails. The upload must then give up before sending anything, which
    // is why the recorded calls hold the two mkdir requests and nothing else.
    transport->setFault([](const QString &call) -> std::optional<TransportError> {
        if (call == QStringLiteral("mkdir backup/collections"))
            return TransportError::io(QStringLiteral("read-only"));
        return std::nullopt;
    });
    const auto path = *MirrorMaintainer::backupPath().appending(QStringLiteral("folders.json"));
    EXPECT_FALSE(maintainer->uploadData("[]", path).has_value());
    EXPECT_FALSE(maintainer->layoutEnsured());
    EXPECT_EQ(transport->calls(),
              (QStringList { QStringLiteral("mkdir backup/items"), QStringLiteral("mkdir backup/collections") }));

    transport->setFault({});
    transport->clearCalls();
    // The layout is asked for again from its first directory, not from the one that failed. The
    // empty data also shows that a zero-byte upload succeeds and leaves a real file of size 0.
    EXPECT_TRUE(maintainer->uploadData(QByteArray(), path).has_value());
    EXPECT_EQ(transport->calls().value(0), QStringLiteral("mkdir backup/items"));
    EXPECT_TRUE(maintainer->layoutEnsured());
    EXPECT_TRUE(QFileInfo(sync() + QStringLiteral("/backup/folders.json")).exists());
    EXPECT_EQ(QFileInfo(sync() + QStringLiteral("/backup/folders.json")).size(), 0);
    EXPECT_TRUE(QDir(temporary.filePath(QStringLiteral("staging"))).isEmpty());
}

} // namespace
