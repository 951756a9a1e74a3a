// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/CapturePhaseLog.h"

#include "platform/core/Log.h"

namespace CaptureDiagnostics {
namespace {
// One observer serves the whole process: print(), debugTrace() and setObserver() all reach it
// through this reference. As a function-local static it is built on first use, so a line logged
// during another file's static initialisation still finds a valid, empty function.
Observer &observer()
{
    static Observer instance;
    return instance;
}
} // namespace

QString formatDuration(double seconds)
{
    // The unit is picked before rounding: 0.25 gives "250ms" and 2.5 gives "2.50s", while 0.9996
    // is still below a second and rounds to "1000ms".
    if (seconds < 1.0)
        return QString::asprintf("%.0fms", seconds * 1000.0);
    return QString::asprintf("%.2fs", seconds);
}

QString debugLogPrefix(const std::optional<QString> &archiveRequestID, const std::optional<QString> &engineRequestID,
                       const std::optional<QDateTime> &startedAt)
{
    QString prefix = QStringLiteral("[DEBUG]");
    // left(8) returns a shorter id whole, so no length check is needed.
    if (archiveRequestID)
        prefix += QStringLiteral("[archive:") + archiveRequestID->left(8) + QLatin1Char(']');
    if (engineRequestID)
        prefix += QStringLiteral("[proc:") + engineRequestID->left(8) + QLatin1Char(']');
    if (startedAt)
        prefix += QStringLiteral("[+") + formatDuration(double(startedAt->msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0)
            + QLatin1Char(']');
    return prefix;
}

// The prefix, with its clock reading, is built only once an observer is found, so a trace without
// one costs little more than the caller's own string building.
void debugTrace(const std::optional<QString> &archiveRequestID, const std::optional<QString> &engineRequestID,
                const QString &line, const std::optional<QDateTime> &startedAt)
{
    // The trace goes nowhere by design; only an observer sees it.
    if (const Observer &sink = observer())
        sink(false, debugLogPrefix(archiveRequestID, engineRequestID, startedAt) + QLatin1Char(' ') + line);
}

void print(const QString &line)
{
    Log::info(line);
    if (const Observer &sink = observer())
        sink(true, line);
}

void setObserver(Observer sink)
{
    // Replaces the previous observer; passing an empty function switches observing off, since both
    // callers test it before the call.
    observer() = std::move(sink);
}

} // namespace CaptureDiagnostics

void CapturePhaseLog::logPhaseStart(const QString &phase, const QString &details, const std::optional<QString> &archiveRequestID)
{
    CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt, QStringLiteral("PHASE_START ") + phase + QStringLiteral(" | ") + details);
}

void CapturePhaseLog::logPhaseEnd(const QString &phase, const QDateTime &startedAt, const std::optional<QString> &archiveRequestID,
                                  const std::optional<QString> &details)
{
    // msecsTo() compares instants, so `startedAt` need not be in UTC. This is wall-clock time: a
    // change of the system clock during the phase shows in the duration.
    const double duration = double(startedAt.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
    // Recorded whether or not an observer is set, because phaseTimings() and logTimingSummary()
    // read the list later.
    m_phaseTimings.append({phase, duration});
    QString line = QStringLiteral("PHASE_END ") + phase + QStringLiteral(" | duration=") + CaptureDiagnostics::formatDuration(duration);
    if (details)
        line += QStringLiteral(" | ") + *details;
    CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt, line);
}

void CapturePhaseLog::logPhaseEvent(const QString &event, const QList<QPair<QString, QString>> &values,
                                    const std::optional<QString> &archiveRequestID)
{
    QString line = QStringLiteral("PHASE_EVENT ") + event;
    for (const auto &[key, value] : values)
        line += QStringLiteral(" | ") + key + QLatin1Char('=') + value;
    CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt, line);
}

// The total runs from `captureStartedAt` to now and is not the sum of the phases, so time between
// phases counts too. Entries keep the order in which they were added, and a phase that ended twice
// is listed twice, as in "[TIMING] total=2.50s | load=250ms load=1.20s".
void CapturePhaseLog::logTimingSummary(const std::optional<QString> &archiveRequestID, const QDateTime &captureStartedAt) const
{
    const double total = double(captureStartedAt.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
    QStringList entries;
    for (const auto &[phase, duration] : m_phaseTimings)
        entries.append(phase + QLatin1Char('=') + CaptureDiagnostics::formatDuration(duration));
    CaptureDiagnostics::debugTrace(archiveRequestID, std::nullopt,
        QStringLiteral("[TIMING] total=") + CaptureDiagnostics::formatDuration(total) + QStringLiteral(" | ") + entries.join(QLatin1Char(' ')));
}
