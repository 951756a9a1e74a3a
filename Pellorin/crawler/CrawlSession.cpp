// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlSession.h"

#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlContentCoding.h"
#include "Pellorin/crawler/CrawlHttpClient.h"
#include "Pellorin/crawler/CrawlURL.h"

#include <QLocale>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>

#include "platform/core/Log.h"


namespace {

// Tells failures that may pass from those that would only repeat. A time-out from silence or a
// lost connection is worth another try; a time-out carrying the deadline detail has already used
// up the request's whole time.
bool isRetryable(const CrawlError &error)
{
    return (error.code == CrawlError::Code::timedOut && error.detail != CrawlHttpClient::deadlineDetail())
        || error.code == CrawlError::Code::connectionLost;
}

} // namespace

QString CrawlSession::defaultUserAgent()
{
    return QStringLiteral(
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36");
}

CrawlSession::CrawlSession(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    // Gaps are filled in the stored options themselves, so options() returns the values really in
    // use.
    if (m_options.userAgent.isEmpty())
        m_options.userAgent = defaultUserAgent();
    if (!m_options.clock)
        m_options.clock = CrawlClock::system();
    if (m_options.acceptLanguage.isEmpty())
        m_options.acceptLanguage = QLocale::system().uiLanguages().value(0, QStringLiteral("en"));
    // The wish is held between 1 and 6: 0 becomes 1, and 20 becomes 6.
    m_client = new CrawlHttpClient(m_options.clock, qBound(1, m_options.maxConnectionsPerHost, 6), this);
    // Cookies live only as long as the run; nothing is cached or remembered.
    m_cookies = new QNetworkCookieJar(this);
}

CrawlSession::CrawlSession()
    : CrawlSession(Options())
{
}

CrawlSession::~CrawlSession()
{
    // Runs while the client still exists: as a child object it is deleted only later, by the
    // QObject destructor.
    invalidate();
}

CrawlSession::Options CrawlSession::optionsFor(const CrawlConfiguration &configuration, const QString &userAgent)
{
    Options options;
    options.userAgent = userAgent;
    // Bounded before the cast, so that a huge 64-bit setting cannot wrap when narrowed to int. The
    // constructor then applies the tighter limit of six.
    options.maxConnectionsPerHost = int(qBound(qint64(1), configuration.maxParallelDownloads, qint64(1 << 16)));
    return options;
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::get(QUrl url, RequestOptions request)
{
    // Redirects are followed here rather than by the network layer, which
    // can leave the headers of a redirect response mixed into the final one.
    const std::shared_ptr<CrawlClock> clock = m_options.clock;
    // A request can shorten the session's limit but not extend it: with the default 30000, a
    // timeoutMs of 10000 gives 10000, while 60000 or 0 gives 30000.
    const qint64 wholeMs
        = request.timeoutMs > 0 ? qMin(request.timeoutMs, m_options.resourceTimeoutMs) : m_options.resourceTimeoutMs;
    const qint64 deadline = clock->nowMs() + wholeMs;
    QUrl current = url;
    QList<QUrl> redirectedFrom;
    // Each address asked, with the cookies it was asked with: a server may
    // send a page back to itself once to set a cookie, which is no loop.
    const auto cookieState = [this](const QUrl &address) {
        // Serves only to be compared: cookies a=1 and b=2 give "a=1;b=2;", and a new or changed
        // cookie gives another text.
        QByteArray state;
        for (const QNetworkCookie &each : m_cookies->cookiesForUrl(address))
            state += each.toRawForm(QNetworkCookie::NameAndValueOnly) + ';';
        return state;
    };
    QList<std::pair<QUrl, QByteArray>> asked;
    for (int hop = 0;; ++hop) {
        asked.append({ current, cookieState(current) });
        // Each hop gets what is left of the one deadline: after 12 of 30 seconds the next has 18.
        // The floor of 1 ms keeps the limit from reaching zero or below.
        auto response = co_await requestOnce(current, request, qMax<qint64>(deadline - clock->nowMs(), 1));
        if (!response) {
            // Only these three failures are logged here; others go to the caller without a log
            // line.
            if (response.error().code == CrawlError::Code::timedOut && response.error().detail == CrawlHttpClient::deadlineDetail())
                Log::warning(QStringLiteral("CrawlSession: %1 took more than %2 s in all; given up")
                                 .arg(Log::redactedURL(url))
                                 .arg(double(wholeMs) / 1000.0));
            else if (response.error().code == CrawlError::Code::bodyTooLarge)
                Log::warning(QStringLiteral("CrawlSession: %1 is larger than %2 bytes (as sent or decoded); refused")
                                 .arg(Log::redactedURL(url))
                                 .arg(request.maxBodyBytes));
            else if (response.error().code == CrawlError::Code::undecodableContent)
                Log::warning(QStringLiteral("CrawlSession: %1 came in a coding that could not be decoded (%2); not saved")
                                 .arg(Log::redactedURL(url), response.error().detail));
            co_return response;
        }
        const int status = response->statusCode;
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        // A redirect status without a Location leads nowhere and is handed back as an ordinary
        // answer, which checkPageResponse() then turns down as outside 200-299.
        if (!redirect || response->location.isEmpty()) {
            // requestOnce() entered the address of its own hop; the caller gets back the one it
            // asked for, while finalURL keeps the last hop.
            response->requestedURL = url;
            response->redirectedFrom = redirectedFrom;
            co_return response;
        }
        redirectedFrom.append(current);
        // `hop` starts at 0, so 20 redirects are followed and the 21st fails, after 21 requests.
        if (hop >= maximumRedirects) {
            Log::warning(QStringLiteral("CrawlSession: %1 redirected more than %2 times; given up")
                             .arg(Log::redactedURL(url))
                             .arg(maximumRedirects));
            co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("Too many redirects.")));
        }
        // Location may be relative: "b.html" sent from /docs/a.html leads to /docs/b.html.
        const QUrl next = current.resolved(QUrl(QString::fromUtf8(response->location), QUrl::TolerantMode));
        const QString scheme = next.scheme().toLower();
        if (!next.isValid() || (scheme != u"http" && scheme != u"https") || next.host().isEmpty())
            co_return unexpected(CrawlError::of(CrawlError::Code::badServerResponse));
        // The fragment is not part of an HTTP request, and left in place it would make the same
        // address look new to the loop check below.
        current = next.adjusted(QUrl::RemoveFragment);
        // A redirect back to an address already asked with the same cookies
        // leads round for ever: no later hop can end it.
        if (asked.contains(std::pair { current, cookieState(current) })) {
            Log::warning(QStringLiteral("CrawlSession: %1 redirects in a loop (back to %2); given up")
                             .arg(Log::redactedURL(url), Log::redactedURL(current)));
            co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("Too many redirects.")));
        }
    }
}

// Sends a single request and hands back a redirect as it came; get() decides whether to follow it.
// Cookies are added from the session's jar before sending and stored after the reply, so that each
// hop sees what the one before it set.
QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::requestOnce(
    QUrl url, RequestOptions request, qint64 wholeMs)
{
    if (m_invalidated)
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));

    CrawlHttpClient::Request http;
    http.url = url;
    http.idleMs = m_options.requestTimeoutMs;
    http.wholeMs = wholeMs;
    http.maxBodyBytes = request.maxBodyBytes;
    http.truncateAtLimit = request.truncateAtLimit;
    http.headers = {
        { "User-Agent", m_options.userAgent.toUtf8() },
        { "Accept", "*/*" },
        { "Accept-Language", m_options.acceptLanguage.toUtf8() },
        // Compressed bodies are several times fewer bytes on the wire; the
        // client decodes them, bounded by what they decode to.
        { "Accept-Encoding", CrawlContentCoding::acceptEncoding },
    };
    if (request.referer)
        http.headers.append({ "Referer", request.referer->toUtf8() });
    // The jar picks the cookies that fit this address; they go out as one header, such as "a=1;
    // b=2".
    const QList<QNetworkCookie> cookies = m_cookies->cookiesForUrl(url);
    if (!cookies.isEmpty()) {
        QByteArray cookie;
        for (const QNetworkCookie &each : cookies) {
            if (!cookie.isEmpty())
                cookie += "; ";
            cookie += each.toRawForm(QNetworkCookie::NameAndValueOnly);
        }
        http.headers.append({ "Cookie", cookie });
    }

    // The session can be destroyed while the request is awaited. `self` must be tested first,
    // because reading m_invalidated or any other member needs a living object.
    QPointer<CrawlSession> self(this);
    auto reply = co_await m_client->send(std::move(http));
    if (!self || m_invalidated) // the session went away or was ended under us
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));
    if (!reply) {
        co_return unexpected(reply.error());
    }
    // Stored whatever the status is, so that a redirect which sets a cookie changes the state
    // get() compares and is not taken for a loop.
    for (const QByteArray &line : std::as_const(reply->setCookies))
        m_cookies->setCookiesFromUrl(QNetworkCookie::parseCookies(line), url);

    CrawlResponse response;
    response.requestedURL = url;
    response.finalURL = url;
    response.statusCode = reply->statusCode;
    response.body = std::move(reply->body);
    response.contentType = std::move(reply->contentType);
    response.location = std::move(reply->location);
    response.truncated = reply->truncated;
    co_return response;
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::get(const QUrl &url)
{
    // A plain call and not a coroutine: the address is copied into the other overload's parameter
    // before this returns, so the caller's reference need not outlive the call.
    return get(url, RequestOptions());
}

// Makes at most three requests, for example a 503, a lost connection on the repeat, then a last
// try whose result is returned whatever it is.
QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::fetch(QUrl url, qint64 maxBodyBytes)
{
    // The delay and the clock are copied because they are used across waits during which the
    // session may go away.
    const qint64 delay = m_options.retryDelayMs;
    const std::shared_ptr<CrawlClock> clock = m_options.clock;
    QPointer<CrawlSession> self(this);
    RequestOptions request;
    request.maxBodyBytes = maxBodyBytes;
    auto first = co_await get(url, request);
    if (first && first->statusCode >= 500 && first->statusCode <= 599) {
        co_await clock->sleep(delay);
        // With the session gone no repeat is possible, so the 5xx answer already in hand is
        // returned.
        if (!self)
            co_return first;
        auto second = co_await get(url, request);
        // Any answer ends it here, even a second 5xx; only a retryable failure goes on to the last
        // try.
        if (second || !isRetryable(second.error()))
            co_return second;
    } else if (first || !isRetryable(first.error())) {
        co_return first;
    }
    // Reached from a retryable failure of the first request or of the repeat after a 5xx.
    co_await clock->sleep(delay);
    if (!self)
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));
    co_return co_await get(url, request);
}

void CrawlSession::invalidate()
{
    // Set before the client is closed, so that a request woken by the closing already finds the
    // session ended.
    m_invalidated = true;
    m_client->close();
}

std::optional<CrawlError> checkPageResponse(const CrawlResponse &response)
{
    // Redirect statuses fail as well: a 204 passes, while a 304 becomes an HTTP error.
    if (!response.isSuccess())
        return CrawlError::http(response.statusCode);
    return std::nullopt;
}

QUrl crawlFinalURL(const CrawlResponse &response)
{
    // An address that cannot be normalized falls back to the requested one, not to the final one.
    const QUrl final = response.finalURL.isValid() ? response.finalURL : response.requestedURL;
    return normalizeCrawlURL(final).value_or(response.requestedURL);
}

QString crawlContentType(const CrawlResponse &response)
{
    // Parameters such as a charset are kept, so the result is to be searched rather than compared
    // whole.
    return QString::fromLatin1(response.contentType).toLower();
}

bool isHTMLContentType(const QString &lowerCaseContentType)
{
    // Searched for as a part because parameters may follow, as in "text/html; charset=utf-8". The
    // search minds case, hence the lower-cased input. A missing header counts as HTML.
    return lowerCaseContentType.isEmpty() || lowerCaseContentType.contains(u"text/html")
        || lowerCaseContentType.contains(u"application/xhtml");
}
