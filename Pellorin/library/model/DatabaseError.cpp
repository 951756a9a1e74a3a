// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/model/DatabaseError.h"

#include <QCoreApplication>

// Builds the translated text of a DatabaseError from its code at each call, so it follows the
// translators installed at that moment; the detail is inserted only for initialization and
// migration failures.
QString DatabaseError::message() const
{
    switch (m_code) {
    case Code::initializationFailed:
        return QCoreApplication::translate("DatabaseError", "Database initialization failed: %1").arg(m_detail);
    case Code::migrationFailed:
        return QCoreApplication::translate("DatabaseError", "Database migration failed: %1").arg(m_detail);
    case Code::fallbackToInMemory:
        return QCoreApplication::translate("DatabaseError", "Using in-memory database due to initialization issues");
    case Code::integrityCheckFailed:
        return QCoreApplication::translate("DatabaseError", "Database integrity check failed");
    }
    return {};
}
