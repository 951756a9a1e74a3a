// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlManifest.h"

#include "platform/core/AtomicFile.h"
#include "platform/html/HtmlSerializer.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <deque>
#include <optional>

// Points the links between the saved pages of a crawl at each other's saved
// copies ("../<folder>/snapshot.html"), so that the crawl reads offline, and
// re-points local links at folders that replaced others. Stateless; only the
// pages' snapshot.html files, and the meta.json files that describe them,
// are read and written.
namespace CrawlLinkRewriter {

// URL text -> item folder name of the page reachable under it.
using URLIndex = QHash<QString, QString>;
// Old item folder name -> the folder that now holds the same page.
using FolderRenames = QHash<QString, QString>;
// Item folder name -> where the hrefs of the page's links lie in its saved
// text, as the download wrote it.
using LinkSpans = QHash<QString, QList<HtmlSerializer::ValueSpan>>;

// The same address with "http" and "https" swapped; nothing for other schemes.
std::optional<QString> alternateSchemeURLString(const QString &url);

// Each page under its recorded address, the normal forms of it and of its
// final address, then under the addresses that redirected to it, and the
// other-scheme twins of all; the first page to claim a form keeps it.
URLIndex urlIndex(const CrawlManifest &manifest);

// "../" + the folder name encoded for a URL path + "/snapshot.html" + fragment.
QString localLink(const QString &itemDirName, const QString &fragmentPart = {});

// A local link into a renamed folder pointed at its new name; nothing when the
// link leads into no renamed folder.
std::optional<QString> relocatedLocalLink(const QString &href, const FolderRenames &renames);

// The document with its links to indexed pages made local (links to the page
// itself become its fragment); nothing when no link changed or the document
// does not parse.
std::optional<QString> rewriteHTML(const QString &html, const QUrl &pageURL, const URLIndex &index,
    const QString &ownItemDirName, const FolderRenames &renames);

// What a link's href becomes; nothing when it stays.
std::optional<QString> rewrittenHref(const QString &href, const QUrl &pageURL, const URLIndex &index,
    const QString &ownItemDirName, const FolderRenames &renames);

// The same as rewriteHTML for the UTF-8 bytes of a text whose links lie at
// `spans` (counted in its bytes, as HtmlSerializer::serializeUtf8 notes
// them), by replacing each href where it lies instead of decoding and
// parsing the page again.
struct SplicedLinks {
    bool fits = false; // false: the spans do not match the bytes, or they are not UTF-8 (parse it instead)
    std::optional<QByteArray> text; // nothing when no link changed
};
// The saved page each absolute address leads to, found once for all the
// pages of a run (their links are absolute, and every page links to the
// same few): any thread may ask.
class AddressFolders {
public:
    explicit AddressFolders(const URLIndex &index)
        : m_index(index)
    {
    }
    struct SavedPage {
        QString folder;
        QString link; // localLink(folder)
        QByteArray attributeUtf8; // the link as an href's value in the page's bytes
    };
    // The saved page `address`, read on the page at `pageURL`, leads to,
    // held as long as this is; null when it leads to no saved page.
    // `address` must be absolute (it then leads to the same place from
    // every page).
    const SavedPage *savedPageOf(const QString &address, const QUrl &pageURL);

private:
    const URLIndex &m_index;
    QMutex m_mutex;
    QHash<QString, const SavedPage *> m_pages;
    std::deque<SavedPage> m_saved; // where m_pages point: kept in place as it grows
};

SplicedLinks spliceLinks(const QByteArray &utf8, const QList<HtmlSerializer::ValueSpan> &spans, const QUrl &pageURL,
    const URLIndex &index, const QString &ownItemDirName, AddressFolders *folders = nullptr);

// Rewrites one page's snapshot.html in place (atomically), expanding a
// compressed page. The folder name comes from crawl.json, which may have come
// from another machine: a name that could leave the crawl folder, or that does
// not carry the page's uuid, is skipped. True when the file was written;
// its meta.json then describes it (a failure there is logged).
bool rewritePage(const CrawlPageRecord &page, const URLIndex &index, const QString &crawlFolder,
    const FolderRenames &renames);
// The same, its new text only staged beside it (commitStagedFiles moves it
// into place); nothing when the page keeps its text. The crawl folder comes
// as `SafePath::canonicalRoot` made it, once for all its pages; the page's
// own path below it is still checked on the disk.
// `spans`, when given, are where the page's links lie in its saved text.
// `folders`, when given, is shared by the pages of one run over `index`.
// `failure`, when given, is set when the page needed a new text that could
// not be written (a full disk): such a page still links to the web.
std::optional<StagedFile> stagePageRewrite(const CrawlPageRecord &page, const URLIndex &index,
    const QString &canonicalCrawlFolder, const FolderRenames &renames,
    const QList<HtmlSerializer::ValueSpan> *spans = nullptr, AddressFolders *folders = nullptr,
    QString *failure = nullptr);

// A page's snapshot.html as its meta.json describes it once the relink is
// done with it: the item's size counts its assets too.
struct PageRecord {
    QString itemDirName;
    QString itemFolder; // where the page lies
    QString itemUUID;
    QString contentHash; // SHA-256 of snapshot.html, in hex
    qint64 byteSize = 0; // of snapshot.html
    qint64 sizeBytes = 0; // the item's
    QDateTime updatedAt;
};

// Which pages' meta.json the relink brings in line with their snapshot.html.
enum class RecordCheck {
    // Those it writes: the others' files stay as their records describe them.
    rewrittenPages,
    // Every page it reads: a relink cut short between a page's file and its
    // meta.json left that page unchanged for the relink, not for its record.
    everyPage,
};

// What a relink did: the folder names of the pages written, and of those
// whose new text, or whose meta.json describing it, could not be written,
// each in manifest order.
struct Relinked {
    QStringList written;
    QStringList failed;
    // The pages whose meta.json describes their file as it now is, in
    // manifest order (by the check, those it found so too); the stored rows
    // of these items follow them (CrawlPageAdder::refreshStoredRecords).
    QList<PageRecord> records;
    // The folder names of the pages whose meta.json was written anew.
    QStringList recorded;
};
// Every page of the manifest, the calling thread waiting. A relink of pages
// already relinked changes nothing: a local link leads to no indexed address.
// Pages with spans in `spans` are not parsed again where the spans still fit.
// The meta.json of each page whose snapshot.html it changed (or, by
// `check`, of each page whose record no longer describes its file) is
// written anew, atomically and flushed, once the pages' new texts are on
// disk; the others' are left as they are.
Relinked relinkNow(const CrawlManifest &manifest, const QString &crawlFolder, const FolderRenames &renames,
    const LinkSpans &spans = {}, RecordCheck check = RecordCheck::rewrittenPages);
// The same on the thread pool, awaited by the caller.
QCoro::Task<Relinked> relink(CrawlManifest manifest, QString crawlFolder, FolderRenames renames = {},
    LinkSpans spans = {}, RecordCheck check = RecordCheck::rewrittenPages);

// Every page of the manifest, the calling thread waiting; the folder names of
// the pages written, in manifest order.
// Pages with spans in `spans` are not parsed again where the spans still fit.
QStringList rewriteLinksNow(const CrawlManifest &manifest, const QString &crawlFolder, const FolderRenames &renames,
    const LinkSpans &spans = {});
// The same on the thread pool, awaited by the caller.
QCoro::Task<QStringList> rewriteLinks(
    CrawlManifest manifest, QString crawlFolder, FolderRenames renames = {}, LinkSpans spans = {});

} // namespace CrawlLinkRewriter
