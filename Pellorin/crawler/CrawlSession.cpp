// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlSession.h"

#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlURL.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "platform/core/Log.h"

#include <qcoro/qcoronetwork.h>

namespace {

// The detail of a time-out that was the whole request's, not a silence.
const QString deadlineDetail = QStringLiteral("deadline");

bool isRetryable(const CrawlError &error)
{
    return (error.code == CrawlError::Code::timedOut && error.detail != deadlineDetail)
        || error.code == CrawlError::Code::connectionLost;
}

struct RequestState {
    QByteArray body;
    bool tooLarge = false;
    bool truncated = false;
    bool timedOut = false;
    bool pastDeadline = false;
    bool finished = false;
    qint64 lastActivityMs = 0;
};

// Ends the request when no data came for `idleMs` or its whole time ran out,
// by the session's clock. A request that ends first leaves this to wake once
// more and go.
QCoro::Task<> abortOnTimeOut(std::shared_ptr<CrawlClock> clock, QPointer<QNetworkReply> reply,
    std::shared_ptr<RequestState> state, qint64 idleMs, qint64 wholeDeadlineMs)
{
    for (;;) {
        const qint64 deadline = qMin(state->lastActivityMs + idleMs, wholeDeadlineMs);
        const qint64 now = clock->nowMs();
        if (now >= deadline) {
            if (!state->finished && reply && !reply->isFinished()) {
                state->timedOut = true;
                state->pastDeadline = now >= wholeDeadlineMs;
                reply->abort();
            }
            co_return;
        }
        co_await clock->sleep(deadline - now);
        if (state->finished || !reply)
            co_return;
    }
}

} // namespace

QString CrawlSession::defaultUserAgent()
{
    return QStringLiteral(
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36");
}

CrawlSession::CrawlSession(Options options, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_options(std::move(options))
{
    if (m_options.userAgent.isEmpty())
        m_options.userAgent = defaultUserAgent();
    if (!m_options.clock)
        m_options.clock = CrawlClock::system();
    if (m_options.acceptLanguage.isEmpty())
        m_options.acceptLanguage = QLocale::system().uiLanguages().value(0, QStringLiteral("en"));
    // Cookies live only as long as the run; nothing is cached or remembered.
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    m_manager->setCache(nullptr);
    m_manager->setStrictTransportSecurityEnabled(false);
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

CrawlSession::CrawlSession()
    : CrawlSession(Options())
{
}

CrawlSession::~CrawlSession()
{
    invalidate();
}

CrawlSession::Options CrawlSession::optionsFor(const CrawlConfiguration &configuration, const QString &userAgent)
{
    Options options;
    options.userAgent = userAgent;
    options.maxConnectionsPerHost = int(qBound(qint64(1), configuration.maxParallelDownloads, qint64(1 << 16)));
    return options;
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::get(QUrl url, RequestOptions request)
{
    // Redirects are followed here rather than by the network layer, which
    // can leave the headers of a redirect response mixed into the final one.
    const std::shared_ptr<CrawlClock> clock = m_options.clock;
    const qint64 wholeMs
        = request.timeoutMs > 0 ? qMin(request.timeoutMs, m_options.resourceTimeoutMs) : m_options.resourceTimeoutMs;
    const qint64 deadline = clock->nowMs() + wholeMs;
    QUrl current = url;
    QList<QUrl> redirectedFrom;
    for (int hop = 0;; ++hop) {
        auto response = co_await requestOnce(current, request, qMax<qint64>(deadline - clock->nowMs(), 1));
        if (!response) {
            if (response.error().code == CrawlError::Code::timedOut && response.error().detail == deadlineDetail)
                Log::warning(QStringLiteral("CrawlSession: %1 took more than %2 s in all; given up")
                                 .arg(Log::redactedURL(url))
                                 .arg(double(wholeMs) / 1000.0));
            else if (response.error().code == CrawlError::Code::bodyTooLarge)
                Log::warning(QStringLiteral("CrawlSession: %1 is larger than %2 bytes; refused")
                                 .arg(Log::redactedURL(url))
                                 .arg(request.maxBodyBytes));
            co_return response;
        }
        const int status = response->statusCode;
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        if (!redirect || response->location.isEmpty()) {
            response->requestedURL = url;
            response->redirectedFrom = redirectedFrom;
            co_return response;
        }
        redirectedFrom.append(current);
        if (hop >= maximumRedirects)
            co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("Too many redirects.")));
        const QUrl next = current.resolved(QUrl(QString::fromUtf8(response->location), QUrl::TolerantMode));
        const QString scheme = next.scheme().toLower();
        if (!next.isValid() || (scheme != u"http" && scheme != u"https") || next.host().isEmpty())
            co_return unexpected(CrawlError::of(CrawlError::Code::badServerResponse));
        current = next.adjusted(QUrl::RemoveFragment);
    }
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::requestOnce(
    QUrl url, RequestOptions request, qint64 wholeMs)
{
    if (m_invalidated)
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));

    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, m_options.userAgent);
    req.setRawHeader("Accept-Language", m_options.acceptLanguage.toUtf8());
    if (request.referer)
        req.setRawHeader("Referer", request.referer->toUtf8());
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QPointer<QNetworkReply> reply = m_manager->get(req);
    m_outstanding.insert(reply.data());

    const std::shared_ptr<CrawlClock> clock = m_options.clock;
    auto state = std::make_shared<RequestState>();
    state->lastActivityMs = clock->nowMs();
    const qint64 cap = request.maxBodyBytes;
    const bool truncate = request.truncateAtLimit && cap > 0;

    QNetworkReply *raw = reply.data();
    connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, state, cap, truncate] {
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (cap <= 0 || truncate || (status >= 300 && status < 400))
            return;
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            state->tooLarge = true;
            raw->abort();
        }
    });
    connect(raw, &QNetworkReply::readyRead, raw, [raw, state, cap, clock, truncate] {
        state->lastActivityMs = clock->nowMs();
        if (state->truncated)
            return;
        state->body += raw->readAll();
        if (truncate && state->body.size() >= cap) {
            state->body.truncate(cap);
            state->truncated = true;
            raw->abort();
            return;
        }
        if (cap > 0 && state->body.size() > cap) {
            state->tooLarge = true;
            state->body.clear();
            raw->abort();
        }
    });
    abortOnTimeOut(clock, reply, state, m_options.requestTimeoutMs, state->lastActivityMs + wholeMs);

    co_await qCoro(raw).waitForFinished();

    if (!reply) // the session went away under us
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));
    state->finished = true;
    m_outstanding.remove(raw);
    raw->deleteLater();
    if (!state->tooLarge && !state->truncated && raw->bytesAvailable() > 0)
        state->body += raw->readAll();
    if (truncate && state->body.size() > cap) {
        state->body.truncate(cap);
        state->truncated = true;
    }
    if (state->tooLarge || (cap > 0 && !truncate && state->body.size() > cap))
        co_return unexpected(CrawlError::of(CrawlError::Code::bodyTooLarge, QString::number(cap)));
    if (state->timedOut)
        co_return unexpected(CrawlError::of(CrawlError::Code::timedOut, state->pastDeadline ? deadlineDetail : QString()));

    const QNetworkReply::NetworkError error = state->truncated ? QNetworkReply::NoError : raw->error();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    switch (error) {
    case QNetworkReply::TimeoutError:
        co_return unexpected(CrawlError::of(CrawlError::Code::timedOut));
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        co_return unexpected(CrawlError::of(CrawlError::Code::connectionLost));
    case QNetworkReply::OperationCanceledError:
        co_return unexpected(CrawlError::of(CrawlError::Code::network, raw->errorString()));
    default:
        break;
    }
    if (!status.isValid()) {
        if (error == QNetworkReply::NoError || error == QNetworkReply::ProtocolFailure)
            co_return unexpected(CrawlError::of(CrawlError::Code::badServerResponse));
        co_return unexpected(CrawlError::of(CrawlError::Code::network, raw->errorString()));
    }
    CrawlResponse response;
    response.requestedURL = url;
    response.finalURL = raw->url().isValid() ? raw->url() : url;
    response.statusCode = status.toInt();
    response.body = std::move(state->body);
    response.contentType = raw->rawHeader("Content-Type");
    response.location = raw->rawHeader("Location");
    response.truncated = state->truncated;
    co_return response;
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::get(const QUrl &url)
{
    return get(url, RequestOptions());
}

QCoro::Task<Expected<CrawlResponse, CrawlError>> CrawlSession::fetch(QUrl url, qint64 maxBodyBytes)
{
    const qint64 delay = m_options.retryDelayMs;
    const std::shared_ptr<CrawlClock> clock = m_options.clock;
    QPointer<CrawlSession> self(this);
    RequestOptions request;
    request.maxBodyBytes = maxBodyBytes;
    auto first = co_await get(url, request);
    if (first && first->statusCode >= 500 && first->statusCode <= 599) {
        co_await clock->sleep(delay);
        if (!self)
            co_return first;
        auto second = co_await get(url, request);
        if (second || !isRetryable(second.error()))
            co_return second;
    } else if (first || !isRetryable(first.error())) {
        co_return first;
    }
    co_await clock->sleep(delay);
    if (!self)
        co_return unexpected(CrawlError::of(CrawlError::Code::network, tr("The crawl's session has ended.")));
    co_return co_await get(url, request);
}

void CrawlSession::invalidate()
{
    m_invalidated = true;
    const auto outstanding = m_outstanding;
    m_outstanding.clear();
    for (QNetworkReply *reply : outstanding)
        reply->abort();
}

std::optional<CrawlError> checkPageResponse(const CrawlResponse &response)
{
    if (!response.isSuccess())
        return CrawlError::http(response.statusCode);
    return std::nullopt;
}

QUrl crawlFinalURL(const CrawlResponse &response)
{
    const QUrl final = response.finalURL.isValid() ? response.finalURL : response.requestedURL;
    return normalizeCrawlURL(final).value_or(response.requestedURL);
}

QString crawlContentType(const CrawlResponse &response)
{
    return QString::fromLatin1(response.contentType).toLower();
}

bool isHTMLContentType(const QString &lowerCaseContentType)
{
    return lowerCaseContentType.isEmpty() || lowerCaseContentType.contains(u"text/html")
        || lowerCaseContentType.contains(u"application/xhtml");
}
