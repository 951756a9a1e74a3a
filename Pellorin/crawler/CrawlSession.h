// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlClock.h"
#include "Pellorin/crawler/CrawlError.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

class CrawlHttpClient;
class QNetworkCookieJar;
struct CrawlConfiguration;

// What one request brought back. `finalURL` is the address after redirects.
struct CrawlResponse {
    QUrl requestedURL;
    QUrl finalURL;
    int statusCode = 0;
    QByteArray body;
    QByteArray contentType; // the header as sent, or empty
    QByteArray location; // the Location header of a redirect
    // Each address that answered with a redirect on the way, the requested
    // one first; empty when none did.
    QList<QUrl> redirectedFrom;
    bool truncated = false; // only the first RequestOptions::maxBodyBytes of the body
    bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
};

// The network session of one crawl run: pages, robots.txt files and assets
// all go through it. It keeps cookies only for its own lifetime, caches
// nothing, stores no credentials, and follows redirects to http and https
// addresses only. Every request carries the run's User-Agent and
// Accept-Language. It lives on one thread; its requests run on that thread's
// event loop.
class CrawlSession : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString userAgent;
        QString acceptLanguage; // empty: the first preferred language of the user, else "en"
        qint64 requestTimeoutMs = 30000; // no data for this long: timed out
        // A whole request, redirects included, never takes longer: a server
        // that trickles a byte now and then holds no worker beyond it.
        qint64 resourceTimeoutMs = 30000;
        qint64 retryDelayMs = 1000;
        // The run's wish, at most six: no more requests are open to one
        // host at once, as a browser would keep it.
        int maxConnectionsPerHost = 4;
        // Time-outs and retry delays run on this clock; none: the system's.
        std::shared_ptr<CrawlClock> clock;
    };
    struct RequestOptions {
        std::optional<QString> referer;
        qint64 timeoutMs = 0; // whole-request limit below the resource time-out; 0: none
        qint64 maxBodyBytes = 0; // 0: no limit
        // A body above maxBodyBytes ends the request but keeps its first
        // maxBodyBytes, marked `truncated`, instead of failing it.
        bool truncateAtLimit = false;
    };

    // A user agent for runs whose caller gives none: a current desktop browser's.
    static QString defaultUserAgent();

    explicit CrawlSession(Options options, QObject *parent = nullptr);
    CrawlSession();
    // The session of a crawl run with `configuration`.
    static Options optionsFor(const CrawlConfiguration &configuration, const QString &userAgent);
    ~CrawlSession() override;

    const Options &options() const { return m_options; }

    // One GET, the body read as it arrives. A body above maxBodyBytes (by its
    // Content-Length or as counted) ends the request with bodyTooLarge. The
    // address is a copy: the request outlives the statement that asked for it.
    QCoro::Task<Expected<CrawlResponse, CrawlError>> get(QUrl url, RequestOptions request);
    QCoro::Task<Expected<CrawlResponse, CrawlError>> get(const QUrl &url);

    // A page request with its bounded retry: a 5xx answer is asked again once
    // after the retry delay; a time-out or a lost connection (first, or on
    // that repeat) gets one last try after another delay; a request that ran
    // out of its whole time is not asked again. A body above
    // `maxBodyBytes` (0: no limit) fails with bodyTooLarge and is not retried.
    QCoro::Task<Expected<CrawlResponse, CrawlError>> fetch(QUrl url, qint64 maxBodyBytes = 0);

    // Cancels everything outstanding; later requests fail at once.
    void invalidate();
    bool isInvalidated() const { return m_invalidated; }

    static constexpr int maximumRedirects = 20;

private:
    QCoro::Task<Expected<CrawlResponse, CrawlError>> requestOnce(QUrl url, RequestOptions request, qint64 wholeMs);

    Options m_options;
    CrawlHttpClient *m_client;
    QNetworkCookieJar *m_cookies;
    bool m_invalidated = false;
};

// The rules a page response must pass: an HTTP status in 200-299.
std::optional<CrawlError> checkPageResponse(const CrawlResponse &response);
// The final address in normal form, or the requested address unchanged when
// it has none.
QUrl crawlFinalURL(const CrawlResponse &response);
// The Content-Type header lower-cased; the empty text when absent.
QString crawlContentType(const CrawlResponse &response);
// Empty, "text/html" or "application/xhtml" count as HTML.
bool isHTMLContentType(const QString &lowerCaseContentType);
