// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/engine/CaptureResourceFetch.h"

#include "Pellorin/capture/engine/UnreachableHosts.h"
#include "platform/core/LocalNetwork.h"
#include "platform/core/PublicSuffixList.h"
#include "platform/web/cdp/OneShot.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>


#include <algorithm>
#include <memory>

namespace CaptureResourceFetch {

std::optional<QString> cookieHeader(const QUrl &url, const QList<QNetworkCookie> &cookies, const QUrl &pageURL)
{
    const QString host = url.host().toLower();
    // A URL without a host can match no cookie domain.
    if (host.isEmpty())
        return std::nullopt;
    const QString path = url.path().isEmpty() ? QStringLiteral("/") : url.path();
    const bool secure = url.scheme().toLower() == QLatin1String("https");
    // Worked out once, since it depends on the two addresses and not on the cookie.
    const bool sameSite = PublicSuffixList::system().isSameSite(url, pageURL);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList pairs;
    for (const QNetworkCookie &cookie : cookies) {
        if (cookie.isSecure() && !secure)
            continue;
        // Unmarked counts as "Lax", and "None" without "Secure" is not honoured, as in the browser.
        const bool crossSiteAllowed = cookie.sameSitePolicy() == QNetworkCookie::SameSite::None && cookie.isSecure();
        if (!sameSite && !crossSiteAllowed)
            continue;
        // A session cookie carries no expiry date, so it must be let through before the dates are
        // compared.
        if (!cookie.isSessionCookie() && cookie.expirationDate() < now)
            continue;
        QString domain = cookie.domain().toLower();
        while (domain.startsWith(QLatin1Char('.')))
            domain.remove(0, 1);
        while (domain.endsWith(QLatin1Char('.')))
            domain.chop(1);
        // The dot put before the domain keeps the match on a label boundary: a cookie for
        // ".example.com" is reduced to "example.com" and goes to "img.example.com", but not to
        // "badexample.com". A cookie with no domain is dropped, because nothing ties it to a host.
        if (domain.isEmpty() || (host != domain && !host.endsWith(QLatin1Char('.') + domain)))
            continue;
        const QString cookiePath = cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path();
        if (!path.startsWith(cookiePath))
            continue;
        pairs.append(QString::fromUtf8(cookie.name()) + QLatin1Char('=') + QString::fromUtf8(cookie.value()));
    }
    // Nothing rather than an empty string, so that get() sends no Cookie header at all.
    if (pairs.isEmpty())
        return std::nullopt;
    return pairs.join(QStringLiteral("; "));
}

bool isPermittedTarget(const QUrl &target, const QUrl &pageURL)
{
    const QString scheme = target.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || target.host().isEmpty())
        return false;
    if (!LocalNetwork::isLocalHost(target.host()))
        return true;
    // Reached only for a local target. A page without a host does not count as local, so it gets
    // no access to local hosts.
    return !pageURL.host().isEmpty() && LocalNetwork::isLocalHost(pageURL.host());
}

// The lookup and the timer race, and both are bound to `receiver`. Whichever comes first schedules
// its deletion, which also cancels the other. A lookup error, an empty address list and a timeout
// all give the same empty result. `host` is taken by value because the coroutine may outlive the
// caller's string.
QCoro::Task<std::optional<QList<QHostAddress>>> resolveHost(QString host, int timeoutMs)
{
    OneShot<std::optional<QList<QHostAddress>>> found;
    // Deleted later, never from inside its own callback.
    auto *receiver = new QObject;
    QHostInfo::lookupHost(host, receiver, [found, receiver](const QHostInfo &info) mutable {
        receiver->deleteLater();
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
            found.resolve(std::nullopt);
        else
            found.resolve(info.addresses());
    });
    QTimer::singleShot(timeoutMs, receiver, [found, receiver]() mutable {
        receiver->deleteLater();
        found.resolve(std::nullopt);
    });
    co_return co_await found;
}

namespace {

// A name that does not resolve counts as not local, so a page whose own lookup fails is refused
// local targets. The reference parameters are sound because checkHop() awaits the call at once and
// its frame keeps both alive.
QCoro::Task<bool> resolvesLocally(const QString &host, const Resolver &resolve)
{
    const auto addresses = co_await resolve(host);
    if (!addresses)
        co_return false;
    for (const QHostAddress &address : *addresses) {
        if (LocalNetwork::isLocalHost(address.toString()))
            co_return true;
    }
    co_return false;
}

} // namespace

QCoro::Task<std::optional<Failure>> checkHop(QUrl target, QUrl pageURL, Resolver resolve,
                                             std::shared_ptr<std::optional<bool>> pageIsLocal)
{
    const auto refused = [] { return Failure{Failure::Refused, QStringLiteral("address not allowed"), 0}; };
    const QString scheme = target.scheme().toLower();
    const QString host = target.host();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || host.isEmpty())
        co_return refused();
    // The text is judged first, so a local name or address and any other address literal need no
    // lookup.
    bool local = LocalNetwork::isLocalHost(host);
    if (!local && !LocalNetwork::isAddressLiteral(host)) {
        const auto addresses = co_await resolve(host);
        if (!addresses)
            co_return Failure{Failure::Transport, QStringLiteral("Host %1 not found").arg(host), 0};
        // One local address among several is enough to make the target local.
        local = std::any_of(addresses->cbegin(), addresses->cend(),
                            [](const QHostAddress &address) { return LocalNetwork::isLocalHost(address.toString()); });
    }
    if (!local)
        co_return std::nullopt;
    // The page is looked up only once some hop has a local target, and the answer is kept for the
    // later hops. A page host that is an address literal is judged by its text alone.
    if (!*pageIsLocal) {
        const QString pageHost = pageURL.host();
        *pageIsLocal = !pageHost.isEmpty()
            && (LocalNetwork::isLocalHost(pageHost) || (!LocalNetwork::isAddressLiteral(pageHost) && co_await resolvesLocally(pageHost, resolve)));
    }
    if (**pageIsLocal)
        co_return std::nullopt;
    co_return refused();
}

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The first request to an origin in a capture: whatever way it ends, the
// requests waiting on it are let go.
struct FirstTry {
    FirstTry(std::shared_ptr<UnreachableHosts> memory, QUrl address)
        : hosts(std::move(memory))
        , url(std::move(address))
    {
    }
    // Covers the ways out that report nothing themselves, such as a coroutine destroyed while it
    // waits. Without it the requests held back by admit() could wait on an attempt that no longer
    // exists.
    ~FirstTry() { settle(true); }
    // A copy would have its own `open` flag and settle the same attempt twice, so the object is
    // shared by pointer instead.
    FirstTry(const FirstTry &) = delete;
    FirstTry &operator=(const FirstTry &) = delete;
    void settle(bool answered)
    {
        // Only the first outcome counts: once the headers have settled the attempt as answered, a
        // later failure or the destructor changes nothing.
        if (std::exchange(open, false))
            hosts->settle(url, answered);
    }
    std::shared_ptr<UnreachableHosts> hosts;
    QUrl url;
    bool open = true;
};

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const
    {
        if (reply) {
            // Disconnecting comes first because abort() emits finished(), and the handlers must
            // not run while get() is leaving the hop. deleteLater() is used since the reply may
            // still be in use further up the event loop.
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
    }
};

} // namespace

// Each turn of the loop is one hop: consult the failure memory, check the address, wait for
// admission, send, then return or follow the redirect. `request` is held by value across the
// suspensions, but `network` is a plain pointer and must outlive the task.
QCoro::Task<Expected<Response, Failure>> get(QNetworkAccessManager *network, Request request)
{
    QUrl url = request.url;
    // Shared by all hops, so the page's own locality is settled at most once per fetch.
    auto pageIsLocal = std::make_shared<std::optional<bool>>();
    const std::shared_ptr<UnreachableHosts> hosts = request.hosts;
    // Hops 0 to 10 make eleven requests at most, that is ten redirects followed; an eleventh
    // redirect ends the loop.
    for (int hop = 0; hop <= 10; ++hop) {
        if (hosts) {
            if (const QString failed = hosts->failedKey(url); !failed.isEmpty())
                co_return unexpected(Failure{Failure::Transport,
                                             QStringLiteral("%1 failed earlier in this capture (%2)").arg(failed, hosts->reason(failed)),
                                             0, failed});
        }
        // remainingTime() is -1 for a deadline that never expires, hence the test for a negative
        // value. With the defaults of 60000 and 8000 ms and 5000 ms left, the lookup gets 5000 ms;
        // with no deadline it gets 8000.
        const qint64 left = request.deadline.remainingTime();
        const int bound = std::min(request.timeoutMs, request.lookupTimeoutMs);
        const int lookupTimeout = left < 0 ? bound : int(std::min<qint64>(bound, left));
        Resolver resolve = request.resolve;
        // A resolver given in the request wins over the capture's memory, and the system lookup is
        // used only when there is neither.
        if (!resolve && hosts) {
            resolve = [hosts, lookupTimeout](QString host) { return hosts->resolve(std::move(host), lookupTimeout); };
        } else if (!resolve) {
            resolve = [lookupTimeout](QString host) { return resolveHost(std::move(host), lookupTimeout); };
        }
        if (auto refused = co_await checkHop(url, request.pageURL, resolve, pageIsLocal)) {
            // From checkHop() a Transport failure means that the name gave no address, so the host
            // as a whole is remembered. A refusal is a matter of the address rule and is not
            // recorded as a host failure.
            if (refused->kind == Failure::Transport && hosts) {
                hosts->addHost(url.host(), refused->message);
                refused->unreachableKey = UnreachableHosts::key(url.host());
            }
            co_return unexpected(*refused);
        }
        // Read again because the lookup may have used up part of the time.
        const qint64 remaining = request.deadline.remainingTime();
        if (remaining == 0)
            co_return unexpected(Failure{Failure::Transport, QStringLiteral("The capture's time is up"), 0});
        const int timeout = remaining < 0 ? request.timeoutMs : int(std::min<qint64>(request.timeoutMs, remaining));
        std::shared_ptr<FirstTry> firstTry;
        if (hosts) {
            const UnreachableHosts::Admission admission = co_await hosts->admit(url);
            // The first attempt at this origin failed while this request waited, so its recorded
            // reason is reported and nothing is sent.
            if (admission == UnreachableHosts::Admission::failed) {
                const QString failed = hosts->failedKey(url);
                co_return unexpected(Failure{Failure::Transport,
                                             QStringLiteral("%1 failed earlier in this capture (%2)").arg(failed, hosts->reason(failed)),
                                             0, failed});
            }
            if (admission == UnreachableHosts::Admission::firstTry)
                firstTry = std::make_shared<FirstTry>(hosts, url);
        }

        QNetworkRequest networkRequest(url);
        // Redirects followed by Qt itself would reach the next address without passing checkHop().
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Cookies come only from the request's snapshot: none are added from the manager's jar,
        // and one set by a redirect is not stored or sent on the next hop.
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        networkRequest.setRawHeader("Accept", request.accept.isEmpty() ? QByteArrayLiteral("*/*") : request.accept);
        if (!request.referer.isEmpty())
            networkRequest.setRawHeader("Referer", request.referer);
        if (!request.userAgent.isEmpty())
            networkRequest.setRawHeader("User-Agent", request.userAgent);
        // Chosen again for each hop, so cookies meant for the first host do not follow a redirect
        // to another.
        if (const auto cookies = cookieHeader(url, request.cookies, request.pageURL))
            networkRequest.setRawHeader("Cookie", cookies->toUtf8());

        std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network->get(networkRequest));
        QNetworkReply *raw = reply.get();
        auto body = std::make_shared<QByteArray>();
        auto tooLarge = std::make_shared<qint64>(-1);
        auto timedOut = std::make_shared<bool>(false);
        const qint64 cap = request.maxBytes;
        // Runs on headers, on each arrival of data and once more after the end. With a cap of
        // 41943040, an announced length of 50000000 stops the transfer before the body is read;
        // without an announced length it stops when the collected bytes pass the cap. A redirect's
        // announced length is not judged, since its body is not wanted, but the bytes that do
        // arrive still count.
        auto stopIfTooLarge = [raw, body, tooLarge, cap] {
            if (*tooLarge >= 0)
                return;
            const qint64 announced = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!isRedirect(status) && announced > cap) {
                *tooLarge = announced;
            } else {
                body->append(raw->readAll());
                if (body->size() > cap)
                    *tooLarge = std::max<qint64>(announced, body->size());
            }
            // `tooLarge` is set before abort(), whose signals may call this again; the test at the
            // top then returns at once.
            if (*tooLarge >= 0) {
                body->clear();
                raw->abort();
            }
        };
        QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, stopIfTooLarge);
        if (firstTry) {
            // The host answered: the requests waiting on it go out together.
            QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [firstTry] { firstTry->settle(true); });
        }
        QObject::connect(raw, &QNetworkReply::readyRead, raw, stopIfTooLarge);
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, raw, [raw, timedOut] {
            *timedOut = true;
            raw->abort();
        });
        // Resumed from the event loop, never from inside the reply's own signal,
        // so that finishing this request can safely start or end others.
        OneShot<bool> finished;
        QObject::connect(raw, &QNetworkReply::finished, raw, [finished]() mutable { finished.resolve(true); }, Qt::QueuedConnection);
        timer.start(timeout);
        // A reply may have finished before the connection was made, and its signal would then
        // never reach us.
        if (raw->isFinished())
            finished.resolve(true);
        co_await finished;
        timer.stop();
        // Collects bytes that came in after the last readyRead; they count towards the cap too.
        if (*tooLarge < 0)
            stopIfTooLarge();
        // Tested before the timeout and the status, because stopping the body aborted the reply
        // and its error would otherwise describe our own abort.
        if (*tooLarge >= 0)
            co_return unexpected(Failure{Failure::TooLarge, QStringLiteral("response too large"), *tooLarge});
        const QVariant statusValue = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A host that never answered, or would not take the connection, fails
        // every other request of the capture the same way.
        const auto hostFailed = [&](const QString &message) {
            Failure failure{Failure::Transport, message, 0};
            // A valid status means that the host did answer, so a failure after it, such as a body
            // that times out, is not held against the host.
            if (hosts && !statusValue.isValid()) {
                const QNetworkReply::NetworkError error = raw->error();
                // A name that was not found rules out the whole host, while a refused or silent
                // connection rules out only this origin. Other errors leave the key empty and are
                // remembered nowhere.
                if (error == QNetworkReply::HostNotFoundError) {
                    hosts->addHost(url.host(), message);
                    failure.unreachableKey = UnreachableHosts::key(url.host());
                } else if (*timedOut || error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::TimeoutError
                           || error == QNetworkReply::TemporaryNetworkFailureError || error == QNetworkReply::NetworkSessionFailedError
                           || error == QNetworkReply::UnknownNetworkError) {
                    hosts->addOrigin(url, message);
                    failure.unreachableKey = UnreachableHosts::originKey(url);
                }
                // Comes after the failure is recorded, so that a waiting request that is turned
                // away can find its key and reason. An empty key settles as answered, and the
                // waiting requests make their own attempts.
                if (firstTry)
                    firstTry->settle(failure.unreachableKey.isEmpty());
            }
            return failure;
        };
        // Tested before the reply's own error, which after abort() would only say that the
        // operation was cancelled.
        if (*timedOut)
            co_return unexpected(hostFailed(QStringLiteral("The request timed out.")));
        if (!statusValue.isValid())
            co_return unexpected(hostFailed(raw->error() != QNetworkReply::NoError ? raw->errorString()
                                                                                   : QStringLiteral("The server returned a bad response.")));
        const int status = statusValue.toInt();
        const QByteArray location = raw->rawHeader("Location");
        // A redirect status without a Location has nowhere to go and is returned as an ordinary
        // response.
        if (isRedirect(status) && !location.isEmpty()) {
            // Location may be relative: "../z" seen from "/x/y" becomes "/z". The new address goes
            // through every check again at the top of the loop.
            url = url.resolved(QUrl::fromEncoded(location));
            continue;
        }
        Response response;
        // A 404 or 500 is a Response too, not a Failure, so callers must look at the status
        // themselves.
        response.status = status;
        response.url = url;
        response.headers = raw->rawHeaderPairs();
        // "text/html; charset=utf-8" becomes "text/html".
        response.mimeType = raw->header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed();
        if (response.mimeType.isEmpty()) {
            // No Content-Type: name the type by the address's extension, as a browser would guess it.
            const QMimeType guessed = QMimeDatabase().mimeTypeForFile(url.path(), QMimeDatabase::MatchExtension);
            // The default type only says that the extension is unknown, so the MIME type stays
            // empty in that case.
            if (guessed.isValid() && !guessed.isDefault())
                response.mimeType = guessed.name();
        }
        response.body = std::move(*body);
        co_return response;
    }
    co_return unexpected(Failure{Failure::Transport, QStringLiteral("Too many redirects."), 0});
}

} // namespace CaptureResourceFetch
