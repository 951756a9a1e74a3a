// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

class LibraryBackupService;

// Hands the backup service what it needs of the program: the store behind
// the application state, emptied and loaded again by a replacement.
namespace ProgramBackup {

void install(LibraryBackupService &service);

} // namespace ProgramBackup
