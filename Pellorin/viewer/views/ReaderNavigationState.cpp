// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ReaderNavigationState.h"

#include "Pellorin/viewer/NavigationURL.h"
#include "platform/web/ItemURL.h"
#include "platform/web/view/WebView.h"

#include <QWebEngineHistory>

// Keeps, for each tab, the shown address, the session's root, the web view and the back/forward
// flags, and signals changes to listeners. An address report enters through updateDisplayedURL,
// which stores it and then has refreshBackForward work out the flags from the view's history and
// the session root. Every write to the flags goes through setBackForward. goBack and goForward
// trust those stored flags and not the view's history, so the flags have to be refreshed after a
// navigation before the controls are right.
ReaderNavigationState::ReaderNavigationState(QObject *parent) : QObject(parent) {}

void ReaderNavigationState::setDisplayedURLs(const std::map<SnapshotType, QUrl> &urls)
{
    if (urls == m_displayedURLs)
        return;
    m_displayedURLs = urls;
    emit displayedURLsChanged();
}

void ReaderNavigationState::setLastArchivedFileURL(const std::optional<QUrl> &url)
{
    if (url == m_lastArchivedFileURL)
        return;
    m_lastArchivedFileURL = url;
    emit lastArchivedFileURLChanged();
}

void ReaderNavigationState::setReloadToken(qint64 token)
{
    if (token == m_reloadToken)
        return;
    m_reloadToken = token;
    emit reloadTokenChanged(token);
}

void ReaderNavigationState::setAddToCrawlInFlight(bool value)
{
    if (value == m_addToCrawlInFlight)
        return;
    m_addToCrawlInFlight = value;
    emit addToCrawlInFlightChanged(value);
}

void ReaderNavigationState::setRecaptureInFlight(bool value)
{
    if (value == m_recaptureInFlight)
        return;
    m_recaptureInFlight = value;
    emit recaptureInFlightChanged(value);
}

void ReaderNavigationState::setLiveLoadFailed(bool value)
{
    if (value == m_liveLoadFailed)
        return;
    m_liveLoadFailed = value;
    emit liveLoadFailedChanged(value);
}

void ReaderNavigationState::setChromeHidden(bool value)
{
    if (value == m_chromeHidden)
        return;
    m_chromeHidden = value;
    emit chromeHiddenChanged(value);
}

void ReaderNavigationState::setSessionRootURLs(const std::map<SnapshotType, QUrl> &urls)
{
    if (urls == m_sessionRootURLs)
        return;
    m_sessionRootURLs = urls;
    emit sessionRootURLsChanged();
}

void ReaderNavigationState::reset()
{
    setDisplayedURLs({});
    if (!m_backForward.empty()) {
        // The keys are copied first because setBackForward erases from m_backForward, which would
        // invalidate the iterator of a loop running over the map itself.
        std::vector<SnapshotType> tabs;
        for (const auto &[tab, value] : m_backForward)
            tabs.push_back(tab);
        for (SnapshotType tab : tabs)
            setBackForward(std::nullopt, tab);
    }
    setLastArchivedFileURL(std::nullopt);
    setAddToCrawlInFlight(false);
    setRecaptureInFlight(false);
    setChromeHidden(false);
    setLiveLoadFailed(false);
}

WebView *ReaderNavigationState::webView(SnapshotType tab) const
{
    const auto found = m_readerWebViews.find(tab);
    // The entry stays after its view is destroyed; the QPointer is null by then, so callers get
    // nullptr in both cases.
    return found == m_readerWebViews.end() ? nullptr : found->second.data();
}

std::optional<QUrl> ReaderNavigationState::displayedURL(SnapshotType tab) const
{
    const auto found = m_displayedURLs.find(tab);
    if (found == m_displayedURLs.end())
        return std::nullopt;
    return found->second;
}

void ReaderNavigationState::registerWebView(WebView *webView, SnapshotType tab)
{
    m_readerWebViews[tab] = webView;
    emit readerWebViewsChanged();
}

void ReaderNavigationState::updateDisplayedURL(const std::optional<QUrl> &url, SnapshotType tab)
{
    // No address leaves the last one standing and skips the refresh of the flags too.
    if (!url)
        return;
    m_displayedURLs[tab] = *url;
    emit displayedURLsChanged();
    // Only saved content in the html tab counts as an archived file, so browsing on to a web page
    // there keeps the last saved address.
    if (tab == SnapshotType::html && ItemURL::isSavedContent(*url)) {
        m_lastArchivedFileURL = *url;
        emit lastArchivedFileURLChanged();
    }
    refreshBackForward(tab);
}

void ReaderNavigationState::setSessionRoot(const QUrl &url, SnapshotType tab)
{
    m_sessionRootURLs[tab] = url;
    emit sessionRootURLsChanged();
    setBackForward(std::nullopt, tab);
}

void ReaderNavigationState::refreshBackForward(SnapshotType tab)
{
    WebView *view = webView(tab);
    if (!view) {
        setBackForward(std::nullopt, tab);
        return;
    }
    const QUrl current = view->url();
    const auto root = m_sessionRootURLs.find(tab);
    // A tab without a known root counts as being at its root, which keeps back off.
    const bool atRoot = root == m_sessionRootURLs.end()
        || isEquivalentNavigationURL(current.isEmpty() ? std::nullopt : std::optional<QUrl>(current), root->second);
    // With root A and a history of A, B, back is on at B. Once back at A it is off, even if the
    // history holds older pages, while forward still leads to B. Forward is not limited by the
    // root.
    setBackForward(BackForward{view->history()->canGoBack() && !atRoot, view->history()->canGoForward()}, tab);
}

void ReaderNavigationState::setBackForward(const std::optional<BackForward> &value, SnapshotType tab)
{
    const auto current = m_backForward.find(tab);
    // Worked out before the map is written, since the write changes or erases the entry `current`
    // points to. An entry with both flags off counts as no controls: going from none to {true,
    // false} is animated, from {true, false} to {true, true} is not.
    const bool before = current != m_backForward.end() && (current->second.canGoBack || current->second.canGoForward);
    const bool after = value && (value->canGoBack || value->canGoForward);
    if (value)
        m_backForward[tab] = *value;
    else
        m_backForward.erase(tab);
    emit backForwardChanged(tab, before != after);
}

void ReaderNavigationState::goBack(SnapshotType tab)
{
    const auto entry = m_backForward.find(tab);
    WebView *view = webView(tab);
    if (entry == m_backForward.end() || !entry->second.canGoBack || !view)
        return;
    view->back();
}

void ReaderNavigationState::goForward(SnapshotType tab)
{
    const auto entry = m_backForward.find(tab);
    WebView *view = webView(tab);
    if (entry == m_backForward.end() || !entry->second.canGoForward || !view)
        return;
    view->forward();
}
