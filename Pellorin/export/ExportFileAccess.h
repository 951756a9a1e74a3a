// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// File reads and writes of the exports. An item folder may come from a backup
// or a sync peer, so a read never follows a symbolic link and takes only
// regular files: a link, a folder, a pipe or a device is refused, and a pipe
// never blocks the export. Errors name the file.
namespace ExportFileAccess {

Expected<QByteArray, QString> readRegularFile(const QString &path);
// The file's text; content that is not valid UTF-8 is refused, never patched.
Expected<QString, QString> readUTF8File(const QString &path);
// Text to UTF-8, refusing what has no exact UTF-8 form (a lone surrogate).
std::optional<QByteArray> encodeUTF8(const QString &text);
// One plain write that replaces what was there.
Expected<bool, QString> writeFile(const QString &path, const QByteArray &bytes);

} // namespace ExportFileAccess
