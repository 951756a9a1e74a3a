// SPDX-License-Identifier: AGPL-3.0-or-later
// The dynamic reveal on a fixture page in real headless Chromium.
#include "BridgeTestSupport.h"

#include "Pellorin/capture/engine/CapturePhaseLog.h"
#include "Pellorin/capture/engine/CaptureScripts.h"
#include "Pellorin/capture/pagesteps/DynamicContentReveal.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {


// Checks how content hidden until an animation or a scroll is made visible, first step by step and
// then through revealDynamicContent as a whole. Tests call a step on the loaded page and compare
// state(), which condenses every element with an id into one string. The order inside a test
// matters, because a reveal marks the elements it opened and later runs pass over them. The last
// test checks the deadline and the reading of script results without a page.
class DynamicRevealTest : public BridgePageTest
{
protected:
    void SetUp() override
    {
        // The base class sets the observer that fills trace; without this call the summary line
        // would not be recorded.
        BridgePageTest::SetUp();
        page = std::make_unique<OffscreenPage>(livePage());
        // A page offers no list of its intersection observers, so the hook has to be there before
        // the page creates them.
        page->addUserScript(CaptureScripts::intersectionObserverHook());
        ASSERT_TRUE(awaitTask(page->navigate(server->url(QStringLiteral("/reveal.html")))).value_or(OffscreenPage::Done(false)));
    }
    // Opacity and the reveal marker of each element, by id.
    QJsonObject state()
    {
        // Each value reads opacity/visibility/marker/inline transform. "1/visible/1/none" is a
        // revealed element whose transform was overridden, and "0/visible//" is one left alone.
        // The transform is the inline one only, so an empty last part does not mean that no
        // stylesheet sets one.
        const auto value = awaitTask(page->evaluate(QStringLiteral(
            "Object.fromEntries([...document.querySelectorAll('[id]')].map(e => [e.id, getComputedStyle(e).opacity + '/' + "
            "getComputedStyle(e).visibility + '/' + (e.getAttribute('data-pel-revealed') || '') + '/' + e.style.transform]))")));
        return value && *value ? value->value().toObject() : QJsonObject{};
    }
    QString of(const QJsonObject &s, const char *id) { return s.value(QLatin1String(id)).toString(); }

    std::unique_ptr<OffscreenPage> page;
};

TEST_F(DynamicRevealTest, ProbeAndForcedReveal)
{
    const auto probe = awaitTask(DynamicContentReveal::probeAnimationIndicators(page.get()));
    ASSERT_TRUE(probe && *probe);
    EXPECT_EQ(probe->value().indicatorCount, 9);
    // Equal to the total above: all the indicators counted start out hidden.
    EXPECT_EQ(probe->value().invisibleIndicatorCount, 9);
    EXPECT_EQ(probe->value().invisibleContentCount, 4);
    EXPECT_FALSE(probe->value().hasAnimationGlobals);
    EXPECT_EQ(probe->value().observerCount, 1);

    // Indicators only: the generic blocks stay hidden.
    const auto first = awaitTask(DynamicContentReveal::revealHiddenAnimatedElements(page.get(), false));
    ASSERT_TRUE(first);
    // The pair holds the elements revealed and the transforms cleared. Only offleft loses its
    // transform, hence 4 and 1.
    EXPECT_EQ(*first, (std::pair{4, 1})) << "plain, offleft, partial, gone";
    QJsonObject s = state();
    EXPECT_EQ(of(s, "plain"), QStringLiteral("1/visible/1/"));
    EXPECT_EQ(of(s, "gone"), QStringLiteral("1/visible/1/"));
    EXPECT_EQ(of(s, "offleft"), QStringLiteral("1/visible/1/none"));
    // Revealed, yet its shift by half its own width stays, since clearing it would move the
    // element.
    EXPECT_EQ(of(s, "partial"), QStringLiteral("1/visible/1/translateX(-50%)"));
    // Overlays and pinned elements must stay hidden even though they are invisible too; the empty
    // marker shows they were not touched.
    for (const char *denied : {"cookie", "dialog", "modal", "fixed", "sticky"})
        EXPECT_EQ(of(s, denied), QStringLiteral("0/visible//")) << denied;
    EXPECT_TRUE(of(s, "generic1").startsWith(QStringLiteral("0/")));

    // A second run leaves revealed elements alone; with generic content the blocks below the fold open.
    const auto second = awaitTask(DynamicContentReveal::revealHiddenAnimatedElements(page.get(), true));
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (std::pair{4, 0})) << "observed and the three generic blocks";
    s = state();
    EXPECT_EQ(of(s, "generic3"), QStringLiteral("1/visible/1/"));
    EXPECT_EQ(of(s, "cookie"), QStringLiteral("0/visible//"));
    const auto third = awaitTask(DynamicContentReveal::revealHiddenAnimatedElements(page.get(), true));
    // Nothing is left to open, so repeating the step is harmless and the counts fall to zero.
    EXPECT_EQ(*third, (std::pair{0, 0}));
}

TEST_F(DynamicRevealTest, ObserverReplayAndTheWholeStep)
{
    const auto replayed = awaitTask(DynamicContentReveal::replayIntersectionObservers(page.get()));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(*replayed, 1);
    EXPECT_TRUE(of(state(), "observed").startsWith(QStringLiteral("1/"))) << "the page's own callback revealed it";

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(awaitDone(DynamicContentReveal::revealDynamicContent(page.get(), 4, 0, QStringLiteral("REQ-1")), 15000));
    EXPECT_LT(clock.elapsed(), 10000) << "the step is time-boxed";
    ASSERT_EQ(trace.size(), 1);
    // The replay has already opened "observed", so 7 is the four indicator elements plus the three
    // generic blocks. The one cleared transform is that of offleft.
    EXPECT_TRUE(trace[0].contains(QStringLiteral("Dynamic reveal: replays=1+1, revealed=7, transformsCleared=1, customElements=0, widgetInit=0it/0canvas")))
        << trace[0].toStdString();
    EXPECT_EQ(of(state(), "generic2"), QStringLiteral("1/visible/1/"));
}

TEST_F(DynamicRevealTest, WidgetWaitAndCustomElements)
{
    // A slider global without an oversized placeholder: one nudge pass.
    ASSERT_TRUE(awaitTask(page->evaluate(QStringLiteral(
        "window.inits = 0; window.SR7 = { F: { init() { window.inits++; } } };"
        "const w = document.createElement('sr7-module'); w.id = 'widget'; w.style.display = 'block';"
        "w.innerHTML = '<div style=\"position:absolute\">slide</div>'; w.style.height = '300px'; document.body.prepend(w); true"))));
    const auto widget = awaitTask(DynamicContentReveal::waitForWidgetInitialization(page.get(), QDeadlineTimer(5000)));
    ASSERT_TRUE(widget);
    // The pair holds the passes made and the canvases found, in the order of "0it/0canvas" in the
    // trace line above.
    EXPECT_EQ(*widget, (std::pair{1, 0}));
    const auto inits = awaitTask(page->evaluate(QStringLiteral("window.inits")));
    // The page's counter confirms that the single pass really called init(), and only once.
    EXPECT_EQ(inits->value().toInt(), 1);

    const auto pinned = awaitTask(DynamicContentReveal::stabilizeCustomElements(page.get()));
    EXPECT_EQ(*pinned, 1);
    const auto style = awaitTask(page->evaluate(QStringLiteral("document.getElementById('widget').style.cssText")));
    // The height is fixed inline with !important, so other style rules cannot collapse the
    // element.
    EXPECT_TRUE(style->value().toString().contains(QStringLiteral("height: 300px !important"))) << style->value().toString().toStdString();

    // Canvases already drawn inside a custom element: nothing to wait for.
    ASSERT_TRUE(awaitTask(page->evaluate(QStringLiteral("document.getElementById('widget').appendChild(document.createElement('canvas')); true"))));
    // The slider global is still defined, so it is the canvas alone that ends the wait before the
    // first pass.
    EXPECT_EQ(*awaitTask(DynamicContentReveal::waitForWidgetInitialization(page.get(), QDeadlineTimer(5000))), (std::pair{0, 0}));
}

TEST(DynamicRevealRules, DeadlineAndLenientReading)
{
    // The wait base is used as it is, but never below 3: 0 gives 3 and 4 gives 4.
    for (const auto &[waitBase, seconds] : {std::pair{0, 3}, {3, 3}, {4, 4}, {10, 10}})
        EXPECT_EQ(DynamicContentReveal::deadlineSeconds(waitBase), seconds);
    // Reading does not fail on odd input: a numeric string and a value that is no object both give
    // 0, and 5.7 loses its fraction.
    EXPECT_EQ(DynamicContentReveal::readInt(QJsonObject{{QStringLiteral("n"), QStringLiteral("5")}}, QStringLiteral("n")), 0);
    EXPECT_EQ(DynamicContentReveal::readInt(QJsonValue(QStringLiteral("x")), QStringLiteral("n")), 0);
    EXPECT_EQ(DynamicContentReveal::readInt(QJsonObject{{QStringLiteral("n"), 5.7}}, QStringLiteral("n")), 5);
    // Unlike readInt with its string, readBool does convert: the number 1 counts as true.
    EXPECT_TRUE(DynamicContentReveal::readBool(QJsonObject{{QStringLiteral("b"), 1}}, QStringLiteral("b")));
    // Pins the size of the list, so adding or removing an entry means changing this number too.
    EXPECT_EQ(DynamicContentReveal::denyList().size(), 18);
}

} // namespace
