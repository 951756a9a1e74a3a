// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/RobotsRules.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// Pins down how robots.txt text becomes an ordered list of allow and disallow patterns, and how a
// path is judged against them. Parsing keeps the rules of the groups that apply, matching tests
// one pattern against one path, and the verdict goes to the longest matching pattern. A path that
// no rule matches is allowed.
TEST(RobotsRules, LongestMatchDecidesAndAllowWinsTies)
{
    const auto rules
        = RobotsRules::parse(u"User-agent: *\nDisallow: /\nAllow: /public\nDisallow: /tie\nAllow: /tie\n"_qs);
    EXPECT_TRUE(rules.isAllowed(u"/public/a"_qs));
    EXPECT_FALSE(rules.isAllowed(u"/private"_qs));
    // An empty path is still refused by the bare slash rule, although it has no slash of its own.
    EXPECT_FALSE(rules.isAllowed(u""_qs));
    // Both /tie patterns match with four characters, so length cannot decide and Allow wins.
    EXPECT_TRUE(rules.isAllowed(u"/tie/x"_qs));
}

TEST(RobotsRules, PatternMatching)
{
    // Patterns are anchored at the start and otherwise match as prefixes, unless a final $ demands
    // the end of the path. A star may have to stretch past an early hit: in /a.php/b.php the first
    // .php is not at the end, so the match must go on to the second.
    const struct {
        const char16_t *pattern;
        const char16_t *path;
        bool matches;
    } cases[] = {
        { u"/*.pdf$", u"/a/b.pdf", true },
        { u"/*.pdf$", u"/a/b.pdfx", false },
        { u"/a", u"/a", true },
        { u"/a", u"/ab", true },
        { u"/a", u"/a/b", true },
        { u"/a", u"/b/a", false },
        { u"/a$", u"/a", true },
        { u"/a$", u"/ab", false },
        { u"/*/c", u"/a/b/c", true },
        { u"*", u"/anything", true },
        { u"/x*$", u"/xyz", true },
        { u"/A", u"/a", false },
        { u"/*a$", u"/a/ba", true },
        { u"/*.php$", u"/a.php/b.php", true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(RobotsRules::patternMatches(QString::fromUtf16(c.pattern), QString::fromUtf16(c.path)), c.matches)
            << QString::fromUtf16(c.pattern).toStdString() << " ~ " << QString::fromUtf16(c.path).toStdString();
}

TEST(RobotsRules, GroupsAndLines)
{
    // Only the groups addressed to everyone or to us count.
    auto rules = RobotsRules::parse(u"User-agent: *\nDisallow: /x\n\nUser-agent: OtherBot\nDisallow: /y\n"_qs);
    EXPECT_FALSE(rules.isAllowed(u"/x"_qs));
    EXPECT_TRUE(rules.isAllowed(u"/y"_qs));

    // Agent lines in a row share one group, so a single name that applies is enough for its rules
    // to count.
    rules = RobotsRules::parse(u"User-agent: OtherBot\nUser-agent: *\nDisallow: /x\n"_qs);
    EXPECT_FALSE(rules.isAllowed(u"/x"_qs));

    // The name is found inside a longer agent string, whatever its case. An agent line after a
    // rule opens a new group without a blank line, and both groups add their rule, hence two.
    rules = RobotsRules::parse(u"User-agent: MyPELLORINbot/2.0\nDisallow: /mine\nUser-agent: *\nDisallow: /all\n"_qs);
    EXPECT_EQ(rules.rules().size(), 2);
    EXPECT_FALSE(rules.isAllowed(u"/mine"_qs));
    EXPECT_FALSE(rules.isAllowed(u"/all"_qs));

    // A Disallow without a value forbids nothing and leaves no rule behind.
    rules = RobotsRules::parse(u"User-agent: *\nDisallow:\n"_qs);
    EXPECT_TRUE(rules.rules().isEmpty());
    EXPECT_TRUE(rules.isAllowed(u"/anything"_qs));

    // Trailing comments are cut off, and the Sitemap and nonsense lines are skipped without
    // closing the group, so /a/b is still collected.
    const QString unix
        = u"User-agent: * # all\nDisallow: /a # no\nSitemap: https://e.com/s.xml\nnonsense\nAllow: /a/b\n"_qs;
    QString crlf = unix;
    crlf.replace(u"\n"_qs, u"\r\n"_qs);
    QString cr = unix;
    cr.replace(u"\n"_qs, u"\r"_qs);
    EXPECT_EQ(RobotsRules::parse(crlf).rules(), RobotsRules::parse(unix).rules());
    EXPECT_EQ(RobotsRules::parse(cr).rules(), RobotsRules::parse(unix).rules());
    EXPECT_EQ(
        RobotsRules::parse(unix).rules(), (QList<RobotsRules::Rule> { { u"/a"_qs, false }, { u"/a/b"_qs, true } }));

    // A sitemap line between agent lines ends the group.
    rules = RobotsRules::parse(u"User-agent: *\nCrawl-delay: 5\nUser-agent: OtherBot\nDisallow: /z\n"_qs);
    EXPECT_TRUE(rules.isAllowed(u"/z"_qs));
    // Values keep their case; keys do not matter.
    rules = RobotsRules::parse(u"USER-AGENT:*\n\tDISALLOW :\t/Private\t\n"_qs);
    EXPECT_FALSE(rules.isAllowed(u"/Private"_qs));
    EXPECT_TRUE(rules.isAllowed(u"/private"_qs));
}

TEST(RobotsRules, GroupApplies)
{
    EXPECT_TRUE(RobotsRules::groupApplies(u"*"_qs));
    EXPECT_TRUE(RobotsRules::groupApplies(u"xPellorinY"_qs));
    // The name is compared untrimmed here, so callers must strip spaces first.
    EXPECT_FALSE(RobotsRules::groupApplies(u"* "_qs));
    EXPECT_FALSE(RobotsRules::groupApplies(u"Googlebot"_qs));
}
