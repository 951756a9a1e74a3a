// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

// The identity of one stored row: which store, which entity, which row. Two
// objects standing for one row have equal identifiers whatever their values.
struct PersistentIdentifier {
    QString storeIdentifier;
    QString entityName;
    qint64 rowId = 0;

    bool isValid() const { return rowId > 0; }
    friend bool operator==(const PersistentIdentifier &, const PersistentIdentifier &) = default;
};

inline size_t qHash(const PersistentIdentifier &id, size_t seed = 0)
{
    return qHashMulti(seed, id.storeIdentifier, id.entityName, id.rowId);
}

Q_DECLARE_METATYPE(PersistentIdentifier)
