// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StoredPathLibraryLocation.h"

#include "FolderLayout.h"
#include "LibraryPaths.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Keeps the library's root folder, remembers a chosen one in the settings and tells listeners when
// it changes. Restoring publishes the stored folder or falls back to the default, and choosing a
// folder stores it first. Each route ends in publish, which sets the root that validation later
// checks on disk.
const QString bookmarkKey = QStringLiteral("libraryBookmarkData");
}

StoredPathLibraryLocation::StoredPathLibraryLocation(FolderLayout &layout, Settings &settings, QObject *parent)
    : LibraryLocation(parent), m_layout(layout), m_settings(settings)
{
}

QCoro::Task<> StoredPathLibraryLocation::restoreLibraryAccess()
{
    const QString stored = m_settings.stringValue(bookmarkKey);
    if (stored.isEmpty()) {
        setupDefaultLibrary();
        co_return;
    }
    if (!QDir::isAbsolutePath(stored) || !QFileInfo(stored).isDir()) {
        Log::warning(QStringLiteral("Stored library folder is missing, need to re-select folder: ") + stored);
        // The default is published but not stored, so the next launch finds no key and goes to it
        // without this warning.
        m_settings.remove(bookmarkKey);
        setupDefaultLibrary();
        co_return;
    }
    publish(QDir::cleanPath(stored));
}

void StoredPathLibraryLocation::setupDefaultLibrary()
{
    const QString root = LibraryPaths::defaultLibraryRoot();
    publish(root);
    if (auto made = m_layout.initializeLibrary(root); !made) {
        Log::error(QStringLiteral("Failed to initialize default library structure: ") + made.error());
        QDir().mkpath(root);
    }
}

void StoredPathLibraryLocation::setLibraryURL(const QString &folder)
{
    // One spelling per folder, so that publish can compare plain strings: "/data/old/../books/"
    // becomes "/data/books".
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    m_settings.setValue(bookmarkKey, root);
    publish(root);
}

bool StoredPathLibraryLocation::validateLibrary()
{
    if (!m_root) {
        Log::warning(QStringLiteral("No library URL set"));
        return false;
    }
    const QFileInfo info(*m_root);
    if (!info.exists()) {
        Log::warning(QStringLiteral("Library directory does not exist: ") + *m_root);
        return false;
    }
    if (!info.isDir()) {
        Log::warning(QStringLiteral("Library path is not a directory: ") + *m_root);
        return false;
    }
    return true;
}

void StoredPathLibraryLocation::publish(const QString &root)
{
    // An unset root equals no string, so the first publish emits; repeating the same root stays
    // silent.
    if (m_root == root)
        return;
    m_root = root;
    emit libraryRootURLChanged();
}
