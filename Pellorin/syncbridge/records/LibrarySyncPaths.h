// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The path forms every library operation uses: folders and collections travel
// as paths relative to <library>/Archiv or <library>/Collections, "/"
// between components, never with a leading "/". The library root is handed
// in (the one of the library these records belong to); none means no library
// is open and every conversion answers none.

// `path` relative to <root>/<topFolder>: the rest of an absolute path below
// it, a text that does not begin with "/" unchanged (taken as relative
// already, not checked), none for the top folder itself or anything outside.
// The prefix test is exact text, case and all.
std::optional<QString> relativeLibraryPath(const QString &path, const QString &topFolder,
                                           const std::optional<QString> &libraryRoot);
std::optional<QString> relativePathInArchiv(const QString &path, const std::optional<QString> &libraryRoot);
std::optional<QString> relativePathInCollections(const QString &path, const std::optional<QString> &libraryRoot);

// A relative path from a peer in its one canonical form: empty and "."
// components dropped ("a//b" and "a/./b" are "a/b"). None for a text that
// is empty, begins with "/", holds NUL or a ".." component, or names nothing
// below the top folder once "." pieces are gone ("." and "./" alike), so
// that no record can point at Archiv or Collections themselves or above.
std::optional<QString> normalizedRelativePath(const QString &path);
bool isSafeRelativePath(const QString &path);

// <root>/<topFolder>/<normalised path> for a safe relative path, else none.
// Text only: the caller confines it (links) before it touches the disk.
std::optional<QString> absoluteLibraryPath(const QString &path, const QString &topFolder,
                                           const std::optional<QString> &libraryRoot);
std::optional<QString> absolutePathInArchiv(const QString &path, const std::optional<QString> &libraryRoot);
std::optional<QString> absolutePathInCollections(const QString &path, const std::optional<QString> &libraryRoot);
