// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/SyncState.h"

#include <QHash>
#include <QList>
#include <QString>

// Where each subject's entries sit in the outbox, so that a record finds its
// subject's queued operations without reading the whole outbox: a burst of
// records would otherwise cost the square of its length. The outbox itself
// is changed in many places; the index follows by itself. Entries are only
// appended between other changes, and each operation's ID is unique, so an
// outbox whose entry at the last indexed place is still the one indexed
// there holds every indexed entry where it was; anything else is indexed
// anew.
class OutboxIndex {
public:
    // The places of the subject's entries in `outbox`, oldest first.
    const QList<qsizetype> &places(const QList<SyncState::OutboxEntry> &outbox, const QString &subjectID);

private:
    void catchUp(const QList<SyncState::OutboxEntry> &outbox);

    QHash<QString, QList<qsizetype>> m_bySubject;
    qsizetype m_indexed = 0;
    QString m_lastOpID;
};
