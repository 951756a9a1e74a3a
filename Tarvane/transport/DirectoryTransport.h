// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "LocalFolderTransport.h"

// The transport over an ordinary local folder: plain file operations, no
// placeholders. Every call first checks that the root folder is there, so a
// removed or unmounted folder shows as `unavailable`.
class DirectoryTransport : public LocalFolderTransport {
public:
    explicit DirectoryTransport(QString rootPath);

    TransportCapabilities capabilities() const override;
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override;
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override;
    Expected<QByteArray, TransportError> downloadBytes(
        const RemotePath &path, qint64 maxBytes, const QString &scratchFile, std::stop_token stop = {}) const override;
    Status remove(const RemotePath &path) const override;
    Status createDirectory(const RemotePath &path) const override;

private:
    // Where the file at `path` lies, once it is known to be there.
    Expected<QString, TransportError> readable(const RemotePath &path) const;
};
