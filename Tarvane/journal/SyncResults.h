// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the engine and the application exchange: the outcome of applying one
// operation, the engine's own errors, the result of recording a local change,
// the summary of a pull and the progress reports of a cycle.

enum class SyncApplyResult {
    applied,
    skippedLocalNewer,
    appliedPayloadOnly,
    unchanged,
};

class SyncEngineError {
public:
    enum class Kind { newerSchemaVersion, journalEpochChanged };

    static SyncEngineError newerSchemaVersion(qint64 version)
    {
        return SyncEngineError(Kind::newerSchemaVersion, version);
    }
    static SyncEngineError journalEpochChanged() { return SyncEngineError(Kind::journalEpochChanged, 0); }

    Kind kind() const { return m_kind; }
    qint64 version() const { return m_version; }
    // "newerSchemaVersion(2)" or "journalEpochChanged".
    QString message() const;

    friend bool operator==(const SyncEngineError &, const SyncEngineError &) = default;

private:
    SyncEngineError(Kind kind, qint64 version)
        : m_kind(kind)
        , m_version(version)
    {
    }
    Kind m_kind;
    qint64 m_version; // 0 unless newerSchemaVersion
};

struct RecordResult {
    enum class Kind { recorded, skippedEcho };

    static RecordResult recorded(QString opName) { return { Kind::recorded, std::move(opName) }; }
    static RecordResult skippedEcho() { return { Kind::skippedEcho, {} }; }

    Kind kind = Kind::skippedEcho;
    QString opName; // the operation's file name when recorded

    friend bool operator==(const RecordResult &, const RecordResult &) = default;
};

// An item folder packed ahead of its record (`SyncEngine::packPayload`): the
// archive waits in the staging folder under the name the record will use.
struct PackedPayload {
    QString opID;
    QString stagingName;
    QString contentHash;
    qint64 byteSize = 0;
};

struct SyncProblem {
    QString opName;
    QString message;

    friend bool operator==(const SyncProblem &, const SyncProblem &) = default;
};

struct PullSummary {
    qint64 appliedCount = 0;
    qint64 skippedLocalNewer = 0;
    qint64 unchangedCount = 0;
    QList<SyncProblem> problems;
    QStringList newPeerDeviceIDs; // ascending
    qint64 remainingPendingOps = 0;

    friend bool operator==(const PullSummary &, const PullSummary &) = default;
};

struct SyncActivity {
    enum class Kind { pushing, applying, idle };

    static SyncActivity pushing(qint64 done, qint64 total) { return { Kind::pushing, done, total }; }
    static SyncActivity applying(qint64 done, qint64 total) { return { Kind::applying, done, total }; }
    static SyncActivity idle() { return { Kind::idle, 0, 0 }; }

    Kind kind = Kind::idle;
    qint64 done = 0;
    qint64 total = 0;

    friend bool operator==(const SyncActivity &, const SyncActivity &) = default;
};
