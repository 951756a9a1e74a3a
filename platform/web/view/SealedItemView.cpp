// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/SealedItemView.h"

#include "platform/web/view/ItemSchemeHandler.h"
#include "platform/web/view/OfflineRequestInterceptor.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebView.h"

#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// A second wall behind the engine switch: a page that finds no peer
// connection cannot even try. A frame made by script (about:blank) is reached
// through its element as well, before its own document-creation script may have run.
const char noPeerConnections[] = R"JS((function () {
  var names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
               'RTCRtpSender', 'RTCRtpReceiver', 'RTCSctpTransport', 'RTCDtlsTransport'];
  function strip(w) {
    if (!w) return;
    for (var i = 0; i < names.length; i++) {
      try { delete w[names[i]]; } catch (e) {}
      try { Object.defineProperty(w, names[i], { value: undefined, writable: false, configurable: false }); } catch (e) {}
    }
  }
  strip(window);
  function guard(proto, property) {
    var d = proto && Object.getOwnPropertyDescriptor(proto, property);
    if (!d || !d.get) return;
    var get = d.get;
    Object.defineProperty(proto, property, { configurable: false, enumerable: d.enumerable, get: function () {
      var value = get.call(this);
      try { strip(property === 'contentDocument' ? (value && value.defaultView) : value); } catch (e) {}
      return value;
    } });
  }
  guard(window.HTMLIFrameElement && HTMLIFrameElement.prototype, 'contentWindow');
  guard(window.HTMLIFrameElement && HTMLIFrameElement.prototype, 'contentDocument');
  guard(window.HTMLFrameElement && HTMLFrameElement.prototype, 'contentWindow');
  guard(window.HTMLObjectElement && HTMLObjectElement.prototype, 'contentWindow');
})();)JS";

} // namespace

SealedItemView::SealedItemView(WebView *view)
{
    QWebEngineProfile *profile = view->profile();
    m_handler = ItemSchemeHandler::forProfile(profile);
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
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    view->webPage()->scripts().insert(script);
}

void SealedItemView::show(const QString &itemID, const QString &rootFolder)
{
    if (m_handler)
        m_handler->setItem(itemID, rootFolder);
    if (m_interceptor)
        m_interceptor->setItem(itemID);
}

QString SealedItemView::noPeerConnectionsScript()
{
    return QString::fromLatin1(noPeerConnections);
}
