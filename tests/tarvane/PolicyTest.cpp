// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/packaging/CanonicalTiebreak.h"
#include "Tarvane/packaging/MirrorPolicy.h"
#include "Tarvane/packaging/PlatformExceptionGuard.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every time-dependent call below gets this fixed instant as an argument, so the cases can sit
// exactly on a limit or one second off it, whatever the wall clock says.
const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc());

QDateTime ago(qint64 seconds)
{
    return now.addSecs(-seconds);
}

// The range is half open: ids(0, 30) makes id-0 to id-29, thirty ids, and ids(5, 40) shares the
// twenty-five from id-5 to id-29 with it.
QSet<QString> ids(int from, int to)
{
    QSet<QString> set;
    for (int i = from; i < to; ++i)
        set.insert(QStringLiteral("id-%1").arg(i));
    return set;
}

// The guard test expects this type's own name in the log, so renaming it means changing the
// expected text there too. The inherited constructors let each throw choose its message.
struct NamedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

// Runs one decision per table row against a limit of 604800 seconds, seven days. The row name is
// printed on failure because the loop shares a single expectation.
TEST(MirrorPolicyTest, WriterElection)
{
    using Kind = MirrorPolicy::WriterDecision::Kind;
    const QString me = QStringLiteral("me");
    const QString peer = QStringLiteral("peer");
    struct Case {
        const char *name;
        std::optional<QString> writer;
        std::optional<QDateTime> writtenAt;
        bool mirroredBefore;
        MirrorPolicy::WriterDecision expected;
    };
    // The limit itself still belongs to the peer: 604800 seconds old blocks, 604801 is taken over.
    // A time an hour ahead also blocks, as its age is negative. Only a blocking result carries the
    // peer's id. With no record at all, an earlier mirror means the remote backup was deleted, not
    // that writing may start.
    const Case cases[] = {
        { "nothing recorded, nothing mirrored", std::nullopt, std::nullopt, false, { Kind::write, {} } },
        { "nothing recorded, mirrored before", std::nullopt, std::nullopt, true, { Kind::remoteBackupDeleted, {} } },
        { "writer without time", peer, std::nullopt, false, { Kind::write, {} } },
        { "own record however old", me, ago(99'999'999), true, { Kind::write, {} } },
        { "peer exactly at the limit", peer, ago(604800), true, { Kind::blockedByActiveWriter, peer } },
        { "peer one second past", peer, ago(604801), true, { Kind::takeOverStaleWriter, {} } },
        { "peer in the future", peer, now.addSecs(3600), true, { Kind::blockedByActiveWriter, peer } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(MirrorPolicy::writerDecision(me, c.writer, c.writtenAt, c.mirroredBefore, 604800, now), c.expected)
            << c.name;
}

TEST(MirrorPolicyTest, BackupNamesAndFingerprints)
{
    const QString uuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
    const QString hash = QStringLiteral("ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789");
    const QString name = MirrorPolicy::backupFileName(uuid, hash);
    // The name is the lowercased UUID, a dash, the first 16 hash digits in lowercase and the
    // extension: 36 + 1 + 16 + 4 = 57 characters.
    EXPECT_EQ(name, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e-abcdef0123456789.aar"));
    EXPECT_EQ(name.size(), 57);
    EXPECT_EQ(MirrorPolicy::backupFileName(uuid.toLower(), hash.toLower()), name);
    // A hash shorter than 16 digits is used whole, without padding.
    EXPECT_EQ(MirrorPolicy::backupFileName(uuid, QStringLiteral("AB")),
        QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e-ab.aar"));
    const QString legacy = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e.aar");
    EXPECT_EQ(MirrorPolicy::legacyBackupFileName(uuid), legacy);
    // A recorded name is kept only if it starts with the lowercase UUID and ends in .aar; what
    // stands between is free. An uppercase UUID, another extension or no recorded name falls back
    // to the legacy name.
    EXPECT_EQ(MirrorPolicy::resolveBackupFileName(name, uuid), name);
    EXPECT_EQ(MirrorPolicy::resolveBackupFileName(uuid.toLower() + QStringLiteral("-anything.aar"), uuid),
        uuid.toLower() + QStringLiteral("-anything.aar"));
    EXPECT_EQ(MirrorPolicy::resolveBackupFileName(uuid + QStringLiteral("-x.aar"), uuid), legacy);
    EXPECT_EQ(MirrorPolicy::resolveBackupFileName(uuid.toLower() + QStringLiteral("-x.zip"), uuid), legacy);
    EXPECT_EQ(MirrorPolicy::resolveBackupFileName(std::nullopt, uuid), legacy);

    using Stat = MirrorPolicy::FileStat;
    EXPECT_EQ(MirrorPolicy::folderFingerprint({}), QStringLiteral("v1-0-0-0.0-0.0"));
    EXPECT_EQ(MirrorPolicy::folderFingerprint({ Stat { QStringLiteral("meta.json"), 50, 2000, 2000 } }),
        QStringLiteral("v1-0-0-0.0-0.0"));
    // After the version come the file count, the summed size and the latest of each of the two
    // times. The top-level meta.json is left out but sub/meta.json counts, so this gives 3 files,
    // 100 + 200 + 900 = 1200 bytes, and 1000.25 and 1001.0 from different files.
    EXPECT_EQ(
        MirrorPolicy::folderFingerprint({ Stat { QStringLiteral("a.html"), 100, 1000.25, 900 },
            Stat { QStringLiteral("meta.json"), 7, 5000, 5000 },
            Stat { QStringLiteral("sub/meta.json"), 200, 10, 1001 }, Stat { QStringLiteral("b.webp"), 900, -5, -5 } }),
        QStringLiteral("v1-3-1200-1000.25-1001.0"));
    // Present-day times must keep all their digits and the fraction, with no exponent, and whole
    // seconds still end in .0.
    EXPECT_EQ(MirrorPolicy::folderFingerprint({ Stat { QStringLiteral("a"), 1, 1765886400.125, 1765886400 } }),
        QStringLiteral("v1-1-1-1765886400.125-1765886400.0"));
}

TEST(MirrorPolicyTest, TombstonesAndRemovalGuard)
{
    const QMap<QString, QDateTime> base { { QStringLiteral("a"), ago(100) }, { QStringLiteral("b"), ago(10) } };
    const QMap<QString, QDateTime> incoming { { QStringLiteral("a"), ago(50) }, { QStringLiteral("b"), ago(20) },
        { QStringLiteral("c"), ago(1) } };
    // The later time wins for each key, whichever side holds it: a comes from incoming, b stays
    // from base, and c is added.
    EXPECT_EQ(MirrorPolicy::mergeTombstones(base, incoming),
        (QMap<QString, QDateTime> {
            { QStringLiteral("a"), ago(50) }, { QStringLiteral("b"), ago(10) }, { QStringLiteral("c"), ago(1) } }));

    EXPECT_EQ(MirrorPolicy::removalCandidates(
                  { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x") }, { QStringLiteral("y") }),
        QSet<QString> { QStringLiteral("x") });
    // The share must be more than half: 21 of 41 is, 21 of 42 is exactly half. Twenty removals
    // don't count as mass even when they are everything.
    EXPECT_TRUE(MirrorPolicy::isMassRemoval(21, 41));
    EXPECT_FALSE(MirrorPolicy::isMassRemoval(21, 42));
    EXPECT_FALSE(MirrorPolicy::isMassRemoval(20, 20));

    using Guarded = MirrorPolicy::GuardedRemoval;
    using Suspicion = MirrorPolicy::MassRemovalSuspicion;
    const qint64 delay = MirrorPolicy::massRemovalConfirmationDelay;
    const QSet<QString> first = ids(0, 30);
    const QSet<QString> later = ids(5, 40); // 25 of the first still missing, 10 new
    struct Case {
        const char *name;
        QSet<QString> candidates;
        qint64 total;
        qint64 present;
        std::optional<Suspicion> stored;
        Guarded expected;
    };
    // Each expected value pairs the ids to remove now with the suspicion to keep. While held, the
    // stored time and ids stay as they were, so new candidates neither restart the wait nor join
    // the set. At the full delay only the overlap of ids(0, 30) and ids(5, 40) goes, which is
    // ids(5, 30); the ten newcomers are not removed. With no overlap, a fresh suspicion starts at
    // now.
    const Case cases[] = {
        { "small removal goes at once", ids(0, 21), 42, 21, std::nullopt, { ids(0, 21), std::nullopt } },
        { "mass removal is held", first, 40, 10, std::nullopt, { {}, Suspicion { now, first } } },
        { "too early to confirm", later, 40, 10, Suspicion { ago(delay - 1), first },
            { {}, Suspicion { ago(delay - 1), first } } },
        { "empty library never confirms", later, 40, 0, Suspicion { ago(99999), first },
            { {}, Suspicion { ago(99999), first } } },
        { "confirmed: only the first ones still missing", later, 40, 10, Suspicion { ago(delay), first },
            { ids(5, 30), std::nullopt } },
        { "confirmed set empty: new suspicion", ids(100, 130), 40, 10, Suspicion { ago(delay), first },
            { {}, Suspicion { now, ids(100, 130) } } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(MirrorPolicy::guardRemoval(c.candidates, c.total, c.present, c.stored, now, delay), c.expected)
            << c.name;

    const Suspicion suspicion { ago(5), ids(0, 3) };
    EXPECT_EQ(Suspicion::fromJson(suspicion.toJson()).value(), suspicion);
    // An object without the time is refused rather than read as a suspicion with a default one.
    EXPECT_FALSE(Suspicion::fromJson(QJsonObject { { QStringLiteral("uuids"), QJsonArray {} } }));
}

TEST(MirrorPolicyTest, DueChecksAndNotFound)
{
    EXPECT_TRUE(MirrorPolicy::isDue(std::nullopt, now, 86400));
    EXPECT_TRUE(MirrorPolicy::isDue(ago(86400), now, 86400));
    EXPECT_FALSE(MirrorPolicy::isDue(ago(86399), now, 86400));

    // Either of the first two flags forces a pass even one second after the last, and so does
    // having no last pass. Otherwise the wait is 900 seconds, or 120 when the fourth argument is
    // true, both limits inclusive.
    EXPECT_TRUE(MirrorPolicy::fullPassDue(true, false, ago(1), false, now));
    EXPECT_TRUE(MirrorPolicy::fullPassDue(false, true, ago(1), false, now));
    EXPECT_TRUE(MirrorPolicy::fullPassDue(false, false, std::nullopt, false, now));
    EXPECT_TRUE(MirrorPolicy::fullPassDue(false, false, ago(120), true, now));
    EXPECT_FALSE(MirrorPolicy::fullPassDue(false, false, ago(119), true, now));
    EXPECT_TRUE(MirrorPolicy::fullPassDue(false, false, ago(900), false, now));
    EXPECT_FALSE(MirrorPolicy::fullPassDue(false, false, ago(899), false, now));

    // The kind of error decides, not its text: a plain string reading notFound does not match.
    EXPECT_TRUE(MirrorPolicy::isNotFound(TransportError::notFound(QStringLiteral("anything"))));
    EXPECT_FALSE(MirrorPolicy::isNotFound(TransportError::conflict(QStringLiteral("x"))));
    EXPECT_FALSE(MirrorPolicy::isNotFound(TransportError::unavailable(QStringLiteral("x"))));
    EXPECT_FALSE(MirrorPolicy::isNotFound(QStringLiteral("notFound")));
}

TEST(CanonicalTiebreakTest, PrefersIsAntisymmetricAndDecidedByDigests)
{
    EXPECT_EQ(CanonicalTiebreak::prefers({}, {}), std::nullopt);
    EXPECT_EQ(CanonicalTiebreak::prefers("same", "same"), std::nullopt);
    // The second blob differs from the first only by a trailing space, so it must count as
    // different content although the JSON means the same.
    const QList<QByteArray> blobs { QByteArrayLiteral("{\"a\":1}"), QByteArrayLiteral("{\"a\":1} "),
        QByteArrayLiteral("{\"a\":2}"), QByteArray(), QByteArrayLiteral("x"), QByteArray(1000, 'y') };
    for (const QByteArray &a : blobs) {
        for (const QByteArray &b : blobs) {
            if (a == b)
                continue;
            const auto ab = CanonicalTiebreak::prefers(a, b);
            const auto ba = CanonicalTiebreak::prefers(b, a);
            // Both results are dereferenced next, and a failed ASSERT leaves the test before that
            // can happen.
            ASSERT_TRUE(ab && ba);
            // Opposite answers for swapped arguments mean two sides comparing the same pair in
            // either order pick the same winner.
            EXPECT_NE(*ab, *ba) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(*ab, SHA256Digest::of(a) > SHA256Digest::of(b));
        }
    }
    // "abc" and "abd" differ in their last byte only; the digests decide.
    EXPECT_EQ(CanonicalTiebreak::prefers("abc", "abd"), SHA256Digest::of("abc") > SHA256Digest::of("abd"));

    // The bytes 0x0a and 0xff check that a leading zero digit is kept and that a byte above 0x7f
    // still gives just two digits.
    QByteArray digest(32, '\0');
    digest[0] = '\x0a';
    digest[31] = '\xff';
    const QString text = SHA256Digest::hexString(digest);
    EXPECT_EQ(text.size(), 64);
    EXPECT_TRUE(text.startsWith(QStringLiteral("0a00")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("00ff")));
    EXPECT_EQ(
        SHA256Digest::of("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(PlatformExceptionGuardTest, ReturnsTheValueOrLogsAndReturnsNothing)
{
    EXPECT_EQ(catchingPlatformException(QStringLiteral("count"), [] { return 42; }), 42);
    int touched = 0;
    // A callable that returns nothing still has to report success, so its result tests true.
    EXPECT_TRUE(catchingPlatformException(QStringLiteral("void"), [&] { ++touched; }));
    EXPECT_EQ(touched, 1);

    // Capture has to start before the throwing calls, since the guard's messages are read back
    // from standard output.
    testing::internal::CaptureStdout();
    const auto failed = catchingPlatformException(QStringLiteral("rebuildSearchIndex()"), [&]() -> int {
        ++touched;
        throw NamedError("database is locked");
    });
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    const auto noReason
        = catchingPlatformException(QStringLiteral("performSeed.fetch"), []() -> QString { throw NamedError(""); });
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(failed);
    EXPECT_FALSE(noReason);
    // The second increment ran before the throw, which shows the body was entered and its side
    // effects stay.
    EXPECT_EQ(touched, 2);
    EXPECT_NE(output.find("⚠️ ObjC exception caught in rebuildSearchIndex(): "), std::string::npos) << output;
    EXPECT_NE(output.find("NamedError \u2014 database is locked"), std::string::npos) << output;
    EXPECT_NE(output.find("performSeed.fetch: "), std::string::npos) << output;
    // An empty message is replaced by fixed words, and the line break right after them shows
    // nothing else follows.
    EXPECT_NE(output.find(" \u2014 no reason\n"), std::string::npos) << output;
}
