// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/itemlist/SidebarFilter.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Settings;

// What the sidebar has selected: a library filter, a collection folder, an
// Archiv folder (both by absolute path), or a smart-collection text that only
// ever comes back from storage. Having nothing selected is an empty optional.
class SidebarSelection
{
public:
    enum class Kind { filter, collection, smartCollection, archivFolder };

    static SidebarSelection filter(SidebarFilter filter) { return {Kind::filter, filter, {}}; }
    static SidebarSelection collection(QString path) { return {Kind::collection, SidebarFilter::allItems, std::move(path)}; }
    static SidebarSelection smartCollection(QString text) { return {Kind::smartCollection, SidebarFilter::allItems, std::move(text)}; }
    static SidebarSelection archivFolder(QString path) { return {Kind::archivFolder, SidebarFilter::allItems, std::move(path)}; }

    Kind kind() const { return m_kind; }
    // Meaningful for the filter case only.
    SidebarFilter filterValue() const { return m_filter; }
    // The path (collection, Archiv folder) or the stored text (smart collection).
    const QString &payload() const { return m_payload; }
    bool isArchivFolder() const { return m_kind == Kind::archivFolder; }
    bool isCollection() const { return m_kind == Kind::collection; }

    // The filter's title, a folder's last path component, or "Collection: <text>".
    QString displayTitle() const;

    // {"<case>":{"_0":<payload>}}, compact, "/" written as "\/".
    QByteArray encode() const;
    // Keys other than the four cases are ignored; exactly one case key must be there.
    static std::optional<SidebarSelection> decode(const QByteArray &json);

    // The stored "lastSidebarSelection", none when absent or undecodable.
    static std::optional<SidebarSelection> loadPersisted(Settings &settings);
    static std::optional<SidebarSelection> loadPersisted();
    // Replaces the stored selection; none stores nothing.
    static void persist(const std::optional<SidebarSelection> &selection, Settings &settings);
    // Forgets a stored folder or collection whose folder has gone (always, without a library).
    static void removePersistedIfStale(const std::optional<QString> &libraryRoot, Settings &settings);

    static constexpr const char *settingsKey = "lastSidebarSelection";

    bool operator==(const SidebarSelection &) const = default;

private:
    SidebarSelection(Kind kind, SidebarFilter filter, QString payload)
        : m_kind(kind), m_filter(filter), m_payload(std::move(payload))
    {
    }

    Kind m_kind;
    SidebarFilter m_filter;
    QString m_payload;
};

size_t qHash(const SidebarSelection &selection, size_t seed = 0);

// A folder strictly below the library folder (after resolving "." and "..")
// that exists as a directory. Always false without a library.
bool isDirectoryInsideLibrary(const QString &path, const std::optional<QString> &libraryRoot);
// The library's Archiv folder exists as a directory.
bool hasArchivFolder(const std::optional<QString> &libraryRoot);
