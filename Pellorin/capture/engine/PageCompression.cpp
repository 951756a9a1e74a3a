// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/PageCompression.h"

#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/postprocess/SnapshotCompressor.h"

#include <QDir>

// Hands the finished HTML to a SnapshotCompressor and translates its outcome: the loader page on
// success, otherwise a cancelled run or a SingleFileError. The compressor is made on the first
// compress call, and cancel passes the request on to it if it exists.
PageCompression::PageCompression() = default;
PageCompression::~PageCompression() = default;

QCoro::Task<Expected<QString, SingleFileRunError>> PageCompression::compress(QString html, bool renderInPlaceAfterDecompress)
{
    if (!m_compressor)
        m_compressor = std::make_unique<SnapshotCompressor>(
            QDir(CaptureScripts::resourcesDirectory()).filePath(QStringLiteral("fflate.min.js")));
    auto compressing = m_compressor->compress(std::move(html), renderInPlaceAfterDecompress);
    const SnapshotCompressionResult compressed = co_await std::move(compressing);
    if (compressed.loaderHTML)
        co_return *compressed.loaderHTML;
    const SnapshotCompressionError &error = compressed.loaderHTML.error();
    if (error.kind == SnapshotCompressionError::Kind::cancelled)
        co_return unexpected(SingleFileRunError::cancelled());
    // Kinds other than a file system error or a timeout end up as javascriptExecutionFailed. The
    // compressor's own message goes along in each case, so the detail is not lost in the mapping.
    const SingleFileError::Case kind = error.kind == SnapshotCompressionError::Kind::fileSystemError
        ? SingleFileError::fileSystemError
        : error.kind == SnapshotCompressionError::Kind::timedOut ? SingleFileError::timeout
                                                                 : SingleFileError::javascriptExecutionFailed;
    co_return unexpected(SingleFileRunError(SingleFileError(kind, error.message())));
}

void PageCompression::cancel()
{
    if (m_compressor)
        m_compressor->cancel();
}
