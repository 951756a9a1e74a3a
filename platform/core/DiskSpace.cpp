// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace DiskSpace {

// Tells whether a failure means a full drive, from an errno value or from the error's text, and
// finds the drive behind a path. ranOutOfRoom joins the two: the text must match first, and only
// then is the drive that driveOf finds asked for its free bytes.
bool isNoSpace(int errorNumber)
{
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

bool namesNoSpace(const QString &failureText)
{
    if (failureText.isEmpty())
        return false;
    for (const int code : {ENOSPC, EDQUOT}) {
        const QString reason = QString::fromLocal8Bit(std::strerror(code));
        if (failureText.contains(reason, Qt::CaseInsensitive))
            return true;
    }
    // std::error_code's text does not follow the locale; SQLite's never does.
    return failureText.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive)
        || failureText.contains(QLatin1String("Disk quota exceeded"), Qt::CaseInsensitive)
        || failureText.contains(QLatin1String("database or disk is full"), Qt::CaseInsensitive);
}

bool ranOutOfRoom(const QString &failureText, const QString &path, qint64 neededBytes)
{
    if (!namesNoSpace(failureText))
        return false;
    const qint64 free = driveOf(path).freeBytes;
    // A drive that cannot be read (-1) leaves the decision to the text. With neededBytes at 200
    // MiB, 100 MiB free still counts as short; with 0 it does not, as the limit is then 64 MiB.
    return free < 0 || free < std::max<qint64>(neededBytes, 64 * 1024 * 1024);
}

Drive driveOf(const QString &path)
{
    QString existing = QFileInfo(path).absoluteFilePath();
    // Climbs one folder at a time until something exists; the root is its own parent, which ends
    // the loop.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    Drive drive;
    if (!storage.isValid() || !storage.isReady())
        return drive;
    drive.rootPath = storage.rootPath();
    drive.name = storage.name().isEmpty() ? storage.rootPath() : storage.name();
    drive.freeBytes = storage.bytesAvailable();
    return drive;
}

} // namespace DiskSpace
