// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Whether a host reaches this computer or the local network. A page there can
// reach a router or a local service, so the program asks before it fetches
// such an address for anyone else: one rule for the link that arrives from
// another program and for every hop of a capture.
namespace LocalNetwork {

// A host name or address literal ("[::1]" or "::1"), read as the browser
// reads a host: "127.1", "2130706433", "0x7f.0.0.1" and "[::ffff:127.0.0.1]"
// all count. Local: "localhost" and ".localhost" or ".local" names; IPv4 this
// network (0/8), loopback, private, shared (100.64/10), link-local, multicast
// and broadcast; IPv6 unspecified, loopback, unique and site-local, link-local,
// multicast, and IPv4 addresses mapped into IPv6 by the IPv4 rule.
bool isLocalHost(const QString &host);

// The host as the browser reads an IPv4 address: one to four dot-separated
// numbers, each decimal, hexadecimal ("0x") or octal (a leading 0), the last
// filling the bytes the others leave. Nothing when the host is a name.
std::optional<quint32> browserIPv4(QString host);

// Whether the host is an address written out (IPv4 as the browser reads it,
// or IPv6), which a lookup cannot change.
bool isAddressLiteral(const QString &host);

} // namespace LocalNetwork
