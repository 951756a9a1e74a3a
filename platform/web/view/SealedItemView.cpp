// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/SealedItemView.h"

#include "platform/web/NoPeerConnections.h"
#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/OfflineRequestInterceptor.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

// Seals a view in the constructor with three layers: an interceptor that decides on each request,
// engine settings that switch features off, and a script that runs in every frame. show() then
// names the item to both the scheme handler and the interceptor, which must agree on it. Until the
// first show() the interceptor holds no item host, so it refuses item addresses.
SealedItemView::SealedItemView(WebView *view)
{
    QWebEngineProfile *profile = view->profile();
    m_handler = ItemSchemeHandler::forProfile(profile);
    // Owned by the view as its child. ~WebView deletes the page before the view's children go, so
    // the interceptor outlives the page that calls it.
    m_interceptor = new OfflineRequestInterceptor(view);
    view->webPage()->setUrlRequestInterceptor(m_interceptor);

    QWebEngineSettings *settings = view->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);

    QWebEngineScript script;
    script.setName(QStringLiteral("pellorin-no-peer-connections"));
    script.setSourceCode(noPeerConnectionsScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's own world, since an isolated world has separate globals and removing classes
    // there would leave the page's in place.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    view->webPage()->scripts().insert(script);
}

void SealedItemView::show(const QString &itemID, const QString &rootFolder)
{
    // Neither object is owned here, so either pointer may have become null.
    if (m_handler)
        m_handler->setItem(itemID, rootFolder);
    if (m_interceptor)
        m_interceptor->setItem(itemID);
}

QString SealedItemView::noPeerConnectionsScript()
{
    return NoPeerConnections::script();
}
