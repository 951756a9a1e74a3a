// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/CompressedLoaderPage.h"
#include "Pellorin/capture/pipeline/ContentHashGenerator.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/html/HtmlDocument.h"

#include "CrawlTestSupport.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

using namespace CrawlLinkRewriter;

namespace {

QByteArray gzip(const QByteArray &data)
{
    z_stream stream {};
    deflateInit2(&stream, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A self-extracting compressed page carrying `page`.
QString compressedPage(const QString &page)
{
    const QJsonArray files { QJsonObject {
        { u"name"_qs, u"index.html"_qs }, { u"data"_qs, QString::fromLatin1(page.toUtf8().toBase64()) } } };
    const QByteArray payload = gzip(QJsonDocument(files).toJson(QJsonDocument::Compact));
    return CompressedLoaderPage::buildCompressedLoaderHTML(
        u"/* gzip library */"_qs, QString::fromLatin1(payload.toBase64()), false, u"Packed"_qs);
}

CrawlPageRecord page(const QString &url, const QString &finalURL, const QString &uuid, const QString &dirName)
{
    CrawlPageRecord record;
    record.url = url;
    record.finalURL = finalURL;
    record.itemUUID = uuid;
    record.itemDirName = dirName;
    return record;
}

QString body(const QStringList &hrefs)
{
    QString html = u"<html><head><title>t</title></head><body>"_qs;
    for (const QString &href : hrefs)
        html += u"<a href=\"%1\">x</a>"_qs.arg(href);
    return html + u"</body></html>"_qs;
}

QStringList hrefsOf(const QString &html)
{
    QStringList hrefs;
    auto document = HtmlDocument::parse(html);
    for (HtmlNode *anchor : document->select(u"a[href]"_qs))
        hrefs << anchor->attributeValue(u"href"_qs);
    return hrefs;
}

// A crawl folder of five saved pages. "Home" has a space in its folder name;
// "Moved" was requested as /old and answered from /new/; "Twin" was recorded
// under the docs address a second time; "Packed" is a compressed page.
struct CrawlFolder {
    TempFolder temp;
    QString folder = temp.filePath(u"Crawl"_qs);
    CrawlManifest manifest;
    const QString home = u"Home page__AAAAAAAA-0000-4000-8000-000000000001"_qs;
    const QString docs = u"Docs__AAAAAAAA-0000-4000-8000-000000000002"_qs;
    const QString moved = u"Moved__AAAAAAAA-0000-4000-8000-000000000003"_qs;
    const QString twin = u"Twin__AAAAAAAA-0000-4000-8000-000000000004"_qs;
    const QString packed = u"Packed__AAAAAAAA-0000-4000-8000-000000000005"_qs;

    CrawlFolder()
    {
        manifest.pages = {
            page(u"https://site.test/"_qs, u"https://site.test/"_qs, uuid(1), home),
            page(u"https://site.test/docs/"_qs, u"https://site.test/docs/"_qs, uuid(2), docs),
            page(u"https://site.test/old"_qs, u"https://site.test/new/"_qs, uuid(3), moved),
            page(u"https://site.test/docs/"_qs, u"https://site.test/docs/"_qs, uuid(4), twin),
            page(u"https://site.test/packed/"_qs, u"https://site.test/packed/"_qs, uuid(5), packed),
        };
        write(home, body({ u"http://site.test/docs/"_qs, u"docs/#part"_qs, u"/new/"_qs, u"/old"_qs,
                        u"https://site.test/#top"_qs, u"https://site.test/index.html"_qs, u"#local"_qs, u""_qs,
                        u"mailto:someone@site.test"_qs, u"javascript:void(0)"_qs, u"https://elsewhere.test/docs/"_qs,
                        u"../Docs__AAAAAAAA-0000-4000-8000-000000000002/snapshot.html"_qs,
                        u"  HTTPS://SITE.TEST:443/docs/  "_qs }));
        write(docs, body({ u"../"_qs, u"../packed/#end"_qs }));
        write(moved, body({ u"mailto:someone@site.test"_qs, u"https://elsewhere.test/"_qs, u"#top"_qs }));
        write(twin, body({ u"https://elsewhere.test/"_qs }));
        write(packed, compressedPage(body({ u"https://elsewhere.test/"_qs })));
    }

    static QString uuid(int n) { return u"AAAAAAAA-0000-4000-8000-00000000000%1"_qs.arg(n); }
    QString file(const QString &dirName) const { return folder + u'/' + dirName + u"/snapshot.html"_qs; }
    void write(const QString &dirName, const QString &html) const { writeTestFile(file(dirName), html.toUtf8()); }
    QString read(const QString &dirName) const { return QString::fromUtf8(readTestFile(file(dirName))); }
};

} // namespace

TEST(CrawlLinkRewriter, RewritesLinksBetweenSavedPagesAndASecondRunWritesNothing)
{
    CrawlFolder crawl;
    const QString docsLink = u"../Docs__AAAAAAAA-0000-4000-8000-000000000002/snapshot.html"_qs;
    const QString movedLink = u"../Moved__AAAAAAAA-0000-4000-8000-000000000003/snapshot.html"_qs;
    const QString twinBefore = crawl.read(crawl.twin);
    const QString movedBefore = crawl.read(crawl.moved);

    const QStringList written = CrawlTestSupport::await(rewriteLinks(crawl.manifest, crawl.folder));
    EXPECT_EQ(written, (QStringList { crawl.home, crawl.docs, crawl.packed }));

    EXPECT_EQ(hrefsOf(crawl.read(crawl.home)),
        (QStringList {
            docsLink, // the http twin of a recorded address
            docsLink + u"#part"_qs, // a relative link keeps its fragment
            movedLink, // the final address of a redirected page
            movedLink, // and the address it was requested under
            u"#top"_qs, // the page itself, with a fragment
            u"#"_qs, // and without one
            u"#local"_qs, u""_qs, u"mailto:someone@site.test"_qs, u"javascript:void(0)"_qs,
            u"https://elsewhere.test/docs/"_qs, docsLink,
            docsLink, // case, default port and white space do not hide a page
        }));
    // A folder name with a space is written as %20; a compressed target is
    // reached under its own address.
    EXPECT_EQ(hrefsOf(crawl.read(crawl.docs)),
        (QStringList { u"../Home%20page__AAAAAAAA-0000-4000-8000-000000000001/snapshot.html"_qs,
            u"../Packed__AAAAAAAA-0000-4000-8000-000000000005/snapshot.html#end"_qs }));
    // Pages without a crawl link are left alone; a compressed one comes back expanded.
    EXPECT_EQ(crawl.read(crawl.twin), twinBefore);
    EXPECT_EQ(crawl.read(crawl.moved), movedBefore);
    EXPECT_FALSE(unpackCompressedSnapshot(crawl.read(crawl.packed)).has_value());
    EXPECT_EQ(hrefsOf(crawl.read(crawl.packed)), (QStringList { u"https://elsewhere.test/"_qs }));

    QHash<QString, QByteArray> after;
    for (const QString &dir : { crawl.home, crawl.docs, crawl.moved, crawl.twin, crawl.packed })
        after.insert(dir, readTestFile(crawl.file(dir)));
    EXPECT_TRUE(CrawlTestSupport::await(rewriteLinks(crawl.manifest, crawl.folder)).isEmpty());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        EXPECT_EQ(readTestFile(crawl.file(it.key())), it.value()) << it.key().toStdString();
}

TEST(CrawlLinkRewriter, FolderNamesFromTheManifestNeverLeaveTheCrawlFolder)
{
    CrawlFolder crawl;
    // A page outside the crawl folder that links to a crawl page, reachable
    // only through a hostile folder name.
    const QString outsideUUID = CrawlFolder::uuid(6);
    const QString outsideName = u"Outside__"_qs + outsideUUID;
    const QString outsideFile = crawl.temp.filePath(outsideName + u"/snapshot.html"_qs);
    writeTestFile(outsideFile, body({ u"https://site.test/docs/"_qs }).toUtf8());
    // A folder inside the crawl, named without its page's uuid.
    const QString unnamed = u"Unnamed"_qs;
    crawl.write(unnamed, body({ u"https://site.test/docs/"_qs }));
    // A page folder that is a link to the outside page's folder, and a page
    // whose snapshot.html is a link to the outside page's file.
    const QString linkedFolder = u"Linked folder__"_qs + CrawlFolder::uuid(8);
    ASSERT_EQ(::symlink(QFile::encodeName(QFileInfo(outsideFile).path()).constData(),
                  QFile::encodeName(crawl.folder + u'/' + linkedFolder).constData()),
        0);
    const QString linkedFile = u"Linked file__"_qs + CrawlFolder::uuid(9);
    QDir().mkpath(crawl.folder + u'/' + linkedFile);
    ASSERT_EQ(::symlink(QFile::encodeName(outsideFile).constData(), QFile::encodeName(crawl.file(linkedFile)).constData()),
        0);

    CrawlManifest manifest;
    manifest.pages = {
        page(u"https://site.test/docs/"_qs, u"https://site.test/docs/"_qs, CrawlFolder::uuid(2), crawl.docs),
        page(u"https://site.test/evil/"_qs, u"https://site.test/evil/"_qs, outsideUUID, u"../"_qs + outsideName),
        page(u"https://site.test/evil2/"_qs, u"https://site.test/evil2/"_qs, outsideUUID, u".."_qs),
        page(u"https://site.test/unnamed/"_qs, u"https://site.test/unnamed/"_qs, CrawlFolder::uuid(7), unnamed),
        page(u"https://site.test/linked/"_qs, u"https://site.test/linked/"_qs, CrawlFolder::uuid(8), linkedFolder),
        page(u"https://site.test/file/"_qs, u"https://site.test/file/"_qs, CrawlFolder::uuid(9), linkedFile),
    };
    const QByteArray before = readTestFile(outsideFile);
    const QStringList written = rewriteLinksNow(manifest, crawl.folder, {});
    EXPECT_TRUE(written.isEmpty()) << written.join(u", "_qs).toStdString();
    EXPECT_EQ(readTestFile(outsideFile), before);
    EXPECT_TRUE(QFileInfo(crawl.file(linkedFile)).isSymLink());
    EXPECT_EQ(hrefsOf(crawl.read(unnamed)), QStringList { u"https://site.test/docs/"_qs });

    // The crawl folder itself reached through a link is the same folder:
    // its pages are rewritten where they lie.
    const QString alias = crawl.temp.filePath(u"Crawl alias"_qs);
    ASSERT_EQ(::symlink(QFile::encodeName(crawl.folder).constData(), QFile::encodeName(alias).constData()), 0);
    manifest.pages.append(page(u"https://site.test/"_qs, u"https://site.test/"_qs, CrawlFolder::uuid(1), crawl.home));
    EXPECT_EQ(rewriteLinksNow(manifest, alias, {}), (QStringList { crawl.docs, crawl.home }));
    EXPECT_EQ(readTestFile(outsideFile), before);
}

TEST(CrawlLinkRewriter, RenamedFoldersAreFollowedByLocalLinks)
{
    const FolderRenames renames { { u"Old name__U1"_qs, u"New__U1"_qs } };
    struct Case {
        QString href;
        std::optional<QString> relocated;
    };
    const QList<Case> cases {
        { u"../Old%20name__U1/snapshot.html"_qs, u"../New__U1/snapshot.html"_qs },
        { u"../Old%20name__U1/snapshot.html#frag"_qs, u"../New__U1/snapshot.html#frag"_qs },
        { u"../Old%20name__U1/snapshot.html?x=1"_qs, std::nullopt },
        { u"../Old%20name__U1/snapshot.htmlx"_qs, std::nullopt },
        { u"../Old%20name__U1/assets/a.png"_qs, std::nullopt },
        { u"../Other__U2/snapshot.html"_qs, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(relocatedLocalLink(c.href, renames), c.relocated) << c.href.toStdString();

    // With an empty index the rewrite still re-points local links.
    const auto rewritten = rewriteHTML(body({ u"../Old%20name__U1/snapshot.html#frag"_qs, u"../Other__U2/snapshot.html"_qs }),
        QUrl(u"https://site.test/"_qs), {}, u"Self__U3"_qs, renames);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(hrefsOf(*rewritten),
        (QStringList { u"../New__U1/snapshot.html#frag"_qs, u"../Other__U2/snapshot.html"_qs }));
}

TEST(CrawlLinkRewriter, TheIndexHoldsRecordedFormsNormalFinalAddressesAndTheirTwins)
{
    struct Twin {
        QString in;
        std::optional<QString> out;
    };
    for (const Twin &t : QList<Twin> {
             { u"https://site.test/a?b=1"_qs, u"http://site.test/a?b=1"_qs },
             { u"HTTP://site.test:8080/"_qs, u"https://site.test:8080/"_qs },
             { u"ftp://site.test/"_qs, std::nullopt },
             { u"site.test/a"_qs, std::nullopt },
             { QString(), std::nullopt },
         })
        EXPECT_EQ(alternateSchemeURLString(t.in), t.out) << t.in.toStdString();

    CrawlManifest manifest;
    manifest.pages = {
        page(u"https://site.test/"_qs, u"http://site.test/index.html"_qs, u"U1"_qs, u"one__U1"_qs),
        page(u"http://site.test/b"_qs, u"https://site.test/b"_qs, u"U2"_qs, u"two__U2"_qs),
        page(u"https://site.test/"_qs, u"https://site.test/c"_qs, u"U3"_qs, u"three__U3"_qs),
    };
    const URLIndex index = urlIndex(manifest);
    EXPECT_EQ(index,
        (URLIndex {
            { u"https://site.test/"_qs, u"one__U1"_qs },
            { u"http://site.test/"_qs, u"one__U1"_qs },
            { u"http://site.test/b"_qs, u"two__U2"_qs }, // recorded forms are kept as they stand
            { u"https://site.test/b"_qs, u"two__U2"_qs },
            { u"https://site.test/c"_qs, u"three__U3"_qs },
            { u"http://site.test/c"_qs, u"three__U3"_qs },
        }));
    TempFolder empty;
    EXPECT_TRUE(rewriteLinksNow(CrawlManifest(), empty.path(), {}).isEmpty());
}

TEST(CrawlLinkRewriter, ARewrittenPageIsANewFileAndLeavesItsOtherLinksAsTheyWere)
{
    // A file with another name on disk (a shared asset, a copy made by
    // hard link) must not change through the page that is rewritten.
    CrawlFolder crawl;
    const QString elsewhere = crawl.temp.filePath(u"linked.html"_qs);
    ASSERT_EQ(::link(QFile::encodeName(crawl.file(crawl.home)).constData(), QFile::encodeName(elsewhere).constData()), 0);
    const QByteArray before = readTestFile(elsewhere);

    const QStringList written = CrawlTestSupport::await(rewriteLinks(crawl.manifest, crawl.folder));
    ASSERT_TRUE(written.contains(crawl.home));
    EXPECT_NE(readTestFile(crawl.file(crawl.home)), before);
    EXPECT_EQ(readTestFile(elsewhere), before);
    // Nothing staged is left beside the pages.
    for (const QString &dir : { crawl.home, crawl.docs, crawl.moved, crawl.twin, crawl.packed })
        EXPECT_EQ(QDir(crawl.folder + u'/' + dir).entryList(QDir::Files | QDir::Hidden), QStringList { u"snapshot.html"_qs })
            << dir.toStdString();
}

// A large crawl goes into place in several batches while its pages are
// still being rewritten: every page is written, listed in manifest order,
// and nothing staged is left behind; pages that keep their text are left
// out wherever they fall.
TEST(CrawlLinkRewriter, ALargeCrawlIsMovedInBatchesAndListedInManifestOrder)
{
    TempFolder temp;
    const QString folder = temp.filePath(u"Crawl"_qs);
    constexpr int count = 700;
    CrawlManifest manifest;
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        const QString uuid = u"BBBBBBBB-0000-4000-8000-%1"_qs.arg(i, 12, 10, QChar(u'0'));
        const QString dirName = u"Page %1__"_qs.arg(i) + uuid;
        const QString url = u"https://site.test/p%1"_qs.arg(i);
        manifest.pages.append(page(url, url, uuid, dirName));
        // Every seventh page links out of the crawl only.
        const bool keeps = i % 7 == 3;
        const QString target = keeps ? u"https://elsewhere.test/"_qs : u"/p%1#n"_qs.arg((i + 1) % count);
        writeTestFile(folder + u'/' + dirName + u"/snapshot.html"_qs, body({ target }).toUtf8());
        if (!keeps)
            expected.append(dirName);
    }
    EXPECT_EQ(rewriteLinksNow(manifest, folder, {}), expected);
    for (int i = 0; i < count; ++i) {
        const CrawlPageRecord &record = manifest.pages.at(i);
        const QString pageFolder = folder + u'/' + record.itemDirName;
        const QString href = hrefsOf(QString::fromUtf8(readTestFile(pageFolder + u"/snapshot.html"_qs))).value(0);
        if (i % 7 == 3)
            EXPECT_EQ(href, u"https://elsewhere.test/"_qs);
        else
            EXPECT_EQ(href, localLink(manifest.pages.at((i + 1) % count).itemDirName, u"#n"_qs)) << i;
        EXPECT_EQ(QDir(pageFolder).entryList(QDir::Files | QDir::Hidden), QStringList { u"snapshot.html"_qs }) << i;
    }
}

// The download notes where each link lies in the text it writes; the relink
// replaces them there and must come to the very text a parse gives, or,
// where the notes no longer fit the file, parse it.
TEST(CrawlLinkRewriter, LinksReplacedWhereTheyLieGiveTheTextAParseGives)
{
    CrawlFolder crawl;
    const URLIndex index = urlIndex(crawl.manifest);
    const QUrl pageURL(u"https://site.test/"_qs);
    const QList<QString> pages {
        body({ u"http://site.test/docs/"_qs, u"docs/#part"_qs, u"/old"_qs, u"#local"_qs, u""_qs,
            u"https://site.test/#top"_qs, u"https://elsewhere.test/docs/"_qs, u"  HTTPS://SITE.TEST:443/docs/  "_qs }),
        // Escaped values, other attributes around the href, anchors without
        // one, an SVG link, a text that looks like an attribute, a pre whose
        // first line feed is doubled.
        u"<p title='href=\"/docs/\"'>href=\"/docs/\" &amp; &quot;</p>"
        u"<a class=\"x\" href=\"/docs/?a=1&amp;b=&quot;2&quot;\" id=\"y\">q</a><a name=\"n\">n</a>"
        u"<a href=\"/docs/&#160;\">nb</a><a href=\"https://elsewhere.test/?a&amp;b\">e</a>"
        u"<svg><a href=\"/docs/\"><text>s</text></a></svg><pre>\n\nline</pre><a HREF=\"/new/\">m</a>"_qs,
        body({ u"https://elsewhere.test/"_qs, u"mailto:someone@site.test"_qs }),
        // Characters of two, three and four bytes (one beyond the 16-bit
        // range) before, between and inside the links.
        u"<h1>Ünïcode ¶ — 文字 😀</h1><a href=\"/docs/#é\">é</a>😀<a href=\"/docs/😀\">x</a>"
        u"<a href=\"https://site.test/\">文</a><p>𝄞 end ✓</p>"_qs,
        // The same pages again and again with fragments of every kind.
        body({ u"/docs/#a"_qs, u"/docs/#b.c-d_e~f"_qs, u"/docs/#"_qs, u"/docs/#x%20y"_qs, u"/docs/#a b"_qs,
            u"/docs/"_qs, u"docs/#a"_qs, u"/old#q"_qs, u"/old#r"_qs, u"/#top"_qs, u"/#"_qs, u"/"_qs,
            u"/docs/#a!$&'()*+,;=:@/?"_qs, u"/docs/#é"_qs, u"/docs/?#x"_qs, u"https://site.test/a/../docs/#d"_qs,
            u"HTTPS://site.test/./old"_qs, u"http://site.test/new/"_qs }),
    };
    // Pages of one run share what each absolute address leads to, whichever
    // page asked first; each page still links to itself by fragment alone.
    AddressFolders shared(index);
    for (const QString &page : pages) {
        auto document = HtmlDocument::parse(page, pageURL);
        ASSERT_TRUE(document);
        QList<HtmlSerializer::ValueSpan> spans;
        const QByteArray bytes = HtmlSerializer::serializeUtf8(document->root(), u"a"_qs, u"href"_qs, spans);
        EXPECT_EQ(bytes, document->outerHtml().toUtf8());
        const SplicedLinks spliced = spliceLinks(bytes, spans, pageURL, index, crawl.home);
        EXPECT_TRUE(spliced.fits) << bytes.toStdString();
        const std::optional<QString> parsed = rewriteHTML(QString::fromUtf8(bytes), pageURL, index, crawl.home, {});
        EXPECT_EQ(spliced.text, parsed ? std::optional(parsed->toUtf8()) : std::nullopt) << bytes.toStdString();
        for (const auto &[from, own] : { std::pair(pageURL, crawl.home), std::pair(QUrl(u"https://site.test/docs/"_qs), crawl.docs) }) {
            const SplicedLinks viaShared = spliceLinks(bytes, spans, from, index, own, &shared);
            const std::optional<QString> alone = rewriteHTML(QString::fromUtf8(bytes), from, index, own, {});
            EXPECT_EQ(viaShared.text, alone ? std::optional(alone->toUtf8()) : std::nullopt) << bytes.toStdString();
        }

        // Notes of another text, or bytes that are not UTF-8 (before, inside
        // or after the links): the page is parsed instead.
        if (spans.isEmpty())
            continue;
        const qsizetype firstLink = bytes.indexOf("href=\"") + 6;
        for (const QByteArray &edited : { "<!-- moved -->" + bytes, QByteArray("\xff") + bytes.mid(1),
                 bytes.left(firstLink) + "\xc3(" + bytes.mid(firstLink + 2), bytes + "\xe2\x82",
                 bytes + "\xed\xa0\x80", bytes + "\xc0\xaf" }) {
            EXPECT_FALSE(spliceLinks(edited, spans, pageURL, index, crawl.home).fits) << edited.toStdString();
        }
    }

    // Through the files: notes that fit and notes that do not give the same pages.
    CrawlFolder noted;
    CrawlFolder parsed;
    LinkSpans spans;
    for (const CrawlFolder *folder : { &noted, &parsed }) {
        for (const CrawlPageRecord &record : folder->manifest.pages) {
            auto document = HtmlDocument::parse(folder->read(record.itemDirName), QUrl(record.finalURL));
            QList<HtmlSerializer::ValueSpan> pageSpans;
            folder->write(record.itemDirName,
                QString::fromUtf8(HtmlSerializer::serializeUtf8(document->root(), u"a"_qs, u"href"_qs, pageSpans)));
            if (folder == &noted)
                spans.insert(record.itemDirName, pageSpans);
        }
    }
    spans[noted.docs] = { { 1, 2 } };
    EXPECT_EQ(rewriteLinksNow(noted.manifest, noted.folder, {}, spans),
        rewriteLinksNow(parsed.manifest, parsed.folder, {}));
    for (const CrawlPageRecord &record : noted.manifest.pages)
        EXPECT_EQ(noted.read(record.itemDirName), parsed.read(record.itemDirName)) << record.itemDirName.toStdString();
}

namespace {

// A page's meta.json as the download writes it: its snapshot.html's hash
// and size, and the item's size with 100 bytes of assets.
QByteArray metaOf(const QString &uuid, const QByteArray &text)
{
    ItemMeta meta;
    meta.uuid = uuid;
    meta.url = u"https://site.test/"_qs;
    meta.title = u"t"_qs;
    meta.domain = u"site.test"_qs;
    meta.capturedAt = QDateTime(QDate(2026, 5, 1), QTime(8, 0), QTimeZone::utc());
    meta.updatedAt = meta.capturedAt;
    meta.sizeBytes = text.size() + 100;
    meta.formats.html = true;
    meta.snapshots = { SnapshotMeta {
        SnapshotType::html, u"snapshot.html"_qs, ContentHashGenerator::sha256Hex(text), text.size(), meta.capturedAt } };
    return meta.encode();
}

} // namespace

TEST(CrawlLinkRewriter, EachPagesMetaJsonFollowsItsNewTextAndOnlyItsOwnIsWritten)
{
    struct Case {
        RecordCheck check;
        bool behindFixed; // the page left as it was, whose record described another text
    };
    for (const Case &test : { Case { RecordCheck::rewrittenPages, false }, Case { RecordCheck::everyPage, true } }) {
        SCOPED_TRACE(int(test.check));
        CrawlFolder crawl;
        const auto metaPath = [&](const QString &dirName) { return crawl.folder + u'/' + dirName + u"/meta.json"_qs; };
        // Home is relinked; Moved and Twin keep their text, Moved's record
        // describing another; Docs is relinked but its meta.json is a link
        // to a file outside the crawl; Packed is expanded but its meta.json
        // is another item's.
        writeTestFile(metaPath(crawl.home), metaOf(CrawlFolder::uuid(1), readTestFile(crawl.file(crawl.home))));
        writeTestFile(metaPath(crawl.moved), metaOf(CrawlFolder::uuid(3), "the text before"));
        writeTestFile(metaPath(crawl.twin), metaOf(CrawlFolder::uuid(4), readTestFile(crawl.file(crawl.twin))));
        const QString outside = crawl.temp.filePath(u"outside.json"_qs);
        const QByteArray outsideBytes = metaOf(CrawlFolder::uuid(2), readTestFile(crawl.file(crawl.docs)));
        writeTestFile(outside, outsideBytes);
        ASSERT_TRUE(QFile::link(outside, metaPath(crawl.docs)));
        const QByteArray otherItems = metaOf(CrawlFolder::uuid(9), readTestFile(crawl.file(crawl.packed)));
        writeTestFile(metaPath(crawl.packed), otherItems);
        const QByteArray twinBefore = readTestFile(metaPath(crawl.twin));

        const Relinked relinked = relinkNow(crawl.manifest, crawl.folder, {}, {}, test.check);
        EXPECT_TRUE(relinked.failed.isEmpty());
        EXPECT_TRUE(relinked.written.contains(crawl.home) && relinked.written.contains(crawl.docs)
            && relinked.written.contains(crawl.packed));
        const auto describesItsFile = [&](const QString &dirName) {
            const auto meta = ItemMeta::decode(readTestFile(metaPath(dirName)));
            const QByteArray text = readTestFile(crawl.file(dirName));
            return meta && meta->snapshots.size() == 1 && meta->snapshots[0].byteSize == text.size()
                && meta->snapshots[0].contentHash == ContentHashGenerator::sha256Hex(text)
                && meta->sizeBytes == text.size() + 100;
        };
        EXPECT_TRUE(describesItsFile(crawl.home));
        EXPECT_EQ(describesItsFile(crawl.moved), test.behindFixed);
        EXPECT_EQ(readTestFile(metaPath(crawl.twin)), twinBefore);
        EXPECT_TRUE(QFileInfo(metaPath(crawl.docs)).isSymLink());
        EXPECT_EQ(readTestFile(outside), outsideBytes);
        EXPECT_EQ(readTestFile(metaPath(crawl.packed)), otherItems);
        QStringList expected { crawl.home };
        if (test.behindFixed)
            expected << crawl.moved;
        EXPECT_EQ(relinked.recorded, expected);
        // Each record the store follows says what its meta.json says.
        for (const PageRecord &record : relinked.records) {
            EXPECT_TRUE(describesItsFile(record.itemDirName)) << record.itemDirName.toStdString();
            EXPECT_EQ(record.itemFolder, QFileInfo(crawl.file(record.itemDirName)).canonicalPath());
        }
        EXPECT_EQ(relinked.records.size(), test.behindFixed ? 3 : 1);
    }
}
