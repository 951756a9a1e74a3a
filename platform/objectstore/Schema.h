// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EntityDescription.h"

#include <QString>

#include <vector>

// The entities of one store and the version recorded in its file.
class Schema {
public:
    struct Inverse {
        const EntityDescription *source; // the entity holding the to-one
        int relationship; // its index in source->relationships
    };

    Schema(QString version, std::vector<const EntityDescription *> entities);

    const QString &version() const { return m_version; }
    const std::vector<const EntityDescription *> &entities() const & { return m_entities; }
    // By value on a temporary schema, so `for (auto *e : makeSchema().entities())` stays valid.
    std::vector<const EntityDescription *> entities() && { return std::move(m_entities); }
    const EntityDescription *entity(QStringView name) const;
    // The to-one relationships pointing at `destination`, i.e. its to-many properties.
    std::vector<Inverse> inverses(const EntityDescription &destination) const;
    // Entities ordered so that each comes after the destinations of its
    // relationships: inserting in this order gives every new row its target's id.
    std::vector<const EntityDescription *> insertionOrder() const;

private:
    QString m_version;
    std::vector<const EntityDescription *> m_entities;
};
