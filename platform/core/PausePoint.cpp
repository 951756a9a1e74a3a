// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PausePoint.h"

#include "Log.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <csignal>

namespace PausePoint {

void reach(const char *name)
{
    static const QByteArray wanted = qgetenv("PELLORIN_PAUSE_AT");
    if (wanted.isEmpty() || wanted != name)
        return;
    Log::info(QStringLiteral("⏸ paused at ") + QString::fromLatin1(name));
    // Stopped rather than killed here: the test decides what happens next
    // (SIGKILL for a crash, SIGCONT to go on), and sees the process alive until then.
    std::raise(SIGSTOP);
}

} // namespace PausePoint
