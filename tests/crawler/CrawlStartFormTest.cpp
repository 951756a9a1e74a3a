// SPDX-License-Identifier: AGPL-3.0-or-later
// What the crawler form makes of its input (the start address, the crawl
// folder's name, tags, collection and the configuration from the settings),
// and the page-title prefetch against a server on 127.0.0.1.
#include "Pellorin/crawler/CrawlStartForm.h"
#include "Pellorin/crawler/PageTitleFetch.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "platform/core/Settings.h"

#include "FixtureServer.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include <QDir>
#include <QHash>
#include <QHostAddress>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs one fetch to its end and returns its result, so the tests below can stay plain functions
// instead of coroutines. With no arguments beyond the address, the fetch has no cancellation and
// uses the default time-out, and no redirect check is passed.
std::optional<QString> titleOf(const QUrl &url, std::shared_ptr<PageTitleFetch::Cancellation> cancel = {},
    int timeout = PageTitleFetch::timeoutMs)
{
    // The placeholder differs from both a real title and std::nullopt, so an expectation of "no
    // title" passes only if the fetch really assigned std::nullopt.
    std::optional<QString> title = u"unset"_qs;
    // The lambda is a coroutine that captures by reference. Its closure is a temporary that lasts
    // until the end of this full expression, and waitFor returns only when the task is done, so
    // the captures stay valid throughout. Starting the task here and waiting for it in a later
    // statement would leave the coroutine with a dead closure.
    QCoro::waitFor([&]() -> QCoro::Task<> { title = co_await PageTitleFetch::fetchPageTitle(url, cancel, timeout); }());
    return title;
}

FixtureServer::Response page(const std::string &body, const std::string &type, int status = 200)
{
    FixtureServer::Response r;
    r.status = status;
    r.body = body;
    r.contentType = type;
    return r;
}

} // namespace

TEST(CrawlStartForm, TheStartAddressNeedsAHostAndGetsHttpsWhenItNamesNoScheme)
{
    const QList<std::tuple<QString, QString, bool>> table {
        { u""_qs, u""_qs, false },
        { u"  \n\t "_qs, u""_qs, false },
        { u" example.org/docs \n"_qs, u"https://example.org/docs"_qs, true },
        { u"http://example.org"_qs, u"http://example.org"_qs, true },
        { u"ftp://files.example.org/"_qs, u"ftp://files.example.org/"_qs, true },
        { u"file:///etc/passwd"_qs, u"file:///etc/passwd"_qs, false },
        { u"https://"_qs, u"https://"_qs, false },
    };
    for (const auto &[input, normalised, startable] : table) {
        EXPECT_EQ(CrawlStartForm::normalizedStartURLString(input), normalised) << input.toStdString();
        EXPECT_EQ(CrawlStartForm::canStartCrawl(input), startable) << input.toStdString();
    }
}

TEST(CrawlStartForm, FolderNamesAreOneSafeFolderAndNeverTaken)
{
    // A name of 100 one-byte characters is cut to 80, which is what the fourth row expects.
    const QString hundred(100, u'x');
    const QString wide(80, QChar(0x4E2D)); // three bytes each: 240, within the limit
    // The emoji takes two UTF-16 units and four UTF-8 bytes, so this name has 72 units and 74
    // bytes. It is within the limits and must come back with the surrogate pair whole.
    const QString emoji = QString(70, u'a') + QString::fromUtf8("\xF0\x9F\x93\x9A");
    // Forbidden characters are replaced one for one and runs are not merged: the seven after "q"
    // give seven dashes. White space at the ends is trimmed, but a tab inside becomes a dash.
    // Leading dots are dropped, so "." and ".." end up empty, and a caller has to expect an empty
    // result.
    const QList<std::pair<QString, QString>> table {
        { u"a/b:c*d"_qs, u"a-b-c-d"_qs },
        { u"  Docs \n"_qs, u"Docs"_qs },
        { u"q?%|\"<>\\"_qs, u"q-------"_qs },
        { hundred, QString(80, u'x') },
        { wide, wide },
        { emoji, emoji },
        { u"tab\there\x01"_qs, u"tab-here-"_qs },
        { u".hidden"_qs, u"hidden"_qs },
        { u".."_qs, u""_qs },
        { u"."_qs, u""_qs },
        { u""_qs, u""_qs },
    };
    for (const auto &[name, safe] : table)
        EXPECT_EQ(CrawlStartForm::sanitizedFolderName(name), safe) << name.toStdString();

    TempFolder temp;
    const QString root = temp.filePath(u"Library"_qs);
    // The name search looks below Archiv in the library folder, so the existing folders are made
    // there, while the calls below pass only "Inbox" as the parent.
    ASSERT_TRUE(QDir().mkpath(root + u"/Archiv/Inbox/Docs"_qs));
    ASSERT_TRUE(QDir().mkpath(root + u"/Archiv/Inbox/Docs (2)"_qs));
    // "Docs" and "Docs (2)" both exist, so counting goes on to 3. The suffix starts at 2, and a
    // free name such as "Guide" gets none.
    EXPECT_EQ(CrawlStartForm::uniqueCrawlFolderName(u"Docs"_qs, u"Inbox"_qs, root), u"Docs (3)"_qs);
    EXPECT_EQ(CrawlStartForm::uniqueCrawlFolderName(u"Guide"_qs, u"Inbox"_qs, root), u"Guide"_qs);
    // Without a library folder there is no place to compare with, so the name comes back as given
    // even though "Docs" exists in the temporary library.
    EXPECT_EQ(CrawlStartForm::uniqueCrawlFolderName(u"Docs"_qs, u"Inbox"_qs, std::nullopt), u"Docs"_qs);
}

TEST(CrawlStartForm, TagsSplitAtCommasAndLoseOnlySpacesAndTabs)
{
    // Empty pieces vanish, both the one between two commas and one that holds only blanks.
    // Repeated tags are kept, and a line break counts as part of the tag, unlike in the start
    // address and the folder name, where it is trimmed.
    EXPECT_EQ(CrawlStartForm::parsedTags(u"a,, \tb  ,c"_qs), (QStringList { u"a"_qs, u"b"_qs, u"c"_qs }));
    EXPECT_EQ(CrawlStartForm::parsedTags(u""_qs), QStringList());
    EXPECT_EQ(CrawlStartForm::parsedTags(u" , ,a,a"_qs), (QStringList { u"a"_qs, u"a"_qs }));
    EXPECT_EQ(CrawlStartForm::parsedTags(u"line\n"_qs), QStringList { u"line\n"_qs });
}

TEST(CrawlStartForm, TheConfigurationCapsTheScopeAndTakesTheSettingsAsTheyAre)
{
    TempFolder temp;
    const QString root = temp.filePath(u"Library"_qs);
    // This folder takes the name that the form would derive from the host, which forces the "(2)"
    // expected below.
    ASSERT_TRUE(QDir().mkpath(root + u"/Archiv/Inbox/example.org"_qs));
    ASSERT_TRUE(QDir().mkpath(root + u"/Collections/Reading"_qs));
    CollectionManager collections;
    collections.setLibraryURL(root);
    Settings settings(temp.filePath(u"settings.ini"_qs));
    CrawlStartForm::registerDefaults(settings);

    // The form leaves crawlFolderName unset, so the first configuration has to take the folder's
    // name from the host. Depth 8 and 9000 pages lie above the caps, to be cut to 5 and 5000.
    CrawlStartForm::Form form;
    form.urlInput = u"example.org/docs"_qs;
    form.depth = 8;
    form.maxPages = 9000;
    form.collection = u"Reading"_qs;
    form.tags = u"docs, offline"_qs;
    form.browserUseSavedCookies = true;
    form.browserRemoveImages = true;
    // The fraction shows that the size is truncated to whole kilobytes: 12.9 becomes 12, where
    // rounding would give 13.
    form.browserRemoveImagesMinSizeKB = 12.9;
    // This is only the remembered choice. It has no effect until crawlerAllowExternalDomains is
    // also true, which the second half of the test sets; the subdomain choice on the next line
    // needs no such second key.
    settings.setValue(u"crawlerLastAllowExternalDomains"_qs, true);
    settings.setValue(u"crawlerLastIncludeSubdomains"_qs, true);

    auto config = CrawlStartForm::configuration(form, settings, root, collections);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->startURL, QUrl(u"https://example.org/docs"_qs));
    EXPECT_EQ(config->depth, 5);
    EXPECT_EQ(config->maxPages, 5000);
    EXPECT_TRUE(config->includeSubdomains);
    EXPECT_FALSE(config->allowExternalDomains); // not unlocked in the settings
    EXPECT_EQ(config->engineMode, CrawlEngineMode::staticDownload);
    EXPECT_EQ(config->parentFolderRelativePath, u"Inbox"_qs);
    EXPECT_EQ(config->crawlFolderName, u"example.org (2)"_qs); // from the host, the name being taken
    // The delay, the number of parallel downloads and the robots.txt choice are values this test
    // has not set so far, so these three lines pin what applies when the user has changed nothing.
    EXPECT_EQ(config->politenessDelayMs, 500);
    EXPECT_EQ(config->maxParallelDownloads, 4);
    EXPECT_FALSE(config->respectRobotsTxt);
    // Browser options travel with the static engine too.
    EXPECT_TRUE(config->browserUseSavedCookies);
    EXPECT_TRUE(config->browserRemoveImages);
    EXPECT_EQ(config->browserRemoveImagesMinSizeKB, 12);
    EXPECT_EQ(config->collectionRelativePath, u"Reading"_qs);
    EXPECT_EQ(config->tags, (QStringList { u"docs"_qs, u"offline"_qs }));

    // From here the same form and settings are used again with a few changes. The remembered
    // choice for external domains is still true, so unlocking it is enough to turn the option on.
    settings.setValue(u"crawlerAllowExternalDomains"_qs, true);
    settings.setValue(u"crawlerLastEngineMode"_qs, u"singleFile"_qs);
    // A stored zero means no delay and must not be mistaken for an unset value, which would bring
    // back the 500 ms.
    settings.setValue(u"crawlerPolitenessDelayMs"_qs, 0);
    // The form still names "Reading", but its folder is gone. The configuration is still made,
    // only without a collection, so a stale choice does not stop a crawl.
    ASSERT_TRUE(QDir(root + u"/Collections/Reading"_qs).removeRecursively());
    // The slash becomes a dash and the leading dots go, which leaves "-Docs". A name typed by the
    // user therefore cannot lead out of the parent folder.
    form.crawlFolderName = u"../Docs"_qs;
    config = CrawlStartForm::configuration(form, settings, root, collections);
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->allowExternalDomains);
    EXPECT_EQ(config->engineMode, CrawlEngineMode::singleFile);
    EXPECT_EQ(config->politenessDelayMs, 0);
    EXPECT_EQ(config->crawlFolderName, u"-Docs"_qs);
    EXPECT_FALSE(config->collectionRelativePath); // deleted on disk

    // An address of blanks normalises to nothing, and then there is no configuration at all,
    // whatever the rest of the form holds.
    form.urlInput = u"   "_qs;
    EXPECT_FALSE(CrawlStartForm::configuration(form, settings, root, collections));
}

TEST(CrawlStartForm, StoredDefaultsKeepAStoredZeroDepth)
{
    TempFolder temp;
    Settings settings(temp.filePath(u"settings.ini"_qs));
    EXPECT_EQ(CrawlStartForm::storedDefaults(settings), (std::pair<qint64, qint64> { 2, 100 }));
    settings.setValue(u"crawlerDefaultDepth"_qs, 0);
    // Zero is treated differently for the two values: a depth of 0 is a real choice and is kept,
    // while a limit of 0 pages falls back to 100.
    settings.setValue(u"crawlerDefaultMaxPages"_qs, 0);
    EXPECT_EQ(CrawlStartForm::storedDefaults(settings), (std::pair<qint64, qint64> { 0, 100 }));
    settings.setValue(u"crawlerDefaultDepth"_qs, 3);
    settings.setValue(u"crawlerDefaultMaxPages"_qs, 40);
    EXPECT_EQ(CrawlStartForm::storedDefaults(settings), (std::pair<qint64, qint64> { 3, 40 }));
}

TEST(PageTitleFetch, TakesTheTitleOfAnHtmlPageOnly)
{
    FixtureServer server;
    // Compressing the large bodies would take the server seconds.
    server.setCompression(false);
    // The title has blanks at both ends and a line break inside. The expected "Tide table" shows
    // that the ends are trimmed and inner white space shrinks to one space.
    const std::string titled = "<html><head><title>  Tide\n table  </title></head><body>x</body></html>";
    server.respond("/charset", page(titled, "text/html; charset=ISO-8859-1"));
    server.respond("/upper", page(titled, "TEXT/HTML"));
    server.respond("/xhtml", page(titled, "application/xhtml+xml"));
    server.respond("/untyped", page(titled, ""));
    server.respond("/json", page(titled, "application/json"));
    server.respond("/png", page(titled, "image/png"));
    // The error pages carry the same titled HTML as the good ones, so only their status can be the
    // reason for getting no title.
    server.respond("/missing", page(titled, "text/html", 404));
    server.respond("/broken", page(titled, "text/html", 500));
    // A title of white space counts as none, so the caller gets std::nullopt and not an empty
    // string.
    server.respond("/blank", page("<html><head><title> \n </title></head></html>", "text/html"));
    // The byte E9 is "é" in ISO-8859-1 and is not valid UTF-8 here, so the table's "Café" appears
    // only if the charset in the header is used for decoding.
    server.respond("/latin", page("<html><head><title>Caf\xE9</title></head></html>", "text/html; charset=iso-8859-1"));
    server.redirect("/moved", "/charset");
    // A body past the cap, announced and not: it is not read to its end.
    auto big = page(titled, "text/html");
    big.generatedBytes = 3 * 1024 * 1024;
    server.respond("/big", big);
    // The title stands at the very start, before 3 MiB of spaces, and still none is expected: a
    // body over the cap gives up the whole page, not just the part past the cap.
    auto announced = page(titled + std::string(3 * 1024 * 1024, ' '), "text/html");
    server.respond("/announced", announced);

    const QList<std::pair<std::string, std::optional<QString>>> table {
        { "/charset", u"Tide table"_qs },
        { "/upper", u"Tide table"_qs },
        { "/xhtml", u"Tide table"_qs },
        { "/untyped", u"Tide table"_qs },
        { "/json", std::nullopt },
        { "/png", std::nullopt },
        { "/missing", std::nullopt },
        { "/broken", std::nullopt },
        { "/blank", std::nullopt },
        { "/latin", QString::fromUtf8("Caf\xC3\xA9") },
        { "/moved", u"Tide table"_qs },
        { "/big", std::nullopt },
        { "/announced", std::nullopt },
    };
    for (const auto &[path, title] : table)
        EXPECT_EQ(titleOf(server.url(QString::fromStdString(path))), title) << path;
}

TEST(PageTitleFetch, GivesNothingForOtherSchemesATimeOutOrACancellation)
{
    FixtureServer server;
    server.stall("/stalled");
    server.respond("/page", page("<title>Page</title>", "text/html"));
    EXPECT_EQ(titleOf(QUrl(u"file:///etc/hostname"_qs)), std::nullopt);
    QUrl ftp = server.url(u"/page"_qs);
    // The address keeps the host and port of the running server, so a fetch that ignored the
    // scheme would show up in the request count checked below.
    ftp.setScheme(u"ftp"_qs);
    EXPECT_EQ(titleOf(ftp), std::nullopt);
    EXPECT_EQ(server.requestCount("/page"), 0);

    EXPECT_EQ(titleOf(server.url(u"/stalled"_qs), {}, 300), std::nullopt);

    auto cancel = std::make_shared<PageTitleFetch::Cancellation>();
    // The timer fires only once the event loop runs, which happens inside titleOf after the fetch
    // has begun, so this cancels a request under way. The lambda holds its own shared pointer to
    // the object.
    QTimer::singleShot(0, [cancel] { cancel->cancel(); });
    EXPECT_EQ(titleOf(server.url(u"/stalled"_qs), cancel), std::nullopt);
    auto early = std::make_shared<PageTitleFetch::Cancellation>();
    // Cancelled before the fetch starts, so no request may go out. The count of 0 below covers
    // this case as well as the ftp one.
    early->cancel();
    EXPECT_EQ(titleOf(server.url(u"/page"_qs), early), std::nullopt);
    EXPECT_EQ(server.requestCount("/page"), 0);
}

// A redirect is followed only where the caller allows: the refused hop is
// never asked for.
TEST(PageTitleFetch, FollowsARedirectOnlyWhereTheCallerAllows)
{
    FixtureServer start;
    FixtureServer target;
    target.respond("/page", page("<html><head><title>There</title></head></html>", "text/html"));
    start.redirect("/hop", target.url(u"/page"_qs).toString().toStdString(), 302);
    const QString targetOrigin = target.origin();
    for (const bool allowed : { false, true }) {
        SCOPED_TRACE(allowed);
        // Requests are counted per pass; without clearing, a request from one pass could be
        // counted in the next.
        target.clearRequests();
        std::optional<QString> title = u"unset"_qs;
        QList<QUrl> asked;
        // The check takes its address by value because it is a coroutine: the parameter then lives
        // in the coroutine's frame for as long as it runs.
        const PageTitleFetch::RedirectCheck check = [&](QUrl next) -> QCoro::Task<bool> {
            asked.append(next);
            co_return allowed;
        };
        QCoro::waitFor([&]() -> QCoro::Task<> {
            title = co_await PageTitleFetch::fetchPageTitle(start.url(u"/hop"_qs), {}, PageTitleFetch::timeoutMs, check);
        }());
        // The check is asked exactly once in both passes, with the full address of the next hop,
        // whether it then refuses or allows.
        EXPECT_EQ(asked, QList<QUrl> { target.url(u"/page"_qs) });
        EXPECT_EQ(title, allowed ? std::optional(u"There"_qs) : std::nullopt);
        EXPECT_EQ(target.requestCount("/page"), allowed ? 1 : 0);
    }
}

// The title lookups of the quick-capture and crawler windows: a page elsewhere
// cannot send them to this computer or the local network, whatever its name
// reads like; a page there cannot send them to another program there.
TEST(PageTitleFetch, NoRedirectLeadsFromElsewhereIntoTheLocalNetwork)
{
    // The names of these cases and the addresses they stand for.
    const QHash<QString, QString> names {
        { u"example.org"_qs, u"93.184.216.34"_qs },
        { u"example.net"_qs, u"93.184.216.35"_qs },
        { u"rebound.example"_qs, u"127.0.0.1"_qs },
        { u"intranet.example"_qs, u"10.1.2.3"_qs },
        { u"nas.example"_qs, u"192.168.1.5"_qs },
    };
    // Names are answered from the table above and not by real DNS, so the results do not depend on
    // the network. A name missing from it gives std::nullopt, as a failed lookup would.
    const CaptureResourceFetch::Resolver resolve = [&](QString host) -> QCoro::Task<std::optional<QList<QHostAddress>>> {
        if (!names.contains(host))
            co_return std::nullopt;
        co_return QList<QHostAddress> { QHostAddress(names.value(host)) };
    };
    // From a public start, the next host must resolve to a public address. From a local start,
    // leaving for a public host is fine, but another local address is not. Moving from http to
    // https on the same local host is followed when both use their default ports (80 to 443), as
    // with nas.example, but not when 8080 stays 8080 and only the scheme changes.
    const struct {
        const char *start;
        const char *next;
        bool followed;
    } cases[] = {
        { "https://example.org/a", "https://example.net/b", true },
        { "https://example.org/a", "http://127.0.0.1:8080/admin", false },
        { "https://example.org/a", "http://localhost/", false },
        { "https://example.org/a", "http://192.168.1.1/", false },
        { "https://example.org/a", "http://[::1]/", false },
        { "https://example.org/a", "http://printer.local/", false },
        // A public-looking name that stands for a local address.
        { "https://example.org/a", "http://rebound.example/", false },
        { "https://example.org/a", "https://intranet.example/wiki", false },
        // A name that does not resolve is not followed.
        { "https://example.org/a", "https://nowhere.example/", false },
        { "http://127.0.0.1:8080/", "http://127.0.0.1:8080/login", true },
        // Another port or scheme of a local host is another program.
        { "http://127.0.0.1:8080/", "http://127.0.0.1:8081/", false },
        { "http://127.0.0.1:8080/", "https://127.0.0.1:8080/", false },
        { "http://127.0.0.1:8080/", "http://192.168.1.1:8080/", false },
        { "http://nas.example/", "https://nas.example/login", true },
        { "http://nas.example/", "http://192.168.1.1/", false },
        { "http://192.168.1.5/", "https://example.org/", true },
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.start) + " -> " + each.next);
        // The start address is fixed when the check is made, and each hop is then judged against
        // it. The check is kept in a named variable so that it outlives the coroutine it starts.
        const auto check = PageTitleFetch::noRedirectIntoLocalNetwork(QUrl(QString::fromLatin1(each.start)), resolve);
        EXPECT_EQ(QCoro::waitFor(check(QUrl(QString::fromLatin1(each.next)))), each.followed);
    }
}
