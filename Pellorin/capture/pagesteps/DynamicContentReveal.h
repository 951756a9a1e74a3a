// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"
#include "platform/web/WebError.h"

#include <QDeadlineTimer>
#include <QJsonValue>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class OffscreenPage;

struct AnimationProbeResult {
    int indicatorCount = 0;
    int invisibleIndicatorCount = 0;
    int invisibleContentCount = 0;
    bool hasAnimationGlobals = false;
    int observerCount = 0;
};

struct WidgetProbeResult {
    int placeholders = 0;
    int canvases = 0;
    bool hasSR7 = false;
};

// Makes content visible that the page only reveals when a reader scrolls to
// it: first the page's own machinery (observer callbacks, scroll and resize,
// a stalled slider), then a short wait for animations, and only then inline
// styles on what is still hidden, outside overlays and carousels. Every step
// is capped and the whole is time-boxed; only the probe can fail.
class DynamicContentReveal
{
public:
    // The page's scroll-through (pause after each step, pause after the return
    // to the top, in ms); the capture run hands in its own, else a plain one is used.
    using ScrollRoutine = std::function<QCoro::Task<bool>(OffscreenPage *page, int stepPauseMs, int settlePauseMs)>;

    static QString indicatorSelector();
    static QStringList denyList();

    // Read-only; fails only when the page reports an evaluation error.
    static QCoro::Task<Expected<AnimationProbeResult, WebError>> probeAnimationIndicators(OffscreenPage *page);
    // The whole step: never fails. Hands "Dynamic reveal: ..." to the debug trace.
    static QCoro::Task<> revealDynamicContent(OffscreenPage *page, int invisibleContentCount, int waitBase, QString requestID,
                                              ScrollRoutine scrollThroughPage = {});

    static int deadlineSeconds(int waitBase) { return waitBase >= 4 ? waitBase : 3; }

    static QCoro::Task<int> replayIntersectionObservers(OffscreenPage *page);
    static QCoro::Task<WidgetProbeResult> probeWidgetState(OffscreenPage *page);
    static QCoro::Task<std::pair<int, int>> waitForWidgetInitialization(OffscreenPage *page, QDeadlineTimer deadline);
    static QCoro::Task<> waitForAnimationsToSettle(OffscreenPage *page, int pollIntervalMs, int timeoutMs);
    static QCoro::Task<std::pair<int, int>> revealHiddenAnimatedElements(OffscreenPage *page, bool includeGeneric);
    static QCoro::Task<int> stabilizeCustomElements(OffscreenPage *page);
    static QCoro::Task<bool> plainScrollThroughPage(OffscreenPage *page, int stepPauseMs, int settlePauseMs);

    // The lenient reading of script answers: not a number reads as 0.
    static int readInt(const QJsonValue &object, const QString &key);
    static bool readBool(const QJsonValue &object, const QString &key);
};
