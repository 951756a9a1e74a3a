// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlFolderActions.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SafePath.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace CrawlFolderActions {

namespace {

// Confines a crawl folder to the library's Archiv, lists the folders it could move to, judges a
// proposed move and trashes a folder left without pages. Listing and trashing both pass the stored
// path through confinedCrawlFolder first and give up when it returns none, while crawlMoveRefusal
// takes its two paths as given and does not confine them. The move itself is not done here. No
// state is kept between calls, so each answer holds only for the disk as it was at that moment.
constexpr int maxDepth = 4;

QString archivOf(const QString &root)
{
    return QDir::cleanPath(root + QStringLiteral("/Archiv"));
}

QString parentOf(const QString &path)
{
    return QFileInfo(path).path();
}

// Appends depth first, so a folder comes right before its own subfolders. `crawl` and `parent` are
// compared as text, so they must be cleaned paths like those built from the entries.
void walk(const QString &folder, const QString &prefix, int depth, const QString &crawl, const QString &parent,
          QList<CrawlMoveTarget> &targets)
{
    // Depth 0 lists Archiv's own children and depth 4 still lists, so Archiv/A/B/C/D/E is the
    // deepest possible target.
    if (depth > maxDepth)
        return;
    QDir dir(folder);
    // Links are never entered: a folder link could lead out of the library.
    QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
        return collator.compare(a.fileName(), b.fileName()) < 0;
    });
    for (const QFileInfo &entry : std::as_const(entries)) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        const QString name = entry.fileName();
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        // Skipping ahead of the recursion drops the whole subtree, so a crawl is not offered a
        // folder inside itself.
        if (name == QLatin1String("Collections") || path == crawl)
            continue;
        if (QFileInfo::exists(path + QStringLiteral("/meta.json")) || QFileInfo::exists(path + QStringLiteral("/crawl.json")))
            continue;
        const QString display = prefix.isEmpty() ? name : prefix + QStringLiteral(" / ") + name;
        // The current parent is no target but is still entered, so folders beside the crawl stay
        // on offer.
        if (path != parent)
            targets << CrawlMoveTarget{path, display};
        walk(path, display, depth + 1, crawl, parent, targets);
    }
}

} // namespace

std::optional<QString> confinedCrawlFolder(const std::optional<QString> &libraryRoot, const QString &folder)
{
    if (!libraryRoot || folder.isEmpty())
        return std::nullopt;
    const QString archiv = archivOf(*libraryRoot);
    const QString cleaned = QDir::cleanPath(folder);
    // The added slash turns away /lib/Archiv itself as well as /lib/Archiv2/x. Cleaning came
    // first, so /lib/Archiv/../x is already /lib/x and fails here too.
    if (!cleaned.startsWith(archiv + QLatin1Char('/')))
        return std::nullopt;
    const auto confined = SafePath::confine(archiv, cleaned.mid(archiv.size() + 1));
    if (!confined)
        return std::nullopt;
    return cleaned;
}

QList<CrawlMoveTarget> crawlMoveTargets(const std::optional<QString> &libraryRoot, const CrawlGroupInfo &group)
{
    if (!libraryRoot || !group.folderAbsolutePath)
        return {};
    const auto crawl = confinedCrawlFolder(libraryRoot, *group.folderAbsolutePath);
    if (!crawl)
        return {};
    QList<CrawlMoveTarget> targets;
    walk(archivOf(*libraryRoot), QString(), 0, *crawl, parentOf(*crawl), targets);
    return targets;
}

std::optional<ArchivFolderError> crawlMoveRefusal(const QString &source, const QString &destination)
{
    const QString src = QDir::cleanPath(source);
    const QString target = QDir::cleanPath(destination);
    const QString name = QFileInfo(src).fileName();
    if (name == QLatin1String("Inbox"))
        return ArchivFolderError(ArchivFolderError::Kind::cannotRenameInbox);
    if (target == src || target.startsWith(src + QLatin1Char('/')))
        return ArchivFolderError(ArchivFolderError::Kind::cannotMoveIntoItself);
    if (parentOf(src) == target)
        return ArchivFolderError(ArchivFolderError::Kind::alreadyInTargetFolder);
    const QFileInfo destinationEntry(target + QLatin1Char('/') + name);
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice
    // that such a name is taken.
    if (destinationEntry.exists() || destinationEntry.isSymLink())
        return ArchivFolderError(ArchivFolderError::Kind::folderAlreadyExists);
    return std::nullopt;
}

bool removeEmptyCrawlFolder(const std::optional<QString> &libraryRoot, const std::optional<QString> &folder)
{
    if (!folder)
        return false;
    bool removed = false;
    bool attempted = false;
    const auto crawl = confinedCrawlFolder(libraryRoot, *folder);
    const QFileInfo info(crawl.value_or(QString()));
    if (crawl && info.isDir() && !info.isSymLink()) {
        const QStringList entries = QDir(*crawl).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
        // A folder with no entries at all passes as well, because all_of is true for an empty
        // list. One visible name other than crawl.json keeps the folder.
        const bool onlyManifest = std::all_of(entries.begin(), entries.end(), [](const QString &name) {
            return name == QLatin1String("crawl.json") || name.startsWith(QLatin1Char('.'));
        });
        if (onlyManifest) {
            attempted = true;
            const auto trashed = FileStructureManager::shared().moveToTrash(*crawl, info.fileName());
            if (trashed)
                removed = true;
            else
                Log::warning(QStringLiteral("Could not move the emptied crawl folder to the trash: ")
                             + trashed.error().message());
        }
    }
    // Posted after a failed move too, but not when the folder was left alone.
    if (attempted)
        NotificationCenter::shared().post(QStringLiteral("RefreshArchivFolders"));
    return removed;
}

} // namespace CrawlFolderActions
