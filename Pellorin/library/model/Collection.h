// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/objectstore/ModelObject.h"
#include "platform/objectstore/Predicate.h"

#include <QDateTime>
#include <QString>

// The stored row of one user folder, keyed by its full file-system path
// (unique: saving a new row with a taken path updates that row).
class Collection : public ModelObject {
public:
    enum Attribute { pathAttribute, createdAtAttribute };
    struct Key {
        static constexpr AttributeKey<QString> path { "path" };
        static constexpr AttributeKey<QDateTime> createdAt { "createdAt" };
    };

    static const EntityDescription &entityDescription();

    Collection(); // materialising
    explicit Collection(const QString &path); // creating: made now

    QString path() const { return textValue(pathAttribute); }
    void setPath(const QString &v) { setValue(pathAttribute, v); }
    QDateTime createdAt() const { return timestampValue(createdAtAttribute); }
    void setCreatedAt(const QDateTime &v) { setValue(createdAtAttribute, v); }
};
