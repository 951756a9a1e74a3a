// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncTransport.h"

#include <functional>

// What the transports over a local folder share: an upload is written beside
// its destination under a hidden name (never listed, never collected) and
// moved into place in one step, and a deferred flush makes the placed files
// and their names durable together.
class LocalFolderTransport : public SyncTransport {
public:
    const QString &rootPath() const { return m_root; }

    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override;
    Status uploadDeferringFlush(const QString &localFile, const RemotePath &destination, bool overwrite,
                                PendingFlush &pending) const override;
    Status uploadBytesDeferringFlush(const QByteArray &bytes, const RemotePath &destination, bool overwrite,
                                     PendingFlush &pending, const QString &scratchFile) const override;
    Status flushPending(PendingFlush &pending) const override;

protected:
    // `temporaryPrefix` begins the hidden name an upload is written under.
    LocalFolderTransport(QString rootPath, QLatin1String temporaryPrefix);

    // Whether an item stands at `location` already, which an upload without
    // overwrite leaves alone.
    virtual bool isTaken(const QString &location) const;
    // An upload's failed file operation (`reason` is the system's) as this
    // transport reports it.
    virtual TransportError uploadFailure(const RemotePath &destination, const QString &reason) const;

private:
    // Without `pending` the file is flushed before it is placed; with it, its
    // placed path is added there for a later `flushPending`.
    Status placeUpload(const QString &localFile, const RemotePath &destination, bool overwrite,
                       PendingFlush *pending) const;
    // Fills a new hidden file beside the destination with `write`, then
    // places it as `placeUpload` does.
    Status placeWritten(const std::function<Expected<bool, QString>(const QString &temporary)> &write,
                        const RemotePath &destination, bool overwrite, PendingFlush *pending) const;

    QString m_root;
    QLatin1String m_temporaryPrefix;
};
