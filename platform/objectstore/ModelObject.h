// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EntityDescription.h"
#include "PersistentIdentifier.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class ModelContext;

// One stored object: the values of one row of its entity, bound to the context
// that inserted or fetched it. Entity classes derive from it and add typed
// getters and setters over the attribute indexes of their description.
//
// Objects are handled through std::shared_ptr. A context keeps the objects it
// has pending changes for until it saves; other registered objects live as long
// as someone holds them (the context maps rows to live objects, so a row is
// one object per context).
class ModelObject : public std::enable_shared_from_this<ModelObject> {
public:
    // Starts with every attribute at its declared default (or its type's empty value).
    explicit ModelObject(const EntityDescription &entity);
    virtual ~ModelObject();
    ModelObject(const ModelObject &) = delete;
    ModelObject &operator=(const ModelObject &) = delete;

    const EntityDescription &entity() const { return *m_entity; }
    ModelContext *context() const { return m_context; }
    // Invalid until the object's row has been saved.
    PersistentIdentifier persistentModelID() const;
    bool isInserted() const { return m_state == State::inserted; } // inserted, not yet saved
    bool isDeleted() const { return m_state == State::deleted || m_deletePending; }
    bool hasChanges() const { return m_state == State::inserted || m_changed || m_deletePending; }

    // Generic access by attribute index or name. A setter marks the object
    // changed and announces the property to the context's observers.
    const QVariant &value(int attribute) const { return m_values[size_t(attribute)]; }
    QVariant value(QStringView attribute) const;
    void setValue(int attribute, const QVariant &value);
    bool setValue(QStringView attribute, const QVariant &value);

    // To-one relationship `relationship` (an index into entity().relationships).
    std::shared_ptr<ModelObject> relatedObject(int relationship) const;
    void setRelatedObject(int relationship, const std::shared_ptr<ModelObject> &destination);
    // The to-many inverse: the objects of `source` whose to-one `relationship` points here.
    std::vector<std::shared_ptr<ModelObject>> relatedObjects(const EntityDescription &source, int relationship) const;
    void addRelatedObject(
        const EntityDescription &source, int relationship, const std::shared_ptr<ModelObject> &object);
    void removeRelatedObject(
        const EntityDescription &source, int relationship, const std::shared_ptr<ModelObject> &object);

    // Same row means equal; objects not yet saved are equal only to themselves.
    friend bool operator==(const ModelObject &a, const ModelObject &b);

protected:
    QString textValue(int attribute) const { return value(attribute).toString(); }
    std::optional<QString> optionalTextValue(int attribute) const;
    void setOptionalTextValue(int attribute, const std::optional<QString> &v);
    bool boolValue(int attribute) const { return value(attribute).toBool(); }
    qint64 integerValue(int attribute) const { return value(attribute).toLongLong(); }
    QDateTime timestampValue(int attribute) const { return value(attribute).toDateTime(); }
    QByteArray bytesValue(int attribute) const { return value(attribute).toByteArray(); }
    QStringList textListValue(int attribute) const { return value(attribute).toStringList(); }

    // Typed wrappers over relatedObject(s) for entity classes.
    template <typename T> std::shared_ptr<T> related(int relationship) const
    {
        return std::static_pointer_cast<T>(relatedObject(relationship));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> relatedList(const EntityDescription &source, int relationship) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (auto &o : relatedObjects(source, relationship))
            out.push_back(std::static_pointer_cast<T>(o));
        return out;
    }

private:
    friend class ModelContext;

    enum class State { transient, inserted, persisted, deleted };

    struct ToOne {
        std::weak_ptr<ModelObject> object; // the destination while it is in memory
        qint64 rowId = 0; // the destination's row, once saved
        bool set = false;
    };
    // Objects linked to this one through a to-many inverse in this session (not
    // yet saved): held here so a graph built before insert stays whole.
    struct Linked {
        const EntityDescription *source;
        int relationship;
        std::vector<std::shared_ptr<ModelObject>> objects;
    };

    bool pointsTo(int relationship, const ModelObject &destination) const;
    Linked &linkedFor(const EntityDescription &source, int relationship);
    void unlinkFrom(int relationship);
    void announce(const QString &property);

    const EntityDescription *m_entity;
    ModelContext *m_context = nullptr;
    QString m_storeIdentifier;
    qint64 m_rowId = 0;
    State m_state = State::transient;
    bool m_changed = false;
    bool m_deletePending = false;
    std::vector<QVariant> m_values;
    std::vector<ToOne> m_toOne;
    std::vector<Linked> m_linked;
};

inline size_t qHash(const ModelObject &object, size_t seed = 0)
{
    const PersistentIdentifier id = object.persistentModelID();
    return id.isValid() ? qHash(id, seed) : qHash(quintptr(&object), seed);
}
