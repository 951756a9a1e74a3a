// SPDX-License-Identifier: AGPL-3.0-or-later
// The Capture tab, the login browser, the cookie manager and each onboarding
// step drawn by a real X server; the pictures land in build/screenshots.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/settings/capture/CaptureSettingsView.h"
#include "Pellorin/ui/settings/cookies/CookieManagerView.h"
#include "Pellorin/ui/settings/onboarding/OnboardingView.h"
#include "platform/core/Settings.h"
#include "platform/web/view/CookieStore.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// Draws several windows on an X server and saves each as a PNG, failing when a picture looks
// blank. The blankness check counts distinct colours on every third pixel of every third row, so a
// 900 by 600 image costs 60,000 samples. One test walks through the capture tab, the login
// browser, the cookie manager and the onboarding steps, feeding them from a local server, an
// in-memory cookie store and a fixed cloud detector. Each window must have settled before save
// grabs it, which is why a wait comes before the pictures.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Grabs the widget and writes it under the given name. A failed ASSERT leaves this function but
// not the calling test, which goes on to its next picture.
void save(QWidget &widget, const QString &name)
{
    QCoreApplication::processEvents();
    // A second round handles events that the first one posted, such as a repaint after a new
    // layout.
    QCoreApplication::processEvents();
    const QImage picture = widget.grab().toImage();
    const QString folder = QStringLiteral(PELLORIN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(picture.save(folder + u'/' + name + QStringLiteral(".png")));
    // An empty window has a handful of colours at most, while smoothed text and controls bring
    // many more.
    EXPECT_GT(colourCount(picture), 20) << name.toStdString();
}

// Answers from the event loop through zero timers, so callers get their callbacks after the call
// has returned. The delete calls report completion but leave held unchanged. The read timer uses
// this object, so the store has to live until it has fired.
class MemoryStore : public CookieStore
{
public:
    QList<QNetworkCookie> held;
    void readAll(std::function<void(QList<QNetworkCookie>)> done) override { QTimer::singleShot(0, [this, done] { done(held); }); }
    void deleteCookie(const QNetworkCookie &, std::function<void()> done) override { QTimer::singleShot(0, done); }
    void deleteAll(std::function<void()> done) override { QTimer::singleShot(0, done); }
    QList<QNetworkCookie> snapshot() const override { return held; }
};

TEST(CaptureScreenshots, TabBrowserManagerAndOnboarding)
{
    SKIP_OR_FAIL_UNLESS(QGuiApplication::platformName() == QLatin1String("xcb"),
                        "needs a display server: run under xvfb-run with PELLORIN_TEST_QPA_PLATFORM=xcb");
    TempFolder folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    // Set before the tab is built, so the image size slider is part of the picture with 40 as its
    // size.
    settings.setValue(QStringLiteral("quickURLRemoveImages"), true);
    settings.setValue(QStringLiteral("removeImagesMinSizeKB"), 40);
    CaptureSettingsView tab(settings);
    // grab takes the widget at its own size, so this height decides how much of the tab is
    // pictured.
    tab.resize(600, 1900);
    tab.show();
    ASSERT_TRUE(waitUntil([&] { return tab.isVisible(); }));
    save(tab, QStringLiteral("capture-tab"));

    FixtureServer server;
    server.respond("/", {200, "<html><head><title>Sign in</title></head><body style='font:16px sans-serif'>"
                              "<h1>Harbour members</h1><form><label>Name <input name=u></label>"
                              "<label>Password <input type=password name=p></label><button>Sign in</button></form>"
                              "</body></html>"});
    LoginBrowserView browser(server.url(QStringLiteral("/")).toString());
    browser.resize(900, 600);
    browser.show();
    // The title comes from the served HTML, so it shows that the page was loaded and read, not
    // just that its address was set.
    ASSERT_TRUE(waitUntil([&] { return browser.address().endsWith(u'/') && browser.webView()->title() == u"Sign in"; }, 20000));
    // A page can have its title before its pixels are painted. The window is grabbed again and
    // again until it passes the same colour threshold that save checks.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return colourCount(browser.grab().toImage()) > 20;
    }, 10000));
    save(browser, QStringLiteral("login-browser"));
    browser.close();

    MemoryStore store;
    auto make = [](const QString &domain, const char *name, const QString &value, bool secure, bool httpOnly,
                   const QDateTime &expiry, const QString &path = QStringLiteral("/")) {
        QNetworkCookie c(name, value.toUtf8());
        c.setDomain(domain);
        c.setPath(path);
        c.setSecure(secure);
        c.setHttpOnly(httpOnly);
        // An invalid date leaves the expiry unset, which makes the cookie a session cookie.
        if (expiry.isValid())
            c.setExpirationDate(expiry);
        return c;
    };
    const QDateTime now = QDateTime::currentDateTime();
    // Three cases worth seeing: a secure session cookie with a 120-character value, a name
    // containing markup, and a cookie that expired two days ago.
    store.held = {make(QStringLiteral(".harbour.example"), "session", QString(120, u'x'), true, true, {}),
                  make(QStringLiteral("harbour.example"), "<b>x</b>", QStringLiteral("plain"), false, false, now.addDays(30), QStringLiteral("/members")),
                  make(QStringLiteral("tides.example"), "old", QStringLiteral("gone"), false, false, now.addDays(-2))};
    auto *model = new CookieManagerViewModel(store, [](QObject *, std::function<void()> done) { QTimer::singleShot(0, done); });
    CookieManagerView manager(nullptr, model);
    manager.show();
    // The cookies arrive through the store's timer, so the list is not there right after show.
    ASSERT_TRUE(waitUntil([&] { return manager.content() == CookieManagerView::Content::list; }));
    // Expanded so that the rows beneath each top-level item appear in the picture.
    for (int i = 0; i < manager.list()->topLevelItemCount(); ++i)
        manager.list()->topLevelItem(i)->setExpanded(true);
    save(manager, QStringLiteral("cookie-manager"));

    OnboardingView::Services services;
    // Reports the same provider for any path, so the pictures do not depend on where the real home
    // folder lies.
    services.cloudDetector = [](const QString &) -> std::optional<CloudLocation> {
        return CloudLocation{CloudLocation::Kind::fileProvider, QStringLiteral("Google Drive")};
    };
    OnboardingView onboarding(std::move(services));
    onboarding.show();
    ASSERT_TRUE(waitUntil([&] { return onboarding.isVisible(); }));
    for (int step = 0; step < OnboardingView::totalSteps; ++step) {
        // This step is pictured twice, first with its default library and then, under the usual
        // numbered name, with a synced folder chosen.
        if (step == 1) {
            save(onboarding, QStringLiteral("onboarding-1-library-default"));
            onboarding.useCloudFolder({QDir::homePath() + QStringLiteral("/CloudStorage/GoogleDrive/Library"),
                                       {CloudLocation::Kind::fileProvider, QStringLiteral("Google Drive")}});
        }
        save(onboarding, QStringLiteral("onboarding-%1").arg(step));
        // Also called after the last step has been saved, so the view has to accept a move past
        // its end and still come to rest.
        onboarding.moveStep(+1);
        // Pictured once the next step has slid into place.
        ASSERT_TRUE(waitUntil([&] { return !onboarding.isChangingStep(); }));
    }
}

} // namespace
