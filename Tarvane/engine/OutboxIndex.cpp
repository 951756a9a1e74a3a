// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OutboxIndex.h"

// Looks up a subject's outbox positions after catchUp has brought the index up to date. The
// returned reference is good only until the next call.
const QList<qsizetype> &OutboxIndex::places(const QList<SyncState::OutboxEntry> &outbox, const QString &subjectID)
{
    static const QList<qsizetype> none;
    catchUp(outbox);
    const auto found = m_bySubject.constFind(subjectID);
    return found == m_bySubject.cend() ? none : *found;
}

void OutboxIndex::catchUp(const QList<SyncState::OutboxEntry> &outbox)
{
    // With three entries indexed, place 2 must still hold m_lastOpID; a shorter outbox or another
    // ID there forces a rebuild.
    const bool unchanged
        = m_indexed <= outbox.size() && (m_indexed == 0 || outbox.at(m_indexed - 1).op.opID == m_lastOpID);
    if (!unchanged) {
        m_bySubject.clear();
        m_indexed = 0;
    }
    for (; m_indexed < outbox.size(); ++m_indexed)
        m_bySubject[outbox.at(m_indexed).op.subjectID].append(m_indexed);
    m_lastOpID = outbox.isEmpty() ? QString() : outbox.last().op.opID;
}
