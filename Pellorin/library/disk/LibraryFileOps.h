// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QString>
#include <QStringList>

#include <QList>

#include <filesystem>
#include <optional>

// Small file-system steps shared by the folder layout and the lookups. None of
// them follows a symbolic link: the library may hold folders restored from a
// backup or a sync peer, and a link there must not lead a walk or a write
// outside the library, nor into a loop.
namespace LibraryFileOps {

std::filesystem::path toPath(const QString &path);
QString fromPath(const std::filesystem::path &path);

// Something (file, folder or link) exists at `path`; a link is not followed.
bool exists(const QString &path);
// Something that is not a symbolic link exists at `path`.
bool existsNotLink(const QString &path);
// A real folder, not a link to one.
bool isFolder(const QString &path);

struct Entry {
    QString name;
    QString path;
    bool isFolder = false;  // a real folder (links are never folders here)
    bool isSymLink = false;
    bool typeKnown = true;  // false when the entry's kind could not be read
};

// The direct entries of `folder` in the order the file system lists them,
// hidden ones included unless `skipHidden`. Nothing when it cannot be listed;
// `error` then holds the reason.
std::optional<QList<Entry>> list(const QString &folder, bool skipHidden, QString *error = nullptr);

// Creates the folder and its parents; an existing folder is no error.
Expected<bool, QString> makeFolder(const QString &path);

// Moves `from` to `to` in one step and never replaces what is at `to`.
Expected<bool, QString> moveWithoutReplacing(const QString &from, const QString &to);

} // namespace LibraryFileOps
