// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxModel.h"
#include "Pellorin/ui/destinations/DestinationEntries.h"

// The folder a form files its capture under: "Inbox", or a folder's path
// below Archiv (its names from the top down, joined by "/"). The host reads
// `selectedFolder` when it acts; the rest is the picker's while the user types.
class FolderDestinationModel : public ComboBoxModel
{
    Q_OBJECT
    Q_PROPERTY(QString selectedFolder READ selectedFolder WRITE setSelectedFolder NOTIFY selectedFolderChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    explicit FolderDestinationModel(QObject *parent = nullptr);

    static QString inbox() { return QStringLiteral("Inbox"); }

    QString selectedFolder() const { return m_selectedFolder; }
    void setSelectedFolder(const QString &folder);
    QString searchText() const { return fieldText(); }
    void setSearchText(const QString &text) { setFieldText(text); }

    // The localised "Inbox" for the Inbox, the path otherwise.
    QString displayText() const;
    QString selectionKey() const { return m_selectedFolder; }
    // Built afresh on every call: the query only counts while the list is open.
    QList<FolderDestinationEntry> visibleEntries(const QList<ArchivFolder> &folders) const;

    // Always given the entries of the empty query.
    void openList(const QList<FolderDestinationEntry> &entries);
    void closeList();
    void moveHighlight(int delta, const QList<FolderDestinationEntry> &entries);
    // Takes the highlighted row (clamped to the list) while open; nothing on an empty list.
    void commitHighlight(const QList<FolderDestinationEntry> &entries);
    // What a click on a row does.
    void choose(const FolderDestinationEntry &entry);

    static QStringList rowKeys(const QList<FolderDestinationEntry> &entries);

signals:
    void selectedFolderChanged(const QString &folder);
    void searchTextChanged(const QString &text);

private:
    QString m_selectedFolder = inbox();
};
