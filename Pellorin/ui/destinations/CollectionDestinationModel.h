// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxModel.h"
#include "Pellorin/ui/destinations/DestinationEntries.h"

#include <optional>

// The collection a form also adds its capture to, by its path below the
// Collections folder (names from the top down, joined by "/"); none at first.
class CollectionDestinationModel : public ComboBoxModel
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    explicit CollectionDestinationModel(QObject *parent = nullptr);

    std::optional<QString> selectedCollection() const { return m_selectedCollection; }
    void setSelectedCollection(const std::optional<QString> &collection);
    QString searchText() const { return fieldText(); }
    void setSearchText(const QString &text) { setFieldText(text); }

    // The path, or nothing so that the field shows its placeholder.
    QString displayText() const { return m_selectedCollection.value_or(QString()); }
    QString selectionKey() const { return m_selectedCollection.value_or(CollectionDestinationEntry::noneKey()); }
    QList<CollectionDestinationEntry> visibleEntries(const QList<CollectionNode> &nodes) const;

    void openList(const QList<CollectionDestinationEntry> &entries);
    void closeList();
    void moveHighlight(int delta, const QList<CollectionDestinationEntry> &entries);
    void commitHighlight(const QList<CollectionDestinationEntry> &entries);
    void choose(const CollectionDestinationEntry &entry);

    static QStringList rowKeys(const QList<CollectionDestinationEntry> &entries);

signals:
    void selectedCollectionChanged();
    void searchTextChanged(const QString &text);

private:
    std::optional<QString> m_selectedCollection;
};
