// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/syncbridge/records/LibrarySyncPaths.h"

#include <QDir>
#include <QStringList>

namespace {

const QString archiv = QStringLiteral("Archiv");
const QString collections = QStringLiteral("Collections");

// For root "/lib/" the joined text "/lib//Archiv" is cleaned to "/lib/Archiv".
QString topFolderPath(const QString &root, const QString &topFolder)
{
    // A root given with a trailing "/" must still match the paths the
    // folder layout builds from it.
    return QDir::cleanPath(root + u'/' + topFolder);
}

} // namespace

std::optional<QString> relativeLibraryPath(const QString &path, const QString &topFolder,
                                           const std::optional<QString> &libraryRoot)
{
    if (!libraryRoot || libraryRoot->isEmpty())
        return std::nullopt;
    // The closing "/" keeps a sibling with a longer name out: "/lib/Archiv2/x" does not begin with
    // "/lib/Archiv/".
    const QString base = topFolderPath(*libraryRoot, topFolder) + u'/';
    if (path.startsWith(base)) {
        // "<top>/" is the top folder itself, not a folder in it.
        if (path.size() == base.size())
            return std::nullopt;
        return path.mid(base.size());
    }
    // Only reached when the prefix did not match, so a leading "/" here means a path outside the
    // top folder, or the top folder written without its closing "/".
    if (!path.startsWith(u'/'))
        return path;
    return std::nullopt;
}

std::optional<QString> relativePathInArchiv(const QString &path, const std::optional<QString> &libraryRoot)
{
    return relativeLibraryPath(path, archiv, libraryRoot);
}

std::optional<QString> relativePathInCollections(const QString &path, const std::optional<QString> &libraryRoot)
{
    return relativeLibraryPath(path, collections, libraryRoot);
}

// Rebuilds the path from its pieces: "a/./b//c/" splits into "a", ".", "b", "c" and comes out as
// "a/b/c". Any refused piece refuses the whole path.
std::optional<QString> normalizedRelativePath(const QString &path)
{
    // Longer than any path or name the disk can hold: refused, never cut, as
    // a cut path would name another folder.
    constexpr qsizetype maxPathBytes = 4096;
    constexpr qsizetype maxNameBytes = 255;
    // The plain size test comes first because UTF-8 never needs fewer bytes than the text has
    // UTF-16 units, so an overlong text is refused without being converted.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(QChar(0)) || path.size() > maxPathBytes
        || path.toUtf8().size() > maxPathBytes)
        return std::nullopt;
    QStringList kept;
    for (const QString &piece : path.split(u'/', Qt::SkipEmptyParts)) {
        // The limit counts bytes, not characters: a name of 128 two-byte letters takes 256 bytes
        // and is refused.
        if (piece == u".." || piece.toUtf8().size() > maxNameBytes)
            return std::nullopt;
        if (piece != u".")
            kept.append(piece);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(u'/');
}

// True means the path can be normalised, not that it already is: "a//b" passes, so compare or
// store the normalised text instead.
bool isSafeRelativePath(const QString &path)
{
    return normalizedRelativePath(path).has_value();
}

std::optional<QString> absoluteLibraryPath(const QString &path, const QString &topFolder,
                                           const std::optional<QString> &libraryRoot)
{
    if (!libraryRoot || libraryRoot->isEmpty())
        return std::nullopt;
    // An absolute path is refused here even when it lies inside the library, unlike in
    // relativeLibraryPath, which strips the prefix.
    const auto relative = normalizedRelativePath(path);
    if (!relative)
        return std::nullopt;
    return topFolderPath(*libraryRoot, topFolder) + u'/' + *relative;
}

std::optional<QString> absolutePathInArchiv(const QString &path, const std::optional<QString> &libraryRoot)
{
    return absoluteLibraryPath(path, archiv, libraryRoot);
}

std::optional<QString> absolutePathInCollections(const QString &path, const std::optional<QString> &libraryRoot)
{
    return absoluteLibraryPath(path, collections, libraryRoot);
}
