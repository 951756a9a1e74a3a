// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OpFileReader.h"

#include "StagingFiles.h"

namespace OpFileReader {

// Returns the reason of the first check that fails; the operation comes back only when all have
// passed.
Expected<SyncOp, QString> decode(const QByteArray &bytes, const QString &name)
{
    auto op = SyncOp::decode(bytes);
    if (!op)
        return unexpected(op.error());
    if (op->fileName() != name)
        return unexpected(QStringLiteral("the operation calls itself %1").arg(op->fileName()));
    if (op->deviceID != op->hlc.deviceID)
        return unexpected(
            QStringLiteral("written by device %1 under a stamp of device %2").arg(op->deviceID, op->hlc.deviceID));
    // size() counts UTF-16 units, so a character outside the basic plane counts as two and 2,048
    // of them reach the limit.
    if (op->subjectID.isEmpty() || op->subjectID.size() > 4096)
        return unexpected(QStringLiteral("subject ID of %1 characters").arg(op->subjectID.size()));
    if (op->payloadRef) {
        const QStringList parts = op->payloadRef->path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // The empty test must come first, since last() needs a list with at least one part.
        if (parts.isEmpty() || parts.last() != SyncOp::payloadFileName(op->hlc))
            return unexpected(QStringLiteral("payload %1 is not the operation's own").arg(op->payloadRef->path));
    }
    return op;
}

Expected<SyncOp, QString> read(const QString &stagingFile, const QString &name)
{
    // The size cap applies before decoding, so an oversized file is never parsed.
    auto bytes = StagingFiles::read(stagingFile, StagingFiles::opCap);
    if (!bytes)
        return unexpected(bytes.error());
    return decode(*bytes, name);
}

} // namespace OpFileReader
