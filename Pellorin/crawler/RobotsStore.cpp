// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/RobotsStore.h"

#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"

QString RobotsStore::originKey(const QUrl &url)
{
    QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        scheme = QStringLiteral("https");
    QString key = scheme + u"://"_qs + url.host().toLower();
    if (url.port() != -1)
        key += u':' + QString::number(url.port());
    return key;
}

QCoro::Task<bool> RobotsStore::isAllowed(const QUrl &url, CrawlSession &session)
{
    if (url.host().isEmpty())
        co_return true;
    const QString key = originKey(url);
    const QString path = url.path(QUrl::FullyDecoded);
    auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        co_return cached->isAllowed(path);
    const RobotsRules rules = co_await fetchRules(QUrl(key), session);
    m_cache.insert(key, rules);
    co_return rules.isAllowed(path);
}

QCoro::Task<RobotsRules> RobotsStore::fetchRules(const QUrl &origin, CrawlSession &session)
{
    QUrl address = origin;
    address.setPath(QStringLiteral("/robots.txt"));
    if (!address.isValid() || address.host().isEmpty())
        co_return RobotsRules();
    const auto response = co_await session.get(address);
    if (!response || response->statusCode != 200)
        co_return RobotsRules();
    const auto text = decodeText(response->body, CrawlTextEncoding::utf8);
    if (!text)
        co_return RobotsRules();
    co_return RobotsRules::parse(*text);
}
