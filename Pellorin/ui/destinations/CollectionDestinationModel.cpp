// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionDestinationModel.h"

// Keeps the chosen collection path and ties it to the open state, highlight and text of the base
// class. The base works with row keys, so entries are turned into keys in the same order, and a
// highlight index fits both lists. The entries are not kept here: callers pass the ones now
// visible.
CollectionDestinationModel::CollectionDestinationModel(QObject *parent) : ComboBoxModel(parent)
{
    connect(this, &ComboBoxModel::fieldTextChanged, this, &CollectionDestinationModel::searchTextChanged);
}

void CollectionDestinationModel::setSelectedCollection(const std::optional<QString> &collection)
{
    if (collection == m_selectedCollection)
        return;
    m_selectedCollection = collection;
    emit selectedCollectionChanged();
}

QList<CollectionDestinationEntry> CollectionDestinationModel::visibleEntries(const QList<CollectionNode> &nodes) const
{
    return DestinationEntries::buildCollectionEntries(nodes, isOpen() ? searchText() : QString());
}

QStringList CollectionDestinationModel::rowKeys(const QList<CollectionDestinationEntry> &entries)
{
    QStringList keys;
    keys.reserve(entries.size());
    for (const CollectionDestinationEntry &entry : entries)
        keys.append(entry.rowKey());
    return keys;
}

void CollectionDestinationModel::openList(const QList<CollectionDestinationEntry> &entries)
{
    openOver(rowKeys(entries), selectionKey());
}

void CollectionDestinationModel::closeList()
{
    closeShowing(displayText());
}

void CollectionDestinationModel::moveHighlight(int delta, const QList<CollectionDestinationEntry> &entries)
{
    ComboBoxModel::moveHighlight(delta, rowKeys(entries));
}

void CollectionDestinationModel::commitHighlight(const QList<CollectionDestinationEntry> &entries)
{
    if (!isOpen() || entries.isEmpty())
        return;
    // The highlight can lie past the end if this list is shorter than the one it was set on: 5
    // over 3 entries chooses index 2.
    choose(entries[std::min(qsizetype(highlight()), entries.size() - 1)]);
}

void CollectionDestinationModel::choose(const CollectionDestinationEntry &entry)
{
    // The selection comes first, because closeList() passes on the displayText() of the new
    // choice.
    setSelectedCollection(entry.relativePath);
    setScrollTarget(std::nullopt);
    closeList();
}
