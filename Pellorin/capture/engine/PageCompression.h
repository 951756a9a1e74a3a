// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/capture/engine/SingleFileError.h"
#include "platform/core/Expected.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class SnapshotCompressor;

// The capture's last step: the finished page as a self-extracting compressed
// page, its failures told in the capture's own error terms. The compressor
// is made at the first compressed capture and kept for the next.
class PageCompression
{
public:
    PageCompression();
    ~PageCompression();

    QCoro::Task<Expected<QString, SingleFileRunError>> compress(QString html, bool renderInPlaceAfterDecompress);
    void cancel();

private:
    std::unique_ptr<SnapshotCompressor> m_compressor;
};
