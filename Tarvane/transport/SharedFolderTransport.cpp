// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SharedFolderTransport.h"

#include "LocalFolderOps.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

using namespace LocalFolderOps;

namespace {
// Serves a shared folder in which an item may be there itself or only as a hidden placeholder
// file. Listing shows both under the item's name, an upload without overwrite treats either as
// taken, and removal deletes the one it finds. Reads resolve the path in downloaded(), which waits
// in waitForDownload() until the provider calls the item current, and then copy or read the local
// file. Uploads run in the base class, which calls back into isTaken() and uploadFailure().
constexpr std::chrono::milliseconds downloadPollInterval(300);
const QLatin1String placeholderSuffix(".icloud");
} // namespace

// By default whatever exists counts as current and starting a download does nothing, so waiting
// comes down to polling until the item appears.
bool DownloadStatusProvider::isDownloadCurrent(const QString &) const
{
    return true;
}

Expected<bool, QString> DownloadStatusProvider::startDownloading(const QString &) const
{
    return true;
}

// A null provider is replaced by the default one, but the clock must not be null. The temporary
// prefix begins with a dot, so list() skips unfinished uploads.
SharedFolderTransport::SharedFolderTransport(QString rootPath, double downloadTimeoutSeconds,
    std::shared_ptr<SyncClock> clock, std::shared_ptr<const DownloadStatusProvider> provider)
    : LocalFolderTransport(std::move(rootPath), QLatin1String(".staging-"))
    , m_downloadTimeout(downloadTimeoutSeconds)
    , m_clock(std::move(clock))
    , m_provider(provider ? std::move(provider) : std::make_shared<const DownloadStatusProvider>())
{
}

QString SharedFolderTransport::placeholderName(const QString &name)
{
    return QLatin1Char('.') + name + placeholderSuffix;
}

// Reverses placeholderName(): ".a.json.icloud" has 14 characters, and 14 - 1 - 7 = 6 of them from
// index 1 give "a.json".
std::optional<QString> SharedFolderTransport::itemNameOfPlaceholder(const QString &name)
{
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(placeholderSuffix))
        return std::nullopt;
    // Rejects names with nothing between dot and suffix. In ".icloud" one dot would satisfy both
    // tests above.
    if (name.size() <= 1 + placeholderSuffix.size())
        return std::nullopt;
    return name.mid(1, name.size() - 1 - placeholderSuffix.size());
}

// The placeholder lies in the item's own folder: "/r/ops/a" gives "/r/ops/.a.icloud".
QString SharedFolderTransport::placeholderOf(const QString &location) const
{
    const QFileInfo info(location);
    return info.path() + QLatin1Char('/') + placeholderName(info.fileName());
}

TransportCapabilities SharedFolderTransport::capabilities() const
{
    return {};
}

// The map gives one entry per name, sorted by name.
Expected<QList<RemoteEntry>, TransportError> SharedFolderTransport::list(const RemotePath &folder) const
{
    auto children = folderChildren(rootPath(), folder);
    if (!children)
        return unexpected(children.error());
    QMap<QString, RemoteEntry> byName;
    for (const QFileInfo &child : std::as_const(*children)) {
        const QString name = child.fileName();
        if (const auto item = itemNameOfPlaceholder(name)) {
            // The real item wins in either order: a placeholder does not replace it, while the
            // insert further down overwrites a placeholder's entry.
            if (!byName.contains(*item))
                byName.insert(*item, RemoteEntry { *item, false, std::nullopt, std::nullopt });
            continue;
        }
        if (name.startsWith(QLatin1Char('.')))
            continue;
        byName.insert(name, RemoteEntry { name, child.isDir(), std::nullopt, std::nullopt });
    }
    return byName.values();
}

// Succeeds once the item exists and is current; pathText serves only the error texts. With neither
// item nor placeholder it reports notFound at once instead of waiting.
SyncTransport::Status SharedFolderTransport::waitForDownload(
    const QString &location, const QString &pathText, std::stop_token stop) const
{
    const bool itemExists = exists(location);
    if (itemExists && m_provider->isDownloadCurrent(location))
        return true;
    if (!itemExists && !exists(placeholderOf(location)))
        return unexpected(TransportError::notFound(pathText));
    // Asks for the item's own path, even when only its placeholder exists.
    if (auto started = m_provider->startDownloading(location); !started)
        return unexpected(TransportError::io(QStringLiteral("startDownloading %1: %2").arg(pathText, started.error())));
    // Seconds become whole milliseconds, 1.5 giving 1500. A negative timeout becomes 0, which
    // skips the loop and leaves the check after it.
    const auto timeout = static_cast<quint64>(std::max(0.0, std::round(m_downloadTimeout * 1000.0)));
    const quint64 deadline = m_clock->nowMillis() + timeout;
    while (m_clock->nowMillis() < deadline) {
        if (exists(location) && m_provider->isDownloadCurrent(location))
            return true;
        // A pause that returns false is reported as cancelled, not as a timeout.
        if (!m_clock->pause(downloadPollInterval, stop))
            return unexpected(TransportError(TransportError::Kind::cancelled, pathText));
    }
    // Catches a download that ended during the last pause. With a timeout of 1000 ms the loop
    // looks at about 0, 300, 600 and 900 ms, then wakes near 1200, past the deadline.
    if (exists(location) && m_provider->isDownloadCurrent(location))
        return true;
    return unexpected(TransportError::unavailable(QStringLiteral("Shared folder download timed out: ") + pathText));
}

// Returns the local path only once the item is ready to read, so both download methods start here.
Expected<QString, TransportError> SharedFolderTransport::downloaded(const RemotePath &path, std::stop_token stop) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    auto location = reach(rootPath(), path, Reach::parentsOnly);
    if (!location)
        return unexpected(location.error());
    if (auto ready = waitForDownload(*location, path.description(), stop); !ready)
        return unexpected(ready.error());
    return *location;
}

SyncTransport::Status SharedFolderTransport::download(
    const RemotePath &path, const QString &localFile, std::stop_token stop) const
{
    auto location = downloaded(path, stop);
    if (!location)
        return unexpected(location.error());
    return copyOut(*location, localFile);
}

Expected<QByteArray, TransportError> SharedFolderTransport::downloadBytes(
    const RemotePath &path, qint64 maxBytes, const QString &, std::stop_token stop) const
{
    auto location = downloaded(path, stop);
    if (!location)
        return unexpected(location.error());
    return readOut(*location, maxBytes);
}

// A placeholder stands for an item whose content is not here yet, so it blocks an upload without
// overwrite just as the item does.
bool SharedFolderTransport::isTaken(const QString &location) const
{
    return exists(location) || exists(placeholderOf(location));
}

TransportError SharedFolderTransport::uploadFailure(const RemotePath &destination, const QString &reason) const
{
    return TransportError::io(QStringLiteral("upload %1: %2").arg(destination.description(), reason));
}

// Removing what is not there succeeds, so a repeated call does no harm.
SyncTransport::Status SharedFolderTransport::remove(const RemotePath &path) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    // The root is an empty path, and resolving it would make the whole sync folder the victim.
    if (path.isRoot())
        return unexpected(TransportError::io(QStringLiteral("delete : refusing to remove the sync folder itself")));
    auto reached = reach(rootPath(), path, Reach::parentsOnly);
    if (!reached)
        return unexpected(reached.error());
    const QString location = *reached;
    // The placeholder is chosen only when the item itself is absent.
    const QString victim = exists(location) ? location : placeholderOf(location);
    if (!exists(victim))
        return true;
    if (auto removed = removeItem(victim); !removed)
        return unexpected(TransportError::io(QStringLiteral("delete %1: %2").arg(path.description(), removed.error())));
    return true;
}

SyncTransport::Status SharedFolderTransport::createDirectory(const RemotePath &path) const
{
    if (auto missing = checkRoot(rootPath()))
        return unexpected(*missing);
    if (auto created = createFoldersBelow(rootPath(), path); !created)
        return unexpected(
            TransportError::io(QStringLiteral("createFolder %1: %2").arg(path.description(), created.error())));
    return true;
}

// Only a hint: it starts a download without waiting, and errors are dropped because a later
// download reports its own.
void SharedFolderTransport::prefetch(const RemotePath &path) const
{
    auto location = reach(rootPath(), path, Reach::parentsOnly);
    if (!location)
        return;
    if (exists(*location) && m_provider->isDownloadCurrent(*location))
        return;
    (void)m_provider->startDownloading(*location);
}
