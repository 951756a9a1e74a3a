// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcorotask.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Why a compression run failed. The texts are those the capture shows for the
// same failures of its engine run.
struct SnapshotCompressionError {
    enum class Kind {
        javascriptExecutionFailed, // "Compression already in progress", a failed gzip
        fileSystemError,           // the gzip library missing, no UTF-8 form
        noContentReturned,
        cancelled,
        timedOut,
    };
    Kind kind = Kind::noContentReturned;
    QString detail;

    QString message() const;
};

// One run's outcome, tagged with the run it belongs to, so a caller that
// started a newer run can never take an older run's page for its own.
struct SnapshotCompressionResult {
    quint64 runId = 0;
    Expected<QString, SnapshotCompressionError> loaderHTML = unexpected(SnapshotCompressionError{});
};

// Turns a captured page into a self-extracting compressed page. The gzip
// (level 9) runs natively on a worker thread; only building the loader page
// happens on the owner's thread. One run at a time, bounded by a time limit;
// cancelling or the limit stops the worker at its next chunk.
class SnapshotCompressor : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const SnapshotCompressionResult &)>;

    static constexpr std::chrono::milliseconds defaultTimeLimit{std::chrono::minutes(3)};

    // `fflateScriptPath`: the gzip library script embedded into every loader page.
    explicit SnapshotCompressor(QString fflateScriptPath, QObject *parent = nullptr);
    ~SnapshotCompressor() override;

    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }

    // Starts a run and returns its id. The completion is called exactly once on
    // this object's thread: before this returns for the early failures (a run
    // already in flight, the library script missing, no UTF-8 form), later for
    // everything else.
    quint64 compressWithFflate(const QString &html, bool renderInPlaceAfterDecompress, Completion completion);
    // The same, awaited.
    QCoro::Task<SnapshotCompressionResult> compress(QString html, bool renderInPlaceAfterDecompress);

    // Ends a pending run with the cancellation error; its late result is ignored.
    void cancel();
    bool isInFlight() const { return m_inFlight; }
    quint64 currentRunId() const { return m_inFlight ? m_runId : 0; }

    // The gzip library script, read once and then kept; nothing is kept when
    // reading fails, so a later run tries again.
    Expected<QString, SnapshotCompressionError> loadFflateScript();

    // The inflated payload: [{"name":"index.html","data":<base64 of the page>}].
    static QByteArray fileListJSON(const QByteArray &pageUTF8);
    // One gzip member at level 9. Checks `stop` between chunks; nothing when
    // stopped or when zlib fails (`error` tells which).
    static std::optional<QByteArray> gzip(const QByteArray &data, const std::atomic<bool> *stop = nullptr,
                                          QString *error = nullptr);

private:
    struct WorkerResult {
        bool success = false;
        QString data;
        QString error;
    };
    struct Context {
        QString fflateScript;
        bool renderInPlaceAfterDecompress = false;
        std::optional<QString> archiveTitle;
    };

    void handleCompressionResult(quint64 runId, const WorkerResult &result);
    void finish(const Expected<QString, SnapshotCompressionError> &outcome);

    QString m_fflateScriptPath;
    std::optional<QString> m_cachedFflateScript;
    std::chrono::milliseconds m_timeLimit = defaultTimeLimit;

    bool m_inFlight = false;
    quint64 m_runId = 0;
    quint64 m_nextRunId = 1;
    Completion m_completion;
    std::optional<Context> m_context;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QTimer m_deadline;
};
