// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/LiveWebView.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/web/view/WebView.h"


namespace {

// The cover goes once the request is on its way; the engine's own loading
// signals bring it back for later navigations.
constexpr std::chrono::milliseconds coverTime{500};

QString loggable(const QString &text)
{
    const QUrl url(text);
    return url.isValid() && !url.scheme().isEmpty() ? Log::redactedURL(url) : text;
}

} // namespace

LiveWebView::LiveWebView(std::shared_ptr<Item> item, ReaderNavigationState *navState, QWidget *parent)
    : ContentWebViewer(std::move(item), navState, SnapshotType::live, tr("Loading live content..."),
                       tr("Failed to Load Live Content"), WebViewerFrame::ErrorIcon::offline, parent),
      m_limit(SingleShotTimer::make()), m_cover(SingleShotTimer::make())
{
    installWebView();
}

void LiveWebView::setTimerFactory(const SingleShotTimer::Factory &timers)
{
    m_limit = timers();
    m_cover = timers();
}

void LiveWebView::startLimit()
{
    m_limit->start(m_timeLimit, [this] { onTimedOut(); });
}

WebView *LiveWebView::makeWebView()
{
    m_limit->stop();
    return new WebView(nullptr, WebProfiles::persistent());
}

WebViewRepresentable::Bindings LiveWebView::bindings()
{
    WebViewRepresentable::Bindings b = ContentWebViewer::bindings();
    b.setLoading = [this](bool loading) {
        // Every navigation gets the same time to answer as the first.
        if (loading)
            startLimit();
        else
            m_limit->stop();
        setLoading(loading);
    };
    return b;
}

void LiveWebView::load()
{
    setErrorMessage(std::nullopt);
    const QString text = item()->url();
    const Expected<QUrl, QString> url = WebURL::parse(text);
    if (!url) {
        Log::error(QStringLiteral("LiveWebView: Invalid URL: ") + loggable(text));
        m_limit->stop();
        m_cover->stop();
        webView()->stop();
        setErrorMessage(tr("Invalid URL"));
        setLoading(false);
        return;
    }
    if (navState())
        navState()->setSessionRoot(*url, SnapshotType::live);
    setLoading(true);
    webView()->load(*url);
    startLimit();
    // Restarting drops the previous load's cover timer.
    m_cover->start(coverTime, [this] { setLoading(false); });
}

void LiveWebView::onTimedOut()
{
    if (!webView())
        return;
    webView()->stop();
    setLoading(false);
    setErrorMessage(tr("The request timed out."));
}
