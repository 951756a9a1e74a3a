// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"

#include <QCoreApplication>

#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <zlib.h>

namespace {
// Input goes to zlib in slices of 1 << 20 = 1,048,576 bytes. The slice size bounds how much work
// gzip() does between two looks at its stop flag, so a larger value makes a cancelled worker
// linger longer. The output buffer also grows by this amount when it is full.
constexpr qsizetype gzipChunkBytes = 1 << 20;
constexpr qint64 fflateScriptMaxBytes = 16 << 20;
} // namespace

// The template is translated before the detail is filled in, so the lookup key keeps its %1. For
// timedOut the detail is the number of seconds as text: "180" gives "Compression timed out after
// 180 s".
QString SnapshotCompressionError::message() const
{
    switch (kind) {
    case Kind::javascriptExecutionFailed:
        return QCoreApplication::translate("SnapshotCompressionError", "JavaScript execution failed: %1").arg(detail);
    case Kind::fileSystemError:
        return QCoreApplication::translate("SnapshotCompressionError", "File system error: %1").arg(detail);
    case Kind::noContentReturned:
        return QCoreApplication::translate("SnapshotCompressionError", "No content returned from archive processing");
    case Kind::cancelled:
        return QCoreApplication::translate("SnapshotCompressionError", "Capture cancelled");
    case Kind::timedOut:
        return QCoreApplication::translate("SnapshotCompressionError", "Compression timed out after %1 s").arg(detail);
    }
    // The cases above return for all five kinds, and without a default label a compiler can warn
    // when a new kind is added but not handled.
    return detail;
}

SnapshotCompressor::SnapshotCompressor(QString fflateScriptPath, QObject *parent)
    : QObject(parent), m_fflateScriptPath(std::move(fflateScriptPath))
{
    // One timer serves all runs: compressWithFflate() starts it and finish() stops it, so a run
    // that ended in time leaves no timeout behind for the next.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_inFlight)
            return;
        // The cast drops fractions of a second: the default limit of three minutes reads 180, a
        // limit of 1500 ms reads 1.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_timeLimit).count();
        Log::info(QStringLiteral("[ERROR] Compression failed: timed out after %1 s").arg(seconds));
        finish(unexpected(SnapshotCompressionError{SnapshotCompressionError::Kind::timedOut, QString::number(seconds)}));
    });
}

SnapshotCompressor::~SnapshotCompressor()
{
    // A caller still waiting must not wait forever on a compressor that is gone.
    cancel();
}

Expected<QString, SnapshotCompressionError> SnapshotCompressor::loadFflateScript()
{
    if (m_cachedFflateScript)
        return *m_cachedFflateScript;
    // An unreadable file, an empty one and one that is not valid UTF-8 all end in this same error.
    const SnapshotCompressionError notFound{SnapshotCompressionError::Kind::fileSystemError,
                                            QStringLiteral("fflate.min.js not found")};
    const auto bytes = readWholeFile(m_fflateScriptPath, fflateScriptMaxBytes);
    if (!bytes || bytes->isEmpty())
        return unexpected(notFound);
    // Stateless makes a sequence cut off at the end of the data an error, instead of being held
    // back for a next call that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return unexpected(notFound);
    m_cachedFflateScript = text;
    return text;
}

// Base64 holds only letters, digits, "+", "/" and "=", so the page needs no JSON escaping. A page
// of "Hi" becomes [{"name":"index.html","data":"SGk="}].
QByteArray SnapshotCompressor::fileListJSON(const QByteArray &pageUTF8)
{
    return QByteArrayLiteral("[{\"name\":\"index.html\",\"data\":\"") + pageUTF8.toBase64() + QByteArrayLiteral("\"}]");
}

std::optional<QByteArray> SnapshotCompressor::gzip(const QByteArray &data, const std::atomic<bool> *stop, QString *error)
{
    const auto failed = [error](const QString &text) -> std::optional<QByteArray> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    // Zeroed, so that zlib finds null allocator pointers and uses its default ones.
    z_stream stream{};
    // Window bits 15 + 16: a gzip member with the default header.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return failed(QStringLiteral("zlib could not start"));
    QByteArray out;
    // A worst-case estimate, so the buffer rarely has to grow in the loop below; the spare room is
    // cut off at the end.
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))));

    qsizetype offset = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stop && stop->load()) {
            deflateEnd(&stream);
            return failed(QStringLiteral("stopped"));
        }
        const qsizetype chunk = std::min(gzipChunkBytes, data.size() - offset);
        // The slice that reaches the end carries Z_FINISH. For 2.5 MiB that is the third, after
        // two full ones; for exactly 2 MiB it is the second, with no empty slice after it. Empty
        // data finishes in the first pass and still gives a complete gzip member.
        const int flush = offset + chunk >= data.size() ? Z_FINISH : Z_NO_FLUSH;
        // zlib declares its input pointer without const by default, but deflate only reads from
        // it.
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + offset));
        stream.avail_in = uInt(chunk);
        offset += chunk;
        do {
            // The write position is worked out anew from total_out in every pass, because resize()
            // may move the buffer and leave an older next_out dangling.
            const qsizetype used = qsizetype(stream.total_out);
            if (used == out.size())
                out.resize(used + gzipChunkBytes);
            stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
            stream.avail_out = uInt(out.size() - used);
            // An ordinary slice repeats until its input is used up. The last one repeats until
            // Z_STREAM_END, since zlib may still hold output after it has taken all input.
            status = deflate(&stream, flush);
        } while (status == Z_OK && (stream.avail_in > 0 || flush == Z_FINISH));
        if (status != Z_OK && status != Z_STREAM_END) {
            deflateEnd(&stream);
            return failed(QStringLiteral("zlib deflate failed (%1)").arg(status));
        }
    }
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Everything that can be refused is checked before any member of the current run is touched, so a
// refused call leaves a run in flight as it was. Once accepted, the run ends through finish(),
// whichever of result, cancellation or time limit comes first.
quint64 SnapshotCompressor::compressWithFflate(const QString &html, bool renderInPlaceAfterDecompress,
                                               Completion completion)
{
    // Refused calls use up an id too: with run 1 in flight, a second call fails as run 2 while
    // currentRunId() stays 1. Ids start at 1, which leaves 0 free to mean no run.
    const quint64 runId = m_nextRunId++;
    const auto fail = [&](SnapshotCompressionError error) {
        completion(SnapshotCompressionResult{runId, unexpected(std::move(error))});
        return runId;
    };
    if (m_inFlight) {
        return fail({SnapshotCompressionError::Kind::javascriptExecutionFailed,
                     QStringLiteral("Compression already in progress")});
    }
    auto script = loadFflateScript();
    if (!script)
        return fail(script.error());
    // The title is taken from the page before it is compressed.
    std::optional<QString> title = CompressedLoaderPage::extractArchiveTitle(html);
    // A lone surrogate has no UTF-8 form; toUtf8() would silently put a substitute in its place.
    if (!html.isValidUtf16())
        return fail({SnapshotCompressionError::Kind::fileSystemError, QStringLiteral("Failed to encode HTML as UTF-8")});

    m_context = Context{*script, renderInPlaceAfterDecompress, std::move(title)};
    m_completion = std::move(completion);
    m_inFlight = true;
    m_runId = runId;
    // Each run gets its own flag. Were one flag reused, clearing it for a new run would set a
    // cancelled worker going again.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_deadline.start(m_timeLimit);

    // The worker captures the page and the stop flag but not this object, so it may still be
    // running after the compressor is destroyed.
    QFuture<WorkerResult> work = QtConcurrent::run([html, stop = m_stop]() {
        WorkerResult result;
        const QByteArray list = fileListJSON(html.toUtf8());
        QString error;
        const std::optional<QByteArray> member = gzip(list, stop.get(), &error);
        if (!member) {
            result.error = error;
            return result;
        }
        result.success = true;
        result.data = QString::fromLatin1(member->toBase64());
        return result;
    });
    // Always answered in a later turn of the event loop, even when the worker
    // is done before the continuation is attached: callers never see their
    // completion run inside the call that started it.
    work.then(this, [this, runId](const WorkerResult &result) {
        QMetaObject::invokeMethod(
            this, [this, runId, result] { handleCompressionResult(runId, result); }, Qt::QueuedConnection);
    });
    return runId;
}

QCoro::Task<SnapshotCompressionResult> SnapshotCompressor::compress(QString html, bool renderInPlaceAfterDecompress)
{
    // Shared because std::function needs a copyable callable and QPromise can only be moved.
    auto promise = std::make_shared<QPromise<SnapshotCompressionResult>>();
    QFuture<SnapshotCompressionResult> future = promise->future();
    promise->start();
    compressWithFflate(html, renderInPlaceAfterDecompress, [promise](const SnapshotCompressionResult &result) {
        promise->addResult(result);
        promise->finish();
    });
    // After an early failure the promise is already finished here, so the await has its result at
    // once.
    co_return co_await future;
}

void SnapshotCompressor::handleCompressionResult(quint64 runId, const WorkerResult &result)
{
    // A result of a run that was cancelled, timed out or replaced changes nothing.
    if (!m_inFlight || runId != m_runId)
        return;
    if (!m_context || !m_completion) {
        finish(unexpected(SnapshotCompressionError{SnapshotCompressionError::Kind::noContentReturned, {}}));
        return;
    }
    // Success with empty data counts as a failure as well and ends below as "Unknown compression
    // error".
    if (result.success && !result.data.isEmpty()) {
        finish(CompressedLoaderPage::buildCompressedLoaderHTML(m_context->fflateScript, result.data,
                                                               m_context->renderInPlaceAfterDecompress,
                                                               m_context->archiveTitle));
        return;
    }
    const QString error = result.error.isEmpty() ? QStringLiteral("Unknown compression error") : result.error;
    Log::info(QStringLiteral("[ERROR] Compression failed: ") + error);
    finish(unexpected(SnapshotCompressionError{SnapshotCompressionError::Kind::javascriptExecutionFailed, error}));
}

// Doesn't wait for the worker: finish() raises the stop flag and answers the caller at once, and
// the run id check drops whatever the worker still delivers.
void SnapshotCompressor::cancel()
{
    if (!m_inFlight)
        return;
    finish(unexpected(SnapshotCompressionError{SnapshotCompressionError::Kind::cancelled, {}}));
}

void SnapshotCompressor::finish(const Expected<QString, SnapshotCompressionError> &outcome)
{
    // Cleared before the completion runs, so it may start the next run.
    Completion completion = std::move(m_completion);
    // Copied first, because a completion that starts the next run overwrites m_runId.
    const quint64 runId = m_runId;
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_completion = nullptr;
    m_context.reset();
    m_inFlight = false;
    m_deadline.stop();
    if (m_stop) {
        m_stop->store(true);
        m_stop.reset();
    }
    if (completion)
        completion(SnapshotCompressionResult{runId, outcome});
}
