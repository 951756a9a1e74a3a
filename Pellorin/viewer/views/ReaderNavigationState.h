// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <map>
#include <optional>

class WebView;

// The navigation of the item detail pane's content tabs: what each tab's web
// view shows, where its session started, whether it can go back or forward,
// and a few flags of the pane. One lives as long as the detail pane; it never
// keeps a web view alive. Main thread only.
//
// Assigning a whole field its current value notifies nobody; the keyed
// operations always notify.
class ReaderNavigationState : public QObject
{
    Q_OBJECT
public:
    struct BackForward {
        bool canGoBack = false;
        bool canGoForward = false;
        friend bool operator==(const BackForward &, const BackForward &) = default;
    };

    explicit ReaderNavigationState(QObject *parent = nullptr);

    const std::map<SnapshotType, QUrl> &displayedURLs() const { return m_displayedURLs; }
    void setDisplayedURLs(const std::map<SnapshotType, QUrl> &urls);
    const std::optional<QUrl> &lastArchivedFileURL() const { return m_lastArchivedFileURL; }
    void setLastArchivedFileURL(const std::optional<QUrl> &url);
    // Any change makes the saved-page view load its page again.
    qint64 reloadToken() const { return m_reloadToken; }
    void setReloadToken(qint64 token);
    bool addToCrawlInFlight() const { return m_addToCrawlInFlight; }
    void setAddToCrawlInFlight(bool value);
    bool recaptureInFlight() const { return m_recaptureInFlight; }
    void setRecaptureInFlight(bool value);
    bool chromeHidden() const { return m_chromeHidden; }
    void setChromeHidden(bool value);
    // The live page failed to load (an error, a timeout, an unusable address).
    bool liveLoadFailed() const { return m_liveLoadFailed; }
    void setLiveLoadFailed(bool value);
    // No entry: the tab shows no back/forward controls.
    const std::map<SnapshotType, BackForward> &backForward() const { return m_backForward; }
    const std::map<SnapshotType, QUrl> &sessionRootURLs() const { return m_sessionRootURLs; }
    void setSessionRootURLs(const std::map<SnapshotType, QUrl> &urls);

    // For a new item: shown addresses, controls and flags go; web views,
    // session roots and the reload token stay.
    void reset();

    WebView *webView(SnapshotType tab) const;
    std::optional<QUrl> displayedURL(SnapshotType tab) const;
    void registerWebView(WebView *webView, SnapshotType tab);
    void updateDisplayedURL(const std::optional<QUrl> &url, SnapshotType tab);
    // A new session starts without back/forward controls.
    void setSessionRoot(const QUrl &url, SnapshotType tab);
    // Back never leads out of the item's own session: at its root it is off.
    void refreshBackForward(SnapshotType tab);
    void setBackForward(const std::optional<BackForward> &value, SnapshotType tab);
    void goBack(SnapshotType tab);
    void goForward(SnapshotType tab);

signals:
    void displayedURLsChanged();
    void lastArchivedFileURLChanged();
    void reloadTokenChanged(qint64 token);
    void addToCrawlInFlightChanged(bool value);
    void recaptureInFlightChanged(bool value);
    void chromeHiddenChanged(bool value);
    void liveLoadFailedChanged(bool value);
    void readerWebViewsChanged();
    void sessionRootURLsChanged();
    // `animated`: the controls appear or disappear, so they should fade.
    void backForwardChanged(SnapshotType tab, bool animated);

private:
    std::map<SnapshotType, QUrl> m_displayedURLs;
    std::optional<QUrl> m_lastArchivedFileURL;
    qint64 m_reloadToken = 0;
    bool m_addToCrawlInFlight = false;
    bool m_recaptureInFlight = false;
    bool m_chromeHidden = false;
    bool m_liveLoadFailed = false;
    std::map<SnapshotType, QPointer<WebView>> m_readerWebViews;
    std::map<SnapshotType, BackForward> m_backForward;
    std::map<SnapshotType, QUrl> m_sessionRootURLs;
};
