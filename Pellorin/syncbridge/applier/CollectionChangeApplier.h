// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/syncbridge/applier/Succession.h"
#include "Tarvane/journal/SyncResults.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CollectionAliasStore;
class CollectionManager;
class FileStructureManager;
class ModelContext;

// Collections and memberships as other devices change them. Interface
// thread only, inside the recorder's suppression (raised by the caller), so
// that the collection operations it calls record nothing.
class CollectionChangeApplier
{
public:
    CollectionChangeApplier(FileStructureManager &layout, CollectionManager &collections,
                            CollectionAliasStore &aliases, ModelContext &context,
                            std::function<void()> storeChanged);

    Expected<SyncApplyResult, QString> applyCollectionUpsert(const QByteArray &metaJSON,
                                                             const Succession &succession = {});
    Expected<SyncApplyResult, QString> applyCollectionDelete(const QByteArray &metaJSON);
    Expected<SyncApplyResult, QString> applyCollectionRename(const QByteArray &metaJSON);
    // `subject` is the operation's: the record must name the same item.
    Expected<SyncApplyResult, QString> applyMembership(const QByteArray &metaJSON, const QString &subject);

    // For an item new here: brings the collection folders in line with the
    // item's list (absolute paths); a local membership newer than `date` stays.
    void reconcileItemCollections(const QString &uuid, const QStringList &incoming, const QDateTime &date);

    // Where a collection a peer names lives here, following local moves.
    QString resolveCollectionPath(const QString &relative);
    // The folder with a collection.json (a placeholder dated 1970 when it has
    // none yet, so any real description wins), and its stored row.
    Expected<bool, QString> ensureCollectionFolder(const QString &absolute);
    void ensureCollectionRow(const QString &absolute);

private:
    std::optional<QString> root() const;
    // The absolute path of a peer's collection path (as the collection store
    // names it), after checking that no link on the way leads out.
    std::optional<QString> checkedCollectionPath(const QString &relative) const;
    bool collectionFileExists(const QString &relative) const;

    FileStructureManager &m_layout;
    CollectionManager &m_collections;
    CollectionAliasStore &m_aliases;
    ModelContext &m_context;
    std::function<void()> m_storeChanged;
};
