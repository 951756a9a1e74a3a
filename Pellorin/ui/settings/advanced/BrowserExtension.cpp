// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BrowserExtension.h"

#include "platform/desktop/FileManager.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Tells whether the extension is set up by looking for its host manifest in the browsers' folders,
// and shows the extension's folder through an opener given at construction. program() supplies the
// real folders and the file manager. No answer is cached, so each question looks at the disk
// again.
const QString manifestName = QStringLiteral("org.vell.pellorin.json");
} // namespace

std::shared_ptr<BrowserExtension> BrowserExtension::program()
{
    const QString home = QDir::homePath();
    // With the variable unset, a home of /home/u leads to
    // /home/u/.config/chromium/NativeMessagingHosts.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    return std::make_shared<HostManifestExtension>(
        HostManifestExtension::manifestFolders(home, configHome), QStringLiteral(PELLORIN_EXTENSION_DIR),
        [](const QUrl &url, std::function<void(bool opened)> done) {
            FileManager::openFolder(url.toLocalFile(), std::move(done));
        });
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
        // One manifest in one folder is enough. A link to a file counts, a directory of that name
        // does not.
        if (QFileInfo(QDir(folder).filePath(manifestName)).isFile())
            return true;
    }
    return std::nullopt;
}

void HostManifestExtension::revealExtension(std::function<void(bool opened)> done)
{
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!done)
        done = [](bool) {};
    if (m_extensionFolder.isEmpty() || !QFileInfo(m_extensionFolder).isDir()) {
        done(false);
        return;
    }
    m_open(QUrl::fromLocalFile(m_extensionFolder), std::move(done));
}
