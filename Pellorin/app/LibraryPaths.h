// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// Fixed places of a library.
namespace LibraryPaths {

// The default library: Documents/Pellorin of the user.
QString defaultLibraryRoot();
// <root>/Database
QString databaseFolder(const QString &root);

} // namespace LibraryPaths
