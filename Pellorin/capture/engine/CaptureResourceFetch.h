// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkCookie>
#include <QPair>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

class QNetworkAccessManager;

// The one way the capture fetches a resource outside the page: a GET that
// carries only the headers we give it (no cookie jar: the Cookie header is
// chosen per hop from the capture's cookie snapshot), follows redirects
// itself so each hop passes the address rule again, streams the body and
// stops at the size cap, and never outlives its deadline.
namespace CaptureResourceFetch {

// The largest body any capture fetch accepts: 40 MiB; exactly this passes.
inline constexpr qint64 maximumBodyBytes = 41'943'040;

// The Cookie header value for `url` from `cookies`, in list order: secure-only
// cookies only for https, unexpired, domain-matched (leading and trailing dots
// ignored) and path-prefixed. Nothing when none applies or the URL has no host.
std::optional<QString> cookieHeader(const QUrl &url, const QList<QNetworkCookie> &cookies);

// Whether a fetch made for the page at `pageURL` may go to `target`: only
// http/https with a host, and never to loopback, link-local, private or
// unspecified addresses (or "localhost") unless the page itself is on such a host.
bool isPermittedTarget(const QUrl &target, const QUrl &pageURL);
// Whether `host` (a name or an address literal) stands for this machine or a private network.
bool isLocalHost(const QString &host);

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
};

QCoro::Task<Expected<Response, Failure>> get(QNetworkAccessManager *network, Request request);

} // namespace CaptureResourceFetch
