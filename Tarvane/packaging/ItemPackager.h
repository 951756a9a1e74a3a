// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemPackagerError.h"

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Turns an item folder into one archive file and back, for the sync payloads
// and the cloud mirror. The archive is a tar stream (POSIX pax, entries
// sorted by path, no owners, normalised modes) compressed with zstd: the same
// folder always gives the same bytes, and only builds of this program read
// and write the journals it shares.
//
// Unpacking trusts nothing in the archive: only plain files and folders, no
// absolute paths, no "..", no links; every folder and file is opened from
// its parent without following a link, and no owner or special mode bits are
// restored. The archive is read once. A new destination is written in that
// pass and removed whole when an entry is refused; for an existing one, the
// pass writes a new folder beside it (removed whole when an entry is
// refused), whose files and folders then move into it, a file replacing one
// of its name, a folder merged into one of its name, and the result is
// walked once more afterwards.
//
// All calls block on file work; callers run them off the interface thread.
namespace ItemPackager {

struct PackResult {
    QString contentHash; // SHA-256 of the archive file, 64 lower-case hex digits
    qint64 byteSize = 0;

    friend bool operator==(const PackResult &, const PackResult &) = default;
};

// Packs every entry below `folder`, hidden files included, but for the
// viewers' caches (LocalCacheFiles), which unpacking drops too. Refuses a folder
// holding a symbolic link or a special file before anything is written. The
// archive's missing parent folders are created; an existing file is replaced.
Expected<PackResult, ItemPackagerError> pack(const QString &folder, const QString &archivePath);

// What one archive may unpack to at most. An archive comes from a peer, and
// its hash only proves it is the one that peer meant to send: a small archive
// can hold a huge or endless run of entries.
struct UnpackLimits {
    qint64 maxBytes = qint64(4) << 30;
    qint64 maxEntries = 100'000;
};

// Unpacks into `destination` (created when missing). With `expectedHash`,
// an archive with another hash is refused before anything is created. An
// archive past `limits`, or one that fails half way, leaves no destination
// behind when the call created it.
Expected<bool, ItemPackagerError> unpack(const QString &archivePath, const QString &destination,
    const std::optional<QString> &expectedHash = std::nullopt, const UnpackLimits &limits = {});

// `unpack` of an archive held in memory: read once, hashed and unpacked
// from the same bytes.
Expected<bool, ItemPackagerError> unpackBytes(const QByteArray &archive, const QString &destination,
    const std::optional<QString> &expectedHash = std::nullopt, const UnpackLimits &limits = {});

// SHA-256 of a file's bytes, read in chunks of up to 1 MiB.
Expected<QString, ItemPackagerError> fileHash(const QString &path);

} // namespace ItemPackager
