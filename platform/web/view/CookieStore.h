// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QTimer>

#include <functional>

class QWebEngineCookieStore;
class QWebEngineProfile;

// The user's saved cookies: what the login browser collected and captures
// with saved cookies send. Every answer arrives on the main thread.
class CookieStore
{
public:
    virtual ~CookieStore() = default;
    // Every cookie, in the store's order.
    virtual void readAll(std::function<void(QList<QNetworkCookie>)> done) = 0;
    // `done` runs once the store has acted, or has had its chance to.
    virtual void deleteCookie(const QNetworkCookie &cookie, std::function<void()> done) = 0;
    virtual void deleteAll(std::function<void()> done) = 0;
    // What the store is known to hold now, without waiting.
    virtual QList<QNetworkCookie> snapshot() const = 0;
};

// The cookies of a QtWebEngine profile. The engine only reports cookies one
// by one, so the store mirrors them: one full load, then every addition and
// removal. A read is answered once the load has gone quiet.
class WebEngineCookieStore : public QObject, public CookieStore
{
    Q_OBJECT
public:
    explicit WebEngineCookieStore(QWebEngineProfile *profile, QObject *parent = nullptr);

    // The store of WebProfiles::persistent().
    static WebEngineCookieStore &saved();

    void readAll(std::function<void(QList<QNetworkCookie>)> done) override;
    void deleteCookie(const QNetworkCookie &cookie, std::function<void()> done) override;
    void deleteAll(std::function<void()> done) override;
    QList<QNetworkCookie> snapshot() const override { return m_cookies; }

    // Starts the full load unless it ran; `ready` runs once it has settled.
    void whenLoaded(std::function<void()> ready);
    bool isLoaded() const { return m_loaded; }

    // How long without a report before the load, or a deletion, counts as settled.
    static constexpr int quietMs = 300;
    // The upper bound of the page that opens the cookie database.
    static constexpr int pageLimitMs = 10'000;

private:
    void added(const QNetworkCookie &cookie);
    void removed(const QNetworkCookie &cookie);
    void settle();

    QWebEngineProfile *m_profile;
    QWebEngineCookieStore *m_store;
    QList<QNetworkCookie> m_cookies;
    QTimer m_quiet;
    bool m_loading = false;
    bool m_loaded = false;
    QList<std::function<void()>> m_waiting;
};
