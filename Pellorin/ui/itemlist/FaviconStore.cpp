// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FaviconStore.h"

#include "platform/core/Settings.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

const SettingKey<QString> serviceURLKey{"faviconServiceURL", QStringLiteral("https://www.google.com")};

} // namespace

FaviconStore::FaviconStore(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

FaviconStore &FaviconStore::shared()
{
    static FaviconStore *store = new FaviconStore;
    return *store;
}

QUrl FaviconStore::requestURL(const QString &domain)
{
    QUrl base(Settings::shared().get(serviceURLKey), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QUrl url = base;
    url.setPath(QStringLiteral("/s2/favicons"));
    // A stored domain comes from saved pages and sync peers: it may hold "&" or "#".
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("domain"), domain);
    query.addQueryItem(QStringLiteral("sz"), QString::number(iconPixels));
    url.setQuery(query);
    url.setFragment({});
    return url;
}

QPixmap FaviconStore::icon(const QString &domain)
{
    const auto found = m_cache.constFind(domain);
    if (found != m_cache.cend())
        return *found;
    load(domain);
    return {};
}

void FaviconStore::load(const QString &domain)
{
    if (m_isCatchingUp() || domain.isEmpty() || m_cache.contains(domain) || m_inflight.contains(domain))
        return;
    const QUrl url = requestURL(domain);
    if (!url.isValid())
        return;
    m_inflight.insert(domain);
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > replyByteLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, domain] {
        reply->deleteLater();
        m_inflight.remove(domain);
        // No answer at all (refused, cut off, or aborted as too large) leaves the placeholder.
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
            || reply->error() == QNetworkReply::OperationCanceledError)
            return;
        // The status is not looked at: any body that is an image is the icon.
        const QByteArray body = reply->read(replyByteLimit + 1);
        if (body.size() > replyByteLimit)
            return;
        QBuffer buffer;
        buffer.setData(body);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(16); // megabytes; a 64-pixel icon needs a tiny fraction
        const QImage image = reader.read();
        if (image.isNull())
            return;
        m_cache.insert(domain, QPixmap::fromImage(image));
        emit versionChanged(++m_version);
    });
}
