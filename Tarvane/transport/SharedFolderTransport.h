// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "LocalFolderTransport.h"

#include "Tarvane/journal/SyncClock.h"

#include <memory>

// Answers whether a file of a cloud-synced folder is complete on this machine
// and asks the sync tool to fetch one that is not. The default serves an
// ordinary folder: every file is here, and a fetch request does nothing.
class DownloadStatusProvider {
public:
    virtual ~DownloadStatusProvider() = default;
    virtual bool isDownloadCurrent(const QString &localPath) const;
    virtual Expected<bool, QString> startDownloading(const QString &localPath) const;
};

// The transport over a folder that the user's own sync tool keeps in step
// between machines. An item written elsewhere may be here only as a
// placeholder "." + name + ".icloud" until it is fetched: listings name
// placeholders as their items, a download asks for the item and waits for it
// up to `downloadTimeout`, and uploads and removals treat a placeholder as the
// item it stands for.
class SharedFolderTransport : public LocalFolderTransport {
public:
    SharedFolderTransport(QString rootPath, double downloadTimeoutSeconds,
        std::shared_ptr<SyncClock> clock = SyncClock::system(),
        std::shared_ptr<const DownloadStatusProvider> provider = {});

    double downloadTimeout() const { return m_downloadTimeout; }

    // ".x.json.icloud" for "x.json".
    static QString placeholderName(const QString &name);
    // "x.json" for ".x.json.icloud"; none for other names (and empty items).
    static std::optional<QString> itemNameOfPlaceholder(const QString &name);

    TransportCapabilities capabilities() const override;
    Expected<QList<RemoteEntry>, TransportError> list(const RemotePath &folder) const override;
    Status download(const RemotePath &path, const QString &localFile, std::stop_token stop = {}) const override;
    Expected<QByteArray, TransportError> downloadBytes(
        const RemotePath &path, qint64 maxBytes, const QString &scratchFile, std::stop_token stop = {}) const override;
    Status remove(const RemotePath &path) const override;
    Status createDirectory(const RemotePath &path) const override;
    void prefetch(const RemotePath &path) const override;

protected:
    // A placeholder stands for its item.
    bool isTaken(const QString &location) const override;
    TransportError uploadFailure(const RemotePath &destination, const QString &reason) const override;

private:
    Status waitForDownload(const QString &location, const QString &pathText, std::stop_token stop) const;
    // Where the file at `path` lies, once it is here and complete.
    Expected<QString, TransportError> downloaded(const RemotePath &path, std::stop_token stop) const;
    QString placeholderOf(const QString &location) const;

    double m_downloadTimeout;
    std::shared_ptr<SyncClock> m_clock;
    std::shared_ptr<const DownloadStatusProvider> m_provider;
};
