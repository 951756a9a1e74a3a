// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// How a backup comes into the open library: merged item by item (the newer
// copy wins, nothing local is deleted), or replacing its folders.
enum class BackupImportMode { merge, replace };
