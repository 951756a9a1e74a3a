// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

class OffscreenPage;

// Waiting for a page to stop changing, in place of fixed pauses: after a
// scroll, a resize or a change of image sources the page may load and lay
// out more, or nothing at all. The wait ends as soon as nothing has moved for
// a short quiet span, and only a page that keeps changing is held to a limit.
namespace PageQuiet {

enum class Outcome {
    quiet,    // nothing changed for the quiet span
    timedOut, // the page still changed when the limit came
    gone,     // the page closed or the run no longer wants the wait
};

// What "changing" looks at: the document's layout, elements and image
// sources and how many images have loaded, the state of its frames'
// documents (those it can reach, and which frame documents have arrived and
// been parsed), and the network's received bytes and request events. A request that hangs in silence moves none of them; a
// download that trickles moves the bytes.
QString pageSignatureScript();

// Samples the page every `interval` until its signature and network stayed
// the same for `quiet`, or `limit` passed. `stillWanted` returning false (a
// cancelled run) ends the wait as `gone`.
QCoro::Task<Outcome> wait(QPointer<OffscreenPage> page, std::chrono::milliseconds quiet,
                          std::chrono::milliseconds limit, std::function<bool()> stillWanted = {},
                          std::chrono::milliseconds interval = std::chrono::milliseconds(40));

// The line of a wait that ended on its time-out, by the wait's name, with
// what more there is to say after it.
void logTimedOut(const QString &waitName, double limitSeconds, const QString &detail = {});

} // namespace PageQuiet
