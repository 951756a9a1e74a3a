// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryBackupService.h"

#include <QCoreApplication>

// Turns a backup error into text for the user: an invalid backup wraps the reason in a sentence, a
// missing library ignores it, and a file error shows the reason alone.
QString BackupError::message() const
{
    switch (m_kind) {
    case Kind::invalidBackup:
        return QCoreApplication::translate("BackupError", "This file is not a valid library backup: %1").arg(m_reason);
    case Kind::libraryNotAvailable:
        return QCoreApplication::translate("BackupError", "No library is open to import the backup into.");
    case Kind::fileError:
        break;
    }
    return m_reason;
}
