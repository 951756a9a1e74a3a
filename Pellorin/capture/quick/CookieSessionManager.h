// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QString>

// Cookies kept for this run of the program only, by host: what a page shown
// in a web view had when it was captured. Never written anywhere. Main thread.
class CookieSessionManager {
public:
    static CookieSessionManager &shared();

    const QHash<QString, QList<QNetworkCookie>> &sessionCookies() const { return m_sessionCookies; }
    // Replaces what the host had.
    void setSessionCookies(const QString &host, QList<QNetworkCookie> cookies);
    void clear() { m_sessionCookies.clear(); }

private:
    QHash<QString, QList<QNetworkCookie>> m_sessionCookies;
};
