// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The capture's diagnostics. Two kinds of line: those printed to standard
// output (each with its "[ERROR] ", "[WARN] " or "[DEBUG] " prefix), and the
// debug trace (phase lines, timing summary, engine progress), which is
// written nowhere unless an observer is set.
namespace CaptureDiagnostics {

// "[DEBUG]", then "[archive:" + 8 characters + "]", "[proc:" + 8 characters + "]"
// and "[+" + elapsed + "]", each piece only when its value is given.
QString debugLogPrefix(const std::optional<QString> &archiveRequestID, const std::optional<QString> &engineRequestID,
                       const std::optional<QDateTime> &startedAt);
// Below a second "250ms", otherwise "2.50s".
QString formatDuration(double seconds);

void debugTrace(const std::optional<QString> &archiveRequestID, const std::optional<QString> &engineRequestID,
                const QString &line, const std::optional<QDateTime> &startedAt = std::nullopt);
void print(const QString &line);

// Sees every line: `printed` true for standard output, false for the debug
// trace (prefix and line joined by a blank). For tests and a future debug view.
using Observer = std::function<void(bool printed, const QString &line)>;
void setObserver(Observer observer);

} // namespace CaptureDiagnostics

// The phase durations of one capture and the lines that report them.
class CapturePhaseLog
{
public:
    // Empties the list at the start of a capture.
    void reset() { m_phaseTimings.clear(); }
    const QList<QPair<QString, double>> &phaseTimings() const { return m_phaseTimings; }
    // A phase timed elsewhere (post-processing keeps its own list).
    void appendPhase(const QString &phase, double seconds) { m_phaseTimings.append({phase, seconds}); }

    // "PHASE_START " + phase + " | " + details, to the debug trace.
    static void logPhaseStart(const QString &phase, const QString &details, const std::optional<QString> &archiveRequestID);
    void logPhaseEnd(const QString &phase, const QDateTime &startedAt, const std::optional<QString> &archiveRequestID,
                     const std::optional<QString> &details = std::nullopt);
    // "PHASE_EVENT " + event + (" | key=value")*.
    static void logPhaseEvent(const QString &event, const QList<QPair<QString, QString>> &values,
                              const std::optional<QString> &archiveRequestID);
    void logTimingSummary(const std::optional<QString> &archiveRequestID, const QDateTime &captureStartedAt) const;

private:
    QList<QPair<QString, double>> m_phaseTimings;
};
