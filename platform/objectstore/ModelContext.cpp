// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ModelContext.h"

#include "SchemaSetup.h"
#include "StoreConnection.h"
#include "StoredValue.h"
#include "platform/core/Log.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_set>

using StoredValue::quoted;

namespace {

// Compares addresses, so two objects that stand for the same row count as different ones. The scan
// is linear; fetch runs it once for each pending object of the entity it may add.
bool containsObject(const std::vector<std::shared_ptr<ModelObject>> &list, const ModelObject *object)
{
    return std::any_of(list.begin(), list.end(), [&](const auto &o) { return o.get() == object; });
}

// Keeps the order of the remaining objects and does nothing when the object is not in the list, so
// callers need not check first.
void eraseObject(std::vector<std::shared_ptr<ModelObject>> &list, const ModelObject *object)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &o) { return o.get() == object; }), list.end());
}

// Gives the key that SaveChanges reports beside each row id; an entity without a unique attribute
// reports an empty string.
QString uniqueKeyOf(const ModelObject &object)
{
    const int index = object.entity().uniqueAttributeIndex();
    return index < 0 ? QString() : object.value(index).toString();
}

// Turns a failed bind into an exception, so that it leaves save through the same catch block as a
// failed statement instead of storing a row with a value left out.
void check(sqlite3_stmt *statement, int rc)
{
    if (rc != SQLITE_OK)
        throw SQLite::Exception(sqlite3_db_handle(statement), rc);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call. That is needed because callers
// pass temporaries which are gone before the statement runs.
void bindText(sqlite3_stmt *statement, int index, const QByteArray &utf8)
{
    check(statement,
        sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
            SQLITE_UTF8));
}

// An attribute's value bound as StoredValue::toStored would store it.
void bindStored(sqlite3_stmt *statement, int index, AttributeType type, const QVariant &value)
{
    // An unset value becomes NULL whatever the attribute's type, so the conversions below deal
    // with set values and a missing number is not stored as 0.
    if (!value.isValid()) {
        check(statement, sqlite3_bind_null(statement, index));
        return;
    }
    switch (type) {
    case AttributeType::text:
        // The cast on constData is valid because the metatype was checked just before; it reads
        // the string in place instead of through toString. The date and text list cases work the
        // same way.
        if (value.metaType().id() == QMetaType::QString)
            bindText(statement, index, static_cast<const QString *>(value.constData())->toUtf8());
        else
            bindText(statement, index, value.toString().toUtf8());
        return;
    case AttributeType::integer:
        check(statement, sqlite3_bind_int64(statement, index, value.toLongLong()));
        return;
    case AttributeType::boolean:
        check(statement, sqlite3_bind_int64(statement, index, value.toBool() ? 1 : 0));
        return;
    case AttributeType::real:
        check(statement, sqlite3_bind_double(statement, index, value.toDouble()));
        return;
    case AttributeType::timestamp: {
        const QDateTime date = value.metaType().id() == QMetaType::QDateTime
            ? *static_cast<const QDateTime *>(value.constData())
            : value.toDateTime();
        // Dates are stored as milliseconds since the epoch, so one second past midnight UTC on 1
        // January 1970 is bound as 1000. A value that does not convert to a valid date becomes
        // NULL.
        check(statement,
            date.isValid() ? sqlite3_bind_int64(statement, index, date.toMSecsSinceEpoch())
                           : sqlite3_bind_null(statement, index));
        return;
    }
    case AttributeType::bytes: {
        const QByteArray bytes = value.toByteArray();
        check(statement,
            sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    case AttributeType::textList:
        if (value.metaType().id() == QMetaType::QStringList)
            bindText(statement, index, StoredValue::encodeTextList(*static_cast<const QStringList *>(value.constData())));
        else
            bindText(statement, index, StoredValue::encodeTextList(value.toStringList()));
        return;
    }
    // Each case above returns, so this is reached just for a type the switch does not name.
    // Binding NULL here replaces whatever a reused statement had at this index.
    check(statement, sqlite3_bind_null(statement, index));
}

} // namespace

ModelContext::ModelContext(std::shared_ptr<StoreCore> core, std::shared_ptr<StoreConnection> connection, bool isMain)
    : m_core(std::move(core))
    , m_connection(std::move(connection))
    , m_isMain(isMain)
{
}

ModelContext::~ModelContext()
{
    // Objects can outlive their context; they keep their values but no longer reach a store.
    auto detach = [](ModelObject &o) { o.m_context = nullptr; };
    // The registry holds weak pointers, so an entry may have outlived its object and has to be
    // locked before use.
    for (auto &[entity, rows] : m_registry)
        for (auto &[rowId, weak] : rows)
            if (auto o = weak.lock())
                detach(*o);
    // Unsaved inserts are not in the registry, since an object enters it once it has a row. They
    // are reached through the pending lists instead; an object found both ways is simply detached
    // twice.
    for (auto *list : { &m_inserted, &m_updated, &m_deleted })
        for (auto &o : *list)
            detach(*o);
}

const Schema &ModelContext::schema() const
{
    return m_core->schema;
}

QString ModelContext::storeIdentifier() const
{
    return m_core->storeIdentifier;
}

// Relies on QObject's thread affinity, which is the creating thread unless the context is moved to
// another one.
bool ModelContext::onOwnThread() const
{
    return QThread::currentThread() == thread();
}

ObjectStoreError ModelContext::wrongThread() const
{
    return ObjectStoreError(ObjectStoreError::Code::wrongThread,
        m_isMain ? QStringLiteral("the main context belongs to the main thread")
                 : QStringLiteral("a background context belongs to the thread that made it"));
}

// Gives null for an unknown name. fetch and deleteAll also compare the returned pointer with the
// caller's description, so an entity of the same name from another schema object is refused.
const EntityDescription *ModelContext::entityNamed(const QString &name) const
{
    return m_core->schema.entity(name);
}

// Takes an object into this context as pending; no SQL runs until save. Inserting it a second time
// does nothing, and the refusals below are logged rather than returned, so a caller can tell
// success by the object's context alone.
void ModelContext::insert(const std::shared_ptr<ModelObject> &object)
{
    if (!object || object->m_context == this)
        return;
    if (!onOwnThread()) {
        Log::error(QStringLiteral("ObjectStore: ") + wrongThread().message());
        return;
    }
    if (object->m_context) {
        Log::error(
            QStringLiteral("ObjectStore: a %1 of another context cannot be inserted").arg(object->m_entity->name));
        return;
    }
    if (!entityNamed(object->m_entity->name)) {
        Log::error(QStringLiteral("ObjectStore: %1 is not an entity of this store").arg(object->m_entity->name));
        return;
    }
    // The context is set before any links are followed. With A linked to B and B back to A, the
    // nested insert of B finds that A already has a context and stops there.
    object->m_context = this;
    object->m_storeIdentifier = m_core->storeIdentifier;
    object->m_state = ModelObject::State::inserted;
    object->m_rowId = 0; // an object deleted earlier and inserted again becomes a new row
    object->m_changed = false;
    object->m_deletePending = false;
    m_inserted.push_back(object);
    // The rest of a graph built before the insert comes along.
    for (auto &ref : object->m_toOne)
        if (auto destination = ref.object.lock(); destination && !destination->m_context)
            insert(destination);
    // The inner loop walks a copy of the list, which holds its own strong references and stays
    // valid whatever the nested inserts do to the original.
    for (auto &linked : object->m_linked)
        for (auto &o : std::vector(linked.objects))
            if (!o->m_context)
                insert(o);
}

// Marks an object and what its delete rules reach. An unsaved object just leaves m_inserted, as
// there is no row to delete; a stored one waits in m_deleted until save issues the DELETE or
// rollback restores it.
void ModelContext::remove(const std::shared_ptr<ModelObject> &object)
{
    // An object already marked as deleted returns here, which is also what ends a cascade that
    // comes back to where it started.
    if (!object || object->m_context != this || object->isDeleted())
        return;
    if (!onOwnThread()) {
        Log::error(QStringLiteral("ObjectStore: ") + wrongThread().message());
        return;
    }
    if (object->m_state == ModelObject::State::inserted) {
        eraseObject(m_inserted, object.get());
        object->m_state = ModelObject::State::deleted;
    } else {
        object->m_deletePending = true;
        // Left in m_updated, the object would get an UPDATE after its own DELETE in the same save,
        // which would hit no row and log a warning.
        eraseObject(m_updated, object.get());
        m_deleted.push_back(object);
    }
    // Delete rules, applied now so that the other side shows the deletion at once.
    for (const auto &inverse : m_core->schema.inverses(object->entity())) {
        // The rule is kept on the side that holds the link: inverse.source points at the object
        // being removed, and inverseDeleteRule says whether those sources go too or merely lose
        // the link.
        const auto &rule = inverse.source->relationships[inverse.relationship];
        for (auto &related : object->relatedObjects(*inverse.source, inverse.relationship)) {
            if (rule.inverseDeleteRule == DeleteRule::cascade)
                remove(related);
            else
                related->setRelatedObject(inverse.relationship, nullptr);
        }
    }
    // Now the other direction, the destinations this object points at itself. Under a rule other
    // than cascade they are left as they are.
    for (int r = 0; r < object->m_entity->relationships.size(); ++r) {
        if (object->m_entity->relationships[r].deleteRule == DeleteRule::cascade)
            if (auto destination = object->relatedObject(r))
                remove(destination);
    }
    // The context had to stay while the links were followed. An unsaved object can let go of it
    // now, because no save will come back to it; a stored one keeps it until its row is deleted.
    if (object->m_state == ModelObject::State::deleted)
        object->m_context = nullptr;
}

bool ModelContext::hasChanges() const
{
    return !m_inserted.empty() || !m_updated.empty() || !m_deleted.empty();
}

// Puts a stored object on the list for the next save. New objects write all their values anyway
// and doomed ones need no update, so both are passed over. The m_changed flag keeps an object from
// being listed twice without a search through m_updated.
void ModelContext::noteChanged(ModelObject &object)
{
    if (object.m_state != ModelObject::State::persisted || object.m_deletePending || object.m_changed)
        return;
    object.m_changed = true;
    m_updated.push_back(object.shared_from_this());
}

// Writes the pending lists in one transaction: deletes, then inserts and updates entity by entity,
// then deferred links. Results are collected in local variables, and objects, registry and lists
// are touched after the commit. An error return therefore leaves everything pending, and save can
// be called again.
Expected<SaveChanges, ObjectStoreError> ModelContext::save()
{
    if (!onOwnThread())
        return unexpected(wrongThread());
    SaveChanges changes;
    if (!hasChanges())
        return changes;
    // Comes after the check for changes, so saving a read-only store with nothing pending succeeds
    // with an empty result.
    if (!m_core->configuration.allowsSave)
        return unexpected(
            ObjectStoreError(ObjectStoreError::Code::saveFailed, QStringLiteral("the store is read-only")));

    // New row ids are held here and not in the objects, because a later statement can still fail
    // and the objects must then look unsaved.
    std::unordered_map<const ModelObject *, qint64> newRowIds;
    newRowIds.reserve(m_inserted.size());
    std::vector<std::pair<std::shared_ptr<ModelObject>, bool>> written; // object, was an update of an existing row
    written.reserve(m_inserted.size());
    std::vector<std::shared_ptr<ModelObject>> updatedWritten;
    const QString rowIdColumn = quoted(QString::fromLatin1(SchemaSetup::rowIdColumn));

    // Gives 0 for an object without a row so far. The map is asked first, since m_rowId of an
    // object inserted in this save stays 0 until after the commit.
    auto rowIdOf = [&](const std::shared_ptr<ModelObject> &o) -> qint64 {
        if (!o)
            return 0;
        if (auto it = newRowIds.find(o.get()); it != newRowIds.end())
            return it->second;
        return o->m_rowId;
    };
    // Links to objects whose rows come later in this save (an entity that
    // points at itself, or a cycle of entities) are written once every row exists.
    struct DeferredLink {
        // Both ends are held strongly until the final updates. Their row ids are looked up at that
        // point, because when the link is noted the source has not been written either.
        std::shared_ptr<ModelObject> source;
        int relationship;
        std::shared_ptr<ModelObject> destination;
    };
    std::vector<DeferredLink> deferredLinks;
    // Values go to SQLite as the row stores them, without a QVariant in between.
    auto bindAll = [&](sqlite3_stmt *raw, ModelObject &o) {
        // Binds attributes first and relationships after them, the same order in which the INSERT
        // names and the SET list are built; changing one means changing all three. The result is
        // the next free index, used for the row id of an UPDATE: 3 attributes and 2 relationships
        // give 6.
        int index = 1;
        for (int a = 0; a < o.m_entity->attributes.size(); ++a)
            bindStored(raw, index++, o.m_entity->attributes[a].type, o.m_values[size_t(a)]);
        for (int r = 0; r < o.m_entity->relationships.size(); ++r) {
            const auto &ref = o.m_toOne[size_t(r)];
            qint64 target = 0;
            if (ref.set) {
                if (auto destination = ref.object.lock()) {
                    target = rowIdOf(destination);
                    // The destination is waiting in this context and has no row yet, so the column
                    // gets NULL for now. If new A points at new B of the same entity and A comes
                    // first, A is stored without the link, and an UPDATE sets it once B has its
                    // id.
                    if (target <= 0 && destination->m_state == ModelObject::State::inserted
                        && destination->m_context == this)
                        deferredLinks.push_back({ o.shared_from_this(), r, destination });
                } else {
                    // The destination is no longer in memory, but the row id kept in the link
                    // still names its row.
                    target = ref.rowId;
                }
            }
            check(raw, target > 0 ? sqlite3_bind_int64(raw, index, target) : sqlite3_bind_null(raw, index));
            ++index;
        }
        return index;
    };
    // Builds the SET list in the order of bindAll. The placeholder for the row id comes last in
    // updateSql, which is why it takes the index bindAll returns.
    auto assignments = [](const EntityDescription &e) {
        QStringList parts;
        for (const auto &a : e.attributes)
            parts.append(quoted(a.name) + QLatin1String(" = ?"));
        for (const auto &r : e.relationships)
            parts.append(quoted(r.name) + QLatin1String(" = ?"));
        return parts.join(QLatin1String(", "));
    };

    // In a store in memory all contexts share one connection, so the mutex keeps their statements
    // out of this transaction. It is a unique_lock because it has to be released before the
    // function ends.
    std::unique_lock lock(m_connection->mutex());
    try {
        StoreTransaction transaction(*m_connection);
        // Deletes first: a new object may take the unique key of one deleted in the same save.
        for (auto &object : m_deleted) {
            auto remove = m_connection->statement(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(object->m_entity->name), rowIdColumn));
            remove->bind(1, static_cast<int64_t>(object->m_rowId));
            remove->exec();
        }
        for (const EntityDescription *entity : m_core->schema.insertionOrder()) {
            // Entities are compared by address, which works because objects and insertionOrder
            // both refer to descriptions by pointer.
            const auto ofEntity = [&](const auto &o) { return o->m_entity == entity; };
            const bool inserting = std::any_of(m_inserted.begin(), m_inserted.end(), ofEntity);
            // Most saves touch a few of the tables: the others need no statement text.
            if (!inserting && std::none_of(m_updated.begin(), m_updated.end(), ofEntity))
                continue;
            const QString table = quoted(entity->name);
            const int unique = entity->uniqueAttributeIndex();
            // The two lists grow together, so the nth question mark belongs to the nth column
            // name.
            QStringList names, marks;
            for (const auto &a : entity->attributes) {
                names.append(quoted(a.name));
                marks.append(QStringLiteral("?"));
            }
            for (const auto &r : entity->relationships) {
                names.append(quoted(r.name));
                marks.append(QStringLiteral("?"));
            }
            // A new object whose unique key is taken updates that row: the
            // insert gives way on the unique index, and only then is the row looked up.
            QString insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
            // The conflict clause names the unique column alone, so a violation of some other
            // constraint still fails the save. Without a unique attribute the INSERT stays plain
            // and no lookup can follow it.
            if (unique >= 0)
                insertSql += QStringLiteral(" ON CONFLICT (%1) DO NOTHING").arg(quoted(entity->uniqueAttribute));
            const QString updateSql
                = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments(*entity), rowIdColumn);
            // One leased statement serves all new objects of the entity, and none is prepared when
            // the entity has just updates.
            std::optional<StoreConnection::RawLease> insert;
            if (inserting)
                insert.emplace(m_connection->rawStatement(insertSql));
            for (auto &object : m_inserted) {
                if (object->m_entity != entity)
                    continue;
                bindAll(insert->get(), *object);
                if (insert->execute() > 0) {
                    // SQLite remembers just the latest inserted id of a connection, so it is read
                    // before the next insert. The mutex held here keeps other contexts on the same
                    // connection from changing it in between.
                    newRowIds[object.get()] = m_connection->database().getLastInsertRowid();
                    written.emplace_back(object, false);
                    continue;
                }
                // Nothing was inserted, so some row already has this key. The inner block gives
                // the lookup statement back before the UPDATE of that same row runs.
                qint64 existing = 0;
                {
                    auto find = m_connection->rawStatement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                               .arg(rowIdColumn, table, quoted(entity->uniqueAttribute)));
                    // The key is bound with the same conversion the INSERT used, so the comparison
                    // sees the value in its stored form.
                    bindStored(find.get(), 1, entity->attributes[unique].type, object->m_values[size_t(unique)]);
                    // SQLITE_DONE without a row is not an SQLite error; existing then stays 0 and
                    // the check after the block reports it with the entity and attribute names.
                    if (const int rc = sqlite3_step(find.get()); rc == SQLITE_ROW)
                        existing = sqlite3_column_int64(find.get(), 0);
                    else if (rc != SQLITE_DONE)
                        throw SQLite::Exception(sqlite3_db_handle(find.get()), rc);
                }
                if (existing <= 0)
                    throw std::runtime_error(QStringLiteral("a %1 was neither inserted nor found by its %2")
                                                 .arg(entity->name, entity->uniqueAttribute)
                                                 .toStdString());
                auto update = m_connection->rawStatement(updateSql);
                // The update covers all columns, so links the new object leaves empty become NULL
                // in the existing row. As bindAll runs a second time for this object, a deferred
                // link may be noted twice; the later UPDATE then writes the same value again.
                const int next = bindAll(update.get(), *object);
                check(update.get(), sqlite3_bind_int64(update.get(), next, existing));
                update.execute();
                newRowIds[object.get()] = existing;
                // The flag makes the row count as updated in SaveChanges, although the object came
                // from m_inserted.
                written.emplace_back(object, true);
            }
            for (auto &object : m_updated) {
                if (object->m_entity != entity)
                    continue;
                auto update = m_connection->rawStatement(updateSql);
                const int next = bindAll(update.get(), *object);
                check(update.get(), sqlite3_bind_int64(update.get(), next, object->m_rowId));
                // No changed row means that the row has been deleted in the meantime, for example
                // through another context. That does not fail the save: the object is logged and
                // left out of the reported changes.
                if (update.execute() > 0)
                    updatedWritten.push_back(object);
                else
                    Log::warning(QStringLiteral("ObjectStore: a changed %1 was no longer stored").arg(entity->name));
            }
        }
        // All rows of this save exist now, so both ends should have an id. If one does not, the
        // exception skips the commit rather than storing a link that points nowhere.
        for (const auto &link : deferredLinks) {
            const EntityDescription &entity = *link.source->m_entity;
            const qint64 target = rowIdOf(link.destination);
            const qint64 source = rowIdOf(link.source);
            if (target <= 0 || source <= 0)
                throw std::runtime_error(QStringLiteral("%1.%2 points at a %3 that was not stored")
                                             .arg(entity.name, entity.relationships[link.relationship].name,
                                                 link.destination->m_entity->name)
                                             .toStdString());
            auto update = m_connection->statement(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                                      .arg(quoted(entity.name),
                                                          quoted(entity.relationships[link.relationship].name),
                                                          rowIdColumn));
            update->bind(1, static_cast<int64_t>(target));
            update->bind(2, static_cast<int64_t>(source));
            update->exec();
        }
        transaction.commit();
    } catch (const std::exception &e) {
        return unexpected(
            StoreConnection::errorFrom(e, ObjectStoreError::Code::saveFailed, m_core->configuration.path));
    }

    lock.unlock(); // observers of didSave may fetch, from here or from other threads
    // The transaction holds: now the objects take their rows.
    changes.inserted.reserve(qsizetype(written.size()));
    for (auto &[object, wasUpdate] : written) {
        object->m_rowId = newRowIds[object.get()];
        object->m_state = ModelObject::State::persisted;
        object->m_changed = false;
        const PersistentIdentifier id = object->persistentModelID();
        // The registry has one place per row, and the object already there keeps it. The new
        // object goes on beside it unregistered, so after an upsert two live objects can stand for
        // the same row.
        if (auto earlier = registered(*object->m_entity, object->m_rowId); earlier && earlier != object) {
            // An object already stood for the row the upsert hit: it shows the saved values too.
            if (!earlier->m_changed)
                earlier->m_values = object->m_values;
        } else {
            registerObject(object);
        }
        (wasUpdate ? changes.updated : changes.inserted).append({ id, uniqueKeyOf(*object) });
    }
    // Takes just the objects whose UPDATE reached a row, so observers are not told about rows that
    // no longer exist.
    for (auto &object : updatedWritten) {
        changes.updated.append({ object->persistentModelID(), uniqueKeyOf(*object) });
    }
    // Covers the objects whose row was gone as well. With the flag left set, noteChanged would
    // ignore their later changes, since they are about to leave m_updated.
    for (auto &object : m_updated)
        object->m_changed = false;
    for (auto &object : m_deleted) {
        // The identifier and key are recorded while the object is still registered and attached;
        // the lines after this take all of that away.
        changes.deleted.append({ object->persistentModelID(), uniqueKeyOf(*object) });
        unregister(*object);
        object->m_deletePending = false;
        object->m_state = ModelObject::State::deleted;
        object->m_context = nullptr;
    }
    // Links are stored now: refresh the row ids they carry and let go of the
    // strong references kept for the unsaved graph.
    for (auto *list : { &m_inserted, &m_updated }) {
        for (auto &object : *list) {
            for (auto &ref : object->m_toOne)
                if (auto destination = ref.object.lock())
                    ref.rowId = destination->m_rowId;
            object->m_linked.clear();
        }
    }
    // A destination may hold m_linked references without being in either list, so it is reached
    // through the links that point at it. Left in place, those references would keep saved objects
    // alive for no purpose.
    for (auto *list : { &m_inserted, &m_updated })
        for (auto &object : *list)
            for (auto &ref : object->m_toOne)
                if (auto destination = ref.object.lock())
                    destination->m_linked.clear();
    // Emptied before didSave goes out, so an observer that calls save on this context again finds
    // nothing pending and gets an empty result at once.
    m_inserted.clear();
    m_updated.clear();
    m_deleted.clear();
    // A second object that stood for a deleted row (after an upsert onto it) is deleted too.
    for (const auto &row : changes.deleted)
        if (auto other = registered(*entityNamed(row.id.entityName), row.id.rowId))
            forgetDeleted(*other);
    // The result can be empty even though there were changes, for instance when the one updated
    // object had lost its row. Observers are not called then.
    if (!changes.isEmpty())
        emit didSave(changes);
    return changes;
}

// Gives up all unsaved work. New objects become transient and keep their values, so they can be
// inserted again; changed and deleted ones are read back from the store.
void ModelContext::rollback()
{
    for (auto &object : m_inserted) {
        object->m_state = ModelObject::State::transient;
        object->m_context = nullptr;
    }
    for (auto &object : m_deleted)
        object->m_deletePending = false;
    // This list keeps the objects alive after the pending lists are cleared, since the registry
    // holds them weakly and would not.
    std::vector<std::shared_ptr<ModelObject>> reread = m_updated;
    reread.insert(reread.end(), m_deleted.begin(), m_deleted.end());
    m_inserted.clear();
    m_updated.clear();
    m_deleted.clear();
    for (auto &object : reread) {
        object->m_changed = false;
        object->m_linked.clear();
        auto rows = selectRows(*object->m_entity,
            quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)) + QLatin1String(" = ?"), { object->m_rowId }, {},
            std::nullopt, 0);
        // If the query fails or the row is gone, the object keeps its current values although it
        // is no longer marked as changed.
        if (rows && !rows->empty())
            readRow(*object, rows->front());
    }
}

// The common row reader behind fetch, object, rollback and the refresh after saves. Each row holds
// the row id, then the attributes, then the relationships, which is the layout readRow and
// materialize count on. The rows are copied out in full, so neither statement nor lock is held
// while objects are built from them.
Expected<std::vector<QVariantList>, ObjectStoreError> ModelContext::selectRows(const EntityDescription &entity,
    const QString &where, const QVariantList &bindings, const QString &orderBy, std::optional<qint64> limit,
    qint64 offset)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(SchemaSetup::selectColumns(entity), quoted(entity.name), where);
    if (!orderBy.isEmpty())
        sql += QLatin1String(" ORDER BY ") + orderBy;
    // SQLite has no OFFSET without a LIMIT, and a negative LIMIT means no limit. An offset of 20
    // alone is therefore bound as LIMIT -1 OFFSET 20.
    if (limit || offset > 0)
        sql += QLatin1String(" LIMIT ? OFFSET ?");
    // One column for the row id plus one for each attribute and relationship: 3 attributes and 2
    // relationships make 6.
    const int width = 1 + int(entity.attributes.size()) + int(entity.relationships.size());
    std::vector<QVariantList> rows;
    std::lock_guard lock(m_connection->mutex());
    try {
        auto select = m_connection->statement(sql);
        int index = 1;
        for (const auto &b : bindings)
            m_connection->bind(*select, index++, b);
        if (limit || offset > 0) {
            select->bind(index++, static_cast<int64_t>(limit ? *limit : -1));
            select->bind(index++, static_cast<int64_t>(offset));
        }
        while (select->executeStep()) {
            QVariantList row;
            row.reserve(width);
            for (int c = 0; c < width; ++c)
                row.append(m_connection->column(*select, c));
            rows.push_back(std::move(row));
        }
    } catch (const std::exception &e) {
        return unexpected(StoreConnection::errorFrom(e, ObjectStoreError::Code::queryFailed, entity.name));
    }
    return rows;
}

// Overwrites the object's values and links with those of a row from selectRows. Unsaved changes
// would be lost, so callers check for them first, or, as in rollback, mean to drop them.
void ModelContext::readRow(ModelObject &object, const QVariantList &row)
{
    const auto &entity = *object.m_entity;
    // Column 0 is the row id, which the callers deal with themselves.
    int c = 1;
    for (int a = 0; a < entity.attributes.size(); ++a)
        object.m_values[size_t(a)] = StoredValue::fromStored(entity.attributes[a], row[c++]);
    for (int r = 0; r < entity.relationships.size(); ++r) {
        // A NULL link converts to 0, and as row ids in use are above 0, that leaves ref.set false.
        const qint64 target = row[c++].toLongLong();
        auto &ref = object.m_toOne[size_t(r)];
        // The cached destination is kept while it still stands for the target row. If the link
        // moved from row 5 to row 8, the pointer to the object of row 5 is dropped, so the link
        // does not go on showing it.
        if (auto current = ref.object.lock(); current && current->m_rowId != target)
            ref.object.reset();
        ref.rowId = target;
        ref.set = target > 0;
    }
}

// Gives the one registered object for a row, making it if none is alive. Fetching a row twice
// while the first result is still held thus yields the same object, and changes made through one
// reference show in the other.
std::shared_ptr<ModelObject> ModelContext::materialize(const EntityDescription &entity, const QVariantList &row)
{
    const qint64 rowId = row[0].toLongLong();
    if (auto object = registered(entity, rowId)) {
        // Rows saved by other contexts show in objects that have no changes of their own.
        if (!object->m_changed && !object->m_deletePending)
            readRow(*object, row);
        return object;
    }
    std::shared_ptr<ModelObject> object = entity.materialize();
    object->m_context = this;
    object->m_storeIdentifier = m_core->storeIdentifier;
    object->m_rowId = rowId;
    object->m_state = ModelObject::State::persisted;
    readRow(*object, row);
    // Registration comes after m_rowId is set, because that is the key. The registry does not own
    // the object: it lives as long as the caller or a pending list holds it.
    registerObject(object);
    return object;
}

// Null means either that the row was not met before or that its object has been destroyed since;
// callers treat both alike and read the row again if they need it.
std::shared_ptr<ModelObject> ModelContext::registered(const EntityDescription &entity, qint64 rowId) const
{
    auto e = m_registry.find(&entity);
    if (e == m_registry.end())
        return nullptr;
    auto it = e->second.find(rowId);
    return it == e->second.end() ? nullptr : it->second.lock();
}

void ModelContext::registerObject(const std::shared_ptr<ModelObject> &object)
{
    auto &rows = m_registry[object->m_entity];
    rows[object->m_rowId] = object;
    // Forget rows whose objects are gone, now and then, so the map stays the size of what is alive.
    size_t &pruneAt = m_registryPruneAt[object->m_entity];
    // The threshold starts at 1024 and then follows twice the number of survivors. If the first
    // sweep leaves 900 entries, the next one comes above 1800; if it leaves 300, the floor of 1024
    // applies. Doubling keeps the cost of sweeping small against the number of registrations.
    if (rows.size() > std::max<size_t>(pruneAt, 1024)) {
        for (auto it = rows.begin(); it != rows.end();)
            it = it->second.expired() ? rows.erase(it) : std::next(it);
        pruneAt = rows.size() * 2;
    }
}

void ModelContext::unregister(const ModelObject &object)
{
    auto e = m_registry.find(object.m_entity);
    if (e == m_registry.end())
        return;
    auto it = e->second.find(object.m_rowId);
    // An entry that belongs to another live object is left alone. After an upsert two objects can
    // share a row id, and removing the unregistered one must not take the other out of the
    // registry.
    if (it != e->second.end() && (it->second.expired() || it->second.lock().get() == &object))
        e->second.erase(it);
}

// Deletions count as well, since a stored row that is pending deletion must drop out of a fetch.
// pendingObjects leaves them out because it lists candidates to add.
bool ModelContext::hasPendingChanges(const EntityDescription &entity) const
{
    for (const auto *list : { &m_inserted, &m_updated, &m_deleted })
        for (const auto &o : *list)
            if (o->m_entity == &entity)
                return true;
    return false;
}

std::vector<std::shared_ptr<ModelObject>> ModelContext::pendingObjects(const EntityDescription &entity) const
{
    std::vector<std::shared_ptr<ModelObject>> result;
    for (const auto *list : { &m_inserted, &m_updated })
        for (const auto &o : *list)
            if (o->m_entity == &entity)
                result.push_back(o);
    return result;
}

// Matches the links as stored, in row id order. A source whose link was changed but not yet saved
// still comes back under its old destination, so the caller has to take unsaved links into
// account. A failed query is logged and looks like an empty result.
std::vector<std::shared_ptr<ModelObject>> ModelContext::fetchPointingAt(
    const EntityDescription &source, int relationship, qint64 rowId)
{
    std::vector<std::shared_ptr<ModelObject>> result;
    auto rows = selectRows(source, quoted(source.relationships[relationship].name) + QLatin1String(" = ?"), { rowId },
        quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)), std::nullopt, 0);
    if (!rows) {
        Log::error(QStringLiteral("ObjectStore: ") + rows.error().message());
        return result;
    }
    for (const auto &row : *rows)
        result.push_back(materialize(source, row));
    return result;
}

// Answers a request with objects, as if unsaved changes were already stored. Without pending
// changes for the entity SQLite does the filtering, sorting and cutting; otherwise the whole match
// is read and all three are finished in memory.
Expected<std::vector<std::shared_ptr<ModelObject>>, ObjectStoreError> ModelContext::fetch(const FetchRequest &request)
{
    using Code = ObjectStoreError::Code;
    if (!onOwnThread())
        return unexpected(wrongThread());
    // The entity must be the very description this store's schema holds, as registry and pending
    // lists compare entities by address.
    if (!request.entity || entityNamed(request.entity->name) != request.entity)
        return unexpected(ObjectStoreError(Code::invalidRequest,
            QStringLiteral("%1 is not an entity of this store")
                .arg(request.entity ? request.entity->name : QString())));
    const EntityDescription &entity = *request.entity;

    QString where;
    QVariantList bindings;
    QString error;
    // The predicate has two forms: compile gives the SQL condition used here, and evaluate tests
    // an object in memory further down. A merged result is right just as long as both agree.
    if (!request.predicate.compile(entity, where, bindings, error))
        return unexpected(ObjectStoreError(Code::invalidRequest, error));
    QStringList order;
    std::vector<std::pair<int, bool>> sortColumns;
    for (const auto &sort : request.sortBy) {
        const int index = entity.attributeIndex(sort.attribute);
        if (index < 0)
            return unexpected(ObjectStoreError(Code::invalidRequest,
                QStringLiteral("%1 has no attribute %2 to sort by").arg(entity.name, sort.attribute)));
        order.append(quoted(sort.attribute) + (sort.ascending ? QLatin1String(" ASC") : QLatin1String(" DESC")));
        // Attribute index and direction are kept beside the SQL text, so that the sort in memory
        // can repeat the same ORDER BY.
        sortColumns.emplace_back(index, sort.ascending);
    }
    // The row id as last key settles ties. Without it rows with equal sort values could change
    // places between two queries, and one could turn up on two pages or on none.
    order.append(quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)));

    const bool pending = hasPendingChanges(entity);
    // Answered here because SQLite would read a negative LIMIT as no limit and return all matches.
    if (request.limit && *request.limit <= 0)
        return std::vector<std::shared_ptr<ModelObject>>();
    // With unsaved changes the window is cut after merging them in, so read the whole match.
    auto rows = selectRows(entity, where, bindings, order.join(QLatin1String(", ")),
        pending ? std::nullopt : request.limit, pending ? 0 : request.offset);
    if (!rows)
        return unexpected(rows.error());
    std::vector<std::shared_ptr<ModelObject>> result;
    result.reserve(rows->size());
    for (const auto &row : *rows)
        result.push_back(materialize(entity, row));
    if (!pending)
        return result;

    // Unsaved state wins: deleted objects drop out, changed ones are judged
    // by their current values, inserted ones join when they match.
    std::vector<std::shared_ptr<ModelObject>> merged;
    // Rows without changes already passed the condition in SQL. Changed objects came back with
    // their unsaved values, which may no longer match, so those are tested again.
    for (auto &o : result)
        if (!o->isDeleted() && (!o->m_changed || request.predicate.evaluate(*o)))
            merged.push_back(o);
    // Finds matches the query could not see. If a title was changed from "a" to "b" but not saved,
    // a fetch for "b" misses the row in SQL and picks the object up here; containsObject keeps out
    // those already taken.
    for (const auto *list : { &m_updated, &m_inserted })
        for (const auto &o : *list)
            if (o->m_entity == &entity && !o->isDeleted() && !containsObject(merged, o.get())
                && request.predicate.evaluate(*o))
                merged.push_back(o);
    // The order from SQLite is based on stored values and does not cover the objects just
    // appended, so everything is sorted again. Values are compared in their stored form to follow
    // the order of the database.
    std::stable_sort(merged.begin(), merged.end(), [&](const auto &a, const auto &b) {
        for (const auto &[index, ascending] : sortColumns) {
            const auto type = entity.attributes[index].type;
            const int c = StoredValue::compare(StoredValue::toStored(type, a->m_values[size_t(index)]),
                StoredValue::toStored(type, b->m_values[size_t(index)]));
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        // An unsaved object has row id 0 and would come first among equal keys. Treating it as the
        // largest id puts it last, where a new row would normally land; two unsaved ones tie, and
        // the stable sort keeps their insertion order.
        const qint64 x = a->m_rowId > 0 ? a->m_rowId : std::numeric_limits<qint64>::max();
        const qint64 y = b->m_rowId > 0 ? b->m_rowId : std::numeric_limits<qint64>::max();
        return x < y;
    });
    // Both ends are clamped to the result: with 5 objects, offset 3 and limit 10 the window is 3
    // to 5, and an offset of 9 gives an empty one.
    const auto begin = std::min<size_t>(size_t(std::max<qint64>(request.offset, 0)), merged.size());
    const auto end = request.limit ? std::min<size_t>(begin + size_t(*request.limit), merged.size()) : merged.size();
    return std::vector<std::shared_ptr<ModelObject>>(
        merged.begin() + qsizetype(begin), merged.begin() + qsizetype(end));
}

// Passes no place for a total, which selects the simpler SQL without the counting step.
Expected<qint64, ObjectStoreError> ModelContext::readValues(
    const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit)
{
    auto read = readValuesCounted(request, attributes, visit, nullptr);
    if (!read)
        return unexpected(read.error());
    return read->read;
}

Expected<ModelContext::CountedRead, ObjectStoreError> ModelContext::readValuesCounting(
    const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit)
{
    // -1 stands for "not set", as 0 is a valid count. It is still there afterwards if the read
    // produced no row.
    qint64 matched = -1;
    auto read = readValuesCounted(request, attributes, visit, &matched);
    if (!read)
        return unexpected(read.error());
    if (matched < 0) {
        // No row came to carry the count. Without an offset that means no
        // match; past the end of the matches only a count tells how many.
        if (request.offset <= 0) {
            matched = 0;
        } else {
            // With 12 matches and an offset of 20 the page is empty, yet the total has to be 12.
            // The count is taken without limit and offset, so it covers the whole match.
            const auto counted = storedCount(FetchRequest{request.entity, request.predicate, {}, std::nullopt, 0});
            if (!counted)
                return unexpected(counted.error());
            matched = *counted;
        }
    }
    return CountedRead{read->read, matched};
}

// Streams attribute values of stored rows to the visitor without building objects, so unsaved
// changes do not show here. Each visit runs with the connection's mutex held, and a slow visitor
// holds up the other users of that connection. A null matched means no total is wanted.
Expected<ModelContext::CountedRead, ObjectStoreError> ModelContext::readValuesCounted(
    const FetchRequest &request, const QStringList &attributes, const RowVisitor &visit, qint64 *matched)
{
    using Code = ObjectStoreError::Code;
    if (!onOwnThread())
        return unexpected(wrongThread());
    if (!request.entity || entityNamed(request.entity->name) != request.entity)
        return unexpected(ObjectStoreError(Code::invalidRequest, QStringLiteral("unknown entity")));
    const EntityDescription &entity = *request.entity;

    // Filled in step with columns, so entry i describes result column i when StoredRow reads it.
    std::vector<const AttributeDescription *> read;
    QStringList columns;
    for (const QString &name : attributes) {
        const int index = entity.attributeIndex(name);
        if (index < 0)
            return unexpected(ObjectStoreError(Code::invalidRequest,
                QStringLiteral("%1 has no attribute %2 to read").arg(entity.name, name)));
        read.push_back(&entity.attributes[index]);
        columns.append(quoted(name));
    }
    QString where;
    QVariantList bindings;
    QString error;
    if (!request.predicate.compile(entity, where, bindings, error))
        return unexpected(ObjectStoreError(Code::invalidRequest, error));
    QStringList order;
    // Read whole, a list is faster scanned in table order and sorted than
    // walked along a sort index (a random read per row); "+" keeps SQLite off
    // that index while still letting it use another for the condition.
    const QLatin1String noSortIndex(request.limit ? "" : "+");
    for (const auto &sort : request.sortBy) {
        if (entity.attributeIndex(sort.attribute) < 0)
            return unexpected(ObjectStoreError(Code::invalidRequest,
                QStringLiteral("%1 has no attribute %2 to sort by").arg(entity.name, sort.attribute)));
        order.append(noSortIndex + quoted(sort.attribute)
            + (sort.ascending ? QLatin1String(" ASC") : QLatin1String(" DESC")));
    }
    order.append(quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)));
    // No rows are wanted, but a caller that asked for the total still gets it. A negative limit
    // must not reach SQLite, where it would mean all rows.
    if (request.limit && *request.limit <= 0) {
        if (matched) {
            const auto counted = storedCount(FetchRequest{request.entity, request.predicate, {}, std::nullopt, 0});
            if (!counted)
                return unexpected(counted.error());
            *matched = *counted;
        }
        return CountedRead{};
    }

    QString sql;
    if (matched) {
        // The match is kept once, as row ids and sort keys only: the count
        // reads it, the page is cut from it, and only the page's rows are read
        // whole. (A window count over the rows themselves would copy every
        // column of every match before the limit cuts them.)
        const QString rowId = quoted(QString::fromLatin1(SchemaSetup::rowIdColumn));
        // The inner ORDER BY runs on "matched" and can use just the columns kept there, so each
        // sort attribute joins the row id. The check keeps an attribute that is sorted by twice
        // from being selected twice.
        QStringList keys{rowId};
        for (const auto &sort : request.sortBy) {
            if (!keys.contains(quoted(sort.attribute)))
                keys.append(quoted(sort.attribute));
        }
        const QString orderBy = order.join(QLatin1String(", "));
        // Added after the requested attributes, which places the total at index read.size();
        // countColumn depends on that.
        columns.append(QStringLiteral("(SELECT count(*) FROM \"matched\")"));
        // The condition appears once, so its bindings come first, followed by limit and offset.
        // The outer ORDER BY repeats the inner one because IN takes a set of row ids and says
        // nothing about their order.
        sql = QStringLiteral("WITH \"matched\" AS MATERIALIZED (SELECT %1 FROM %2 WHERE %3) SELECT %4 FROM %2 "
                             "WHERE %5 IN (SELECT %5 FROM \"matched\" ORDER BY %6 LIMIT ? OFFSET ?) ORDER BY %6")
                  .arg(keys.join(QLatin1String(", ")), quoted(entity.name), where, columns.join(QLatin1String(", ")),
                       rowId, orderBy);
        bindings.append(request.limit ? *request.limit : qint64(-1));
        bindings.append(request.offset);
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                  .arg(columns.join(QLatin1String(", ")), quoted(entity.name), where, order.join(QLatin1String(", ")));
        if (request.limit || request.offset > 0) {
            sql += QLatin1String(" LIMIT ? OFFSET ?");
            bindings.append(request.limit ? *request.limit : qint64(-1));
            bindings.append(request.offset);
        }
    }

    // A statement of its own, read through SQLite's own calls: a long list is
    // read value by value, and every layer in between shows in its time.
    std::lock_guard lock(m_connection->mutex());
    sqlite3 *db = m_connection->database().getHandle();
    sqlite3_stmt *raw = nullptr;
    const QByteArray text = sql.toUtf8();
    // Reads the connection's latest error message, so it must be called before another SQLite call
    // replaces it. The low byte of an extended code is the primary one: 267, a corrupt virtual
    // table, gives 11, which is SQLITE_CORRUPT.
    auto failure = [&](int code) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        const int primary = code & 0xff;
        return ObjectStoreError(primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Code::notADatabase
                                                                                      : Code::queryFailed,
            QStringLiteral("%1: %2").arg(entity.name, message));
    };
    if (const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &raw, nullptr); rc != SQLITE_OK)
        return unexpected(failure(rc));
    // Finalizes the statement on each way out, including an exception from the visitor. Declared
    // after the lock, it is destroyed before the mutex is released.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw, sqlite3_finalize);
    for (int i = 0; i < bindings.size(); ++i) {
        const QVariant &b = bindings[i];
        // SQLite numbers parameters from 1, the list counts from 0.
        const int index = i + 1;
        if (!b.isValid()) {
            sqlite3_bind_null(raw, index);
            continue;
        }
        // Booleans go in as integers, matching the 0 and 1 that bindStored writes. A type not
        // named here is compared as text.
        switch (b.metaType().id()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Bool:
            sqlite3_bind_int64(raw, index, b.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(raw, index, b.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = b.toByteArray();
            sqlite3_bind_blob64(raw, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray utf8 = b.toString().toUtf8();
            sqlite3_bind_text64(raw, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                SQLITE_UTF8);
            break;
        }
        }
    }
    // One StoredRow serves the whole loop: it reads from the statement, which each step moves to
    // the next row. What a visitor wants to keep it has to copy during its visit.
    const StoredRow row(raw, read);
    const int countColumn = int(read.size());
    qint64 count = 0;
    for (;;) {
        const int rc = sqlite3_step(raw);
        if (rc == SQLITE_DONE)
            return CountedRead{count, matched ? *matched : 0};
        // Rows before the failure have already been visited, so a caller that gets an error may
        // have received part of the list.
        if (rc != SQLITE_ROW)
            return unexpected(failure(rc));
        // The total is the same in each row, so reading it from the first is enough. Without a row
        // matched is left untouched, which readValuesCounting recognises by its -1.
        if (matched && count == 0)
            *matched = sqlite3_column_int64(raw, countColumn);
        visit(row);
        ++count;
    }
}

Expected<qint64, ObjectStoreError> ModelContext::fetchCount(const FetchRequest &request)
{
    using Code = ObjectStoreError::Code;
    if (!onOwnThread())
        return unexpected(wrongThread());
    if (!request.entity || entityNamed(request.entity->name) != request.entity)
        return unexpected(ObjectStoreError(Code::invalidRequest, QStringLiteral("unknown entity")));
    // Pending changes can add or remove matches that SQL knows nothing of, so the objects are
    // fetched and counted. This costs a full read of the match; without changes the store does the
    // counting.
    if (hasPendingChanges(*request.entity)) {
        auto objects = fetch(request);
        if (!objects)
            return unexpected(objects.error());
        return qint64(objects->size());
    }
    return storedCount(request);
}

// Counts stored rows alone. It uses request.entity without a check and does not look at the
// thread; its callers have tested both before.
Expected<qint64, ObjectStoreError> ModelContext::storedCount(const FetchRequest &request)
{
    using Code = ObjectStoreError::Code;
    QString where;
    QVariantList bindings;
    QString error;
    if (!request.predicate.compile(*request.entity, where, bindings, error))
        return unexpected(ObjectStoreError(Code::invalidRequest, error));
    // Limit and offset go into the inner query, so the result is the size of the page: 30 matches
    // with limit 10 and offset 25 give 5. The sort order is left out because it cannot change a
    // count.
    QString sql
        = QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2").arg(quoted(request.entity->name), where);
    if (request.limit || request.offset > 0)
        sql += QLatin1String(" LIMIT ? OFFSET ?");
    sql += QLatin1Char(')');
    std::lock_guard lock(m_connection->mutex());
    try {
        auto count = m_connection->statement(sql);
        int index = 1;
        for (const auto &b : bindings)
            m_connection->bind(*count, index++, b);
        if (request.limit || request.offset > 0) {
            count->bind(index++, static_cast<int64_t>(request.limit ? *request.limit : -1));
            count->bind(index++, static_cast<int64_t>(request.offset));
        }
        // count(*) without grouping yields exactly one row, even for no matches, so the result of
        // the step needs no check.
        count->executeStep();
        const qint64 n = count->getColumn(0).getInt64();
        return n;
    } catch (const std::exception &e) {
        return unexpected(StoreConnection::errorFrom(e, Code::queryFailed, request.entity->name));
    }
}

// Works through fetch and remove, so unsaved values decide the match and nothing leaves the store
// before save. The result counts the matches, not what cascades took along; a match that an
// earlier cascade already marked is passed over by remove.
Expected<qint64, ObjectStoreError> ModelContext::removeAll(const EntityDescription &entity, const Predicate &predicate)
{
    auto objects = fetch(FetchRequest { &entity, predicate, {}, std::nullopt, 0 });
    if (!objects)
        return unexpected(objects.error());
    for (auto &o : *objects)
        remove(o);
    return qint64(objects->size());
}

std::shared_ptr<ModelObject> ModelContext::object(const PersistentIdentifier &id)
{
    // Row ids are unique just within one store and entity, so an identifier from another store
    // could otherwise find an unrelated row.
    if (!id.isValid() || id.storeIdentifier != m_core->storeIdentifier)
        return nullptr;
    const EntityDescription *entity = entityNamed(id.entityName);
    if (!entity)
        return nullptr;
    // A registered object that is pending deletion gives null here; reading its row instead would
    // bring back something the context already treats as gone.
    if (auto o = registered(*entity, id.rowId))
        return o->isDeleted() ? nullptr : o;
    auto rows = selectRows(*entity, quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)) + QLatin1String(" = ?"),
        { id.rowId }, {}, std::nullopt, 0);
    if (!rows || rows->empty())
        return nullptr;
    return materialize(*entity, rows->front());
}

// Brings objects of this context in line with a save made by another one. Inserted rows are not
// looked at, since no object here stands for them and a later fetch will find them.
void ModelContext::mergeChanges(const SaveChanges &changes)
{
    for (const auto &row : changes.updated) {
        const EntityDescription *entity = entityNamed(row.id.entityName);
        if (!entity || row.id.storeIdentifier != m_core->storeIdentifier)
            continue;
        // An object with unsaved changes keeps all its values. Its next save writes all columns,
        // so it then replaces what the other context stored.
        if (auto o = registered(*entity, row.id.rowId); o && !o->m_changed && !o->m_deletePending) {
            auto rows
                = selectRows(*entity, quoted(QString::fromLatin1(SchemaSetup::rowIdColumn)) + QLatin1String(" = ?"),
                    { row.id.rowId }, {}, std::nullopt, 0);
            if (rows && !rows->empty())
                readRow(*o, rows->front());
        }
    }
    // A deletion wins over unsaved changes: forgetDeleted also takes the object out of the pending
    // lists, so no UPDATE is tried on a missing row.
    for (const auto &row : changes.deleted) {
        const EntityDescription *entity = entityNamed(row.id.entityName);
        if (!entity || row.id.storeIdentifier != m_core->storeIdentifier)
            continue;
        if (auto o = registered(*entity, row.id.rowId))
            forgetDeleted(*o);
    }
}

// Detaches an object whose row is already gone from the store. Callers hold a shared pointer
// during the call, because erasing it from the lists can drop the last other reference.
void ModelContext::forgetDeleted(ModelObject &object)
{
    unregister(object);
    eraseObject(m_updated, &object);
    eraseObject(m_deleted, &object);
    object.m_changed = false;
    object.m_deletePending = false;
    object.m_state = ModelObject::State::deleted;
    object.m_context = nullptr;
}

// Deletes matching rows and what the delete rules reach directly in the store, in one transaction
// and without loading objects. Unlike removeAll it takes effect at once and cannot be rolled back.
// Stored rows are matched by their stored values; other pending work of the context stays pending.
Expected<SaveChanges, ObjectStoreError> ModelContext::deleteAll(
    const EntityDescription &entity, const Predicate &predicate)
{
    using Code = ObjectStoreError::Code;
    if (!onOwnThread())
        return unexpected(wrongThread());
    if (entityNamed(entity.name) != &entity)
        return unexpected(
            ObjectStoreError(Code::invalidRequest, entity.name + QStringLiteral(" is not an entity of this store")));
    QString where;
    QVariantList bindings;
    QString error;
    if (!predicate.compile(entity, where, bindings, error))
        return unexpected(ObjectStoreError(Code::invalidRequest, error));

    // Unsaved inserts have no rows: those that match are simply dropped.
    for (auto &object : std::vector(m_inserted))
        if (object->m_entity == &entity && predicate.evaluate(*object))
            remove(object);

    const QString rowId = quoted(QString::fromLatin1(SchemaSetup::rowIdColumn));
    // Row ids travel as one bound JSON array: "IN (SELECT value FROM json_each(?))".
    auto jsonIds = [](const std::vector<qint64> &ids) {
        // The ids 3 and 8 give [3,8], and no ids give []. With a single parameter the SQL text is
        // the same for each number of ids, and the limit on bound variables does not matter.
        QByteArray json = "[";
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i)
                json += ',';
            json += QByteArray::number(ids[i]);
        }
        return QString::fromLatin1(json + ']');
    };
    // A batch of rows of one entity that are to be deleted, first waiting for its links to be
    // followed and then for the DELETE.
    struct Doomed {
        const EntityDescription *entity;
        std::vector<qint64> ids;
    };
    std::vector<Doomed> doomed;
    // Rows already reported, by entity. A row reached a second time is left out of the new batch,
    // which is what ends a cascade through a cycle of links.
    std::unordered_map<const EntityDescription *, std::unordered_set<qint64>> seenDeleted, seenUpdated;
    SaveChanges changes;

    // Returns the ids that match a condition and were not met before, and adds them to the given
    // list of changes. Entities without a unique attribute select NULL in the key's place, so the
    // column positions stay the same.
    auto selectIds = [&](const EntityDescription &e, const QString &condition, const QVariantList &values,
                         QList<SaveChanges::Row> *report) {
        const int unique = e.uniqueAttributeIndex();
        const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                                .arg(rowId, unique >= 0 ? quoted(e.uniqueAttribute) : QStringLiteral("NULL"),
                                    quoted(e.name), condition);
        std::vector<qint64> ids;
        auto select = m_connection->statement(sql);
        int index = 1;
        for (const auto &v : values)
            m_connection->bind(*select, index++, v);
        while (select->executeStep()) {
            const qint64 id = select->getColumn(0).getInt64();
            if (report) {
                // The address of the list tells deletions from link updates. They are tracked
                // apart, since a row that lost a link may still be deleted later in the walk.
                auto &seen = report == &changes.deleted ? seenDeleted : seenUpdated;
                if (!seen[&e].insert(id).second)
                    continue;
                report->append(
                    { { m_core->storeIdentifier, e.name, id }, QString::fromUtf8(select->getColumn(1).getText()) });
            }
            ids.push_back(id);
        }
        return ids;
    };

    std::unique_lock lock(m_connection->mutex());
    try {
        StoreTransaction transaction(*m_connection);
        std::vector<Doomed> pending { { &entity, selectIds(entity, where, bindings, &changes.deleted) } };
        // Follow the delete rules outwards until no further rows are reached.
        while (!pending.empty()) {
            // Taken out of the vector before the rules are followed, because the push_back calls
            // below may move its elements.
            Doomed next = std::move(pending.back());
            pending.pop_back();
            // An empty batch has nothing to follow; rows already seen end up here.
            if (next.ids.empty())
                continue;
            const QString ids = jsonIds(next.ids);
            for (const auto &inverse : m_core->schema.inverses(*next.entity)) {
                const auto &rule = inverse.source->relationships[inverse.relationship];
                const QString pointing = quoted(rule.name) + QLatin1String(" IN (SELECT value FROM json_each(?))");
                if (rule.inverseDeleteRule == DeleteRule::cascade) {
                    pending.push_back(
                        { inverse.source, selectIds(*inverse.source, pointing, { ids }, &changes.deleted) });
                } else {
                    // Run before the UPDATE, since afterwards the links are NULL and the condition
                    // would find nothing. The returned ids are not needed, just the entries added
                    // to changes.updated.
                    selectIds(*inverse.source, pointing, { ids }, &changes.updated);
                    auto update
                        = m_connection->statement(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3")
                                                      .arg(quoted(inverse.source->name), quoted(rule.name), pointing));
                    update->bind(1, ids.toStdString());
                    update->exec();
                }
            }
            // Follows the links held by the doomed rows themselves. The subquery reads the link
            // column from those rows, so they must still be in the table at this point.
            for (int r = 0; r < next.entity->relationships.size(); ++r) {
                const auto &rule = next.entity->relationships[r];
                const EntityDescription *destination = entityNamed(rule.destination);
                if (rule.deleteRule != DeleteRule::cascade || !destination)
                    continue;
                pending.push_back({ destination,
                    selectIds(*destination,
                        rowId
                            + QStringLiteral(" IN (SELECT %1 FROM %2 WHERE %3 IN (SELECT value FROM json_each(?)))")
                                  .arg(quoted(rule.name), quoted(next.entity->name), rowId),
                        { ids }, &changes.deleted) });
            }
            doomed.push_back(std::move(next));
        }
        // Rows are deleted once the walk is over, because following the rules depends on links
        // stored in the very rows that are to go.
        for (const auto &d : doomed) {
            auto remove
                = m_connection->statement(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT value FROM json_each(?))")
                                              .arg(quoted(d.entity->name), rowId));
            remove->bind(1, jsonIds(d.ids).toStdString());
            remove->exec();
        }
        transaction.commit();
    } catch (const std::exception &e) {
        return unexpected(StoreConnection::errorFrom(e, Code::saveFailed, entity.name));
    }
    // Released here because selectRows below takes the same mutex itself, and so that observers of
    // didSave do not run under it.
    lock.unlock();

    for (const auto &row : changes.deleted)
        if (auto o = registered(*entityNamed(row.id.entityName), row.id.rowId))
            forgetDeleted(*o);
    // Nullified links: registered objects without changes of their own show them.
    for (const auto &row : changes.updated) {
        // A row can be in both lists if it lost a link first and a later cascade deleted it. Its
        // object was unregistered by the loop above, so the lookup finds nothing and the row is
        // skipped.
        const EntityDescription *source = entityNamed(row.id.entityName);
        if (auto o = registered(*source, row.id.rowId); o && !o->m_changed) {
            auto rows = selectRows(*source, rowId + QLatin1String(" = ?"), { row.id.rowId }, {}, std::nullopt, 0);
            if (rows && !rows->empty())
                readRow(*o, rows->front());
        }
    }
    if (!changes.isEmpty())
        emit didSave(changes);
    return changes;
}
