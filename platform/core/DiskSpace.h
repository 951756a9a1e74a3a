// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

// The room left on a drive, and failures that say it ran out. Writers of the
// library report file errors as the system's text, so a failure for lack of
// room is told by that text: the system's own words for ENOSPC and EDQUOT (in
// the language it speaks now) or SQLite's "database or disk is full".
namespace DiskSpace {

bool isNoSpace(int errorNumber);
bool namesNoSpace(const QString &failureText);
// A failure that names a full drive and comes from one: the text alone could
// be a name someone else chose (an archive entry, a folder), so the drive at
// `path` must also be short of room, below `neededBytes` or 64 MiB free.
bool ranOutOfRoom(const QString &failureText, const QString &path, qint64 neededBytes = 0);

struct Drive {
    QString name; // the drive's label, else where it is mounted
    QString rootPath;
    qint64 freeBytes = -1; // for this user; -1 when it cannot be read
};
// The drive `path` lies on (the path itself need not exist: its nearest
// existing parent is asked).
Drive driveOf(const QString &path);

} // namespace DiskSpace
