// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "PersistentIdentifier.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

// What one save wrote: the rows inserted, updated and deleted. Each carries
// the row's identifier and, for entities with a unique attribute, its value
// (the uuid of an item), which other threads and files use as the identity.
struct SaveChanges {
    struct Row {
        PersistentIdentifier id;
        QString uniqueKey;
    };
    QList<Row> inserted;
    QList<Row> updated;
    QList<Row> deleted;

    bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
    static QStringList keysOf(const QList<Row> &rows, const QString &entityName)
    {
        QStringList keys;
        for (const auto &r : rows)
            if (r.id.entityName == entityName)
                keys.append(r.uniqueKey);
        return keys;
    }
    QStringList insertedKeys(const QString &entityName) const { return keysOf(inserted, entityName); }
    QStringList updatedKeys(const QString &entityName) const { return keysOf(updated, entityName); }
    QStringList deletedKeys(const QString &entityName) const { return keysOf(deleted, entityName); }
};

Q_DECLARE_METATYPE(SaveChanges)
