// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/transport/SkippedEntryLog.h"

#include "platform/core/Log.h"

#include <QMutex>
#include <QSet>

namespace SkippedEntryLog {

void note(const QString &name, const QString &reason)
{
    // Bounded: a folder full of hostile names cannot grow this without end.
    static constexpr qsizetype maxRemembered = 10000;
    static QMutex lock;
    static QSet<QString> logged;
    {
        QMutexLocker locker(&lock);
        if (logged.contains(name) || logged.size() >= maxRemembered)
            return;
        logged.insert(name);
    }
    Log::warning(QStringLiteral("Sync folder: skipping %1 (%2)").arg(name, reason));
}

} // namespace SkippedEntryLog
