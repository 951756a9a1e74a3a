// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/LiveWebView.h"

#include "Pellorin/capture/pipeline/AssetExtractor.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/web/view/WebLoadAdapter.h"
#include "platform/web/view/WebView.h"

#include <QWebEngineSettings>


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
    auto *view = new WebView(nullptr, WebProfiles::persistent());
    // A failed page shows our panel with its address, not the engine's template.
    view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(view->loadAdapter(), &WebLoadAdapter::httpErrorReceived, this, [this](int code, const QUrl &url) {
        showFailure(url, tr("the server answered with status %1").arg(code));
    });
    return view;
}

QString LiveWebView::failureReason(int engineCode)
{
    // The engine's own texts are templates of its error page; the panel says it in our words.
    switch (engineCode) {
    case -102: // connection refused
    case -15:  // socket not connected
    case -101: // connection reset
    case -100: // connection closed
        return tr("the server refused the connection");
    case -105: // name not resolved
    case -137: // name resolution failed
        return tr("the server's name could not be found");
    case -7:   // timed out
    case -118: // connection timed out
        return tr("the server did not answer in time");
    case -106: // internet disconnected
        return tr("this computer is not connected to a network");
    case -379: // the server answered with an error status
        return tr("the server answered with an error");
    default:
        if (engineCode <= -200 && engineCode > -300)
            return tr("the server's certificate is not valid");
        return tr("error %1").arg(engineCode);
    }
}

QString LiveWebView::failureMessage(const QUrl &url, const QString &reason)
{
    return tr("The page at %1 could not be loaded: %2.").arg(url.toDisplayString(QUrl::RemoveUserInfo), reason);
}

void LiveWebView::showFailure(const QUrl &url, const QString &reason)
{
    m_limit->stop();
    setLoading(false);
    setErrorMessage(failureMessage(url.isEmpty() ? webView()->url() : url, reason));
    // The header's network mark says so too, not only the panel.
    if (navState())
        navState()->setLiveLoadFailed(true);
}

WebViewRepresentable::Bindings LiveWebView::bindings()
{
    WebViewRepresentable::Bindings b = ContentWebViewer::bindings();
    // The engine's own description stays in the log; the panel says it in our words.
    b.setErrorMessage = [this](const std::optional<QString> &message) {
        if (!message)
            setErrorMessage(std::nullopt);
    };
    b.onNavigationError = [this](const WebLoadError &error) {
        WebCaptureWebKit::logWebKitError(error.description, QStringLiteral("LiveWebView (") + Log::redactedURL(error.failingURL) + QLatin1Char(')'));
        showFailure(error.failingURL, failureReason(error.code));
    };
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
    if (navState())
        navState()->setLiveLoadFailed(false);
    const QString text = item()->url();
    const Expected<QUrl, QString> url = WebURL::parse(text);
    if (!url) {
        Log::error(QStringLiteral("LiveWebView: Invalid URL: ") + loggable(text));
        m_limit->stop();
        m_cover->stop();
        webView()->stop();
        setErrorMessage(tr("Invalid URL"));
        setLoading(false);
        if (navState())
            navState()->setLiveLoadFailed(true);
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
    if (navState())
        navState()->setLiveLoadFailed(true);
}
