// SPDX-License-Identifier: AGPL-3.0-or-later
// The native fetch bridge against the fixture server: replies, headers, the
// size cap, cookie selection, the tracker filter and the address rule.
#include "BridgeTestSupport.h"

#include "Pellorin/capture/engine/CaptureResourceFetch.h"
#include "Pellorin/capture/engine/SingleFileCaptureService.h"
#include "Pellorin/capture/engine/SingleFileNativeFetchHandler.h"
#include "Pellorin/capture/pagesteps/CapturePageScripts.h"
#include "platform/web/OffscreenPage.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sends one request body through the handler and waits at most 30000 ms for the reply. A missing
// reply is recorded with EXPECT, since ASSERT cannot be used in a function that returns a value,
// and the caller then gets an empty object whose lookups simply fail to match.
QJsonObject fetch(SingleFileNativeFetchHandler &handler, QJsonObject body)
{
    const auto reply = awaitTask(handler.handle(QJsonValue(body)), 30000);
    EXPECT_TRUE(reply.has_value()) << "no reply";
    return reply.value_or(QJsonObject{});
}

// Builds a stored cookie whose value is "v-" plus its name, so an expected header can be written
// from the names alone: "plain" gives plain=v-plain. The expiry date is touched only when one is
// passed.
QNetworkCookie cookie(const char *name, const char *domain, const char *path = "/", bool secure = false,
                      std::optional<QDateTime> expires = std::nullopt)
{
    QNetworkCookie c = storeCookie(name, QByteArray("v-") + name, QString::fromLatin1(domain), QString::fromLatin1(path), secure);
    if (expires)
        c.setExpirationDate(*expires);
    return c;
}

TEST(NativeFetchRules, CookieSelection)
{
    // A whole day on either side of now keeps the expired and lasting cookies clear of any clock
    // difference while the test runs.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
    const QDateTime future = QDateTime::currentDateTimeUtc().addDays(1);
    // The order matters: the expected headers below join the cookies in list order, so moving an
    // entry changes the strings.
    const QList<QNetworkCookie> cookies{
        cookie("plain", "example.com"),
        cookie("dotted", ".example.com"),
        cookie("secure", "example.com", "/", true),
        cookie("expired", "example.com", "/", false, past),
        cookie("lasting", "example.com", "/", false, future),
        cookie("pathA", "example.com", "/a"),
        cookie("other", "other.org"),
        cookie("sub", "img.example.com"),
    };
    // An absent header and an empty one are different results. nullopt stands for no Cookie header
    // at all.
    struct Case {
        const char *url;
        std::optional<QString> header;
    };
    // Between the first two rows only the scheme and the empty path differ: https adds "secure",
    // and the address without a path still matches cookies stored for "/". "expired" is in no row,
    // and "sub" appears just for its own host. notexample.com ends in the same letters as
    // example.com but has no dot before them, so nothing matches.
    const Case cases[] = {
        {"http://example.com/", QStringLiteral("plain=v-plain; dotted=v-dotted; lasting=v-lasting")},
        {"https://example.com", QStringLiteral("plain=v-plain; dotted=v-dotted; secure=v-secure; lasting=v-lasting")},
        // A parent-domain cookie goes to subdomains; a path cookie /a is a plain prefix of /ab.
        {"http://img.example.com/ab", QStringLiteral("plain=v-plain; dotted=v-dotted; lasting=v-lasting; pathA=v-pathA; sub=v-sub")},
        {"http://notexample.com/", std::nullopt},
        {"http://example.com.evil.org/", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        // Fetched for a page of the same site, as a browser would see it.
        QUrl page = url;
        // The page keeps the scheme and host of the resource, so the SameSite rule cannot hold a
        // cookie back here and the result depends on domain, path, Secure flag and expiry alone.
        page.setPath(QStringLiteral("/page.html"));
        EXPECT_EQ(CaptureResourceFetch::cookieHeader(url, cookies, page), c.header) << c.url;
    }
}

// The resource and the cookies stay fixed while the page changes, so a difference between the
// expected headers comes from the relation between page and resource.
TEST(NativeFetchRules, CookiesFollowTheirSameSiteRule)
{
    // Uses the same "v-" value scheme as cookie() and sets an explicit SameSite policy on top. The
    // "unmarked" entry skips this helper to cover a cookie on which the test sets no policy.
    const auto marked = [](const char *name, const char *domain, QNetworkCookie::SameSite rule, bool secure = false) {
        QNetworkCookie c = cookie(name, domain, "/", secure);
        c.setSameSitePolicy(rule);
        return c;
    };
    using Rule = QNetworkCookie::SameSite;
    // Two entries cover the less obvious cross-site cases: "unmarked" is withheld just as Lax and
    // Strict are, and "noneInsecure" is withheld because None counts only together with the Secure
    // flag. Both still go out when the page is of the same site.
    const QList<QNetworkCookie> cookies{
        cookie("unmarked", "cdn.example.co.uk"),
        marked("lax", "cdn.example.co.uk", Rule::Lax),
        marked("strict", "cdn.example.co.uk", Rule::Strict),
        marked("none", "cdn.example.co.uk", Rule::None, true),
        marked("noneInsecure", "cdn.example.co.uk", Rule::None),
    };
    const QUrl resource(QStringLiteral("https://cdn.example.co.uk/a.png"));
    const QString all = QStringLiteral("unmarked=v-unmarked; lax=v-lax; strict=v-strict; none=v-none; noneInsecure=v-noneInsecure");
    const QString crossSite = QStringLiteral("none=v-none");
    const std::pair<const char *, QString> pages[] = {
        {"https://www.example.co.uk/article", all},          // another host of the same site
        {"https://cdn.example.co.uk/", all},
        {"https://other.co.uk/article", crossSite},          // "co.uk" is a suffix, not a site
        {"http://www.example.co.uk/article", crossSite},     // another scheme is another site
        {"https://example.co.uk.evil.test/", crossSite},
        {"", crossSite},                                     // no page: nothing is same-site
    };
    for (const auto &[page, header] : pages)
        EXPECT_EQ(CaptureResourceFetch::cookieHeader(resource, cookies, QUrl(QString::fromLatin1(page))), header) << page;
}

TEST(NativeFetchRules, TrackerFilter)
{
    // Hosts match whole or as a parent domain, whatever their case and with or without a trailing
    // dot. Paths match only from their start: /pixel also catches /Pixelated.png and /pixels/1.png
    // but not /img/pixel.gif, while /track/1 matches and /tracking/1.js does not.
    const std::pair<const char *, bool> cases[] = {
        {"https://www.googletagmanager.com/gtm.js", true},
        {"https://googletagmanager.com./gtm.js", true},
        {"https://stats.hotjar.com/a.js", true},
        {"https://media.net/a.js", true},
        {"https://ADS.Media.Net/a.js", true},
        // A listed name inside another host is not that host.
        {"https://xyzdoubleclick.net/x.js", false},
        {"https://socialmedia.net/a.png", false},
        {"https://media.network/a.png", false},
        {"https://doubleclick.net.example.com/a.png", false},
        {"https://cdn.example.com/pixel.gif", true},
        {"https://cdn.example.com/Pixelated.png", true},
        {"https://cdn.example.com/pixels/1.png", true},
        {"https://cdn.example.com/track/1", true},
        {"https://cdn.example.com/imp/1", true},
        {"https://cdn.example.com/tracking/1.js", false},
        {"https://cdn.example.com/img/pixel.gif", false},
        {"https://example.com/style.css", false},
    };
    for (const auto &[url, tracker] : cases)
        EXPECT_EQ(SingleFileNativeFetchHandler::isTrackerURL(QUrl(QString::fromLatin1(url))), tracker) << url;
    // The exact sizes make an accidental gain or loss in the host lists visible. A deliberate
    // change to a list has to update its number here.
    EXPECT_EQ(SingleFileNativeFetchHandler::trackerHosts().size(), 54);
    EXPECT_EQ(SingleFileNativeFetchHandler::advertisingHosts().size(), 9);
}

// This check gets only the two addresses and no resolver, so it judges what is written in the URL.
// Names that need a lookup are covered by the checkHop test further down.
TEST(NativeFetchRules, PrivateAddressesOnlyForPagesOnPrivateHosts)
{
    const QUrl publicPage(QStringLiteral("https://news.example.com/article"));
    const QUrl localPage(QStringLiteral("http://127.0.0.1:8080/page.html"));
    // The same loopback address appears in several spellings, because comparing text would miss
    // some of them: as an IPv6-mapped address, and as one decimal number, where 127 * 16777216 + 1
    // = 2130706433. The others are private, link-local and unspecified addresses.
    const char *privateTargets[] = {"http://127.0.0.1:9000/x", "http://localhost/x", "http://[::1]/x", "http://10.1.2.3/x",
                                    "http://192.168.0.10/x", "http://172.16.5.4/x", "http://169.254.169.254/latest",
                                    "http://0.0.0.0/x", "http://[::ffff:127.0.0.1]/x", "http://2130706433/x"};
    for (const char *target : privateTargets) {
        const QUrl url(QString::fromLatin1(target));
        EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(url, publicPage)) << target;
        // An empty page URL gets the strict answer. Without a known page there is no private host
        // that could justify a private target.
        EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(url, QUrl())) << target;
        EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(url, localPage)) << target;
    }
    EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("https://cdn.example.org/a.png")), publicPage));
    EXPECT_TRUE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("http://172.32.0.1/a.png")), publicPage));
    // The host is the same as in the permitted https case above, so the ftp scheme alone causes
    // the refusal.
    EXPECT_FALSE(CaptureResourceFetch::isPermittedTarget(QUrl(QStringLiteral("ftp://cdn.example.org/a.png")), publicPage));
}

// Names answered from a table instead of the network; records what was asked.
struct TableResolver {
    // A host that is not a key here resolves to nullopt, which means a failed lookup and not an
    // empty address list.
    QHash<QString, QList<QHostAddress>> names;
    // Shared, so that every resolver made from this table, and the copies of that resolver, append
    // to the one list the test reads afterwards.
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();

    // Copies the names when it is called, so the table must be filled first; later changes do not
    // reach a resolver already handed out. The log is shared instead of copied. The host is taken
    // by value because a coroutine keeps its own copy of such a parameter.
    CaptureResourceFetch::Resolver resolver() const
    {
        return [names = names, asked = asked](QString host) -> QCoro::Task<std::optional<QList<QHostAddress>>> {
            asked->append(host);
            if (!names.contains(host))
                co_return std::nullopt;
            co_return names.value(host);
        };
    }
};

// Text that cannot be parsed does not raise an error: QHostAddress turns it into a null address,
// which still goes into the list. Check the spelling of new entries.
QList<QHostAddress> addresses(std::initializer_list<const char *> texts)
{
    QList<QHostAddress> list;
    for (const char *text : texts)
        list.append(QHostAddress(QString::fromLatin1(text)));
    return list;
}

TEST(NativeFetchRules, NamesAreJudgedByEveryAddressTheyResolveTo)
{
    TableResolver table;
    table.names = {
        {QStringLiteral("news.test"), addresses({"203.0.113.10"})},
        {QStringLiteral("cdn.test"), addresses({"203.0.113.7", "2001:db8::7"})},
        {QStringLiteral("loop.test"), addresses({"127.0.0.1"})},
        {QStringLiteral("intranet.test"), addresses({"10.0.0.5"})},
        {QStringLiteral("metadata.test"), addresses({"169.254.169.254"})},
        {QStringLiteral("carrier.test"), addresses({"100.64.1.1"})},
        {QStringLiteral("ula.test"), addresses({"fd00::1"})},
        {QStringLiteral("mapped.test"), addresses({"::ffff:192.168.1.1"})},
        {QStringLiteral("mixed.test"), addresses({"203.0.113.8", "172.16.0.1"})},
        {QStringLiteral("wiki.corp"), addresses({"10.1.1.1"})},
    };
    using Kind = CaptureResourceFetch::Failure::Kind;
    // In failure, nullopt means the hop is allowed.
    struct Case {
        const char *target;
        const char *page;
        std::optional<Kind> failure;
    };
    const Case cases[] = {
        {"https://cdn.test/a.png", "https://news.test/", std::nullopt},
        {"http://203.0.113.9/a.png", "https://news.test/", std::nullopt},
        {"http://loop.test:8080/a.png", "https://news.test/", Kind::Refused},
        {"http://intranet.test/a.png", "https://news.test/", Kind::Refused},
        {"http://metadata.test/latest", "https://news.test/", Kind::Refused},
        {"http://carrier.test/a.png", "https://news.test/", Kind::Refused},
        {"http://ula.test/a.png", "https://news.test/", Kind::Refused},
        {"http://mapped.test/a.png", "https://news.test/", Kind::Refused},
        {"http://mixed.test/a.png", "https://news.test/", Kind::Refused},
        {"http://intranet.test/a.png", "", Kind::Refused},
        {"http://unknown.test/a.png", "https://news.test/", Kind::Transport},
        // A page on a private host, by address or by name, may fetch from such hosts.
        {"http://intranet.test/a.png", "http://127.0.0.1:8080/page.html", std::nullopt},
        {"http://intranet.test/a.png", "http://wiki.corp/page", std::nullopt},
        {"http://10.0.0.9/a.png", "http://wiki.corp/page", std::nullopt},
        {"http://10.0.0.9/a.png", "https://news.test/", Kind::Refused},
    };
    for (const Case &c : cases) {
        // Many rows share a target, so the trace names target and page together; otherwise a
        // failed row could not be told from its neighbours.
        SCOPED_TRACE(c.target + std::string(" from ") + c.page);
        // Each call gets a new, empty shared flag, so a value stored during one row cannot decide
        // the next.
        const auto checked = awaitTask(CaptureResourceFetch::checkHop(QUrl(QString::fromLatin1(c.target)),
                                                                      QUrl(QString::fromLatin1(c.page)), table.resolver(),
                                                                      std::make_shared<std::optional<bool>>()));
        ASSERT_TRUE(checked.has_value());
        // Two layers are unpacked here. The outer optional says that the task finished, the inner
        // one holds the failure, and only the kind is compared because the rows do not state any
        // other detail.
        EXPECT_EQ(checked->has_value() ? std::optional((*checked)->kind) : std::nullopt, c.failure);
    }
    // Address literals are never looked up, and a public target never needs the page's answer.
    table.asked->clear();
    (void)awaitTask(CaptureResourceFetch::checkHop(QUrl(QStringLiteral("http://203.0.113.9/")), QUrl(QStringLiteral("https://news.test/")),
                                                   table.resolver(), std::make_shared<std::optional<bool>>()));
    (void)awaitTask(CaptureResourceFetch::checkHop(QUrl(QStringLiteral("https://cdn.test/")), QUrl(QStringLiteral("https://news.test/")),
                                                   table.resolver(), std::make_shared<std::optional<bool>>()));
    // Comparing the whole list also fixes the number of lookups: two hops were checked, yet
    // cdn.test was asked for once and news.test not at all. The list had to be cleared first
    // because the earlier rows logged to it too.
    EXPECT_EQ(*table.asked, QStringList{QStringLiteral("cdn.test")});

    // The system's resolver answers from the hosts file without the network.
    const auto local = awaitTask(CaptureResourceFetch::resolveHost(QStringLiteral("localhost")));
    // The outer value is missing if the wait ran out, the inner one if the lookup failed. Both
    // must be present before the list is read.
    ASSERT_TRUE(local && *local);
    EXPECT_TRUE(std::any_of((*local)->cbegin(), (*local)->cend(), [](const QHostAddress &a) { return a.isLoopback(); }));
}

// The server is started once and shared by the tests of this fixture. Its request log therefore
// carries over from one test to the next, and a test that counts requests must call
// clearRequests() first.
class NativeFetchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        warmUpBrowser(true);
        server = new FixtureServer(fixturePath(QStringLiteral("capture_bridges")));
        // The header name is given in mixed case on purpose: the reply test reads it back as
        // x-custom-header, which shows that the bridge lower-cases names.
        FixtureServer::Response headers;
        headers.body = "body";
        headers.contentType = "text/css";
        headers.headers.emplace("X-Custom-Header", "Value");
        server->respond("/headers", headers);
        server->status("/missing", 404, "gone");
        server->respond("/empty", FixtureServer::Response{200, "", "text/plain", {}, 0, 0, false});
        // 1000 bytes here and 1001 in the next two routes sit on and just over the cap of 1000
        // that SizeCap sets on its handler.
        server->respond("/cap", FixtureServer::Response{200, std::string(1000, 'a'), "application/octet-stream", {}, 0, 0, false});
        server->respond("/over", FixtureServer::Response{200, std::string(1001, 'a'), "application/octet-stream", {}, 0, 0, false});
        server->respond("/cap-chunked", FixtureServer::Response{200, std::string(1001, 'b'), "application/octet-stream", {}, 0, 5, false});
        // The redirect makes the requested and the final address differ, so a test can tell which
        // of them ends up in the reply and which in the event line.
        server->redirect("/hop", "/headers");
        server->stall("/stall");
        // Returns the received request headers as a JSON body. This is how the tests see what the
        // handler really sent; echoed() unpacks the result on the other side.
        server->route("/echo", [](const FixtureServer::Request &request) {
            FixtureServer::Response response;
            response.contentType = "application/json";
            response.body = QJsonDocument(QJsonObject{
                {QStringLiteral("accept"), QString::fromStdString(request.header("Accept"))},
                {QStringLiteral("referer"), QString::fromStdString(request.header("Referer"))},
                {QStringLiteral("agent"), QString::fromStdString(request.header("User-Agent"))},
                {QStringLiteral("cookie"), QString::fromStdString(request.header("Cookie"))},
            }).toJson().toStdString();
            return response;
        });
        server->respond("/page.html", FixtureServer::Response{200, "<html><body>page</body></html>", "text/html", {}, 0, 0, false});
    }
    static void TearDownTestSuite()
    {
        // The suite owns the server through a raw pointer, so it has to be deleted here. Clearing
        // the pointer keeps it from dangling afterwards.
        delete server;
        server = nullptr;
    }
    // Turns a server path into the absolute address the bridge demands. The url is inserted last,
    // so it replaces any "url" already in extra.
    static QJsonObject body(const QString &path, QJsonObject extra = {})
    {
        extra.insert(QStringLiteral("url"), server->url(path).toString());
        return extra;
    }
    // Reverses the two wrappings of an /echo reply, base64 around JSON. A reply without a base64
    // value comes out as an empty object.
    static QJsonObject echoed(const QJsonObject &reply)
    {
        return QJsonDocument::fromJson(QByteArray::fromBase64(reply.value(QStringLiteral("base64")).toString().toLatin1())).object();
    }
    static inline FixtureServer *server = nullptr;
};

TEST_F(NativeFetchTest, RepliesForStatusesHeadersAndEmptyBodies)
{
    SingleFileNativeFetchHandler handler;
    // The page address is on the fixture server itself, a local host. Without it the address rule
    // would refuse the requests to that same server.
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    QStringList events;
    // The lambda writes to a local list by reference, so the handler must not report anything once
    // the test body has ended.
    handler.onEvent = [&](const QString &line) { events.append(line); };

    const QJsonObject ok = fetch(handler, body(QStringLiteral("/hop"), {{QStringLiteral("reason"), QStringLiteral("TypeError")}}));
    EXPECT_EQ(ok.value(QStringLiteral("ok")), true);
    EXPECT_EQ(ok.value(QStringLiteral("status")).toInt(), 200);
    EXPECT_EQ(ok.value(QStringLiteral("url")).toString(), server->url(QStringLiteral("/headers")).toString()) << "the final address";
    const QJsonObject headers = ok.value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("x-custom-header")).toString(), QStringLiteral("Value"));
    EXPECT_TRUE(headers.value(QStringLiteral("content-type")).toString().startsWith(QStringLiteral("text/css")));
    EXPECT_EQ(QByteArray::fromBase64(ok.value(QStringLiteral("base64")).toString().toLatin1()), "body");
    // "4 B" is the length of "body" after the redirect, while the address in the line is the
    // requested /hop and not the final /headers. value(0) gives an empty string if nothing was
    // logged, so the check fails without an out-of-range access.
    EXPECT_EQ(events.value(0), QStringLiteral("Native fetch 200 4 B for %1 after page fetch failed (TypeError)").arg(server->url(QStringLiteral("/hop")).toString()));

    const QJsonObject missing = fetch(handler, body(QStringLiteral("/missing")));
    // "ok" means that a response arrived, not that the status was a success. A 404 comes back with
    // its status and body, and the caller decides what to do with it.
    EXPECT_EQ(missing.value(QStringLiteral("ok")), true);
    EXPECT_EQ(missing.value(QStringLiteral("status")).toInt(), 404);
    EXPECT_EQ(QByteArray::fromBase64(missing.value(QStringLiteral("base64")).toString().toLatin1()), "gone");

    const QJsonObject empty = fetch(handler, body(QStringLiteral("/empty")));
    EXPECT_EQ(empty.value(QStringLiteral("ok")), true);
    EXPECT_EQ(empty.value(QStringLiteral("base64")).toString(), QString());

    // A file without Content-Type still gets one, named by its extension.
    const QJsonObject png = fetch(handler, body(QStringLiteral("/red.png")));
    EXPECT_EQ(png.value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString(), QStringLiteral("image/png"));

    // Nothing answers: the transport error comes back and is reported.
    std::optional<FixtureServer> closed(std::in_place);
    // The address has to be taken while the server still exists. Destroying it right after leaves
    // a well-formed URL whose port no longer has this listener.
    const QUrl gone = closed->url(QStringLiteral("/x"));
    closed.reset();
    const QJsonObject failed = fetch(handler, QJsonObject{{QStringLiteral("url"), gone.toString()}, {QStringLiteral("reason"), QStringLiteral("r")}});
    EXPECT_EQ(failed.value(QStringLiteral("ok")), false);
    EXPECT_FALSE(failed.value(QStringLiteral("error")).toString().isEmpty());
    // Only the start and the end of the line are compared, because the text between them is the
    // transport error and its wording is left open.
    EXPECT_TRUE(events.last().startsWith(QStringLiteral("Native fetch FAILED for ") + gone.toString() + QStringLiteral(": "))) << events.last().toStdString();
    EXPECT_TRUE(events.last().endsWith(QStringLiteral("; page fetch: r")));
}

TEST_F(NativeFetchTest, RequestsRefusedBeforeTheNetwork)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    // Earlier tests have already used the shared server. Without this, the check for an empty log
    // below would see their requests.
    server->clearRequests();
    // The first member is a QJsonValue and not an object, so a bare string can be tested as a
    // request body too. The /pixel.gif row points at the fixture server, so a request that slipped
    // through the filter would show up in its log.
    const std::pair<QJsonValue, const char *> cases[] = {
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("ftp://example.com/a")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("data:text/plain,hi")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("/relative.css")}}, "invalid url"},
        {QJsonObject{{QStringLiteral("url"), 5}}, "invalid url"},
        {QJsonValue(QStringLiteral("http://example.com")), "invalid url"},
        {QJsonObject{{QStringLiteral("url"), server->url(QStringLiteral("/pixel.gif")).toString()}}, "tracker host skipped"},
        {QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.google-analytics.com/analytics.js")}}, "tracker host skipped"},
    };
    for (const auto &[request, error] : cases) {
        // Calls handle() directly because fetch() accepts only objects.
        const auto reply = awaitTask(handler.handle(request));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->value(QStringLiteral("ok")), false);
        EXPECT_EQ(reply->value(QStringLiteral("error")).toString(), QString::fromLatin1(error));
    }
    // A page on a public host cannot reach this machine through the bridge,
    // by its address or by a name that resolves to it.
    TableResolver table;
    // news.test must resolve to a public address, or the page would count as private and be
    // allowed everything. intranet.test mixes a public address with the loopback address.
    table.names = {{QStringLiteral("news.test"), addresses({"203.0.113.10"})},
                   {QStringLiteral("intranet.test"), addresses({"203.0.113.11", "127.0.0.1"})}};
    SingleFileNativeFetchHandler publicPage;
    publicPage.pageURL = QUrl(QStringLiteral("https://news.test/article"));
    publicPage.resolve = table.resolver();
    const QJsonObject local = fetch(publicPage, body(QStringLiteral("/headers")));
    EXPECT_EQ(local.value(QStringLiteral("ok")), false);
    QUrl named = server->url(QStringLiteral("/headers"));
    named.setHost(QStringLiteral("intranet.test"));
    const QJsonObject byName = fetch(publicPage, QJsonObject{{QStringLiteral("url"), named.toString()}});
    EXPECT_EQ(byName.value(QStringLiteral("ok")), false);
    EXPECT_EQ(byName.value(QStringLiteral("error")).toString(), QStringLiteral("address not allowed"));
    EXPECT_TRUE(server->requests().empty());
    // The list belongs to the first handler; publicPage has no onEvent set. It shows that invalid
    // and tracker requests are refused without an event line.
    EXPECT_TRUE(events.isEmpty());
    // Upper-case schemes are fine.
    const QJsonObject upper = fetch(handler, QJsonObject{{QStringLiteral("url"), server->url(QStringLiteral("/headers")).toString().replace(QStringLiteral("http:"), QStringLiteral("HTTP:"))}});
    // The scheme was changed in the finished string, because QUrl turns schemes to lower case and
    // would have undone it.
    EXPECT_EQ(upper.value(QStringLiteral("ok")), true);
}

TEST_F(NativeFetchTest, SizeCap)
{
    // 40 * 1024 * 1024 = 41943040 bytes, the default that RealCapOfFortyMebibytes tests with real
    // bodies.
    EXPECT_EQ(CaptureResourceFetch::maximumBodyBytes, 41943040);
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    // The cap can be set for each handler, which lets the boundary be tested with 1000 bytes.
    handler.maxBodyBytes = 1000;
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    EXPECT_EQ(fetch(handler, body(QStringLiteral("/cap"))).value(QStringLiteral("ok")), true) << "exactly the cap passes";
    for (const char *path : {"/over", "/cap-chunked"}) {
        const QJsonObject over = fetch(handler, body(QString::fromLatin1(path)));
        EXPECT_EQ(over.value(QStringLiteral("ok")), false) << path;
        EXPECT_EQ(over.value(QStringLiteral("error")).toString(), QStringLiteral("response too large")) << path;
    }
    // The line names the last part of the path and a size in whole megabytes, so a body of about a
    // thousand bytes reads as 0 MB.
    EXPECT_EQ(events.last(), QStringLiteral("Native fetch refused cap-chunked: 0 MB exceeds cap"));
}

TEST_F(NativeFetchTest, StalledFetchEndsAtTheRunDeadline)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    // The 400 ms run from this line and cover the handler's whole run, not one request. The second
    // fetch below relies on that: it starts with the deadline already used up.
    handler.deadline = QDeadlineTimer(400);
    QElapsedTimer clock;
    clock.start();
    const QJsonObject stalled = fetch(handler, body(QStringLiteral("/stall")));
    EXPECT_EQ(stalled.value(QStringLiteral("ok")), false);
    EXPECT_EQ(stalled.value(QStringLiteral("error")).toString(), QStringLiteral("The request timed out."));
    // The bound is loose for slow machines but far below the 30000 ms that fetch() waits, so
    // passing it shows that the deadline ended the request.
    EXPECT_LT(clock.elapsed(), 5000);
    // Once the deadline has passed nothing goes out at all.
    ASSERT_TRUE(waitUntil([&] { return handler.deadline.hasExpired(); }, 2000));
    // The log is cleared only after the deadline has expired, so the count of 0 below speaks for
    // the second fetch alone.
    server->clearRequests();
    EXPECT_EQ(fetch(handler, body(QStringLiteral("/headers"))).value(QStringLiteral("ok")), false);
    EXPECT_EQ(server->requestCount("/headers"), 0);
}

TEST_F(NativeFetchTest, RealCapOfFortyMebibytes)
{
    // A server of its own, so the two bodies of 40 MiB are released with this test and do not stay
    // on the shared one. The handler's cap is left at its default on purpose.
    FixtureServer big;
    big.respond("/exact.bin", FixtureServer::Response{200, std::string(41943040, 'x'), "application/octet-stream", {}, 0, 0, false});
    big.respond("/over.bin", FixtureServer::Response{200, std::string(41943041, 'x'), "application/octet-stream", {}, 0, 0, false});
    SingleFileNativeFetchHandler handler;
    handler.pageURL = big.url(QStringLiteral("/"));
    QStringList events;
    handler.onEvent = [&](const QString &line) { events.append(line); };
    const QJsonObject exact = fetch(handler, QJsonObject{{QStringLiteral("url"), big.url(QStringLiteral("/exact.bin")).toString()}});
    EXPECT_EQ(exact.value(QStringLiteral("ok")), true);
    // The cap applies to the raw body and not to its encoded form: these 41943040 bytes become
    // 55924056 base64 characters and still pass.
    EXPECT_EQ(QByteArray::fromBase64(exact.value(QStringLiteral("base64")).toString().toLatin1()).size(), 41943040);
    const QJsonObject over = fetch(handler, QJsonObject{{QStringLiteral("url"), big.url(QStringLiteral("/over.bin")).toString()}});
    EXPECT_EQ(over.value(QStringLiteral("error")).toString(), QStringLiteral("response too large"));
    // 41943041 / 1048576 is just over 40 and is printed as 40, so a megabyte here is 1048576
    // bytes; with 1000000 it would be more than 41.
    EXPECT_EQ(events.last(), QStringLiteral("Native fetch refused over.bin: 40 MB exceeds cap"));
}

TEST_F(NativeFetchTest, HeadersAndCookiesFromTheCaptureView)
{
    SingleFileNativeFetchHandler handler;
    handler.pageURL = server->url(QStringLiteral("/page.html"));
    // Without a view: no user agent, no cookies; the Accept default and a referrer with a scheme.
    const QJsonObject bare = echoed(fetch(handler, body(QStringLiteral("/echo"), {{QStringLiteral("accept"), QString()},
                                                                                    {QStringLiteral("referrer"), QStringLiteral("about:blank")}})));
    // The request passed an empty accept string, which is treated like a missing one and replaced
    // by the default.
    EXPECT_EQ(bare.value(QStringLiteral("accept")).toString(), QStringLiteral("*/*"));
    EXPECT_EQ(bare.value(QStringLiteral("referer")).toString(), QStringLiteral("about:blank"));
    EXPECT_EQ(bare.value(QStringLiteral("cookie")).toString(), QString());
    const QJsonObject noScheme = echoed(fetch(handler, body(QStringLiteral("/echo"), {{QStringLiteral("referrer"), QStringLiteral("example.com/page")},
                                                                                      {QStringLiteral("accept"), QStringLiteral("text/css")}})));
    // "example.com/page" has no scheme, so no Referer is sent, while the accept value given in the
    // same request goes out unchanged.
    EXPECT_EQ(noScheme.value(QStringLiteral("referer")).toString(), QString());
    EXPECT_EQ(noScheme.value(QStringLiteral("accept")).toString(), QStringLiteral("text/css"));

    OffscreenPage page(livePage());
    // A wait that runs out counts as a failure, because value_or puts Done(false) in place of the
    // missing result. The page must be ready before it navigates.
    ASSERT_TRUE(awaitTask(page.ready()).value_or(OffscreenPage::Done(false)));
    ASSERT_TRUE(awaitTask(page.navigate(server->url(QStringLiteral("/page.html")))).value_or(OffscreenPage::Done(false)));
    const QNetworkCookie session = storeCookie("sid", "abc", QStringLiteral("127.0.0.1"), QStringLiteral("/"));
    // The fixture server speaks plain http, so this Secure cookie must stay out of the header. It
    // shows that the cookies of the view pass through the same selection as in the rule tests.
    const QNetworkCookie secure = storeCookie("sec", "no", QStringLiteral("127.0.0.1"), QStringLiteral("/"), true);
    ASSERT_TRUE(awaitTask(page.setCookies({session, secure})).value_or(OffscreenPage::Done(false)));
    // The handler keeps only a pointer, so the page has to stay alive for as long as the handler
    // fetches.
    handler.webView = &page;
    handler.userAgent = QStringLiteral("Capture-Agent/1");
    const QJsonObject withView = echoed(fetch(handler, body(QStringLiteral("/echo"))));
    EXPECT_EQ(withView.value(QStringLiteral("cookie")).toString(), QStringLiteral("sid=abc"));
    EXPECT_EQ(withView.value(QStringLiteral("agent")).toString(), QStringLiteral("Capture-Agent/1"));

    // The responder answers through a view's message handler with the same reply.
    const auto responder = handler.responder();
    const auto viaResponder = awaitTask(responder(QJsonValue(body(QStringLiteral("/missing")))));
    ASSERT_TRUE(viaResponder && *viaResponder);
    EXPECT_EQ(viaResponder->value().toObject().value(QStringLiteral("status")).toInt(), 404);
}

TEST_F(NativeFetchTest, PageRemovalJudgesHostsAsTheFetchFilterDoes)
{
    OffscreenPage page(livePage());
    ASSERT_TRUE(awaitTask(page.ready()).value_or(OffscreenPage::Done(false)));
    ASSERT_TRUE(awaitTask(page.navigate(server->url(QStringLiteral("/page.html")))).value_or(OffscreenPage::Done(false)));
    // Three hosts are trackers, and each is followed by one that resembles it: a longer name, the
    // name as a prefix of another domain, and a longer top-level part. The last host is plainly
    // unrelated.
    const QStringList hosts{QStringLiteral("www.googletagmanager.com"), QStringLiteral("notgoogletagmanager.com"),
                            QStringLiteral("static.hotjar.com"),        QStringLiteral("hotjar.com.example.org"),
                            QStringLiteral("sentry.io"),                QStringLiteral("sentry.iop.example"),
                            QStringLiteral("cdn.example.org")};
    // Scripts written through innerHTML are neither fetched nor run.
    const QString fill = QStringLiteral("document.body.innerHTML = %1.map((h) => '<script src=\"https://' + h + '/t.js\"></' + 'script>').join(''); true")
                             .arg(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(hosts)).toJson(QJsonDocument::Compact)));
    // The hosts were inserted as compact JSON, which is also a valid JavaScript array, so they
    // needed no quoting by hand.
    const auto filled = awaitTask(page.evaluate(fill));
    ASSERT_TRUE(filled && *filled);
    const auto removed = awaitTask(page.evaluate(TrackerFilterScripts::removalScript()));
    ASSERT_TRUE(removed && *removed);
    EXPECT_EQ(removed->value().toObject().value(QStringLiteral("scriptsRemoved")).toInt(), 3);
    // Reads the hosts back in document order, which is the order of the hosts list, so the two
    // lists can be compared directly.
    const auto left = awaitTask(page.evaluate(QStringLiteral("Array.from(document.querySelectorAll('script[src]')).map((s) => new URL(s.src).hostname)")));
    ASSERT_TRUE(left && *left);
    QStringList kept;
    for (const QJsonValue &host : left->value().toArray())
        kept.append(host.toString());
    QStringList expected;
    // The expected list comes from the fetch filter itself, so the page script and the C++ rule
    // are held to the same answer. If only one of them changes, this comparison fails.
    for (const QString &host : hosts) {
        if (!SingleFileNativeFetchHandler::isTrackerURL(QUrl(QStringLiteral("https://%1/t.js").arg(host))))
            expected.append(host);
    }
    EXPECT_EQ(kept, expected);
    // The written-out list is needed as well: if both filters made the same mistake, the
    // comparison above would still pass.
    EXPECT_EQ(kept, (QStringList{QStringLiteral("notgoogletagmanager.com"), QStringLiteral("hotjar.com.example.org"),
                                 QStringLiteral("sentry.iop.example"), QStringLiteral("cdn.example.org")}));
}

TEST_F(NativeFetchTest, CaptureViewAsksThroughItsIsolatedWorldDuringARun)
{
    // Declared before the service, so it is destroyed after it. The service holds a responder made
    // from this handler.
    SingleFileNativeFetchHandler handler;
    SingleFileCaptureService service;
    service.setNativeFetchResponder(handler.responder());
    OffscreenPage *view = service.createCaptureWebView(false, false);
    handler.webView = view;
    const auto navigated = awaitTask(service.navigateToTargetPage(server->url(QStringLiteral("/page.html")).toString()));
    ASSERT_TRUE(navigated && *navigated);
    // The page resolves /missing against its own location, because the bridge rejects relative
    // addresses as "invalid url".
    const QString ask = QStringLiteral("window.webkit.messageHandlers.nativeFetch.postMessage({ url: new URL('/missing', location.href).href })");

    // The bridge answers only while a run is in progress. Without this call the question below
    // would be refused like the one after clear().
    service.processingProgress().begin(QStringLiteral("run-1"), QDateTime::currentDateTimeUtc());
    const auto answered = awaitTask(view->evaluate(ask, OffscreenPage::messagingWorld()));
    ASSERT_TRUE(answered && *answered);
    EXPECT_EQ(answered->value().toObject().value(QStringLiteral("status")).toInt(), 404);
    EXPECT_EQ(answered->value().toObject().value(QStringLiteral("ok")), true);

    // The page's own scripts cannot reach the bridge, and outside a run nothing is fetched.
    const auto pageWorld = awaitTask(view->evaluate(QStringLiteral("typeof window.webkit")));
    ASSERT_TRUE(pageWorld && *pageWorld);
    // typeof gives the string "undefined" for a missing object instead of throwing, so the
    // evaluation itself succeeds and the absence can be compared.
    EXPECT_EQ(pageWorld->value().toString(), QStringLiteral("undefined"));
    service.processingProgress().clear();
    server->clearRequests();
    const auto refused = awaitTask(view->evaluate(ask, OffscreenPage::messagingWorld()));
    // The call has to finish and carry a failure. A wait that merely ran out would leave the outer
    // value empty and fail the test.
    ASSERT_TRUE(refused && !*refused);
    EXPECT_EQ(server->requestCount("/missing"), 0);
}

} // namespace
