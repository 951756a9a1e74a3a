// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// A selection of collections and smart collections with a search text.
class CollectionSelectionState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Refers to the live set, so a caller that toggles while iterating needs its own copy.
    const QSet<QString> &selectedCollections() const { return m_selectedCollections; }
    const QSet<QString> &selectedSmartCollections() const { return m_selectedSmartCollections; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    void toggleCollection(const QString &path);
    void toggleSmartCollection(const QString &id);

signals:
    // Sent after each of the three setters without saying which part changed, so a listener has to
    // read back whatever it shows.
    void changed();

private:
    QSet<QString> m_selectedCollections;
    QSet<QString> m_selectedSmartCollections;
    QString m_searchText;
};
