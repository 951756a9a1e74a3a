// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionAliasStore.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/LibraryJson.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// Remembers old collection paths in a map and mirrors it in a JSON file that is rewritten whole
// after a change. Lookups and edits lock m_lock, call loadIfNeeded and then work on the map, so a
// switch of library is noticed at the next operation. The private helpers take no lock themselves
// and rely on the caller holding it. Because the location provider also runs under that lock, it
// must not call back into the store.
std::optional<QString> defaultLocation()
{
    auto root = FileStructureManager::shared().libraryRootURL();
    if (!root)
        return std::nullopt;
    return *root + QStringLiteral("/Database/collection-aliases.json");
}

} // namespace

CollectionAliasStore::CollectionAliasStore()
    : m_fileURLProvider(defaultLocation)
{
}

CollectionAliasStore::CollectionAliasStore(FileLocationProvider provider)
    : m_fileURLProvider(std::move(provider))
{
}

CollectionAliasStore &CollectionAliasStore::shared()
{
    static CollectionAliasStore store;
    return store;
}

void CollectionAliasStore::setFileURLProvider(FileLocationProvider provider)
{
    QMutexLocker locker(&m_lock);
    m_fileURLProvider = std::move(provider);
}

void CollectionAliasStore::record(const QString &from, const QString &to, const QDateTime &at)
{
    if (from.isEmpty() || to.isEmpty() || from == to)
        return;
    QMutexLocker locker(&m_lock);
    loadIfNeeded();
    // A collection now lives at `to`, so an alias starting there would lead away from it. After A
    // to B and then B to A, the entry for A is gone and resolve("B") gives A.
    m_aliases.remove(to);
    m_aliases.insert(from, Alias{from, to, at});
    save();
}

void CollectionAliasStore::forgetAlias(const QString &path)
{
    QMutexLocker locker(&m_lock);
    loadIfNeeded();
    if (m_aliases.remove(path) > 0)
        save();
}

std::optional<CollectionAliasStore::Alias> CollectionAliasStore::alias(const QString &path)
{
    QMutexLocker locker(&m_lock);
    loadIfNeeded();
    auto found = m_aliases.constFind(path);
    if (found == m_aliases.cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> CollectionAliasStore::resolve(const QString &path)
{
    QMutexLocker locker(&m_lock);
    loadIfNeeded();
    QSet<QString> visited{path};
    auto next = rewriteStep(path);
    // No result means that no move is known for the path, or that the first step leads straight
    // back to it.
    if (!next || visited.contains(*next))
        return std::nullopt;
    QString current = *next;
    visited.insert(current);
    // The visited set stops circles; the step bound stops chains that keep
    // growing (an alias whose target lies below its own source).
    for (int step = 1; step < maxChainSteps; ++step) {
        // With aliases A to B and B to C, "A/x" becomes "B/x", then "C/x"; the next step finds
        // nothing and "C/x" is returned.
        next = rewriteStep(current);
        if (!next || visited.contains(*next))
            return current;
        current = *next;
        visited.insert(current);
    }
    return current;
}

// Tries the whole path, then its parents, so the deepest alias wins. With Work to Jobs, "Work/a/b"
// fails, "Work/a" fails, "Work" matches and gives "Jobs/a/b". Cutting at slashes keeps "Workshop"
// from matching "Work".
std::optional<QString> CollectionAliasStore::rewriteStep(const QString &path) const
{
    QString prefix = path;
    while (true) {
        auto found = m_aliases.constFind(prefix);
        if (found != m_aliases.cend())
            return found->to + path.mid(prefix.size());
        const qsizetype slash = prefix.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return std::nullopt;
        prefix.truncate(slash);
    }
}

void CollectionAliasStore::loadIfNeeded()
{
    std::optional<QString> location = m_fileURLProvider ? m_fileURLProvider() : std::nullopt;
    if (location)
        location = QDir::cleanPath(*location);
    if (!location && !m_loadedFrom)
        return;
    if (location && m_loadedFrom && *location == *m_loadedFrom)
        return;
    // Set before reading, so a missing or unreadable file counts as an empty store and is not
    // tried again until the location changes.
    m_loadedFrom = location;
    m_aliases.clear();
    if (!location)
        return;

    auto bytes = readWholeFile(*location, 16 * 1024 * 1024);
    if (!bytes)
        return;
    auto document = LibraryJson::decode(*bytes);
    if (!document || !document->isArray())
        return;
    // Collected apart from the map, so that a bad element leaves the map empty and not half
    // filled.
    QList<Alias> decoded;
    for (const QJsonValue &element : document->toArray()) {
        if (!element.isObject())
            return;
        LibraryJson::ObjectReader reader(element.toObject(), QStringLiteral("collection-aliases.json"));
        Alias entry{reader.string(QStringLiteral("from")), reader.string(QStringLiteral("to")),
                    reader.date(QStringLiteral("at"))};
        if (!reader.ok())
            return; // one bad element makes the whole file unreadable
        decoded.append(entry);
    }
    const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-retentionSeconds);
    for (const Alias &entry : decoded) {
        if (entry.at > cutOff)
            m_aliases.insert(entry.from, entry);
    }
}

void CollectionAliasStore::save() const
{
    // Without a library the entries stay in memory and are cleared once a location appears.
    if (!m_loadedFrom)
        return;
    QList<Alias> entries = m_aliases.values();
    // QHash has no fixed order; sorting keeps the file's order the same from one save to the next.
    std::sort(entries.begin(), entries.end(), [](const Alias &a, const Alias &b) { return a.from < b.from; });
    QJsonArray array;
    for (const Alias &entry : entries) {
        array.append(QJsonObject{{QStringLiteral("at"), LibraryJson::formatDate(entry.at)},
                                 {QStringLiteral("from"), entry.from},
                                 {QStringLiteral("to"), entry.to}});
    }
    (void)LibraryFileOps::makeFolder(QFileInfo(*m_loadedFrom).absolutePath());
    (void)writeFileAtomically(*m_loadedFrom, LibraryJson::encode(QJsonValue(array), {.compact = true}));
}
