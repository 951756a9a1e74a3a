// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "EngineContext.h"

#include <QPair>
#include <QSet>
#include <QStringList>

// The other devices taking part in the journal: who is new and waits for a
// seed of this device's library, who has left, and which subjects those
// peers receive anyway so that a seed need not offer them again.
class PeerRoster {
public:
    using Held = EngineContext::Held;

    explicit PeerRoster(EngineContext &context)
        : m_context(context)
    {
    }

    // Updates the roster from the devices folder; the present peers still
    // waiting for a seed, ascending. Fails only when the state cannot be saved.
    Expected<QStringList, SyncEngineFailure> reconcilePeers(Held &held);
    // Subjects (metadata, content) whose last operation is still listed or
    // has been applied by every one of `peers`.
    QPair<QSet<QString>, QSet<QString>> subjectsCoveredForPeers(Held &held, const QStringList &peers);
    void clearPendingSeedPeers(const QStringList &peers);
    void raiseMetaReofferGeneration(qint64 generation);

private:
    std::optional<QSet<QString>> appliedNamesOf(Held &held, const QString &peer);

    EngineContext &m_context;
};
