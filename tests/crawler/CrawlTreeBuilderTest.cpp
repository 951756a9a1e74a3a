// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlTreeBuilder.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One line per node, indented by depth: label, then "=" and the page when one
// ends there, then "[…]" with the subtree's pages when the node has children.
void outline(const QList<CrawlTreeNode> &nodes, int depth, QStringList &lines)
{
    // Walks the tree depth first and adds each node before its children, so the order of the lines
    // also pins the order of siblings.
    for (const CrawlTreeNode &node : nodes) {
        QString line = QString(depth * 2, u' ') + node.label;
        // A node can be a page and have children at once, so the two parts are added
        // independently: "/docs" in the trailing slash case shows both its address and its
        // bracketed list.
        if (node.url)
            line += QStringLiteral(" = ") + *node.url;
        if (node.children)
            line += QStringLiteral(" [") + node.subtreeURLs.join(u',') + u']';
        lines.append(line);
        if (node.children) {
            // A leaf must have no list of children at all rather than an empty one. An empty list
            // would otherwise print as a childless node with brackets, and the reason would be
            // harder to see.
            EXPECT_FALSE(node.children->isEmpty()) << qPrintable(node.id);
            outline(*node.children, depth + 1, lines);
        }
    }
}

QStringList outlineOf(const QStringList &urls)
{
    QList<DiscoveredPage> pages;
    // The addresses go in as given, since their order matters: of two that share a node, the later
    // is the one shown.
    for (const QString &url : urls)
        pages.append({url, 0});
    QStringList lines;
    outline(CrawlTreeBuilder::build(pages), 0, lines);
    return lines;
}

// One row of the table: the addresses in the order they are found, and the lines that outline must
// write for them. The name only labels a failure.
struct TreeCase {
    const char *name;
    QStringList urls;
    QStringList expected;
};

TEST(CrawlTreeBuilder, BuildsOneRootPerHostAndALevelPerSegmentAndQuery)
{
    // Roots and siblings are sorted, not kept in order of discovery: a.test comes before
    // a.test:8080 although the latter is given first. In a node's bracketed list its own addresses
    // come before those of its children, the shown one first, as in "docs/", "docs", "docs/x".
    // Labels are decoded for reading, while addresses keep their original form, including a lone
    // "?" at the end.
    const QList<TreeCase> cases = {
        {"empty", {}, {}},
        {"one deep page",
         {u"https://a.test/docs/intro"_qs},
         {u"a.test [https://a.test/docs/intro]"_qs, u"  /docs [https://a.test/docs/intro]"_qs,
          u"    /intro = https://a.test/docs/intro"_qs}},
        {"bare host ends at a childless root", {u"https://a.test/"_qs}, {u"a.test = https://a.test/"_qs}},
        {"query is its own level without a slash",
         {u"https://a.test/search?q=x"_qs},
         {u"a.test [https://a.test/search?q=x]"_qs, u"  /search [https://a.test/search?q=x]"_qs,
          u"    ?q=x = https://a.test/search?q=x"_qs}},
        {"empty query makes no level",
         {u"https://a.test/search?"_qs},
         {u"a.test [https://a.test/search?]"_qs, u"  /search = https://a.test/search?"_qs}},
        {"explicit port is another root; scheme is not",
         {u"http://a.test:8080/"_qs, u"http://a.test/x"_qs, u"https://a.test/y"_qs},
         {u"a.test [http://a.test/x,https://a.test/y]"_qs, u"  /x = http://a.test/x"_qs, u"  /y = https://a.test/y"_qs,
          u"a.test:8080 = http://a.test:8080/"_qs}},
        {"unparsable and hostless skipped",
         {u"http://[::1"_qs, u"mailto:someone@a.test"_qs, u"file:///tmp/x"_qs, u"https://b.test/"_qs},
         {u"b.test = https://b.test/"_qs}},
        {"segment decoded, query as carried",
         {u"https://a.test/caf%C3%A9?q=%20x"_qs},
         {u"a.test [https://a.test/caf%C3%A9?q=%20x]"_qs, u"  /café [https://a.test/caf%C3%A9?q=%20x]"_qs,
          u"    ?q=%20x = https://a.test/caf%C3%A9?q=%20x"_qs}},
        {"siblings ignore case",
         {u"https://a.test/B"_qs, u"https://a.test/a"_qs, u"https://a.test/C"_qs},
         {u"a.test [https://a.test/a,https://a.test/B,https://a.test/C]"_qs, u"  /a = https://a.test/a"_qs,
          u"  /B = https://a.test/B"_qs, u"  /C = https://a.test/C"_qs}},
        {"fragments share a node showing the later",
         {u"https://a.test/p#one"_qs, u"https://a.test/p#two"_qs},
         {u"a.test [https://a.test/p#two,https://a.test/p#one]"_qs, u"  /p = https://a.test/p#two"_qs}},
        // Both addresses end at /docs: the node lists both, so unticking it drops both.
        {"trailing slash shares a node and keeps both addresses",
         {u"https://a.test/docs"_qs, u"https://a.test/docs/"_qs, u"https://a.test/docs/x"_qs},
         {u"a.test [https://a.test/docs/,https://a.test/docs,https://a.test/docs/x]"_qs,
          u"  /docs = https://a.test/docs/ [https://a.test/docs/,https://a.test/docs,https://a.test/docs/x]"_qs,
          u"    /x = https://a.test/docs/x"_qs}},
    };
    for (const TreeCase &c : cases)
        EXPECT_EQ(outlineOf(c.urls), c.expected) << c.name;
}

// Checks what the outline does not print, above all the ids. An id joins the labels with slashes,
// so the query level becomes "a.test/search/?q=x" although its label is just "?q=x".
TEST(CrawlTreeBuilder, IdsFollowTheRawLabelsAndARepeatedAddressIsListedOnce)
{
    // The same address is given twice, differing only in the second field. Both end at one node
    // and must not be listed twice in the subtree of the root.
    const auto tree = CrawlTreeBuilder::build({{u"https://a.test/search?q=x"_qs, 0}, {u"https://a.test/search?q=x"_qs, 1}});
    // An assertion and not an expectation, because the lines below index the first root and would
    // read out of range in an empty tree.
    ASSERT_EQ(tree.size(), 1);
    EXPECT_EQ(tree[0].id, u"a.test"_qs);
    // The root only groups pages here: no address ends at the bare host, so it carries none of its
    // own.
    EXPECT_FALSE(tree[0].url);
    const CrawlTreeNode &search = tree[0].children->at(0);
    EXPECT_EQ(search.id, u"a.test/search"_qs);
    EXPECT_EQ(search.children->at(0).id, u"a.test/search/?q=x"_qs);
    EXPECT_FALSE(search.children->at(0).children);
    EXPECT_EQ(tree[0].subtreeURLs, QStringList{u"https://a.test/search?q=x"_qs});
}

} // namespace
