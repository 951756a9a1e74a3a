// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"

#include "Pellorin/capture/engine/CaptureViewSession.h"
#include "Pellorin/capture/engine/UnreachableHosts.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

namespace {

// Answers the page's requests for resources it could not load itself: one message body goes in,
// one JSON object comes out. responder() wraps handle(), which checks the address, the tracker
// lists and the capture's failed hosts before it reads cookies and starts the network request, so
// that a refusal costs neither. The small helpers here give failures and answers their common
// shape. Because handle() waits twice and the handler or the view may be gone afterwards, whatever
// it needs after a wait is copied, shared or reached through a guarded pointer.
QJsonObject failureReply(const QString &error)
{
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

// The page side remembers the host too, and stops asking the page's own network for it.
QJsonObject unreachableReply(const QString &error, const QString &key)
{
    QJsonObject reply = failureReply(error);
    // An empty key leaves the field out: the reply is then the plain failure and names no host to
    // remember.
    if (!key.isEmpty())
        reply.insert(QStringLiteral("unreachable"), key);
    return reply;
}

// Header names lower-cased: the page-side wrapper looks them up that way.
QJsonObject successReply(const CaptureResourceFetch::Response &response, const QString &requestedURL)
{
    QJsonObject headers;
    // Names that differ only in letter case fall together, and a repeated header keeps its last
    // value, since insert() replaces the earlier one.
    for (const auto &[name, value] : response.headers)
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    // After the loop, so that the server's own content type wins over the detected one; the lookup
    // works because the names are already lower-cased.
    if (!headers.contains(QStringLiteral("content-type")) && !response.mimeType.isEmpty())
        headers.insert(QStringLiteral("content-type"), response.mimeType);
    // "ok" says that there is an answer, not that its status is a good one; the status is passed
    // on unjudged. The body travels as base64 because a JSON string cannot hold arbitrary bytes.
    return QJsonObject{
        {QStringLiteral("ok"), true},
        {QStringLiteral("status"), response.status},
        {QStringLiteral("url"), response.url.isEmpty() ? requestedURL : response.url.toString()},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("base64"), QString::fromLatin1(response.body.toBase64())},
    };
}

} // namespace

SingleFileNativeFetchHandler::SingleFileNativeFetchHandler(QObject *parent)
    : QObject(parent)
    , userAgent(CaptureViewSession::desktopUserAgent())
{
}

SingleFileNativeFetchHandler::~SingleFileNativeFetchHandler() = default;

// Made on first use and then kept. The caller gets a bare pointer; code that waits must hold a
// copy of m_session as well, as handle() does.
QNetworkAccessManager *SingleFileNativeFetchHandler::session()
{
    if (!m_session) {
        // Without a QObject parent: the shared pointer is the owner, and a parent would delete the
        // manager a second time.
        m_session = std::make_shared<QNetworkAccessManager>();
        // Requests carry only the Cookie header we choose; nothing is stored.
        m_session->setCookieJar(nullptr);
        m_session->setCache(nullptr);
    }
    return m_session.get();
}

const QStringList &SingleFileNativeFetchHandler::trackerHosts()
{
    // Tag managers, analytics and measurement, ad exchanges and servers,
    // sponsored content, verification, identity sync, session recording,
    // monitoring and consent platforms.
    static const QStringList hosts{
        QStringLiteral("googletagmanager.com"), QStringLiteral("google-analytics.com"), QStringLiteral("googlesyndication.com"),
        QStringLiteral("doubleclick.net"), QStringLiteral("googleadservices.com"), QStringLiteral("adservice.google.com"),
        QStringLiteral("scorecardresearch.com"), QStringLiteral("quantserve.com"), QStringLiteral("chartbeat.com"),
        QStringLiteral("hotjar.com"), QStringLiteral("mouseflow.com"), QStringLiteral("fullstory.com"),
        QStringLiteral("clarity.ms"), QStringLiteral("segment.io"), QStringLiteral("mixpanel.com"),
        QStringLiteral("amplitude.com"), QStringLiteral("heap.io"), QStringLiteral("newrelic.com"),
        QStringLiteral("nr-data.net"), QStringLiteral("sentry.io"), QStringLiteral("bugsnag.com"),
        QStringLiteral("adnxs.com"), QStringLiteral("rubiconproject.com"), QStringLiteral("pubmatic.com"),
        QStringLiteral("openx.net"), QStringLiteral("casalemedia.com"), QStringLiteral("criteo.com"),
        QStringLiteral("criteo.net"), QStringLiteral("taboola.com"), QStringLiteral("outbrain.com"),
        QStringLiteral("moatads.com"), QStringLiteral("doubleverify.com"), QStringLiteral("adsafeprotected.com"),
        QStringLiteral("bluekai.com"), QStringLiteral("demdex.net"), QStringLiteral("krxd.net"),
        QStringLiteral("rlcdn.com"), QStringLiteral("adsrvr.org"), QStringLiteral("bidswitch.net"),
        QStringLiteral("smartadserver.com"), QStringLiteral("yieldlab.net"), QStringLiteral("teads.tv"),
        QStringLiteral("connect.facebook.net"), QStringLiteral("omtrdc.net"), QStringLiteral("parsely.com"),
        QStringLiteral("cookielaw.org"), QStringLiteral("onetrust.com"), QStringLiteral("cookiebot.com"),
        QStringLiteral("consensu.org"), QStringLiteral("trustarc.com"), QStringLiteral("usercentrics.eu"),
        QStringLiteral("sourcepoint.com"), QStringLiteral("privacy-mgmt.com"), QStringLiteral("didomi.io"),
    };
    return hosts;
}

// isTrackerURL() walks this list after trackerHosts(), so entries found in both, such as
// criteo.com, change nothing there.
const QStringList &SingleFileNativeFetchHandler::advertisingHosts()
{
    static const QStringList hosts{
        QStringLiteral("amazon-adsystem.com"), QStringLiteral("media.net"),        QStringLiteral("adform.net"),
        QStringLiteral("serving-sys.com"),     QStringLiteral("adition.com"),      QStringLiteral("3lift.com"),
        QStringLiteral("images.taboola.com"),  QStringLiteral("doubleclick.net"),  QStringLiteral("criteo.com"),
    };
    return hosts;
}

bool SingleFileNativeFetchHandler::isTrackerURL(const QUrl &url)
{
    QString host = url.host().toLower();
    // A name may be written with the closing dot of the DNS root: "criteo.com." is the same host
    // as "criteo.com".
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    // Returns before the path rules, so an address without a host is not a tracker, whatever its
    // path.
    if (host.isEmpty())
        return false;
    // The listed host or one below it: "socialmedia.net" is not "media.net".
    for (const QStringList *list : {&trackerHosts(), &advertisingHosts()}) {
        for (const QString &entry : *list) {
            if (host == entry || host.endsWith(QLatin1Char('.') + entry))
                return true;
        }
    }
    // These rules hold on any host, but only at the start of the path: "/track/a.gif" matches,
    // "/img/track/a.gif" does not. "/pixel" has no closing slash, so "/pixel.gif" matches too.
    const QString path = url.path().toLower();
    return path.startsWith(QLatin1String("/track/")) || path.startsWith(QLatin1String("/imp/"))
        || path.startsWith(QLatin1String("/pixel"));
}

OffscreenPage::ReplyHandler SingleFileNativeFetchHandler::responder()
{
    // The callback may be kept longer than the handler lives, so it holds a guarded pointer and
    // not "this".
    QPointer<SingleFileNativeFetchHandler> self = this;
    return [self](QJsonValue body) -> QCoro::Task<Expected<QJsonValue, QString>> {
        // Sent as a value and not as the error of the Expected, so the page gets the same {ok:
        // false} shape as for other failures. The captures belong to the lambda and not to the
        // coroutine's frame, which is why self is read only before the wait.
        if (!self)
            co_return QJsonValue(failureReply(QStringLiteral("handler released")));
        co_return QJsonValue(co_await self->handle(std::move(body)));
    };
}

QCoro::Task<QJsonObject> SingleFileNativeFetchHandler::handle(QJsonValue body)
{
    const auto failure = failureReply;
    const QJsonObject request = body.toObject();
    const QJsonValue urlValue = request.value(QStringLiteral("url"));
    // Strict mode refuses a malformed address where the tolerant mode would try to repair it.
    const QUrl url(urlValue.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A body that is not an object ends here as well: toObject() makes it empty, and its "url" is
    // then no string. Schemes such as data, blob and file are turned away.
    if (!urlValue.isString() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        co_return failure(QStringLiteral("invalid url"));
    const QJsonValue referrerValue = request.value(QStringLiteral("referrer"));
    const QString accept = request.value(QStringLiteral("accept")).toString();
    const QString reason = request.value(QStringLiteral("reason")).toString();
    // This refusal carries no "unreachable" key: the host is skipped by rule and has not failed.
    if (isTrackerURL(url))
        co_return failure(QStringLiteral("tracker host skipped"));
    // Before the cookie snapshot, which costs a round trip to the browser for each of a dead host's resources.
    const std::shared_ptr<UnreachableHosts> hosts = unreachableHosts ? unreachableHosts() : nullptr;
    // The shared pointer keeps the capture's memory alive through the waits below, even if the
    // capture drops it meanwhile.
    if (hosts) {
        if (const QString failed = hosts->failedKey(url); !failed.isEmpty())
            co_return unreachableReply(QStringLiteral("%1 failed earlier in this capture (%2)").arg(failed, hosts->reason(failed)), failed);
    }

    QPointer<SingleFileNativeFetchHandler> self = this;
    QPointer<OffscreenPage> view = webView;
    CaptureResourceFetch::Request fetch;
    fetch.url = url;
    fetch.accept = accept.isEmpty() ? QByteArrayLiteral("*/*") : accept.toUtf8();
    // An empty or relative referrer has no scheme and is left out; a usable one is sent exactly as
    // the page wrote it.
    if (referrerValue.isString()) {
        const QUrl referrer(referrerValue.toString());
        if (referrer.isValid() && !referrer.scheme().isEmpty())
            fetch.referer = referrerValue.toString().toUtf8();
    }
    fetch.pageURL = pageURL;
    // Without a view the request still goes out, but with no cookies and without the handler's
    // user agent.
    if (view) {
        fetch.userAgent = userAgent.toUtf8();
        // Read before the wait for the cookies, since the view may be gone after it.
        if (fetch.pageURL.isEmpty())
            fetch.pageURL = view->url();
        // If the cookies cannot be read, the fetch goes on without them.
        if (auto cookies = co_await view->cookies())
            fetch.cookies = *cookies;
    }
    // The handler may have been destroyed during the wait; the members read below would then be
    // gone.
    if (!self)
        co_return failure(QStringLiteral("handler released"));
    // The effective bound of a native fetch: the request itself allows 60 s, its session 40 s.
    fetch.timeoutMs = 40000;
    // Copied while the handler is known to live. After the next wait it is reached only through
    // self, in report().
    fetch.maxBytes = maxBodyBytes;
    fetch.deadline = deadline;
    fetch.resolve = resolve;
    fetch.hosts = hosts;
    // The session lives until this request has its answer, even if the handler goes first.
    session();
    const std::shared_ptr<QNetworkAccessManager> network = m_session;
    const auto result = co_await CaptureResourceFetch::get(network.get(), fetch);
    // If the handler is gone, the event line is dropped, but the reply is still returned.
    const auto report = [self](const QString &line) {
        if (self && self->onEvent)
            self->onEvent(line);
    };
    if (!result) {
        const auto &error = result.error();
        // The host did answer, so the reply names no unreachable key. The size is divided as an
        // integer: 67500000 bytes show as 64 MB.
        if (error.kind == CaptureResourceFetch::Failure::TooLarge) {
            report(QStringLiteral("Native fetch refused %1: %2 MB exceeds cap").arg(url.fileName()).arg(error.size / (1024 * 1024)));
            co_return failure(QStringLiteral("response too large"));
        }
        // Only a transport failure is logged; other kinds are still answered below with their own
        // message. All texts go into one arg() call, because a "%20" in the address would be taken
        // for a place marker by a later one.
        if (error.kind == CaptureResourceFetch::Failure::Transport)
            report(QStringLiteral("Native fetch FAILED for %1: %2; page fetch: %3").arg(url.toString(), error.message, reason));
        co_return unreachableReply(error.message, error.unreachableKey);
    }
    // Logged whatever the status is. The numbers go in first; the address and the reason then
    // share one call, for the same reason as above.
    report(QStringLiteral("Native fetch %1 %2 B for %3 after page fetch failed (%4)")
             .arg(result->status)
             .arg(result->body.size())
             .arg(url.toString(), reason));
    co_return successReply(*result, urlValue.toString());
}
