// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The companion browser extension as the settings see it: whether it is set
// up for the user's browsers, and a way to show where it lives so the user
// can load it there.
class BrowserExtension
{
public:
    virtual ~BrowserExtension() = default;
    // Set up or not; nothing when that cannot be told.
    virtual std::optional<bool> isEnabled() const { return std::nullopt; }
    // Shows the extension's folder without waiting for the file manager;
    // `done` hears whether it was opened (at once false when there is none
    // to show), later or at once.
    virtual void revealExtension(std::function<void(bool opened)> done = {})
    {
        if (done)
            done(false);
    }
    // The folder a browser loads the extension from; empty when none is known.
    virtual QString folder() const { return {}; }

    // Nothing known and nothing to show.
    static std::shared_ptr<BrowserExtension> unknown() { return std::make_shared<BrowserExtension>(); }
    // The program's extension: set up once a browser of the user's finds the
    // manifest of its native-messaging host; its folder is the one this
    // build was made from.
    static std::shared_ptr<BrowserExtension> program();
};

// The extension judged by the host manifests in the user's browser folders.
class HostManifestExtension : public BrowserExtension
{
public:
    // Opens a folder and tells `done` whether that worked, later or at once.
    using Opener = std::function<void(const QUrl &, std::function<void(bool opened)> done)>;
    // The folders the browsers look in for a user's hosts, under `home` and `configHome`.
    static QStringList manifestFolders(const QString &home, const QString &configHome);

    HostManifestExtension(QStringList manifestFolders, QString extensionFolder, Opener open);
    // Installed: true. Not found: unknown, since the user may have set the
    // host up some other way.
    std::optional<bool> isEnabled() const override;
    void revealExtension(std::function<void(bool opened)> done = {}) override;
    QString folder() const override { return m_extensionFolder; }

private:
    QStringList m_manifestFolders;
    QString m_extensionFolder;
    Opener m_open;
};
