// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// A document-creation script for pages that may run a saved page's own
// scripts (the on-screen viewers, the off-screen expansion of a compressed
// page): it removes WebRTC, the one way out that request rules never see.
namespace NoPeerConnections {

// A page that finds no peer connection cannot even try (on screen this stands
// behind the engine's own switch). A frame made by script (about:blank) is
// reached through its element as well, before its own script may have run.
inline QString script()
{
    return QStringLiteral(R"JS((function () {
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
})();)JS");
}


} // namespace NoPeerConnections
