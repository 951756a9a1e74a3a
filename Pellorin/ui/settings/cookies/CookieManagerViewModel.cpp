// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CookieManagerViewModel.h"

#include "platform/web/view/CookieStore.h"
#include "platform/web/view/WebProfiles.h"

#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Keeps a local list of the saved cookies in step with the cookie store, through calls that answer
// later. A load runs the warm-up, reads the whole store into the list and announces it with
// changed(). A deletion takes its cookies out of the list at once, so the sheet follows
// immediately. The store then deletes them one after another, is read back and gets one more try
// for what it still holds. Cookies that outlast both tries return to the list. The store callbacks
// hold a QPointer: once the model is gone they stop, and `done` does not run.
bool sameSlot(const QNetworkCookie &a, const QNetworkCookie &b)
{
    // Value and expiry are left out on purpose: a cookie set again with a new value after the
    // deletion still fills the same place and counts as still held.
    return a.name() == b.name() && a.domain() == b.domain() && a.path() == b.path();
}

// Plain code-point order, so capitals come before small letters whatever the locale.
bool before(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

CookieManagerViewModel::CookieManagerViewModel(CookieStore &store, WarmUp warmUp, LogLine log, QObject *parent)
    : QObject(parent), m_store(store), m_warmUp(std::move(warmUp)), m_log(std::move(log))
{
}

CookieManagerViewModel::WarmUp CookieManagerViewModel::pageWarmUp()
{
    return [](QObject *context, std::function<void()> done) {
        auto *page = new QWebEnginePage(WebProfiles::persistent(), context);
        auto *limit = new QTimer(page);
        // Shared, because each of the three connections below keeps its own copy of `end`, and
        // whichever fires first must disarm the others.
        auto finish = std::make_shared<std::function<void()>>(std::move(done));
        auto end = [page, finish] {
            if (!*finish)
                return;
            // Emptied before it is called, so a later signal finds nothing to run and `done` runs
            // once. The page goes by deleteLater() because this runs inside a signal of the page
            // or its timer.
            std::exchange(*finish, nullptr)();
            page->deleteLater();
        };
        QObject::connect(page, &QWebEnginePage::loadFinished, page, end);
        QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page, end);
        QObject::connect(limit, &QTimer::timeout, page, end);
        limit->setSingleShot(true);
        limit->start(warmUpLimitMs);
        // Comes after the connections, so that the end of this load cannot be missed.
        page->setHtml(QStringLiteral("<!-- warmup -->"));
    };
}

CookieManagerViewModel::LogLine CookieManagerViewModel::standardOutput()
{
    return [](const QString &line) {
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
    };
}

QString CookieManagerViewModel::normalizedDomain(const QString &domain)
{
    // ".example.com" and "example.com" both give "example.com" and so share a group; of two
    // leading dots only the first goes.
    return domain.startsWith(u'.') ? domain.mid(1) : domain;
}

void CookieManagerViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit changed();
}

QList<CookieManagerViewModel::DomainGroup> CookieManagerViewModel::groupedCookies() const
{
    QList<QNetworkCookie> source;
    if (m_searchText.isEmpty()) {
        source = m_cookies;
    } else {
        // Matches any part of the domain or name without regard to case: "EXAM" finds
        // "example.com". Values are not searched.
        const QString query = m_searchText.toLower();
        for (const QNetworkCookie &cookie : m_cookies) {
            if (cookie.domain().toLower().contains(query)
                || QString::fromUtf8(cookie.name()).toLower().contains(query))
                source.append(cookie);
        }
    }
    QList<DomainGroup> groups;
    for (const QNetworkCookie &cookie : source) {
        const QString domain = normalizedDomain(cookie.domain());
        auto group = std::find_if(groups.begin(), groups.end(), [&](const DomainGroup &g) { return g.domain == domain; });
        if (group == groups.end())
            groups.append({domain, {cookie}});
        else
            group->cookies.append(cookie);
    }
    // A stable sort keeps cookies of the same name, such as one per path, in the order the store
    // gave them.
    for (DomainGroup &group : groups)
        std::stable_sort(group.cookies.begin(), group.cookies.end(), [](const QNetworkCookie &a, const QNetworkCookie &b) {
            return before(QString::fromUtf8(a.name()), QString::fromUtf8(b.name()));
        });
    std::sort(groups.begin(), groups.end(), [](const DomainGroup &a, const DomainGroup &b) { return before(a.domain, b.domain); });
    return groups;
}

void CookieManagerViewModel::loadCookies(std::function<void()> done)
{
    if (done)
        m_loadWaiters.append(std::move(done));
    // A second load while one runs waits for that one: two warm-ups would
    // only race to write the same list.
    if (m_loadRunning)
        return;
    m_loadRunning = true;
    // `m_loading` is true from construction, before any load has started, so the first load has no
    // change to announce. That is also why `m_loadRunning` is a separate flag.
    if (!m_loading) {
        m_loading = true;
        emit changed();
    }
    QPointer<CookieManagerViewModel> self = this;
    m_warmUp(this, [self] {
        if (!self)
            return;
        self->m_store.readAll([self](QList<QNetworkCookie> cookies) {
            if (!self)
                return;
            self->m_cookies = std::move(cookies);
            self->m_loading = false;
            self->m_loadRunning = false;
            emit self->changed();
            // The list is swapped out before the waiters run, so a waiter may start another load
            // and queue for it without altering the list being walked.
            for (const auto &waiter : std::exchange(self->m_loadWaiters, {}))
                waiter();
        });
    });
}

void CookieManagerViewModel::deleteCookie(const QNetworkCookie &cookie, std::function<void()> done)
{
    m_cookies.removeAll(cookie);
    emit changed();
    deleteFromStore({cookie}, false, std::move(done));
}

void CookieManagerViewModel::deleteCookies(const QString &domain, std::function<void()> done)
{
    // `domain` is compared in its normalized form, as in DomainGroup: "example.com" also takes the
    // cookies of ".example.com". They are collected before the removal, since the store still
    // needs them.
    QList<QNetworkCookie> selection;
    for (const QNetworkCookie &cookie : std::as_const(m_cookies))
        if (normalizedDomain(cookie.domain()) == domain)
            selection.append(cookie);
    m_cookies.removeIf([&](const QNetworkCookie &cookie) { return normalizedDomain(cookie.domain()) == domain; });
    emit changed();
    deleteFromStore(std::move(selection), false, std::move(done));
}

void CookieManagerViewModel::deleteAllCookies(std::function<void()> done)
{
    m_cookies.clear();
    emit changed();
    QPointer<CookieManagerViewModel> self = this;
    // The bulk deletion is not taken at its word: whatever a read finds afterwards goes through
    // the checked deletion cookie by cookie.
    m_store.deleteAll([self, done = std::move(done)]() mutable {
        if (!self)
            return;
        self->m_store.readAll([self, done = std::move(done)](QList<QNetworkCookie> left) mutable {
            if (self)
                self->deleteFromStore(std::move(left), false, std::move(done));
        });
    });
}

void CookieManagerViewModel::deleteEach(QList<QNetworkCookie> cookies, std::function<void()> done)
{
    // `done` is called unchecked, so it must hold a function; deleteFromStore always passes one.
    if (cookies.isEmpty()) {
        done();
        return;
    }
    const QNetworkCookie next = cookies.takeFirst();
    QPointer<CookieManagerViewModel> self = this;
    // The next deletion starts only when the store has answered for this one, and the shrinking
    // list travels along in the callback.
    m_store.deleteCookie(next, [self, cookies = std::move(cookies), done = std::move(done)]() mutable {
        if (self)
            self->deleteEach(std::move(cookies), std::move(done));
    });
}

void CookieManagerViewModel::deleteFromStore(QList<QNetworkCookie> request, bool retried, std::function<void()> done)
{
    auto finish = [done] {
        if (done)
            done();
    };
    if (request.isEmpty()) {
        finish();
        return;
    }
    QPointer<CookieManagerViewModel> self = this;
    deleteEach(request, [self, request, retried, finish]() mutable {
        if (!self)
            return;
        self->m_store.readAll([self, request = std::move(request), retried, finish](QList<QNetworkCookie> held) mutable {
            if (!self)
                return;
            // A survivor was asked to go, is still held and is not in the list already. A load
            // that finished meanwhile may have brought it back, and adding it again would show it
            // twice.
            QList<QNetworkCookie> survivors;
            for (const QNetworkCookie &cookie : held) {
                const bool asked = std::any_of(request.begin(), request.end(),
                                               [&](const QNetworkCookie &r) { return sameSlot(r, cookie); });
                if (asked && !self->m_cookies.contains(cookie) && !survivors.contains(cookie))
                    survivors.append(cookie);
            }
            if (survivors.isEmpty()) {
                finish();
                return;
            }
            // Only the survivors are tried again: if 2 of 5 remain, the second round deletes those
            // 2. `retried` makes that round the last.
            if (!retried) {
                self->deleteFromStore(survivors, true, finish);
                return;
            }
            // Names only: a cookie's value is a credential.
            QStringList names;
            for (const QNetworkCookie &cookie : survivors)
                names.append(QString::fromUtf8(cookie.name()));
            self->m_log(QStringLiteral("⚠️ CookieManager: the web engine still holds %1 of the deleted cookies: %2")
                            .arg(survivors.size())
                            .arg(names.join(QStringLiteral(", "))));
            // Back in the list, so that the sheet shows what the engine really holds.
            self->m_cookies.append(survivors);
            emit self->changed();
            finish();
        });
    });
}
