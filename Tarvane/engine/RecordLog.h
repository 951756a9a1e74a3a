// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Tarvane/journal/SyncState.h"

#include <QByteArray>
#include <QString>

// The records made since the state file was last written whole, one line
// each, appended to "<state file>.records-<generation>" beside it. Writing
// the whole state after every record costs the size of the outbox each
// time: a burst of records would cost the square of its length. A line is
// written before its record returns, so a killed program keeps every record
// it reported; the state file names the log that continues it, so a log the
// last whole write already holds is never read again.
class RecordLog {
public:
    explicit RecordLog(QString stateURL);
    ~RecordLog();
    RecordLog(const RecordLog &) = delete;
    RecordLog &operator=(const RecordLog &) = delete;

    static QString path(const QString &stateURL, qint64 generation);

    // Appends the entry queued last in `state` (with the clock's position)
    // to the log of the state file's generation; flushes it to disk when
    // asked. An empty error means written.
    QString append(const SyncState &state, bool flushToDisk);
    // Flushes what was appended and not yet flushed.
    QString flush();
    // Bytes appended since the state file was written whole.
    qint64 appendedBytes() const { return m_appended; }

    // The state file holds the state of `generation` (`stateBytes` long) as
    // found at start.
    void resume(qint64 generation, qint64 stateBytes);
    // The state file was written whole as `generation`: the log before it is
    // no longer needed.
    void startGeneration(qint64 generation, qint64 stateBytes);
    qint64 generation() const { return m_generation; }
    // Whether a record should write the state whole rather than log a line:
    // no state file was written yet (a log continues one), or the log has
    // grown past what writing the state whole costs.
    bool wantsWholeState() const;

    struct Replayed {
        qint64 records = 0;
        bool found = false; // a log of the state's generation was there
    };
    // Adds the records of the state's own log to `state` (loaded from the
    // file at `stateURL`). A torn last line (a kill mid-write) ends the replay.
    static Replayed replay(SyncState &state, const QString &stateURL);
    // Removes every log beside the state file but the one of `keep`.
    static void removeOthers(const QString &stateURL, std::optional<qint64> keep);

private:
    void close();

    const QString m_stateURL;
    int m_fd = -1;
    qint64 m_generation = 0;
    qint64 m_appended = 0;
    qint64 m_stateBytes = 0;
    bool m_unflushed = false;
};
