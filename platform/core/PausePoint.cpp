// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PausePoint.h"

#include "Log.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <csignal>

namespace PausePoint {
namespace {

struct Wanted {
    QByteArray name;
    int reach = 1;
};

Wanted wantedPoint()
{
    Wanted wanted{qgetenv("PELLORIN_PAUSE_AT")};
    const qsizetype mark = wanted.name.lastIndexOf('#');
    if (mark < 0)
        return wanted;
    bool ok = false;
    const int count = wanted.name.mid(mark + 1).toInt(&ok);
    wanted.name.truncate(mark);
    wanted.reach = ok && count > 0 ? count : 1;
    return wanted;
}

} // namespace

void reach(const char *name)
{
    static const Wanted wanted = wantedPoint();
    if (wanted.name.isEmpty() || wanted.name != name)
        return;
    static std::atomic<int> reached{0};
    if (++reached != wanted.reach)
        return;
    Log::info(QStringLiteral("⏸ paused at ") + QString::fromLatin1(name));
    // Stopped rather than killed here: the test decides what happens next
    // (SIGKILL for a crash, SIGCONT to go on), and sees the process alive until then.
    std::raise(SIGSTOP);
}

} // namespace PausePoint
