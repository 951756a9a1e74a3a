// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>
#include <QStringList>

#include <optional>

// The owner of the Collections folder tree, as far as the folder layout needs
// it: preparing the folder for a library, the collections that list an item,
// and taking an item out of one. This is the minimal form the layout is built
// against; the collection tree itself (loading, membership index, migration)
// replaces these bodies when it arrives.
class CollectionManager
{
public:
    virtual ~CollectionManager() = default;

    // The installed manager, or the built-in minimal one.
    static CollectionManager &shared();
    // Installs `manager` (not owned; nullptr restores the built-in one).
    static void install(CollectionManager *manager);

    std::optional<QString> libraryURL() const { return m_libraryURL; }
    void setLibraryURL(std::optional<QString> url) { m_libraryURL = std::move(url); }

    // Creates <library>/Collections when it is missing. Never fails: problems
    // are logged and the library goes on without collections.
    virtual void initializeCollectionsDirectory();

    // Absolute paths of the collection folders whose collection.json lists `uuid`.
    virtual QStringList collectionURLs(const QString &uuid);

    // Lists `uuid` in the collection at `collectionPath`, stamping its
    // membership time when `stampMembershipUpdate`.
    virtual Expected<bool, QString> addItem(const QString &uuid, const QString &collectionPath,
                                            bool stampMembershipUpdate);
    // Takes `uuid` out of the collection at `collectionPath`, stamping its
    // membership time when `stampMembershipUpdate`.
    virtual Expected<bool, QString> removeItem(const QString &uuid, const QString &collectionPath,
                                               bool stampMembershipUpdate);

private:
    std::optional<QString> m_libraryURL;
};
