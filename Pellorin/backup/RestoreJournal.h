// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "platform/core/Expected.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ItemMeta;

// The written intent of a restore that moves the library's folders. It is
// on disk, synced, before the first move and removed only once the library
// and its store agree again, so a launch that finds it knows the library may
// be between two states and which moves lead back or forward. Paths in it are
// relative to the library root, which may have been mounted elsewhere since.
struct RestoreJournal {
    enum class Kind { replace, merge };
    // replace: `moving` until every move is made, then `swapped` while the
    // store is rebuilt from the new folders. merge: `unpacking` while batches
    // are applied as the backup is still being unpacked (its staging is not
    // whole), then `merging`.
    enum class Phase { moving, swapped, merging, unpacking };

    struct Move {
        QString from; // empty: `to` is a folder the restore creates
        QString to;
    };

    // merge: an item folder of the batch under way, which the applier moves
    // out of the staged backup into the library. Written down before the
    // batch's first move, so a launch can find what a half-moved batch took
    // and put it back for the merge to apply again.
    struct Placement {
        QString uuid;
        QString staged; // the staged item folder
        QString form;   // `formOf` the staged record
    };

    Kind kind = Kind::replace;
    Phase phase = Phase::moving;
    QString staging;    // the unpacked backup
    QString preRestore; // replace: where the previous folders go
    QList<Move> moves;  // in the order they are made
    QList<Placement> placing; // merge: the batch under way
    qint64 itemCount = 0;     // merge: the items the backup holds, once known
    qint64 itemsDone = 0;     // merge: items whose batches were stored before `placing`

    // "<root>/Database/restore-journal.json"
    static QString path(const QString &libraryRoot);
    // Nothing when there is no journal; an error when one is there but unreadable.
    static Expected<std::optional<RestoreJournal>, QString> read(const QString &libraryRoot);
    // Replaces the journal in one step and syncs it and its folder.
    Expected<bool, QString> write(const QString &libraryRoot) const;
    static Expected<bool, QString> remove(const QString &libraryRoot);

    // What tells the staged copy of an item from the library's own: the
    // record without what placing it may change (its collections, which each
    // library names under its own root, and its folder path).
    static QString formOf(const ItemMeta &meta);

    // The library-root paths no clean-up may delete while this journal stands.
    QStringList protectedPaths(const QString &libraryRoot) const;
    // The same for whatever journal the library holds now (none: empty).
    static QStringList protectedPathsOf(const QString &libraryRoot);
};

namespace RestoreMoves {

// Renames without replacing, then syncs both parent folders, so the move has
// reached the disk before the next step begins.
Expected<bool, QString> durableMove(const QString &from, const QString &to);
// Creates one folder (parents included) and syncs its parent.
Expected<bool, QString> durableMakeFolder(const QString &path);
// fsync of a folder: the names in it are on disk.
Expected<bool, QString> syncFolder(const QString &path);

} // namespace RestoreMoves
