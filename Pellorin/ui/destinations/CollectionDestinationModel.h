// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The collection a form adds its capture to, by its path; none at first.
class CollectionDestinationModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    std::optional<QString> selectedCollection() const { return m_selectedCollection; }
    void setSelectedCollection(const std::optional<QString> &collection)
    {
        if (collection == m_selectedCollection)
            return;
        m_selectedCollection = collection;
        emit selectedCollectionChanged();
    }

signals:
    void selectedCollectionChanged();

private:
    std::optional<QString> m_selectedCollection;
};
