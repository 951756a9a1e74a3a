// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/capture/quick/CookieSessionManager.h"

// Hands out one store for the whole process, built on first use; filing cookies replaces a host's
// entire list.
CookieSessionManager &CookieSessionManager::shared()
{
    static CookieSessionManager manager;
    return manager;
}

void CookieSessionManager::setSessionCookies(const QString &host, QList<QNetworkCookie> cookies)
{
    m_sessionCookies.insert(host, std::move(cookies));
}
