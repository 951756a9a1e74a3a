// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/recorder/CrawlManifestRequests.h"

#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/syncbridge/records/CrawlManifestSyncMeta.h"
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/SafePath.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace CrawlManifestRequests {

namespace {

// <archiv>/<folder>, or none for a folder that is not a safe relative path or
// that a link would lead out of Archiv.
std::optional<QString> confinedFolder(const QString &archiv, const QString &folder)
{
    const auto relative = normalizedRelativePath(folder);
    if (!relative)
        return std::nullopt;
    if (!SafePath::confine(archiv, *relative))
        return std::nullopt;
    // The checked path is built from the canonical root; callers relate the
    // answer to the library root as given, so answer in those terms.
    return archiv + u'/' + *relative;
}

std::optional<QString> manifestFileIn(const QString &folder)
{
    const QString file = CrawlManifest::filePath(folder);
    const QFileInfo info(file);
    // isFile() follows links and would accept a link to a regular file, so links are refused
    // separately.
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    return file;
}

// A manifest that is absent, cannot be read within the size limit or does not decode gives none in
// each case; callers cannot tell these apart.
std::optional<QString> sessionOf(const QString &folder)
{
    const auto file = manifestFileIn(folder);
    if (!file)
        return std::nullopt;
    auto bytes = readWholeFile(*file, CrawlManifestSyncMeta::maxManifestBytes);
    if (!bytes)
        return std::nullopt;
    auto header = CrawlManifest::SyncHeader::decode(*bytes);
    if (!header)
        return std::nullopt;
    return header->sessionID;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

// All or nothing: one entry that is not a finite number discards the whole map, and each session
// then counts as never asked for.
RequestTimes loadRequestTimes(const Settings &settings)
{
    const QVariant stored = settings.value(QString::fromLatin1(requestTimesKey));
    if (!stored.isValid())
        return {};
    const QVariantMap map = stored.toMap();
    RequestTimes times;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!isNumber(it.value()))
            return {};
        const double seconds = it.value().toDouble();
        // NaN and infinity have no integer value, so they must be caught before the cast below.
        if (!std::isfinite(seconds))
            return {};
        times.insert(it.key(), QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC));
    }
    return times;
}

// Times are stored as seconds since the epoch with the milliseconds as a fraction, the form
// loadRequestTimes reads back: 1500 ms is stored as 1.5. An empty map removes the key, which loads
// as empty again.
void saveRequestTimes(const RequestTimes &times, Settings &settings)
{
    const QString key = QString::fromLatin1(requestTimesKey);
    if (times.isEmpty()) {
        settings.remove(key);
        return;
    }
    QVariantMap map;
    for (auto it = times.begin(); it != times.end(); ++it)
        map.insert(it.key(), double(it.value().toMSecsSinceEpoch()) / 1000.0);
    settings.setValue(key, map);
}

// Only the presence of a manifest file counts, not whether it decodes. A folder that
// confinedFolder refuses counts as having none, and an empty set gives true.
bool isManifestMissing(const QSet<QString> &folders, const QString &archiv)
{
    for (const QString &folder : folders) {
        const auto path = confinedFolder(archiv, folder);
        if (path && manifestFileIn(*path))
            return false;
    }
    return true;
}

std::optional<QString> locateCrawlFolder(const QString &sessionID, const QSet<QString> &folders, const QString &archiv)
{
    // A QSet has no fixed order; sorting makes the same folder win each time when several hold a
    // manifest of this session.
    QStringList sorted(folders.begin(), folders.end());
    std::sort(sorted.begin(), sorted.end());
    for (const QString &folder : sorted) {
        const auto path = confinedFolder(archiv, folder);
        if (path && sessionOf(*path) == sessionID)
            return *path;
    }
    return std::nullopt;
}

// Narrows the pages down to sessions with no manifest in any of their own folders, then drops
// those found in another crawl folder or held back, and finally those asked for too recently. The
// folders of pages are relative to archiv, while crawlFolders are opened as given.
Decision pagesToRequest(const QSet<Page> &pages, const QStringList &crawlFolders, const QString &archiv,
                        const RequestTimes &times, const QDateTime &now,
                        const std::function<bool(const QString &)> &isHeldBack)
{
    QHash<QString, QSet<QString>> foldersBySession;
    for (const Page &page : pages) {
        if (!page.sessionID.isEmpty())
            foldersBySession[page.sessionID].insert(page.folderRelativePath);
    }
    QSet<QString> candidates;
    for (auto it = foldersBySession.begin(); it != foldersBySession.end(); ++it) {
        if (isManifestMissing(it.value(), archiv))
            candidates.insert(it.key());
    }
    // Leaves early so that the manifests of all crawl folders are read only when some session
    // still lacks one.
    if (candidates.isEmpty())
        return {};
    for (const QString &folder : crawlFolders) {
        if (const auto session = sessionOf(folder))
            candidates.remove(*session);
    }
    // A session held back here gets no entry in decision.times either, so its earlier request time
    // is not carried over.
    QStringList sorted;
    for (const QString &session : std::as_const(candidates)) {
        if (!isHeldBack || !isHeldBack(session))
            sorted.append(session);
    }
    std::sort(sorted.begin(), sorted.end());

    Decision decision;
    for (const QString &session : std::as_const(sorted)) {
        const auto last = times.find(session);
        // A recent request keeps its old time, so repeated calls do not push the next request
        // further off. A time later than now, as after the clock was set back, does not count:
        // with a last request at 12:00 and now at 11:00 the session is asked for again and 11:00
        // is noted. Once exactly the full interval has passed, it is asked for again too.
        if (last != times.end() && *last <= now && last->msecsTo(now) < reRequestInterval * 1000) {
            decision.times.insert(session, *last);
            continue;
        }
        decision.sessionIDs.append(session);
        decision.times.insert(session, now);
    }
    return decision;
}

} // namespace CrawlManifestRequests
