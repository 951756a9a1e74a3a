// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ModelObject.h"

#include "ModelContext.h"
#include "platform/core/Log.h"

#include <algorithm>

// Holds one row's attribute values and to-one links in memory and keeps both ends of a
// relationship in step. A to-one link is stored on the object that points, as a row id and a weak
// reference, while the object pointed at lists its pointers so that the to-many side can be worked
// out on demand. Changes go through setValue and setRelatedObject, which update the state first,
// then tell the context, then announce the property. Without a context, values and links still
// work, but nothing is recorded for saving or signalled. The entity description is held by pointer
// and must outlive the object.
ModelObject::ModelObject(const EntityDescription &entity)
    : m_entity(&entity)
    , m_toOne(size_t(entity.relationships.size()))
{
    m_values.reserve(size_t(entity.attributes.size()));
    // Values are kept in the order of the entity's attributes, so an attribute's index is also its
    // index in m_values.
    for (const auto &attribute : entity.attributes)
        m_values.push_back(emptyValue(attribute));
}

ModelObject::~ModelObject() = default;

PersistentIdentifier ModelObject::persistentModelID() const
{
    if (m_rowId <= 0)
        return {};
    return { m_storeIdentifier, m_entity->name, m_rowId };
}

// Two distinct unsaved objects are unequal even when their values match, because neither has a
// valid identifier yet.
bool operator==(const ModelObject &a, const ModelObject &b)
{
    if (&a == &b)
        return true;
    const PersistentIdentifier x = a.persistentModelID();
    return x.isValid() && x == b.persistentModelID();
}

// An unknown name gives an invalid QVariant, the same answer as for an attribute without a value.
QVariant ModelObject::value(QStringView attribute) const
{
    const int index = m_entity->attributeIndex(attribute);
    return index < 0 ? QVariant() : m_values[size_t(index)];
}

bool ModelObject::setValue(QStringView attribute, const QVariant &value)
{
    const int index = m_entity->attributeIndex(attribute);
    if (index < 0)
        return false;
    setValue(index, value);
    return true;
}

void ModelObject::setValue(int attribute, const QVariant &value)
{
    QVariant &slot = m_values[size_t(attribute)];
    // Setting an equal value neither marks the object changed nor emits a signal. Validity is
    // compared too, so that a missing value stays distinct from a present one.
    if (slot == value && slot.isValid() == value.isValid())
        return;
    slot = value;
    if (m_context)
        m_context->noteChanged(*this);
    announce(m_entity->attributes[attribute].name);
}

std::optional<QString> ModelObject::optionalTextValue(int attribute) const
{
    // An invalid QVariant stands for no text; an empty string is still a value.
    const QVariant &v = value(attribute);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void ModelObject::setOptionalTextValue(int attribute, const std::optional<QString> &v)
{
    setValue(attribute, v ? QVariant(*v) : QVariant());
}

void ModelObject::announce(const QString &property)
{
    if (m_context)
        emit m_context->objectChanged(this, property);
}

std::shared_ptr<ModelObject> ModelObject::relatedObject(int relationship) const
{
    auto &ref = const_cast<ToOne &>(m_toOne[size_t(relationship)]);
    if (!ref.set)
        return nullptr;
    if (auto object = ref.object.lock())
        return object;
    // Without a live object, only a stored row can be looked up, and that takes a context.
    if (ref.rowId <= 0 || !m_context)
        return nullptr;
    const auto &r = m_entity->relationships[relationship];
    auto object = m_context->object({ m_storeIdentifier, r.destination, ref.rowId });
    // Caching the result spares the next call the lookup for as long as the object lives.
    ref.object = object;
    return object;
}

bool ModelObject::pointsTo(int relationship, const ModelObject &destination) const
{
    const ToOne &ref = m_toOne[size_t(relationship)];
    if (!ref.set)
        return false;
    // Compares the live object first, since unsaved objects have no row id to compare.
    if (auto object = ref.object.lock())
        return object.get() == &destination || (destination.m_rowId > 0 && object->m_rowId == destination.m_rowId);
    return ref.rowId > 0 && ref.rowId == destination.m_rowId;
}

// Finds or creates the list for one relationship. Use the returned reference at once, as adding
// another entry may move it.
ModelObject::Linked &ModelObject::linkedFor(const EntityDescription &source, int relationship)
{
    for (auto &l : m_linked)
        if (l.source == &source && l.relationship == relationship)
            return l;
    m_linked.push_back({ &source, relationship, {} });
    return m_linked.back();
}

void ModelObject::unlinkFrom(int relationship)
{
    const ToOne &ref = m_toOne[size_t(relationship)];
    if (auto old = ref.object.lock()) {
        auto &list = old->linkedFor(*m_entity, relationship).objects;
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const auto &o) { return o.get() == this; }), list.end());
    }
}

void ModelObject::setRelatedObject(int relationship, const std::shared_ptr<ModelObject> &destination)
{
    const auto current = relatedObject(relationship);
    // A link can be set and yet resolve to null when its row is gone. Clearing such a link must go
    // on, so null over null returns early only if nothing is set.
    if (current == destination && (destination || !m_toOne[size_t(relationship)].set))
        return;
    const auto &description = m_entity->relationships[relationship];
    if (destination && destination->m_entity->name != description.destination) {
        Log::error(QStringLiteral("ObjectStore: %1.%2 cannot point at a %3")
                       .arg(m_entity->name, description.name, destination->m_entity->name));
        return;
    }
    if (destination && m_context && destination->m_context && destination->m_context != m_context) {
        Log::error(QStringLiteral("ObjectStore: %1.%2 cannot link objects of two contexts")
                       .arg(m_entity->name, description.name));
        return;
    }
    // Must run before the reference is overwritten, because it finds the old destination through
    // it.
    unlinkFrom(relationship);
    ToOne &ref = m_toOne[size_t(relationship)];
    ref.object = destination;
    ref.rowId = destination ? destination->m_rowId : 0;
    ref.set = bool(destination);
    if (destination) {
        // The destination holds this object strongly while the link back is weak, so the two don't
        // keep each other alive. shared_from_this needs this object to be owned by a shared_ptr
        // already.
        destination->linkedFor(*m_entity, relationship).objects.push_back(shared_from_this());
        if (m_context && !destination->m_context)
            m_context->insert(destination);
        else if (!m_context && destination->m_context)
            destination->m_context->insert(shared_from_this());
    }
    if (m_context)
        m_context->noteChanged(*this);
    announce(description.name);
    // The to-many side changed as well, for views that show it.
    if (current)
        current->announce(description.inverseName);
    if (destination)
        destination->announce(description.inverseName);
}

std::vector<std::shared_ptr<ModelObject>> ModelObject::relatedObjects(
    const EntityDescription &source, int relationship) const
{
    // Candidates come from linked objects, stored rows and the context's pending objects, and may
    // overlap or be out of date.
    std::vector<std::shared_ptr<ModelObject>> candidates;
    for (const auto &l : m_linked)
        if (l.source == &source && l.relationship == relationship)
            candidates.insert(candidates.end(), l.objects.begin(), l.objects.end());
    if (m_context) {
        if (m_rowId > 0) {
            auto stored = m_context->fetchPointingAt(source, relationship, m_rowId);
            candidates.insert(candidates.end(), stored.begin(), stored.end());
        }
        auto pending = m_context->pendingObjects(source);
        candidates.insert(candidates.end(), pending.begin(), pending.end());
    }
    std::vector<std::shared_ptr<ModelObject>> result;
    for (auto &c : candidates) {
        // The object's current link decides: a row that still points here in the store is dropped
        // once its link has been moved in memory.
        if (c->isDeleted() || !c->pointsTo(relationship, *this))
            continue;
        if (std::none_of(result.begin(), result.end(), [&](const auto &r) { return r.get() == c.get(); }))
            result.push_back(c);
    }
    // No stored order: saved rows by row id, then the unsaved in the order they were linked.
    std::stable_sort(result.begin(), result.end(), [](const auto &a, const auto &b) {
        // Unsaved objects sort as the largest id: row 7, an unsaved object and row 3 come out as
        // 3, 7, unsaved.
        const qint64 x = a->m_rowId > 0 ? a->m_rowId : std::numeric_limits<qint64>::max();
        const qint64 y = b->m_rowId > 0 ? b->m_rowId : std::numeric_limits<qint64>::max();
        return x < y;
    });
    return result;
}

void ModelObject::addRelatedObject(
    const EntityDescription &source, int relationship, const std::shared_ptr<ModelObject> &object)
{
    // The to-one side owns the link, so adding here sets it there, which also takes the object
    // away from its previous destination. A null object or one of another entity is ignored.
    if (object && &object->entity() == &source)
        object->setRelatedObject(relationship, shared_from_this());
}

void ModelObject::removeRelatedObject(
    const EntityDescription &source, int relationship, const std::shared_ptr<ModelObject> &object)
{
    // The pointsTo check keeps this from clearing a link that now leads to another object.
    if (object && &object->entity() == &source && object->pointsTo(relationship, *this))
        object->setRelatedObject(relationship, nullptr);
}
