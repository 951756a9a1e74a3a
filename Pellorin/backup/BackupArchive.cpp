// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupArchive.h"
#include "StoredZipWriter.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LocalCacheFiles.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"
#include "platform/core/SafeExtraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

// The text belongs to the error object, so it is copied into a QString here and stays usable after
// zip_error_fini().
QString zipMessage(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// zip_open() leaves no archive behind when it fails, only a code, so a temporary error object is
// made to turn that code into text. The message has to be taken before zip_error_fini() frees what
// it points to.
QString openErrorMessage(int code, const QString &path)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString message = QStringLiteral("%1: %2").arg(path, zipMessage(&error));
    zip_error_fini(&error);
    return message;
}

// Discarding closes an archive without writing anything back, which suits the read-only opening in
// openForReading().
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

// --- Collecting ---

void walk(const QString &folder, const QString &entryPrefix, BackupArchive::Collected &collected)
{
    // A folder's own entry is appended before the walk goes into it. With the prefix "Archiv/", a
    // folder "ab" becomes "Archiv/ab", and its contents are walked with the prefix "Archiv/ab/".
    // Paths carry no trailing slash here; addEntry() adds it for folders.
    const auto entries = LibraryFileOps::list(folder, true);
    if (!entries)
        return;
    for (const LibraryFileOps::Entry &entry : *entries) {
        // A link entry would make the whole backup refused on restore.
        if (entry.isSymLink) {
            Log::warning(QStringLiteral("Backup: left out the symbolic link %1").arg(entry.path));
            continue;
        }
        if (!entry.typeKnown)
            continue;
        const QString path = entryPrefix + entry.name;
        collected.entries.append({path, entry.path, entry.isFolder});
        if (entry.isFolder)
            walk(entry.path, path + QLatin1Char('/'), collected);
        else if (entry.name == QLatin1String("meta.json"))
            ++collected.itemCount;
    }
}

// --- Writing ---

QString readFailure(const QString &path, int error)
{
    // Takes the error as a number, so a caller reads errno before any string is built, which could
    // change it.
    return QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(strerror(error)));
}

// Adds one file or folder; a file that is no longer a plain one (a link or
// a pipe put there since it was listed) is left out with a warning. One that
// is gone sets `vanished` and is left out.
Expected<bool, QString> addEntry(StoredZipWriter &writer, const QString &name, const QString &source, bool isFolder,
                                 bool *vanished = nullptr)
{
    const QByteArray native = QFile::encodeName(source);
    if (isFolder) {
        // lstat() takes the time of the entry itself, not that of something a link points to.
        struct stat info {};
        if (::lstat(native.constData(), &info) != 0) {
            // Returning true means "carry on", not "something was added". A caller that passes no
            // `vanished`, as write() does for the manifest, gets a missing source as an error
            // instead.
            if (errno == ENOENT && vanished) {
                *vanished = true;
                return true;
            }
            return unexpected(readFailure(source, errno));
        }
        return writer.addFolder((name + QLatin1Char('/')).toUtf8(), info.st_mtime);
    }
    // Not blocking: opening a pipe would otherwise wait for a writer forever.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && vanished) {
            *vanished = true;
            return true;
        }
        // ELOOP is what O_NOFOLLOW gives when the last part of the path is a symbolic link.
        if (errno == ELOOP) {
            Log::warning(QStringLiteral("Backup: left out the symbolic link %1").arg(source));
            return true;
        }
        return unexpected(readFailure(source, errno));
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    // The type, time and size are asked of the open descriptor, so they describe the very file
    // that is read below, even if the name has been given to another one meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return unexpected(readFailure(source, errno));
    if (!S_ISREG(info.st_mode)) {
        Log::warning(QStringLiteral("Backup: left out %1, which is no plain file").arg(source));
        return true;
    }
    // Read front to back in one go: a large one gets the longer read-ahead.
    if (info.st_size > 256 * 1024)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return writer.addFile(name.toUtf8(), info.st_mtime, fd, info.st_size, source);
}

// --- Reading ---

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

// Counts the blocks an ordinary user may still fill, in units of f_frsize: 1000 blocks of 4096
// bytes give 4096000. The result is -1 when the volume cannot be asked, and the callers then skip
// their space check rather than refuse.
qint64 freeBytes(const QString &folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

// `reason` is the untranslated source text, marked with QT_TRANSLATE_NOOP under the same
// "BackupError" context where it is written. It is translated only here and needs a %1 for the
// entry's name or the count.
BackupError refused(const char *reason, const QString &entry)
{
    return BackupError::invalid(QCoreApplication::translate("BackupError", reason).arg(entry));
}

// One archive entry that passed the checks. `path` has no trailing slash, even for a folder.
// parent() cuts off the last piece and its slash: "Archiv/ab/meta.json" has 19 characters, 19 - 9
// - 1 leaves 9, which is "Archiv/ab". For a single piece the sum is -1 and is raised to 0.
// `pieces` must not be empty, which extract() ensures by skipping such entries.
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
    // What the archive claims, 0 when it gives no size. The bytes really unpacked are counted
    // separately while reading.
    qint64 declaredSize = 0;
};

} // namespace

// Lists what a backup holds, in an order that depends on the names alone and not on how the file
// system returns them. The two top folders get no entries of their own, and one that is missing is
// passed over.
BackupArchive::Collected BackupArchive::collect(const QString &libraryRoot)
{
    Collected collected;
    for (const QString &folder : {QStringLiteral("Archiv"), QStringLiteral("Collections")}) {
        const QString path = libraryRoot + QLatin1Char('/') + folder;
        if (LibraryFileOps::isFolder(path))
            walk(path, folder + QLatin1Char('/'), collected);
    }
    // The sort compares UTF-8 bytes of the composed form, worked out once per entry. A folder's
    // path is a prefix of every path below it, so the folder comes first, which write() needs to
    // notice a vanished folder before its contents. Neighbours can still come between:
    // "Archiv/a-b" sorts after "Archiv/a" but before "Archiv/a/x", because "-" is a smaller byte
    // than "/".
    QList<std::pair<QByteArray, Entry>> keyed;
    keyed.reserve(collected.entries.size());
    for (Entry &entry : collected.entries)
        keyed.append({entry.path.normalized(QString::NormalizationForm_C).toUtf8(), std::move(entry)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The entries were moved into `keyed`, so the emptied ones are dropped before the sorted ones
    // go back in.
    collected.entries.clear();
    for (auto &[key, entry] : keyed)
        collected.entries.append(std::move(entry));
    return collected;
}

Expected<bool, BackupError> BackupArchive::write(const QString &target, BackupManifest manifest,
                                                 const QString &manifestFile, const QList<Entry> &entries,
                                                 const Progress &progress, QStringList *leftOut)
{
    // Written beside the target and moved over it whole: a failed export
    // leaves the earlier backup of the day, or nothing.
    const QString temporary = target + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128)
        + QStringLiteral(".part");
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd < 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot create %1: %2").arg(temporary, QString::fromLocal8Bit(strerror(errno)))));
    // Both flags steer the guard below: each early return closes the descriptor if that has not
    // been done and removes the temporary file unless it has already taken the target's name.
    bool closed = false;
    bool moved = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!closed)
            ::close(fd);
        if (!moved)
            ::unlink(QFile::encodeName(temporary).constData());
    });

    StoredZipWriter writer(fd, target);
    Expected<bool, QString> added = true;
    const qint64 total = entries.size();
    // Folders found gone: what was listed below them is gone too.
    QStringList goneFolders;
    qint64 recordsGone = 0;
    // Stops at the first error, which stays in `added` and is returned after the loop. Progress is
    // reported every 25 entries: for 60 entries that is 0, 25 and 50, and then 60 once the file is
    // in place.
    for (qint64 i = 0; added && i < total; ++i) {
        if (i % 25 == 0 && progress)
            progress(i, total);
        const Entry &entry = entries.at(i);
        const auto leaveOut = [&] {
            if (leftOut)
                leftOut->append(entry.path);
            // Matches what walk() counted, files named meta.json, so that the manifest's item
            // count can be lowered by the same measure.
            if (!entry.isFolder && entry.path.endsWith(QLatin1String("/meta.json")))
                ++recordsGone;
        };
        // The remembered folders end in a slash, so a vanished "Archiv/ab/" takes
        // "Archiv/ab/meta.json" with it but not "Archiv/abc". Without this test each file below
        // would be tried and warned about one by one.
        if (std::any_of(goneFolders.cbegin(), goneFolders.cend(),
                        [&](const QString &folder) { return entry.path.startsWith(folder); })) {
            leaveOut();
            continue;
        }
        bool vanished = false;
        added = addEntry(writer, entry.path, entry.source, entry.isFolder, &vanished);
        if (vanished) {
            Log::warning(QStringLiteral("Backup: left out %1, removed while the backup was written").arg(entry.path));
            leaveOut();
            if (entry.isFolder)
                goneFolders.append(entry.path + QLatin1Char('/'));
        }
    }
    // The manifest comes last, once it is known what the archive holds: an
    // item deleted meanwhile costs its own entries and nothing more.
    if (added) {
        manifest.itemCount -= recordsGone;
        if (auto written = writeFileAtomically(manifestFile, manifest.encode()); !written)
            added = unexpected(written.error());
    }
    // No `vanished` is passed: a manifest that cannot be found must fail the backup, not be left
    // out of it.
    if (added)
        added = addEntry(writer, BackupManifest::fileName(), manifestFile, false);
    if (added)
        added = writer.finish();
    if (!added)
        return unexpected(BackupError::file(added.error()));
    // On the drive before it takes the name: a power cut must not leave a short backup there.
    if (::fsync(fd) != 0)
        return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    // Set before the call, because a close() that reports an error may still have released the
    // descriptor, and the guard must not close that number a second time.
    closed = true;
    if (::close(fd) != 0)
        return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces an earlier backup in a single step.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot move %1 into place: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    moved = true;
    flushFolder(QFileInfo(target).absolutePath());
    if (progress)
        progress(total, total);
    return true;
}

// Prefers the manifest inside the archive. When that is absent, too large or cannot be decoded,
// the archive is still accepted if it has something below "Archiv/", and the item count is taken
// from its entry names. Failing to open or read a manifest of acceptable size is an error and does
// not lead to the count.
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
        // An entry that states no size counts as not small, so it is not read at all.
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
                // The stated size may be wrong, so the bytes really read are limited too. Leaving
                // here keeps `got` positive: it does not pass for a read error below, and the size
                // test after it sends the archive on to the count.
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
    // Only the item count is learned from the archive here; the version, the program version and
    // the date are fixed values.
    BackupManifest manifest;
    manifest.version = 1;
    manifest.appVersion = QStringLiteral("?");
    manifest.exportedAt = BackupManifest::distantPast();
    manifest.itemCount = itemCount;
    return manifest;
}

namespace {

// fromRawData() wraps the caller's bytes without copying them, so they must stay in place until
// writeAll() returns. That call gives 0 or an error number, which is why the message is made from
// its result and not from errno.
Expected<bool, BackupError> writeWhole(int fd, const char *at, qint64 size, const QString &target)
{
    if (const int error = writeAll(fd, QByteArray::fromRawData(at, size)); error != 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot write %1: %2").arg(target, QString::fromLocal8Bit(strerror(error)))));
    return true;
}

} // namespace

// Works in stages: plan and check all entries, put the collections first, work out when each item
// folder is complete, then unpack in plan order. Ordinary files are written on this thread,
// records on others in slices. `rewriteRecord` and `itemsUnpacked` may both be empty; without the
// first, records are unpacked like other files, and without the second nothing is reported.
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
    const auto pastExpansion = [](const QString &name) {
        return refused(QT_TRANSLATE_NOOP("BackupError", "unpacks to far more than the archive's size at %1"), name);
    };
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Tested before room for `count` entries is reserved, so the archive's own number cannot
    // demand unbounded memory. Entries that would be skipped later count as well.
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
        // For an entry made on Unix the upper 16 bits hold the file mode. A symbolic link with
        // mode 0120777 has 0xA1FF there, and the mask leaves 0xA000, S_IFLNK. Elsewhere these bits
        // have no such meaning, so the type is taken as 0, unknown.
        const zip_uint32_t type = system == ZIP_OPSYS_UNIX ? ((attributes >> 16) & S_IFMT) : 0;
        if (!SafeExtraction::isPlainType(type))
            return unexpected(BackupError::unsafeEntry(name)); // links, FIFOs, devices, sockets
        // Either sign is enough: some archives mark a folder only by its trailing slash, others
        // also by its mode.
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
        // The cap keeps a huge unsigned size from turning negative in the cast, which would make
        // the sum below look smaller than it is.
        entry.declaredSize = (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(std::min<zip_uint64_t>(stat.size, INT64_MAX / 4)) : 0;
        declared += entry.declaredSize;
        // The sum so far is compared, so the entry named is the one that no longer fits. When less
        // than the margin is free to begin with, even an empty file is refused.
        if (available >= 0 && declared > available - freeSpaceMargin)
            return unexpected(refused(QT_TRANSLATE_NOOP("BackupError", "not enough free space for %1"), name));
        plan.append(std::move(entry));
    }
    // After the whole plan, so an archive too large for the volume says so first.
    {
        // A trial run with the declared sizes only. It has a budget of its own, so nothing counted
        // here is used up for the real unpacking, which starts another one with the same limits.
        SafeExtraction::Budget planned(limits);
        for (const PlannedEntry &entry : std::as_const(plan)) {
            if (planned.admit(entry.declaredSize) != SafeExtraction::Budget::Verdict::fits)
                return unexpected(pastExpansion(entry.name));
        }
    }
    // More than two pieces are required: "Archiv/ab/meta.json" is a record, "Archiv/meta.json" is
    // not. A record is held in memory whole for its rewrite, so one that declares more than
    // `recordLimit` is written straight to disk, unchanged.
    const auto isRecord = [&](const PlannedEntry &entry) {
        return rewriteRecord && !entry.isFolder && entry.pieces.size() > 2
            && entry.pieces.constFirst() == QLatin1String("Archiv") && entry.pieces.constLast() == QLatin1String("meta.json")
            && entry.declaredSize <= recordLimit;
    };
    // The records' rewrite may read the collections, wherever the archive holds them.
    if (rewriteRecord)
        std::stable_partition(plan.begin(), plan.end(), [](const PlannedEntry &entry) {
            // The partition is stable, so entries keep their order within both groups. Each entry
            // carries its archive index along, since its place in the plan no longer matches it.
            return !entry.pieces.isEmpty() && entry.pieces.constFirst() == QLatin1String("Collections");
        });

    // Item folders to hand over, by the plan's index of their last entry.
    QHash<qsizetype, QStringList> finishedAt;
    qint64 records = 0;
    // Must come after the reordering above, because what is stored are positions in the plan. If
    // the plan were reordered later, folders would be handed over before their last file was
    // there.
    if (itemsUnpacked) {
        QSet<QString> recordFolders;
        QSet<QString> crawlFolders;
        for (const PlannedEntry &entry : std::as_const(plan)) {
            if (entry.pieces.size() <= 2 || entry.pieces.constFirst() != QLatin1String("Archiv"))
                continue;
            const QString parent = entry.parent();
            if (entry.pieces.constLast() == QLatin1String("meta.json")) {
                recordFolders.insert(parent);
                if (!entry.isFolder)
                    ++records;
            } else if (entry.pieces.constLast() == QLatin1String("crawl.json")) {
                crawlFolders.insert(parent);
            }
        }
        // A crawl's pages wait for the end, where the crawl itself is read first.
        QSet<QString> handed;
        // Looks at each folder above this one. With a crawl.json in "Archiv/c", the item
        // "Archiv/c/p1" tests "Archiv" and then "Archiv/c", finds the crawl and is not handed over
        // early. An item inside another item's folder is held back in the same way. The folder
        // itself is not tested, so its own crawl.json does not hold it back.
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
        // Later positions overwrite earlier ones, which leaves the last. If "Archiv/ab/meta.json"
        // is at 4 and "Archiv/ab/page.html" at 7, the folder ends with 7, and finishedAt[7] then
        // names it.
        QHash<QString, qsizetype> lastEntry;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const QString &path = plan.at(i).path;
            if (plan.at(i).isFolder && handed.contains(path))
                lastEntry.insert(path, i);
            // Walks through the folders above the entry only; the folder's own entry is covered by
            // the test before it.
            for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1)) {
                if (const QString folder = path.left(at); handed.contains(folder))
                    lastEntry.insert(folder, i);
            }
        }
        for (auto last = lastEntry.cbegin(); last != lastEntry.cend(); ++last)
            finishedAt[last.value()].append(last.key());
    }

    // Large reads and writes: a page's file goes through in one or two.
    std::vector<char> buffer(static_cast<std::size_t>(chunkSize));
    SafeExtraction::Budget budget(limits);
    // Runs on from one entry to the next, so many small files lead to a space check just as one
    // large file does.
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
        // `target` is the full path and serves error messages only; the file is created from
        // `pieces`. `folder` is the item's path as the rewrite receives it.
        QString target;
        QList<QByteArray> pieces; // below the staging folder
        QString folder;
        QByteArray bytes;
    };
    // Small: the items of a slice wait for it before they are handed over.
    constexpr qsizetype recordSlice = 128;
    // A slice closes at whichever limit is reached first. The test follows the append, so a slice
    // can go past this size by part of its last record.
    constexpr qsizetype sliceBytes = 8 * 1024 * 1024;
    constexpr qsizetype slicesUnderWay = 4;
    QList<PendingRecord> pending;
    qsizetype pendingBytes = 0;
    QList<QFuture<std::optional<BackupError>>> writing;
    // Slices before this index have had their result taken. They stay in `writing` all the same,
    // because recordSliceOf refers to slices by their position there.
    qsizetype landed = 0;
    // The first error of the slices done, waiting for the oldest ones until
    // at most `under` are still under way.
    const auto land = [&](qsizetype under) -> std::optional<BackupError> {
        // With 6 slices started, 2 landed and `under` at 3, 4 are still open, so result() blocks
        // on the third slice and leaves 3. Slices are taken in the order they were started, even
        // if a later one is done sooner.
        while (writing.size() - landed > under) {
            if (std::optional<BackupError> failed = writing[landed++].result())
                return failed;
        }
        return std::nullopt;
    };
    const auto handOver = [&] {
        if (pending.isEmpty())
            return;
        pendingBytes = 0;
        // The slice takes its records with it and leaves `pending` empty for the next one.
        // `rewriteRecord` is only borrowed, and the writer's root has to stay open while the slice
        // runs; both hold because endRecords waits for the slices before this function's locals
        // are destroyed.
        writing.append(QtConcurrent::run([records = std::exchange(pending, {}), &rewriteRecord, root = writer.root(),
                                          diskFailure]() -> std::optional<BackupError> {
            for (const PendingRecord &record : records) {
                // Runs on a worker thread, with several slices under way at once, so the callback
                // must bear concurrent calls.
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
        // -1 when no slice writes this folder's record, for instance when it was too large to be
        // rewritten and went to disk directly.
        qsizetype slice = -1;
    };
    QHash<QString, qsizetype> recordSliceOf;
    std::deque<Finished> finished;
    QStringList ready;
    constexpr qsizetype handOverAtOnce = 32;
    const auto offer = [&](bool all) {
        while (!finished.empty()) {
            const qsizetype slice = finished.front().slice;
            // A number not below writing.size() means the slice is still being filled. The
            // finished test comes before result(), which would otherwise block. A slice that
            // failed keeps its folders back, and land() reports the error. Only the front is
            // looked at, so one waiting folder also holds those behind it; that is what keeps the
            // order.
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
        // By the time a folder's last entry has passed, its record has gone through too, so the
        // slice number is already known if there is one.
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
        // Done at the start of the next turn so that folder entries, which leave the loop body by
        // `continue`, are covered, and the previous file is closed by then. In a plan of three,
        // entries 0 and 1 are reported here and entry 2 after the loop.
        if (index > 0)
            passed(index - 1);
        const PlannedEntry &entry = plan.at(index);
        const QString target = root + QLatin1Char('/') + entry.path;
        QList<QByteArray> parts = entry.nativePieces();
        // For a file the last piece is its name and the rest is the folder it goes into; for a
        // folder entry all pieces remain, so the call below deals with the folder itself.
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
        // Stays -1 for a record, and the guard below then closes nothing.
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
        // libzip also compares the checksum when the entry ends, so damaged data can show up only
        // here, after earlier chunks have been written. A damaged record does not get as far as
        // `pending`.
        if (got < 0)
            return unexpected(BackupError::file(
                QStringLiteral("%1: %2").arg(entry.name, zipMessage(zip_file_get_error(file.get())))));
        if (record) {
            pendingBytes += recordBytes.size();
            const QString folder = entry.parent();
            // writing.size() is the position the slice now being filled will get when it is handed
            // over, so the number has to be noted before handOver() is called.
            if (itemsUnpacked)
                recordSliceOf.insert(folder, writing.size());
            pending.append({target, entry.nativePieces(), folder, std::move(recordBytes)});
            // The first slices are smaller: their items are the first a
            // merge can apply, and it waits for them.
            const qsizetype sliceRecords = itemsUnpacked && writing.size() < 3 ? recordSlice >> (3 - writing.size())
                                                                                 : recordSlice;
            // With `itemsUnpacked` set, the record limits of the first slices are 128 >> 3 = 16,
            // then 32 and 64, and 128 from the fourth on. Waiting until at most three are under
            // way before starting another keeps it at four here.
            if (pending.size() >= sliceRecords || pendingBytes >= sliceBytes) {
                if (const std::optional<BackupError> failed = land(slicesUnderWay - 1))
                    return unexpected(*failed);
                handOver();
            }
        }
    }
    if (!plan.isEmpty())
        passed(plan.size() - 1);
    // Starts the last, partly filled slice; land(0) then waits for all of them and returns the
    // first error.
    handOver();
    if (const std::optional<BackupError> failed = land(0))
        return unexpected(*failed);
    // All slices have ended without an error by now, so no folder is held back any longer, and the
    // rest goes out even if it is fewer than 32.
    if (itemsUnpacked)
        offer(true);
    return true;
}

// Copies into a .part file beside the target and renames it once it is flushed, so a failure
// before the rename leaves an existing target as it was. An empty source gives an empty copy.
Expected<bool, QString> BackupArchive::saveCopy(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    const QByteArray partName = QFile::encodeName(part);
    // Reads errno itself, so it has to be called before anything else can change it after the
    // failing call.
    const auto systemError = [](const QString &what, const QString &path) {
        return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(strerror(errno)));
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return unexpected(readFailure(source, errno));
    const auto closeSource = qScopeGuard([in] { ::close(in); });
    // A .part an earlier save left (a kill, a power cut) is ours to replace.
    int out = ::open(partName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0)
        return unexpected(systemError(QStringLiteral("cannot create"), part));
    bool moved = false;
    const auto cleanUp = qScopeGuard([&] {
        if (out >= 0)
            ::close(out);
        if (!moved)
            ::unlink(partName.constData());
    });
    std::vector<char> buffer(1024 * 1024);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unexpected(readFailure(source, errno));
        if (got == 0)
            break;
        // write() may take less than it is given: of 1048576 bytes it might accept 1000000, and
        // the next turn then sends the remaining 48576. An interrupted call is repeated with
        // nothing counted as done.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return unexpected(systemError(QStringLiteral("cannot write"), part));
            done += put;
        }
        PausePoint::reach("backup-save-chunk-written");
    }
    if (::fsync(out) != 0)
        return unexpected(systemError(QStringLiteral("cannot write"), part));
    // `out` is set to -1 before the result is looked at, so the guard does not close the
    // descriptor again if closing failed.
    const int closing = ::close(out);
    out = -1;
    if (closing != 0)
        return unexpected(systemError(QStringLiteral("cannot write"), part));
    PausePoint::reach("backup-save-part-flushed");
    if (::rename(partName.constData(), QFile::encodeName(target).constData()) != 0)
        return unexpected(systemError(QStringLiteral("cannot move into place"), target));
    moved = true;
    PausePoint::reach("backup-save-renamed");
    // An empty text means success. A failure is only logged, because the copy already has its
    // final name and complete contents.
    if (!flushFolder(QFileInfo(target).absolutePath()).isEmpty())
        Log::warning(QStringLiteral("Backup: could not flush the folder of ") + target);
    return true;
}
