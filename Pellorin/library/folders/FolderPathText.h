// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Folder paths held as text (item folder paths, collection lists, expanded
// sets) compared and rewritten the way the folder tree needs. A path names
// exactly the folder whose name has its code points: the disk keeps "Café"
// composed and "Café" decomposed as two folders, and so does this.
namespace FolderPathText {

// `text` names `folder` itself or something below it ("Work/Sub" is below
// "Work", "Workshop" is not).
bool isAtOrBelow(const QString &text, const QString &folder);

// `text` with its leading `from` replaced by `to`; nothing when `text` is
// neither `from` nor below it.
std::optional<QString> rewritten(const QString &text, const QString &from, const QString &to);

// Order by Unicode code points (the order of the UTF-8 bytes), not by UTF-16
// units: characters beyond the basic plane sort after every other.
bool codePointLess(QStringView a, QStringView b);

} // namespace FolderPathText
