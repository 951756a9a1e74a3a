// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncTransport.h"

#include "Tarvane/journal/PrivateFiles.h"

#include "platform/core/DiskSpace.h"

#include <QFile>

#include <unistd.h>

// Turns transport failures into text and supplies fallbacks for a concrete transport that does not
// override them. Bytes travel through a scratch file: a download lands there and is read back, an
// upload is written there and goes through uploadDeferringFlush to upload. Once filled, the
// scratch file is unlinked whether the transfer worked or not.
QString TransportError::message() const
{
    QString name;
    switch (m_kind) {
    case Kind::notFound:
        name = QStringLiteral("notFound");
        break;
    case Kind::conflict:
        name = QStringLiteral("conflict");
        break;
    case Kind::unavailable:
        name = QStringLiteral("unavailable");
        break;
    case Kind::io:
        name = QStringLiteral("io");
        break;
    case Kind::noSpace:
        name = QStringLiteral("noSpace");
        break;
    case Kind::quotaExceeded:
        // The last three kinds return the bare name, dropping any text they carry; the others get
        // the quotes even round an empty text, as in io("").
        return QStringLiteral("quotaExceeded");
    case Kind::authRequired:
        return QStringLiteral("authRequired");
    case Kind::cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("%1(\"%2\")").arg(name, m_text);
}

TransportError TransportError::localWrite(QString text)
{
    const bool full = DiskSpace::namesNoSpace(text);
    return { full ? Kind::noSpace : Kind::io, std::move(text) };
}

Expected<QByteArray, TransportError> SyncTransport::downloadBytes(
    const RemotePath &path, qint64 maxBytes, const QString &scratchFile, std::stop_token stop) const
{
    // The unlink's result is ignored, since a failed download may have made no file.
    if (auto downloaded = download(path, scratchFile, stop); !downloaded) {
        ::unlink(QFile::encodeName(scratchFile).constData());
        return unexpected(downloaded.error());
    }
    // The limit is applied to the scratch copy, so an oversized item is fetched in full before it
    // fails as io.
    auto bytes = PrivateFiles::readRegularFile(scratchFile, maxBytes);
    ::unlink(QFile::encodeName(scratchFile).constData());
    if (!bytes)
        return unexpected(TransportError::io(bytes.error()));
    return *bytes;
}

void SyncTransport::prefetch(const RemotePath &) const { }

SyncTransport::Status SyncTransport::uploadDeferringFlush(const QString &localFile, const RemotePath &destination,
                                                          bool overwrite, PendingFlush &) const
{
    return upload(localFile, destination, overwrite);
}

SyncTransport::Status SyncTransport::uploadBytesDeferringFlush(const QByteArray &bytes, const RemotePath &destination,
    bool overwrite, PendingFlush &pending, const QString &scratchFile) const
{
    ::unlink(QFile::encodeName(scratchFile).constData());
    if (auto written = PrivateFiles::writeNewFile(scratchFile, bytes); !written)
        return unexpected(TransportError::localWrite(written.error()));
    // A placed file that is a second name of the scratch file survives the unlink below, which
    // drops one name and not the data.
    auto uploaded = uploadDeferringFlush(scratchFile, destination, overwrite, pending);
    ::unlink(QFile::encodeName(scratchFile).constData());
    return uploaded;
}

SyncTransport::Status SyncTransport::flushPending(PendingFlush &pending) const
{
    // Clearing is enough while uploads defer nothing; a transport whose uploads add names here
    // must override this too, or they are dropped unflushed.
    pending.files.clear();
    return true;
}
