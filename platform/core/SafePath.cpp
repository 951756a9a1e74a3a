// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SafePath.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

namespace SafePath {

// Turns relative paths from outside into absolute paths below a root, and tells whether a path
// lies inside one. confine resolves the root and hands over to confineBelow, which tests the text
// first and then walks the components downward, looking at each on the disk until one is missing.
// Nothing is kept between calls and nothing is created on the disk.
bool isSafeComponent(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

QString canonicalRoot(const QString &root)
{
    return QFileInfo(root).canonicalFilePath();
}

namespace {

// Why a relative path from outside is refused before the disk is looked at.
std::optional<QString> refusedRelative(const QString &relativePath)
{
    if (relativePath.isEmpty())
        return QStringLiteral("empty path");
    if (relativePath.contains(QChar(u'\0')))
        return QStringLiteral("path holds a NUL character");
    if (relativePath.startsWith(QLatin1Char('/')))
        return QStringLiteral("absolute path refused: %1").arg(relativePath);
    return std::nullopt;
}

} // namespace

Expected<QString, QString> confine(const QString &root, const QString &relativePath)
{
    // confineBelow tests this again because it can be called alone; here it gives a bad path its
    // own error before the root is resolved on the disk.
    if (const std::optional<QString> refused = refusedRelative(relativePath))
        return unexpected(*refused);
    const QString canonical = canonicalRoot(root);
    if (canonical.isEmpty())
        return unexpected(QStringLiteral("root does not exist: %1").arg(root));
    return confineBelow(canonical, relativePath);
}

Expected<QString, QString> confineBelow(const QString &canonicalRoot, const QString &relativePath)
{
    if (const std::optional<QString> refused = refusedRelative(relativePath))
        return unexpected(*refused);
    if (canonicalRoot.isEmpty())
        return unexpected(QStringLiteral("root does not exist"));

    // split keeps empty parts, so "a//b" and "a/" each yield an empty component, which
    // isSafeComponent refuses.
    const QStringList components = relativePath.split(QLatin1Char('/'));
    QString current = canonicalRoot;
    bool beyondExisting = false;
    for (const QString &component : components) {
        if (!isSafeComponent(component))
            return unexpected(QStringLiteral("path component refused in %1").arg(relativePath));
        current += QLatin1Char('/') + component;
        // The disk is no longer asked below a missing component, but the loop runs on to check the
        // remaining names: in "new/../x" without a "new" folder, the ".." is still refused.
        if (beyondExisting)
            continue;
        struct stat info {};
        // lstat reports on the link itself; stat would follow it and the link test below could
        // never match.
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0) {
            beyondExisting = true; // nothing below a missing folder can be a link yet
            continue;
        }
        if (S_ISLNK(info.st_mode))
            return unexpected(QStringLiteral("symbolic link refused in %1").arg(relativePath));
    }
    return current;
}

bool isInside(const QString &root, const QString &path, bool allowRoot)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // A path that does not exist yet is judged by its nearest existing parent.
    QString probe = QDir::cleanPath(path);
    QString suffix;
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
        const int slash = probe.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return false;
        // With only "/data" existing, "/data/a/b" gives the suffix "/b", then "/a/b", and probe
        // ends as "/data".
        suffix = probe.mid(slash) + suffix;
        probe = probe.left(slash);
    }
    const QString canonical = QFileInfo(probe).canonicalFilePath() + suffix;
    if (canonical == canonicalRoot)
        return allowRoot;
    // The added slash keeps siblings out: "/data/books2" starts with "/data/books" but not with
    // "/data/books/".
    return canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace SafePath
