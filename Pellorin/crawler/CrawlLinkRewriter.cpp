// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlLinkRewriter.h"

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/crawler/CrawlURL.h"
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/library/LibrarySwapGate.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafePath.h"
#include "platform/html/HtmlDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QWaitCondition>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStringDecoder>
#include <QThreadPool>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cerrno>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes of saved pages rewritten at the same time, at most; a page larger
// than that is rewritten alone.
constexpr int pagesInHandBytes = 2 * 1024 * 1024;

QSemaphore &relinkBudget()
{
    static QSemaphore budget(pagesInHandBytes);
    return budget;
}

const QString snapshotFileName = QStringLiteral("snapshot.html");
const QString metaFileName = QStringLiteral("meta.json");
constexpr qint64 maxPageBytes = 256LL * 1024 * 1024;
constexpr qint64 maxMetaBytes = 16 * 1024 * 1024;

// What a page's snapshot.html holds once the relink is done with it.
struct PageFile {
    bool known = false;
    qint64 byteSize = 0;
    QString contentHash;

    void describe(qint64 size, QString hash)
    {
        known = true;
        byteSize = size;
        contentHash = std::move(hash);
    }
};

// A relinking thread's texts, read and written, kept from page to page:
// each page would otherwise take two buffers of its size and give them back.
struct PageBuffers {
    QByteArray read;
    QByteArray written;

    // Room grown for one large page is not held on to for the small ones.
    void trim()
    {
        constexpr qsizetype keptBytes = 1024 * 1024;
        if (read.capacity() > keptBytes)
            read = QByteArray();
        if (written.capacity() > keptBytes)
            written = QByteArray();
    }
};

// Pages longer than this have their links replaced as they are written.
constexpr qsizetype wholeSpliceBytes = 1024 * 1024;

PageBuffers &threadPageBuffers()
{
    thread_local PageBuffers buffers;
    return buffers;
}

// The whole of an open regular file of `expectedBytes` into `into` (its room
// kept), read as readWholeFile reads: false when it cannot be read or holds
// more than maxPageBytes.
bool readPage(int descriptor, qint64 expectedBytes, QByteArray &into)
{
    into.resize(0);
    // Asking for one byte more than the file holds finds its end in one read.
    qint64 want = qMin(expectedBytes, maxPageBytes) + 1;
    for (;;) {
        const qsizetype had = into.size();
        into.resize(had + want);
        ssize_t got = 0;
        do
            got = ::read(descriptor, into.data() + had, size_t(want));
        while (got < 0 && errno == EINTR);
        if (got < 0) {
            into.resize(0);
            return false;
        }
        into.resize(had + got);
        if (into.size() > maxPageBytes)
            return false;
        if (got < want)
            return true;
        want = qMin<qint64>(maxPageBytes + 1 - into.size(), 1 << 20);
    }
}

// `value` made to hold the UTF-8 `bytes`, in its own room where they are
// ASCII (the links of a page nearly always are).
void assignUtf8(QString &value, QByteArrayView bytes)
{
    value.resize(bytes.size());
    char16_t *to = reinterpret_cast<char16_t *>(value.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        if (c >= 0x80) {
            value = QString::fromUtf8(bytes);
            return;
        }
        to[i] = c;
    }
}

QString encodedPathComponent(const QString &name)
{
    // Unreserved characters stay as they are anyway; these are the other
    // characters a path segment may hold unescaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(name, "!$&'()*+,;=:@"));
}

std::optional<QUrl> absoluteAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

// The saved page a link's resolved address leads to.
std::optional<QString> indexedFolder(const QUrl &resolved, const CrawlLinkRewriter::URLIndex &index)
{
    if (!resolved.isValid() || resolved.isRelative())
        return std::nullopt;
    const auto normal = normalizeCrawlURL(resolved);
    if (!normal)
        return std::nullopt;
    const auto folder = index.constFind(normal->toString(QUrl::FullyEncoded));
    if (folder == index.constEnd())
        return std::nullopt;
    return *folder;
}

// What a link written as `href` to the page saved in `folder` becomes: its
// fragment alone on the page itself; nothing when it stays as it is.
std::optional<QString> linkTo(
    const QString &folder, const QString &fragmentPart, const QString &ownItemDirName, const QString &href)
{
    QString replacement;
    if (folder == ownItemDirName)
        replacement = fragmentPart.isEmpty() ? QStringLiteral("#") : fragmentPart;
    else
        replacement = CrawlLinkRewriter::localLink(folder, fragmentPart);
    if (replacement == href)
        return std::nullopt;
    return replacement;
}

bool isSafeItemDirName(const CrawlPageRecord &page)
{
    return SafePath::isSafeComponent(page.itemDirName) && !page.itemUUID.isEmpty()
        && page.itemDirName.contains(page.itemUUID);
}

// Rewritten pages staged beside their files, moved into place in batches
// on a thread of their own while the pages after them are still being
// rewritten: a batch waits for the disk (its flush, and each move frees the
// old file's blocks), the rewriting for the processor. Each batch's texts
// reach the disk before any of them replaces its file.
class StagedPages {
public:
    struct Moved {
        QList<qsizetype> pages; // by place in the manifest
        QList<StagedFile> files;
        QStringList errors; // one per file, empty when moved
    };

    // Any thread: the new text of the page at `page`, staged.
    void add(qsizetype page, StagedFile file)
    {
        QMutexLocker lock(&m_mutex);
        m_pending.pages.append(page);
        m_pending.files.append(std::move(file));
        if (m_pending.pages.size() >= batchPages)
            m_ready.wakeOne();
    }

    // No more pages come; the last batch goes as it is.
    void close()
    {
        QMutexLocker lock(&m_mutex);
        m_closed = true;
        m_ready.wakeOne();
    }

    // The moving thread's work: batches until closed and every page moved.
    void moveUntilClosed()
    {
        for (;;) {
            Moved batch;
            {
                QMutexLocker lock(&m_mutex);
                while (!m_closed && m_pending.pages.size() < batchPages)
                    m_ready.wait(&m_mutex);
                std::swap(batch, m_pending);
            }
            if (batch.pages.isEmpty())
                return;
            batch.errors = moveStagedFiles(batch.files);
            PausePoint::reach("crawl-relink-batch-moved");
            m_moved.pages.append(batch.pages);
            m_moved.files.append(batch.files);
            m_moved.errors.append(batch.errors);
        }
    }

    // Once the moving thread is done.
    const Moved &moved() const { return m_moved; }

private:
    // Enough that one flush of the file system carries each batch (fewer
    // files are flushed one by one), few enough that the first moves start
    // while most pages are still being rewritten.
    static constexpr qsizetype batchPages = 256;

    QMutex m_mutex;
    QWaitCondition m_ready;
    Moved m_pending;
    bool m_closed = false;
    Moved m_moved;
};

// A page's meta.json read against what its snapshot.html holds.
struct PageMeta {
    std::optional<CrawlLinkRewriter::PageRecord> record; // nothing: the page has no record to bring in line
    std::optional<StagedFile> staged; // its new meta.json, when the old one described another file
    QString error; // the new one could not be written
};

// The record of the page's snapshot.html in its meta.json made to describe
// `file`; the item's size changes by as much as the file's. A meta.json
// that does not read, is another item's or names no snapshot.html is left
// alone, as is one that is a link (its folder came from elsewhere).
PageMeta recordPageFile(const CrawlPageRecord &page, const QString &canonicalCrawlFolder, const PageFile &file,
    const QDateTime &now)
{
    PageMeta outcome;
    const auto path = SafePath::confineBelow(canonicalCrawlFolder, page.itemDirName + u'/' + metaFileName);
    if (!path)
        return outcome;
    struct stat status {};
    if (::lstat(QFile::encodeName(*path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return outcome;
    const auto bytes = readWholeFile(*path, maxMetaBytes);
    if (!bytes)
        return outcome;
    auto meta = ItemMeta::decode(*bytes);
    if (!meta) {
        Log::warning(QStringLiteral("CrawlLinkRewriter: the meta.json of %1 does not read: %2")
                         .arg(page.itemDirName, meta.error()));
        return outcome;
    }
    if (meta->uuid.compare(page.itemUUID, Qt::CaseInsensitive) != 0)
        return outcome;
    const auto entry = std::find_if(meta->snapshots.begin(), meta->snapshots.end(), [](const SnapshotMeta &snapshot) {
        return snapshot.type == SnapshotType::html && snapshot.relativePath == snapshotFileName;
    });
    if (entry == meta->snapshots.end())
        return outcome;
    if (entry->byteSize != file.byteSize || entry->contentHash != file.contentHash) {
        meta->sizeBytes = qMax<qint64>(0, meta->sizeBytes - entry->byteSize + file.byteSize);
        entry->byteSize = file.byteSize;
        entry->contentHash = file.contentHash;
        meta->updatedAt = now;
        auto staged = stageFile(*path, meta->encode());
        if (!staged) {
            outcome.error = staged.error();
            return outcome;
        }
        outcome.staged = std::move(*staged);
    }
    outcome.record = CrawlLinkRewriter::PageRecord { page.itemDirName, QFileInfo(*path).path(), meta->uuid,
        file.contentHash, file.byteSize, meta->sizeBytes, meta->updatedAt };
    return outcome;
}

} // namespace

namespace CrawlLinkRewriter {

std::optional<QString> alternateSchemeURLString(const QString &url)
{
    QUrl parsed(url, QUrl::StrictMode);
    if (url.isEmpty() || !parsed.isValid())
        return std::nullopt;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == u"http")
        parsed.setScheme(QStringLiteral("https"));
    else if (scheme == u"https")
        parsed.setScheme(QStringLiteral("http"));
    else
        return std::nullopt;
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toString(QUrl::FullyEncoded);
}

URLIndex urlIndex(const CrawlManifest &manifest)
{
    URLIndex index;
    QStringList order;
    auto claim = [&](const QString &key, const QString &folder) {
        if (index.contains(key))
            return;
        index.insert(key, folder);
        order.append(key);
    };
    auto claimNormal = [&](const QString &address, const QString &folder) {
        if (auto url = absoluteAddress(address)) {
            if (auto normal = normalizeCrawlURL(*url))
                claim(normal->toString(QUrl::FullyEncoded), folder);
        }
    };
    for (const CrawlPageRecord &page : manifest.pages) {
        claim(page.url, page.itemDirName);
        claimNormal(page.url, page.itemDirName);
        claimNormal(page.finalURL, page.itemDirName);
    }
    // Addresses that only redirect come after every page's own: a page saved
    // under an address keeps it.
    for (const CrawlPageRecord &page : manifest.pages) {
        for (const QString &alias : page.aliases)
            claimNormal(alias, page.itemDirName);
    }
    for (const QString &key : std::as_const(order)) {
        if (auto twin = alternateSchemeURLString(key); twin && !index.contains(*twin))
            index.insert(*twin, index.value(key));
    }
    return index;
}

QString localLink(const QString &itemDirName, const QString &fragmentPart)
{
    return u"../"_qs + encodedPathComponent(itemDirName) + u'/' + snapshotFileName + fragmentPart;
}

std::optional<QString> relocatedLocalLink(const QString &href, const FolderRenames &renames)
{
    for (auto it = renames.cbegin(); it != renames.cend(); ++it) {
        const QString prefix = localLink(it.key());
        if (!href.startsWith(prefix))
            continue;
        const QString rest = href.mid(prefix.size());
        if (!rest.isEmpty() && !rest.startsWith(u'#'))
            continue;
        return localLink(it.value(), rest);
    }
    return std::nullopt;
}

std::optional<QString> rewrittenHref(const QString &value, const QUrl &pageURL, const URLIndex &index,
    const QString &ownItemDirName, const FolderRenames &renames)
{
    const QString href = value.trimmed();
    if (href.isEmpty() || href.startsWith(u'#'))
        return std::nullopt;
    if (!renames.isEmpty()) {
        if (auto relocated = relocatedLocalLink(href, renames))
            return relocated;
    }
    // Against the page's own address, not a base element: the rewrite for
    // offline reading removed those, and a link means where it pointed.
    const QUrl resolved = pageURL.resolved(QUrl(href, QUrl::TolerantMode));
    const auto folder = indexedFolder(resolved, index);
    if (!folder)
        return std::nullopt;
    const QString fragmentPart = resolved.hasFragment() ? u'#' + resolved.fragment(QUrl::FullyEncoded) : QString();
    return linkTo(*folder, fragmentPart, ownItemDirName, href);
}

std::optional<QString> rewriteHTML(const QString &html, const QUrl &pageURL, const URLIndex &index,
    const QString &ownItemDirName, const FolderRenames &renames)
{
    auto document = HtmlDocument::parse(html, pageURL);
    if (!document)
        return std::nullopt;
    bool changed = false;
    QList<HtmlNode *> links = document->select(QStringLiteral("a[href]"));
    for (HtmlNode *link : document->select(QStringLiteral("link[href]"))) {
        if (HTMLLinkExtractor::isNavigationLink(
                link->attributeValue(QStringLiteral("rel")), link->attributeValue(QStringLiteral("type"))))
            links.append(link);
    }
    for (HtmlNode *anchor : std::as_const(links)) {
        const auto value = anchor->attribute(QStringLiteral("href"));
        if (!value)
            continue;
        if (auto replacement = rewrittenHref(*value, pageURL, index, ownItemDirName, renames)) {
            anchor->setAttribute(QStringLiteral("href"), *replacement);
            changed = true;
        }
    }
    if (!changed)
        return std::nullopt;
    return document->outerHtml();
}

namespace {

// What the links of one page become, each address found once however many
// of its places the page links to (a page of references links to the same
// few pages hundreds of times). The same as rewrittenHref without renames.
class PageHrefs {
public:
    PageHrefs(const QUrl &pageURL, const URLIndex &index, const QString &ownItemDirName, AddressFolders *folders)
        : m_pageURL(pageURL)
        , m_index(index)
        , m_own(ownItemDirName)
        , m_folders(folders)
    {
    }

    // Appends what the link `value` becomes to `out`, as an href's value in
    // UTF-8, after calling `begin` (which brings `out` up to the link);
    // false, with nothing called or appended, when the link stays.
    template <typename Begin> bool appendRewritten(const QString &value, QByteArray &out, Begin begin)
    {
        const QStringView href = QStringView(value).trimmed();
        if (href.isEmpty() || href.startsWith(u'#'))
            return false;
        // The part before the fragment decides where a link leads; the
        // fragment goes with it as written.
        const qsizetype cut = href.indexOf(u'#');
        const QStringView address = cut < 0 ? href : href.first(cut);
        const QString *key = &value;
        if (address.size() != value.size()) {
            m_key.resize(address.size());
            std::copy(address.begin(), address.end(), m_key.data());
            key = &m_key;
        }
        auto target = m_targets.constFind(*key);
        if (target == m_targets.constEnd())
            target = m_targets.insert(address.toString(), targetOf(*key));
        if (!*target)
            return false;
        QStringView fragmentPart;
        if (cut >= 0) {
            fragmentPart = href.sliced(cut);
            if (!isPlainFragment(fragmentPart.sliced(1))) {
                const auto replacement = rewrittenHref(value, m_pageURL, m_index, m_own, {});
                if (!replacement)
                    return false;
                begin();
                out.append(HtmlSerializer::escapeAttribute(*replacement).toUtf8());
                return true;
            }
        }
        // As linkTo makes it, from the saved page's link made once: a link
        // to the page itself never starts with the "#" it becomes.
        const Target &to = **target;
        const AddressFolders::SavedPage &saved = to.shared ? *to.shared : to.local;
        if (!to.own && address == saved.link)
            return false;
        begin();
        if (!to.own)
            out.append(saved.attributeUtf8);
        if (!fragmentPart.isEmpty())
            out.append(HtmlSerializer::escapeAttribute(fragmentPart.toString()).toUtf8());
        else if (to.own)
            out.append('#');
        return true;
    }

private:
    struct Target {
        bool own = false; // the page itself
        const AddressFolders::SavedPage *shared = nullptr; // the run's, when found there
        AddressFolders::SavedPage local; // otherwise
    };

    std::optional<Target> targetOf(const QString &address) const
    {
        // An address with its scheme leads where it leads from any page.
        const bool absolute
            = address.startsWith(u"https://", Qt::CaseInsensitive) || address.startsWith(u"http://", Qt::CaseInsensitive);
        if (m_folders && absolute) {
            const AddressFolders::SavedPage *saved = m_folders->savedPageOf(address, m_pageURL);
            if (!saved)
                return std::nullopt;
            if (saved->folder == m_own)
                return Target { true, nullptr, {} };
            return Target { false, saved, {} };
        }
        auto folder = indexedFolder(m_pageURL.resolved(QUrl(address, QUrl::TolerantMode)), m_index);
        if (!folder)
            return std::nullopt;
        if (*folder == m_own)
            return Target { true, nullptr, {} };
        QString link = CrawlLinkRewriter::localLink(*folder);
        QByteArray attribute = HtmlSerializer::escapeAttribute(link).toUtf8();
        return Target { false, nullptr, { std::move(*folder), std::move(link), std::move(attribute) } };
    }

    const QUrl &m_pageURL;
    const URLIndex &m_index;
    const QString &m_own;
    AddressFolders *m_folders;
    QHash<QString, std::optional<Target>> m_targets;
    QString m_key; // the address of a link with a fragment, looked up
};

enum class Splice { misfit, unchanged, changed };

// spliceLinks into `out`, whose room is reused. With `changes`, the new
// text is not put together: each replaced href goes there instead, for a
// long page written out from its own bytes and those (`out` is then only
// where each is made).
Splice spliceInto(const QByteArray &utf8, const QList<HtmlSerializer::ValueSpan> &spans, const QUrl &pageURL,
    const URLIndex &index, const QString &ownItemDirName, AddressFolders *folders, QByteArray &out,
    std::vector<CrawlPageText::Change> *changes = nullptr)
{
    static constexpr QByteArrayView opening = "href=\"";
    // A text that is not UTF-8 was never written by the download.
    if (!QByteArrayView(utf8).isValidUtf8())
        return Splice::misfit;
    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    out.resize(0);
    bool changed = false;
    qsizetype copied = 0;
    qsizetype previousEnd = 0;
    PageHrefs hrefs(pageURL, index, ownItemDirName, folders);
    QString value;
    for (const HtmlSerializer::ValueSpan &span : spans) {
        // Each span where the serializer put it: after an href's opening
        // quote, before its closing one, after the previous span.
        const qsizetype start = span.offset;
        const qsizetype end = start + span.length;
        if (start < previousEnd + opening.size() || span.length < 0 || end >= size
            || QByteArrayView(data + start - opening.size(), opening.size()) != opening || data[end] != '"')
            return Splice::misfit;
        const QByteArrayView escaped(data + start, end - start);
        // Without "&" or a quote the value is written as it is.
        if (escaped.contains('&') || escaped.contains('"')) {
            auto unescaped = HtmlSerializer::unescapeAttribute(QString::fromUtf8(escaped));
            if (!unescaped)
                return Splice::misfit;
            value = std::move(*unescaped);
        } else {
            assignUtf8(value, escaped);
        }
        previousEnd = end;
        if (changes) {
            out.resize(0);
            if (hrefs.appendRewritten(value, out, [&] { changed = true; })) {
                // Its own copy: `out` is made anew for the next.
                changes->push_back({ start, end, QByteArray(out.constData(), out.size()) });
            }
            continue;
        }
        const bool replaced = hrefs.appendRewritten(value, out, [&] {
            if (!changed) {
                changed = true;
                out.reserve(size + size / 8);
            }
            out.append(data + copied, start - copied);
        });
        if (replaced)
            copied = end;
    }
    if (!changed)
        return Splice::unchanged;
    if (!changes)
        out.append(data + copied, size - copied);
    return Splice::changed;
}

} // namespace

const AddressFolders::SavedPage *AddressFolders::savedPageOf(const QString &address, const QUrl &pageURL)
{
    {
        QMutexLocker lock(&m_mutex);
        if (const auto found = m_pages.constFind(address); found != m_pages.constEnd())
            return *found;
    }
    // Found outside the lock: two threads may both look an address up, and
    // find the same.
    std::optional<SavedPage> page;
    if (auto folder = indexedFolder(pageURL.resolved(QUrl(address, QUrl::TolerantMode)), m_index)) {
        QString link = localLink(*folder);
        QByteArray attribute = HtmlSerializer::escapeAttribute(link).toUtf8();
        page = SavedPage { std::move(*folder), std::move(link), std::move(attribute) };
    }
    QMutexLocker lock(&m_mutex);
    const SavedPage *found = nullptr;
    if (page) {
        m_saved.push_back(std::move(*page));
        found = &m_saved.back();
    }
    m_pages.insert(address, found);
    return found;
}

SplicedLinks spliceLinks(const QByteArray &utf8, const QList<HtmlSerializer::ValueSpan> &spans, const QUrl &pageURL,
    const URLIndex &index, const QString &ownItemDirName, AddressFolders *folders)
{
    QByteArray out;
    switch (spliceInto(utf8, spans, pageURL, index, ownItemDirName, folders, out)) {
    case Splice::misfit:
        return {};
    case Splice::unchanged:
        return { true, std::nullopt };
    case Splice::changed:
        break;
    }
    return { true, std::move(out) };
}

namespace {
std::optional<StagedFile> stageRewrite(const CrawlPageRecord &page, const URLIndex &index,
    const QString &canonicalCrawlFolder, const FolderRenames &renames, const QList<HtmlSerializer::ValueSpan> *spans,
    AddressFolders *folders, QString *failure, PageFile *file, bool describeUnchanged);
} // namespace

bool rewritePage(const CrawlPageRecord &page, const URLIndex &index, const QString &crawlFolder,
    const FolderRenames &renames)
{
    const QString canonicalFolder = SafePath::canonicalRoot(crawlFolder);
    PageFile file;
    const auto staged = stageRewrite(page, index, canonicalFolder, renames, nullptr, nullptr, nullptr, &file, false);
    if (!staged)
        return false;
    const QStringList errors = commitStagedFiles({ *staged });
    if (!errors.first().isEmpty()) {
        Log::warning(QStringLiteral("CrawlLinkRewriter: writing %1 failed: %2").arg(page.itemDirName, errors.first()));
        return false;
    }
    // Its record follows once the new text is on disk.
    const PageMeta meta = recordPageFile(page, canonicalFolder, file, QDateTime::currentDateTimeUtc());
    QString error = meta.error;
    if (meta.staged && error.isEmpty())
        error = commitStagedFiles({ *meta.staged }).first();
    if (!error.isEmpty())
        Log::warning(QStringLiteral("CrawlLinkRewriter: writing the meta.json of %1 failed: %2").arg(page.itemDirName, error));
    return true;
}

namespace {

// stagePageRewrite, telling in `file` what the page's snapshot.html holds
// once its new text is in place, and, with `describeUnchanged`, what it
// holds when it keeps its text.
std::optional<StagedFile> stageRewrite(const CrawlPageRecord &page, const URLIndex &index,
    const QString &canonicalCrawlFolder, const FolderRenames &renames, const QList<HtmlSerializer::ValueSpan> *spans,
    AddressFolders *folders, QString *failure, PageFile *file, bool describeUnchanged)
{
    if (!isSafeItemDirName(page)) {
        Log::warning(QStringLiteral("CrawlLinkRewriter: skipped a page whose folder name is not allowed: %1")
                         .arg(page.itemDirName));
        return std::nullopt;
    }
    const auto path = SafePath::confineBelow(canonicalCrawlFolder, page.itemDirName + u'/' + snapshotFileName);
    if (!path)
        return std::nullopt;
    std::optional<QUrl> pageURL = absoluteAddress(page.finalURL);
    if (!pageURL)
        pageURL = absoluteAddress(page.url);
    if (!pageURL)
        return std::nullopt;
    // Off the restore's thread: a page waits while a restore moves the
    // folders, then finds its file in place or gone with the old library.
    const LibrarySwapGate::Pass pass = LibrarySwapGate::shared().enterBlocking();
    // Opened once, for its size and then its text. Files under the library
    // may come from anywhere: only a regular file is read (a FIFO named like
    // a page would never end; it is not waited for when opened).
    const int descriptor = ::open(QFile::encodeName(*path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxPageBytes)
        return std::nullopt;
    // A page's tree takes many times its text: large pages wait for each
    // other instead of being held side by side.
    const int share = int(qBound(qint64(1), qint64(status.st_size), qint64(pagesInHandBytes)));
    relinkBudget().acquire(share);
    auto returnShare = qScopeGuard([share] { relinkBudget().release(share); });
    PageBuffers &buffers = threadPageBuffers();
    const auto trimBuffers = qScopeGuard([&buffers] { buffers.trim(); });
    if (!readPage(descriptor, status.st_size, buffers.read))
        return std::nullopt;
    const QByteArray &bytes = buffers.read;
    // The page as it is, when it keeps its text: read before its buffer
    // may go.
    const auto describeAsItIs = [&] {
        if (file && describeUnchanged)
            file->describe(bytes.size(), ContentHashGenerator::sha256Hex(bytes));
    };
    // A page written aside for the move, or its failure told.
    const auto kept = [&](Expected<StagedFile, QString> staged) -> std::optional<StagedFile> {
        if (!staged) {
            Log::warning(
                QStringLiteral("CrawlLinkRewriter: writing %1 failed: %2").arg(page.itemDirName, staged.error()));
            if (failure)
                *failure = staged.error();
            return std::nullopt;
        }
        return std::move(*staged);
    };
    const auto stage = [&](const QByteArray &content) -> std::optional<StagedFile> {
        // Only the new text is left in hand: the next page may be parsed
        // while this one is written.
        returnShare.dismiss();
        relinkBudget().release(share);
        if (file)
            file->describe(content.size(), ContentHashGenerator::sha256Hex(content));
        return kept(stageFile(*path, content));
    };
    // The text as the download wrote it: its links are replaced where they
    // lie, in its own bytes; a page written since, or another run's, is
    // parsed, and one that may be compressed is expanded first.
    const bool mayBeCompressed = bytes.contains("fflate.gunzipSync") || bytes.contains("atob(");
    if (spans && renames.isEmpty() && !mayBeCompressed && bytes.size() > wholeSpliceBytes) {
        // A long page is written from its bytes and its new links, not
        // from a new copy of it beside them.
        std::vector<CrawlPageText::Change> changes;
        switch (spliceInto(bytes, *spans, *pageURL, index, page.itemDirName, folders, buffers.written, &changes)) {
        case Splice::changed: {
            const CrawlPageText text = CrawlPageText::overlaid(bytes, std::move(changes));
            if (file)
                file->describe(text.size(), text.sha256Hex());
            returnShare.dismiss();
            relinkBudget().release(share);
            return kept(stageFileInPieces(
                *path, [&text](const std::function<bool(QByteArrayView)> &take) { return text.forEachPiece(take); }));
        }
        case Splice::unchanged:
            describeAsItIs();
            return std::nullopt;
        case Splice::misfit:
            break;
        }
    } else if (spans && renames.isEmpty() && !mayBeCompressed) {
        switch (spliceInto(bytes, *spans, *pageURL, index, page.itemDirName, folders, buffers.written)) {
        case Splice::changed:
            return stage(buffers.written);
        case Splice::unchanged:
            describeAsItIs();
            return std::nullopt;
        case Splice::misfit:
            break;
        }
    }
    describeAsItIs();
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::optional<QString> text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    buffers.trim();
    bool expanded = false;
    if (auto inner = unpackCompressedSnapshot(*text)) {
        text = std::move(inner);
        expanded = true;
    }
    const std::optional<QString> rewritten = rewriteHTML(*text, *pageURL, index, page.itemDirName, renames);
    if (!rewritten && !expanded)
        return std::nullopt;
    return stage((rewritten ? *rewritten : *text).toUtf8());
}

} // namespace

std::optional<StagedFile> stagePageRewrite(const CrawlPageRecord &page, const URLIndex &index,
    const QString &canonicalCrawlFolder, const FolderRenames &renames, const QList<HtmlSerializer::ValueSpan> *spans,
    AddressFolders *folders, QString *failure)
{
    return stageRewrite(page, index, canonicalCrawlFolder, renames, spans, folders, failure, nullptr, false);
}

QStringList rewriteLinksNow(const CrawlManifest &manifest, const QString &crawlFolder, const FolderRenames &renames,
    const LinkSpans &spans)
{
    return relinkNow(manifest, crawlFolder, renames, spans).written;
}

Relinked relinkNow(const CrawlManifest &manifest, const QString &crawlFolder, const FolderRenames &renames,
    const LinkSpans &spans, RecordCheck check)
{
    const URLIndex index = urlIndex(manifest);
    if (index.isEmpty() && renames.isEmpty())
        return {};
    // Made canonical once: each page is placed below it by name, every
    // component of its path still checked for a link.
    const QString canonicalFolder = SafePath::canonicalRoot(crawlFolder);
    if (canonicalFolder.isEmpty())
        return {};
    // Pages are independent of each other: each reads and writes only its
    // own file, so they are rewritten side by side, as many at a time as
    // there are cores, which also bounds the documents held in memory.
    // Their new texts go into place batch by batch meanwhile.
    AddressFolders folders(index);
    StagedPages staged;
    QThreadPool committer;
    committer.setMaxThreadCount(1);
    committer.setObjectName(QStringLiteral("crawl-relink-moves"));
    QFuture<void> moving = QtConcurrent::run(&committer, [&staged] { staged.moveUntilClosed(); });
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    pool.setObjectName(QStringLiteral("crawl-relink"));
    QList<qsizetype> order(manifest.pages.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Each page's own entries: pages are staged side by side.
    QList<QString> stageErrors(manifest.pages.size());
    QList<PageFile> files(manifest.pages.size());
    const bool everyPage = check == RecordCheck::everyPage;
    QtConcurrent::blockingMap(&pool, order, [&](qsizetype i) {
        const CrawlPageRecord &page = manifest.pages.at(i);
        const auto found = spans.constFind(page.itemDirName);
        if (auto file = stageRewrite(page, index, canonicalFolder, renames,
                found == spans.constEnd() ? nullptr : &found.value(), &folders, &stageErrors[i], &files[i], everyPage))
            staged.add(i, std::move(*file));
    });
    staged.close();
    moving.waitForFinished();
    // The moves of every batch reach the disk in one flush of their folders.
    const StagedPages::Moved &moved = staged.moved();
    flushEach(foldersOfMoves(moved.files, moved.errors));
    PausePoint::reach("crawl-relink-pages-moved");
    QList<QString> errorOfPage(manifest.pages.size());
    QList<bool> stagedPage(manifest.pages.size(), false);
    for (qsizetype k = 0; k < moved.pages.size(); ++k) {
        errorOfPage[moved.pages.at(k)] = moved.errors.at(k);
        stagedPage[moved.pages.at(k)] = true;
    }
    // The records of the pages whose file is now what `files` says: those
    // written, and, by the check, those left as they were.
    QList<qsizetype> described;
    for (qsizetype i = 0; i < manifest.pages.size(); ++i) {
        if (!files.at(i).known)
            continue;
        if (stagedPage.at(i) ? errorOfPage.at(i).isEmpty() : everyPage && stageErrors.at(i).isEmpty())
            described.append(i);
    }
    // Only once the new texts are on disk: a meta.json never describes a
    // text that a crash could still take back. A crash between the two
    // leaves records the check finds.
    QList<PageMeta> metas(described.size());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<qsizetype> places(described.size());
    std::iota(places.begin(), places.end(), qsizetype(0));
    QtConcurrent::blockingMap(&pool, places, [&](qsizetype k) {
        metas[k] = recordPageFile(manifest.pages.at(described.at(k)), canonicalFolder, files.at(described.at(k)), now);
    });
    QList<StagedFile> metaFiles;
    QList<qsizetype> metaOf;
    for (qsizetype k = 0; k < metas.size(); ++k) {
        if (metas.at(k).staged) {
            metaFiles.append(*metas.at(k).staged);
            metaOf.append(k);
        }
    }
    const QStringList metaErrors = commitStagedFiles(metaFiles);
    for (qsizetype m = 0; m < metaOf.size(); ++m) {
        if (!metaErrors.at(m).isEmpty())
            metas[metaOf.at(m)].error = metaErrors.at(m);
    }
    QList<bool> recordFailed(manifest.pages.size(), false);
    Relinked outcome;
    for (qsizetype k = 0; k < metas.size(); ++k) {
        const PageMeta &meta = metas.at(k);
        const CrawlPageRecord &page = manifest.pages.at(described.at(k));
        if (!meta.error.isEmpty()) {
            // Its file is relinked, its record is not: not done until it is.
            recordFailed[described.at(k)] = true;
            Log::warning(QStringLiteral("CrawlLinkRewriter: writing the meta.json of %1 failed: %2")
                             .arg(page.itemDirName, meta.error));
            continue;
        }
        if (!meta.record)
            continue;
        outcome.records.append(*meta.record);
        if (meta.staged)
            outcome.recorded.append(page.itemDirName);
    }
    for (qsizetype i = 0; i < manifest.pages.size(); ++i) {
        const CrawlPageRecord &page = manifest.pages.at(i);
        if (!stagedPage.at(i)) {
            if (!stageErrors.at(i).isEmpty() || recordFailed.at(i))
                outcome.failed.append(page.itemDirName);
            continue;
        }
        if (errorOfPage.at(i).isEmpty()) {
            outcome.written.append(page.itemDirName);
            if (recordFailed.at(i))
                outcome.failed.append(page.itemDirName);
        } else {
            outcome.failed.append(page.itemDirName);
            Log::warning(
                QStringLiteral("CrawlLinkRewriter: writing %1 failed: %2").arg(page.itemDirName, errorOfPage.at(i)));
        }
    }
    return outcome;
}

QCoro::Task<Relinked> relink(
    CrawlManifest manifest, QString crawlFolder, FolderRenames renames, LinkSpans spans, RecordCheck check)
{
    QFuture<Relinked> work = QtConcurrent::run(QThreadPool::globalInstance(),
        [manifest = std::move(manifest), crawlFolder = std::move(crawlFolder), renames = std::move(renames),
            spans = std::move(spans), check] { return relinkNow(manifest, crawlFolder, renames, spans, check); });
    co_return co_await work;
}

QCoro::Task<QStringList> rewriteLinks(CrawlManifest manifest, QString crawlFolder, FolderRenames renames, LinkSpans spans)
{
    QFuture<QStringList> work = QtConcurrent::run(QThreadPool::globalInstance(),
        [manifest = std::move(manifest), crawlFolder = std::move(crawlFolder), renames = std::move(renames),
            spans = std::move(spans)] { return rewriteLinksNow(manifest, crawlFolder, renames, spans); });
    co_return co_await work;
}

} // namespace CrawlLinkRewriter
