// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/CookieStore.h"

#include "platform/web/view/WebProfiles.h"

#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// Mirrors the cookies of a web engine profile in a list, since the engine only reports single
// additions and removals. The first whenLoaded() or readAll() loads a throwaway page, asks the
// engine for all cookies and queues the callback; settle() then releases the queue once reports
// have paused for quietMs. Later reads are answered at once from the list, which added() and
// removed() keep current. Deletions go to the engine and come back as removal reports.
bool sameSlot(const QNetworkCookie &a, const QNetworkCookie &b)
{
    // Value and expiry are left out, so a cookie with a new value matches the one it replaces.
    return a.name() == b.name() && a.domain() == b.domain() && a.path() == b.path();
}

} // namespace

WebEngineCookieStore::WebEngineCookieStore(QWebEngineProfile *profile, QObject *parent)
    : QObject(parent), m_profile(profile), m_store(profile->cookieStore())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMs);
    connect(&m_quiet, &QTimer::timeout, this, &WebEngineCookieStore::settle);
    connect(m_store, &QWebEngineCookieStore::cookieAdded, this, &WebEngineCookieStore::added);
    connect(m_store, &QWebEngineCookieStore::cookieRemoved, this, &WebEngineCookieStore::removed);
}

namespace {

WebEngineCookieStore *&savedStore()
{
    static WebEngineCookieStore *store = nullptr;
    return store;
}

} // namespace

WebEngineCookieStore &WebEngineCookieStore::saved()
{
    // Making the profile makes its mirror, whichever of the two is asked for first.
    QWebEngineProfile *profile = WebProfiles::persistent();
    // Checked only after persistent() has returned, because making the profile may already have
    // made the store.
    if (!savedStore())
        savedStore() = new WebEngineCookieStore(profile, profile);
    return *savedStore();
}

void WebEngineCookieStore::added(const QNetworkCookie &cookie)
{
    // Dropping the old entry first keeps one cookie per slot: with a and b held, a new value for a
    // leaves b, a.
    m_cookies.removeIf([&](const QNetworkCookie &held) { return sameSlot(held, cookie); });
    m_cookies.append(cookie);
    // Restarts the countdown: reports at 0 and 250 ms settle the load at 550 ms, not at 300.
    if (m_loading)
        m_quiet.start();
}

void WebEngineCookieStore::removed(const QNetworkCookie &cookie)
{
    m_cookies.removeIf([&](const QNetworkCookie &held) { return sameSlot(held, cookie); });
    if (m_loading)
        m_quiet.start();
}

void WebEngineCookieStore::settle()
{
    m_loading = false;
    m_loaded = true;
    // The queue is emptied and m_loaded set before any callback runs, so one that calls
    // whenLoaded() again is answered directly instead of changing the list being walked.
    for (const auto &ready : std::exchange(m_waiting, {}))
        ready();
}

void WebEngineCookieStore::whenLoaded(std::function<void()> ready)
{
    if (m_loaded) {
        ready();
        return;
    }
    m_waiting.append(std::move(ready));
    if (m_loading)
        return;
    m_loading = true;
    // The engine opens a profile's cookie database only for a page: until one
    // has loaded, a load of all cookies waits unanswered.
    auto *page = new QWebEnginePage(m_profile, this);
    auto *limit = new QTimer(page);
    // Shared by three signals that can each end the wait; the first starts the load and the others
    // do nothing.
    auto started = std::make_shared<bool>(false);
    auto start = [this, page, started] {
        if (std::exchange(*started, true))
            return;
        page->deleteLater();
        m_store->loadAllCookies();
        // Started here as well as in added(), so that a profile without cookies still settles.
        m_quiet.start();
    };
    connect(page, &QWebEnginePage::loadFinished, this, start);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, start);
    connect(limit, &QTimer::timeout, this, start);
    limit->setSingleShot(true);
    limit->start(pageLimitMs);
    page->setHtml(QStringLiteral("<!-- cookies -->"));
}

void WebEngineCookieStore::readAll(std::function<void(QList<QNetworkCookie>)> done)
{
    QPointer<WebEngineCookieStore> self = this;
    whenLoaded([self, done = std::move(done)] { done(self ? self->m_cookies : QList<QNetworkCookie>{}); });
}

void WebEngineCookieStore::deleteCookie(const QNetworkCookie &cookie, std::function<void()> done)
{
    // The engine confirms nothing: the removal report, or a quiet period
    // without one, ends the wait, and the caller re-reads to see which.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // Shared by both ways out, so `done` runs once even if the timeout and a removal report both
    // arrive.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    auto end = [timer, finish] {
        timer->deleteLater();
        timer->disconnect();
        if (*finish)
            std::exchange(*finish, nullptr)();
    };
    connect(timer, &QTimer::timeout, this, end);
    // Connected before the deletion is requested, so its report cannot be missed. The timer is the
    // context, which ends the connection with it.
    connect(m_store, &QWebEngineCookieStore::cookieRemoved, timer, [cookie, end](const QNetworkCookie &gone) {
        if (sameSlot(gone, cookie))
            end();
    });
    timer->start(quietMs * 3);
    m_store->deleteCookie(cookie);
}

void WebEngineCookieStore::deleteAll(std::function<void()> done)
{
    m_store->deleteAllCookies();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [timer, done = std::move(done)] {
        timer->deleteLater();
        done();
    });
    // No report ends this wait early: `done` runs after the full 900 ms.
    timer->start(quietMs * 3);
}
