// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/collections/CollectionNode.h"
#include "Pellorin/library/folders/ArchivFolder.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the folder picker's list.
struct FolderDestinationEntry {
    QString relativePath; // "Inbox" or the folder's path below Archiv
    QString name;
    int level = 0;

    QString rowKey() const { return relativePath; }
    bool operator==(const FolderDestinationEntry &) const = default;
};

// One row of the collection picker's list; no path for the row that stands for no collection.
struct CollectionDestinationEntry {
    std::optional<QString> relativePath;
    QString name;
    int level = 0;
    std::optional<QString> iconName;

    static QString noneKey() { return QStringLiteral("__none__"); }
    QString rowKey() const { return relativePath.value_or(noneKey()); }
    bool operator==(const CollectionDestinationEntry &) const = default;
};

namespace DestinationEntries {

// The name the Inbox is shown by in the user's language.
QString localizedInbox();
QString localizedNoCollection();

// Without the spaces and tabs at either end; other white space is part of a name.
QString trimmedOfSpacesAndTabs(QStringView text);

// Whether a picker row named `name` matches an already trimmed, non-empty query.
bool nameMatches(const QString &name, const QString &trimmedQuery);

// The Inbox row, then the user folders in pre-order, each level sorted by
// name; with a query only matching folders and the folders leading to them.
// Crawl folders and everything inside them are never offered. A row's path is
// built from the names along the tree, never cut out of the absolute path, so
// a user folder that happens to be called "Archiv" cannot shorten it.
QList<FolderDestinationEntry> buildFolderEntries(const QList<ArchivFolder> &folders, const QString &query);

// The no-collection row (only for an empty query), then the collections in
// pre-order as the folder rows are.
QList<CollectionDestinationEntry> buildCollectionEntries(const QList<CollectionNode> &nodes, const QString &query);

} // namespace DestinationEntries
