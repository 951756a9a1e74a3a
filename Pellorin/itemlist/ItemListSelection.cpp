// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/itemlist/ItemListSelection.h"

#include "platform/objectstore/PathText.h"

namespace ItemListSelection {
namespace {

// Tells folders from collections by the text of a path alone, without looking at the disk.
// libraryRootOf derives the root that isFolderPath compares against, and trailing slashes are
// trimmed from the root and before a parent is taken.
QString withoutTrailingSlashes(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == QLatin1Char('/'))
        --end;
    return path.left(end);
}

} // namespace

bool isFolderPath(const QString &selected, const std::optional<QString> &libraryRoot)
{
    if (libraryRoot && !libraryRoot->isEmpty()) {
        const QString root = withoutTrailingSlashes(*libraryRoot);
        // The added slash keeps a sibling from matching: with the root /data/Lib, the path
        // /data/Library/x does not start with /data/Lib/ and falls to the general rule.
        if (selected.startsWith(root + QLatin1Char('/'))) {
            return !QStringView(selected).mid(root.size() + 1).startsWith(QLatin1String("Collections/"));
        }
    }
    return selected.contains(QLatin1String("/Archiv/")) || !selected.contains(QLatin1String("/Collections/"));
}

std::optional<QString> libraryRootOf(const std::optional<QString> &archivRootPath)
{
    if (!archivRootPath)
        return std::nullopt;
    const QString parent = parentPath(*archivRootPath);
    if (parent.isEmpty())
        return std::nullopt;
    return parent;
}

QString lastPathComponent(const QString &path)
{
    // One rule for the list in memory and the store's SQL.
    return PathText::lastPathComponent(path);
}

QString parentPath(const QString &path)
{
    const QString trimmed = withoutTrailingSlashes(path);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // Cutting at 0 would give an empty text, which libraryRootOf takes as no root; /Archiv gives /
    // instead.
    if (slash == 0)
        return QStringLiteral("/");
    return trimmed.left(slash);
}

} // namespace ItemListSelection
