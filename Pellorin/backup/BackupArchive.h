// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "BackupError.h"
#include "BackupManifest.h"

#include "platform/core/Expected.h"

#include <QString>
#include <QStringList>

#include <functional>

// The ZIP side of a library backup. Every function stands alone, keeps no
// state and may run on any thread.
namespace BackupArchive {

using Progress = std::function<void(qint64 done, qint64 total)>;

// One entry to write: its path in the archive ("Archiv/…", "Collections/…",
// no trailing "/") and the file or folder it comes from.
struct Entry {
    QString path;
    QString source;
    bool isFolder = false;
};

struct Collected {
    QList<Entry> entries; // in archive order
    qint64 itemCount = 0; // files named "meta.json"
};

// Walks <root>/Archiv and <root>/Collections: hidden entries (and all below a
// hidden folder) are left out, symbolic links are left out with a warning
// naming them, missing folders give nothing. Entries come sorted by the
// UTF-8 bytes of their path's composed (NFC) form.
Collected collect(const QString &libraryRoot);

// Writes every entry and then the manifest, uncompressed and with UTF-8
// names, to a new ZIP that replaces a file at `target` only once it is whole
// and on the drive. A file that turns out to be a link or no plain file by
// then is left out with a warning. An entry removed since it was listed (an
// item deleted by the user or by sync meanwhile) is left out with everything
// below it and one warning, and the archive goes on; `leftOut` hears their
// paths. The manifest is `manifest` with the item records left out taken off
// its `itemCount`, written to `manifestFile` (which the caller removes) and
// added as the last entry. `progress` hears (i, T) as entry i is read, for i
// a multiple of 25, then (T, T).
Expected<bool, BackupError> write(const QString &target, BackupManifest manifest, const QString &manifestFile,
                                  const QList<Entry> &entries, const Progress &progress,
                                  QStringList *leftOut = nullptr);

// Copies `source` to `target` through "<target>.part" beside it, flushed to
// the drive and then moved over `target`: whatever is at `target` stays as it
// was until the copy is whole, also when the drive fills or the power goes.
// A failed copy leaves no .part behind.
Expected<bool, QString> saveCopy(const QString &source, const QString &target);

// The manifest of a ZIP: its own when it decodes, else one made up from its
// "Archiv/" entries; `invalidBackup` when there are none. Reads the directory
// and at most the manifest entry (at most 1 MiB of it).
Expected<BackupManifest, BackupError> readManifest(const QString &zipPath);

// Unpacks the ZIP into `staging` (created) by the rule every outside archive
// is unpacked by (SafeExtraction), under `limits`: the whole archive is
// refused before anything is written when an entry could leave the folder
// or is no plain file or folder, when two entries name one path, a file's
// path is used as a folder, the declared sizes do not fit on the volume or
// pass the expansion limit; an entry that grows past its declared size,
// bytes written past the expansion limit, or free space falling under the
// margin stop the unpacking. Every folder is opened from its parent without
// following a link. The caller removes `staging` after a failure.
// With `rewriteRecord`, each item record (an entry "Archiv/…/meta.json" of
// at most `recordLimit` bytes) is written as it returns it for its folder
// (below `staging`, "Archiv/…") and the bytes in the archive, and every
// "Collections/…" entry is unpacked before the first record. It is called
// on several threads at once.
using RecordRewrite = std::function<QByteArray(const QString &folder, const QByteArray &record)>;
// With `itemsUnpacked`, item folders (below `staging`, "Archiv/…": a folder
// holding a record, not below another one or below a folder holding a
// "crawl.json") are handed over, in the order they are finished, as soon as
// every entry below them is written, records included; `records` is the
// number of item records the archive holds. Called on the unpacking's
// thread. Folders not handed over are left for the caller to find once the
// unpacking has ended: an archive whose item folders are interleaved hands
// them over late or at the end, never early.
using ItemsUnpacked = std::function<void(const QStringList &folders, qint64 records)>;

// Sizes the extraction refuses: more entries than this, or declared bytes
// beyond the free space less `freeSpaceMargin`.
constexpr qint64 maxEntries = 2'000'000;
constexpr qint64 freeSpaceMargin = 64 * 1024 * 1024;
constexpr qint64 manifestLimit = 1024 * 1024;
constexpr qint64 recordLimit = 1024 * 1024;
constexpr qint64 chunkSize = 1 << 20;
// The most an archive may unpack to: this many times its own size, and at
// least `expansionFloor`.
constexpr qint64 maxExpansion = 200;
constexpr qint64 expansionFloor = 10 * 1024 * 1024;
// What one unpacking may write at most: `maxEntries` entries, and
// `maxExpansion` times the archive's size but at least `expansionFloor`.
struct UnpackLimits {
    qint64 maxEntries = BackupArchive::maxEntries;
    qint64 maxExpansion = BackupArchive::maxExpansion;
    qint64 expansionFloor = BackupArchive::expansionFloor;
};
Expected<bool, BackupError> extract(const QString &zipPath, const QString &staging,
                                    const RecordRewrite &rewriteRecord = {}, const ItemsUnpacked &itemsUnpacked = {},
                                    const UnpackLimits &limits = {});

// How often the free space is looked at again while unpacking.
constexpr qint64 spaceCheckInterval = 16 * 1024 * 1024;

} // namespace BackupArchive
