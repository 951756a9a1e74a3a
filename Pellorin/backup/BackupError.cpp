// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupError.h"

#include <QCoreApplication>

// Builds the fixed invalid-backup errors and words each kind for the user: the entry "../x" reads
// "This file is not a valid library backup: unsafe entry path: ../x".
BackupError BackupError::unsafeEntry(const QString &path)
{
    return invalid(QCoreApplication::translate("BackupError", "unsafe entry path: %1").arg(path));
}

BackupError BackupError::noArchiv()
{
    return invalid(QCoreApplication::translate("BackupError", "no Archiv folder inside"));
}

QString BackupError::message() const
{
    switch (m_kind) {
    case Kind::invalidBackup:
        return QCoreApplication::translate("BackupError", "This file is not a valid library backup: %1").arg(m_reason);
    case Kind::libraryNotAvailable:
        return QCoreApplication::translate("BackupError", "The library is not available.");
    // The reason is already a full description, so it is returned bare.
    case Kind::fileError:
        break;
    }
    return m_reason;
}
