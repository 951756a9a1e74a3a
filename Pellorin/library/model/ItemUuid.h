// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Item identities as they appear in folder names, sidecars and sync records.
namespace ItemUuid {

// True only for the canonical 8-4-4-4-12 hexadecimal form (either letter case),
// nothing before or after. An id from a sidecar or a sync record must pass this
// before it is ever joined into a path.
bool isCanonical(QStringView text);

// True when a uuid-shaped run of text occurs anywhere in `name`: such a folder
// is treated as the folder of some item.
bool appearsIn(QStringView name);

// The uuid an item folder's name carries: the one ending it after "__" (or
// the whole name), else the first uuid-shaped run in it; nothing when none.
std::optional<QString> inFolderName(QStringView name);

} // namespace ItemUuid
