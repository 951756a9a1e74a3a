// SPDX-License-Identifier: AGPL-3.0-or-later
// The login browser over the saved-cookies profile, against pages on 127.0.0.1.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/loginbrowser/SignInPage.h"
#include "Pellorin/ui/settings/cookies/CookieManagerViewModel.h"
#include "platform/web/view/CookieStore.h"
#include "platform/web/view/WebProfiles.h"

#include <QDesktopServices>
#include <QWebEngineProfile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

TEST(LoginBrowserAddress, TypedTextBecomesAWebAddress)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("example.com"), QStringLiteral("https://example.com")},
        {QStringLiteral("  \texample.com/a?b=1 \t"), QStringLiteral("https://example.com/a?b=1")},
        {QStringLiteral("http://example.com"), QStringLiteral("http://example.com")},
        {QStringLiteral("HTTP://example.com"), QStringLiteral("http://example.com")},
        {QStringLiteral("HttpS://example.com/x"), QStringLiteral("https://example.com/x")},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("exa mple.com"), QString()},
    };
    for (const auto &[typed, expected] : cases) {
        const auto url = LoginBrowserView::normalizedAddress(typed);
        EXPECT_EQ(url ? url->toString() : QString(), expected) << typed.toStdString();
    }
}

TEST(LoginBrowserAddress, OnlyWebAndInertSchemesMayLoad)
{
    for (const char *allowed : {"http://a", "HTTPS://a", "about:blank", "data:text/html,x", "blob:http://a/1"})
        EXPECT_TRUE(SignInPage::isAllowedScheme(QUrl(QString::fromLatin1(allowed)))) << allowed;
    for (const char *refused : {"mailto:a@b.c", "file:///etc/passwd", "pellorin://open", "javascript:alert(1)", "ftp://a"})
        EXPECT_FALSE(SignInPage::isAllowedScheme(QUrl(QString::fromLatin1(refused)))) << refused;
}

// Records what the page tried to hand to the desktop.
class DesktopHandler : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

std::string signInPage()
{
    return "<html><head><title>signed in</title></head><body>"
           "<a id='mail' href='mailto:someone@example.org'>mail</a>"
           "<a id='own' href='pellorin://open?url=x'>own</a>"
           "<a id='file' href='file:///etc/hostname'>file</a></body></html>";
}

struct Site {
    FixtureServer server;
    Site()
    {
        FixtureServer::Response signedIn;
        signedIn.body = signInPage();
        signedIn.headers.emplace("Set-Cookie", "sid=session-secret; Path=/; HttpOnly");
        signedIn.headers.emplace("Set-Cookie", "keep=remember-me; Path=/; Max-Age=86400");
        server.respond("/signed-in", signedIn);
        server.redirect("/login", "/signed-in");
        server.respond("/after", {200, "<html><body>after</body></html>"});
    }
};

bool waitForLoad(LoginBrowserView &browser, const QString &pathSuffix)
{
    return waitUntil([&] { return browser.address().endsWith(pathSuffix); }, 20000);
}

TEST(LoginBrowser, SignsInOnTheSavedProfileAndTheCookieManagerSeesIt)
{
    Site site;
    DesktopHandler desktop;
    for (const char *scheme : {"mailto", "pellorin", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");

    // A scheme in capitals and blanks around: it loads as http, and the
    // redirect's target is written back into the field.
    LoginBrowserView browser(QStringLiteral("  HTTP://127.0.0.1:%1/login ").arg(site.server.port()));
    QString reported;
    QObject::connect(&browser, &LoginBrowserView::addressChanged, [&](const QString &a) { reported = a; });
    browser.show();
    ASSERT_TRUE(waitForLoad(browser, QStringLiteral("/signed-in")));
    EXPECT_EQ(browser.address(), site.server.url(QStringLiteral("/signed-in")).toString());
    EXPECT_EQ(reported, browser.address());
    EXPECT_EQ(site.server.requestCount("/login"), 1);

    // Links out of the web go nowhere: not to the desktop, not in the page.
    bool clicked = false;
    browser.page()->runJavaScript(QStringLiteral("['mail','own','file'].forEach(id => document.getElementById(id).click()); true"),
                                  [&](const QVariant &) { clicked = true; });
    ASSERT_TRUE(waitUntil([&] { return clicked; }, 10000));
    // The clicks reach the browser after the script has answered; one that
    // arrives after our own navigation cancels it, so navigation is asked
    // again until it holds. Whatever the clicks did has happened by then.
    bool after = false;
    for (int attempt = 0; attempt < 4 && !after; ++attempt) {
        browser.navigate(site.server.url(QStringLiteral("/after")).toString());
        after = waitUntil([&] { return browser.address().endsWith(QStringLiteral("/after")); }, 8000);
    }
    ASSERT_TRUE(after);
    EXPECT_TRUE(desktop.opened.isEmpty());
    for (const char *scheme : {"mailto", "pellorin", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // Return in an empty field changes nothing.
    browser.navigate(QString());
    browser.goBack();
    ASSERT_TRUE(waitForLoad(browser, QStringLiteral("/signed-in")));
    browser.reject();

    // The profile lives in a folder only the user may enter.
    const QFileInfo folder(WebProfiles::persistentFolder());
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup
                                      | QFileDevice::ExeOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(WebProfiles::persistent()->persistentStoragePath(), folder.absoluteFilePath());

    // The manager finds both cookies after its warm-up, deletes one and then
    // the rest, and a fresh read agrees each time.
    QStringList logged;
    CookieManagerViewModel model(WebEngineCookieStore::saved(), CookieManagerViewModel::pageWarmUp(),
                                 [&](const QString &line) { logged.append(line); });
    auto run = [](const std::function<void(std::function<void()>)> &operation) {
        bool done = false;
        operation([&] { done = true; });
        return waitUntil([&] { return done; }, 20000);
    };
    auto names = [](const QList<QNetworkCookie> &cookies) {
        QStringList all;
        for (const auto &c : cookies)
            all.append(QString::fromUtf8(c.name()));
        all.sort();
        return all;
    };
    ASSERT_TRUE(run([&](auto done) { model.loadCookies(done); }));
    EXPECT_EQ(names(model.cookies()), (QStringList{QStringLiteral("keep"), QStringLiteral("sid")}));
    ASSERT_EQ(model.groupedCookies().size(), 1);
    EXPECT_EQ(model.groupedCookies().first().domain, QStringLiteral("127.0.0.1"));

    QNetworkCookie sid;
    for (const auto &c : model.cookies())
        if (c.name() == "sid")
            sid = c;
    ASSERT_TRUE(run([&](auto done) { model.deleteCookie(sid, done); }));
    EXPECT_EQ(names(model.cookies()), QStringList{QStringLiteral("keep")});
    QList<QNetworkCookie> reread;
    ASSERT_TRUE(run([&](auto done) {
        WebEngineCookieStore::saved().readAll([&, done](QList<QNetworkCookie> all) {
            reread = all;
            done();
        });
    }));
    EXPECT_EQ(names(reread), QStringList{QStringLiteral("keep")});

    ASSERT_TRUE(run([&](auto done) { model.deleteAllCookies(done); }));
    EXPECT_TRUE(model.cookies().isEmpty());
    EXPECT_TRUE(WebEngineCookieStore::saved().snapshot().isEmpty());
    EXPECT_TRUE(logged.isEmpty());
    // No line of the run carries a cookie's value.
    for (const QString &line : logged)
        EXPECT_FALSE(line.contains(QStringLiteral("secret")));
}

TEST(LoginBrowser, TwoBrowsersAnswerOnlyTheirOwnToolbar)
{
    Site site;
    LoginBrowserView first(site.server.url(QStringLiteral("/after")).toString());
    LoginBrowserView second(site.server.url(QStringLiteral("/after")).toString());
    // The fields hold the address from the start, so only the first loads'
    // own reports tell that they are over and will not reach the lists below.
    QSignalSpy firstLoaded(&first, &LoginBrowserView::addressChanged);
    QSignalSpy secondLoaded(&second, &LoginBrowserView::addressChanged);
    first.show();
    second.show();
    ASSERT_TRUE(waitUntil([&] { return firstLoaded.count() == 1 && secondLoaded.count() == 1; }, 20000));
    QStringList firstLoads, secondLoads;
    QObject::connect(&first, &LoginBrowserView::addressChanged, [&](const QString &a) { firstLoads.append(a); });
    QObject::connect(&second, &LoginBrowserView::addressChanged, [&](const QString &a) { secondLoads.append(a); });
    first.addressField()->setText(site.server.url(QStringLiteral("/signed-in")).toString());
    emit first.addressField()->returnPressed();
    ASSERT_TRUE(waitUntil([&] { return !firstLoads.isEmpty(); }, 20000));
    EXPECT_TRUE(firstLoads.last().endsWith(QStringLiteral("/signed-in")));
    second.reload();
    ASSERT_TRUE(waitUntil([&] { return !secondLoads.isEmpty(); }, 20000));
    EXPECT_TRUE(secondLoads.last().endsWith(QStringLiteral("/after")));
    EXPECT_EQ(firstLoads.size(), 1);
    EXPECT_EQ(site.server.requestCount("/signed-in"), 1);
}

} // namespace

#include "LoginBrowserTest.moc"
