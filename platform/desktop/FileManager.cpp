// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/desktop/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace FileManager {

namespace {

// The longest the service is given to answer before the fallback runs.
constexpr int serviceTimeoutMs = 3000;

// Asks the desktop's file-manager service to run `method` on `path`;
// `answered` hears on the event loop whether it did (false also when there
// is no session bus, no such service or no answer in time).
void askFileManager(const QString &method, const QString &path, std::function<void(bool answered)> answered)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), method);
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // A call that failed at once is answered on the event loop all the same.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, serviceTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         answered(!finished->isError());
                     });
}

} // namespace

void reveal(const QString &path)
{
    askFileManager(QStringLiteral("ShowItems"), path, [path](bool answered) {
        if (!answered)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    });
}

void openFolder(const QString &folder, std::function<void(bool opened)> done)
{
    askFileManager(QStringLiteral("ShowFolders"), folder, [folder, done = std::move(done)](bool answered) {
        const bool opened = answered || QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        if (done)
            done(opened);
    });
}

} // namespace FileManager
