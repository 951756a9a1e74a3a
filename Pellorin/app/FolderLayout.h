// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>

#include <memory>
#include <optional>

// The library's folder tree as the shell uses it: where the root is, the
// standard folders, the search database's place and the trash purge.
class FolderLayout
{
public:
    // The library's own folder layout.
    static std::shared_ptr<FolderLayout> library();

    virtual ~FolderLayout() = default;

    // Points the layout at a library root; the cache of item folders found
    // under the previous root is emptied with it.
    virtual void setLibraryRootURL(const std::optional<QString> &root) = 0;

    // Creates Archiv, Collections, Database, Exports and Archiv/Inbox under `root`.
    virtual Expected<bool, QString> initializeLibrary(const QString &root) = 0;

    // The search database of the library at `root` (<root>/Database/search.db).
    virtual QString searchIndexURL(const QString &root) = 0;

    // Removes trash entries older than the given number of days. Called from
    // worker threads.
    virtual Expected<bool, QString> purgeTrash(int olderThanDays) = 0;
};
