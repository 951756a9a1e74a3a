// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/LiveWebView.h"

#include "Pellorin/library/model/Item.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/Log.h"
#include "platform/core/WebURL.h"
#include "platform/web/view/WebProfiles.h"
#include "platform/web/view/WebView.h"

#include <QPointer>
#include <QTimer>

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
      m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &LiveWebView::onTimedOut);
    installWebView();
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
            m_limit->start(m_timeLimit);
        else
            m_limit->stop();
        setLoading(loading);
    };
    return b;
}

void LiveWebView::load()
{
    const qint64 generation = ++m_generation;
    setErrorMessage(std::nullopt);
    const QString text = item()->url();
    const Expected<QUrl, QString> url = WebURL::parse(text);
    if (!url) {
        Log::error(QStringLiteral("LiveWebView: Invalid URL: ") + loggable(text));
        m_limit->stop();
        webView()->stop();
        setErrorMessage(tr("Invalid URL"));
        setLoading(false);
        return;
    }
    if (navState())
        navState()->setSessionRoot(*url, SnapshotType::live);
    setLoading(true);
    webView()->load(*url);
    m_limit->start(m_timeLimit);
    QPointer<LiveWebView> self = this;
    QTimer::singleShot(coverTime, this, [self, generation] {
        if (self && self->m_generation == generation)
            self->setLoading(false);
    });
}

void LiveWebView::onTimedOut()
{
    if (!webView())
        return;
    webView()->stop();
    setLoading(false);
    setErrorMessage(tr("The request timed out."));
}
