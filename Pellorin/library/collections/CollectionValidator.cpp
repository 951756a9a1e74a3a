// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/collections/CollectionValidator.h"

#include "Pellorin/library/model/Collection.h"
#include "Pellorin/library/disk/LibraryFileOps.h"

#include "platform/core/Log.h"
#include "platform/core/SafePath.h"
#include "platform/objectstore/FetchDescriptor.h"
#include "platform/objectstore/ModelContext.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

// Judges stored collection paths against the library's Archiv folder and removes the rows that
// fail. validateCollections checks that the library exists and hands over to
// cleanupInvalidCollections, which asks invalidReason about each fetched row. markRecentlyCreated
// fills the set that invalidReason consults first, so a new folder has to be marked before a
// clean-up runs to be spared.
CollectionValidator::CollectionValidator(QObject *parent)
    : QObject(parent)
{
}

CollectionValidator &CollectionValidator::shared()
{
    static CollectionValidator *validator = new CollectionValidator; // lives for the whole run
    return *validator;
}

void CollectionValidator::markRecentlyCreated(const QString &path)
{
    // The set is searched by exact text, so the path must be spelled as the row stores it. The
    // mark lasts 300000 ms, which is five minutes.
    m_recentlyCreatedCollections.insert(path);
    QTimer::singleShot(recentlyCreatedTimeout, this, [this, path] { m_recentlyCreatedCollections.remove(path); });
}

void CollectionValidator::validateCollections(const QString &library, ModelContext &context)
{
    if (!QFileInfo::exists(library)) {
        Log::warning(QStringLiteral("Cannot validate collections: library URL does not exist"));
        return;
    }
    // cleanupInvalidCollections does not repeat the existence check, so calling it directly
    // bypasses the guard above.
    cleanupInvalidCollections(library, context);
}

std::optional<QString> CollectionValidator::invalidReason(const QString &path, const QString &archiv,
                                                          const QString &collections) const
{
    if (m_recentlyCreatedCollections.contains(path))
        return std::nullopt;
    // Collections and everything below it are exempt. The added slash keeps a sibling such as
    // "Collections2" from matching.
    if (path == collections || path.startsWith(collections + QLatin1Char('/')))
        return std::nullopt;
    // Containment is judged on whole components ("Archiv2" is not inside
    // "Archiv") and after "." and ".." are resolved.
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(archiv + QLatin1Char('/')) && clean != archiv)
        return QStringLiteral("outside Archiv");
    // Reached for the folder itself and for paths that resolve to it: "Archiv/Notes/.." cleans to
    // "Archiv", while "Archiv/.." cleans to the library root and is already refused above.
    if (clean == archiv)
        return QStringLiteral("parent directory or Archiv itself");
    // A link anywhere on the way (not only the last component) must not lead out.
    // A path that does not exist yet is judged by its nearest existing folder.
    const QFileInfo info(clean);
    // Without an Archiv on disk there is nothing to resolve links against, so the test is left
    // out.
    if (QFileInfo::exists(archiv) && !SafePath::isInside(archiv, clean))
        return QStringLiteral("symlink pointing outside Archiv");
    // A path that does not exist is no reason for removal; only something present that is not a
    // folder is.
    if (info.exists() && !info.isDir())
        return QStringLiteral("exists but is not a directory");
    return std::nullopt;
}

int CollectionValidator::cleanupInvalidCollections(const QString &library, ModelContext &context)
{
    // Cleaning drops a trailing slash, so "/lib/" gives "/lib/Archiv" without a double slash, as
    // the prefix tests in invalidReason need.
    const QString root = QDir::cleanPath(library);
    const QString archiv = root + QStringLiteral("/Archiv");
    const QString collections = root + QStringLiteral("/Collections");
    auto rows = context.fetch(FetchDescriptor<Collection>{});
    if (!rows) {
        Log::error(QStringLiteral("Failed to cleanup invalid collections: ") + rows.error().message());
        return 0;
    }
    int deleted = 0;
    for (const auto &row : *rows) {
        if (invalidReason(row->path(), archiv, collections)) {
            context.remove(row);
            ++deleted;
        }
    }
    if (deleted > 0) {
        auto saved = context.save();
        if (!saved)
            Log::error(QStringLiteral("Failed to cleanup invalid collections: ") + saved.error().message());
    }
    return deleted;
}
