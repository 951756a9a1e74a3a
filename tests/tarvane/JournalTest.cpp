// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/journal/AckFile.h"
#include "Tarvane/journal/EpochFile.h"
#include "Tarvane/journal/HLCClock.h"
#include "Tarvane/journal/JournalJson.h"
#include "Tarvane/journal/SyncDevice.h"
#include "Tarvane/journal/SyncOp.h"
#include "Tarvane/journal/SyncResults.h"
#include "Tarvane/journal/SyncState.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

namespace {

constexpr quint32 maxCounter = std::numeric_limits<quint32>::max();

// Always UTC, so the expected texts do not depend on the time zone of the machine.
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// A clock whose wall time the test sets.
struct SteppedClock {
    // Starts at 5,000,000 ms, the value that appears in the expected stamps below. Clocks from
    // `make` share it, so a test can move the wall time after making them.
    std::shared_ptr<ManualSyncClock> wall = std::make_shared<ManualSyncClock>(5'000'000);
    HLCClock make(HLCClock::State start = {}) { return HLCClock(QStringLiteral("dev"), start, wall); }
};

SyncOp goldenOp()
{
    // 2^53 + 1 milliseconds: not representable as a double, so it shows that
    // 64-bit integers travel exactly.
    const HLC stamp { 9007199254740993ULL, 7, QStringLiteral("abc") };
    // The values are picked to be awkward: a date with 750 ms, a slash in the subject, and a size
    // of 5,000,000,000 that does not fit into 32 bits.
    return SyncOp(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), stamp, QStringLiteral("abc"),
        SyncOp::Kind::itemUpsert, QStringLiteral("collection:a/b"), at(2026, 1, 2, 3, 4, 5, 750),
        QByteArrayLiteral("{\"a\":1}"),
        SyncOp::PayloadRef { SyncOp::payloadPath(stamp), QString(64, QLatin1Char('a')), 5000000000LL },
        QString(64, QLatin1Char('c')));
}

} // namespace

TEST(HLCTest, OrdersByMillisThenCounterThenDevice)
{
    // Neighbours differ so that each rank is tested: { 1, 1, b } comes before { 2, 0, a } although
    // its counter and device are larger. The last entry would be -1 as a signed number and sort
    // first.
    const QList<HLC> ascending { { 1, 0, QStringLiteral("b") }, { 1, 1, QStringLiteral("a") },
        { 1, 1, QStringLiteral("b") }, { 2, 0, QStringLiteral("a") }, { 2, maxCounter, QStringLiteral("a") },
        { 0xFFFFFFFFFFFFFFFFULL, 0, QStringLiteral("a") } };
    // Compares each pair in both directions and each stamp with itself, so an order that is not
    // strict or not symmetric is noticed too.
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        for (qsizetype j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j);
        }
    }
    // Equal stamps must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(HLC { 1, 2, QStringLiteral("x") }), qHash(HLC { 1, 2, QStringLiteral("x") }));
}

TEST(HLCTest, TextFormAndParse)
{
    EXPECT_EQ(HLC({ 1000, 7, QStringLiteral("abc") }).description(), QStringLiteral("0000000000001000-000007-abc"));
    // 16 and 6 digits are minimum widths: 1234567 is written in full and not cut. Within those
    // widths the text order of file names matches the order in time.
    EXPECT_EQ(HLC({ 5, 1234567, QStringLiteral("d") }).description(), QStringLiteral("0000000000000005-1234567-d"));
    EXPECT_EQ(HLC({ 0xFFFFFFFFFFFFFFFFULL, maxCounter, QStringLiteral("D") }).description(),
        QStringLiteral("18446744073709551615-4294967295-D"));

    struct Case {
        const char *text;
        std::optional<HLC> expected;
    };
    // The first two hyphens separate the fields and the rest belongs to the device, so 1-2-a-b-c
    // gives a-b-c. One plus sign before a number is accepted, two are not. 4294967296 is one above
    // the largest counter and 18446744073709551616 one above the largest millis value.
    const Case cases[] = {
        { "0000000000001000-000007-abc", HLC { 1000, 7, QStringLiteral("abc") } },
        { "1-2-a-b-c", HLC { 1, 2, QStringLiteral("a-b-c") } },
        { "+1-+2-x", HLC { 1, 2, QStringLiteral("x") } },
        { "18446744073709551615-4294967295-x", HLC { 0xFFFFFFFFFFFFFFFFULL, maxCounter, QStringLiteral("x") } },
        { "1-2-", std::nullopt },
        { "-2-abc", std::nullopt },
        { "1--abc", std::nullopt },
        { "1-2", std::nullopt },
        { "x-2-abc", std::nullopt },
        { "1-4294967296-abc", std::nullopt },
        { "18446744073709551616-0-abc", std::nullopt },
        { "1 -2-abc", std::nullopt },
        { "++1-2-abc", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(HLC::fromString(QString::fromLatin1(c.text)), c.expected) << c.text;

    // The device id has hyphens of its own, so this round trip fails if the text is split at each
    // hyphen or from the end.
    const HLC uuidStamp { 1765000000000ULL, 3, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e") };
    EXPECT_EQ(HLC::fromString(uuidStamp.description()), uuidStamp);
}

TEST(HLCClockTest, NowCountsWithinAMillisecondAndKeepsTheHighestMillis)
{
    SteppedClock clocks;
    HLCClock clock = clocks.make();
    // The clock starts at zero, far below the wall time, so it jumps to 5,000,000 with counter 0.
    // The second call in the same millisecond only raises the counter.
    EXPECT_EQ(clock.now(), (HLC { 5'000'000, 0, QStringLiteral("dev") }));
    EXPECT_EQ(clock.now(), (HLC { 5'000'000, 1, QStringLiteral("dev") }));

    // The wall now shows 4,995,000. The stamp keeps 5,000,000 and counts on to 2, because stamps
    // from one device may never go down.
    clocks.wall->stepBack(std::chrono::seconds(5));
    EXPECT_EQ(clock.now(), (HLC { 5'000'000, 2, QStringLiteral("dev") }));
    // 4,995,000 + 5,001 = 5,000,001, one millisecond above the highest value so far. That is
    // enough to start the counter at 0 again.
    clocks.wall->advance(std::chrono::milliseconds(5001));
    EXPECT_EQ(clock.now(), (HLC { 5'000'001, 0, QStringLiteral("dev") }));
    EXPECT_EQ(clock.state(), (HLCClock::State { 5'000'001, 0 }));

    // Wall and stored millis are equal and the counter is at its maximum. Wrapping it to 0 would
    // give a smaller stamp, so the millis move one ahead of the wall clock.
    HLCClock spent = clocks.make({ 5'000'001, maxCounter });
    EXPECT_EQ(spent.now(), (HLC { 5'000'002, 0, QStringLiteral("dev") }));
}

TEST(HLCClockTest, ObserveMergesAboveTheObservedStamp)
{
    struct Case {
        const char *name;
        HLCClock::State start;
        HLC remote;
        // How far, in ms, a remote stamp may lie ahead of the wall clock before it is pulled back.
        // Without a value there is no limit.
        std::optional<quint64> bound;
        HLCClock::State expected;
    };
    // The wall time that SteppedClock starts with, so each row reads as a distance from it.
    const quint64 w = 5'000'000;
    // The highest of own, remote and wall millis wins. At equal millis the larger counter goes up
    // by one: 3 and 9 give 10, 12 and 9 give 13. If the wall clock alone is highest, the counter
    // is 0. In the first row 10,000,000 ms is cut to 3,600,000 and the remote counter 5 is not
    // carried over.
    const Case cases[] = {
        { "far future pulled back to the bound", { w - 10, 0 }, { w + 10'000'000, 5, {} }, 3'600'000,
            { w + 3'600'000, 1 } },
        { "same millis, remote counter higher", { w + 100, 3 }, { w + 100, 9, {} }, std::nullopt, { w + 100, 10 } },
        { "same millis, own counter higher", { w + 100, 12 }, { w + 100, 9, {} }, std::nullopt, { w + 100, 13 } },
        { "old stamp, wall clock ahead", { w - 100, 4 }, { w - 200, 9, {} }, 3'600'000, { w, 0 } },
        { "old stamp, clock ahead of wall", { w + 100, 4 }, { w - 200, 9, {} }, 3'600'000, { w + 100, 5 } },
        { "no bound accepts any future", { w, 0 }, { w + 99'000'000'000, 2, {} }, std::nullopt,
            { w + 99'000'000'000, 3 } },
        { "remote counter at its end", { w + 100, 0 }, { w + 100, maxCounter, {} }, std::nullopt, { w + 101, 0 } },
        { "own counter at its end", { w + 100, maxCounter }, { w, 0, {} }, std::nullopt, { w + 101, 0 } },
        { "remote ahead with spent counter", { w, 0 }, { w + 500, maxCounter, {} }, std::nullopt, { w + 501, 0 } },
    };
    for (const Case &c : cases) {
        SteppedClock clocks;
        HLCClock clock = clocks.make(c.start);
        clock.observe(c.remote, c.bound);
        EXPECT_EQ(clock.state(), c.expected) << c.name;
        // The state after observing counts as used, so the next stamp has to lie strictly above
        // it. The rows with a full counter show that this holds across the carry into the millis.
        EXPECT_GT(clock.now(), (HLC { c.expected.lastMillis, c.expected.lastCounter, QStringLiteral("dev") }))
            << c.name;
    }

    // After a bounded observe, `now` counts on from the bound while the wall clock is below it.
    SteppedClock clocks;
    HLCClock clock = clocks.make({ w - 10, 0 });
    clock.observe({ w + 10'000'000, 5, QStringLiteral("other") }, 3'600'000);
    // The observe left { w + 3,600,000, 1 }, and the wall is still far below that, so the next
    // stamp has the same millis and counter 2.
    EXPECT_EQ(clock.now(), (HLC { w + 3'600'000, 2, QStringLiteral("dev") }));
}

TEST(HLCTest, NewestOpMillisIgnoresWildClocksAndOtherNames)
{
    const quint64 now = 1'800'000'000'000ULL;
    // One name is 1 second inside the hour of tolerance and one is 1 ms beyond it. The .aar name
    // and notes.json show that names which are not those of operation files are skipped.
    const QStringList names {
        HLC { now - 5000, 1, QStringLiteral("a") }.description() + QStringLiteral(".json"),
        HLC { now + 3'599'000, 0, QStringLiteral("b") }.description() + QStringLiteral(".json"),
        HLC { now + 3'600'001, 0, QStringLiteral("c") }.description() + QStringLiteral(".json"), // broken clock
        HLC { now + 90'000'000, 0, QStringLiteral("d") }.description() + QStringLiteral(".aar"),
        QStringLiteral("notes.json"),
    };
    // The result may lie in the future as long as it is within the hour; the larger values are
    // left out, not reduced to the limit.
    EXPECT_EQ(newestOpMillis(names, now), now + 3'599'000);
    // Zero stands for no usable name, so it cannot be told apart from a stamp at 0 ms.
    EXPECT_EQ(newestOpMillis({}, now), 0u);
}

TEST(SyncOpTest, GoldenOperationEncodesToExactBytes)
{
    // The keys are in sorted order without spaces, slashes are written as \/, the metadata is
    // base64 ({"a":1} becomes eyJhIjoxfQ==) and the 750 ms are gone. The text is what other
    // devices read, so a change here is a change of the format.
    const QByteArray expected = QByteArrayLiteral(
        "{\"deviceID\":\"abc\",\"hlc\":{\"counter\":7,\"deviceID\":\"abc\",\"millis\":9007199254740993},"
        "\"kind\":\"itemUpsert\",\"metaJSON\":\"eyJhIjoxfQ==\",\"opID\":\"0f8fad5b-d9cb-469f-a165-70867728950e\","
        "\"parentHash\":\"cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc\","
        "\"payloadRef\":{\"byteSize\":5000000000,"
        "\"contentHash\":\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\","
        "\"path\":\"syncv1\\/payloads\\/9007199254740993-000007-abc.aar\"},"
        "\"schemaVersion\":1,\"subjectID\":\"collection:a\\/b\",\"subjectUpdatedAt\":\"2026-01-02T03:04:05Z\"}");
    const SyncOp op = goldenOp();
    EXPECT_EQ(op.encoded(), expected);
    // Two separately built operations must give the same bytes, so nothing random or dependent on
    // hash order may get into the text.
    EXPECT_EQ(op.encoded(), goldenOp().encoded());
    EXPECT_EQ(op.fileName(), QStringLiteral("9007199254740993-000007-abc.json"));

    auto decoded = SyncOp::decode(expected);
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    // Encoding drops the 750 ms, so the decoded record equals the original only after its date is
    // cut to whole seconds.
    SyncOp wholeSeconds = op;
    wholeSeconds.subjectUpdatedAt = at(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(*decoded, wholeSeconds);
    EXPECT_EQ(decoded->hlc.millis, 9007199254740993ULL);
    // Writing a decoded record again gives the same bytes, so passing it through this code does
    // not alter it.
    EXPECT_EQ(decoded->encoded(), expected);
}

TEST(SyncOpTest, FileNamesAndPayloadPath)
{
    const HLC stamp { 1000, 7, QStringLiteral("abc") };
    EXPECT_EQ(SyncOp::payloadPath(stamp), QStringLiteral("syncv1/payloads/0000000000001000-000007-abc.aar"));
    EXPECT_EQ(SyncOp::stampFromFileName(QStringLiteral("0000000000001000-000007-abc.json")), stamp);
    // The extension is .json unless another is given. A payload name is therefore refused by the
    // plain call two lines further down, even though its stamp is fine.
    EXPECT_EQ(
        SyncOp::stampFromFileName(QStringLiteral("0000000000001000-000007-abc.aar"), QLatin1String(".aar")), stamp);
    EXPECT_FALSE(SyncOp::stampFromFileName(QStringLiteral("0000000000001000-000007-abc.aar")));
    EXPECT_FALSE(SyncOp::stampFromFileName(QStringLiteral(".json")));
    // Takes the values 0 to 10 through text and back. A kind added after them is only covered once
    // the bound is raised.
    for (int k = 0; k < 11; ++k) {
        const auto kind = static_cast<SyncOp::Kind>(k);
        EXPECT_EQ(SyncOp::kindFromText(SyncOp::kindText(kind)), kind);
    }
    EXPECT_FALSE(SyncOp::kindFromText(QStringLiteral("itemTeleport")));
}

TEST(SyncOpTest, DecodingRefusesBrokenRecords)
{
    SyncOp bare = goldenOp();
    bare.payloadRef.reset();
    bare.parentHash.reset();
    // The date of the golden record has a fraction, which would make the round trip below unequal
    // for a reason that has nothing to do with the missing fields.
    bare.subjectUpdatedAt = at(2026, 1, 2, 3, 4, 5);
    const QByteArray bareBytes = bare.encoded();
    EXPECT_FALSE(bareBytes.contains("payloadRef"));
    EXPECT_FALSE(bareBytes.contains("parentHash"));
    ASSERT_TRUE(SyncOp::decode(bareBytes));
    EXPECT_EQ(*SyncOp::decode(bareBytes), bare);

    const QJsonObject good = bare.toJson();
    // Each call starts from the good record and changes a single key, so a refusal can only come
    // from that key. An undefined value stands for removing it.
    const auto with = [&](const QString &key, const QJsonValue &value) {
        QJsonObject object = good;
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        return JournalJson::encode(object);
    };
    struct Case {
        const char *name;
        QByteArray bytes;
        bool decodes;
    };
    // A later version and unknown keys still decode, so records from newer programs can be read
    // and judged. An unknown kind, a missing field, a wrong type or a date with a fraction is
    // refused.
    const Case cases[] = {
        { "later schema version", with(QStringLiteral("schemaVersion"), 2), true },
        { "unknown extra key", with(QStringLiteral("futureField"), 1), true },
        { "unknown kind", with(QStringLiteral("kind"), QStringLiteral("itemTeleport")), false },
        { "no schemaVersion", with(QStringLiteral("schemaVersion"), QJsonValue::Undefined), false },
        { "no subjectUpdatedAt", with(QStringLiteral("subjectUpdatedAt"), QJsonValue::Undefined), false },
        { "date with fraction", with(QStringLiteral("subjectUpdatedAt"), QStringLiteral("2026-01-02T03:04:05.250Z")),
            false },
        { "metaJSON not base64", with(QStringLiteral("metaJSON"), QStringLiteral("%%%")), false },
        { "hlc counter as text",
            with(QStringLiteral("hlc"),
                QJsonObject { { QStringLiteral("millis"), 1 }, { QStringLiteral("counter"), QStringLiteral("1") },
                    { QStringLiteral("deviceID"), QStringLiteral("a") } }),
            false },
        { "hlc without deviceID",
            with(QStringLiteral("hlc"),
                QJsonObject { { QStringLiteral("millis"), 1 }, { QStringLiteral("counter"), 1 } }),
            false },
        { "negative millis",
            with(QStringLiteral("hlc"),
                QJsonObject { { QStringLiteral("millis"), -1 }, { QStringLiteral("counter"), 1 },
                    { QStringLiteral("deviceID"), QStringLiteral("a") } }),
            false },
        { "payloadRef without size",
            with(QStringLiteral("payloadRef"),
                QJsonObject { { QStringLiteral("path"), QStringLiteral("p") },
                    { QStringLiteral("contentHash"), QStringLiteral("h") } }),
            false },
        { "not JSON", QByteArrayLiteral("{\"kind\":"), false },
    };
    for (const Case &c : cases) {
        auto decoded = SyncOp::decode(c.bytes);
        EXPECT_EQ(bool(decoded), c.decodes) << c.name;
    }
    // The version is passed on as it stood in the file and not set to the known one, so a caller
    // can notice a record that is too new.
    EXPECT_EQ(SyncOp::decode(with(QStringLiteral("schemaVersion"), 2))->schemaVersion, 2);
    // Millis beyond the signed range cannot be a real time and are refused, not rounded.
    QByteArray huge = bareBytes;
    // Swaps 2^53 + 1 for 2^64 - 1 in the text. With the payload reference removed, the number
    // occurs only in the stamp, so nothing else is disturbed.
    huge.replace("9007199254740993", "18446744073709551615");
    EXPECT_FALSE(SyncOp::decode(huge));
}

TEST(JournalRecordsTest, DeviceAckAndEpochRecords)
{
    const SyncDevice device { 1, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), QStringLiteral("Desk / Home"),
        QStringLiteral("linux"), at(2026, 3, 4, 5, 6, 7, 900) };
    // The slash in the name is escaped and the 900 ms are cut off, not rounded up to the next
    // second.
    EXPECT_EQ(device.encoded(),
        QByteArrayLiteral(
            "{\"deviceID\":\"0f8fad5b-d9cb-469f-a165-70867728950e\",\"lastSeenAt\":\"2026-03-04T05:06:07Z\","
            "\"name\":\"Desk \\/ Home\",\"platform\":\"linux\",\"version\":1}"));
    SyncDevice wholeSeconds = device;
    wholeSeconds.lastSeenAt = at(2026, 3, 4, 5, 6, 7);
    EXPECT_EQ(SyncDevice::decode(device.encoded()).value(), wholeSeconds);
    // lastSeenAt is missing here, and a device record without it is refused, not given a default.
    EXPECT_FALSE(
        SyncDevice::decode(QByteArrayLiteral("{\"deviceID\":\"a\",\"name\":\"n\",\"platform\":\"p\",\"version\":1}")));

    const AckFile empty { 1, QStringLiteral("a"), {} };
    // An empty list is written as [] and not left out. The decoder can thus tell a device that has
    // applied nothing from a broken file.
    EXPECT_EQ(empty.encoded(), QByteArrayLiteral("{\"appliedOpNames\":[],\"deviceID\":\"a\",\"version\":1}"));
    EXPECT_EQ(AckFile::decode(empty.encoded()).value(), empty);
    // A later version number is accepted and kept, whereas a missing one is refused just below.
    EXPECT_EQ(AckFile::decode(QByteArrayLiteral("{\"appliedOpNames\":[\"x.json\"],\"deviceID\":\"a\",\"version\":7}"))
                  ->version,
        7);
    EXPECT_FALSE(AckFile::decode(QByteArrayLiteral("{\"appliedOpNames\":[],\"deviceID\":\"a\"}")));
    // A single entry that is not text spoils the whole file. Skipping it quietly would make the
    // ack claim something other than what was written.
    EXPECT_FALSE(AckFile::decode(QByteArrayLiteral("{\"appliedOpNames\":[1],\"deviceID\":\"a\",\"version\":1}")));

    // The barrier keeps its full millisecond value, unlike the dates, which go down to whole
    // seconds.
    const EpochFile epoch { 1, QStringLiteral("e"), 1'800'000'000'123ULL, at(2026, 1, 1, 0, 0, 0),
        QStringLiteral("a") };
    EXPECT_EQ(epoch.encoded(),
        QByteArrayLiteral("{\"barrierMillis\":1800000000123,\"createdAt\":\"2026-01-01T00:00:00Z\","
                          "\"createdBy\":\"a\",\"epochID\":\"e\",\"version\":1}"));
    EXPECT_EQ(EpochFile::decode(epoch.encoded()).value(), epoch);
}

TEST(JournalRecordsTest, OnlyCanonicalDeviceIDsNameDevices)
{
    const QString id = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(SyncDevice::deviceIDFromFileName(id + QStringLiteral(".json")), id);
    // Upper case, a missing extension, an id without hyphens and the names that sync tools give to
    // conflict copies are all refused. Otherwise a copy of one device's file could pass for a
    // further device.
    for (const QString &name : { id.toUpper() + QStringLiteral(".json"), id + QStringLiteral(" (conflicted copy).json"),
             id + QStringLiteral(".sync-conflict-20260101-120000-ABC.json"), id + QStringLiteral("-1.json"), id,
             QStringLiteral("mac.json"), QStringLiteral("0f8fad5bd9cb469fa16570867728950e.json") })
        EXPECT_FALSE(SyncDevice::deviceIDFromFileName(name)) << name.toStdString();
}

TEST(SyncStateTest, LegacyFileLoadsWithDefaults)
{
    // There is no version and most fields are absent; appliedOpNames is null, which reads as an
    // empty set.
    auto state = SyncState::decode(QByteArrayLiteral(
        "{\"deviceID\":\"a\",\"clock\":{\"lastMillis\":12,\"lastCounter\":3},\"appliedOpNames\":null}"));
    ASSERT_TRUE(state) << state.error().toStdString();
    SyncState expected(QStringLiteral("a"));
    expected.version = 1;
    expected.clock = { 12, 3 };
    EXPECT_EQ(*state, expected);
    EXPECT_FALSE(state->journalEpochID);
    EXPECT_FALSE(state->epochBarrierMillis);
    EXPECT_EQ(state->metaReofferGeneration, 0);

    // The clock has no default, unlike the other missing fields. Starting again from zero could
    // give out stamps below those already used.
    EXPECT_FALSE(SyncState::decode(QByteArrayLiteral("{\"deviceID\":\"a\"}")));
    // Null is accepted for the applied names, but a value of the wrong type is not: a damaged file
    // must not load as if nothing had been applied.
    EXPECT_FALSE(SyncState::decode(QByteArrayLiteral(
        "{\"deviceID\":\"a\",\"clock\":{\"lastMillis\":1,\"lastCounter\":0},\"appliedOpNames\":\"x\"}")));
    EXPECT_FALSE(SyncState::decode(QByteArrayLiteral("{\"deviceID\":\"a\",\"clock\":{\"lastMillis\":1,\"lastCounter\":"
                                                     "0},\"deletedSubjects\":{\"s\":\"yesterday\"}}")));
    EXPECT_FALSE(SyncState::decode(QByteArrayLiteral("not json")));
}

TEST(SyncStateTest, SaveAndLoadRoundTripPrivately)
{
    TempFolder temp;
    SyncState state(QStringLiteral("a"));
    state.clock = { 1'800'000'000'000ULL, 4 };
    // Inserted with z first; the check on the bytes below expects them sorted.
    state.appliedOpNames = { QStringLiteral("z.json"), QStringLiteral("b.json") };
    state.lastSyncedMetaHash.insert(QStringLiteral("s"), QString(64, QLatin1Char('f')));
    state.lastSyncedContentOpName.insert(QStringLiteral("s"), QStringLiteral("x.json"));
    state.knownPeerDeviceIDs = { QStringLiteral("p") };
    // Half a second that the file format cannot hold, which is why the expected state below has
    // this one date cut to 09.
    state.deletedSubjects.insert(QStringLiteral("s"), at(2026, 5, 6, 7, 8, 9, 500));
    state.contentMarkFloors.insert(QStringLiteral("t"), at(2026, 5, 6, 7, 8, 10));
    state.journalEpochID = QStringLiteral("e");
    // 2^53 + 1 again: read through a double it would come back as 9007199254740992.
    state.epochBarrierMillis = 9007199254740993ULL;
    state.metaReofferGeneration = 3;
    SyncOp withPayload = goldenOp();
    withPayload.subjectUpdatedAt = at(2026, 1, 2, 3, 4, 5);
    SyncOp bare = withPayload;
    bare.payloadRef.reset();
    // One entry with a staged payload and one without, so both forms of the optional name go
    // through the file.
    state.outbox = { { withPayload, withPayload.opID + QStringLiteral(".aar") }, { bare, std::nullopt } };

    // Neither folder exists yet, so save has to create the whole path before it can write.
    const QString file = temp.filePath(QStringLiteral("Database/nested/sync-state-icloud.json"));
    ASSERT_TRUE(state.save(file));
    auto loaded = SyncState::load(file);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    SyncState expected = state;
    expected.deletedSubjects[QStringLiteral("s")] = at(2026, 5, 6, 7, 8, 9);
    EXPECT_EQ(*loaded, expected);
    EXPECT_FALSE(loaded->outbox[1].payloadStagingName);

    const QByteArray bytes = readTestFile(file);
    EXPECT_FALSE(bytes.contains('\n'));
    // A missing staging name must be left out of the entry and not written as null.
    EXPECT_FALSE(bytes.contains("payloadStagingName\":null"));
    // The set has no order of its own, so sorting keeps the bytes the same for equal states.
    EXPECT_TRUE(bytes.contains("\"appliedOpNames\":[\"b.json\",\"z.json\"]"));
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // Read and write for the owner only, whatever the umask of the test run would otherwise allow.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(temp.filePath(QStringLiteral("Database/nested"))).constData(), &info), 0);
    // The mask 0077 picks the bits of group and others, which must all be off for the folder that
    // save created.
    EXPECT_EQ(info.st_mode & 0077, 0u);

    EXPECT_FALSE(SyncState::load(temp.filePath(QStringLiteral("missing.json"))));
}

TEST(SyncResultsTest, ErrorsCompareByCaseAndVersion)
{
    // The version is part of the comparison, so an engine that meets version 3 after version 2
    // reports a different error.
    EXPECT_NE(SyncEngineError::newerSchemaVersion(2), SyncEngineError::newerSchemaVersion(3));
    EXPECT_EQ(SyncEngineError::journalEpochChanged(), SyncEngineError::journalEpochChanged());
    EXPECT_EQ(SyncEngineError::newerSchemaVersion(2).message(), QStringLiteral("newerSchemaVersion(2)"));
    EXPECT_EQ(SyncEngineError::journalEpochChanged().message(), QStringLiteral("journalEpochChanged"));
    EXPECT_NE(SyncActivity::applying(0, 3), SyncActivity::applying(1, 3));
    EXPECT_EQ(PullSummary {}, PullSummary {});
}

TEST(SyncClockTest, SystemPauseEndsEarlyWhenStopped)
{
    const auto clock = SyncClock::system();
    const quint64 before = clock->nowMillis();
    EXPECT_TRUE(clock->pause(std::chrono::milliseconds(20)));
    // The clock gives whole milliseconds, and cutting off the fraction can make a 20 ms pause look
    // like 19.
    EXPECT_GE(clock->nowMillis() - before, 19u);

    std::stop_source stop;
    // Declared after `stop`, so it is destroyed first: its destructor joins the thread while the
    // stop source it refers to still exists.
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.request_stop();
    });
    const quint64 start = clock->nowMillis();
    // The result tells a stopped pause (false) from one that ran its full time (true).
    EXPECT_FALSE(clock->pause(std::chrono::seconds(30), stop.get_token()));
    // The stop comes after about 50 ms. The wide limit of 5 seconds allows for a slow machine and
    // is still far from the 30 seconds of a pause that missed the request.
    EXPECT_LT(clock->nowMillis() - start, 5000u);

    ManualSyncClock manual(1000);
    // Does not wait at all: the 24 hours are added to the clock at once, so 1,000 becomes
    // 86,401,000. Code that pauses can therefore run through long waits in a test without delay.
    EXPECT_TRUE(manual.pause(std::chrono::hours(24)));
    EXPECT_EQ(manual.nowMillis(), 1000u + 86'400'000u);
    EXPECT_EQ(manual.now(), QDateTime::fromMSecsSinceEpoch(1000 + 86'400'000, QTimeZone::utc()));
}
