// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// A request that arrived as "pellorin://capture?url=…&mode=…": the address to
// capture and how ("quickurl" at once, anything else through the quick-capture window).
struct CaptureURLRequest {
    QUrl url;
    QString mode;

    // Reads an opened URL. Another scheme or host, or no usable "url" item, is
    // logged and gives nothing. Only web addresses (http/https with a host) are
    // taken: the address will be fetched, and it comes from any program.
    static std::optional<CaptureURLRequest> parse(const QString &openedURL);

    // Whether the address reaches this computer or the local network, by the
    // rule the capture's fetches follow too (LocalNetwork::isLocalHost), read
    // as the browser reads a host: "127.1",
    // "2130706433", "0x7f.0.0.1" and "[::ffff:127.0.0.1]" all count. A page
    // there can reach a router or a local service, so a link from another
    // program to such an address is asked about before anything is fetched.
    static bool namesLocalNetwork(const QUrl &url);
    // The same of one address, as a name resolves to it.
    static bool isLocalNetworkAddress(const QHostAddress &address);

    // Tells `reply` (on `context`'s thread, unless `context` is gone) whether
    // the address reaches this computer or the local network, by its text or,
    // for a host name the text does not settle, by what the name resolves to:
    // a name in /etc/hosts or a DNS answer can lead to a router as well. A
    // name that does not resolve in `resolveTimeoutMs` reaches nothing, and
    // counts as not local.
    static void checkLocalNetwork(const QUrl &url, QObject *context, std::function<void(bool local)> reply,
                                  int resolveTimeoutMs = 5000);
};
