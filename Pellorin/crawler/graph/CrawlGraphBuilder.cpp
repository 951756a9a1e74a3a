// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CrawlGraphBuilder.h"

#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace CrawlGraphBuilder {

namespace {

// The suffix carries its own slash, so a link only matches when a whole path component is the
// snapshot's name: "../a/old-snapshot.html" does not end with it.
const QString snapshotName = QStringLiteral("snapshot.html");
const QString snapshotSuffix = QStringLiteral("/snapshot.html");

// PCRE2 with its JIT: a backtracking engine that recurses per character
// overflows the stack on large pages. Compiled once, on first use, safely
// from several threads.
const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern = [] {
        // Group 1 holds a double-quoted address and group 2 a single-quoted one; an unquoted href
        // is not matched. `[^>]*?` keeps the search for href inside one tag, and the `\b` after
        // the tag name keeps "<abbr" from passing for "<a".
        QRegularExpression re(QStringLiteral(R"RE(<(?:a|area)\b[^>]*?\bhref\s*=\s*(?:"([^"]*)"|'([^']*)'))RE"),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
        re.optimize();
        // A pattern that does not compile is logged once, here; outgoingLinks then finds no links
        // on any page, and the graph is built without edges from new scans.
        if (!re.isValid())
            Log::warning(QStringLiteral("CrawlGraphBuilder: link pattern does not compile: %1").arg(re.errorString()));
        return re;
    }();
    return pattern;
}

std::optional<QUrl> absoluteURL(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<QString> strictUTF8(const QByteArray &bytes)
{
    // Stateless makes a multi-byte character cut off at the end count as an error instead of being
    // held back for a next call that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

struct FileAttributes {
    qint64 size = 0;
    double mtime = 0;
};

// The size and modification time that tell whether a cached scan still holds; nullopt when the
// file cannot be examined. Seconds and nanoseconds become one double, which build compares for
// exact equality, so the sum must be formed the same way in every run.
std::optional<FileAttributes> attributesOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileAttributes{qint64(info.st_size), double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9};
}

// Reads a snapshot and collects its links, from the unpacked text when the file is a compressed
// snapshot and from the text as it stands otherwise. A file that does not open or is not valid
// UTF-8 gives an empty list.
QStringList scanPage(const QString &path, const CrawlPageRecord &record, const QSet<QString> &current,
                     const QHash<QString, QString> &urlIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto text = strictUTF8(file.readAll());
    if (!text)
        return {};
    if (auto inner = unpackCompressedSnapshot(*text))
        return outgoingLinks(*inner, record, current, urlIndex);
    return outgoingLinks(*text, record, current, urlIndex);
}

std::optional<LinkCache> readCache(const QString &path)
{
    auto data = readWholeFile(path);
    if (!data)
        return std::nullopt;
    return LinkCache::decode(*data);
}

// "/docs/guide/" gives "guide", "guide" gives itself, and "/" gives an empty string: the loop
// stops at one character, so the root slash stays.
QString lastPathComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString titleFromURL(const QString &urlText)
{
    const QUrl url(urlText, QUrl::StrictMode);
    if (urlText.isEmpty() || !url.isValid())
        return urlText;
    // The path is taken fully encoded so that it is split before it is decoded: an encoded slash
    // stays within its component, and decoding happens once. "/docs/My%20Page/" gives "My Page"; a
    // component that does not decode, such as "%E9", is shown as it is.
    const QString path = url.path(QUrl::FullyEncoded);
    if (!path.isEmpty() && path != QLatin1String("/")) {
        const QString component = lastPathComponent(path);
        return strictPercentDecoded(component).value_or(component);
    }
    const QString host = url.host();
    return host.isEmpty() ? urlText : host;
}

} // namespace

// Decodes all of the text or nothing: a broken escape, or bytes that are not UTF-8 once decoded,
// gives nullopt rather than a half-decoded name. The bytes are gathered first and read as UTF-8 at
// the end, since one character may span several escapes: "%C3%A9" becomes C3 A9, then "é". A plus
// sign stays a plus sign.
std::optional<QString> strictPercentDecoded(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QByteArray bytes;
    bytes.reserve(text.size());
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c != '%') {
            bytes.append(c);
            continue;
        }
        // Both hex digits must lie within the text: in "a%4" the sign is at 1 and 1 + 2 reaches
        // the size of 3, so the text is refused.
        if (i + 2 >= utf8.size())
            return std::nullopt;
        const int high = hexValue(QChar(utf8.at(i + 1)));
        const int low = hexValue(QChar(utf8.at(i + 2)));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    return strictUTF8(bytes);
}

// One malformed entry refuses the whole cache. That costs no data, only time: build starts from an
// empty cache and scans the pages again.
std::optional<LinkCache> LinkCache::decode(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A cache of another version is refused, so raising currentVersion is the way to discard old
    // results when the scan or the format changes.
    if (!version.isDouble() || version.toDouble() != double(currentVersion))
        return std::nullopt;
    const QJsonValue pages = root.value(QStringLiteral("pages"));
    if (!pages.isObject())
        return std::nullopt;
    LinkCache cache;
    const QJsonObject pageObject = pages.toObject();
    for (auto it = pageObject.begin(); it != pageObject.end(); ++it) {
        if (!it.value().isObject())
            return std::nullopt;
        const QJsonObject entry = it.value().toObject();
        const QJsonValue size = entry.value(QStringLiteral("fileSize"));
        const QJsonValue mtime = entry.value(QStringLiteral("mtime"));
        const QJsonValue outgoing = entry.value(QStringLiteral("outgoing"));
        // JSON numbers are doubles, so a size with a fraction, such as 10.5, has to be refused
        // before the cast would cut it to 10.
        if (!size.isDouble() || std::trunc(size.toDouble()) != size.toDouble() || !mtime.isDouble()
            || !outgoing.isArray())
            return std::nullopt;
        PageEntry page{qint64(size.toDouble()), mtime.toDouble(), {}};
        for (const QJsonValue &name : outgoing.toArray()) {
            if (!name.isString())
                return std::nullopt;
            page.outgoing.append(name.toString());
        }
        cache.pages.insert(it.key(), page);
    }
    return cache;
}

QByteArray LinkCache::encode() const
{
    QJsonObject pageObject;
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        pageObject.insert(it.key(), QJsonObject{{QStringLiteral("fileSize"), double(it->fileSize)},
                                                {QStringLiteral("mtime"), it->mtime},
                                                {QStringLiteral("outgoing"), QJsonArray::fromStringList(it->outgoing)}});
    }
    const QJsonObject root{{QStringLiteral("version"), currentVersion}, {QStringLiteral("pages"), pageObject}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Both fields are optional and others are ignored, but a present field of the wrong type, null
// included, refuses the whole file. Build then falls back to the page's address for both title and
// landing page.
std::optional<MinimalMeta> MinimalMeta::decode(const QByteArray &data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    MinimalMeta meta;
    if (root.contains(QStringLiteral("title"))) {
        const QJsonValue title = root.value(QStringLiteral("title"));
        if (!title.isString())
            return std::nullopt;
        meta.title = title.toString();
    }
    if (root.contains(QStringLiteral("isCrawlLandingPage"))) {
        const QJsonValue landing = root.value(QStringLiteral("isCrawlLandingPage"));
        if (!landing.isBool())
            return std::nullopt;
        meta.isCrawlLandingPage = landing.toBool();
    }
    return meta;
}

// Finds the crawl's other pages that a page links to, in two ways: a link to a neighbouring
// folder's snapshot names the page itself, while other links are resolved against the page's
// address and looked up in `urlIndex`. The result has each folder name once, sorted.
QStringList outgoingLinks(const QString &html, const CrawlPageRecord &record, const QSet<QString> &currentDirNames,
                          const QHash<QString, QString> &urlIndex)
{
    const QRegularExpression &pattern = linkPattern();
    if (!pattern.isValid())
        return {};
    // The address after redirects comes first, since relative links resolve against it. With
    // neither address usable, only links to neighbouring folders count.
    std::optional<QUrl> base = absoluteURL(record.finalURL);
    if (!base)
        base = absoluteURL(record.url);

    QSet<QString> accepted;
    const auto accept = [&](const QString &name) {
        if (name != record.itemDirName && currentDirNames.contains(name))
            accepted.insert(name);
    };
    QRegularExpressionMatchIterator matches = pattern.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Group 2 starts at -1 when it took no part in the match. Testing the position rather than
        // the text tells an empty single-quoted href from a double-quoted one.
        const QString link = (match.capturedStart(2) >= 0 ? match.captured(2) : match.captured(1)).trimmed();
        if (link.isEmpty() || link.startsWith(QLatin1Char('#')))
            continue;
        if (link.startsWith(QLatin1String("../"))) {
            // Without a "#", indexOf gives -1 and left(-1) returns the whole link.
            const QString path = link.left(link.indexOf(QLatin1Char('#')));
            if (!path.endsWith(snapshotSuffix))
                continue;
            // "../a%20b/snapshot.html" has 22 characters; less 3 for "../" and 14 for the suffix,
            // 5 remain: "a%20b". In "../snapshot.html" prefix and suffix share a slash, so the
            // length is 16 - 3 - 14 = -1 and the link is skipped.
            const qsizetype length = path.size() - 3 - snapshotSuffix.size();
            if (length <= 0)
                continue;
            const QString encoded = path.mid(3, length);
            // Checked before decoding, on the raw text: a path through two folders, such as
            // "../a/b/snapshot.html", does not name a page folder of the crawl.
            if (encoded.contains(QLatin1Char('/')))
                continue;
            if (auto name = strictPercentDecoded(encoded))
                accept(*name);
            continue;
        }
        if (!base)
            continue;
        if (auto resolved = resolveCrawlLink(link, *base)) {
            const auto found = urlIndex.constFind(resolved->toString(QUrl::FullyEncoded));
            if (found != urlIndex.constEnd())
                accept(*found);
        }
    }
    QStringList result(accepted.begin(), accepted.end());
    // A QSet has no dependable order; sorting keeps the cached lists and the order of the edges
    // the same from run to run.
    std::sort(result.begin(), result.end());
    return result;
}

// Picks the pages from the manifest, gets each page's links from the cache or a scan, writes the
// cache back, then turns the links into edges and the pages into nodes. Gives nullopt without a
// readable manifest, without a usable page, or when stopped; a stop during the scan loop also
// leaves the cache file unwritten. `report` may be null and is reset at the start.
std::optional<CrawlGraphModel> build(const QString &crawlFolder, const std::optional<QString> &cacheDirectory,
                                     const Progress &progress, std::stop_token stop, BuildReport *report)
{
    BuildReport localReport;
    BuildReport &done = report ? *report : localReport;
    done = {};

    const auto manifest = CrawlManifest::read(crawlFolder);
    if (!manifest)
        return std::nullopt;

    // Pages: the first record per folder, when that folder is one safe name
    // and exists; the file comes from a peer, so nothing else is joined.
    QList<const CrawlPageRecord *> pages;
    QSet<QString> seen;
    const QDir folder(crawlFolder);
    for (const CrawlPageRecord &record : manifest->pages) {
        if (seen.contains(record.itemDirName))
            continue;
        seen.insert(record.itemDirName);
        if (!SafePath::isSafeComponent(record.itemDirName))
            continue;
        if (!QFileInfo(folder.filePath(record.itemDirName)).isDir())
            continue;
        // Points into `manifest->pages`, so the manifest must outlive `pages` and its list must
        // not change until the nodes are made.
        pages.append(&record);
    }
    if (pages.isEmpty())
        return std::nullopt;

    // A page's position in `pages` is its number throughout: it indexes `outgoing` and `degrees`,
    // and serves as the node's id and as the ends of the edges.
    QHash<QString, int> pageNumbers;
    QSet<QString> currentNames;
    for (int i = 0; i < pages.size(); ++i) {
        pageNumbers.insert(pages[i]->itemDirName, i);
        currentNames.insert(pages[i]->itemDirName);
    }
    const CrawlLinkRewriter::URLIndex index = CrawlLinkRewriter::urlIndex(*manifest);

    std::optional<QString> cachePath;
    // The session ID becomes a file name, so one that is not a safe component means no cache at
    // all: every snapshot is scanned and nothing is written.
    if (cacheDirectory && SafePath::isSafeComponent(manifest->sessionID))
        cachePath = QDir(*cacheDirectory).filePath(manifest->sessionID + QStringLiteral(".json"));
    LinkCache cache = cachePath ? readCache(*cachePath).value_or(LinkCache{}) : LinkCache{};
    bool cacheChanged = false;

    const int total = int(pages.size());
    std::vector<QStringList> outgoing(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        const CrawlPageRecord &record = *pages[i];
        const QString path = folder.filePath(record.itemDirName + QLatin1Char('/') + snapshotName);
        // A page without a snapshot keeps an empty list but still counts towards progress and
        // becomes a node, which other pages may link to.
        if (const auto attributes = attributesOf(path)) {
            const auto cached = cache.pages.constFind(record.itemDirName);
            if (cached != cache.pages.constEnd() && cached->fileSize == attributes->size
                && cached->mtime == attributes->mtime) {
                outgoing[size_t(i)] = cached->outgoing;
            } else {
                outgoing[size_t(i)] = scanPage(path, record, currentNames, index);
                cache.pages.insert(record.itemDirName, LinkCache::PageEntry{attributes->size, attributes->mtime, outgoing[size_t(i)]});
                cacheChanged = true;
                ++done.scannedPages;
            }
        }
        if (progress)
            progress(i + 1, total);
    }

    // Drops the entries of pages that are gone, so the cache does not grow for ever. erase returns
    // the next position, so only the other branch steps on.
    for (auto it = cache.pages.begin(); it != cache.pages.end();) {
        if (currentNames.contains(it.key())) {
            ++it;
        } else {
            it = cache.pages.erase(it);
            cacheChanged = true;
        }
    }
    // The cache only saves time, so a failure to write it is logged and the graph is still built;
    // `cacheWritten` then stays false.
    if (cacheChanged && cachePath) {
        QString failure;
        if (!QDir().mkpath(*cacheDirectory)) {
            failure = QStringLiteral("could not create %1").arg(*cacheDirectory);
        } else if (auto written = writeFileAtomically(*cachePath, cache.encode()); !written) {
            failure = written.error();
        } else {
            done.cacheWritten = true;
        }
        if (!failure.isEmpty())
            Log::warning(QStringLiteral("CrawlGraphBuilder: writing link cache failed: ") + failure);
    }

    CrawlGraphModel model;
    model.sessionID = manifest->sessionID;
    // cleanPath removes a trailing slash, after which fileName would otherwise be empty.
    model.title = QFileInfo(QDir::cleanPath(crawlFolder)).fileName();

    std::vector<qint64> degrees(static_cast<size_t>(total), 0);
    QHash<quint64, qsizetype> pairs;
    for (int i = 0; i < total; ++i) {
        for (const QString &name : outgoing[size_t(i)]) {
            const auto found = pageNumbers.constFind(name);
            // A cached list may name a folder that has since gone; such a name has no number and
            // makes no edge.
            if (found == pageNumbers.constEnd() || *found == i)
                continue;
            const int j = *found;
            // The smaller number goes in the upper half, so both directions share a key: pages 5
            // and 2 give (2 << 32) | 5 either way.
            const quint64 key = (quint64(std::min(i, j)) << 32) | quint64(std::max(i, j));
            const auto known = pairs.constFind(key);
            if (known == pairs.constEnd()) {
                pairs.insert(key, model.edges.size());
                model.edges.append({qint32(i), qint32(j), true, false});
                ++degrees[size_t(i)];
                ++degrees[size_t(j)];
            } else {
                // outgoingLinks gives a name once per page, so a pair met again is the link back.
                // If page 1 links to 4 and 4 to 1, there is one edge with both directions set, and
                // each degree rises by 1: degrees count neighbours, not links.
                model.edges[*known].bToA = true;
            }
        }
    }

    std::optional<QString> landingKey;
    if (auto start = absoluteURL(manifest->startURL)) {
        if (auto normal = normalizeCrawlURL(*start))
            landingKey = normal->toString(QUrl::FullyEncoded);
    }

    model.nodes.reserve(total);
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        const CrawlPageRecord &record = *pages[i];
        std::optional<MinimalMeta> meta;
        if (auto data = readWholeFile(folder.filePath(record.itemDirName + QStringLiteral("/meta.json"))))
            meta = MinimalMeta::decode(*data);
        CrawlGraphNode node;
        node.id = i;
        node.uuid = record.itemUUID;
        node.dirName = record.itemDirName;
        node.urlString = record.url;
        node.depth = record.depth;
        node.degree = degrees[size_t(i)];
        // The page's own flag wins even when it is false; the start address decides only when the
        // metadata has no flag.
        if (meta && meta->isCrawlLandingPage)
            node.isLandingPage = *meta->isCrawlLandingPage;
        else
            node.isLandingPage = landingKey && crawlURLKey(QUrl(record.url)) == *landingKey;
        if (meta && meta->title && !meta->title->isEmpty())
            node.title = *meta->title;
        else
            node.title = titleFromURL(record.url);
        model.nodes.append(node);
    }
    return model;
}

} // namespace CrawlGraphBuilder
