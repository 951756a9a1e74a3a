// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlURL.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Gives the normal form as fully encoded text, and a fixed marker where normalizeCrawlURL returns
// no value, so that accepted and refused inputs fit one table of strings.
QString normal(const QString &text)
{
    auto url = normalizeCrawlURL(QUrl(text));
    return url ? url->toString(QUrl::FullyEncoded) : u"<none>"_qs;
}

QString fetchForm(const QString &text)
{
    auto url = crawlFetchURL(QUrl(text));
    return url ? url->toString(QUrl::FullyEncoded) : u"<none>"_qs;
}

} // namespace

TEST(CrawlURL, NormalForm)
{
    // The port goes only when it is the default of the scheme the address came with, judged before
    // http turns into https: http with :80 loses it, while http with :443 becomes https with :443
    // written out. A last segment of exactly index.html goes; INDEX.HTML, index.htm and
    // index.html5 stay. %2F turns into a slash while %20 stays encoded, and an empty query keeps
    // its question mark.
    const struct {
        const char16_t *input;
        const char16_t *expected;
    } cases[] = {
        { u"http://Example.COM:80#frag", u"https://example.com/" },
        { u"https://example.com:443/a", u"https://example.com/a" },
        { u"http://example.com:443/a", u"https://example.com:443/a" },
        { u"https://example.com:80/a", u"https://example.com:80/a" },
        { u"http://example.com:8080/a", u"https://example.com:8080/a" },
        { u"https://e.com/docs/index.html", u"https://e.com/docs/" },
        { u"https://e.com/index.html", u"https://e.com/" },
        { u"https://e.com/docs/INDEX.HTML", u"https://e.com/docs/INDEX.HTML" },
        { u"https://e.com/docs/index.htm", u"https://e.com/docs/index.htm" },
        { u"https://e.com/docs/index.html5", u"https://e.com/docs/index.html5" },
        { u"https://e.com/a%2Fb/index.html", u"https://e.com/a/b/" },
        { u"https://e.com/a%20b?x=1&y=%20", u"https://e.com/a%20b?x=1&y=%20" },
        { u"https://e.com/a?", u"https://e.com/a?" },
        { u"https://user:pw@e.com/a", u"https://e.com/a" },
        { u"ftp://e.com/a", u"<none>" },
        { u"mailto:a@e.com", u"<none>" },
        { u"/relative/path", u"<none>" },
        { u"https:no-host", u"<none>" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(normal(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
    // Addresses that differ in their query alone are different pages and must not share a normal
    // form.
    EXPECT_NE(normal(u"https://e.com/a?x=1"_qs), normal(u"https://e.com/a?x=2"_qs));
}

TEST(CrawlURL, FetchFormKeepsTheSchemeAndPort)
{
    // Scheme and host are lowered and the fragment goes, but index.html stays here, unlike in the
    // normal form.
    EXPECT_EQ(fetchForm(u"HTTP://Example.com:8080/index.html#x"_qs), u"http://example.com:8080/index.html");
    EXPECT_EQ(fetchForm(u"http://e.com:80"_qs), u"http://e.com/");
    EXPECT_EQ(fetchForm(u"http://u:p@e.com:443/a?b"_qs), u"http://e.com:443/a?b");
    EXPECT_EQ(fetchForm(u"javascript:void(0)"_qs), u"<none>");
    // The key is the text of the normal form, so http and https addresses of one page meet in one
    // key.
    EXPECT_EQ(crawlURLKey(QUrl(u"http://E.com:80/index.html#top"_qs)), u"https://e.com/");
    EXPECT_EQ(crawlURLKey(QUrl(u"https://e.com"_qs)), crawlURLKey(QUrl(u"http://e.com/"_qs)));
}

TEST(CrawlURL, BothFormsFromOneRead)
{
    // The record form shortens the path as the key does but keeps the scheme. An address the crawl
    // refuses comes back as it was given, where the other forms give no value.
    const struct {
        const char16_t *input;
        const char16_t *record;
    } cases[] = {
        { u"http://Example.COM:80/docs/index.html#frag", u"http://example.com/docs/" },
        { u"HTTPS://e.com", u"https://e.com/" },
        { u"http://e.com:443/a?x=%20", u"http://e.com:443/a?x=%20" },
        { u"https://u:p@e.com:8080/a%2Fb/index.html", u"https://e.com:8080/a/b/" },
        { u"http://e.com/a%20b", u"http://e.com/a%20b" },
        { u"ftp://e.com/a", u"ftp://e.com/a" },
        { u"/relative/path", u"/relative/path" },
        { u"https:no-host", u"https:no-host" },
        { u"", u"" },
    };
    for (const auto &c : cases) {
        const QUrl url(QString::fromUtf16(c.input));
        // One call must give what crawlRecordURL and crawlURLKey give separately; a rule changed
        // in one place alone fails here.
        const CrawlURLForms forms = crawlURLForms(url);
        EXPECT_EQ(forms.record, QString::fromUtf16(c.record)) << url.toString().toStdString();
        EXPECT_EQ(forms.record, crawlRecordURL(url)) << url.toString().toStdString();
        EXPECT_EQ(forms.key, crawlURLKey(url)) << url.toString().toStdString();
    }
}

TEST(CrawlURL, ResolvesLinks)
{
    // The base has a port, a file name and a query, so the results show what a link inherits: the
    // port and /dir/, but neither page.html nor q=1.
    const QUrl base(u"http://e.com:8080/dir/page.html?q=1"_qs);
    auto resolved = [&](const QString &link) {
        auto url = resolveCrawlLink(link, base);
        return url ? url->toString(QUrl::FullyEncoded) : u"<none>"_qs;
    };
    EXPECT_EQ(resolved(u"  #top \n"_qs), u"<none>");
    EXPECT_EQ(resolved(u""_qs), u"<none>");
    EXPECT_EQ(resolved(u"   "_qs), u"<none>");
    EXPECT_EQ(resolved(u"mailto:x@e.com"_qs), u"<none>");
    EXPECT_EQ(resolved(u"tel:123"_qs), u"<none>");
    EXPECT_EQ(resolved(u"data:text/html,hi"_qs), u"<none>");
    EXPECT_EQ(resolved(u" other.html#part\n"_qs), u"https://e.com:8080/dir/other.html");
    // Resolving comes first and gives /up/index.html; the normal form then shortens that to /up/.
    EXPECT_EQ(resolved(u"../up/index.html"_qs), u"https://e.com:8080/up/");
    // A link that names its own host takes the scheme from the base but not its port 8080.
    EXPECT_EQ(resolved(u"//cdn.e.com/x"_qs), u"https://cdn.e.com/x");
    auto fetch = resolveCrawlFetchLink(u"sub/a.html#x"_qs, base);
    ASSERT_TRUE(fetch.has_value());
    EXPECT_EQ(fetch->toString(QUrl::FullyEncoded), u"http://e.com:8080/dir/sub/a.html");
}

TEST(CrawlURL, SiteKey)
{
    // Two labels are kept, or three under endings such as co.uk and com.au. Empty labels do not
    // count, so stray dots change nothing, and numeric addresses stay whole.
    const struct {
        const char16_t *host;
        const char16_t *expected;
    } cases[] = {
        { u"example.com", u"example.com" },
        { u"localhost", u"localhost" },
        { u"www.example.com", u"example.com" },
        { u"a.b.example.com", u"example.com" },
        { u"bbc.co.uk", u"bbc.co.uk" },
        { u"news.bbc.co.uk", u"bbc.co.uk" },
        { u"a.news.bbc.co.uk", u"bbc.co.uk" },
        { u"shop.example.com.au", u"example.com.au" },
        { u"x.y.example.de", u"example.de" },
        { u"..www..example.com.", u"example.com" },
        { u"127.0.0.1", u"127.0.0.1" },
        { u"10.9.0.1", u"10.9.0.1" },
        { u"::1", u"::1" },
        { u"[2001:db8::1]", u"[2001:db8::1]" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(registrableDomain(QString::fromUtf16(c.host)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.host).toStdString();
    // Two machines of one network are not one site.
    EXPECT_NE(registrableDomain(u"10.0.0.1"_qs), registrableDomain(u"10.9.0.1"_qs));
}
