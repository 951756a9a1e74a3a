// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The outcome of moving one item folder into an Archiv folder.
struct ItemDirectoryMoveResult {
    enum class Kind {
        moved,        // `location` is the folder's new place
        alreadyThere, // the folder lies directly in the target already; `location` is where
        noDirectory,  // the item has no folder on disk; nothing was moved
    };

    Kind kind = Kind::noDirectory;
    QString location; // empty for noDirectory

    static ItemDirectoryMoveResult moved(QString location) { return {Kind::moved, std::move(location)}; }
    static ItemDirectoryMoveResult alreadyThere(QString location) { return {Kind::alreadyThere, std::move(location)}; }
    static ItemDirectoryMoveResult noDirectory() { return {Kind::noDirectory, {}}; }

    bool operator==(const ItemDirectoryMoveResult &) const = default;
};
