// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/WebViewRepresentable.h"

#include "platform/web/ItemURL.h"
#include "platform/web/view/WebView.h"

#include <QMetaObject>
#include <QVBoxLayout>

// Turns the web view's load signals into calls on a replaceable set of bindings. Start raises the
// loading flag and clears the error; finish, termination and failure lower the flag before
// anything else. Address and back/forward changes are posted to the event loop and look up the
// bindings on delivery, so a callback set through update() in the meantime is the one that runs. A
// binding may be empty, so each is tested before its call.
WebViewRepresentable::Coordinator::Coordinator(WebView *webView, Bindings bindings, QObject *parent)
    : QObject(parent), m_webView(webView), m_parent(std::move(bindings))
{
    WebLoadAdapter *adapter = webView->loadAdapter();
    connect(adapter, &WebLoadAdapter::provisionalNavigationStarted, this, [this] { onStarted(); });
    connect(adapter, &WebLoadAdapter::navigationFinished, this, [this] { onFinished(); });
    connect(adapter, &WebLoadAdapter::contentProcessTerminated, this, [this] { onTerminated(); });
    connect(adapter, &WebLoadAdapter::navigationFailed, this, [this](const WebLoadError &error) { onFailed(error); });
    // The address is reported as it is now and at every change, always later
    // on the main queue: the engine may be in the middle of its own work.
    connect(adapter, &WebLoadAdapter::urlChanged, this, [this] { reportURL(); });
    // No signal announces the address the view already has, so it is reported once here; being
    // queued, it runs after the constructor has returned.
    reportURL();
    observeBackForward();
}

void WebViewRepresentable::Coordinator::observeBackForward()
{
    connect(m_webView->loadAdapter(), &WebLoadAdapter::backForwardChanged, this, [this] {
        // With this object as the context, a call still queued when the coordinator is destroyed
        // is dropped.
        QMetaObject::invokeMethod(this, [this] {
            if (m_parent.onBackForwardChange)
                m_parent.onBackForwardChange();
        }, Qt::QueuedConnection);
    });
}

void WebViewRepresentable::Coordinator::reportURL()
{
    // The address is read now and delivered later, so changes to A and then B arrive as A, B. An
    // empty address or a deleted view becomes nullopt.
    const std::optional<QUrl> url =
        m_webView && !m_webView->url().isEmpty() ? std::optional<QUrl>(m_webView->url()) : std::nullopt;
    QMetaObject::invokeMethod(this, [this, url] {
        if (m_parent.onURLChange)
            m_parent.onURLChange(url);
    }, Qt::QueuedConnection);
}

void WebViewRepresentable::Coordinator::onStarted()
{
    if (m_parent.setLoading)
        m_parent.setLoading(true);
    if (m_parent.setErrorMessage)
        m_parent.setErrorMessage(std::nullopt);
}

void WebViewRepresentable::Coordinator::onFinished()
{
    if (m_parent.setLoading)
        m_parent.setLoading(false);
    // Called directly, so it can get ahead of an address report that is still queued.
    if (m_parent.onURLChange)
        m_parent.onURLChange(m_webView && !m_webView->url().isEmpty() ? std::optional<QUrl>(m_webView->url()) : std::nullopt);
}

void WebViewRepresentable::Coordinator::onTerminated()
{
    if (m_parent.setLoading)
        m_parent.setLoading(false);
    if (m_parent.onProcessTerminated)
        m_parent.onProcessTerminated();
}

void WebViewRepresentable::Coordinator::onFailed(const WebLoadError &error)
{
    // Comes before the cancel test, since a cancelled load must lower the loading flag too.
    if (m_parent.setLoading)
        m_parent.setLoading(false);
    if (error.code == WebLoadError::cancelledCode)
        return;
    if (m_parent.setErrorMessage)
        m_parent.setErrorMessage(error.description);
    if (m_parent.onNavigationError)
        m_parent.onNavigationError(error);
    // Runs in addition to onNavigationError. A saved file that fails provisionally triggers both
    // callbacks, while one that fails later triggers only the first.
    if (error.provisional && ItemURL::isSavedContent(error.failingURL) && m_parent.onLoadFailed)
        m_parent.onLoadFailed(error);
}

WebViewRepresentable::WebViewRepresentable(WebView *webView, Bindings bindings, QWidget *parent)
    : QWidget(parent), m_webView(webView), m_coordinator(new Coordinator(webView, std::move(bindings), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the web view a child of this host, so it is deleted with the host unless it
    // is given another parent first.
    layout->addWidget(webView);
}

void WebViewRepresentable::update(Bindings bindings)
{
    // Replaces the whole set: a callback left empty in the new bindings is switched off, not kept
    // from the old ones.
    m_coordinator->setBindings(std::move(bindings));
}
