// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/crawler/CrawlURL.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

using namespace HTMLLinkExtractor;

namespace {

// With the default address, relative links resolve against the folder /a/, so x.html leads to
// /a/x.html. A page that cannot be parsed is recorded as a failure here and returned as null.
std::shared_ptr<ParsedPage> parsePage(const QString &html, const QString &address = u"https://example.com/a/b.html"_qs)
{
    auto page = parse(html, QUrl(address));
    EXPECT_TRUE(page.has_value());
    return page.has_value() ? *page : nullptr;
}

QString fixture(const QString &name)
{
    return QString::fromUtf8(readTestFile(fixturePath(u"crawl/"_qs + name)));
}

// The offline rewrite as text, by the UTF-8 path saved files take.
Expected<QString, HtmlError> rewriteForOffline(ParsedPage &page, const QHash<QUrl, QString> &assetNames)
{
    // The places of the links are asked for because the call needs somewhere to put them; these
    // tests look at the text alone, so they are dropped. An error is passed on unchanged.
    QList<HtmlSerializer::ValueSpan> spans;
    const auto bytes = rewriteForOfflineUtf8(page, assetNames, spans);
    if (!bytes)
        return unexpected(bytes.error());
    return QString::fromUtf8(*bytes);
}

// Keeps the order and any repeats, so comparing two of these lists also checks the order in which
// links were found.
QStringList texts(const QList<QUrl> &urls)
{
    QStringList out;
    for (const QUrl &url : urls)
        out << url.toString(QUrl::FullyEncoded);
    return out;
}

} // namespace

TEST(HTMLLinkExtractor, EmptyPage)
{
    // With no base element the effective base is the page's own address, file name included. The
    // title is empty text here, not a missing value.
    auto page = parsePage(u"<html><body><p>Nothing here</p></body></html>"_qs);
    EXPECT_EQ(page->title, u"");
    EXPECT_EQ(page->effectiveBase, QUrl(u"https://example.com/a/b.html"_qs));
    EXPECT_TRUE(page->links.isEmpty());
    EXPECT_TRUE(page->assets.isEmpty());
    EXPECT_FALSE(jsLayoutHints(*page).has_value());
}

TEST(HTMLLinkExtractor, TitleBaseAndLinks)
{
    auto page = parsePage(fixture(u"extractor/links.html"_qs));
    EXPECT_EQ(page->title, u"Links and bases");
    EXPECT_EQ(page->effectiveBase, QUrl(u"https://example.com/sub/"_qs));
    // The links come out as they would be requested: index.html stays in the path, and the http
    // link keeps its scheme and port 8080, although the normal form would change both.
    EXPECT_EQ(texts(page->links),
        (QStringList {
            u"https://example.com/sub/c.html"_qs,
            u"https://example.com/sub/page.html"_qs,
            u"https://other.example.org/x"_qs,
            u"https://example.com/sub/index.html"_qs,
            u"http://example.com:8080/private"_qs,
        }));
}

TEST(HTMLLinkExtractor, LinksKeepTheirOwnSchemeAndPort)
{
    // The first link takes http and port 8080 from the page, and the second keeps its own https
    // and port 9. Turning either into the normal form would send the request to another server.
    auto page = parsePage(
        u"<a href='/x'>x</a><a href='https://127.0.0.1:9/y'>y</a>"_qs, u"http://127.0.0.1:8080/start/index.html"_qs);
    EXPECT_EQ(texts(page->links), (QStringList { u"http://127.0.0.1:8080/x"_qs, u"https://127.0.0.1:9/y"_qs }));
}

TEST(HTMLLinkExtractor, Assets)
{
    auto page = parsePage(fixture(u"extractor/assets.html"_qs), u"https://example.com/site/page.html"_qs);
    EXPECT_EQ(page->title, u"Assets");
    // Asset addresses keep their fragment, as photo.jpg#crop shows, where page links lose it. Each
    // address has one kind, and both.png is expected as a stylesheet whatever its ending suggests.
    const QHash<QUrl, AssetKind> expected = {
        { QUrl(u"https://example.com/site/css/site.css"_qs), AssetKind::stylesheet },
        { QUrl(u"https://example.com/site/css/alt.css"_qs), AssetKind::stylesheet },
        { QUrl(u"https://example.com/site/img/hero.jpg"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/img/both.png"_qs), AssetKind::stylesheet },
        { QUrl(u"https://example.com/site/img/icon.svg"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/img/photo.jpg#crop"_qs), AssetKind::image },
        { QUrl(u"https://cdn.example.net:8443/pic.gif"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/img/fallback.png"_qs), AssetKind::image },
        // What a browser shows as well: srcset candidates, <picture> sources,
        // icons and style attributes.
        { QUrl(u"https://example.com/site/img/photo-2x.jpg"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/img/source.webp"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/favicon.ico"_qs), AssetKind::image },
        { QUrl(u"https://example.com/site/img/inline-style.png"_qs), AssetKind::image },
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Presence is checked separately because value() on a missing key returns a default
        // AssetKind, which could happen to equal the expected one.
        EXPECT_TRUE(page->assets.contains(it.key())) << it.key().toString().toStdString();
        EXPECT_EQ(page->assets.value(it.key()), it.value()) << it.key().toString().toStdString();
    }
    // The loop finds missing assets; the equal size shows that there are no extra ones.
    EXPECT_EQ(page->assets.size(), expected.size());
}

TEST(HTMLLinkExtractor, ResolveAssetURL)
{
    const QUrl base(u"http://e.com/p/"_qs);
    // Surrounding white space goes before resolving. The next line shows that an absolute address
    // keeps its port and fragment and gets a lower-case scheme.
    EXPECT_EQ(resolveAssetURL(u"  x.png\n"_qs, base), QUrl(u"http://e.com/p/x.png"_qs));
    EXPECT_EQ(resolveAssetURL(u"HTTPS://cdn.e.com:8443/a.png#f"_qs, base), QUrl(u"https://cdn.e.com:8443/a.png#f"_qs));
    // Nothing can be fetched for these: empty or blank text, data held in the page itself, a bare
    // fragment, and schemes other than http and https.
    for (const QString &none : { u""_qs, u"  "_qs, u"data:image/png;base64,AA"_qs, u"#frag"_qs, u"ftp://e.com/x"_qs,
             u"javascript:alert(1)"_qs })
        EXPECT_FALSE(resolveAssetURL(none, base).has_value()) << none.toStdString();
}

TEST(HTMLLinkExtractor, TitleRule)
{
    // A later title replaces an earlier one unless it is blank: First survives the title holding a
    // space, while B replaces A on the next line. The title of an svg drawing does not count, but
    // a title elsewhere in the body does.
    EXPECT_EQ(pageTitle(parsePage(u"<head><title>First</title><title> </title></head>"_qs)->document), u"First");
    EXPECT_EQ(pageTitle(parsePage(u"<head><title>A</title><title>B</title></head>"_qs)->document), u"B");
    EXPECT_EQ(pageTitle(parsePage(u"<body><svg><title>Icon</title></svg></body>"_qs)->document), u"");
    EXPECT_EQ(
        pageTitle(parsePage(u"<body><svg><title>Icon</title></svg><p><title>Late</title></p></body>"_qs)->document),
        u"Late");
}

TEST(HTMLLinkExtractor, LayoutHints)
{
    // Hints are given only for a page with a script, as the first two rows show with the same
    // carousel element. The script is therefore put before nearly every body in the table.
    const QString script = u"<script>1</script>"_qs;
    // Three marked elements are the least that count as scroll animations; the row with two of
    // them gives no hint.
    const QString three = u"<div class=wow></div><div data-aos=x></div><div class=et_animated></div>"_qs;
    // Each image has its real address in a data attribute and a placeholder as src: empty, data:
    // or a file called blank.gif in any letter case. Three such images are needed, so the row
    // where one of three has real.jpg gives no hint.
    const QString lazy
        = u"<img data-src=a src=''><img data-lazy-src=b src='data:x'><img data-original=c src='/img/Blank.gif'>"_qs;
    // Several hints are joined with a comma and a space. The masonry class needs a matching script
    // beside it, found by its address in any letter case: Isotope.min.js is enough and app.js is
    // not. data-toggle, by contrast, is compared as written, so Collapse does not match.
    const struct {
        QString body;
        std::optional<QString> expected;
    } cases[] = {
        { u"<div class=swiper></div>"_qs, std::nullopt },
        { script + u"<div class=swiper></div>"_qs, u"carousel"_qs },
        { script + u"<div class=wow></div><div data-aos=x></div>"_qs, std::nullopt },
        { script + three, u"scroll animations"_qs },
        { script + u"<div class=owl-carousel></div>"_qs + lazy, u"carousel, lazy-loaded images"_qs },
        { script + u"<img data-src=a src='real.jpg'><img data-src=b src=''><img data-src=c src=''>"_qs, std::nullopt },
        { script + u"<div data-accordion><p data-content>x</p></div>"_qs, u"accordion"_qs },
        { script + u"<button data-bs-toggle=collapse>x</button>"_qs, u"accordion"_qs },
        { script + u"<div class=masonry></div><script src='/js/Isotope.min.js'></script>"_qs, u"js grid"_qs },
        { script + u"<div class=masonry></div><script src='/js/app.js'></script>"_qs, std::nullopt },
        { u"<div id=app></div><script id=__NEXT_DATA__>{}</script>"_qs, u"app shell"_qs },
        // Class names split on any white space; values compared as written;
        // a lazy image is an img; content counts only inside an accordion.
        { script + u"<div class='slide\tswiper-container'></div>"_qs, u"carousel"_qs },
        { script + u"<button data-toggle=Collapse>x</button><p data-content>x</p>"_qs, std::nullopt },
        { script + u"<div data-src=a></div><div data-src=b></div><div data-src=c></div>"_qs, std::nullopt },
        { script + u"<div class='grid masonry'></div><script src='/js/masonry.pkgd.js'></script>"_qs, u"js grid"_qs },
        { script + u"<div data-control class=wow data-aos></div><div class='a wow'></div><p data-sal>y</p>"_qs,
            u"accordion, scroll animations"_qs },
    };
    for (const auto &c : cases) {
        auto page = parsePage(u"<html><body>"_qs + c.body + u"</body></html>"_qs);
        EXPECT_EQ(jsLayoutHints(*page), c.expected) << c.body.toStdString();
    }
}

TEST(HTMLLinkExtractor, AppShell)
{
    const QString text150(150, u'x');
    const QString text200(200, u'x');
    // An empty element with the id app, together with little text in the body, makes a shell. The
    // same page with 200 characters of text does not.
    EXPECT_TRUE(
        looksLikeAppShell(parsePage(u"<body><p>"_qs + text150 + u"</p><div id=app></div></body>"_qs)->document));
    EXPECT_FALSE(
        looksLikeAppShell(parsePage(u"<body><p>"_qs + text200 + u"</p><div id=app></div></body>"_qs)->document));
    // A root element that has a child is already filled. In the next page the app element holds
    // just a space, which counts as empty, and one empty element is enough although root is
    // filled.
    EXPECT_FALSE(looksLikeAppShell(parsePage(u"<body><div id=root><span></span></div></body>"_qs)->document));
    EXPECT_TRUE(
        looksLikeAppShell(parsePage(u"<body><div id=root><span></span></div><div id=app> </div></body>"_qs)->document));
    // The ng-app attribute settles it alone: this element holds 200 characters, too many for the
    // rule about empty elements.
    EXPECT_TRUE(looksLikeAppShell(parsePage(u"<body><div ng-app>"_qs + text200 + u"</div></body>"_qs)->document));
    // Only the body's own text counts, a line break as one space, runs of
    // white space as one.
    EXPECT_TRUE(looksLikeAppShell(
        parsePage(u"<body><script>"_qs + text200 + u"</script><style>"_qs + text200 + u"</style><div id=app></div>"_qs)
            ->document));
    // These lengths mark the border at 200 characters. 100, one space for the line break and 98
    // make 199, which is still a shell, as the white space at both ends does not count; with 99
    // the sum is 200 and the page is none.
    const QString text98(98, u'x');
    const QString text99(99, u'x');
    EXPECT_TRUE(looksLikeAppShell(
        parsePage(u"<body>  "_qs + text150.left(100) + u"<br>"_qs + text98 + u" \n </body><div id=root></div>"_qs)
            ->document));
    EXPECT_FALSE(looksLikeAppShell(
        parsePage(u"<body>"_qs + text150.left(100) + u"<br>"_qs + text99 + u"<div id=root></div></body>"_qs)->document));
    // A single character inside the element makes it filled, however little text the whole body
    // has.
    EXPECT_FALSE(looksLikeAppShell(parsePage(u"<body><div id=app>x</div></body>"_qs)->document));
}

TEST(HTMLLinkExtractor, AssetFileNames)
{
    auto name = [](const QString &address) { return assetFileName(QUrl(address)); };
    // The expected hash is computed from the fully encoded address, query included, so the rows
    // below spell out the readable part of a name and derive the rest.
    auto hash = [](const QString &address) { return fnv1a32Hex(QUrl(address).toString(QUrl::FullyEncoded)); };
    const QString logo = u"https://e.com/img/logo.png"_qs;
    // A name is the file's stem, a dash, the hash of the whole address and the extension.
    EXPECT_EQ(name(logo), u"logo-"_qs + hash(logo) + u".png"_qs);
    const QString minCss = u"https://e.com/css/style.min.css?v=3"_qs;
    // The split is at the last dot, so style.min is the stem. The query shows up only through the
    // hash, which keeps v=3 apart from v=4.
    EXPECT_EQ(name(minCss), u"style.min-"_qs + hash(minCss) + u".css"_qs);
    const QString root = u"https://e.com"_qs;
    // An address without a path has no file name to use, so asset stands in for it and no
    // extension follows.
    EXPECT_EQ(name(root), u"asset-"_qs + hash(root));
    const QString cafe = u"https://e.com/caf%C3%A9.png"_qs;
    // The name is decoded before unusual characters are replaced: the two encoded bytes are one
    // letter and give one underscore, not two.
    EXPECT_EQ(name(cafe), u"caf_-"_qs + hash(cafe) + u".png"_qs);
    const QString hidden = u"https://e.com/.htaccess"_qs;
    // A dot at the very start does not begin an extension, so the whole name is the stem and the
    // hash comes last.
    EXPECT_EQ(name(hidden), u".htaccess-"_qs + hash(hidden));
    const QString longName = u"https://e.com/"_qs + QString(96, u'a') + u".png"_qs;
    // The stem of 96 letters is cut to 76. The hash is still taken from the full address, so long
    // names that begin alike stay apart.
    EXPECT_EQ(name(longName), QString(76, u'a') + u"-"_qs + hash(longName) + u".png"_qs);
    EXPECT_NE(name(u"https://a.com/x.png"_qs), name(u"https://b.com/x.png"_qs));
    // For a path that ends in a slash the last folder gives the stem.
    EXPECT_EQ(name(u"https://e.com/dir/"_qs).left(4), u"dir-");
}

TEST(HTMLLinkExtractor, GoldenOfflineRewrite)
{
    auto page = parsePage(fixture(u"rewrite/input.html"_qs), u"https://example.com/start.html"_qs);
    // The keys are full addresses, as the page's references resolve, and not the text written in
    // the page. The values are the bare file names that the saved assets have.
    const QHash<QUrl, QString> names = {
        { QUrl(u"https://example.com/docs/site.css"_qs), u"site-00000001.css"_qs },
        { QUrl(u"https://example.com/docs/two.png"_qs), u"two-00000002.png"_qs },
        { QUrl(u"https://example.com/docs/logo.png"_qs), u"logo-00000003.png"_qs },
        { QUrl(u"https://example.com/docs/wide.png"_qs), u"wide-00000004.png"_qs },
        { QUrl(u"https://example.com/favicon.ico"_qs), u"favicon-00000005.ico"_qs },
        { QUrl(u"https://example.com/docs/print.css"_qs), u"print-00000006.css"_qs },
        { QUrl(u"https://example.com/docs/bg.png"_qs), u"bg-00000007.png"_qs },
    };
    auto html = rewriteForOffline(*page, names);
    ASSERT_TRUE(html.has_value());
    // Only the expected file is trimmed, for instance of a line break at its end; the rewrite
    // itself must not begin or end with white space.
    EXPECT_EQ(*html, fixture(u"rewrite/expected.html"_qs).trimmed());
}

// Nothing saved: what the page refers to keeps its full address (a relative
// one would point beside the saved file, at nothing), and srcset goes.
TEST(HTMLLinkExtractor, RewriteWithAnEmptyMapKeepsEveryAddressFull)
{
    auto page
        = parsePage(u"<html><head><meta charset=iso-8859-1><base href=/b/><style>.x{background:url(a.png)}</style>"
                    "</head><body><img src=a.png srcset='a2.png 2x'><a href=c.html onclick='go()'>c</a>"
                    "<script>x()</script></body></html>"_qs);
    auto html = rewriteForOffline(*page, {});
    ASSERT_TRUE(html.has_value());
    // The base element is removed, so a.png could no longer be resolved against /b/ by a browser
    // and has to be written out in full. The old encoding declaration is replaced, and the srcset,
    // the click handler and the script are gone.
    EXPECT_EQ(*html,
        u"<html><head><meta charset=\"utf-8\"><style>.x{background:url(\"https://example.com/b/a.png\")}</style></head>"
        "<body><img src=\"https://example.com/b/a.png\">"
        "<a href=\"https://example.com/b/c.html\">c</a></body></html>");
}

// A saved page is UTF-8 whatever it was served in, and says so: a browser
// trusting a leftover declaration of the old encoding would garble the text.
TEST(HTMLLinkExtractor, TheRewriteDeclaresTheEncodingItWrites)
{
    // A charset declaration is replaced and not doubled. A Content-Type declaration stays, with
    // its encoding changed to utf-8, and a charset one goes before it. With neither present one is
    // added at the start of the head, ahead of the title.
    const struct {
        QString head;
        QString expected;
    } cases[] = {
        { u"<meta charset=windows-1252>"_qs, u"<meta charset=\"utf-8\">"_qs },
        { u"<meta charset=utf-8>"_qs, u"<meta charset=\"utf-8\">"_qs },
        { u"<meta http-equiv=Content-Type content='text/html; charset=iso-8859-1'>"_qs,
            u"<meta charset=\"utf-8\"><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"_qs },
        { u"<meta name=viewport content='width=device-width'>"_qs,
            u"<meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"_qs },
        { u"<title>t</title>"_qs, u"<meta charset=\"utf-8\"><title>t</title>"_qs },
    };
    for (const auto &c : cases) {
        auto page = parsePage(u"<html><head>"_qs + c.head + u"</head><body><p>caf\u00e9</p></body></html>"_qs);
        auto html = rewriteForOffline(*page, {});
        ASSERT_TRUE(html.has_value()) << qPrintable(c.head);
        EXPECT_EQ(*html, u"<html><head>"_qs + c.expected + u"</head><body><p>caf\u00e9</p></body></html>"_qs)
            << qPrintable(c.head);
    }
}

// Each link of a saved page keeps the full address it had, however often
// the page repeats it and whatever fragment it carries.
TEST(HTMLLinkExtractor, TheRewriteGivesEachLinkItsResolvedAddress)
{
    // The list mixes references that differ only in their fragment, one repeated word for word, an
    // empty query, surrounding spaces, encoded and unencoded characters, other schemes and a
    // malformed host. An answer reused from an earlier link must not bring that link's fragment
    // along.
    const QStringList hrefs { u"c.html#1"_qs, u"c.html#2"_qs, u" c.html#1 "_qs, u"c.html"_qs, u"c.html#"_qs,
        u"#top"_qs, u""_qs, u"d.html#a b"_qs, u"d.html#x%20y"_qs, u"d.html#é"_qs, u"d.html#é"_qs, u"e.html?q=1#f"_qs,
        u"?q#f"_qs, u"http://Example.COM:80#f-1.x_y~z"_qs, u"mailto:x@y#z"_qs, u"javascript:a('#')"_qs,
        u"//other.test/p#q"_qs, u"http://[bad#x"_qs, u"../up/#u"_qs, u"caf\u00e9.html#x"_qs, u"f.html?#"_qs };
    // The base makes the relative links lead below /b/ instead of /a/, which is why the expected
    // addresses below are resolved against that folder.
    QString html = u"<base href=/b/>"_qs;
    for (const QString &href : hrefs)
        html += u"<a href=\""_qs + href.toHtmlEscaped() + u"\">x</a>"_qs;
    auto page = parsePage(html);
    // The rewrite changes the document of the page it is given, so the anchors are read from that
    // document afterwards and not from the returned text.
    ASSERT_TRUE(rewriteForOffline(*page, {}).has_value());
    const auto anchors = page->document.select(u"a"_qs);
    // The loop pairs the anchors and the written links by position, which holds only while no
    // anchor is lost or added.
    ASSERT_EQ(anchors.size(), hrefs.size());
    const QUrl base(u"https://example.com/b/"_qs);
    for (qsizetype i = 0; i < hrefs.size(); ++i) {
        // A "javascript:" link is no link in a saved copy.
        if (hrefs[i].startsWith(u"javascript:")) {
            // The attribute goes but the anchor stays, so the positions still match.
            EXPECT_FALSE(anchors[i]->hasAttribute(u"href"_qs));
            continue;
        }
        // A reference that cannot be resolved is expected to keep the text it was written with.
        const auto resolved = resolveCrawlReference(hrefs[i], base);
        EXPECT_EQ(anchors[i]->attributeValue(u"href"_qs),
            resolved ? resolved->toString(QUrl::FullyEncoded) : hrefs[i]) << hrefs[i].toStdString();
    }
}

// The scan reads a page for its links without its tree; what it finds must
// be what the whole reading finds, on pages that try every rule.
TEST(HTMLLinkExtractor, TheScansTitleAndLinksAreTheWholeReadingsOnEveryKindOfPage)
{
    // Several pages turn on what the parser does with misplaced or hidden markup: links in a
    // template, a textarea, a script or a comment, an anchor directly inside a table, titles
    // within svg, and repeated base elements, of which the first one with an href counts.
    const QStringList pages {
        fixture(u"extractor/links.html"_qs),
        u"<html><body><p>Nothing here</p></body></html>"_qs,
        u"<!DOCTYPE html><head><title>First</title><title> </title></head><a href=x>x</a>"_qs,
        u"<head><title>A</title><title>B</title></head>"_qs,
        u"<body><svg><title>Icon</title><a href=/svg-link>s</a></svg></body>"_qs,
        u"<body><svg><foreignObject><title>In svg</title></foreignObject></svg><p><title>Late</title></p></body>"_qs,
        u"<title>  Spaced\n\t out  <b>not bold</b> </title><a href='a&amp;b?c=1&lt;2'>e</a><a href=a&amp;b?c=1&lt;2>dup</a>"_qs,
        u"<base target=_top><base href=../up/><base href=/ignored/><a href=rel>r</a><a href=#frag>f</a>"_qs,
        u"<base href=\"http://[bad\"><a href=plain>p</a>"_qs,
        u"<template><a href=/in-template>t</a></template><noscript><a href=/in-noscript>n</a></noscript>"_qs,
        u"<textarea><a href=/not-a-link></textarea><script>document.write('<a href=/script>')</script>"_qs
            + u"<!-- <a href=/comment> --><A HREF=/upper>u</A><a>no href</a><a href=''>empty</a>"_qs,
        u"<a href=mailto:x@example.com>m</a><a href=javascript:void(0)>j</a><a href=//other.example.org/p>o</a>"_qs
            + u"<a href=https://example.com:443/a/b.html#top>self</a><a href=\"caf\u00e9.html\">u</a>"_qs,
        u"<table><a href=/foster>f</a><tr><td><a href=/cell>c</a></td></tr></table><title>Body title</title>"_qs,
    };
    for (const QString &html : pages) {
        const QUrl address(u"https://example.com/a/b.html"_qs);
        auto whole = parse(html, address);
        auto scanned = scanUtf8(html.toUtf8(), address);
        ASSERT_TRUE(whole.has_value());
        ASSERT_TRUE(scanned.has_value());
        EXPECT_EQ(scanned->title, (*whole)->title) << html.toStdString();
        // Comparing lists rather than sets means that the scan must also find the links in the
        // same order and leave out the same repeats.
        EXPECT_EQ(texts(scanned->links), texts((*whole)->links)) << html.toStdString();
    }
}

// One link per address to request, in order of first appearance, whatever
// fragments the page's links carry.
TEST(HTMLLinkExtractor, LinksDifferingInTheirFragmentGiveOneAddress)
{
    const QString html = u"<a href='c.html#1'></a><a href='c.html#2'></a><a href=' c.html '></a><a href='#top'></a>"
                         u"<a href=''></a><a href='d.html#x'></a><a href='mailto:x@y'></a><a href='mailto:x@y#z'></a>"
                         u"<a href='C.html#1'></a><a href='/a/c.html'></a><a href='http://example.com:80/a/d.html#q'>"
                         u"</a><a href=\"javascript:a('#')\"></a><a href='e.html?x=1#f'></a><a href='e.html?x=1'></a>"
                         u"<a href='f.html?#'></a><a href='f.html?'></a><a href='f.html'></a>"_qs;
    // The first five links that count give c.html once, then d.html. C.html is another page
    // because the case of a path matters. The later http link with port 80 is the same page as
    // d.html, so the https form found first remains. f.html with an empty query and f.html without
    // one are two addresses.
    const QStringList expected { u"https://example.com/a/c.html"_qs, u"https://example.com/a/d.html"_qs,
        u"https://example.com/a/C.html"_qs, u"https://example.com/a/e.html?x=1"_qs, u"https://example.com/a/f.html?"_qs,
        u"https://example.com/a/f.html"_qs };
    EXPECT_EQ(texts(parsePage(html)->links), expected);
    const auto scanned = scanUtf8(html.toUtf8(), QUrl(u"https://example.com/a/b.html"_qs));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(texts(scanned->links), expected);
}

// Pages at many addresses read one after another, sharing their links: each
// link leads where it leads from its own page, whichever page read the same
// text before, and carries its address's normal form; saved, it keeps its
// full address from its own page.
TEST(HTMLLinkExtractor, SharedLinksLeadWhereTheyLeadFromEachPage)
{
    // Run on a thread of its own, as the crawl reads pages on its own.
    std::thread([] {
        // The call comes before the first page is read and runs on the thread that reads all of
        // them. A failed ASSERT further down returns from this lambda, and the join below still
        // waits for the thread to end.
        keepLinkAnswersOnThisThread();
        // Most of these lead to different places from different pages: some depend on the folder,
        // some on the host, some just on the scheme, and the one that is only a query depends on
        // the file name too.
        const QStringList hrefs { u"x.html"_qs, u"../x.html"_qs, u"./"_qs, u"."_qs, u".."_qs, u"/root.html"_qs,
            u"/"_qs, u"//other.test/p"_qs, u"//OTHER.test:8080"_qs, u"?q=1"_qs, u"x.html?q=1"_qs, u"sub/x:y.html"_qs,
            u"a:b"_qs, u"HTTP://Example.COM:80/A/index.html"_qs, u"https://example.com/a/"_qs, u"mailto:x@y"_qs,
            u"%7Efile.html"_qs, u"caf\u00e9.html"_qs, u" spaced.html "_qs, u"x.html#frag"_qs, u""_qs, u"#top"_qs };
        // The addresses differ in folder, query, scheme, port, user name, host and letter case,
        // one at a time or together. For example, ../x.html leads to /x.html from /a/b.html but to
        // /a/x.html from /a/b/c.html, so an answer kept from one page would be wrong on the other.
        const QStringList addresses { u"https://example.com/a/b.html"_qs, u"https://example.com/a/c.html?p=2"_qs,
            u"https://example.com/a/"_qs, u"https://example.com"_qs, u"http://example.com/a/b.html"_qs,
            u"https://example.com:8443/a/b.html"_qs, u"https://user@example.com/a/b.html"_qs,
            u"https://other.test/a/b/c.html"_qs, u"https://example.com/a/b.html?p=3"_qs, u"HTTPS://Example.com/A/b.html"_qs };
        QString html;
        for (const QString &href : hrefs)
            html += u"<a href=\""_qs + href.toHtmlEscaped() + u"\">x</a>"_qs;
        // Twice over, so that every page also comes after every other.
        for (int round = 0; round < 2; ++round) {
            for (const QString &address : addresses) {
                const QUrl base(address);
                // What is expected is worked out link by link with the plain functions, so it does
                // not depend on what was read before.
                QStringList expected;
                QStringList expectedKeys;
                for (const QString &href : hrefs) {
                    const auto link = resolveCrawlFetchLink(href, base);
                    if (link && !expectedKeys.contains(crawlURLKey(*link))) {
                        expected << link->toString(QUrl::FullyEncoded);
                        expectedKeys << crawlURLKey(*link);
                    }
                }
                const auto whole = parse(html, base);
                const auto scanned = scanUtf8(html.toUtf8(), base);
                ASSERT_TRUE(whole.has_value());
                ASSERT_TRUE(scanned.has_value());
                EXPECT_EQ(texts((*whole)->links), expected) << address.toStdString();
                // The keys stand in the same order as the links, one for each, so a link and its
                // key can be matched by position.
                EXPECT_EQ((*whole)->linkKeys, expectedKeys) << address.toStdString();
                EXPECT_EQ(texts(scanned->links), expected) << address.toStdString();
                EXPECT_EQ(scanned->linkKeys, expectedKeys) << address.toStdString();
                // The saved page's links keep the full addresses they had there.
                ASSERT_TRUE(rewriteForOffline(**whole, {}).has_value());
                // Selected after the rewrite, which changes this document; the links and keys
                // compared above were taken from the page before it.
                const auto anchors = (*whole)->document.select(u"a"_qs);
                ASSERT_EQ(anchors.size(), hrefs.size());
                for (qsizetype i = 0; i < hrefs.size(); ++i) {
                    // Unlike the list of links, a saved anchor keeps its fragment and is not
                    // merged with others, so each of the hrefs is checked, repeats included.
                    const auto resolved = resolveCrawlReference(hrefs[i], base);
                    EXPECT_EQ(anchors[i]->attributeValue(u"href"_qs),
                        resolved ? resolved->toString(QUrl::FullyEncoded) : hrefs[i])
                        << address.toStdString() << " " << hrefs[i].toStdString();
                }
            }
        }
    }).join();
}

// Pages the scan reads in one pass without the parser, and pages it leaves
// to the parser: either way the title and links are the whole reading's.
TEST(HTMLLinkExtractor, TheStreamedScanReadsWhatTheParserReadsOrLeavesThePageToIt)
{
    struct Case {
        QString html;
        bool streamed; // read without the parser
    };
    // The declined rows show where reading the bytes alone stops: a named character such as mdash,
    // links inside select or math, a paragraph that breaks out of an svg, a quote that is not
    // closed. A name like copy without its semicolon is plain text in an attribute when an equals
    // sign follows, so that row is taken; before an underscore it would be decoded, and that one
    // is declined.
    const QList<Case> cases {
        { u"<!DOCTYPE html><html><head><meta charset=utf-8><title>Docs &#8212; A &amp; B</title></head>"_qs
              + u"<body><a href=\"x.html?a=1&amp;b=2\">x</a><a HREF='y.html' href=z.html>y</a></body></html>"_qs,
            true },
        { u"<title>Head</title></head><title>After head</title><p>text</p><title>Body</title>"_qs, true },
        { u"<p>Text first</p><title>  Only\n in body </title><title>Second</title>"_qs, true },
        { u"<head></head>x<title>After text</title>"_qs, true },
        { u"<title></title><title> </title><a href=a?x=1&y=2&z>q</a>"_qs, false },
        { u"<a href='q?copy=1&copy=2'>legacy name before =</a><a href=&#x2F;root>hex</a>"_qs, true },
        { u"<title>&mdash; named</title>"_qs, false },
        { u"<a href='a&not_b'>legacy without semicolon</a>"_qs, false },
        { u"<script>var s = '<a href=/in-script>';</script><style>a[href='</a>']{}</style>"_qs
              + u"<textarea><a href=/in-textarea></textarea><iframe><a href=/in-iframe></iframe>"_qs
              + u"<xmp><a href=/in-xmp></xmp><noembed><a href=/in-noembed></noembed><a href=/after>a</a>"_qs,
            true },
        { u"<!-- <a href=/c1> --><!--><a href=/after-short><!---><a href=/after-shorter>"_qs
              + u"<!-- x --!><a href=/after-bang><!doctype html><?php <a href=/pi> ?><a href=/end>e</a>"_qs,
            true },
        { u"</ a href=/bogus><a/href=/slash>s</a><a href = spaced >s</a><a data-href=/no href>n</a>"_qs, true },
        { u"<script><!-- <script>document.write('</script><a href=/escaped>')</script>--></script><a href=/x>"_qs,
            false },
        { u"<a href=\"unclosed>never ends"_qs, false },
        { u"<title>Page</title><svg viewBox='0 0 8 8'><title>Icon</title><style>a{}</style><a href=/svg-link>s</a>"_qs
              + u"<path d='M0'/><svg/><![CDATA[<a href=/cdata>]]></svg><a href=/after-svg>a</a>"_qs,
            true },
        { u"<p><svg><title>Only icon</title></svg><svg><a href=/s><p>breaks out</svg><a href=/x>"_qs, false },
        { u"<div><svg><g></div><a href=/closed-by-div>c</a>"_qs, false },
        { u"<math><a href=/math>m</a></math>"_qs, false },
        { u"<select><a href=/dropped>d</a></select><a href=/kept>k</a>"_qs, false },
        { u"<head><template><title>Inside</title></template></head><title>Outer</title>"_qs, false },
        { u"<head><title>T</title></br><title>Later</title>"_qs, true },
        { u"<head><title>Head</title>< not a tag<title>In the body</title>"_qs, true },
        { u"<title>Unended title <a href=/not-a-link>"_qs, true },
        { u"<a href=\"caf\u00e9.html\">\u00e9</a><base href=/b/><base href=/c/><a href=rel>r</a>"_qs, true },
    };
    const QUrl address(u"https://example.com/a/b.html"_qs);
    for (const Case &c : cases) {
        const QByteArray utf8 = c.html.toUtf8();
        // The streaming reader is called directly because scanUtf8 does not tell which way it read
        // the page.
        const auto streamed = HtmlDocument::streamLinksUtf8(utf8);
        EXPECT_EQ(streamed.has_value(), c.streamed) << c.html.toStdString();
        auto whole = parse(c.html, address);
        auto scanned = scanUtf8(utf8, address);
        ASSERT_TRUE(whole.has_value());
        ASSERT_TRUE(scanned.has_value());
        // The comparison holds for taken and declined pages alike, so falling back to the parser
        // must not show in the title or the links.
        EXPECT_EQ(scanned->title, (*whole)->title) << c.html.toStdString();
        EXPECT_EQ(texts(scanned->links), texts((*whole)->links)) << c.html.toStdString();
    }
}
