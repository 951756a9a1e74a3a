// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/CrawlManifestRequests.h"

#include "platform/core/Settings.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace CrawlManifestRequests;

// Checks how missing crawl manifests are found and requested, and how the times of earlier
// requests are kept. Manifests are written into a temporary Archiv folder, and pagesToRequest()
// weighs them against the pages, the stored times and a fixed current time. It returns the
// sessions to ask for along with the times to store, which the second test passes through Settings
// and back. The fixed time is 2026-01-01 12:00 UTC, so the results do not depend on the real
// clock.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1767268800, QTimeZone::utc());

void writeManifest(const QString &folder, const QString &session)
{
    // The session name goes into the JSON unescaped, so it must not contain quotes or backslashes.
    writeTestFile(folder + u"/crawl.json"_qs,
                  R"({"createdAt":"2026-01-01T12:00:00Z","pages":[],"sessionID":")" + session.toUtf8() + R"("})");
}

TEST(CrawlManifestRequests, AsksOnceInThreeDaysForManifestsMissingHere)
{
    TempFolder temp;
    const QString archiv = temp.filePath(u"Archiv"_qs);
    // One manifest is enough for a session: "present" has pages in two folders but a manifest only
    // in the second. That of "moved" lies outside its page's folder and is found through the extra
    // folder passed below.
    writeManifest(archiv + u"/Present/b"_qs, u"present"_qs);
    writeManifest(archiv + u"/Elsewhere"_qs, u"moved"_qs);
    const QSet<Page> pages{
        {u"present"_qs, u"Present/a"_qs}, {u"present"_qs, u"Present/b"_qs},
        {u"moved"_qs, u"Old"_qs},
        {u"twoDays"_qs, u"T"_qs},   {u"threeDays"_qs, u"T"_qs}, {u"future"_qs, u"T"_qs},
        {u"held"_qs, u"H"_qs},      {u"zeta"_qs, u"Z"_qs},      {u"alpha"_qs, u"A"_qs},
        {u""_qs, u"Inbox"_qs},
    };
    // A request two days old still holds back a new one, while one exactly reRequestInterval old
    // no longer does. A time in the future counts as expired too, so a clock that was set back
    // can't block requests.
    const RequestTimes times{
        {u"present"_qs, now.addDays(-10)},
        {u"twoDays"_qs, now.addDays(-2)},
        {u"threeDays"_qs, now.addSecs(-reRequestInterval)},
        {u"future"_qs, now.addSecs(60)},
        {u"held"_qs, now.addDays(-10)},
        {u"gone"_qs, now.addDays(-1)},
    };
    const Decision decision = pagesToRequest(pages, {archiv + u"/Elsewhere"_qs, archiv + u"/Nothing"_qs}, archiv,
                                             times, now, [](const QString &session) { return session == u"held"; });

    // Sorted by name. "held" is left out by the callback and the page without a session id is
    // ignored.
    EXPECT_EQ(decision.sessionIDs,
              (QStringList{u"alpha"_qs, u"future"_qs, u"threeDays"_qs, u"zeta"_qs}));
    // Requested sessions are stamped with the current time and "twoDays" keeps its old one.
    // "present", "held" and "gone" drop out, so the map does not grow with sessions that need no
    // request.
    EXPECT_EQ(decision.times, (RequestTimes{
                                  {u"alpha"_qs, now},
                                  {u"future"_qs, now},
                                  {u"threeDays"_qs, now},
                                  {u"twoDays"_qs, now.addDays(-2)},
                                  {u"zeta"_qs, now},
                              }));

    // An empty callback is allowed and holds nothing back.
    const Decision none = pagesToRequest({{u"present"_qs, u"Present/b"_qs}}, {}, archiv, times, now, {});
    EXPECT_TRUE(none.sessionIDs.isEmpty());
    EXPECT_TRUE(none.times.isEmpty());
}

TEST(CrawlManifestRequests, StoredTimesRoundTripAndAMalformedMapCountsAsNone)
{
    TempFolder temp;
    Settings settings(temp.filePath(u"settings.ini"_qs));
    // The 1500 ms offset gives S2 a time with half a second in it, so storing whole seconds would
    // fail the comparison.
    const RequestTimes times{{u"S1"_qs, now}, {u"S2"_qs, now.addMSecs(-1500)}};
    saveRequestTimes(times, settings);
    EXPECT_EQ(loadRequestTimes(settings), times);
    {
        // A second Settings object on the same file shows that the times reached the disk.
        Settings reread(temp.filePath(u"settings.ini"_qs));
        EXPECT_EQ(loadRequestTimes(reread), times);
    }

    // One unreadable entry discards the whole map, including the valid S1, so S2 is then requested
    // as if it had never been asked for.
    settings.setValue(QString::fromLatin1(requestTimesKey),
                      QVariantMap{{u"S1"_qs, 1767268800.0}, {u"S2"_qs, u"yesterday"_qs}});
    EXPECT_TRUE(loadRequestTimes(settings).isEmpty());
    const Decision decision = pagesToRequest({{u"S2"_qs, u"X"_qs}}, {}, temp.filePath(u"Archiv"_qs),
                                             loadRequestTimes(settings), now, {});
    EXPECT_EQ(decision.sessionIDs, QStringList{u"S2"_qs});
    saveRequestTimes(decision.times, settings);
    EXPECT_EQ(loadRequestTimes(settings), (RequestTimes{{u"S2"_qs, now}}));

    // Saving an empty map removes the key instead of storing an empty value.
    saveRequestTimes({}, settings);
    EXPECT_FALSE(settings.hasStoredValue(QString::fromLatin1(requestTimesKey)));
}

TEST(CrawlManifestRequests, LocatesTheFirstFolderHoldingTheSessionsManifest)
{
    TempFolder temp;
    const QString archiv = temp.filePath(u"Archiv"_qs);
    writeManifest(archiv + u"/B"_qs, u"S"_qs);
    writeManifest(archiv + u"/C"_qs, u"S"_qs);
    writeManifest(archiv + u"/A"_qs, u"other"_qs);
    writeTestFile(archiv + u"/0/crawl.json"_qs, "not json");
    // A link inside Archiv to a crawl folder outside is never followed.
    writeManifest(temp.filePath(u"Outside"_qs), u"S"_qs);
    ASSERT_TRUE(QFile::link(temp.filePath(u"Outside"_qs), archiv + u"/+linked"_qs));

    // B wins although C is listed first: "0" is not JSON and A belongs to another session.
    // "+linked" sorts before them all, so it would be the answer if links were followed.
    EXPECT_EQ(locateCrawlFolder(u"S"_qs, {u"C"_qs, u"B"_qs, u"A"_qs, u"0"_qs, u"+linked"_qs, u"../Outside"_qs}, archiv),
              archiv + u"/B"_qs);
    EXPECT_EQ(locateCrawlFolder(u"S"_qs, {u"+linked"_qs, u"../Outside"_qs, u""_qs}, archiv), std::nullopt);
    EXPECT_TRUE(isManifestMissing({u"+linked"_qs, u"../Outside"_qs}, archiv));
    // A's manifest belongs to another session and still counts, as this check takes no session id.
    EXPECT_FALSE(isManifestMissing({u"Nothing"_qs, u"A"_qs}, archiv));
    // With no folders to look in, the manifest counts as missing.
    EXPECT_TRUE(isManifestMissing({}, archiv));
}

} // namespace
