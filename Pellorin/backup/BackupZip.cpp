// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupZip.h"

#include "BackupArchive.h"

#include "platform/core/LocalCacheFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <cstdint>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace BackupZip {

QString zipMessage(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString openErrorMessage(int code, const QString &path)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString message = QStringLiteral("%1: %2").arg(path, zipMessage(&error));
    zip_error_fini(&error);
    return message;
}

QString readFailure(const QString &path, int error)
{
    return QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(strerror(error)));
}

QString entryName(zip_t *archive, zip_uint64_t index)
{
    // Strict: UTF-8 only where the entry says so, code page 437 otherwise.
    const char *name = zip_get_name(archive, index, ZIP_FL_ENC_STRICT);
    return name ? QString::fromUtf8(name) : QString();
}

Expected<ArchivePtr, BackupError> openForReading(const QString &zipPath)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return unexpected(BackupError::file(openErrorMessage(code, zipPath)));
    return ArchivePtr(archive);
}

qint64 freeBytes(const QString &folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

BackupError refused(const char *reason, const QString &entry)
{
    return BackupError::invalid(QCoreApplication::translate("BackupError", reason).arg(entry));
}

BackupError pastExpansion(const QString &name)
{
    return refused(QT_TRANSLATE_NOOP("BackupError", "unpacks to far more than the archive's size at %1"), name);
}

Expected<QList<PlannedEntry>, BackupError> check(zip_t *archive, const QString &staging,
                                                const SafeExtraction::Limits &limits, bool collectionsFirst)
{
    using BackupArchive::freeSpaceMargin;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > limits.maxEntries)
        return unexpected(refused(QT_TRANSLATE_NOOP("BackupError", "too many entries: %1"), QString::number(count)));

    // Everything is checked before the first byte is written, so a refused
    // archive leaves nothing but an empty staging folder.
    QList<PlannedEntry> plan;
    plan.reserve(count);
    SafeExtraction::NameLedger names;
    const qint64 available = freeBytes(staging);
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        PlannedEntry entry;
        entry.index = static_cast<zip_uint64_t>(i);
        entry.name = entryName(archive, entry.index);
        const QString &name = entry.name;
        std::optional<QStringList> pieces = SafeExtraction::entryPieces(name);
        if (!pieces)
            return unexpected(BackupError::unsafeEntry(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, entry.index, 0, &system, &attributes) != 0)
            return unexpected(BackupError::file(zipMessage(zip_get_error(archive))));
        const zip_uint32_t type = system == ZIP_OPSYS_UNIX ? ((attributes >> 16) & S_IFMT) : 0;
        if (!SafeExtraction::isPlainType(type))
            return unexpected(BackupError::unsafeEntry(name)); // links, FIFOs, devices, sockets
        entry.isFolder = name.endsWith(QLatin1Char('/')) || type == S_IFDIR;
        entry.pieces = std::move(*pieces);
        if (entry.pieces.isEmpty())
            continue;
        // A viewer cache in an older backup is that device's, never content.
        if (!entry.isFolder && LocalCacheFiles::isLocalCache(entry.pieces.constLast()))
            continue;
        entry.path = entry.pieces.join(QLatin1Char('/'));
        if (const std::optional<QString> blamed = names.admit(entry.pieces, entry.isFolder, name))
            return unexpected(BackupError::unsafeEntry(*blamed));
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, entry.index, 0, &stat) != 0)
            return unexpected(BackupError::file(zipMessage(zip_get_error(archive))));
        entry.declaredSize = (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(std::min<zip_uint64_t>(stat.size, INT64_MAX / 4)) : 0;
        declared += entry.declaredSize;
        if (available >= 0 && declared > available - freeSpaceMargin)
            return unexpected(refused(QT_TRANSLATE_NOOP("BackupError", "not enough free space for %1"), name));
        plan.append(std::move(entry));
    }
    // After the whole plan, so an archive too large for the volume says so first.
    {
        SafeExtraction::Budget planned(limits);
        for (const PlannedEntry &entry : std::as_const(plan)) {
            if (planned.admit(entry.declaredSize) != SafeExtraction::Budget::Verdict::fits)
                return unexpected(pastExpansion(entry.name));
        }
    }
    // The records' rewrite may read the collections, wherever the archive holds them.
    if (collectionsFirst)
        std::stable_partition(plan.begin(), plan.end(), [](const PlannedEntry &entry) {
            return !entry.pieces.isEmpty() && entry.pieces.constFirst() == QLatin1String("Collections");
        });
    return plan;
}

HandOverSchedule handOverSchedule(const QList<PlannedEntry> &plan)
{
    HandOverSchedule schedule;
    QSet<QString> recordFolders;
    QSet<QString> crawlFolders;
    for (const PlannedEntry &entry : std::as_const(plan)) {
        if (entry.pieces.size() <= 2 || entry.pieces.constFirst() != QLatin1String("Archiv"))
            continue;
        const QString parent = entry.parent();
        if (entry.pieces.constLast() == QLatin1String("meta.json")) {
            recordFolders.insert(parent);
            if (!entry.isFolder)
                ++schedule.records;
        } else if (entry.pieces.constLast() == QLatin1String("crawl.json")) {
            crawlFolders.insert(parent);
        }
    }
    // A crawl's pages wait for the end, where the crawl itself is read first.
    QSet<QString> handed;
    for (const QString &folder : std::as_const(recordFolders)) {
        bool below = false;
        for (qsizetype at = folder.indexOf(QLatin1Char('/')); at >= 0 && !below;
             at = folder.indexOf(QLatin1Char('/'), at + 1)) {
            const QString ancestor = folder.left(at);
            below = recordFolders.contains(ancestor) || crawlFolders.contains(ancestor);
        }
        if (!below)
            handed.insert(folder);
    }
    QHash<QString, qsizetype> lastEntry;
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const QString &path = plan.at(i).path;
        if (plan.at(i).isFolder && handed.contains(path))
            lastEntry.insert(path, i);
        for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1)) {
            if (const QString folder = path.left(at); handed.contains(folder))
                lastEntry.insert(folder, i);
        }
    }
    for (auto last = lastEntry.cbegin(); last != lastEntry.cend(); ++last)
        schedule.finishedAt[last.value()].append(last.key());
    return schedule;
}

} // namespace BackupZip
