// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlDocument.h"
#include "platform/html/HtmlSerializer.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

// Checks the HTML tree from parsing through editing to writing it back. Most tests parse a short
// page with parsed(), which supplies a fixed base address, and compare the tree or its serialised
// text with an exact expectation. The UTF-8 serialiser is measured against the UTF-16 one, with
// anchorHrefs() finding the expected href values independently in the text. Others cover what
// documents share, trees handed between threads, nodes that outlive their document, and very deep
// nesting.
HtmlDocument parsed(const QString &html)
{
    auto doc = HtmlDocument::parse(html, QUrl(QStringLiteral("https://example.com/a/")));
    // EXPECT, because a failed ASSERT returns without a value and so does not compile in a
    // function that returns one.
    EXPECT_TRUE(doc.has_value());
    return std::move(doc).value();
}

// The href values (escaped, as written) of the "a" elements of serialised
// text, in order, read off the text itself. An attribute is written as
// ` name="value"` with no double quote in the value, and "<a " starts a tag
// wherever the callers' pages put it (never in their comments or raw text).
QStringList anchorHrefs(const QString &text)
{
    QStringList hrefs;
    // The space in "<a " keeps out longer names such as "<article" and anchors without attributes.
    for (qsizetype at = text.indexOf(u"<a "); at >= 0; at = text.indexOf(u"<a ", at + 1)) {
        // Starts at the space after "<a". Each attribute begins with a space, so the loop ends at
        // the ">" of the tag.
        for (qsizetype i = at + 2; i < text.size() && text.at(i) == u' ';) {
            const qsizetype equals = text.indexOf(u"=\"", i);
            const qsizetype close = text.indexOf(u'"', equals + 2);
            if (equals < 0 || close < 0)
                break;
            // For ` href="/x"` with i at 0, equals is 5 and close is 9: the name is the 4
            // characters from 1, the value the 2 characters from 7.
            if (text.sliced(i + 1, equals - i - 1) == u"href") {
                hrefs.append(text.sliced(equals + 2, close - equals - 2));
                break;
            }
            // Lands just behind the closing quote, on the next attribute's space or on the end of
            // the tag.
            i = close + 1;
        }
    }
    return hrefs;
}

} // namespace

TEST(HtmlDocument, BuildsTheImpliedStructureAndFindsHeadAndBody)
{
    // The source has no html, head or body tag; the parser has to supply all three and put the
    // title in the head.
    const HtmlDocument doc = parsed(u"<title>T</title><p class=x>Hello<b>world</b>"_qs);
    ASSERT_NE(doc.head(), nullptr);
    ASSERT_NE(doc.body(), nullptr);
    EXPECT_EQ(doc.documentElement()->tagName(), u"html");
    EXPECT_EQ(doc.head()->children().front()->tagName(), u"title");
    // Attribute lookup ignores case: the page wrote "class".
    EXPECT_EQ(doc.body()->children().front()->attributeValue(u"CLASS"_qs), u"x");
    EXPECT_EQ(doc.baseURI(), QUrl(u"https://example.com/a/"_qs));
}

TEST(HtmlDocument, TextCollapsesWhiteSpaceAndLeavesOutScriptsAndStyles)
{
    // White space on both sides of a tag collapses to one space. Script and style vanish without
    // leaving a gap, giving "worldline", while the br counts as a space.
    const HtmlDocument doc = parsed(
        u"<body>  Hello \n\t <span> big </span>world<script>var x=1;</script><style>p{}</style>line<br>break </body>"_qs);
    EXPECT_EQ(doc.body()->text(), u"Hello big worldline break");
    // Script contents are raw text, so "<" and "&&" are kept as they are and do not start a tag or
    // an entity.
    const HtmlDocument scripted = parsed(u"<script>if (a < b && c) {}</script>"_qs);
    EXPECT_EQ(scripted.selectFirst(u"script"_qs)->rawData(), u"if (a < b && c) {}");
}

TEST(HtmlDocument, SerialisesByTheHtmlRules)
{
    // Text escapes "&", "<" and the no-break space, attribute values escape the double quote, and
    // style contents are written raw. img and br get no end tag, but the empty foreignObject does,
    // and SVG names keep their capitals. An HTML parser ignores a newline directly after <pre>, so
    // the two expected there show that none is lost.
    const HtmlDocument doc
        = parsed(u"<!DOCTYPE html><html><head><meta charset=utf-8><style>a > b { x: '&' }</style></head>"
                 "<body><p title='a \"q\" & b'>1 &lt; 2 &amp; 3\u00a0</p><img src=x.png><br><!-- note -->"
                 "<svg viewBox='0 0 1 1'><foreignObject></foreignObject></svg><pre>\n\nx</pre></body></html>"_qs);
    EXPECT_EQ(doc.outerHtml(),
        u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>a > b { x: '&' }</style></head>"
        "<body><p title=\"a &quot;q&quot; &amp; b\">1 &lt; 2 &amp; 3&nbsp;</p><img src=\"x.png\"><br><!-- note -->"
        "<svg viewBox=\"0 0 1 1\"><foreignObject></foreignObject></svg><pre>\n\nx</pre></body></html>"_qs);
}

// The UTF-8 form is the UTF-16 one encoded, whatever the text holds, and its
// spans count bytes.
TEST(HtmlDocument, SerialisesToUtf8AsTheTextEncodedWithSpansInBytes)
{
    // The "x" between the high and the low surrogate keeps them from forming a pair.
    const QString lone = QString(QChar(0xD800)) + u"x"_qs + QChar(0xDC00);
    // The pages cover escapes inside values, characters of two to four bytes, an anchor without
    // href, raw text, and growth: 5000 "&" become 25000 bytes of "&amp;", and 3000 no-break spaces
    // 18000 of "&nbsp;".
    const QStringList pages {
        u"<p title='a \"q\" & b'>1 &lt; 2 &amp; 3\u00a0</p><a href='/x?a=1&amp;b=\"2\"'>x</a>"_qs,
        u"<h1>Ünïcode ¶ — 文字 😀</h1><a href=\"/é😀\u00a0&\">é</a>😀<a id=z>no</a><a HREF='文'>m</a>"_qs,
        u"<style>a > b { x: '&é' }</style><pre>\n\n𝄞</pre><!-- ✓ --><a href=''>e</a>"_qs,
        u"<p>"_qs + QString(5000, u'&') + u"é"_qs + QString(3000, QChar(0xA0)) + u"</p><a href=\"&&\">a</a>"_qs,
    };
    for (const QString &page : pages) {
        HtmlDocument doc = parsed(page);
        if (HtmlNode *anchor = doc.selectFirst(u"a"_qs))
            anchor->setAttribute(u"title"_qs, lone); // a surrogate without its pair
        const QString text = HtmlSerializer::serialize(doc.root());
        const QStringList hrefs = anchorHrefs(text);
        // Without a single href the span checks below would pass without testing anything.
        EXPECT_FALSE(hrefs.isEmpty()) << page.toStdString();
        // The bytes and spans must not depend on the room passed in, be it nothing, far too little
        // or more than enough.
        for (const qsizetype room : { 0, 4, 100000 }) {
            QList<HtmlSerializer::ValueSpan> bytes;
            const QByteArray utf8 = HtmlSerializer::serializeUtf8(doc.root(), u"a"_qs, u"href"_qs, bytes, room);
            EXPECT_EQ(utf8, text.toUtf8()) << page.toStdString();
            // ASSERT, because the loop indexes both lists. The anchor without href must not
            // produce a span.
            ASSERT_EQ(bytes.size(), hrefs.size()) << page.toStdString();
            for (qsizetype i = 0; i < hrefs.size(); ++i) {
                EXPECT_EQ(utf8.mid(bytes[i].offset, bytes[i].length), hrefs[i].toUtf8());
                // The six bytes before a span are the name, the equals sign and the opening quote,
                // so the span covers the bare value.
                EXPECT_EQ(utf8.mid(bytes[i].offset - 6, 6), "href=\"");
            }
        }
    }
}

// Names and the white space between elements that pages repeat are shared
// between documents: each still reads and changes as its own.
TEST(HtmlDocument, SharedNamesAndWhiteSpaceStayEachDocumentsOwn)
{
    QString source = u"<!DOCTYPE html><html><head></head><body><ul>"_qs;
    // Runs of 0 to 40 spaces, so white space of many lengths is tried, whether or not it is
    // shared. The source is already in serialised form and can be compared as it stands.
    for (int spaces = 0; spaces <= 40; ++spaces)
        source += u'\n' + QString(spaces, u' ') + u"<li class=\"c\" data-x=\"1\">i</li>"_qs;
    source += u"\n\n \t<li>x</li> </ul>\n</body></html>"_qs;
    const HtmlDocument first = parsed(source);
    EXPECT_EQ(first.outerHtml(), source);
    HtmlDocument second = parsed(source);
    HtmlNode *list = second.selectFirst(u"ul"_qs);
    ASSERT_TRUE(list);
    // The first child is the lone newline before the first item, from the round with no spaces.
    HtmlNode *space = list->childNodes().front().get();
    ASSERT_EQ(space->type(), HtmlNode::Type::text);
    space->setData(space->data() + u"changed"_qs);
    HtmlNode *item = list->children().front();
    item->setTagName(item->tagName() + u"x"_qs);
    item->setAttribute(u"class"_qs, u"d"_qs);
    // The edits to the second document must not show in the first, though both came from the same
    // text.
    EXPECT_EQ(first.outerHtml(), source);
    EXPECT_TRUE(second.outerHtml().startsWith(
        u"<!DOCTYPE html><html><head></head><body><ul>\nchanged<lix class=\"d\" data-x=\"1\">i</lix>\n <li "_qs));
}

// Trees built on threads that end before them, read and freed on another,
// and nodes kept after the rest of their tree is gone.
TEST(HtmlDocument, TreesOutliveTheThreadsThatBuiltThemAndNodesTheirTrees)
{
    QString source = u"<ul>"_qs;
    for (int i = 0; i < 3000; ++i)
        source += u"<li class=c>item %1</li>"_qs.arg(i);
    source += u"</ul>"_qs;
    const QString expected = parsed(source).outerHtml();
    // Sized before the threads start, since each thread holds a reference to its slot and a
    // growing vector would move the slots.
    std::vector<std::optional<HtmlDocument>> documents(4);
    std::vector<std::thread> threads;
    for (auto &document : documents) {
        threads.emplace_back([&document, &source] {
            // From the second round on, the assignment frees a tree on the thread that built it;
            // the last tree is left for the main thread.
            for (int round = 0; round < 3; ++round)
                document = std::move(HtmlDocument::parse(source).value());
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    std::unique_ptr<HtmlNode> kept;
    for (auto &document : documents) {
        ASSERT_TRUE(document);
        EXPECT_EQ(document->outerHtml(), expected);
        // detach() hands over ownership, so the node survives the reset() that frees the rest of
        // its tree.
        kept = document->selectFirst(u"li"_qs)->detach();
        document.reset();
    }
    EXPECT_EQ(kept->outerHtml(), u"<li class=\"c\">item 0</li>");
}

// A name given twice counts once, the first; names of other namespaces are names of their own.
TEST(HtmlDocument, EachAttributeNameOnce)
{
    // Within svg the parser also restores the capital in viewBox.
    const HtmlDocument doc = parsed(u"<p id=a ID=b Class=c id=d><svg xlink:href=1 href=2 viewbox=v></svg>"_qs);
    EXPECT_EQ(doc.body()->innerHtml(),
        u"<p id=\"a\" class=\"c\"><svg xlink:href=\"1\" href=\"2\" viewBox=\"v\"></svg></p>"_qs);
}

TEST(HtmlDocument, SerialisedOutputParsesBackToTheSameTree)
{
    // End tags and the tbody are left out and the "&" is bare, so the source itself differs from
    // the output; the first output is what the second is compared with.
    const QString source = u"<ul><li>one<li>two & <i>three</i></ul><table><tr><td>cell</table><p>a<p>b"_qs;
    const HtmlDocument first = parsed(source);
    const HtmlDocument second = parsed(first.outerHtml());
    EXPECT_EQ(second.outerHtml(), first.outerHtml());
}

TEST(HtmlDocument, EditsAttributesChildrenAndRawData)
{
    HtmlDocument doc = parsed(u"<head></head><body><div id=a><p>x</p><p>y</p></div><style>old</style></body>"_qs);
    HtmlNode *div = doc.selectFirst(u"#a"_qs);
    div->setAttribute(u"data-k"_qs, u"v"_qs);
    // Replaces the existing id, whatever the case of the name, so two attributes remain. Removing
    // one that is absent changes nothing.
    div->setAttribute(u"ID"_qs, u"b"_qs);
    div->removeAttribute(u"data-none"_qs);
    EXPECT_EQ(div->attributes().size(), 2);
    EXPECT_EQ(div->attributeValue(u"id"_qs), u"b");
    // The returned owner is dropped at once, which destroys the first paragraph.
    div->children().front()->detach();
    EXPECT_EQ(div->outerHtml(), u"<div id=\"b\" data-k=\"v\"><p>y</p></div>");
    HtmlNode *style = doc.selectFirst(u"style"_qs);
    // Written out unescaped: the quotes and the "<" would be wrong CSS as entities.
    style->replaceContentsWithRawData(u"a{background:url(\"x<y\")}"_qs);
    EXPECT_EQ(style->outerHtml(), u"<style>a{background:url(\"x<y\")}</style>");

    // The optional holds an error, so an empty one means success.
    ASSERT_FALSE(HtmlDocument::prependFragment(*doc.head(), u"<meta charset=\"utf-8\">"_qs).has_value());
    EXPECT_EQ(doc.head()->outerHtml(), u"<head><meta charset=\"utf-8\"></head>");
    EXPECT_EQ(doc.head()->children().front()->parent(), doc.head());
}

TEST(HtmlDocument, AncestorsAndElementsByTagName)
{
    // Both titles match, the one inside svg and the upper-case one, in document order. Ancestors
    // run from the nearest outwards, without the element itself.
    const HtmlDocument doc = parsed(u"<div><svg><title>icon</title></svg></div><TITLE>x</TITLE>"_qs);
    const auto titles = doc.root().elementsByTagName(u"title"_qs);
    ASSERT_EQ(titles.size(), 2);
    QStringList names;
    for (HtmlNode *a : titles.front()->ancestors())
        names << a->tagName();
    EXPECT_EQ(names, (QStringList { u"svg"_qs, u"div"_qs, u"body"_qs, u"html"_qs }));
}

TEST(HtmlDocument, VeryDeepNestingStaysWithinTheDepthLimit)
{
    // Nested as written, the innermost div would have 5001 ancestors: 4999 divs, body and html.
    QString html;
    for (int i = 0; i < 5000; ++i)
        html += u"<div>"_qs;
    html += u"deep"_qs;
    const HtmlDocument doc = parsed(html);
    int maxDepth = 0;
    doc.root().forEachElement([&](HtmlNode *element) {
        maxDepth = std::max(maxDepth, int(element->ancestors().size()));
        return true;
    });
    EXPECT_LE(maxDepth, HtmlDocument::maximumDepth);
    // Keeping to the limit must not cost elements or text.
    EXPECT_EQ(doc.select(u"div"_qs).size(), 5000);
    EXPECT_EQ(doc.body()->text(), u"deep");
    EXPECT_FALSE(doc.outerHtml().isEmpty());
}

TEST(HtmlDocument, FragmentsParseInTheirContext)
{
    // Table cells mean something only inside a row: parsed as body content, the td tags would be
    // ignored. The returned nodes have no parent yet.
    auto nodes = HtmlDocument::parseFragment(u"<td>a</td><td>b</td>"_qs, u"tr"_qs);
    ASSERT_TRUE(nodes.has_value());
    ASSERT_EQ(nodes->size(), 2u);
    EXPECT_EQ(nodes->front()->tagName(), u"td");
    EXPECT_EQ(nodes->front()->parent(), nullptr);
}
