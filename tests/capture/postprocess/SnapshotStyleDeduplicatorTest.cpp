// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/postprocess/SnapshotStyleDeduplicator.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// This name is written into each import, so its length counts against the saving. The last but one
// test makes use of that.
const QString folder = QStringLiteral("example.org_post_files");

// A style body of exactly `bytes` bytes, distinguishable by `tag`.
QString body(qsizetype bytes, char tag = 'a', const QString &prefix = QString())
{
    QString text = prefix + QStringLiteral(".c%1{color:red}").arg(QLatin1Char(tag));
    // Pads with blanks up to the wanted size: for 4096 bytes the rule takes 14 and the blanks
    // 4082. Characters equal bytes only as long as prefix and tag are ASCII, and `bytes` must not
    // be smaller than the text before the padding.
    text += QString(bytes - text.size(), QLatin1Char(' '));
    return text;
}

QString styled(const QStringList &bodies, const QString &startTag = QStringLiteral("<style>"))
{
    QString html = QStringLiteral("<html><head>");
    for (const QString &b : bodies)
        html += startTag + b + QStringLiteral("</style>\n");
    // The é takes two bytes in UTF-8, so comparing whole pages also shows that text outside the
    // style blocks survives unharmed.
    return html + QStringLiteral("</head><body>é</body></html>");
}

// The exact text expected in place of a body moved to sheet n. With the folder above and a
// one-digit number it is 64 characters long.
QString import(int n)
{
    return QStringLiteral("@import url(\"./%1/pel-shared-styles-%2.css\");").arg(folder).arg(n);
}
} // namespace

TEST(SnapshotStyleDeduplicator, SizeAndCopyThresholds)
{
    // Each line misses one condition: two copies are too few whatever their size, 4095 bytes are
    // one too few, and five blocks do not help when no single body occurs three times.
    EXPECT_FALSE(SnapshotStyleDeduplicator::deduplicate(styled({body(8000), body(8000)}), folder));
    EXPECT_FALSE(SnapshotStyleDeduplicator::deduplicate(styled({body(4095), body(4095), body(4095)}), folder));
    EXPECT_FALSE(SnapshotStyleDeduplicator::deduplicate(
        styled({body(5000), body(5000), body(100, 'x'), body(100, 'y'), body(100, 'z')}), folder));

    const QString html = styled({body(4096), body(4096), body(4096)}, QStringLiteral("<style media=\"all\">"));
    const auto out = SnapshotStyleDeduplicator::deduplicate(html, folder);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->replacedBlocks, 3);
    ASSERT_EQ(out->sharedSheets.size(), 1);
    EXPECT_EQ(out->sharedSheets[0].first, QStringLiteral("pel-shared-styles-0.css"));
    EXPECT_EQ(out->sharedSheets[0].second, body(4096).toUtf8());
    const QString expected = styled({import(0), import(0), import(0)}, QStringLiteral("<style media=\"all\">"));
    EXPECT_EQ(out->html, expected);
    // Three bodies leave the page (12288 bytes), three imports of 64 bytes come in, and the sheet
    // itself still has to be stored (4096): 12288 − 192 − 4096 = 8000.
    EXPECT_EQ(out->savedBytes, 3 * 4096 - 3 * import(0).size() - 4096);
}

TEST(SnapshotStyleDeduplicator, NumbersSheetsByFirstAppearanceAndKeepsTagsByteForByte)
{
    const QString a = body(5000, 'a');
    const QString b = body(5000, 'b');
    const QString aOneByteOff = body(5000, 'A');
    // Bodies a and b occur three times each and make the six replaced blocks. The body with "A"
    // differs from a by the case of one letter and occurs twice, so it stays. As b comes first in
    // the page, it becomes sheet 0.
    const QString html = styled({b, a, b, aOneByteOff, a, b, a, aOneByteOff});
    const auto out = SnapshotStyleDeduplicator::deduplicate(html, folder);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->sharedSheets.size(), 2);
    EXPECT_EQ(out->sharedSheets[0].second, b.toUtf8());
    EXPECT_EQ(out->sharedSheets[1].second, a.toUtf8());
    EXPECT_EQ(out->replacedBlocks, 6);
    EXPECT_EQ(out->html, styled({import(0), import(1), import(0), aOneByteOff, import(1), import(0), import(1), aOneByteOff}));
}

TEST(SnapshotStyleDeduplicator, OnlyBodiesWhoseAddressesResolveFromASheet)
{
    struct Case {
        const char *prefix;
        bool shared;
    };
    // A relative address would resolve against the sheet's folder once the body is moved, and so
    // point elsewhere. Absolute http(s) addresses, data and fragments may move.
    const Case cases[] = {
        {"a{background:url(img/x.png)}", false},
        {"a{background:url(../x.png)}", false},
        {"a{background:url(//cdn.example.org/x.png)}", false},
        {"a{background:url(ftp://x/y.png)}", false},
        {"@import \"other.css\";", false},
        {"a{background:url( \"HTTPS://cdn.example.org/x.png\")}", true},
        {"a{background:url('data:image/png;base64,AAAA')}", true},
        {"a{fill:url(#gradient)}", true},
        {"a{background:URL(img/upper-case-function-is-not-looked-at.png)}", true},
    };
    for (const Case &c : cases) {
        const QString b = body(6000, 'q', QString::fromUtf8(c.prefix));
        const auto out = SnapshotStyleDeduplicator::deduplicate(styled({b, b, b}), folder);
        EXPECT_EQ(out.has_value(), c.shared) << c.prefix;
    }
    // A url( at the very end of the body: nothing follows inside the body.
    const QByteArray page = "<style>x{a:url(  </style>";
    const auto blocks = SnapshotStyleDeduplicator::scanStyleBlocks(page);
    ASSERT_EQ(blocks.size(), 1);
    // The check has to stop at bodyEnd instead of reading on into the closing tag, and an address
    // it cannot see counts as not shareable.
    EXPECT_FALSE(SnapshotStyleDeduplicator::isShareableStyleBody(page, blocks[0].bodyStart, blocks[0].bodyEnd));
}

TEST(SnapshotStyleDeduplicator, ScanSeesOnlyLowerCaseStyleStartTags)
{
    // Only the block with a line break after "style" counts. Upper and mixed case, the self-closed
    // tag, the longer name "styles" and the block without an end tag are all passed over.
    const QByteArray page = "<STYLE>a</STYLE><Style>b</style><style/>c</style><styles>d</style>"
                            "<style\n type=\"text/css\">e</style><style>f";
    const auto blocks = SnapshotStyleDeduplicator::scanStyleBlocks(page);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(page.mid(blocks[0].bodyStart, blocks[0].bodyEnd - blocks[0].bodyStart), QByteArray("e"));

    const QString b = body(5000);
    EXPECT_FALSE(SnapshotStyleDeduplicator::deduplicate(styled({b, b, b}, QStringLiteral("<STYLE>")), folder));
}

TEST(SnapshotStyleDeduplicator, NoNetSavingMeansNothing)
{
    // Three copies of 4096 bytes save ~12 KB minus one sheet; with a very long
    // folder name the imports eat the gain.
    const QString longFolder(3000, QLatin1Char('f'));
    // With this folder each import has 3042 characters. Three of them and the sheet come to 13222
    // bytes, more than the 12288 taken out.
    const QString b = body(4096);
    EXPECT_FALSE(SnapshotStyleDeduplicator::deduplicate(styled({b, b, b}), longFolder));
}

TEST(SnapshotStyleDeduplicator, Fnv1a64)
{
    EXPECT_EQ(SnapshotStyleDeduplicator::fnv1a64("", 0), 0xcbf29ce484222325ULL);
    // FNV-1a mixes in each byte before it multiplies. Swapping the two steps would change this
    // value.
    EXPECT_EQ(SnapshotStyleDeduplicator::fnv1a64("a", 1), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(SnapshotStyleDeduplicator::fnv1a64("foobar", 6), 0x85944171f73967e8ULL);
}
