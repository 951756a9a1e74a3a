// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

// A place whose folders a sync service copies elsewhere.
struct CloudLocation {
    enum class Kind {
        // A sync client's folder; `providerName` names the service.
        fileProvider,
        // The program's own sync folder, which cannot hold the library.
        appSyncContainer,
    };
    Kind kind = Kind::fileProvider;
    QString providerName;

    QString displayName() const { return providerName; }
};

// Where a folder is synced, or nothing for a local folder.
using CloudDetector = std::function<std::optional<CloudLocation>(const QString &folder)>;

// A chosen folder in a synced place, waiting for the user's answer.
struct CloudLibraryPrompt {
    QString folder;
    CloudLocation location;
};
