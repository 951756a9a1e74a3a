// SPDX-License-Identifier: AGPL-3.0-or-later
// The best-effort page title against the fixture server: what counts as a
// page, where its title comes from, and what is never fetched.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/crawler/PageTitleFetch.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

// Runs the title fetch to completion against a local fixture server and checks what it yields.
// Each test registers its responses first, then asks through one helper that blocks until the
// coroutine finishes and hands back an optional title. An empty optional stands for every refusal
// alike: wrong type, error status, blank title, non-web address or cancellation.
std::optional<QString> titleOf(const QUrl &url, std::shared_ptr<bool> cancelled = {})
{
    return QCoro::waitFor(fetchPageTitle(url, std::move(cancelled)));
}

TEST(PageTitleFetch, PagesAndTheirTitles)
{
    FixtureServer server;
    const std::string page = "<html><head><title>\n  Caf\xc3\xa9 Notes \t</title></head><body>x</body></html>";
    server.respond("/utf8", {200, page, "text/html; charset=utf-8"});
    server.respond("/upper", {200, page, "TEXT/HTML; Charset=UTF-8"});
    server.respond("/xhtml", {200, page, "application/xhtml+xml"});
    // The lone byte e9 is not valid UTF-8, so the expected title comes out only if the charset in
    // the header is honoured.
    server.respond("/latin1", {200, "<title>Caf\xe9</title>", "text/html; charset=iso-8859-1"});
    server.respond("/json", {200, page, "application/json"});
    server.respond("/png", {200, page, "image/png"});
    server.respond("/404", {404, page});
    server.respond("/500", {500, page});
    // A title that trims down to nothing must give no value, not an empty string.
    server.respond("/blank", {200, "<title> \n </title>"});
    server.respond("/final", {200, "<title>Moved Here</title>"});
    server.redirect("/moved", "/final");
    // A null title means that no value is expected. The error pages carry the same markup as
    // /utf8, so their status alone has to rule them out.
    const std::pair<const char *, const char *> cases[] = {
        {"/utf8", "Caf\xc3\xa9 Notes"}, {"/upper", "Caf\xc3\xa9 Notes"}, {"/xhtml", "Caf\xc3\xa9 Notes"},
        {"/latin1", "Caf\xc3\xa9"},      {"/json", nullptr},              {"/png", nullptr},
        {"/404", nullptr},              {"/500", nullptr},                {"/blank", nullptr},
        {"/moved", "Moved Here"},
    };
    for (const auto &[path, title] : cases) {
        const std::optional<QString> got = titleOf(server.url(QString::fromLatin1(path)));
        if (title)
            EXPECT_EQ(got, std::optional(QString::fromUtf8(title))) << path;
        else
            EXPECT_FALSE(got.has_value()) << path << " gave " << qPrintable(got.value_or(QString()));
    }
    // It asks like a capture of the same page would.
    EXPECT_FALSE(server.requests().front().header("User-Agent").empty());
}

TEST(PageTitleFetch, NothingButTheWebIsAskedAndAGivenUpRequestGivesNothing)
{
    FixtureServer server;
    server.redirect("/to-file", "file:///etc/hostname");
    EXPECT_FALSE(titleOf(QUrl(QStringLiteral("file:///etc/hostname"))).has_value());
    EXPECT_FALSE(titleOf(QUrl(QStringLiteral("ftp://127.0.0.1/x"))).has_value());
    EXPECT_FALSE(titleOf(server.url(QStringLiteral("/to-file"))).has_value());
    // The single request is the one for /to-file, whose redirect leads off the web and is not
    // followed. The count is taken before /slow is asked, which could add to it.
    EXPECT_EQ(server.requests().size(), 1u);

    server.respond("/slow", {200, "<title>Late</title>", "text/html", {}, 3000});
    // The flag is already true when the fetch starts, so even a page with a usable title gives
    // nothing.
    auto cancelled = std::make_shared<bool>(true);
    EXPECT_FALSE(titleOf(server.url(QStringLiteral("/slow")), cancelled).has_value());
}

} // namespace
