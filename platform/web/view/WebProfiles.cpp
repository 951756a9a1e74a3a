// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebProfiles.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

namespace WebProfiles {

QWebEngineProfile *makeOffTheRecord(QObject *parent)
{
    return new QWebEngineProfile(parent);
}

QWebEngineProfile *persistent()
{
    static QWebEngineProfile *profile = [] {
        auto *made = new QWebEngineProfile(QStringLiteral("login"), QCoreApplication::instance());
        made->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        return made;
    }();
    return profile;
}

} // namespace WebProfiles
