// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/RobotsStore.h"

#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "platform/core/Log.h"

// Answers whether a page may be fetched from its origin's robots.txt, keeping the parsed rules
// under a key of scheme, host and port. The first coroutine to ask for an origin fetches the file;
// those arriving meanwhile suspend on its wait list, then answer from the cache. A failed read
// gives empty rules, cached like others, so it is not tried again.
QString RobotsStore::originKey(const QUrl &url)
{
    QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        scheme = QStringLiteral("https");
    QString key = scheme + u"://"_qs + url.host().toLower();
    // A port written out stays in the key even when it is the scheme's default: under https,
    // host:443 and plain host are two entries.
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
    if (auto reading = m_reading.value(key))
        co_await reading->wait();
    auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        co_return cached->isAllowed(path);
    auto reading = std::make_shared<CrawlWaitList>();
    m_reading.insert(key, reading);
    const RobotsRules rules = co_await fetchRules(QUrl(key), session);
    // Stored before the waiters resume, since they look here next and would otherwise fetch again.
    m_cache.insert(key, rules);
    m_reading.remove(key);
    reading->resumeAll();
    co_return rules.isAllowed(path);
}

QCoro::Task<RobotsRules> RobotsStore::fetchRules(const QUrl &origin, CrawlSession &session)
{
    QUrl address = origin;
    address.setPath(QStringLiteral("/robots.txt"));
    if (!address.isValid() || address.host().isEmpty())
        co_return RobotsRules();
    CrawlSession::RequestOptions request;
    request.maxBodyBytes = maximumFileBytes;
    request.truncateAtLimit = true;
    const auto response = co_await session.get(address, request);
    if (!response || response->statusCode != 200)
        co_return RobotsRules();
    QByteArray body = response->body;
    // With no newline in the part read, lastIndexOf gives -1, so the body is cut to 0 bytes.
    if (response->truncated) {
        // The cut may fall inside a line, or inside a character.
        body.truncate(body.lastIndexOf('\n') + 1);
        Log::warning(QStringLiteral("RobotsStore: %1 is larger than %2 KiB; only its first %2 KiB are read")
                         .arg(Log::redactedURL(address))
                         .arg(maximumFileBytes / 1024));
    }
    const auto text = decodeText(body, CrawlTextEncoding::utf8);
    if (!text)
        co_return RobotsRules();
    co_return RobotsRules::parse(*text);
}
