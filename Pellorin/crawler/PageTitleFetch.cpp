// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PageTitleFetch.h"

#include "CrawlTextDecoding.h"
#include "HTMLLinkExtractor.h"

#include "Pellorin/capture/pipeline/CaptureRequest.h"
#include "platform/core/WebURL.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

namespace {

constexpr int timeoutMs = 6000;
constexpr qint64 maximumBodyBytes = 2 * 1024 * 1024;

QNetworkAccessManager &network()
{
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        return m;
    }();
    return *manager;
}

bool acceptedContentType(const QString &lowered)
{
    return lowered.isEmpty() || lowered.contains(QLatin1String("text/html"))
        || lowered.contains(QLatin1String("application/xhtml"));
}

} // namespace

QCoro::Task<std::optional<QString>> fetchPageTitle(QUrl url, std::shared_ptr<bool> cancelled)
{
    // The form's normaliser lets any scheme through; nothing but the web is asked.
    if (!WebURL::isWebURL(url))
        co_return std::nullopt;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, CaptureOptions().effectiveUserAgent(url));
    // One look at one page: no connection is kept open to a site the user only typed.
    request.setRawHeader("Connection", "close");
    QPointer<QNetworkReply> reply = network().get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        // A page may not lead the request off the web (to a file, say).
        if (WebURL::isWebURL(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    auto wrongType = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, wrongType] {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return;
        if (!acceptedContentType(type)) {
            *wrongType = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumBodyBytes)
            reply->abort();
    });
    QTimer poll;
    if (cancelled) {
        // The caller's flag is looked at often enough that a superseded
        // request stops sending soon after it was given up.
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, reply, [reply, cancelled] {
            if (*cancelled)
                reply->abort();
        });
        poll.start();
    }
    co_await qCoro(reply.data()).waitForFinished();
    poll.stop();
    if (!reply)
        co_return std::nullopt;
    reply->deleteLater();
    if (*wrongType || reply->error() != QNetworkReply::NoError || (cancelled && *cancelled))
        co_return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        co_return std::nullopt;
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    if (!acceptedContentType(type))
        co_return std::nullopt;
    const QByteArray body = reply->readAll();
    if (body.size() > maximumBodyBytes)
        co_return std::nullopt;
    const std::optional<QString> text = decodeHTMLData(body, type);
    if (!text)
        co_return std::nullopt;
    const QUrl base = reply->url().isValid() ? reply->url() : url;
    auto parsed = HTMLLinkExtractor::parse(*text, base);
    if (!parsed)
        co_return std::nullopt;
    const QString title = (*parsed)->title.trimmed();
    if (title.isEmpty())
        co_return std::nullopt;
    co_return title;
}
