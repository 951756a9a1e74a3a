// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Items imported, local items kept because they were newer, item folders
// that could not be read or applied, and items the library already held as
// the backup has them. A replacement gives zeros.
struct BackupImportCounts {
    qint64 imported = 0;
    qint64 kept = 0;
    qint64 failed = 0;
    qint64 same = 0;

    bool operator==(const BackupImportCounts &) const = default;
};
