// SPDX-License-Identifier: AGPL-3.0-or-later
// Error texts, the phase log and the engine's progress accounting.
#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/engine/SingleFileError.h"
#include "Pellorin/capture/engine/SingleFileProbeAbortReason.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// Pins the exact wording of error texts, raw reason values, durations and log lines, and checks
// how progress events are counted. The error and reason tests only build values and compare
// strings. The log and progress tests install an observer through CaptureDiagnostics::setObserver
// that collects lines not marked as printed, and then read the newest line after each call. The
// observer writes into a list local to the test, so each of the two tests ends by passing nullptr.
// The progress test calls logArchiveProgress directly on a service whose run is started by hand
// with begin.
TEST(SingleFileError, DescriptionsAreTheUserFacingTexts)
{
    struct Case { SingleFileError error; const char *text; };
    // Seconds are cut to whole numbers, not rounded: 10.9 reads 10s and 40.5 reads 40 s. For a
    // status with no standard phrase the server's own text is used, trimmed and with each run of
    // white space made one space, as the 599 row shows.
    const Case cases[] = {
        {SingleFileError(SingleFileError::pageLoadFailed, QStringLiteral("x")), "Failed to load page: x"},
        {SingleFileError(SingleFileError::secureConnectionFailed, QStringLiteral("x")), "Failed to load page: x"},
        {SingleFileError(SingleFileError::javascriptExecutionFailed, QStringLiteral("boom")), "JavaScript execution failed: boom"},
        {SingleFileError::stalled(10.9), "Archive processing stalled (no progress for 10s)"},
        {SingleFileError(SingleFileError::unsupportedResultType, QStringLiteral("t")), "Unsupported result type from JavaScript: t"},
        {SingleFileError(SingleFileError::fileSystemError, QStringLiteral("disk")), "File system error: disk"},
        {SingleFileError(SingleFileError::invalidURL), "Invalid URL provided"},
        {SingleFileError(SingleFileError::loaderHTMLNotFound), "loader.html not found in the installation"},
        {SingleFileError(SingleFileError::javascriptResourcesNotFound), "JavaScript resources not found in the installation"},
        {SingleFileError(SingleFileError::timeout), "Operation timed out"},
        {SingleFileError(SingleFileError::noContentReturned), "No content returned from archive processing"},
        {SingleFileError(SingleFileError::singleFileNotReady), "Archive engine libraries not properly loaded"},
        {SingleFileError(SingleFileError::consentWallDetected), "Consent wall detected - accept cookies in the browser, then retry."},
        // The standard phrase whatever the server says (HTTP/2 says nothing); its own only for a status without one.
        {SingleFileError::serverAnswered(404, QString()), "Server answered 404 Not Found"},
        {SingleFileError::serverAnswered(503, QStringLiteral("Come back <b>later</b>")), "Server answered 503 Service Unavailable"},
        {SingleFileError::serverAnswered(599, QStringLiteral(" Network\r\nRead   Timeout ")), "Server answered 599 Network Read Timeout"},
        {SingleFileError::serverAnswered(499, QString()), "Server answered 499"},
        {SingleFileError::browserDidNotStart(QStringLiteral("/usr/bin/chromium"), 40.5),
         "The browser did not start within 40 s (/usr/bin/chromium)"},
        {SingleFileError(SingleFileError::browserUnavailable, QStringLiteral("/opt/b: Browser process ended unexpectedly (exit code 3)")),
         "The browser could not be started: /opt/b: Browser process ended unexpectedly (exit code 3)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.error.errorDescription().toStdString(), c.text);
    // Same text, told apart by the case.
    EXPECT_FALSE(SingleFileError(SingleFileError::pageLoadFailed, QStringLiteral("x"))
                 == SingleFileError(SingleFileError::secureConnectionFailed, QStringLiteral("x")));
    // Cancellation is carried by SingleFileRunError, a type apart from the SingleFileError values
    // in the table.
    EXPECT_TRUE(SingleFileRunError::cancelled().isCancelled());
}

TEST(SingleFileProbeAbortReason, RawValuesRoundTripExactly)
{
    // The reasons are listed by hand, so one added to the enum later is covered only once it is
    // named here as well.
    for (auto reason : {SingleFileProbeAbortReason::timeout, SingleFileProbeAbortReason::noProgress,
                        SingleFileProbeAbortReason::hostPref, SingleFileProbeAbortReason::other})
        EXPECT_EQ(probeAbortReasonFromRawValue(rawValue(reason)), reason);
    // The round trip alone would still pass if both directions changed together; this pins the
    // spelling itself.
    EXPECT_EQ(rawValue(SingleFileProbeAbortReason::noProgress), QStringLiteral("no_progress"));
    // Parsing is exact about case and underscore, and an unknown text gives no reason rather than
    // falling back to other.
    for (const char *bad : {"NO_PROGRESS", "noProgress", "", "Timeout"})
        EXPECT_FALSE(probeAbortReasonFromRawValue(QString::fromLatin1(bad))) << bad;
}

TEST(CapturePhaseLog, DurationsPrefixesAndSummary)
{
    using CaptureDiagnostics::formatDuration;
    EXPECT_EQ(formatDuration(0.25), QStringLiteral("250ms"));
    EXPECT_EQ(formatDuration(2.5), QStringLiteral("2.50s"));
    // The unit is picked before rounding: 0.9996 is below one second, so it becomes 999.6 ms and
    // rounds to 1000ms instead of 1.00s.
    EXPECT_EQ(formatDuration(0.9996), QStringLiteral("1000ms"));
    EXPECT_EQ(formatDuration(1.0), QStringLiteral("1.00s"));
    EXPECT_EQ(formatDuration(0.0004), QStringLiteral("0ms"));

    using CaptureDiagnostics::debugLogPrefix;
    EXPECT_EQ(debugLogPrefix(QStringLiteral("abc"), std::nullopt, std::nullopt), QStringLiteral("[DEBUG][archive:abc]"));
    // Both ids are cut to their first eight characters, while the shorter "abc" above stays whole.
    EXPECT_EQ(debugLogPrefix(QStringLiteral("0123456789"), QStringLiteral("ABCDEFGHIJ"), std::nullopt),
              QStringLiteral("[DEBUG][archive:01234567][proc:ABCDEFGH]"));
    EXPECT_TRUE(debugLogPrefix(std::nullopt, std::nullopt, QDateTime::currentDateTimeUtc()).startsWith(QStringLiteral("[DEBUG][+")));

    QStringList trace;
    CaptureDiagnostics::setObserver([&](bool printed, const QString &line) {
        if (!printed)
            trace.append(line);
    });
    CapturePhaseLog log;
    // No phase has ended yet, so the summary is still written but nothing follows its last bar.
    log.logTimingSummary(QStringLiteral("req"), QDateTime::currentDateTimeUtc());
    ASSERT_EQ(trace.size(), 1);
    EXPECT_TRUE(trace.last().endsWith(QStringLiteral(" | "))) << trace.last().toStdString();
    // A start set 300 ms in the past gives a measurable phase without sleeping. The checks for
    // "duration=3" and "ms" then accept 300 to 399 ms, which leaves room for a slow machine.
    const QDateTime started = QDateTime::currentDateTimeUtc().addMSecs(-300);
    log.logPhaseEnd(QStringLiteral("navigation"), started, QStringLiteral("req"), QStringLiteral("host=example.com"));
    ASSERT_EQ(log.phaseTimings().size(), 1);
    EXPECT_GE(log.phaseTimings().first().second, 0.3);
    EXPECT_TRUE(trace.last().startsWith(QStringLiteral("[DEBUG][archive:req] PHASE_END navigation | duration=3")));
    EXPECT_TRUE(trace.last().endsWith(QStringLiteral("ms | host=example.com")));
    log.logTimingSummary(QStringLiteral("req"), started);
    EXPECT_TRUE(trace.last().contains(QStringLiteral(" | navigation=3"))) << trace.last().toStdString();
    CaptureDiagnostics::setObserver(nullptr);
}

TEST(EngineProgress, CountsOnlyTheActiveRunAndSummarisesEveryHundredth)
{
    SingleFileCaptureService service;
    QStringList trace;
    CaptureDiagnostics::setObserver([&](bool printed, const QString &line) {
        if (!printed)
            trace.append(line);
    });

    // No run: nothing changes.
    service.logArchiveProgress(QStringLiteral("A"), QStringLiteral("x"));
    EXPECT_EQ(service.processingProgress().eventCount(), 0);
    EXPECT_FALSE(service.processingProgress().lastProgressAt());

    // From here A is the active run, so the event for OLD is dropped without touching the counter.
    service.processingProgress().begin(QStringLiteral("A"), QDateTime::currentDateTimeUtc());
    service.logArchiveProgress(QStringLiteral("OLD"), QStringLiteral("x"));
    EXPECT_EQ(service.processingProgress().eventCount(), 0);
    // An event without an id counts for the active run, and its type is trimmed and lower-cased
    // before it is stored and logged.
    service.logArchiveProgress(std::nullopt, QStringLiteral("  Resource-Loaded \n"));
    EXPECT_EQ(service.processingProgress().eventCount(), 1);
    EXPECT_EQ(service.processingProgress().lastType(), QStringLiteral("resource-loaded"));
    EXPECT_TRUE(trace.last().endsWith(QStringLiteral("HtmlArchiveEngine progress event: resource-loaded (#1)")));

    trace.clear();
    // The counter stands at 1, so these hundred calls take it to 101. Repeats of the same type are
    // counted silently apart from the summary at 100.
    for (int i = 2; i <= 101; ++i)
        service.logArchiveProgress(QStringLiteral("A"), QStringLiteral("resource-loaded"));
    ASSERT_EQ(trace.size(), 1) << "one summary at the 100th event, none at the 101st";
    EXPECT_TRUE(trace.first().endsWith(QStringLiteral("HtmlArchiveEngine progress: 100 events, last=resource-loaded")));
    // A type other than the repeated one gets its own line again, numbered 102 because the silent
    // repeats were counted too.
    service.logArchiveProgress(QStringLiteral("A"), QStringLiteral("page-ended"));
    EXPECT_TRUE(trace.last().endsWith(QStringLiteral("progress event: page-ended (#102)")));
    CaptureDiagnostics::setObserver(nullptr);
}

} // namespace
