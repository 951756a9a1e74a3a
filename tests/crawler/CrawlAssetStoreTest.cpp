// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/crawler/CrawlAssetStore.h"
#include "Pellorin/crawler/CrawlSession.h"

#include "CrawlTestSupport.h"
#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

using HTMLLinkExtractor::AssetKind;

namespace {

// Each session in this file is built with these options, both the one in the shared fixture and
// the one the size test makes for itself, so a change here reaches each test.
CrawlSession::Options fastOptions()
{
    return CrawlTestSupport::fastOptions(2000);
}

FixtureServer::Response body(const std::string &data, const std::string &type, int status = 200)
{
    return CrawlTestSupport::response(data, type, status);
}

// Each test builds its own, so request counts and what the store remembers start from nothing. The
// store does not own the session: it is handed one with each call. Members go in reverse order of
// declaration, so the store is gone before the session, and the session before the server.
struct Fixture {
    FixtureServer server;
    CrawlSession session { fastOptions() };
    CrawlAssetStore store;

    // Blocks until the store's task has ended, so two calls in a row never overlap. Both path and
    // page are turned into full addresses on the fixture server; the page is the one the asset is
    // asked for. An empty result means that the asset could not be had.
    std::optional<CrawlAssetStore::Result> store_(
        const QString &path, AssetKind kind, const QString &page = u"/page.html"_qs)
    {
        return CrawlTestSupport::await(store.store(server.url(path), kind, session, server.url(page)));
    }
};

} // namespace

TEST(CrawlAssetStore, OneRequestPerAddressForEveryPage)
{
    Fixture f;
    f.server.respond("/img/logo.png", body("PNGDATA", "image/png"));
    auto first = f.store_(u"/img/logo.png"_qs, AssetKind::image, u"/a.html"_qs);
    // The first download has ended by now, so this covers a result the store has kept. A request
    // that arrives while the download is still running is the next test's case.
    auto second = f.store_(u"/img/logo.png"_qs, AssetKind::image, u"/b.html"_qs);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->asset, second->asset);
    EXPECT_EQ(first->asset.data, "PNGDATA");
    EXPECT_EQ(first->asset.name, HTMLLinkExtractor::assetFileName(f.server.url(u"/img/logo.png"_qs)));
    EXPECT_EQ(f.server.requestCount("/img/logo.png"), 1);
    // The page's own origin: the Referer is the page's full address.
    EXPECT_EQ(f.server.requests().front().header("Referer"), f.server.url(u"/a.html"_qs).toString().toStdString());
}

TEST(CrawlAssetStore, AWorkerAskingDuringAnotherDownloadSharesIt)
{
    Fixture f;
    FixtureServer::Response slow = body("SLOWPNG", "image/png");
    // Long enough for the second worker to ask while the first one's answer is still outstanding.
    // Without the delay the second might find a finished result, and the sharing of a running
    // download would go untested.
    slow.delayMs = 300;
    f.server.respond("/slow.png", slow);
    const QUrl address = f.server.url(u"/slow.png"_qs);
    std::optional<CrawlAssetStore::Result> a, b;
    int done = 0;
    // The page is taken by value because the caller's temporary string is gone once the coroutine
    // first suspends. The results, the counter and the closure itself are used by reference after
    // that point, so they must outlive both tasks.
    auto worker = [&](std::optional<CrawlAssetStore::Result> &out, QString page) -> QCoro::Task<> {
        out = co_await f.store.store(address, AssetKind::image, f.session, f.server.url(page));
        ++done;
    };
    // A QCoro task starts running as soon as it is called: this one goes on to its first
    // suspension before the second worker is even created.
    auto t1 = worker(a, u"/one.html"_qs);
    auto t2 = worker(b, u"/two.html"_qs);
    // Waits on the counter and not on the results, since a failed download also ends its worker
    // but leaves the result empty. Such a failure then shows at the next check and not as a
    // timeout.
    ASSERT_TRUE(waitUntil([&] { return done == 2; }, 5000));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->asset.data, "SLOWPNG");
    EXPECT_EQ(a->asset, b->asset);
    EXPECT_EQ(f.server.requestCount("/slow.png"), 1);
}

TEST(CrawlAssetStore, FailuresAreRememberedForTheRun)
{
    Fixture f;
    f.server.status("/gone.png", 404);
    EXPECT_FALSE(f.store_(u"/gone.png"_qs, AssetKind::image).has_value());
    // The second ask gets the same empty result from memory: two asks, one request. A store that
    // kept only successes would ask the server again for each page that names the missing image.
    EXPECT_FALSE(f.store_(u"/gone.png"_qs, AssetKind::image).has_value());
    EXPECT_EQ(f.server.requestCount("/gone.png"), 1);
}

TEST(CrawlAssetStore, SizeLimit)
{
    // 50 * 1024 * 1024 bytes, that is 50 MiB.
    EXPECT_EQ(CrawlAssetStore::maximumAssetBytes, 52428800);
    // The boundary, on a store with a small limit so the test stays quick.
    FixtureServer server;
    CrawlSession session(fastOptions());
    CrawlAssetStore store(4096);
    // The limit is inclusive: a body of 4096 bytes is stored whole and one of 4097 is refused. The
    // over-long one is asked for twice below, to show that a refusal for size is remembered like
    // any other failure.
    server.respond("/exact.bin", body(std::string(4096, 'x'), "application/octet-stream"));
    server.respond("/over.bin", body(std::string(4097, 'x'), "application/octet-stream"));
    auto exact = CrawlTestSupport::await(
        store.store(server.url(u"/exact.bin"_qs), AssetKind::image, session, server.url(u"/"_qs)));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->asset.data.size(), 4096);
    EXPECT_FALSE(CrawlTestSupport::await(
        store.store(server.url(u"/over.bin"_qs), AssetKind::image, session, server.url(u"/"_qs)))
                     .has_value());
    EXPECT_FALSE(CrawlTestSupport::await(
        store.store(server.url(u"/over.bin"_qs), AssetKind::image, session, server.url(u"/"_qs)))
                     .has_value());
    EXPECT_EQ(server.requestCount("/over.bin"), 1);
}

TEST(CrawlAssetStore, StylesheetsBringTheirOwnAssets)
{
    Fixture f;
    // References resolve against the sheet's own address, /css/site.css: 'img/bg.png' becomes
    // /css/img/bg.png and "../fonts/f.woff2" becomes /fonts/f.woff2. The five rules cover single
    // quotes, spaces inside the brackets, an embedded data address, a file that cannot be had, and
    // a repeated reference.
    const std::string css = ".a { background: url('img/bg.png'); }\n"
                            "@font-face { src: url( \"../fonts/f.woff2\" ); }\n"
                            ".b { background: url(data:image/png;base64,AAAA); }\n"
                            ".c { background: url(missing.png); }\n"
                            ".d { background: url(img/bg.png); }\n";
    f.server.respond("/css/site.css", body(css, "text/css"));
    f.server.respond("/css/img/bg.png", body("BG", "image/png"));
    f.server.respond("/fonts/f.woff2", body("FONT", "font/woff2"));
    auto sheet = f.store_(u"/css/site.css"_qs, AssetKind::stylesheet);
    ASSERT_TRUE(sheet.has_value());
    const QString bg = HTMLLinkExtractor::assetFileName(f.server.url(u"/css/img/bg.png"_qs));
    const QString font = HTMLLinkExtractor::assetFileName(f.server.url(u"/fonts/f.woff2"_qs));
    // Rewritten references come out in one form, double-quoted and without inner spaces, whatever
    // the sheet used. The data address stays as it was, and the missing image gets its full web
    // address because there is no local copy to name. All three values go into a single arg call,
    // which fills the places in one pass, so a percent sign inside a value is not taken for a
    // place.
    EXPECT_EQ(QString::fromUtf8(sheet->asset.data),
        u".a { background: url(\"%1\"); }\n"
        "@font-face { src: url(\"%2\"); }\n"
        ".b { background: url(data:image/png;base64,AAAA); }\n"
        ".c { background: url(\"%3\"); }\n"
        ".d { background: url(\"%1\"); }\n"_qs.arg(bg, font, f.server.url(u"/css/missing.png"_qs).toString()));
    // Three addresses were fetched for the sheet but only two are listed: the missing image is
    // left out and the image named twice appears once. The order is that of first mention.
    ASSERT_EQ(sheet->nested.size(), 2);
    // Each keeps the address it came from.
    EXPECT_EQ(sheet->nested[0],
        (CrawlAssetStore::StoredAsset { bg, "BG", f.server.url(u"/css/img/bg.png"_qs).toString(QUrl::FullyEncoded) }));
    EXPECT_EQ(sheet->nested[1],
        (CrawlAssetStore::StoredAsset { font, "FONT", f.server.url(u"/fonts/f.woff2"_qs).toString(QUrl::FullyEncoded) }));
    EXPECT_EQ(f.server.requestCount("/css/img/bg.png"), 1);
    EXPECT_EQ(f.server.requestCount("/css/missing.png"), 1);
    // A nested asset's Referer is the stylesheet, not the page.
    for (const auto &request : f.server.requests()) {
        if (request.path == "/fonts/f.woff2") {
            EXPECT_EQ(request.header("Referer"), f.server.url(u"/css/site.css"_qs).toString().toStdString());
        }
    }

    // Another page asking for the cached stylesheet gets its assets too.
    auto again = f.store_(u"/css/site.css"_qs, AssetKind::stylesheet, u"/other.html"_qs);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->nested.size(), 2);
    EXPECT_EQ(f.server.requestCount("/css/site.css"), 1);
}

TEST(CrawlAssetStore, StylesheetsKeepEveryByteButTheirReferences)
{
    Fixture f;
    // The Windows line ending and the empty url() in the comment must both survive. Nothing here
    // is a reference to rewrite, so the result has to equal the input byte for byte.
    const std::string plain = "body { color: red; }\r\n/* url() */\n";
    // A lone 0xE9 byte is valid Latin-1 but not valid UTF-8. Decoding the sheet as UTF-8 and
    // encoding it again would put a replacement character there, so the rewrite has to leave the
    // bytes around a reference alone.
    const std::string legacy = "p::before { content: \"\xe9\"; background: url(x.png); }";
    f.server.respond("/plain.css", body(plain, "text/css"));
    f.server.respond("/legacy.css", body(legacy, "text/css; charset=iso-8859-1"));
    f.server.respond("/x.png", body("X", "image/png"));
    auto a = f.store_(u"/plain.css"_qs, AssetKind::stylesheet);
    auto b = f.store_(u"/legacy.css"_qs, AssetKind::stylesheet);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->asset.data, QByteArray::fromStdString(plain));
    // A sheet that is not UTF-8 still brings its images; its own bytes stay.
    const QString x = HTMLLinkExtractor::assetFileName(f.server.url(u"/x.png"_qs));
    EXPECT_EQ(b->asset.data, QByteArray("p::before { content: \"\xe9\"; background: url(\"") + x.toLatin1() + "\"); }");
    ASSERT_EQ(b->nested.size(), 1);
    EXPECT_EQ(b->nested[0].name, x);
}

TEST(CrawlAssetStore, ImportsAreReadAsStylesheetsToTheEndOfTheChain)
{
    Fixture f;
    // The sheets form a cycle: main imports base and print, base imports deep/reset, and reset
    // imports main again. Imports are written both as url(...) and as a plain string, and each is
    // resolved against the sheet that holds it, not against main.
    f.server.respond("/css/main.css", body("@import url(\"base.css\");\n@import 'print.css' print;\n"
                                           "@font-face { src: url(../fonts/f.woff2) }\n", "text/css"));
    f.server.respond("/css/base.css", body("@import \"deep/reset.css\";\nh1 { background: url(../img/h1.svg) }\n", "text/css"));
    // Back up the chain: read once, and nobody waits for ever.
    f.server.respond("/css/deep/reset.css", body("@import url(../main.css);\nhtml { background: url(bg.png) }\n", "text/css"));
    f.server.respond("/css/print.css", body("p { color: black }\n", "text/css"));
    f.server.respond("/fonts/f.woff2", body("FONT", "font/woff2"));
    f.server.respond("/img/h1.svg", body("<svg/>", "image/svg+xml"));
    f.server.respond("/css/deep/bg.png", body("BG", "image/png"));
    auto name = [&](const char *path) { return HTMLLinkExtractor::assetFileName(f.server.url(QString::fromLatin1(path))); };

    auto main = f.store_(u"/css/main.css"_qs, AssetKind::stylesheet);
    ASSERT_TRUE(main.has_value());
    // An import given as a plain string is rewritten to the url(...) form too, and the media word
    // after it, print, is kept.
    EXPECT_EQ(QString::fromUtf8(main->asset.data),
        u"@import url(\"%1\");\n@import url(\"%2\") print;\n@font-face { src: url(\"%3\") }\n"_qs.arg(
            name("/css/base.css"), name("/css/print.css"), name("/fonts/f.woff2")));
    // Names are sorted on both sides, so the check is on which assets come along and not on their
    // order. Main is not in its own list, although the cycle leads back to it.
    QStringList nested;
    QHash<QString, QByteArray> data;
    for (const auto &asset : main->nested) {
        nested << asset.name;
        data.insert(asset.name, asset.data);
    }
    nested.sort();
    QStringList expected { name("/css/base.css"), name("/css/print.css"), name("/fonts/f.woff2"),
        name("/css/deep/reset.css"), name("/img/h1.svg"), name("/css/deep/bg.png") };
    expected.sort();
    EXPECT_EQ(nested, expected);
    EXPECT_EQ(QString::fromUtf8(data.value(name("/css/base.css"))),
        u"@import url(\"%1\");\nh1 { background: url(\"%2\") }\n"_qs.arg(name("/css/deep/reset.css"), name("/img/h1.svg")));
    EXPECT_EQ(QString::fromUtf8(data.value(name("/css/deep/reset.css"))),
        u"@import url(\"%1\");\nhtml { background: url(\"%2\") }\n"_qs.arg(name("/css/main.css"), name("/css/deep/bg.png")));
    for (const char *path : { "/css/main.css", "/css/base.css", "/css/deep/reset.css", "/css/print.css" })
        EXPECT_EQ(f.server.requestCount(path), 1) << path;

    // A page that finds the imported sheet first gets the rest of the chain too.
    auto base = f.store_(u"/css/base.css"_qs, AssetKind::stylesheet, u"/other.html"_qs);
    ASSERT_TRUE(base.has_value());
    // Seven files hang together here. Whichever sheet is asked for, the list holds the other six.
    EXPECT_EQ(base->nested.size(), 6); // main.css among them, through the cycle
}

TEST(CrawlAssetStore, StylesheetsReferringToEachOtherDoNotWaitForEver)
{
    Fixture f;
    // Besides the reference to the other sheet, this one names itself, so a wait on its own
    // unfinished result would hang as well.
    FixtureServer::Response a = body(".a { background: url(b.css); } .self { background: url(a.css); }", "text/css");
    a.delayMs = 100;
    FixtureServer::Response b = body(".b { background: url(a.css); }", "text/css");
    // With both answers delayed, each sheet is still being fetched by one worker when the other
    // comes upon the reference to it. If each waited for the other to be complete, the counter
    // below would never reach two.
    b.delayMs = 100;
    f.server.respond("/a.css", a);
    f.server.respond("/b.css", b);
    std::optional<CrawlAssetStore::Result> ra, rb;
    int done = 0;
    auto worker = [&](std::optional<CrawlAssetStore::Result> &out, QString path) -> QCoro::Task<> {
        out = co_await f.store.store(f.server.url(path), AssetKind::stylesheet, f.session, f.server.url(u"/p.html"_qs));
        ++done;
    };
    auto t1 = worker(ra, u"/a.css"_qs);
    auto t2 = worker(rb, u"/b.css"_qs);
    ASSERT_TRUE(waitUntil([&] { return done == 2; }, 5000));
    EXPECT_TRUE(ra && rb);
    EXPECT_EQ(f.server.requestCount("/a.css"), 1);
    EXPECT_EQ(f.server.requestCount("/b.css"), 1);
}
