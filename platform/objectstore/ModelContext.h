// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "FetchDescriptor.h"
#include "ModelObject.h"
#include "ObjectStoreError.h"
#include "SaveChanges.h"
#include "Schema.h"
#include "StoredRow.h"
#include "platform/core/Expected.h"

#include <QObject>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class StoreConnection;
struct StoreCore;

// A scratch pad over the store, bound to the thread that made it (the main
// context to the main thread). It maps each row to one live object, keeps the
// objects it has changes for, and writes them all in one transaction on save().
// Fetches see the context's unsaved changes as well as the stored rows.
class ModelContext : public QObject {
    Q_OBJECT
public:
    ~ModelContext() override;

    const Schema &schema() const;
    QString storeIdentifier() const;
    bool isMainContext() const { return m_isMain; }

    // Inserting also inserts the objects linked to it that have no context yet.
    void insert(const std::shared_ptr<ModelObject> &object);
    // Marks the object deleted and applies the delete rules of its
    // relationships now (cascade deletes, nullify unlinks); the rows go at save.
    void remove(const std::shared_ptr<ModelObject> &object);
    bool hasChanges() const;
    // Writes every pending change in one transaction. After a save that wrote
    // something, didSave() reports the inserted, updated and deleted rows.
    Expected<SaveChanges, ObjectStoreError> save();
    // Drops unsaved changes: inserted objects are detached, changed ones re-read.
    void rollback();

    Expected<std::vector<std::shared_ptr<ModelObject>>, ObjectStoreError> fetch(const FetchRequest &request);
    Expected<qint64, ObjectStoreError> fetchCount(const FetchRequest &request);
    // The values of a few attributes of every matching stored row, in the
    // request's order, handed to `visit` one row at a time without making or
    // registering objects: the way to read a long list
    // quickly. Sees only what is saved, not this context's unsaved changes.
    // `visit` must not use the store. Returns the number of rows read.
    using RowVisitor = std::function<void(const StoredRow &row)>;
    Expected<qint64, ObjectStoreError> readValues(
        const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit);
    // The rows a limited read handed out, and how many stored rows match the
    // request's predicate, its limit and offset aside.
    struct CountedRead {
        qint64 read = 0;
        qint64 matched = 0;
    };
    // readValues, counting every match in the same statement: the condition
    // (a search, say) is evaluated once for the page and its count, not once
    // for each. Sees only what is saved, as readValues does.
    Expected<CountedRead, ObjectStoreError> readValuesCounting(
        const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit);
    // Marks every object of the entity that matches deleted; returns how many.
    Expected<qint64, ObjectStoreError> removeAll(const EntityDescription &entity, const Predicate &predicate = {});
    // Deletes the matching rows at once, in one transaction of their own, with
    // the delete rules applied in SQL (no objects are read): the way to empty a
    // large store. Registered objects of those rows become deleted, unsaved
    // inserts that match are dropped, and didSave reports the rows.
    Expected<SaveChanges, ObjectStoreError> deleteAll(const EntityDescription &entity, const Predicate &predicate = {});

    template <typename T>
    Expected<std::vector<std::shared_ptr<T>>, ObjectStoreError> fetch(const FetchDescriptor<T> &descriptor)
    {
        auto objects = fetch(descriptor.request());
        if (!objects)
            return unexpected(objects.error());
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(objects->size());
        for (auto &o : *objects)
            typed.push_back(std::static_pointer_cast<T>(o));
        return typed;
    }
    template <typename T> Expected<qint64, ObjectStoreError> fetchCount(const FetchDescriptor<T> &descriptor)
    {
        return fetchCount(descriptor.request());
    }
    template <typename T> Expected<qint64, ObjectStoreError> removeAll(const Predicate &predicate = {})
    {
        return removeAll(T::entityDescription(), predicate);
    }
    template <typename T> Expected<SaveChanges, ObjectStoreError> deleteAll(const Predicate &predicate = {})
    {
        return deleteAll(T::entityDescription(), predicate);
    }

    // The object of a row: the registered one, else read from the store; null when the row is gone.
    std::shared_ptr<ModelObject> object(const PersistentIdentifier &id);
    // Brings registered objects up to date after another context saved.
    void mergeChanges(const SaveChanges &changes);

signals:
    // A property of a registered object was set (after the change).
    void objectChanged(ModelObject *object, const QString &property);
    void didSave(const SaveChanges &changes);

private:
    friend class ModelContainer;
    friend class ModelObject;

    ModelContext(std::shared_ptr<StoreCore> core, std::shared_ptr<StoreConnection> connection, bool isMain);

    bool onOwnThread() const;
    ObjectStoreError wrongThread() const;
    const EntityDescription *entityNamed(const QString &name) const;
    std::shared_ptr<ModelObject> materialize(const EntityDescription &entity, const QVariantList &row);
    void readRow(ModelObject &object, const QVariantList &row);
    std::shared_ptr<ModelObject> registered(const EntityDescription &entity, qint64 rowId) const;
    void registerObject(const std::shared_ptr<ModelObject> &object);
    void unregister(const ModelObject &object);
    void noteChanged(ModelObject &object);
    void forgetDeleted(ModelObject &object);
    bool hasPendingChanges(const EntityDescription &entity) const;
    // The rows of the request's predicate in the store, unsaved changes aside.
    Expected<qint64, ObjectStoreError> storedCount(const FetchRequest &request);
    // readValues; with `matched`, also the count of all matches, set from the
    // first row read (left as it was when no row came).
    Expected<CountedRead, ObjectStoreError> readValuesCounted(
        const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit, qint64 *matched);
    std::vector<std::shared_ptr<ModelObject>> pendingObjects(const EntityDescription &entity) const;
    // Rows whose to-one `relationship` of `source` holds `rowId`.
    std::vector<std::shared_ptr<ModelObject>> fetchPointingAt(
        const EntityDescription &source, int relationship, qint64 rowId);
    Expected<std::vector<QVariantList>, ObjectStoreError> selectRows(const EntityDescription &entity,
        const QString &where, const QVariantList &bindings, const QString &orderBy, std::optional<qint64> limit,
        qint64 offset);

    std::shared_ptr<StoreCore> m_core;
    std::shared_ptr<StoreConnection> m_connection;
    bool m_isMain;
    std::unordered_map<const EntityDescription *, std::unordered_map<qint64, std::weak_ptr<ModelObject>>> m_registry;
    std::unordered_map<const EntityDescription *, size_t> m_registryPruneAt;
    std::vector<std::shared_ptr<ModelObject>> m_inserted;
    std::vector<std::shared_ptr<ModelObject>> m_updated;
    std::vector<std::shared_ptr<ModelObject>> m_deleted;
};
