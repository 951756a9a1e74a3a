// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// One item folder of a generated library, alike for every benchmark that
// reads a library from disk, so that their figures compare.

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/ItemFolderKey.h"
#include "Pellorin/library/disk/ItemMeta.h"
#include "platform/core/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QString>

namespace BenchLibrary {

// Writes item `n` below `library`/Archiv and returns its meta.json path.
inline QString writeItem(const QString &library, int n)
{
    static const QDateTime captured(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    ItemMeta meta;
    meta.uuid = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
    meta.url = QStringLiteral("https://example.org/page/%1").arg(n);
    meta.title = QStringLiteral("A saved page number %1").arg(n);
    meta.domain = QStringLiteral("example.org");
    meta.authors = {QStringLiteral("Ann Author")};
    meta.tags = {QStringLiteral("reading"), QStringLiteral("later")};
    meta.capturedAt = captured.addSecs(n);
    meta.updatedAt = meta.capturedAt;
    meta.sizeBytes = 120000 + n;
    meta.physicalFolderPath = QStringLiteral("Folder%1").arg(n % 20);
    meta.flags.read = n % 3 == 0;
    meta.formats.html = true;
    SnapshotMeta snapshot;
    snapshot.relativePath = QStringLiteral("snapshot.html");
    snapshot.contentHash = QStringLiteral("0123456789abcdef0123456789abcdef");
    snapshot.byteSize = 120000;
    snapshot.createdAt = meta.capturedAt;
    meta.snapshots = {snapshot};
    const QString folder = library + QStringLiteral("/Archiv/") + meta.physicalFolderPath + QLatin1Char('/')
                           + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/meta.json");
    (void)writeFileAtomically(file, meta.encode());
    return file;
}

} // namespace BenchLibrary
