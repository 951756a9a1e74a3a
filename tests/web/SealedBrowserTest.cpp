// SPDX-License-Identifier: AGPL-3.0-or-later
// Off-screen pages in the sealed browser: a saved page that tries every way
// out reaches no listener, with or without its scripts and with no request
// rule of ours in the way; the browser with the network (the capture's) does.
#include "AcceptCounter.h"
#include "AwaitTask.h"
#include "HostilePage.h"
#include "TestHelpers.h"

#include "platform/web/OffscreenPage.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
    int accepted = 0;
    QString text;
    QString handler;
};

// Loads the hostile page from a file in a page with `options` and waits
// until its network has been idle for the browser's half second, so that
// late preconnects, frames and the frame's refresh had their chance.
Seen openHostilePage(OffscreenPage::Options options)
{
    AcceptCounter listener;
    EXPECT_GT(listener.port(), 0);
    TempFolder folder;
    const QString file = HostilePage::write(folder.path(), listener);
    options.watchNetwork = true;
    OffscreenPage page(options);
    const auto loaded = awaitTask(page.navigate(QUrl::fromLocalFile(file)));
    EXPECT_TRUE(loaded && *loaded) << (loaded && !*loaded ? loaded->error().message.toStdString() : "no answer");
    EXPECT_TRUE(waitUntil([&] { return page.isNetworkIdle(); }, 30000));
    Seen seen;
    const auto text = awaitTask(page.evaluate(QStringLiteral(
        "[document.getElementById('text').textContent, document.getElementById('handler').textContent]")));
    if (text && *text) {
        seen.text = (*text)->toArray().at(0).toString();
        seen.handler = (*text)->toArray().at(1).toString();
    }
    seen.accepted = listener.accepted();
    return seen;
}

} // namespace

TEST(SealedBrowser, ASavedPageReachesNoListenerAndItsScriptsRunOnlyWhenAllowed)
{
    warmUpBrowser();
    const struct {
        const char *name;
        bool pageScripts;
    } cases[] = {
        {"scripts off (the default)", false},
        {"scripts allowed for the item", true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        OffscreenPage::Options options;
        options.pageScripts = row.pageScripts;
        const Seen seen = openHostilePage(options);
        EXPECT_EQ(seen.accepted, 0) << "connections reached the listener";
        EXPECT_EQ(seen.text, row.pageScripts ? HostilePage::scriptMark() : HostilePage::untouchedText());
        EXPECT_EQ(seen.handler, row.pageScripts ? HostilePage::handlerMark() : QStringLiteral("-"));
    }
}

TEST(SealedBrowser, TheCapturesBrowserKeepsItsNetwork)
{
    // The same page live: the listener and the page are what the sealed case
    // says they are, and the capture can still fetch.
    warmUpBrowser(true);
    const Seen seen = openHostilePage(livePage());
    EXPECT_GT(seen.accepted, 0);
    EXPECT_EQ(seen.text, HostilePage::scriptMark());
}
