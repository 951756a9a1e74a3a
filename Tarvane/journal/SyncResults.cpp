// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SyncResults.h"

// Renders an engine error as text, adding the number only for a newer schema, as in
// "newerSchemaVersion(2)".
QString SyncEngineError::message() const
{
    switch (m_kind) {
    case Kind::newerSchemaVersion:
        return QStringLiteral("newerSchemaVersion(%1)").arg(m_version);
    case Kind::journalEpochChanged:
        return QStringLiteral("journalEpochChanged");
    }
    return {};
}
