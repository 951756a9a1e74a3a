// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlPageText.h"

#include "Pellorin/capture/pipeline/ContentHashGenerator.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// A text kept as a page's bytes with changes laid over them reads, in every
// piece, every first part and its digest, as the text put together whole.
TEST(CrawlPageText, ChangesLaidOverThePageReadAsTheTextWhole)
{
    const QByteArray source = "<a href=\"x\">one</a><script>s</script><p>end</p>";
    using Change = CrawlPageText::Change;
    const struct {
        const char *name;
        std::vector<Change> changes;
        QByteArray expected;
    } cases[] = {
        { "no change", {}, source },
        { "a value replaced", { Change { 3, 11, "href=\"../p/snapshot.html\"" } },
            "<a href=\"../p/snapshot.html\">one</a><script>s</script><p>end</p>" },
        { "a part removed and one put in", { Change { 0, 0, "<meta charset=\"utf-8\">" }, Change { 19, 37, {} } },
            "<meta charset=\"utf-8\"><a href=\"x\">one</a><p>end</p>" },
        { "the very end replaced", { Change { source.size() - 4, source.size(), "</P>" } },
            "<a href=\"x\">one</a><script>s</script><p>end</P>" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CrawlPageText text = CrawlPageText::overlaid(source, c.changes);
        EXPECT_FALSE(text.isWhole());
        EXPECT_EQ(text.size(), c.expected.size());
        EXPECT_EQ(text.toByteArray(), c.expected);
        for (qint64 n : { qint64(0), qint64(1), qint64(5), c.expected.size() - 1, c.expected.size() + 10 })
            EXPECT_EQ(text.left(n), c.expected.left(n)) << n;
        EXPECT_EQ(text.sha256Hex(), ContentHashGenerator::sha256Hex(c.expected));
        QByteArray pieces;
        int count = 0;
        EXPECT_TRUE(text.forEachPiece([&](QByteArrayView piece) {
            EXPECT_FALSE(piece.isEmpty());
            pieces += piece;
            ++count;
            return true;
        }));
        EXPECT_EQ(pieces, c.expected);
        // A refused piece ends the walk.
        if (count > 1) {
            int seen = 0;
            EXPECT_FALSE(text.forEachPiece([&](QByteArrayView) { return ++seen < 2; }));
            EXPECT_EQ(seen, 2);
        }
    }
    const CrawlPageText whole(source);
    EXPECT_TRUE(whole.isWhole());
    EXPECT_EQ(whole.toByteArray(), source);
    EXPECT_EQ(whole.sha256Hex(), ContentHashGenerator::sha256Hex(source));
}
