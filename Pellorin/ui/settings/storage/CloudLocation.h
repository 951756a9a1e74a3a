// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

// A place whose folders a sync service copies elsewhere.
struct CloudLocation {
    enum class Kind {
        // Another sync tool keeps the folder in step; `providerName` names it.
        fileProvider,
        // The program's own sync folder, which cannot hold the library.
        appSyncContainer,
    };
    Kind kind = Kind::fileProvider;
    QString providerName;

    QString displayName() const { return providerName; }
    bool operator==(const CloudLocation &other) const = default;

    // What a classification looks at besides the folder itself; tests hand
    // in a temporary home, a sync folder and a mount table of their own.
    struct Context {
        // The folder the program keeps its journal in ("syncFolderPath").
        QString syncFolder;
        QString mountInfoPath = QStringLiteral("/proc/self/mountinfo");
        // Where the desktop mounts remote shares for the user.
        QString gvfsRoot;
        // The program's: the sync folder setting and this user's mounts.
        static Context program();
    };

    // Where `folder` (links resolved) is synced, or nothing for a local
    // folder. Reads the folder's ancestors and the mount table: call it for
    // a folder the user has just picked, not in a loop.
    static std::optional<CloudLocation> detect(const QString &folder, const Context &context = Context::program());
};

// Where a folder is synced, or nothing for a local folder.
using CloudDetector = std::function<std::optional<CloudLocation>(const QString &folder)>;

// A chosen folder in a synced place, waiting for the user's answer.
struct CloudLibraryPrompt {
    QString folder;
    CloudLocation location;
};
