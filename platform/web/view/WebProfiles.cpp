// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebProfiles.h"

#include "platform/web/view/CookieStore.h"
#include "platform/web/view/ItemScheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWebEngineProfile>

namespace WebProfiles {

namespace {

QString &userAgent()
{
    static QString agent;
    return agent;
}

QWebEngineProfile *&made()
{
    static QWebEngineProfile *profile = nullptr;
    return profile;
}

void makePrivate(const QString &path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QWebEngineProfile *makeOffTheRecord(QObject *parent)
{
    ItemScheme::prepareEngine();
    return new QWebEngineProfile(parent);
}

QString persistentFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("webprofile"));
}

QWebEngineProfile *persistent()
{
    if (!made()) {
        ItemScheme::prepareEngine();
        const QString folder = persistentFolder();
        // The folder is made private before the engine writes its first cookie.
        makePrivate(folder);
        makePrivate(QDir(folder).filePath(QStringLiteral("cache")));
        auto *profile = new QWebEngineProfile(QStringLiteral("login"), QCoreApplication::instance());
        profile->setPersistentStoragePath(folder);
        profile->setCachePath(QDir(folder).filePath(QStringLiteral("cache")));
        profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        if (!userAgent().isEmpty())
            profile->setHttpUserAgent(userAgent());
        made() = profile;
        // Mirrored from the start: the engine reports a cookie set while
        // browsing once, and a mirror made later would only learn of it by a
        // full reload.
        WebEngineCookieStore::saved();
    }
    return made();
}

void setPersistentUserAgent(const QString &agent)
{
    userAgent() = agent;
    if (made() && !agent.isEmpty())
        made()->setHttpUserAgent(agent);
}

} // namespace WebProfiles
