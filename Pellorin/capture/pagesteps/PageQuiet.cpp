// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/pagesteps/PageQuiet.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "platform/web/OffscreenPage.h"

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <optional>

namespace PageQuiet {

// Judges whether a page has stopped changing by comparing successive snapshots of it. The string
// built by this script in the page and the network counters read from OffscreenPage together form
// one Sample. The wait takes such samples in a loop and restarts its quiet span whenever two
// neighbouring ones differ, until the span is filled, the limit passes or the page is gone.
QString pageSignatureScript()
{
    // Reading the document of a cross-origin frame throws, so that frame adds a constant "x," and
    // its progress shows only through the counters in Sample.
    return QStringLiteral(
        "(function () { const el = document.scrollingElement || document.documentElement || document.body;"
        " const imgs = document.images; let done = 0, sources = 0;"
        " for (let i = 0; i < imgs.length; i++) { if (imgs[i].complete) done++; sources += (imgs[i].currentSrc || '').length; }"
        " let frames = '';"
        " for (let i = 0; i < window.frames.length; i++) { try { const d = window.frames[i].document;"
        " frames += d.readyState + d.getElementsByTagName('*').length + ','; } catch (e) { frames += 'x,'; } }"
        " return [el ? el.scrollHeight || 0 : 0, el ? el.scrollWidth || 0 : 0, document.getElementsByTagName('*').length,"
        " imgs.length, done, sources, frames].join('|'); })()");
}

namespace {

// The defaulted comparison covers each field, so any field added here also restarts the quiet span
// when it moves.
struct Sample {
    QString document;
    qint64 bytes = 0;
    quint64 events = 0;
    int framesParsed = 0; // frames whose document arrived and was parsed since
    int framesArrived = 0;
    bool operator==(const Sample &) const = default;
};

// An empty result means that the page is gone; a script that fails still yields a sample, with an
// empty document string.
QCoro::Task<std::optional<Sample>> takeSample(QPointer<OffscreenPage> page)
{
    if (!page)
        co_return std::nullopt;
    auto evaluating = page->evaluate(pageSignatureScript());
    const auto value = co_await std::move(evaluating);
    // The page can be destroyed while the script is awaited, so the pointer is tested again before
    // its counters are read.
    if (!page)
        co_return std::nullopt;
    // A document that cannot answer (between two documents) is judged by its network alone.
    Sample taken{value && value->isString() ? value->toString() : QString(), page->receivedBytes(),
                 page->networkEventCount(), page->frameDocumentCount() - page->unparsedFrameCount(),
                 page->frameDocumentCount()};
    co_return taken;
}

} // namespace

QCoro::Task<Outcome> wait(QPointer<OffscreenPage> page, std::chrono::milliseconds quiet, std::chrono::milliseconds limit,
                          std::function<bool()> stillWanted, std::chrono::milliseconds interval)
{
    using Clock = std::chrono::steady_clock;
    const auto wanted = [&page, &stillWanted] { return page && (!stillWanted || stillWanted()); };
    // The limit runs from before the first sample, so a slow first evaluation uses up part of it,
    // while the quiet span starts only after that sample.
    const Clock::time_point deadline = Clock::now() + limit;
    auto first = takeSample(page);
    std::optional<Sample> last = co_await std::move(first);
    if (!last || !wanted())
        co_return Outcome::gone;
    Clock::time_point lastChange = Clock::now();
    for (;;) {
        const Clock::time_point now = Clock::now();
        // Quiet is tested before the deadline, so a page that meets both at once counts as quiet.
        if (now - lastChange >= quiet)
            co_return Outcome::quiet;
        if (now >= deadline)
            co_return Outcome::timedOut;
        const auto untilDeadline = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        const auto untilQuiet = std::chrono::duration_cast<std::chrono::milliseconds>(lastChange + quiet - now);
        // Sleeps to the nearest of three moments: with an interval of 40 ms and 25 ms left to
        // quiet, it sleeps 25 ms. The floor of 1 ms covers remainders that truncate to zero.
        auto sleeping = QCoro::sleepFor(std::max(std::chrono::milliseconds(1), std::min({interval, untilDeadline, untilQuiet})));
        co_await std::move(sleeping);
        if (!wanted())
            co_return Outcome::gone;
        auto sampling = takeSample(page);
        const std::optional<Sample> next = co_await std::move(sampling);
        if (!next || !wanted())
            co_return Outcome::gone;
        if (!(*next == *last)) {
            last = next;
            lastChange = Clock::now();
        }
    }
}

void logTimedOut(const QString &waitName, double limitSeconds, const QString &detail)
{
    CaptureDiagnostics::print(QStringLiteral("⏱ Capture wait %1 ended on its time-out (%2 s)").arg(waitName).arg(limitSeconds)
                              + (detail.isEmpty() ? QString() : QStringLiteral(" ") + detail));
}

} // namespace PageQuiet
