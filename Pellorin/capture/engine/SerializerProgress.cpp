// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SerializerProgress.h"

// Holds the state of one run from begin to clear. begin wipes the old state and sets the start
// time as the first progress, so silence is measured from there; record then moves that time and
// the count.
void SerializerProgress::begin(const QString &requestID, const QDateTime &startedAt)
{
    clear();
    m_lastProgressAt = startedAt;
    m_requestID = requestID;
}

void SerializerProgress::clear()
{
    m_lastProgressAt.reset();
    m_eventCount = 0;
    m_lastType.reset();
    m_requestID.reset();
}

void SerializerProgress::record(const std::optional<QString> &requestID, const std::optional<QString> &eventType)
{
    if (!m_requestID)
        return;
    if (requestID && *requestID != *m_requestID)
        return;
    m_lastProgressAt = QDateTime::currentDateTimeUtc();
    ++m_eventCount;
    // A report with no type or a blank one still counts, but leaves the last type alone; if it is
    // the 200th, say, the trace shows "?" or an empty type.
    const QString type = eventType ? eventType->trimmed().toLower() : QString();
    // Every new kind of report is traced; a long run of one kind only every hundredth time.
    if (!type.isEmpty() && type != m_lastType) {
        m_lastType = type;
        if (m_trace)
            m_trace(QStringLiteral("HtmlArchiveEngine progress event: %1 (#%2)").arg(type).arg(m_eventCount), m_requestID);
    } else if (m_eventCount % 100 == 0 && m_trace) {
        m_trace(QStringLiteral("HtmlArchiveEngine progress: %1 events, last=%2")
                    .arg(m_eventCount)
                    .arg(eventType ? type : QStringLiteral("?")),
                m_requestID);
    }
}
