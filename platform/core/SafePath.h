// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QString>
#include <QUrl>

// The checks every module applies to paths and addresses that come from
// outside (sidecar files, sync records, backups, web pages, the URL scheme).
namespace SafePath {

// Joins a relative path to a root and returns the absolute result, or an
// error when the relative path is empty, absolute, holds a NUL, has an empty,
// "." or ".." component, or crosses a symbolic link on its way down (links are
// never followed, existing or not: each existing component is checked). The
// result always lies inside the root's canonical path. The target itself need
// not exist.
Expected<QString, QString> confine(const QString &root, const QString &relativePath);

// `root` made canonical as `confine` makes it, empty when it does not exist:
// many paths below one root need it made once (`confineBelow`).
QString canonicalRoot(const QString &root);
// `confine` below a root that `canonicalRoot` gave; every component below
// it is still checked on the disk.
Expected<QString, QString> confineBelow(const QString &canonicalRoot, const QString &relativePath);

// True when `path` (absolute) lies inside `root` after both are made canonical
// (the root itself counts as inside only when `allowRoot`).
bool isInside(const QString &root, const QString &path, bool allowRoot = false);

// One file-name component from outside text: refuses empty, ".", "..", "/" and NUL.
bool isSafeComponent(const QString &name);

} // namespace SafePath
