// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QNetworkCookie>
#include <QPair>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class UnreachableHosts;

// The one way the capture fetches a resource outside the page: a GET that
// carries only the headers we give it (no cookie jar: the Cookie header is
// chosen per hop from the capture's cookie snapshot), follows redirects
// itself so each hop passes the address rule again, streams the body and
// stops at the size cap, and never outlives its deadline.
namespace CaptureResourceFetch {

// The largest body any capture fetch accepts: 40 MiB; exactly this passes.
inline constexpr qint64 maximumBodyBytes = 41'943'040;

// The Cookie header value for `url`, fetched for the page at `pageURL`, from
// `cookies` in list order: secure-only cookies only for https, unexpired,
// domain-matched (leading and trailing dots ignored) and path-prefixed. As a
// browser sends them with a page's subresource requests, "Strict", "Lax" and
// unmarked cookies go only to the page's own site (same scheme, same
// registrable domain); "None" cookies go anywhere, if they are secure.
// Nothing when none applies or the URL has no host.
std::optional<QString> cookieHeader(const QUrl &url, const QList<QNetworkCookie> &cookies, const QUrl &pageURL);

// Whether a fetch made for the page at `pageURL` may go to `target`, judged
// by the text of the addresses alone: only http/https with a host, and never
// to a host LocalNetwork::isLocalHost() names unless the page itself is on one.
bool isPermittedTarget(const QUrl &target, const QUrl &pageURL);

// The addresses a host name stands for; nothing when it does not resolve.
using Resolver = std::function<QCoro::Task<std::optional<QList<QHostAddress>>>(QString host)>;
// The system's resolver, giving up after `timeoutMs`.
QCoro::Task<std::optional<QList<QHostAddress>>> resolveHost(QString host, int timeoutMs = 10000);

struct Request {
    QUrl url;
    QUrl pageURL; // decides the address rule
    QByteArray accept;
    QByteArray referer;   // empty: none
    QByteArray userAgent; // empty: none
    QList<QNetworkCookie> cookies;
    int timeoutMs = 60000;
    qint64 maxBytes = maximumBodyBytes;
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    // A name lookup gives up after this long, within the request's own bound.
    int lookupTimeoutMs = 8000;
    // Empty: the system's resolver.
    Resolver resolve;
    // The capture's memory of failed hosts: a host in it is not asked, a
    // name is looked up once through it, and a host that fails joins it.
    std::shared_ptr<UnreachableHosts> hosts;
};

struct Response {
    int status = 0;
    QUrl url; // the final address after redirects
    QList<QPair<QByteArray, QByteArray>> headers;
    QString mimeType; // from Content-Type, without parameters
    QByteArray body;
};

struct Failure {
    enum Kind { Refused, TooLarge, Transport };
    Kind kind = Transport;
    QString message;
    qint64 size = 0; // TooLarge: the size known when the body was stopped
    // Transport: the host itself failed (no answer, refused, not found), not
    // the one resource; the key it is remembered under.
    QString unreachableKey;
};

// The address rule for one hop, by name as well as by text: a name is
// looked up and refused when any of its addresses is local, since the
// connection may use any of them. A page on a local host (by its text or by
// its addresses) may fetch from local hosts, as it could itself.
// `pageIsLocal` carries the page's answer from one hop to the next.
QCoro::Task<std::optional<Failure>> checkHop(QUrl target, QUrl pageURL, Resolver resolve,
                                             std::shared_ptr<std::optional<bool>> pageIsLocal);

// Every hop, the first and each redirect, passes checkHop() before it goes out.
QCoro::Task<Expected<Response, Failure>> get(QNetworkAccessManager *network, Request request);

} // namespace CaptureResourceFetch
