// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncTransport.h"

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
    case Kind::quotaExceeded:
        return QStringLiteral("quotaExceeded");
    case Kind::authRequired:
        return QStringLiteral("authRequired");
    case Kind::cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("%1(\"%2\")").arg(name, m_text);
}

void SyncTransport::prefetch(const RemotePath &) const { }

SyncTransport::Status SyncTransport::uploadUnflushed(
    const QString &localFile, const RemotePath &destination, bool overwrite) const
{
    return upload(localFile, destination, overwrite);
}

SyncTransport::Status SyncTransport::flushUploads(const QList<RemotePath> &) const
{
    return true;
}
