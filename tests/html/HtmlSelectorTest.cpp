// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlSelector.h"
#include "platform/html/HtmlDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Runs selectors against one fixed page and compares the ids of the matches, then checks that
// malformed or unsupported selectors are refused. The page gives an id to the elements the tests
// expect, so a result reads as a list of names. Its nesting tells child from descendant: p1 is
// directly in a div, while p2 is in a section and its link is inside a span.
const QString page = uR"(<html><head>
<link id=l1 rel="alternate StyleSheet" href="a.css"><link id=l2 rel=icon href=i.png><link id=l3 rel=stylesheet>
</head><body>
<div id=main class="wrap  big" data-k="alpha-beta">
  <p id=p1 class=x>one <a id=a1 href="/x">x</a></p>
  <section id=s1><p id=p2><span><a id=a2 href="#top" class="btn primary">y</a></span></p></section>
</div>
<img id=i1 src="data:image/png;base64,AA" data-src=lazy.png>
<div id=acc data-accordion><div id=content data-content></div></div>
<script id=__NEXT_DATA__></script>
</body></html>)"_qs;

// An element without an id would appear as an empty string.
QStringList ids(const HtmlDocument &doc, const QString &selector)
{
    QStringList out;
    for (HtmlNode *element : doc.select(selector))
        out << element->attributeValue(u"id"_qs);
    return out;
}

} // namespace

TEST(HtmlSelector, MatchesTheSupportedSelectorsInDocumentOrder)
{
    auto doc = HtmlDocument::parse(page);
    ASSERT_TRUE(doc.has_value());
    // Here "~=" takes a regular expression, not CSS's whole word: (?i)stylesheet finds "alternate
    // StyleSheet" in l1, while l3 fails for want of an href. A comma list gives document order, so
    // p1 comes before the script named first.
    const struct {
        QString selector;
        QStringList expected;
    } cases[] = {
        { u"a"_qs, { u"a1"_qs, u"a2"_qs } },
        { u"A[HREF]"_qs, { u"a1"_qs, u"a2"_qs } },
        { u"#p2"_qs, { u"p2"_qs } },
        { u".big.wrap"_qs, { u"main"_qs } },
        { u"a.btn.primary"_qs, { u"a2"_qs } },
        { u"[data-k]"_qs, { u"main"_qs } },
        { u"[data-k=alpha-beta]"_qs, { u"main"_qs } },
        { u"[data-k='alpha']"_qs, {} },
        { u"[data-k^=alpha]"_qs, { u"main"_qs } },
        { u"[data-k*=\"ha-b\"]"_qs, { u"main"_qs } },
        { u"[data-k$=beta]"_qs, { u"main"_qs } },
        { u"img[src^='data:']"_qs, { u"i1"_qs } },
        { u"link[rel~=(?i)stylesheet][href]"_qs, { u"l1"_qs } },
        { u"link[rel~=^icon$]"_qs, { u"l2"_qs } },
        { u"div p"_qs, { u"p1"_qs, u"p2"_qs } },
        { u"div > p"_qs, { u"p1"_qs } },
        { u"div>p"_qs, { u"p1"_qs } },
        { u"section > p > a"_qs, {} },
        { u"section p a"_qs, { u"a2"_qs } },
        { u"[data-accordion] [data-content]"_qs, { u"content"_qs } },
        { u"script#__NEXT_DATA__, [data-reactroot], #p1"_qs, { u"p1"_qs, u"__NEXT_DATA__"_qs } },
        { u"body > *"_qs, { u"main"_qs, u"i1"_qs, u"acc"_qs, u"__NEXT_DATA__"_qs } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids(*doc, c.selector), c.expected) << c.selector.toStdString();
}

TEST(HtmlSelector, RefusesWhatItDoesNotUnderstand)
{
    for (const QString &bad : { u""_qs, u"a,"_qs, u"[href"_qs, u"a + b"_qs, u"a ~ b"_qs, u"a:hover"_qs, u"[x~=(]"_qs,
             u"[x|=y]"_qs, u"#"_qs, u"[x=\"y]"_qs }) {
        auto selector = HtmlSelector::parse(bad);
        EXPECT_FALSE(selector.has_value()) << bad.toStdString();
        // error() may be asked only when there is no value.
        if (!selector.has_value()) {
            EXPECT_EQ(selector.error().code, HtmlError::Code::invalidSelector);
        }
    }
    // Through the document, a refused selector simply matches nothing: an empty list or a null
    // pointer.
    auto doc = HtmlDocument::parse(page);
    EXPECT_TRUE(doc->select(u"a:hover"_qs).isEmpty());
    EXPECT_EQ(doc->selectFirst(u"[x~=(]"_qs), nullptr);
}
