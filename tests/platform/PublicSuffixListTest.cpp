// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/PublicSuffixList.h"

#include <gtest/gtest.h>

namespace {

TEST(PublicSuffixList, RulesWildcardsAndExceptions)
{
    const PublicSuffixList list = PublicSuffixList::parse(
        "// comment\n"
        "com\n"
        "uk\n"
        "co.uk\n"
        "*.ck\n"
        "!www.ck\n"
        "github.io extra words are ignored\n"
        "\n"
        "// ===BEGIN PRIVATE DOMAINS===\n"
        "blogspot.com\n"
        "公司.cn\n");
    const std::pair<const char *, const char *> cases[] = {
        {"example.com", "example.com"},
        {"www.Example.COM.", "example.com"},
        {"a.b.example.co.uk", "example.co.uk"},
        {"co.uk", "co.uk"},                      // a suffix is its own
        {"alice.github.io", "alice.github.io"},  // each user is a site of their own
        {"alice.blogspot.com", "alice.blogspot.com"},
        {"x.y.ck", "x.y.ck"},                    // "*.ck": any y.ck is a suffix
        {"www.ck", "www.ck"},                    // the exception
        {"a.www.ck", "www.ck"},
        {"example.unlisted", "example.unlisted"},  // no rule: the last label
        {"deep.example.unlisted", "example.unlisted"},
        {"localhost", "localhost"},
        {"127.0.0.1", "127.0.0.1"},
        {"10.0.0.1", "10.0.0.1"},
        {"[::1]", "[::1]"},
        {"shop.公司.cn", "shop.xn--55qx5d.cn"},
    };
    for (const auto &[host, site] : cases)
        EXPECT_EQ(list.registrableDomain(QString::fromUtf8(host)), QString::fromUtf8(site)) << host;

    EXPECT_TRUE(list.isSameSite(QUrl(QStringLiteral("https://a.example.co.uk/")), QUrl(QStringLiteral("https://b.example.co.uk/x"))));
    EXPECT_FALSE(list.isSameSite(QUrl(QStringLiteral("https://a.example.co.uk/")), QUrl(QStringLiteral("http://a.example.co.uk/"))));
    EXPECT_FALSE(list.isSameSite(QUrl(QStringLiteral("https://alice.github.io/")), QUrl(QStringLiteral("https://bob.github.io/"))));
    EXPECT_FALSE(list.isSameSite(QUrl(QStringLiteral("http://10.0.0.1/")), QUrl(QStringLiteral("http://10.0.0.2/"))));
    EXPECT_FALSE(list.isSameSite(QUrl(QStringLiteral("https://example.com/")), QUrl()));
}

TEST(PublicSuffixList, TheSystemListIsTheOneInUse)
{
    const PublicSuffixList &list = PublicSuffixList::system();
    ASSERT_FALSE(list.isEmpty()) << "the publicsuffix package is missing";
    EXPECT_EQ(list.registrableDomain(QStringLiteral("news.bbc.co.uk")), QStringLiteral("bbc.co.uk"));
    EXPECT_EQ(list.registrableDomain(QStringLiteral("alice.github.io")), QStringLiteral("alice.github.io"));
}

} // namespace
