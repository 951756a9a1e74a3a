// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/DatabaseError.h"
#include "platform/core/Expected.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/Schema.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace Corlith {
class SearchIndexManager;
}

// The single owner of the object store's place, opening, recovery and reset.
// It does not keep the containers it opens: the caller owns them.
class DatabaseManager : public QObject {
    Q_OBJECT
public:
    using ContainerResult = Expected<std::shared_ptr<ModelContainer>, ObjectStoreError>;
    using ResetCompletion = std::function<void(std::optional<ObjectStoreError> error)>;

    explicit DatabaseManager(QObject *parent = nullptr);
    ~DatabaseManager() override;
    static DatabaseManager &shared();

    // Set to fallbackToInMemory once a store had to be held in memory; never cleared.
    const std::optional<DatabaseError> &initializationError() const { return m_initializationError; }
    // The library whose store was last requested; empty for none.
    const QUrl &libraryURL() const { return m_libraryURL; }
    // Where the library root comes from when createModelContainer is given none
    // (the library location, wired by the application). Returns an empty URL for none.
    void setLibraryRootProvider(std::function<QUrl()> provider) { m_libraryRootProvider = std::move(provider); }

    // Opens the store of a library (else of the published library root, else
    // the default location). A store we cannot read is set aside and made anew;
    // a store of a newer version is refused and returned as the error, untouched;
    // any other failure gives a store in memory. Only a failure of that answer is returned.
    virtual ContainerResult createModelContainer(const QUrl &libraryURL = {});
    // The store of libraryURL(), after moving a legacy root store in and making
    // the Database folder (only inside an existing library folder).
    virtual QUrl storeURL();
    // Database/Model.sqlite under the library, or the default location's store for none. No side effects.
    static QUrl storeURL(const QUrl &libraryURL);
    virtual ContainerResult createInMemoryContainer(const Schema &schema);
    // Deletes every row on the container's thread, saves, empties the search
    // index, posts "DatabaseReset", then completes after half a second (with
    // the error of a failed delete or save).
    virtual void resetDatabase(std::shared_ptr<ModelContainer> container, ResetCompletion completion);
    // The index emptied with the store (not owned); defaults to the process-wide one.
    void setSearchIndex(Corlith::SearchIndexManager *index) { m_searchIndex = index; }

    // Version 1.0.0 over Item, Snapshot, Collection, ArchiveTask, SmartCollection.
    static Schema makeSchema();
    // The default library folder: Pellorin in the user's first documents folder.
    static QString defaultLibraryPath();
    void migrateLegacyRootStore(const QString &libraryRoot);
    // Whether an open failure calls for setting the file aside: decided by our
    // own schema check (a file that is no database, is corrupt, or does not fit
    // the schema), not by the wording of the error.
    static bool isMigrationError(const ObjectStoreError &error) { return error.isUnreadableStore(); }
    // Moves the unreadable store and its -wal/-shm files aside in the Database
    // folder as Model.sqlite.unreadable-<UTC time> (keeping what only the store
    // held, out of the trash purge's reach), then opens a fresh store.
    ContainerResult recreateStoreAfterMigrationError(const Schema &schema, const QUrl &storeURL);

signals:
    void initializationErrorChanged();

private:
    ContainerResult openContainer(const Schema &schema, const QUrl &storeURL);
    void performReset(const std::shared_ptr<ModelContainer> &container, const ResetCompletion &completion);

    std::optional<DatabaseError> m_initializationError;
    QUrl m_libraryURL;
    std::function<QUrl()> m_libraryRootProvider;
    Corlith::SearchIndexManager *m_searchIndex = nullptr;
};
