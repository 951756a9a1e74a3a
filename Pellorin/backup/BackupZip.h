// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// What the reading, checking and writing of a backup ZIP share, inside the
// backup module only: libzip handles, its error texts, and the entries an
// unpacking has checked and means to write.

#include "BackupError.h"

#include "platform/core/Expected.h"
#include "platform/core/SafeExtraction.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <zip.h>

namespace BackupZip {

QString zipMessage(zip_error_t *error);
QString openErrorMessage(int code, const QString &path);

struct ArchiveCloser {
    void operator()(zip_t *archive) const
    {
        if (archive)
            zip_discard(archive);
    }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t *file) const
    {
        if (file)
            zip_fclose(file);
    }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, FileCloser>;

QString readFailure(const QString &path, int error);
QString entryName(zip_t *archive, zip_uint64_t index);
Expected<ArchivePtr, BackupError> openForReading(const QString &zipPath);
// Free bytes on the volume of `folder` for this user; -1 when unknown.
qint64 freeBytes(const QString &folder);
// An `invalidBackup` error with `reason` (translated, "%1" the entry).
BackupError refused(const char *reason, const QString &entry);
BackupError pastExpansion(const QString &name);

struct PlannedEntry {
    zip_uint64_t index = 0;
    QString name;
    QStringList pieces;
    QString path; // the pieces joined by "/"
    // The path up to its last piece ("" for one piece).
    QString parent() const { return path.left(std::max<qsizetype>(0, path.size() - pieces.constLast().size() - 1)); }
    // The pieces as the file system names them.
    QList<QByteArray> nativePieces() const
    {
        QList<QByteArray> native;
        native.reserve(pieces.size());
        for (const QString &piece : pieces)
            native.append(QFile::encodeName(piece));
        return native;
    }
    bool isFolder = false;
    qint64 declaredSize = 0;
};

// Checks every entry of `archive` before the first byte is written, so a
// refused archive leaves nothing but an empty staging folder: names that
// could leave the folder, links and other non-plain entries, two entries of
// one path, declared sizes past the free space of `staging` (less the
// margin) or past `limits`. Viewer caches and the archive's own top are left
// out of the plan. With `collectionsFirst`, every "Collections/…" entry comes
// before the others (records rewritten on the way may read them).
Expected<QList<PlannedEntry>, BackupError> check(zip_t *archive, const QString &staging,
                                                const SafeExtraction::Limits &limits, bool collectionsFirst);

// When each item folder of a plan is finished: item folders below "Archiv"
// (a folder holding a record, not below another one or below a crawl
// folder) by the plan's index of their last entry, and the number of item
// records the plan holds.
struct HandOverSchedule {
    QHash<qsizetype, QStringList> finishedAt;
    qint64 records = 0;
};
HandOverSchedule handOverSchedule(const QList<PlannedEntry> &plan);

} // namespace BackupZip
