// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Settings;

// Which crawls' manifests to ask peers for when this device holds pages of a
// crawl but not its crawl.json, and when each was last asked for, so that a
// manifest no peer has is asked for once in three days, not on every offer.
namespace CrawlManifestRequests {

inline constexpr qint64 reRequestInterval = 259200; // seconds
inline constexpr const char *requestTimesKey = "crawlManifestRequestedAt";

struct Page {
    QString sessionID;
    QString folderRelativePath; // relative to Archiv
    bool operator==(const Page &) const = default;
};
inline size_t qHash(const Page &page, size_t seed = 0)
{
    return qHashMulti(seed, page.sessionID, page.folderRelativePath);
}

using RequestTimes = QMap<QString, QDateTime>;

// A stored value that is not a map of numbers counts as no times at all.
RequestTimes loadRequestTimes(const Settings &settings);
// An empty map removes the key.
void saveRequestTimes(const RequestTimes &times, Settings &settings);

struct Decision {
    QStringList sessionIDs; // to ask for, ascending
    RequestTimes times;     // what to keep: exactly the sessions still missing and not held back
};

// `crawlFolders`: absolute folders under Archiv that hold a crawl.json;
// `isHeldBack`: a crawl of the session is downloading on this device.
Decision pagesToRequest(const QSet<Page> &pages, const QStringList &crawlFolders, const QString &archiv,
                        const RequestTimes &times, const QDateTime &now,
                        const std::function<bool(const QString &)> &isHeldBack);

// No crawl.json in any of the folders (relative to Archiv).
bool isManifestMissing(const QSet<QString> &folders, const QString &archiv);

// The first folder, in ascending text order, whose crawl.json belongs to the
// session; none when none does. Folders come from item records, which may be
// a peer's, so each is confined to Archiv and never reached through a link.
std::optional<QString> locateCrawlFolder(const QString &sessionID, const QSet<QString> &folders,
                                         const QString &archiv);

} // namespace CrawlManifestRequests
