// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CollectionManager.h"

#include "LibraryFileOps.h"

#include "platform/core/Log.h"

#include <atomic>

namespace {
// Answers shared() while nothing is installed, so callers never have to check for a missing
// manager.
CollectionManager builtIn;
// Atomic, so install() and shared() may run on different threads. Only the pointer is kept: an
// installed manager must stay alive until it has been replaced here and no caller still holds the
// reference from shared().
std::atomic<CollectionManager *> installed{nullptr};
} // namespace

CollectionManager &CollectionManager::shared()
{
    CollectionManager *manager = installed.load();
    return manager ? *manager : builtIn;
}

void CollectionManager::install(CollectionManager *manager)
{
    installed.store(manager);
}

void CollectionManager::initializeCollectionsDirectory()
{
    // Without a library there is no path to build, so the call ends with a warning and creates
    // nothing.
    if (!m_libraryURL) {
        Log::warning(QStringLiteral("No library URL set"));
        return;
    }
    auto made = LibraryFileOps::makeFolder(*m_libraryURL + QStringLiteral("/Collections"));
    if (!made)
        Log::error(QStringLiteral("Failed to initialize Collections directory: ") + made.error());
}

QStringList CollectionManager::collectionURLs(const QString &)
{
    return {};
}

// Fails for any arguments, in line with collectionURLs(), which finds no collection listing an
// item.
Expected<bool, QString> CollectionManager::removeItem(const QString &uuid, const QString &collectionPath, bool)
{
    return unexpected(QStringLiteral("collection %1 does not list %2").arg(collectionPath, uuid));
}

Expected<bool, QString> CollectionManager::addItem(const QString &uuid, const QString &collectionPath, bool)
{
    return unexpected(QStringLiteral("collection %1 cannot list %2: collections are not loaded").arg(collectionPath, uuid));
}
