// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/PageTitleFetch.h"

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/StaticCrawlEngine.h"
#include "platform/core/LocalNetwork.h"
#include "platform/core/WebURL.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetwork.h>

namespace PageTitleFetch {

namespace {

// Loads one web page and gives its trimmed title, or nothing as soon as a check fails.
// fetchPageTitle sends the request over a shared session, and handlers on the reply judge
// redirects, headers and body size while the coroutine waits, reporting through a shared Reading.
// A refusal or a Cancellation aborts the reply, which ends the wait, and the checks that follow
// turn it into an empty answer. noRedirectIntoLocalNetwork builds the optional redirect check,
// which may look names up before a hop is followed.
QNetworkAccessManager &sharedNetwork()
{
    // One session for every title: connections to a host are reused while
    // the user types on.
    static QNetworkAccessManager *manager = [] {
        // Owned by the application object and destroyed with it, so nothing here deletes the
        // manager.
        auto *network = new QNetworkAccessManager(QCoreApplication::instance());
        // The default for requests that set no policy of their own; fetchPageTitle overrides it
        // when it is given a redirect check.
        network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return network;
    }();
    return *manager;
}

// A missing type passes, leaving the parser to find a title or not. Matching by substring lets
// parameters through, as in "text/html; charset=utf-8".
bool isAcceptedType(const QString &lowerCaseType)
{
    return lowerCaseType.isEmpty() || lowerCaseType.contains(u"text/html") || lowerCaseType.contains(u"application/xhtml");
}

// Shared by the reply's handlers and the waiting coroutine. A handler sets `refused` before it
// aborts, so the coroutine finds it set however soon the abort wakes it.
struct Reading {
    QByteArray body;
    bool refused = false;
};

} // namespace

void Cancellation::cancel()
{
    // Set before the abort, which may resume the waiting fetch at once; the fetch then already
    // sees itself cancelled. Without a reply attached, the flag alone stops a fetch that has yet
    // to start.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void Cancellation::attach(QNetworkReply *reply)
{
    m_reply = reply;
}

namespace {

constexpr int lookupTimeoutMs = 5000;

// Whether `host` is on this computer or the local network: by its text, or
// by any address its name stands for. A name that does not resolve counts
// as local: the fetch is not followed there.
QCoro::Task<bool> reachesLocalNetwork(QString host, CaptureResourceFetch::Resolver resolve)
{
    if (host.isEmpty() || LocalNetwork::isLocalHost(host))
        co_return true;
    // A literal that is not local needs no lookup: it is its own only address.
    if (LocalNetwork::isAddressLiteral(host))
        co_return false;
    const auto addresses = co_await resolve(host);
    if (!addresses)
        co_return true;
    // One local address among several public ones is enough, since the connection might go to any
    // of them.
    for (const QHostAddress &address : *addresses) {
        if (LocalNetwork::isLocalHost(address.toString()))
            co_return true;
    }
    co_return false;
}

} // namespace

RedirectCheck noRedirectIntoLocalNetwork(const QUrl &start, CaptureResourceFetch::Resolver resolve)
{
    // The parameters of reachesLocalNetwork are taken by value because its lookup suspends; this
    // default resolver likewise owns the host it hands on.
    if (!resolve)
        resolve = [](QString host) { return CaptureResourceFetch::resolveHost(std::move(host), lookupTimeoutMs); };
    // The start is judged once, at the first redirect that needs it.
    auto startIsLocal = std::make_shared<std::optional<bool>>();
    // The returned task reads these captures through the function object, which must therefore
    // outlive it. `startIsLocal` is behind a pointer so that copies of the function share one
    // answer; an empty optional means not yet judged.
    return [start, resolve, startIsLocal](QUrl next) -> QCoro::Task<bool> {
        const bool nextIsLocal = co_await reachesLocalNetwork(next.host(QUrl::FullyDecoded), resolve);
        if (!nextIsLocal)
            co_return true;
        if (!*startIsLocal)
            *startIsLocal = co_await reachesLocalNetwork(start.host(QUrl::FullyDecoded), resolve);
        if (!**startIsLocal)
            co_return false;
        co_return next.host(QUrl::FullyDecoded).compare(start.host(QUrl::FullyDecoded), Qt::CaseInsensitive) == 0
            && StaticCrawlEngine::isSameService(next, start);
    };
}

QCoro::Task<std::optional<QString>> fetchPageTitle(
    QUrl url, std::shared_ptr<Cancellation> cancellation, int timeout, RedirectCheck mayFollow)
{
    if (!WebURL::isWebURL(url) || url.host().isEmpty() || (cancellation && cancellation->isCancelled()))
        co_return std::nullopt;
    QNetworkRequest request(url);
    // Limits how long the transfer may stand still, not how long the whole fetch may take.
    request.setTransferTimeout(timeout);
    request.setHeader(QNetworkRequest::UserAgentHeader, CaptureOptions().effectiveUserAgent(url));
    // Under this policy the reply holds each redirect until redirectAllowed is emitted, which
    // gives an asynchronous check time to answer.
    if (mayFollow)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // `raw` serves to connect the handlers; the QPointer tells after a suspension whether the
    // reply still exists.
    QPointer<QNetworkReply> reply = sharedNetwork().get(request);
    QNetworkReply *raw = reply.data();
    if (cancellation)
        cancellation->attach(raw);
    auto reading = std::make_shared<Reading>();
    if (mayFollow) {
        // Judged before the next hop is asked for, as the shared policy would
        // judge it, and then by the caller.
        QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, reading, mayFollow](const QUrl &next) {
            const bool downgrade = raw->url().scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
            if (!WebURL::isWebURL(next) || next.host().isEmpty() || downgrade) {
                reading->refused = true;
                raw->abort();
                return;
            }
            // The next hop waits for the caller's answer, which may need a
            // name looked up.
            [](QPointer<QNetworkReply> reply, std::shared_ptr<Reading> reading, RedirectCheck mayFollow,
                QUrl next) -> QCoro::Task<> {
                // Everything used after this wait is a parameter, kept in the coroutine's own
                // frame; captures would die with the temporary lambda. `mayFollow` is held here
                // too, so its captures last until it answers.
                const bool allowed = co_await mayFollow(next);
                // The reply may have been deleted, cancelled or timed out during the lookup, and
                // then there is no redirect left to answer.
                if (!reply || reply->isFinished())
                    co_return;
                if (allowed) {
                    emit reply->redirectAllowed();
                    co_return;
                }
                reading->refused = true;
                reply->abort();
            }(QPointer<QNetworkReply>(raw), reading, mayFollow, next);
        });
    }
    // The type and size are judged on the headers, before the body is read.
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, reading] {
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect's headers do not describe the page. If no further hop follows, the status
        // check after the wait still rejects it.
        if (status >= 300 && status < 400)
            return;
        const QString type = QString::fromLatin1(raw->rawHeader("Content-Type")).toLower();
        // The length may be undeclared; the readyRead handler then enforces the limit by counting
        // what arrives.
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (status < 200 || status > 299 || !isAcceptedType(type)
            || (length.isValid() && length.toLongLong() > maxBodyBytes)) {
            reading->refused = true;
            raw->abort();
        }
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, reading] {
        reading->body += raw->readAll();
        // Exactly 2097152 bytes still pass; one more ends the transfer.
        if (reading->body.size() > maxBodyBytes) {
            reading->refused = true;
            raw->abort();
        }
    });
    co_await qCoro(raw).waitForFinished();
    if (!reply)
        co_return std::nullopt;
    // The fetch owns the reply. Deletion is deferred to the event loop, so `raw` stays usable
    // below, where nothing suspends any more.
    raw->deleteLater();
    if (reading->refused || raw->error() != QNetworkReply::NoError || (cancellation && cancellation->isCancelled()))
        co_return std::nullopt;
    // Takes what no readyRead delivered, which is why the size is checked once more.
    reading->body += raw->readAll();
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299 || reading->body.size() > maxBodyBytes)
        co_return std::nullopt;
    const QString type = QString::fromLatin1(raw->rawHeader("Content-Type")).toLower();
    if (!isAcceptedType(type))
        co_return std::nullopt;
    // The address after redirects, so that the parser resolves the page against where it really
    // came from.
    const QUrl final = raw->url().isValid() ? raw->url() : url;
    if (!WebURL::isWebURL(final))
        co_return std::nullopt;
    const auto text = decodeHTMLData(reading->body, type);
    if (!text)
        co_return std::nullopt;
    const auto page = HTMLLinkExtractor::parse(*text, final);
    if (!page)
        co_return std::nullopt;
    const QString title = (*page)->title.trimmed();
    if (title.isEmpty())
        co_return std::nullopt;
    co_return title;
}

} // namespace PageTitleFetch
