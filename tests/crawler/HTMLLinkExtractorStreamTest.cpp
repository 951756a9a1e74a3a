// SPDX-License-Identifier: AGPL-3.0-or-later
// The offline rewrite of a page read in one pass over its bytes against the
// rewrite of its tree: for every page the pass takes, a browser must read
// both texts alike, and the crawl must get the same from both.
#include "Pellorin/crawler/HTMLLinkExtractor.h"
#include "Pellorin/library/search/SearchIndexSupport.h"

#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace HTMLLinkExtractor;

namespace {

// What a browser reads of a text: its tree, written out again.
QByteArray normalForm(const QByteArray &utf8)
{
    // Parsing and writing out again removes differences that do not reach the tree, such as
    // quoting or the letter case of tags. Two texts are therefore alike to a browser when these
    // outputs are equal, byte for byte.
    auto document = HtmlDocument::parseUtf8(utf8);
    EXPECT_TRUE(document.has_value());
    if (!document)
        return {};
    QList<HtmlSerializer::ValueSpan> spans;
    return HtmlSerializer::serializeUtf8(document->root(), QStringLiteral("a"), QStringLiteral("href"), spans);
}

// Each link's href replaced as the relink replaces it, at the places
// `spans` give; the spans must lie exactly over href values.
QByteArray relinked(const QByteArray &utf8, const QList<HtmlSerializer::ValueSpan> &spans)
{
    // The output is built from the bytes between the spans and a new value in place of each span;
    // what follows the last span is added at the end.
    QByteArray out;
    qsizetype copied = 0;
    for (const HtmlSerializer::ValueSpan &span : spans) {
        // Spans must come in ascending order without overlapping. The 6 is the length of the
        // attribute name, the equals sign and the opening quote, which must themselves lie after
        // the previous value. In an anchor whose tag begins at 0 with href as its first attribute,
        // that text fills bytes 3 to 8 and the value starts at 9.
        EXPECT_GE(span.offset, copied + 6);
        EXPECT_EQ(utf8.mid(span.offset - 6, 6), QByteArray("href=\""));
        EXPECT_EQ(utf8.mid(span.offset + span.length, 1), QByteArray("\""));
        // A span covers escaped text, so the value is unescaped first and escaped again as a
        // whole. Prefixing the raw bytes and escaping them would turn an escaped ampersand into a
        // doubly escaped one.
        const auto value = HtmlSerializer::unescapeAttribute(QString::fromUtf8(utf8.mid(span.offset, span.length)));
        EXPECT_TRUE(value.has_value());
        out += utf8.mid(copied, span.offset - copied);
        // The quote and ampersand at the end are there to need escaping: written raw, the quote
        // would end the attribute early and the two trees would differ.
        out += HtmlSerializer::escapeAttribute(u"relinked/"_qs + value.value_or(QString()) + u"\"&"_qs).toUtf8();
        copied = span.offset + span.length;
    }
    return out + utf8.mid(copied);
}

QStringList texts(const QList<QUrl> &urls)
{
    QStringList out;
    for (const QUrl &url : urls)
        out << url.toString(QUrl::FullyEncoded);
    return out;
}

// A set, so neither the order of the links nor how often one repeats is compared here; the
// relinked texts at the end of compareRewrites cover both.
QSet<QString> spanTargets(const QByteArray &utf8, const QList<HtmlSerializer::ValueSpan> &spans)
{
    QSet<QString> out;
    for (const HtmlSerializer::ValueSpan &span : spans)
        out.insert(QString::fromUtf8(utf8.mid(span.offset, span.length)));
    return out;
}

// Compares both rewrites of `html`; false when the pass did not take the page.
bool compareRewrites(const QByteArray &html, const QUrl &address, const std::string &label)
{
    // No value means that the pass declined the page, which is no failure by itself. From here on
    // the function returns true even when comparisons fail, because the result tells only whether
    // the pass took the page; the differences are reported by the expectations.
    auto streamed = streamUtf8(html, address, true);
    if (!streamed)
        return false;
    auto parsed = parseUtf8(html, address);
    EXPECT_TRUE(parsed.has_value()) << label;
    if (!parsed)
        return true;
    // A mutable reference, because the offline rewrite of the tree changes the page's document.
    // Whatever is compared from the page as it was read has to be compared before that rewrite.
    ParsedPage &tree = **parsed;
    const StreamedPage &stream = **streamed;
    EXPECT_EQ(stream.title, tree.title) << label;
    EXPECT_EQ(stream.effectiveBase, tree.effectiveBase) << label;
    EXPECT_EQ(texts(stream.links), texts(tree.links)) << label;
    EXPECT_EQ(stream.linkKeys, tree.linkKeys) << label;
    EXPECT_EQ(stream.assets, tree.assets) << label;
    // A page with layout hints must be declined by the pass, since the hints are worked out from
    // the tree. A page that was taken and still has a hint here means that the pass missed a sign
    // of one.
    EXPECT_FALSE(jsLayoutHints(tree).has_value()) << label;

    // Every other asset saved, so that both kinds of rewrite show.
    QList<QUrl> assetURLs = tree.assets.keys();
    // The keys of a hash come in no fixed order. Sorting them makes the same assets count as saved
    // on every run, so a failure can be repeated.
    std::sort(assetURLs.begin(), assetURLs.end(),
        [](const QUrl &a, const QUrl &b) { return a.toString() < b.toString(); });
    QHash<QUrl, QString> names;
    // Of three sorted assets the first and third get file names and the second keeps its full
    // address, so one page exercises both outcomes.
    for (qsizetype i = 0; i < assetURLs.size(); i += 2)
        names.insert(assetURLs.at(i), assetFileName(assetURLs.at(i)));

    QList<HtmlSerializer::ValueSpan> treeSpans;
    // The same map of names goes to both rewrites; with different maps the texts would differ for
    // reasons that have nothing to do with how the page was read.
    const auto treeText = rewriteForOfflineUtf8(tree, names, treeSpans);
    EXPECT_TRUE(treeText.has_value()) << label;
    QList<HtmlSerializer::ValueSpan> streamSpans;
    const auto streamText = rewriteStreamedForOfflineUtf8(stream, names, streamSpans);
    EXPECT_TRUE(streamText.has_value()) << label;
    if (!treeText || !streamText)
        return true;
    // The texts are compared through their trees and not byte by byte, because the streamed text
    // keeps the page's own spelling of tags and attributes while the other is written out afresh.
    EXPECT_EQ(normalForm(*streamText), normalForm(*treeText)) << label << "\n" << streamText->toStdString();
    EXPECT_EQ(spanTargets(*streamText, streamSpans), spanTargets(*treeText, treeSpans)) << label;
    const QString streamIndex = SearchIndexSupport::plainTextUtf8(*streamText);
    const QString treeIndex = SearchIndexSupport::plainTextUtf8(*treeText);
    // Of a very large page the index takes a cut, which falls at another
    // word in another form of the same page: what both hold must agree.
    const bool cut = std::max(streamText->size(), treeText->size()) > 1'000'000
        && (streamIndex.startsWith(treeIndex) || treeIndex.startsWith(streamIndex));
    if (streamIndex != treeIndex && !cut) {
        // Finds the first character that differs. If one text is the beginning of the other, the
        // loop stops at the end of the shorter one. The message shows 20 characters before that
        // place and 40 from it; near the start mid() drops the part before zero, so a difference
        // at 5 shows 45 characters.
        qsizetype at = 0;
        while (at < streamIndex.size() && at < treeIndex.size() && streamIndex[at] == treeIndex[at])
            ++at;
        ADD_FAILURE() << label << ": the index text differs at " << at << " of " << streamIndex.size() << " / "
                      << treeIndex.size() << ": " << streamIndex.mid(at - 20, 60).toStdString() << " / "
                      << treeIndex.mid(at - 20, 60).toStdString();
    }
    // Changing every link in both texts and comparing the trees again shows that the spans mark
    // the same links at the same places, which the set of targets above cannot tell.
    EXPECT_EQ(normalForm(relinked(*streamText, streamSpans)), normalForm(relinked(*treeText, treeSpans))) << label;
    return true;
}

// Counts the pages found and those the pass took. The difference is the number of declined pages,
// which were not compared at all.
struct Corpus {
    int pages = 0;
    int streamed = 0;
};

Corpus compareFolder(const QString &folder, const QString &siteRoot)
{
    Corpus corpus;
    QDirIterator it(folder, { u"*.html"_qs, u"*.htm"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The address follows the file's place below the folder, so links between the pages
        // resolve as they would on a site: the file sub/x.html gets the path /sub/x.html, and
        // ../y.html in it leads to /y.html.
        const QUrl address(siteRoot + QDir(folder).relativeFilePath(path));
        ++corpus.pages;
        if (compareRewrites(readTestFile(path), address, path.toStdString()))
            ++corpus.streamed;
    }
    return corpus;
}

} // namespace

TEST(HTMLLinkExtractorStream, RewritesFixturePagesAsTheTreeDoes)
{
    const Corpus crawl = compareFolder(fixturePath(u"crawl"_qs), u"https://example.com/"_qs);
    const Corpus site = compareFolder(fixturePath(u"site"_qs), u"https://example.com/"_qs);
    // Without these two checks a missing or empty fixture folder would pass with nothing compared.
    // They cover the crawl folder alone; the site folder adds to the printed numbers but may be
    // empty without failing.
    EXPECT_GT(crawl.pages, 0);
    EXPECT_GT(crawl.streamed, 0);
    std::cout << "fixture pages streamed: " << crawl.streamed + site.streamed << " of " << crawl.pages + site.pages
              << "\n";
}

TEST(HTMLLinkExtractorStream, RewritesTheGeneratedPageAsTheTreeDoes)
{
    // The generated site's pages, as the crawl benchmark serves them.
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Page 7</title>"
                      "<link rel=\"stylesheet\" href=\"/static/site.css\"><link rel=\"icon\" href=\"/favicon.ico\">"
                      "</head><body><h1>Page 7</h1><img src=\"p7.png\">\n"
        + QByteArray("<p>Words of a page that says a little about its subject. </p>\n").repeated(40);
    // Page 7 links to the ten pages after it, p8.html to p17.html.
    for (int j = 1; j <= 10; ++j)
        html += "<a href=\"/pages/p" + QByteArray::number(7 + j) + ".html\">next</a>\n";
    html += "</body></html>\n";
    EXPECT_TRUE(compareRewrites(html, QUrl(u"http://127.0.0.1:8080/pages/p7.html"_qs), "generated"));
}

TEST(HTMLLinkExtractorStream, NotesNavigationLinksAsLinksAsTheTreeDoes)
{
    // Each link element tries one rule: plain and capitalised words, two words in one rel,
    // alternates of two types, a stylesheet that also says next, and a canonical address.
    const QByteArray html = "<!DOCTYPE html><html><head><title>Two</title>"
                            "<link rel=\"next\" href=\"three.html\"><link rel=\"Prev\" href=\"one.html\">"
                            "<link rel=\"up contents\" href=\"index.html\">"
                            "<link rel=\"alternate\" type=\"text/html; charset=utf-8\" href=\"two.en.html\">"
                            "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"feed.xml\">"
                            "<link rel=\"stylesheet next\" href=\"site.css\"><link rel=\"canonical\" href=\"two.html\">"
                            "</head><body><a href=\"four.html\">four</a></body></html>";
    const QUrl address(u"https://example.com/book/two.html"_qs);
    EXPECT_TRUE(compareRewrites(html, address, "navigation"));
    // The page is streamed a second time because compareRewrites reports only whether the pass
    // took it, and the spans are needed here.
    auto streamed = streamUtf8(html, address, true);
    ASSERT_TRUE(streamed);
    QList<HtmlSerializer::ValueSpan> spans;
    const auto text = rewriteStreamedForOfflineUtf8(**streamed, {}, spans);
    ASSERT_TRUE(text);
    const QString book = u"https://example.com/book/"_qs;
    // The navigation links have spans just as the anchor has. The feed, the stylesheet and the
    // canonical address are absent, so a relink that follows the spans leaves those three alone.
    EXPECT_EQ(spanTargets(*text, spans),
        (QSet<QString> { book + u"three.html"_qs, book + u"one.html"_qs, book + u"index.html"_qs,
            book + u"two.en.html"_qs, book + u"four.html"_qs }));

    struct Case {
        const char *rel;
        const char *type;
        bool navigation;
    };
    // The rel is split at white space and read in any letter case, and whole words count, so
    // nextpage is not next. One navigation word is enough, unless stylesheet or icon stands beside
    // it. An alternate counts only with an HTML type; with an empty type it does not.
    for (const Case &c : { Case { "next", "", true }, Case { " NEXT\t", "", true }, Case { "appendix", "", true },
             Case { "alternate", "text/html", true }, Case { "alternate", "", false },
             Case { "alternate", "application/atom+xml", false }, Case { "alternate stylesheet", "text/html", false },
             Case { "icon next", "", false }, Case { "canonical", "", false }, Case { "", "", false },
             Case { "nextpage", "", false } })
        EXPECT_EQ(isNavigationLink(QString::fromLatin1(c.rel), QString::fromLatin1(c.type)), c.navigation)
            << c.rel << " / " << c.type;
}

TEST(HTMLLinkExtractorStream, PythonDocumentation)
{
    const QString docs = QStringLiteral("/usr/share/doc/python3.11/html");
    // The folder depends on the machine, so its absence skips the test instead of failing it.
    if (!QFileInfo(docs).isDir())
        GTEST_SKIP() << "no Python documentation at " << docs.toStdString();
    const Corpus corpus = compareFolder(docs, u"https://docs.example/3.11/"_qs);
    std::cout << "Python documentation pages streamed: " << corpus.streamed << " of " << corpus.pages << "\n";
    // At least one page must have been taken, or the run would have compared nothing; how many are
    // declined is printed but not limited.
    EXPECT_GT(corpus.streamed, 0);
}

TEST(HTMLLinkExtractorStream, TakesWhatItCanReadExactly)
{
    // The flag says whether the pass must take the page. False binds as much as true: it marks
    // pages whose bytes do not settle what the tree would hold, and those have to be left to the
    // parser.
    struct Case {
        const char *html;
        bool streamed;
    };
    // Many rows come in pairs that differ in one detail and so mark a border. An anchor with two
    // plain href attributes is taken, since the first one counts. With a script address in the
    // first it is declined: were that one removed, the second would come into force, which the
    // page never meant. Likewise a script before a title is taken, but not when a charset
    // declaration follows the script.
    const Case cases[] = {
        // Declarations of the encoding, and where one goes when there is none.
        { "<!DOCTYPE html><html><head><meta charset=latin1><title>T</title></head><body>x</body></html>", true },
        { "<!DOCTYPE html><html><head>\n<title>T</title>", true },
        { "<!doctype html>\n<!-- c -->\n<html lang=en>\n<!-- d --><head class=h>\n<!-- e --><title>T</title>", true },
        { "<html>\n<p>body first<meta http-equiv=' Content-Type ' content='text/html; charset=latin1'>", true },
        { "<meta http-equiv=content-type>text", true },
        { "<meta http-equiv=content-type/>text", true },
        { "   \n  ", true },
        { "", true },
        { "text first<title>t</title>", true },
        { "<html>< b<title>t</title>", false },
        { "</p><title>t</title>", true },
        { "</br>x", true },
        // Elements that go: scripts, bases, hints to fetch what was not saved.
        { "<script>a()</script>\n<title>t</title>", true },
        { "<script>a()</script>\n<meta charset=utf-8><title>t</title>", false },
        { "<head><script src=x.js></script>\n<base href=/b/>\n<link rel=preload href=/f.js as=script>\n"
          "<link rel=dns-prefetch href=//cdn.example><meta charset=utf-8></head><p>a<script>b</script>c",
            true },
        { "<p>text</p><script>unended", true },
        { "<table> <script>x</script>a<tr><td>b</td></tr></table>", false },
        { "<table><tr><td><a href=x>in a cell</a></td></tr></table><script>x</script>", true },
        { "<head><noscript><script>x</script><link rel=stylesheet href=n.css></noscript></head>", false },
        { "<pre><script>x</script>\nline</pre>", false },
        { "<pre>\n<script>x</script>\nline</pre>", true },
        { "<body>b</body><script>after</script>", false },
        { "<body>b</body><!-- c --></html>", true },
        // Attributes rewritten, duplicates and all.
        { "<img src=a.png srcset='a.png 1x, b.png 2x' sizes=10px><img srcset=c.png sizes=1 srcset=d.png sizes=2>"
          "<source srcset=\"e.png 100w\"><video poster=v.png></video><img src=\"data:image/png;base64,AA\">",
            true },
        { "<a href=\"x.html?a=1&amp;b=2\" href=other>x</a><a HREF='y&#x2F;z.html#frag'>y</a><a href>empty</a>"
          "<a href=\"#top\">top</a><a href='javascript:void(0)'>js</a><a href=mailto:a@example.com>m</a>",
            true },
        { "<a href='x\r\ny'>line break</a>", false },
        { "<a href=\"&copy;\">named</a>", false },
        { "<a href=x", false },
        { "<div style=\"background: url('bg.png')\"><span style='color:red'>s</span></div>"
          "<style>@import 'imp.css'; p { background: url(p.png) } q { background: url(data:x) }</style>",
            true },
        { "<style>p { background: url(p.png) }\r\n</style>", false },
        { "<link rel=stylesheet href=s.css style=\"x: url(l.png)\"><link rel=icon href=/i.ico>"
          "<link rel=preload href=f.woff2 as=font><link rel=preload href=p.css as=style>",
            true },
        // SVG: attributes may change, elements may not go.
        { "<svg><a href=in-svg.html><text>t</text></a><g style='fill: url(#g)'/></svg><a href=out.html>o</a>", true },
        { "<svg><script>x</script></svg>", false },
        { "<svg><style>a{}</style></svg>", false },
        // Layout hints need the tree.
        { "<script src=a.js></script><div class=content>c</div>", true },
        { "<script src=a.js></script><div class='swiper'>c</div>", false },
        { "<script src=a.js></script><div id=root></div>", false },
        { "<div id=root></div>", true },
        // Text the search index must read as it reads the tree's.
        { "<title>A &#8212; B</title><p>&copy; x &#x2014; &ndash; &#160;y&#32;z &amp; &lt; &gt; &quot; &#39; & ; &</p>",
            true },
        { "<p>&hearts;</p>", false },
        { "<p>&copy 2020</p>", false },
        { "<p>&#128;</p>", false },
        { "<p>1 < 2</p>", false },
        { "<title>a < b</title>", false },
        { "<textarea>&lt;x&gt;</textarea>", true },
        { "<p title='a>b'>t</p>", false },
        { "<svg><![CDATA[text]]></svg>", false },
        // Scripts however a page writes or hides them go in both forms, and
        // nothing else does.
        { "<SCRIPT>a()</SCRIPT><p>x</p>", true },
        { "<script>a()</script ><p>x</p>", true },
        { "<script>document.write('</scr'+'ipt>')</script><p>x</p>", true },
        { "<script><!--<script>x</script>--></script><p>y</p>", false },
        { "<!--<script>x</script>--><p>y</p>", true },
        { "<textarea><script>x</script></textarea><p>y</p>", false },
        { "<title><script>x</script></title><p>y</p>", false },
        { "<xmp><script>x</script></xmp><p>y</p>", true },
        { "<script/src=x.js></script><p>y</p>", true },
        { "<script src=x.js><p>y</p>", true },
        { "<p>a</p><script>b</script><script>c</script><p>d</p>", true },
        { "<style></style><script>x</script><style>p{}</style>", true },
        { "<p>x</p><script type=module>import 'a'</script>", true },
        { "<template><script>x</script></template>", false },
        { "<plaintext><script>x</script>", false },
        { "<iframe srcdoc=\"<script>x</script>\"></iframe>", false },
        { "<div><script>b</script></div><base href=\"http://other.example/\"><a href=rel.html>r</a>", true },
        { "<a href=rel.html>r</a><base href=\"http://other.example/\">", true },
        { "<a href=\"java&#x09;script:x()\">j</a>", false },
        // Ways to run script or leave go from the bytes as from the tree;
        // where the bytes cannot say what the tree would keep, the tree reads.
        { "<img src=x.png onerror=\"a()\"><div onclick='b()' ONMOUSEOVER=c() class=k>d</div><body onload=x()>", true },
        { "<iframe srcdoc=\"&lt;script&gt;x()&lt;/script&gt;\"></iframe><iframe SRCDOC=y></iframe>", true },
        { "<a href=' javascript:a()'>j</a><form action=JavaScript:b()><button formaction=javascript:c()>b</button></form>",
            true },
        { "<a href=\"j&#x61;vascript:x()\" title='javascript: a guide'>j</a><a href=\"java\tscript:y()\">t</a>", true },
        { "<iframe src=\"data:text/html,hi\"></iframe><object data=data:text/html,x></object><embed src=data:,x>"
          "<img src=data:image/png,x><a href=data:text/html,y>d</a>",
            true },
        { "<svg><animate attributeName=href values='#;javascript:x()'/><set to=javascript:y() attributeName=href/></svg>",
            true },
        { "<head><meta http-equiv=refresh content='0;url=http://e.com/'><title>t</title></head><p>x", true },
        { "<head><meta http-equiv=' Refresh ' content=5></head><p>x", true },
        { "<a href=javascript:a() href=b.html>x</a>", false },
        { "<p onclick=a() ONCLICK=b()>x</p>", false },
        { "<noscript><p>x</p></noscript>", false },
        { "<p>x</p><noscript><!-- </noscript><script>y()</script> --></noscript>", false },
        { "<head><meta http-equiv=refresh charset=utf-8 content=1></head>", false },
        { "<table><meta http-equiv=refresh content=1></table>", false },
        // What the pass leaves to the parser.
        { "\xef\xbb\xbf<title>t</title>", false },
        { "<math><mi>x</mi></math>", false },
        { "<select><option>o</select>", false },
    };
    for (const Case &c : cases) {
        const QByteArray html(c.html);
        // A page that is taken goes through every comparison in compareRewrites; the returned flag
        // is then checked as well, so a page taken against the table fails even when both rewrites
        // agree.
        const bool streamed = compareRewrites(html, QUrl(u"https://example.com/a/b.html"_qs), c.html);
        EXPECT_EQ(streamed, c.streamed) << c.html;
    }
}

TEST(HTMLLinkExtractorStream, KeepsTheBytesItDoesNotRewrite)
{
    // Mixed letter case, an unquoted attribute, a self-closed br, a comment and a final line break
    // are all things that writing the tree out again could change.
    const QByteArray html = "<!DOCTYPE html>\n<HTML><Head><TITLE>T &amp; U</TITLE></Head>\n"
                            "<BODY class=x><P>one<br/>two &lt; three<!-- note --><A HREF=q.html>q</A></BODY></HTML>\n";
    auto streamed = streamUtf8(html, QUrl(u"https://example.com/a/b.html"_qs), true);
    ASSERT_TRUE(streamed.has_value());
    QList<HtmlSerializer::ValueSpan> spans;
    const auto text = rewriteStreamedForOfflineUtf8(**streamed, {}, spans);
    ASSERT_TRUE(text.has_value());
    // Two places differ from the input: the encoding declaration put in right after the opening
    // head tag, and the link, whose attribute is written anew in lower case, quoted and with its
    // full address. Everything else must match byte for byte.
    EXPECT_EQ(*text,
        QByteArray("<!DOCTYPE html>\n<HTML><Head><meta charset=\"utf-8\"><TITLE>T &amp; U</TITLE></Head>\n"
                   "<BODY class=x><P>one<br/>two &lt; three<!-- note --><A href=\"https://example.com/a/q.html\">q</A>"
                   "</BODY></HTML>\n"));
    // The span covers the value without its quotes, and it counts in the rewritten text, where the
    // inserted declaration has already moved everything behind it.
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(text->mid(spans.first().offset, spans.first().length), QByteArray("https://example.com/a/q.html"));
}

namespace {

// What in a text could still run script or leave by itself, as a browser reads it.
QStringList activeParts(const QByteArray &utf8)
{
    QStringList found;
    auto document = HtmlDocument::parseUtf8(utf8);
    // An unreadable text returns an entry of its own. An empty list would pass for a copy in which
    // nothing active was found.
    if (!document)
        return { u"unreadable"_qs };
    document->root().forEachElement([&](HtmlNode *element) {
        const QString tag = element->tagName().toLower();
        if (tag == u"script" || tag == u"noscript" || tag == u"base")
            found << tag;
        if (tag == u"meta" && element->attributeValue(u"http-equiv"_qs).trimmed().toLower() == u"refresh")
            found << u"refresh"_qs;
        for (const HtmlAttribute &attribute : element->attributes()) {
            const QString name = attribute.name.toLower();
            // Browsers skip tabs and line breaks inside a scheme. simplified() trims the value and
            // makes each run of white space one space, and the next line removes those, so a value
            // of JAVA, a line break and SCRIPT:e() is compared as javascript:e().
            QString value = attribute.value.simplified().toLower();
            value.remove(u' ');
            // The script scheme is searched for anywhere in the value, not just at its start,
            // because the values of an animation are a list, as in the row where it follows a
            // semicolon. title and alt are left out as plain text. data: counts only on the three
            // elements that show it as a document, so an image holding its own data is not
            // reported.
            if (name.startsWith(u"on") || name == u"srcdoc" || (name != u"title" && name != u"alt" && value.contains(u"javascript:"))
                || ((tag == u"iframe" || tag == u"embed" || tag == u"object") && value.startsWith(u"data:")))
                found << tag + u' ' + name;
        }
        return true;
    });
    return found;
}

} // namespace

// Whichever way a page is read, its copy keeps no handler, script address,
// inline or data: frame document, noscript, refresh, script or base; what is
// only text (a title naming the language) stays.
TEST(HTMLLinkExtractorStream, NeitherRewriteLeavesAWayToRunScriptOrLeave)
{
    // The second page hides a closing noscript tag in a comment and in a title. A browser that
    // runs scripts ends the element at that tag, while one that does not reads on, so the two see
    // different content. The last page must stay at index 3, which is used again after the loop.
    const char *pages[] = {
        "<html><head><meta http-equiv=refresh content='0;url=http://e.com/'><base href=/b/></head>"
        "<body onload=a()><img src=x.png onerror=b()><p OnClick=c()>p</p><a href='javascript:d()'>j</a>"
        "<a href=' JAVA&#x0A;SCRIPT:e()'>k</a><iframe srcdoc='&lt;script&gt;f()&lt;/script&gt;'></iframe>"
        "<iframe src='data:text/html,<script>g()</script>'></iframe><object data='data:text/html,x'></object>"
        "<embed src='javascript:h()'><form action=javascript:i()><button formaction=' javascript:j()'>b</button></form>"
        "<svg><a href=javascript:k()><text>s</text></a><animate attributeName=href values='#;javascript:l()'/>"
        "<script>m()</script></svg><math><mi xlink:href=javascript:n()>x</mi></math></body></html>",
        "<p>x</p><noscript><!-- </noscript><script>o()</script> --></noscript>"
        "<noscript><p title=\"</noscript><img src=x onerror=p()>\"></p></noscript>",
        "<head><noscript><meta http-equiv=refresh content=0></noscript></head><p>q</p>",
        "<a href=\"j&#x61;vascript:r()\" title='JavaScript: a guide'>j</a><img alt='javascript: s()' src=a.png>",
    };
    for (const char *html : pages) {
        SCOPED_TRACE(html);
        auto parsed = parseUtf8(QByteArray(html), QUrl(u"https://example.com/a/b.html"_qs));
        ASSERT_TRUE(parsed.has_value());
        QList<HtmlSerializer::ValueSpan> spans;
        const auto tree = rewriteForOfflineUtf8(**parsed, {}, spans);
        ASSERT_TRUE(tree.has_value());
        EXPECT_EQ(activeParts(*tree), QStringList()) << tree->toStdString();
        // The pass may decline a page here, and then the tree's rewrite, checked above for each
        // page, is the one that stands. What the pass does take must meet the same demand.
        if (auto streamed = streamUtf8(QByteArray(html), QUrl(u"https://example.com/a/b.html"_qs), true)) {
            QList<HtmlSerializer::ValueSpan> streamSpans;
            if (const auto text = rewriteStreamedForOfflineUtf8(**streamed, {}, streamSpans))
                EXPECT_EQ(activeParts(*text), QStringList()) << text->toStdString();
        }
    }
    // Text that only names the language stays.
    auto parsed = parseUtf8(QByteArray(pages[3]), QUrl(u"https://example.com/a/b.html"_qs));
    ASSERT_TRUE(parsed.has_value());
    QList<HtmlSerializer::ValueSpan> spans;
    const auto tree = rewriteForOfflineUtf8(**parsed, {}, spans);
    ASSERT_TRUE(tree.has_value());
    // Without this check a rewrite that dropped every attribute mentioning the scheme would
    // satisfy the loop above as well.
    EXPECT_TRUE(tree->contains("title=\"JavaScript: a guide\"")) << tree->toStdString();
    EXPECT_TRUE(tree->contains("alt=\"javascript: s()\"")) << tree->toStdString();
}
