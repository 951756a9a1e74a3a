// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlAssetStore.h"

#include "Pellorin/crawler/CrawlSession.h"
#include "Pellorin/crawler/CrawlTextDecoding.h"
#include "Pellorin/crawler/CrawlWaitList.h"

#include <QSet>

struct CrawlAssetStore::Entry {
    bool done = false;
    bool stylesheetDownload = false;
    std::optional<StoredAsset> asset;
    // The addresses (keys) of the assets that the stored text refers to by
    // their local names.
    QStringList dependencies;
    CrawlWaitList waiters;
};

namespace {

QString keyOf(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QCoro::Task<std::optional<CrawlAssetStore::Result>> CrawlAssetStore::store(
    const QUrl &url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, const QUrl &referringURL)
{
    std::shared_ptr<Entry> entry = co_await lookUpOrDownload(url, kind, session, referringURL, false);
    if (!entry->asset)
        co_return std::nullopt;
    Result result;
    result.asset = *entry->asset;
    if (entry->dependencies.isEmpty())
        co_return result;
    // The references of references: waiting here holds up no download, so
    // a stylesheet that another page is still reading is waited for.
    QSet<QString> seen { keyOf(url) };
    QSet<QString> names { result.asset.name };
    QStringList pending = entry->dependencies;
    while (!pending.isEmpty()) {
        const QString key = pending.takeFirst();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        std::shared_ptr<Entry> dependency = m_cache.value(key);
        if (!dependency)
            continue;
        if (!dependency->done)
            co_await dependency->waiters.wait();
        if (!dependency->asset)
            continue;
        if (!names.contains(dependency->asset->name)) {
            names.insert(dependency->asset->name);
            result.nested.append(*dependency->asset);
        }
        pending.append(dependency->dependencies);
    }
    co_return result;
}

QCoro::Task<std::shared_ptr<CrawlAssetStore::Entry>> CrawlAssetStore::lookUpOrDownload(
    QUrl url, HTMLLinkExtractor::AssetKind kind, CrawlSession &session, QUrl referringURL, bool nested)
{
    const QString key = keyOf(url);
    if (auto it = m_cache.constFind(key); it != m_cache.constEnd()) {
        std::shared_ptr<Entry> entry = *it;
        if (!entry->done && !(nested && entry->stylesheetDownload))
            co_await entry->waiters.wait();
        co_return entry;
    }
    auto entry = std::make_shared<Entry>();
    entry->stylesheetDownload = kind == HTMLLinkExtractor::AssetKind::stylesheet;
    m_cache.insert(key, entry);
    co_await download(entry, url, kind, session, referringURL);
    entry->done = true;
    entry->waiters.resumeAll();
    co_return entry;
}

QCoro::Task<> CrawlAssetStore::download(std::shared_ptr<Entry> entry, QUrl url, HTMLLinkExtractor::AssetKind kind,
    CrawlSession &session, QUrl referringURL)
{
    CrawlSession::RequestOptions request;
    request.referer = crawlReferrerValue(url, referringURL);
    request.timeoutMs = requestTimeoutMs;
    request.maxBodyBytes = m_maxAssetBytes;
    const auto response = co_await session.get(url, request);
    if (!response || !response->isSuccess())
        co_return;

    StoredAsset asset { HTMLLinkExtractor::assetFileName(url), response->body, url.toString(QUrl::FullyEncoded) };
    if (kind != HTMLLinkExtractor::AssetKind::stylesheet) {
        entry->asset = std::move(asset);
        co_return;
    }
    // A sheet in a legacy encoding is read byte for byte as Latin-1 and
    // written back the same way: what is put in is plain ASCII, and every
    // other byte comes back as it was.
    const auto utf8 = decodeText(response->body, CrawlTextEncoding::utf8);
    const bool isUTF8 = utf8.has_value();
    const QString text = isUTF8 ? *utf8 : QString::fromLatin1(response->body);

    const QString ownKey = keyOf(url);
    QHash<QString, QString> recorded; // key -> local name
    for (const HTMLLinkExtractor::CSSReference &reference : HTMLLinkExtractor::cssReferences(text)) {
        const auto resolved = HTMLLinkExtractor::resolveAssetURL(reference.reference, url);
        if (!resolved)
            continue;
        const QString key = keyOf(*resolved);
        if (recorded.contains(key))
            continue;
        if (key == ownKey) {
            recorded.insert(key, asset.name);
            continue;
        }
        const auto childKind
            = reference.isImport ? HTMLLinkExtractor::AssetKind::stylesheet : HTMLLinkExtractor::AssetKind::image;
        std::shared_ptr<Entry> child = co_await lookUpOrDownload(*resolved, childKind, session, url, true);
        if (child->done && !child->asset)
            continue;
        // A stylesheet still being read elsewhere will lie under its own
        // name: names follow from addresses alone.
        recorded.insert(key, child->asset ? child->asset->name : HTMLLinkExtractor::assetFileName(*resolved));
        entry->dependencies.append(key);
    }
    const QString rewritten = HTMLLinkExtractor::rewriteCSS(text,
        [&](const HTMLLinkExtractor::CSSReference &reference) -> std::optional<QString> {
            const auto resolved = HTMLLinkExtractor::resolveAssetURL(reference.reference, url);
            if (!resolved)
                return std::nullopt;
            const auto name = recorded.constFind(keyOf(*resolved));
            if (name != recorded.constEnd())
                return *name;
            // Not obtained: the sheet now lies elsewhere, so a relative
            // reference would point at nothing.
            return resolved->toString(QUrl::FullyEncoded);
        });
    if (rewritten != text)
        asset.data = isUTF8 ? rewritten.toUtf8() : rewritten.toLatin1();
    entry->asset = std::move(asset);
}
