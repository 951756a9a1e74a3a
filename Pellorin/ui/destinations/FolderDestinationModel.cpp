// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FolderDestinationModel.h"

// Adds the chosen folder to the shared combo box state. Opening clears the text for a search, and
// closing puts the folder's display name back, whether or not a choice was made. Entries are
// passed in by the caller, so the model keeps no folder tree.
FolderDestinationModel::FolderDestinationModel(QObject *parent) : ComboBoxModel(parent)
{
    connect(this, &ComboBoxModel::fieldTextChanged, this, &FolderDestinationModel::searchTextChanged);
    setFieldText(displayText());
}

void FolderDestinationModel::setSelectedFolder(const QString &folder)
{
    if (folder == m_selectedFolder)
        return;
    m_selectedFolder = folder;
    emit selectedFolderChanged(folder);
}

QString FolderDestinationModel::displayText() const
{
    return m_selectedFolder == inbox() ? DestinationEntries::localizedInbox() : m_selectedFolder;
}

QList<FolderDestinationEntry> FolderDestinationModel::visibleEntries(const QList<ArchivFolder> &folders) const
{
    // While closed, the text is the chosen folder's name and must not filter the list.
    return DestinationEntries::buildFolderEntries(folders, isOpen() ? searchText() : QString());
}

QStringList FolderDestinationModel::rowKeys(const QList<FolderDestinationEntry> &entries)
{
    QStringList keys;
    keys.reserve(entries.size());
    for (const FolderDestinationEntry &entry : entries)
        keys.append(entry.rowKey());
    return keys;
}

void FolderDestinationModel::openList(const QList<FolderDestinationEntry> &entries)
{
    openOver(rowKeys(entries), selectionKey());
}

void FolderDestinationModel::closeList()
{
    closeShowing(displayText());
}

void FolderDestinationModel::moveHighlight(int delta, const QList<FolderDestinationEntry> &entries)
{
    ComboBoxModel::moveHighlight(delta, rowKeys(entries));
}

void FolderDestinationModel::commitHighlight(const QList<FolderDestinationEntry> &entries)
{
    if (!isOpen() || entries.isEmpty())
        return;
    // The list may have become shorter than the highlight: row 5 of 3 entries commits the last
    // one, index 2.
    choose(entries[std::min(qsizetype(highlight()), entries.size() - 1)]);
}

void FolderDestinationModel::choose(const FolderDestinationEntry &entry)
{
    // Set before closing, since closeList takes the display text from the selection.
    setSelectedFolder(entry.relativePath);
    // With the old target forgotten, opening over the same folder again counts as a change and is
    // signalled.
    setScrollTarget(std::nullopt);
    closeList();
}
