// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/ItemScheme.h"

#include "platform/web/ItemURL.h"

#include <QByteArray>
#include <QWebEngineUrlScheme>

namespace ItemScheme {

namespace {

// No UDP leaves a view through WebRTC, whatever a saved page's scripts ask
// for: without a proxy that relays UDP, the engine sends none.
constexpr char webRTCPolicy[] = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";

void addEngineSwitch(const QByteArray &flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray key = flag.left(flag.indexOf('=') + 1);
    if (flags.contains(key))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    flags += flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace

void prepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    addEngineSwitch(QByteArray(webRTCPolicy));

    QWebEngineUrlScheme scheme(ItemURL::scheme().toLatin1());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure, so that pages written for https keep their APIs; same-origin
    // fetches of the item's own files work (CORS-enabled), and nothing more:
    // no service workers, no file: access, no view-source.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace ItemScheme
