// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "SyncTransport.h"

#include <functional>

// The transport over an ordinary local folder: plain file operations, no
// placeholders. Every call first checks that the root folder is there, so a
// removed or unmounted folder shows as `unavailable`.
class DirectoryTransport : public SyncTransport {
public:
    explicit DirectoryTransport(QString rootPath);

    const QString &rootPath() const { return m_root; }

    TransportCapabilities capabilities() const override;
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override;
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override;
    Expected<QByteArray, TransportError> downloadBytes(
        const RemotePath &path, qint64 maxBytes, const QString &scratchFile, std::stop_token stop = {}) const override;
    Status upload(const QString &localFile, const RemotePath &destination, bool overwrite) const override;
    Status uploadDeferringFlush(const QString &localFile, const RemotePath &destination, bool overwrite,
                                PendingFlush &pending) const override;
    Status uploadBytesDeferringFlush(const QByteArray &bytes, const RemotePath &destination, bool overwrite,
                                     PendingFlush &pending, const QString &scratchFile) const override;
    Status flushPending(PendingFlush &pending) const override;
    Status remove(const RemotePath &path) const override;
    Status createDirectory(const RemotePath &path) const override;

private:
    // Where the file at `path` lies, once it is known to be there.
    Expected<QString, TransportError> readable(const RemotePath &path) const;
    // Without `pending` the file is flushed before it is placed; with it, its
    // placed path is added there for a later `flushPending`.
    Status placeUpload(const QString &localFile, const RemotePath &destination, bool overwrite,
                       PendingFlush *pending) const;
    // Fills a new hidden file beside the destination with `write`, then
    // places it as `placeUpload` does.
    Status placeWritten(const std::function<Expected<bool, QString>(const QString &temporary)> &write,
                        const RemotePath &destination, bool overwrite, PendingFlush *pending) const;
    QString m_root;
};
