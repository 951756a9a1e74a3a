// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// One item's move between Archiv folders (paths relative to Archiv).
struct ItemFolderMove {
    QString uuid;
    QString fromFolder;
    QString toFolder;

    bool operator==(const ItemFolderMove &) const = default;
};
