// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/web/view/WebLoadAdapter.h"
#include "platform/web/view/WebView.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>


// Hosts one viewer's web view in the widget tree and turns its loading events
// into two bindings (loading flag, error message) and a few callbacks. The
// viewer creates and owns the web view's content; a new web view gets a new
// host (and with it a new coordinator).
class WebViewRepresentable : public QWidget
{
    Q_OBJECT
public:
    struct Bindings {
        std::function<void(bool)> setLoading;
        std::function<void(const std::optional<QString> &)> setErrorMessage;
        std::function<void(const std::optional<QUrl> &)> onURLChange;
        std::function<void()> onProcessTerminated;
        // A file of the saved page could not be loaded before anything was shown.
        std::function<void(const WebLoadError &)> onLoadFailed;
        std::function<void()> onBackForwardChange;
        // Every failed navigation but a cancelled one, after the error was shown.
        std::function<void(const WebLoadError &)> onNavigationError;
    };

    // The web view's events and the rules of how they reach the bindings.
    class Coordinator : public QObject
    {
    public:
        Coordinator(WebView *webView, Bindings bindings, QObject *parent);
        void setBindings(Bindings bindings) { m_parent = std::move(bindings); }

    private:
        void observeBackForward();
        void reportURL();
        void onStarted();
        void onFinished();
        void onTerminated();
        void onFailed(const WebLoadError &error);

        QPointer<WebView> m_webView;
        Bindings m_parent;
    };

    WebViewRepresentable(WebView *webView, Bindings bindings, QWidget *parent = nullptr);

    // Newer bindings for the same web view; the web view is left alone.
    void update(Bindings bindings);
    WebView *webView() const { return m_webView; }

private:
    QPointer<WebView> m_webView;
    Coordinator *m_coordinator;
};
