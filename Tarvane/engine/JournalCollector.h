// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Keeps the shared folder from growing for ever: removes operations (with
// their payload archives) that every device that still counts has
// acknowledged and that are old enough, then payload archives that no
// operation refers to any more. Devices whose record says they have been
// away longer than `deviceStaleAfter` stop counting until they come back.
class JournalCollector {
public:
    using Held = EngineContext::Held;
    using Status = EngineContext::Status;

    explicit JournalCollector(EngineContext &context)
        : m_context(context)
    {
    }

    // One collection run at `now`, working from `opsListing` (the pull's
    // listing of the ops folder) or, without one, from a listing of its own.
    Status collectGarbage(Held &held, const QDateTime &now, const std::optional<QList<RemoteEntry>> &opsListing);

    // Deletes at most `budget` payload archives that no listed or
    // acknowledged operation names and that were seen orphaned, and old
    // enough, on two runs `orphanPayloadConfirmation` apart.
    void sweepOrphanedPayloads(Held &held, const QDateTime &now, const QSet<QString> &listedOpNames,
        const QList<QSet<QString>> &acknowledged, qint64 budget);

private:
    // What the run learnt of the devices: the acknowledgement set of every
    // device that counts, and whether each one could be read.
    struct DeviceView {
        QList<QSet<QString>> acknowledged;
        bool complete = true;
    };
    DeviceView readDevices(Held &held, const QDateTime &now, const QStringList &deviceIDs);
    // Removes one operation and its payload. An operation that cannot be read,
    // or does not hold what its name says, goes by its conventional names.
    Status collectOperation(Held &held, const QString &name);

    EngineContext &m_context;
};
