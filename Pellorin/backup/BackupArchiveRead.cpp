// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupArchive.h"
#include "BackupZip.h"

#include "platform/core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>
#include <unistd.h>
#include <vector>

using namespace BackupZip;

Expected<BackupManifest, BackupError> BackupArchive::readManifest(const QString &zipPath)
{
    auto opened = openForReading(zipPath);
    if (!opened)
        return unexpected(opened.error());
    zip_t *archive = opened->get();

    const zip_int64_t manifestIndex = zip_name_locate(archive, BackupManifest::fileName().toUtf8().constData(), 0);
    if (manifestIndex >= 0) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const bool small = zip_stat_index(archive, manifestIndex, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
            && stat.size <= static_cast<zip_uint64_t>(manifestLimit);
        if (small) {
            ZipFilePtr file(zip_fopen_index(archive, manifestIndex, 0));
            if (!file)
                return unexpected(BackupError::file(zipMessage(zip_get_error(archive))));
            QByteArray bytes;
            char buffer[16384]; // the manifest is small
            zip_int64_t got;
            while ((got = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
                bytes.append(buffer, got);
                if (bytes.size() > manifestLimit)
                    break;
            }
            if (got < 0)
                return unexpected(BackupError::file(zipMessage(zip_file_get_error(file.get()))));
            if (bytes.size() <= manifestLimit) {
                if (auto manifest = BackupManifest::decode(bytes))
                    return *manifest;
            }
        }
    }

    bool hasArchiv = false;
    qint64 itemCount = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = entryName(archive, i);
        if (name.startsWith(QLatin1String("Archiv/")))
            hasArchiv = true;
        if (name.endsWith(QLatin1String("/meta.json")))
            ++itemCount;
    }
    if (!hasArchiv)
        return unexpected(BackupError::noArchiv());
    BackupManifest manifest;
    manifest.version = 1;
    manifest.appVersion = QStringLiteral("?");
    manifest.exportedAt = BackupManifest::distantPast();
    manifest.itemCount = itemCount;
    return manifest;
}

namespace {

Expected<bool, BackupError> writeWhole(int fd, const char *at, qint64 size, const QString &target)
{
    if (const int error = writeAll(fd, QByteArray::fromRawData(at, size)); error != 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot write %1: %2").arg(target, QString::fromLocal8Bit(strerror(error)))));
    return true;
}

} // namespace

Expected<bool, BackupError> BackupArchive::extract(const QString &zipPath, const QString &staging,
                                                   const RecordRewrite &rewriteRecord,
                                                   const ItemsUnpacked &itemsUnpacked, const UnpackLimits &unpackLimits)
{
    auto opened = openForReading(zipPath);
    if (!opened)
        return unexpected(opened.error());
    zip_t *archive = opened->get();
    if (!QDir().mkpath(staging))
        return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(staging)));

    // A backup is stored, not compressed: one that unpacks to hundreds of
    // times its own size is a bomb, however honest its sizes look.
    const SafeExtraction::Limits limits{
        std::max(unpackLimits.expansionFloor, unpackLimits.maxExpansion * QFileInfo(zipPath).size()),
        unpackLimits.maxEntries};
    auto checked = check(archive, staging, limits, bool(rewriteRecord));
    if (!checked)
        return unexpected(checked.error());
    const QList<PlannedEntry> plan = std::move(*checked);
    const auto isRecord = [&](const PlannedEntry &entry) {
        return rewriteRecord && !entry.isFolder && entry.pieces.size() > 2
            && entry.pieces.constFirst() == QLatin1String("Archiv") && entry.pieces.constLast() == QLatin1String("meta.json")
            && entry.declaredSize <= recordLimit;
    };
    // Item folders to hand over, by the plan's index of their last entry.
    const HandOverSchedule schedule = itemsUnpacked ? handOverSchedule(plan) : HandOverSchedule();
    const QHash<qsizetype, QStringList> &finishedAt = schedule.finishedAt;
    const qint64 records = schedule.records;

    // Large reads and writes: a page's file goes through in one or two.
    std::vector<char> buffer(static_cast<std::size_t>(chunkSize));
    SafeExtraction::Budget budget(limits);
    qint64 sinceSpaceCheck = 0;
    // Every folder is opened from its parent without following a link, and
    // every file made anew without following one, below the staging folder
    // held open: nothing lands outside it, also when a link is swapped in
    // meanwhile.
    const QString root = QFileInfo(staging).canonicalFilePath();
    std::unique_ptr<SafeExtraction::FolderWriter> openedRoot;
    if (!root.isEmpty()) {
        if (auto opened = SafeExtraction::FolderWriter::open(root))
            openedRoot = std::move(*opened);
    }
    if (!openedRoot)
        return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(staging)));
    SafeExtraction::FolderWriter &writer = *openedRoot;
    const auto diskFailure = [](const SafeExtraction::Refusal &refusal) {
        return refusal.kind == SafeExtraction::Refusal::Kind::unsafeEntry ? BackupError::unsafeEntry(refusal.entry)
                                                                          : BackupError::file(refusal.message);
    };
    // Records are rewritten and written on other threads, a slice at a time,
    // while the unpacking goes on. Each slice is bounded in records and
    // bytes, and only a few are under way: memory stays small however many
    // records the archive holds.
    struct PendingRecord {
        QString target;
        QList<QByteArray> pieces; // below the staging folder
        QString folder;
        QByteArray bytes;
    };
    // Small: the items of a slice wait for it before they are handed over.
    constexpr qsizetype recordSlice = 128;
    constexpr qsizetype sliceBytes = 8 * 1024 * 1024;
    constexpr qsizetype slicesUnderWay = 4;
    QList<PendingRecord> pending;
    qsizetype pendingBytes = 0;
    QList<QFuture<std::optional<BackupError>>> writing;
    qsizetype landed = 0;
    // The first error of the slices done, waiting for the oldest ones until
    // at most `under` are still under way.
    const auto land = [&](qsizetype under) -> std::optional<BackupError> {
        while (writing.size() - landed > under) {
            // Its result comes a moment before it counts as finished, which
            // is what the hand-over of its items asks.
            writing[landed].waitForFinished();
            if (std::optional<BackupError> failed = writing[landed++].result())
                return failed;
        }
        return std::nullopt;
    };
    const auto handOver = [&] {
        if (pending.isEmpty())
            return;
        pendingBytes = 0;
        writing.append(QtConcurrent::run([records = std::exchange(pending, {}), &rewriteRecord, root = writer.root(),
                                          diskFailure]() -> std::optional<BackupError> {
            for (const PendingRecord &record : records) {
                const QByteArray rewritten = rewriteRecord(record.folder, record.bytes);
                const auto made = SafeExtraction::createFileBeneath(root, record.pieces, 0644);
                if (!made)
                    return diskFailure(made.error());
                const int fd = *made;
                auto put = writeWhole(fd, rewritten.constData(), rewritten.size(), record.target);
                ::close(fd);
                if (!put)
                    return put.error();
            }
            return std::nullopt;
        }));
    };
    // Finished item folders wait for the slice that writes their record
    // (none: nothing to wait for) and are handed over in the order they
    // were finished, a few at a time.
    struct Finished {
        QString folder;
        qsizetype slice = -1;
    };
    QHash<QString, qsizetype> recordSliceOf;
    std::deque<Finished> finished;
    QStringList ready;
    constexpr qsizetype handOverAtOnce = 32;
    const auto offer = [&](bool all) {
        while (!finished.empty()) {
            const qsizetype slice = finished.front().slice;
            if (slice >= 0
                && (slice >= writing.size() || !writing.at(slice).isFinished() || writing.at(slice).result()))
                break;
            ready.append(std::move(finished.front().folder));
            finished.pop_front();
        }
        if (!ready.isEmpty() && (all || ready.size() >= handOverAtOnce))
            itemsUnpacked(std::exchange(ready, {}), records);
    };
    const auto passed = [&](qsizetype index) {
        if (!itemsUnpacked)
            return;
        for (const QString &folder : finishedAt.value(index))
            finished.push_back({folder, recordSliceOf.value(folder, -1)});
        if (!finished.empty())
            offer(false);
    };
    // Also on the way out after an error: nothing goes on writing into the
    // staging folder once this returns.
    const auto endRecords = qScopeGuard([&] {
        for (QFuture<std::optional<BackupError>> &slice : writing)
            slice.waitForFinished();
    });
    for (qsizetype index = 0; index < plan.size(); ++index) {
        if (index > 0)
            passed(index - 1);
        const PlannedEntry &entry = plan.at(index);
        const QString target = root + QLatin1Char('/') + entry.path;
        QList<QByteArray> parts = entry.nativePieces();
        const QByteArray fileName = entry.isFolder ? QByteArray() : parts.takeLast();
        const auto parent = writer.folder(parts);
        if (!parent)
            return unexpected(diskFailure(parent.error()));
        if (budget.admit(entry.declaredSize) != SafeExtraction::Budget::Verdict::fits)
            return unexpected(pastExpansion(entry.name));
        if (entry.isFolder)
            continue;
        ZipFilePtr file(zip_fopen_index(archive, entry.index, 0));
        if (!file)
            return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(entry.name, zipMessage(zip_get_error(archive)))));
        // A record's file is made where it is written.
        const bool record = isRecord(entry);
        int fd = -1;
        if (!record) {
            const auto made = writer.createFile(*parent, fileName, 0644, false);
            if (!made)
                return unexpected(diskFailure(made.error()));
            fd = *made;
        }
        const auto closeFile = qScopeGuard([fd] {
            if (fd >= 0)
                ::close(fd);
        });
        QByteArray recordBytes;
        qint64 written = 0;
        zip_int64_t got;
        while ((got = zip_fread(file.get(), buffer.data(), buffer.size())) > 0) {
            sinceSpaceCheck += got;
            // libzip compares the size only once the entry has ended.
            switch (budget.add(written, got)) {
            case SafeExtraction::Budget::Verdict::fits:
                break;
            case SafeExtraction::Budget::Verdict::pastDeclared:
                return unexpected(
                    refused(QT_TRANSLATE_NOOP("BackupError", "entry larger than it declares: %1"), entry.name));
            case SafeExtraction::Budget::Verdict::tooManyEntries:
            case SafeExtraction::Budget::Verdict::tooManyBytes:
                return unexpected(pastExpansion(entry.name));
            }
            written += got;
            // Others write to the volume too: the space counted at the start
            // may be gone by now.
            if (sinceSpaceCheck >= spaceCheckInterval) {
                sinceSpaceCheck = 0;
                const qint64 left = freeBytes(staging);
                if (left >= 0 && left < freeSpaceMargin)
                    return unexpected(
                        refused(QT_TRANSLATE_NOOP("BackupError", "not enough free space for %1"), entry.name));
            }
            if (record) {
                recordBytes.append(buffer.data(), got);
                continue;
            }
            if (auto put = writeWhole(fd, buffer.data(), got, target); !put)
                return unexpected(put.error());
        }
        if (got < 0)
            return unexpected(BackupError::file(
                QStringLiteral("%1: %2").arg(entry.name, zipMessage(zip_file_get_error(file.get())))));
        if (record) {
            pendingBytes += recordBytes.size();
            const QString folder = entry.parent();
            if (itemsUnpacked)
                recordSliceOf.insert(folder, writing.size());
            pending.append({target, entry.nativePieces(), folder, std::move(recordBytes)});
            // The first slices are smaller: their items are the first a
            // merge can apply, and it waits for them.
            const qsizetype sliceRecords = itemsUnpacked && writing.size() < 3 ? recordSlice >> (3 - writing.size())
                                                                                 : recordSlice;
            if (pending.size() >= sliceRecords || pendingBytes >= sliceBytes) {
                if (const std::optional<BackupError> failed = land(slicesUnderWay - 1))
                    return unexpected(*failed);
                handOver();
            }
        }
    }
    if (!plan.isEmpty())
        passed(plan.size() - 1);
    handOver();
    if (const std::optional<BackupError> failed = land(0))
        return unexpected(*failed);
    if (itemsUnpacked)
        offer(true);
    return true;
}

