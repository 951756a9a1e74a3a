// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/web/view/WebView.h"

#include "QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using BackForward = ReaderNavigationState::BackForward;

// Each spy stays at zero while a setter repeats the value the state starts with. A real change
// then emits once: the token goes from 0 to 1, and the second 1 adds nothing.
TEST(ReaderNavigationState, WholeFieldsAreSilentOnEqualValues)
{
    ReaderNavigationState state;
    QSignalSpy token(&state, &ReaderNavigationState::reloadTokenChanged);
    QSignalSpy flags(&state, &ReaderNavigationState::chromeHiddenChanged);
    QSignalSpy urls(&state, &ReaderNavigationState::displayedURLsChanged);
    state.setReloadToken(0);
    state.setChromeHidden(false);
    state.setDisplayedURLs({});
    // Counts cannot be negative, so a sum of zero proves that each of the three spies is silent.
    EXPECT_EQ(token.count() + flags.count() + urls.count(), 0);
    state.setReloadToken(1);
    state.setReloadToken(1);
    EXPECT_EQ(token.count(), 1);

    // Keyed updates always notify; nothing comes of an absent address.
    const QUrl page(QStringLiteral("file:///lib/Archiv/a/.preview_temp.html"));
    state.updateDisplayedURL(page, SnapshotType::html);
    state.updateDisplayedURL(page, SnapshotType::html);
    EXPECT_EQ(urls.count(), 2);
    QSignalSpy controls(&state, &ReaderNavigationState::backForwardChanged);
    state.updateDisplayedURL(std::nullopt, SnapshotType::html);
    EXPECT_EQ(urls.count(), 2);
    EXPECT_EQ(controls.count(), 0);
    EXPECT_EQ(state.lastArchivedFileURL(), page);
    // The web address becomes the displayed one, but the remembered file address stays, so a tab
    // that moves to a live page still knows its saved copy.
    state.updateDisplayedURL(QUrl(QStringLiteral("https://e.org/")), SnapshotType::html);
    EXPECT_EQ(state.lastArchivedFileURL(), page) << "only file addresses are the saved copy";
}

TEST(ReaderNavigationState, ControlsAnimateOnlyWhenTheyAppearOrGo)
{
    ReaderNavigationState state;
    QSignalSpy changes(&state, &ReaderNavigationState::backForwardChanged);
    state.setBackForward(BackForward{false, false}, SnapshotType::html);
    state.setBackForward(BackForward{true, false}, SnapshotType::html);
    state.setBackForward(BackForward{false, true}, SnapshotType::html);
    state.setBackForward(BackForward{false, true}, SnapshotType::html);
    state.setBackForward(std::nullopt, SnapshotType::html);
    // One flag for each call above: no button to no button, first button appears, back swaps for
    // forward, same pair again, controls removed. Only the second and last change whether any
    // button shows.
    const std::vector<bool> animated{false, true, false, false, true};
    // A hard stop here keeps the loop below from reading past the recorded signals.
    ASSERT_EQ(changes.count(), int(animated.size())) << "written every time, even when equal";
    for (size_t i = 0; i < animated.size(); ++i)
        EXPECT_EQ(changes.at(int(i)).at(1).toBool(), animated[i]) << i;
    // An absent pair removes the tab's entry; it is not stored as a pair of two false values.
    EXPECT_FALSE(state.backForward().count(SnapshotType::html));
}

TEST(ReaderNavigationState, ResetKeepsViewsRootsAndTheReloadToken)
{
    ReaderNavigationState state;
    auto view = std::make_unique<WebView>();
    state.registerWebView(view.get(), SnapshotType::article);
    state.setSessionRoot(QUrl(QStringLiteral("file:///r.html")), SnapshotType::article);
    state.setReloadToken(7);
    state.setRecaptureInFlight(true);
    state.setChromeHidden(true);
    state.updateDisplayedURL(QUrl(QStringLiteral("file:///r.html")), SnapshotType::html);
    state.setBackForward(BackForward{true, false}, SnapshotType::article);

    state.reset();
    EXPECT_TRUE(state.displayedURLs().empty());
    EXPECT_TRUE(state.backForward().empty());
    EXPECT_FALSE(state.lastArchivedFileURL());
    EXPECT_FALSE(state.recaptureInFlight() || state.chromeHidden() || state.addToCrawlInFlight());
    EXPECT_EQ(state.reloadToken(), 7);
    // The state does not own the view; the test does, and can destroy it below while it is still
    // registered.
    EXPECT_EQ(state.webView(SnapshotType::article), view.get());
    EXPECT_EQ(state.sessionRootURLs().size(), 1u);

    // A view that is gone: the next refresh drops the tab's controls, going back does nothing.
    state.setBackForward(BackForward{true, false}, SnapshotType::article);
    // Controls are set again before this because the reset emptied them; without an entry the
    // final check would prove nothing.
    view.reset();
    EXPECT_EQ(state.webView(SnapshotType::article), nullptr);
    state.goBack(SnapshotType::article);
    state.refreshBackForward(SnapshotType::article);
    EXPECT_FALSE(state.backForward().count(SnapshotType::article));
}
