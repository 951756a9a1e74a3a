// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BrowserExtension.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
const QString manifestName = QStringLiteral("org.vell.pellorin.json");

// Opens a folder in the desktop's file manager, and says whether that
// worked: the desktop's opener is asked directly and its answer waited for
// a moment, since the usual way only tells that the opener was started, not
// that it found a program for folders. An opener still at work after the
// moment has found one.
bool openFolder(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted(3000)) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(3000))
        return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
} // namespace

std::shared_ptr<BrowserExtension> BrowserExtension::program()
{
    const QString home = QDir::homePath();
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    return std::make_shared<HostManifestExtension>(
        HostManifestExtension::manifestFolders(home, configHome), QStringLiteral(PELLORIN_EXTENSION_DIR),
        [](const QUrl &url) { return openFolder(url); });
}

QStringList HostManifestExtension::manifestFolders(const QString &home, const QString &configHome)
{
    return {configHome + QStringLiteral("/chromium/NativeMessagingHosts"),
            configHome + QStringLiteral("/google-chrome/NativeMessagingHosts"),
            home + QStringLiteral("/.mozilla/native-messaging-hosts")};
}

HostManifestExtension::HostManifestExtension(QStringList manifestFolders, QString extensionFolder, Opener open)
    : m_manifestFolders(std::move(manifestFolders)), m_extensionFolder(std::move(extensionFolder)),
      m_open(std::move(open))
{
}

std::optional<bool> HostManifestExtension::isEnabled() const
{
    for (const QString &folder : m_manifestFolders) {
        if (QFileInfo(QDir(folder).filePath(manifestName)).isFile())
            return true;
    }
    return std::nullopt;
}

bool HostManifestExtension::revealExtension()
{
    if (m_extensionFolder.isEmpty() || !QFileInfo(m_extensionFolder).isDir())
        return false;
    return m_open(QUrl::fromLocalFile(m_extensionFolder));
}
