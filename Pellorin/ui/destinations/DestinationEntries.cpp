// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DestinationEntries.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Case-insensitive in the user's language; digits compare one at a time, so
// "item 10" sorts before "item 2". One per thread: opening a collator is slow.
const QCollator &nameCollator()
{
    thread_local const QCollator collator = [] {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(false);
        return made;
    }();
    return collator;
}

// The order of one level: by name, equal names in their order in the source.
template <typename Node> std::vector<qsizetype> sortedByName(const QList<Node> &nodes)
{
    const QCollator &collator = nameCollator();
    // Positions are sorted instead of nodes, which leaves the source list as it is and copies no
    // subtree. The names b, A, B give the order 1, 0, 2: b and B compare equal and keep their
    // places.
    std::vector<qsizetype> order(size_t(nodes.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(nodes[a].name, nodes[b].name) < 0;
    });
    return order;
}

// The top level has an empty parent path, so its names get no leading slash: "Tax" stays "Tax",
// and "Car" below it becomes "Tax/Car".
QString joined(const QString &parent, const QString &name)
{
    return parent.isEmpty() ? name : parent + u'/' + name;
}

void appendFolderSubtree(const QList<ArchivFolder> &folders, const QString &parentPath, int level,
                         const QString &query, QList<FolderDestinationEntry> &out)
{
    for (const qsizetype index : sortedByName(folders)) {
        const ArchivFolder &folder = folders[index];
        // Skipped ahead of the recursion, so the whole subtree goes with it.
        if (folder.isCrawlFolder)
            continue;
        const QString path = joined(parentPath, folder.name);
        // The children are gathered apart because a folder that does not match is still kept when
        // something below it does. With the query "car", Tax/Car yields Tax at level 0 and then
        // Car at level 1, while a sibling of Car that does not match is dropped.
        QList<FolderDestinationEntry> children;
        appendFolderSubtree(folder.children, path, level + 1, query, children);
        if (query.isEmpty() || !children.isEmpty() || DestinationEntries::nameMatches(folder.name, query)) {
            out.append({path, folder.name, level});
            out.append(children);
        }
    }
}

// The same walk as for folders, with the icon carried along and no kind of node left out.
void appendCollectionSubtree(const QList<CollectionNode> &nodes, const QString &parentPath, int level,
                             const QString &query, QList<CollectionDestinationEntry> &out)
{
    for (const qsizetype index : sortedByName(nodes)) {
        const CollectionNode &node = nodes[index];
        const QString path = joined(parentPath, node.name);
        QList<CollectionDestinationEntry> children;
        appendCollectionSubtree(node.children, path, level + 1, query, children);
        if (query.isEmpty() || !children.isEmpty() || DestinationEntries::nameMatches(node.name, query)) {
            out.append({path, node.name, level, node.metadata.iconName});
            out.append(children);
        }
    }
}

} // namespace

namespace DestinationEntries {

QString trimmedOfSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // The bounds check comes first in both loops. Text made of blanks alone moves begin up to end,
    // the second loop does not run, and the result is empty.
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString localizedInbox()
{
    // The context is part of the key under which translations are looked up; changed here alone,
    // the name falls back to the English source text.
    return QCoreApplication::translate("FolderDestinationModel", "Inbox");
}

QString localizedNoCollection()
{
    return QCoreApplication::translate("CollectionDestinationModel", "No Collection");
}

bool nameMatches(const QString &name, const QString &trimmedQuery)
{
    return name.contains(trimmedQuery, Qt::CaseInsensitive);
}

QList<FolderDestinationEntry> buildFolderEntries(const QList<ArchivFolder> &folders, const QString &query)
{
    // A query of nothing but spaces and tabs counts as no query and lists the whole tree.
    const QString trimmed = trimmedOfSpacesAndTabs(query);
    QList<FolderDestinationEntry> entries;
    const QString inbox = localizedInbox();
    // The Inbox answers to its shown name and to its fixed one: where it is displayed as
    // "Eingang", both "ein" and "inb" find it. The fixed name is also the row's path, so the key
    // does not change with the language.
    if (trimmed.isEmpty() || nameMatches(inbox, trimmed) || nameMatches(QStringLiteral("Inbox"), trimmed))
        entries.append({QStringLiteral("Inbox"), inbox, 0});
    appendFolderSubtree(folders, QString(), 0, trimmed, entries);
    return entries;
}

QList<CollectionDestinationEntry> buildCollectionEntries(const QList<CollectionNode> &nodes, const QString &query)
{
    const QString trimmed = trimmedOfSpacesAndTabs(query);
    QList<CollectionDestinationEntry> entries;
    if (trimmed.isEmpty())
        entries.append({std::nullopt, localizedNoCollection(), 0, std::nullopt});
    appendCollectionSubtree(nodes, QString(), 0, trimmed, entries);
    return entries;
}

} // namespace DestinationEntries
