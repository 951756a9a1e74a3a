// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The progress reports of the serialiser run in progress: which run may
// report, when it last did (the no-progress watchdog reads that), and how
// many reports came. Reports of another run are ignored.
class SerializerProgress
{
public:
    using Trace = std::function<void(const QString &line, const std::optional<QString> &engineRequestID)>;
    explicit SerializerProgress(Trace trace = {}) : m_trace(std::move(trace)) {}

    void begin(const QString &requestID, const QDateTime &startedAt);
    void clear();
    // One progress report; without an ID it counts for the run in progress.
    void record(const std::optional<QString> &requestID, const std::optional<QString> &eventType);
    // The run is still moving without reporting: a request of its page
    // started or ended, or a resource fetch for it came back. Not a report.
    void noteActivity()
    {
        if (m_requestID)
            m_lastProgressAt = QDateTime::currentDateTimeUtc();
    }

    const std::optional<QString> &requestID() const { return m_requestID; }
    const std::optional<QDateTime> &lastProgressAt() const { return m_lastProgressAt; }
    qint64 eventCount() const { return m_eventCount; }
    const std::optional<QString> &lastType() const { return m_lastType; }

private:
    Trace m_trace;
    std::optional<QString> m_requestID;
    std::optional<QDateTime> m_lastProgressAt;
    qint64 m_eventCount = 0;
    std::optional<QString> m_lastType;
};
