// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ObjectStoreError.h"

#include <QCoreApplication>

// Builds the text shown for a store error: a translated sentence picked by the error code,
// followed by the detail when there is one. The switch has no default, so a new code needs its own
// case here; without one the head stays empty and only the detail would be left to read.
QString ObjectStoreError::message() const
{
    QString head;
    switch (m_code) {
    case Code::openFailed:
        head = QCoreApplication::translate("ObjectStoreError", "The store cannot be opened");
        break;
    case Code::notADatabase:
        head = QCoreApplication::translate("ObjectStoreError", "The store file is not a readable database");
        break;
    case Code::incompatibleSchema:
        head = QCoreApplication::translate("ObjectStoreError", "The store file does not match the expected schema");
        break;
    case Code::newerSchema:
        head = QCoreApplication::translate("ObjectStoreError", "The store was written by a newer version of Pellorin");
        break;
    case Code::queryFailed:
        head = QCoreApplication::translate("ObjectStoreError", "Fetching from the store failed");
        break;
    case Code::saveFailed:
        head = QCoreApplication::translate("ObjectStoreError", "Saving to the store failed");
        break;
    case Code::invalidRequest:
        head = QCoreApplication::translate("ObjectStoreError", "Invalid store request");
        break;
    case Code::wrongThread:
        head = QCoreApplication::translate("ObjectStoreError", "Store context used on the wrong thread");
        break;
    }
    // An empty detail adds no colon, so the sentence stands alone; otherwise detail "a.db" gives
    // "Saving to the store failed: a.db".
    return m_detail.isEmpty() ? head : head + QStringLiteral(": ") + m_detail;
}
