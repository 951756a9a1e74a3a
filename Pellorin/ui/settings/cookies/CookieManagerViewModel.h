// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QString>

#include <functional>

class CookieStore;

// The cookie manager's state over the saved cookies: one load, a filtered and
// grouped view, and deletions that check the store let the cookie go.
class CookieManagerViewModel : public QObject
{
    Q_OBJECT
public:
    // Runs `done` once a page on the saved-cookies profile has loaded, failed
    // or lost its renderer, so that the engine has its cookies at hand.
    using WarmUp = std::function<void(QObject *context, std::function<void()> done)>;
    using LogLine = std::function<void(const QString &line)>;

    struct DomainGroup {
        QString domain;
        QList<QNetworkCookie> cookies;
    };

    // The warm-up's upper bound: a renderer that never answers ends no load.
    static constexpr int warmUpLimitMs = 10'000;

    explicit CookieManagerViewModel(CookieStore &store, WarmUp warmUp = pageWarmUp(), LogLine log = standardOutput(),
                                    QObject *parent = nullptr);

    // A one-line page on the saved-cookies profile, never shown.
    static WarmUp pageWarmUp();
    static LogLine standardOutput();
    // The domain without one leading ".".
    static QString normalizedDomain(const QString &domain);

    const QList<QNetworkCookie> &cookies() const { return m_cookies; }
    bool isLoading() const { return m_loading; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QList<DomainGroup> groupedCookies() const;

    // `done` runs when each has finished. A load started while one runs joins it.
    void loadCookies(std::function<void()> done = {});
    void deleteCookie(const QNetworkCookie &cookie, std::function<void()> done = {});
    void deleteCookies(const QString &domain, std::function<void()> done = {});
    void deleteAllCookies(std::function<void()> done = {});

signals:
    void changed();

private:
    void deleteFromStore(QList<QNetworkCookie> request, bool retried, std::function<void()> done);
    void deleteEach(QList<QNetworkCookie> cookies, std::function<void()> done);

    CookieStore &m_store;
    WarmUp m_warmUp;
    LogLine m_log;
    QList<QNetworkCookie> m_cookies;
    QString m_searchText;
    bool m_loading = true;
    bool m_loadRunning = false;
    QList<std::function<void()>> m_loadWaiters;
};
