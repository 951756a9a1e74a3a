// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlAssetStore.h"

#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "Pellorin/crawler/CrawlWaitList.h"

#include <QSet>

struct CrawlAssetStore::Entry {
    bool done = false;
    bool stylesheetDownload = false;
    std::optional<Result> result;
    CrawlWaitList waiters;
};

QCoro::Task<std::optional<CrawlAssetStore::Result>> CrawlAssetStore::store(
    const QUrl &url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, const QUrl &referringURL)
{
    return lookUpOrDownload(url, kind, session, referringURL, false);
}

QCoro::Task<std::optional<CrawlAssetStore::Result>> CrawlAssetStore::lookUpOrDownload(
    QUrl url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, QUrl referringURL, bool nested)
{
    const QString key = url.toString(QUrl::FullyEncoded);
    if (auto it = m_cache.constFind(key); it != m_cache.constEnd()) {
        std::shared_ptr<Entry> entry = *it;
        if (!entry->done) {
            // A stylesheet's own references never wait for another stylesheet
            // still in progress: two stylesheets referring to each other
            // would wait for ever. Such a reference stays remote.
            if (nested && entry->stylesheetDownload)
                co_return std::nullopt;
            co_await entry->waiters.wait();
        }
        // A copy: the task's promise moves from an lvalue handed to co_return.
        co_return std::optional<Result>(entry->result);
    }
    auto entry = std::make_shared<Entry>();
    entry->stylesheetDownload = kind == HTMLLinkExtractor::AssetKind::stylesheet;
    m_cache.insert(key, entry);
    entry->result = co_await download(url, kind, session, referringURL);
    entry->done = true;
    entry->waiters.resumeAll();
    co_return std::optional<Result>(entry->result);
}

QCoro::Task<std::optional<CrawlAssetStore::Result>> CrawlAssetStore::download(
    QUrl url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, QUrl referringURL)
{
    CrawlSession::RequestOptions request;
    request.referer = crawlReferrerValue(url, referringURL);
    request.timeoutMs = requestTimeoutMs;
    request.maxBodyBytes = m_maxAssetBytes;
    const auto response = co_await session.get(url, request);
    if (!response || !response->isSuccess())
        co_return std::nullopt;

    Result result;
    result.asset.name = HTMLLinkExtractor::assetFileName(url);
    result.asset.data = response->body;
    if (kind != HTMLLinkExtractor::AssetKind::stylesheet)
        co_return result;
    const auto text = decodeText(response->body, CrawlTextEncoding::utf8);
    if (!text)
        co_return result;

    const QString ownKey = url.toString(QUrl::FullyEncoded);
    QList<QUrl> references;
    auto matches = cssURLPattern().globalMatch(*text);
    while (matches.hasNext()) {
        if (auto resolved = HTMLLinkExtractor::resolveAssetURL(matches.next().captured(2), url))
            references.append(*resolved);
    }
    QHash<QUrl, QString> recorded;
    QSet<QString> nestedNames;
    auto addNested = [&](const StoredAsset &asset) {
        if (nestedNames.contains(asset.name))
            return;
        nestedNames.insert(asset.name);
        result.nested.append(asset);
    };
    for (const QUrl &reference : references) {
        if (reference.toString(QUrl::FullyEncoded) == ownKey || recorded.contains(reference))
            continue;
        auto stored = co_await lookUpOrDownload(reference, HTMLLinkExtractor::AssetKind::image, session, url, true);
        if (!stored)
            continue;
        recorded.insert(reference, stored->asset.name);
        addNested(stored->asset);
        // A stylesheet fetched earlier in its own right comes rewritten, and
        // its own references must lie beside it too.
        for (const StoredAsset &inner : stored->nested)
            addNested(inner);
    }
    if (recorded.isEmpty())
        co_return result;

    QString output;
    qsizetype position = 0;
    bool replaced = false;
    matches = cssURLPattern().globalMatch(*text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const auto resolved = HTMLLinkExtractor::resolveAssetURL(match.captured(2), url);
        if (!resolved)
            continue;
        auto name = recorded.constFind(*resolved);
        if (name == recorded.constEnd())
            continue;
        output += QStringView(*text).mid(position, match.capturedStart() - position);
        output += u"url(\""_qs + *name + u"\")"_qs;
        position = match.capturedEnd();
        replaced = true;
    }
    if (replaced) {
        output += QStringView(*text).mid(position);
        result.asset.data = output.toUtf8();
    }
    co_return result;
}
