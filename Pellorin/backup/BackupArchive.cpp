// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupArchive.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "platform/core/Log.h"
#include "platform/core/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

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

// One entry's bytes, read only while libzip writes the archive at its close.
struct EntryReader {
    QString path;
    bool isFolder = false;
    qint64 index = -1; // -1: not counted in the progress
    qint64 total = 0;
    const BackupArchive::Progress *progress = nullptr;
    QString *failure = nullptr;
    int fd = -1;
    zip_error_t error;
};

zip_int64_t readEntry(void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *reader = static_cast<EntryReader *>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (reader->index >= 0 && reader->index % 25 == 0 && reader->progress && *reader->progress)
            (*reader->progress)(reader->index, reader->total);
        if (reader->isFolder)
            return 0;
        reader->fd = ::open(QFile::encodeName(reader->path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (reader->fd < 0) {
            const int saved = errno;
            *reader->failure = QStringLiteral("cannot read %1: %2").arg(reader->path, QString::fromLocal8Bit(strerror(saved)));
            zip_error_set(&reader->error, ZIP_ER_OPEN, saved);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_READ: {
        if (reader->isFolder)
            return 0;
        const size_t wanted = static_cast<size_t>(std::min<zip_uint64_t>(length, BackupArchive::chunkSize));
        ssize_t got;
        do {
            got = ::read(reader->fd, data, wanted);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            const int saved = errno;
            *reader->failure = QStringLiteral("cannot read %1: %2").arg(reader->path, QString::fromLocal8Bit(strerror(saved)));
            zip_error_set(&reader->error, ZIP_ER_READ, saved);
            return -1;
        }
        return got;
    }
    case ZIP_SOURCE_CLOSE:
        if (reader->fd >= 0)
            ::close(reader->fd);
        reader->fd = -1;
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        struct stat info {};
        if (::lstat(QFile::encodeName(reader->path).constData(), &info) != 0) {
            const int saved = errno;
            *reader->failure = QStringLiteral("cannot read %1: %2").arg(reader->path, QString::fromLocal8Bit(strerror(saved)));
            zip_error_set(&reader->error, ZIP_ER_READ, saved);
            return -1;
        }
        stat->mtime = info.st_mtime;
        stat->valid |= ZIP_STAT_MTIME;
        if (!reader->isFolder) {
            stat->size = static_cast<zip_uint64_t>(info.st_size);
            stat->valid |= ZIP_STAT_SIZE;
        } else {
            stat->size = 0;
            stat->valid |= ZIP_STAT_SIZE;
        }
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&reader->error, data, length);
    case ZIP_SOURCE_FREE:
        if (reader->fd >= 0)
            ::close(reader->fd);
        zip_error_fini(&reader->error);
        delete reader;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&reader->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

Expected<bool, QString> addEntry(zip_t *archive, const QString &name, const QString &source, bool isFolder,
                                 qint64 index, qint64 total, const BackupArchive::Progress &progress, QString &failure)
{
    auto *reader = new EntryReader;
    reader->path = source;
    reader->isFolder = isFolder;
    reader->index = index;
    reader->total = total;
    reader->progress = &progress;
    reader->failure = &failure;
    zip_error_init(&reader->error);
    zip_source_t *zipSource = zip_source_function(archive, readEntry, reader);
    if (!zipSource) {
        zip_error_fini(&reader->error);
        delete reader;
        return unexpected(zipMessage(zip_get_error(archive)));
    }
    // libzip sets the UTF-8 flag only on names that need it; `write` sets it
    // on the rest afterwards. libzip switches to ZIP64 by itself once an
    // archive outgrows the classic limits.
    const QByteArray entryName = (isFolder ? name + QLatin1Char('/') : name).toUtf8();
    const zip_int64_t added = zip_file_add(archive, entryName.constData(), zipSource, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        zip_source_free(zipSource);
        return unexpected(QStringLiteral("%1: %2").arg(name, zipMessage(zip_get_error(archive))));
    }
    const zip_uint32_t mode = isFolder ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(added), ZIP_CM_STORE, 0) != 0
        || zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(added), 0, ZIP_OPSYS_UNIX, mode << 16) != 0)
        return unexpected(QStringLiteral("%1: %2").arg(name, zipMessage(zip_get_error(archive))));
    return true;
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

// Creates the first `count` folders of `pieces` below `staging`, each once:
// `made` remembers the ones this unpacking made or found.
Expected<bool, QString> makeFolders(const QString &staging, const QStringList &pieces, int count, QSet<QString> &made)
{
    QString path = staging;
    for (int i = 0; i < count; ++i) {
        path += QLatin1Char('/') + pieces.at(i);
        if (made.contains(path))
            continue;
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), 0755) != 0) {
            const int saved = errno;
            struct stat info {};
            if (saved != EEXIST || ::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                return unexpected(
                    QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(saved))));
        }
        made.insert(path);
    }
    return true;
}

struct PlannedEntry {
    zip_uint64_t index = 0;
    QString name;
    QStringList pieces;
    bool isFolder = false;
    qint64 declaredSize = 0;
};

// --- The UTF-8 flag ---

quint64 little(const uchar *at, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Sets general-purpose bit 11 ("names are UTF-8") on every entry of a
// finished ZIP, in its central and its local header alike. libzip sets it
// only on names outside ASCII, where the flag changes nothing for a reader
// but some readers still guess a code page for names without it. Only
// header flags change; no data, size or checksum does.
Expected<bool, QString> markNamesUtf8(const QString &path)
{
    QFile file(path);
    // Unbuffered: each of the thousands of 8-byte header reads below would
    // otherwise fill a whole read buffer after its seek, reading the archive
    // over again.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return unexpected(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const auto fail = [&](const QString &what) -> Expected<bool, QString> {
        return unexpected(QStringLiteral("%1: %2").arg(path, what));
    };
    const qint64 size = file.size();
    const qint64 tailSize = std::min<qint64>(size, 65535 + 22);
    file.seek(size - tailSize);
    const QByteArray tail = file.read(tailSize);
    qsizetype end = -1;
    for (qsizetype i = tail.size() - 22; i >= 0; --i) {
        if (little(reinterpret_cast<const uchar *>(tail.constData()) + i, 4) == 0x06054b50) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return fail(QStringLiteral("no end of central directory"));
    const auto *record = reinterpret_cast<const uchar *>(tail.constData()) + end;
    quint64 count = little(record + 10, 2);
    quint64 directorySize = little(record + 12, 4);
    quint64 directoryOffset = little(record + 16, 4);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) {
        // ZIP64: the locator right before the record points at the real one.
        if (end < 20)
            return fail(QStringLiteral("no ZIP64 locator"));
        const auto *locator = record - 20;
        if (little(locator, 4) != 0x07064b50)
            return fail(QStringLiteral("no ZIP64 locator"));
        file.seek(static_cast<qint64>(little(locator + 8, 8)));
        const QByteArray zip64 = file.read(56);
        const auto *at = reinterpret_cast<const uchar *>(zip64.constData());
        if (zip64.size() < 56 || little(at, 4) != 0x06064b50)
            return fail(QStringLiteral("no ZIP64 end record"));
        count = little(at + 32, 8);
        directorySize = little(at + 40, 8);
        directoryOffset = little(at + 48, 8);
    }
    if (directoryOffset + directorySize > static_cast<quint64>(size))
        return fail(QStringLiteral("central directory out of range"));
    file.seek(static_cast<qint64>(directoryOffset));
    QByteArray directory = file.read(static_cast<qint64>(directorySize));
    auto *data = reinterpret_cast<uchar *>(directory.data());
    QList<quint64> locals;
    qsizetype at = 0;
    for (quint64 i = 0; i < count; ++i) {
        if (at + 46 > directory.size() || little(data + at, 4) != 0x02014b50)
            return fail(QStringLiteral("damaged central directory"));
        data[at + 9] |= 0x08; // bit 11 of the little-endian flags at +8
        const qsizetype nameLength = static_cast<qsizetype>(little(data + at + 28, 2));
        const qsizetype extraLength = static_cast<qsizetype>(little(data + at + 30, 2));
        const qsizetype commentLength = static_cast<qsizetype>(little(data + at + 32, 2));
        quint64 local = little(data + at + 42, 4);
        if (local == 0xFFFFFFFF) {
            // In the ZIP64 extra field, after the sizes that overflowed.
            qsizetype extra = at + 46 + nameLength;
            const qsizetype extraEnd = extra + extraLength;
            while (extra + 4 <= extraEnd && extraEnd <= directory.size()) {
                const quint64 id = little(data + extra, 2);
                const qsizetype length = static_cast<qsizetype>(little(data + extra + 2, 2));
                if (id == 0x0001) {
                    qsizetype field = extra + 4;
                    if (little(data + at + 24, 4) == 0xFFFFFFFF)
                        field += 8;
                    if (little(data + at + 20, 4) == 0xFFFFFFFF)
                        field += 8;
                    if (field + 8 <= extra + 4 + length)
                        local = little(data + field, 8);
                    break;
                }
                extra += 4 + length;
            }
        }
        locals.append(local);
        at += 46 + nameLength + extraLength + commentLength;
    }
    for (const quint64 local : std::as_const(locals)) {
        if (local + 30 > directoryOffset || !file.seek(static_cast<qint64>(local)))
            return fail(QStringLiteral("local header out of range"));
        QByteArray header = file.read(8);
        if (header.size() < 8 || little(reinterpret_cast<const uchar *>(header.constData()), 4) != 0x04034b50)
            return fail(QStringLiteral("damaged local header"));
        header[7] = static_cast<char>(static_cast<uchar>(header[7]) | 0x08);
        file.seek(static_cast<qint64>(local) + 7);
        if (file.write(header.constData() + 7, 1) != 1)
            return fail(file.errorString());
    }
    file.seek(static_cast<qint64>(directoryOffset));
    if (file.write(directory) != directory.size() || !file.flush())
        return fail(file.errorString());
    return true;
}

} // namespace

BackupArchive::Collected BackupArchive::collect(const QString &libraryRoot)
{
    Collected collected;
    for (const QString folder : {QStringLiteral("Archiv"), QStringLiteral("Collections")}) {
        const QString path = libraryRoot + QLatin1Char('/') + folder;
        if (LibraryFileOps::isFolder(path))
            walk(path, folder + QLatin1Char('/'), collected);
    }
    QList<std::pair<QByteArray, Entry>> keyed;
    keyed.reserve(collected.entries.size());
    for (Entry &entry : collected.entries)
        keyed.append({entry.path.normalized(QString::NormalizationForm_C).toUtf8(), std::move(entry)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    collected.entries.clear();
    for (auto &[key, entry] : keyed)
        collected.entries.append(std::move(entry));
    return collected;
}

Expected<bool, BackupError> BackupArchive::write(const QString &target, const QString &manifestFile,
                                                 const QList<Entry> &entries, const Progress &progress)
{
    int code = 0;
    zip_t *raw = zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw)
        return unexpected(BackupError::file(openErrorMessage(code, target)));
    ArchivePtr archive(raw);
    QString failure;
    const Progress silent;
    auto added = addEntry(archive.get(), BackupManifest::fileName(), manifestFile, false, -1, 0, silent, failure);
    const qint64 total = entries.size();
    for (qint64 i = 0; added && i < total; ++i) {
        const Entry &entry = entries.at(i);
        added = addEntry(archive.get(), entry.path, entry.source, entry.isFolder, i, total, progress, failure);
    }
    if (!added)
        return unexpected(BackupError::file(added.error()));
    // libzip reads and writes every entry here.
    if (zip_close(archive.get()) != 0) {
        const QString message = failure.isEmpty() ? zipMessage(zip_get_error(archive.get())) : failure;
        return unexpected(BackupError::file(message));
    }
    archive.release();
    if (auto marked = markNamesUtf8(target); !marked)
        return unexpected(BackupError::file(marked.error()));
    if (progress)
        progress(total, total);
    return true;
}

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

Expected<bool, BackupError> BackupArchive::extract(const QString &zipPath, const QString &staging)
{
    auto opened = openForReading(zipPath);
    if (!opened)
        return unexpected(opened.error());
    zip_t *archive = opened->get();
    if (!QDir().mkpath(staging))
        return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(staging)));

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > maxEntries)
        return unexpected(refused(QT_TRANSLATE_NOOP("BackupError", "too many entries: %1"), QString::number(count)));

    // Everything is checked before the first byte is written, so a refused
    // archive leaves nothing but an empty staging folder.
    QList<PlannedEntry> plan;
    plan.reserve(count);
    QSet<QString> seen;
    QSet<QString> folders;
    const qint64 available = freeBytes(staging);
    // A backup is stored, not compressed: one that unpacks to hundreds of
    // times its own size is a bomb, however honest its sizes look.
    const qint64 expansionLimit = std::max(expansionFloor, maxExpansion * QFileInfo(zipPath).size());
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        PlannedEntry entry;
        entry.index = static_cast<zip_uint64_t>(i);
        entry.name = entryName(archive, entry.index);
        const QString &name = entry.name;
        if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
            return unexpected(BackupError::unsafeEntry(name));
        const QStringList raw = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (raw.contains(QStringLiteral("..")))
            return unexpected(BackupError::unsafeEntry(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, entry.index, 0, &system, &attributes) != 0)
            return unexpected(BackupError::file(zipMessage(zip_get_error(archive))));
        const zip_uint32_t type = system == ZIP_OPSYS_UNIX ? ((attributes >> 16) & S_IFMT) : 0;
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            return unexpected(BackupError::unsafeEntry(name)); // links, FIFOs, devices, sockets
        entry.isFolder = name.endsWith(QLatin1Char('/')) || type == S_IFDIR;
        for (const QString &piece : raw) {
            if (piece != QLatin1String("."))
                entry.pieces.append(piece);
        }
        if (entry.pieces.isEmpty())
            continue;
        const QString path = entry.pieces.join(QLatin1Char('/'));
        if (seen.contains(path))
            return unexpected(BackupError::unsafeEntry(name));
        seen.insert(path);
        for (int depth = 1; depth < entry.pieces.size(); ++depth)
            folders.insert(QStringList(entry.pieces.mid(0, depth)).join(QLatin1Char('/')));
        if (entry.isFolder)
            folders.insert(path);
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
    declared = 0;
    for (const PlannedEntry &entry : std::as_const(plan)) {
        declared += entry.declaredSize;
        if (declared > expansionLimit)
            return unexpected(refused(
                QT_TRANSLATE_NOOP("BackupError", "unpacks to far more than the archive's size at %1"), entry.name));
    }
    for (const PlannedEntry &entry : std::as_const(plan)) {
        if (!entry.isFolder && folders.contains(entry.pieces.join(QLatin1Char('/'))))
            return unexpected(BackupError::unsafeEntry(entry.name));
    }

    // Large reads and writes: a page's file goes through in one or two.
    std::vector<char> buffer(static_cast<std::size_t>(chunkSize));
    qint64 unpacked = 0;
    qint64 sinceSpaceCheck = 0;
    // Every name below the staging folder is made here, by this unpacking,
    // from pieces checked one by one, and no entry can be a link: a path is
    // confined by its pieces alone, without looking at the disk again for
    // each entry, and each folder is made once.
    const QString root = QFileInfo(staging).canonicalFilePath();
    if (root.isEmpty())
        return unexpected(BackupError::file(QStringLiteral("cannot create %1").arg(staging)));
    QSet<QString> madeFolders;
    for (const PlannedEntry &entry : std::as_const(plan)) {
        if (!std::all_of(entry.pieces.cbegin(), entry.pieces.cend(), SafePath::isSafeComponent))
            return unexpected(BackupError::unsafeEntry(entry.name));
        const QString target = root + QLatin1Char('/') + entry.pieces.join(QLatin1Char('/'));
        auto made = makeFolders(root, entry.pieces, entry.isFolder ? entry.pieces.size() : entry.pieces.size() - 1,
                                madeFolders);
        if (!made)
            return unexpected(BackupError::file(made.error()));
        if (entry.isFolder)
            continue;
        ZipFilePtr file(zip_fopen_index(archive, entry.index, 0));
        if (!file)
            return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(entry.name, zipMessage(zip_get_error(archive)))));
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0644);
        if (fd < 0)
            return unexpected(BackupError::file(
                QStringLiteral("cannot create %1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
        const auto closeFile = qScopeGuard([fd] { ::close(fd); });
        qint64 written = 0;
        zip_int64_t got;
        while ((got = zip_fread(file.get(), buffer.data(), buffer.size())) > 0) {
            written += got;
            unpacked += got;
            sinceSpaceCheck += got;
            // libzip compares the size only once the entry has ended.
            if (written > entry.declaredSize)
                return unexpected(
                    refused(QT_TRANSLATE_NOOP("BackupError", "entry larger than it declares: %1"), entry.name));
            if (unpacked > expansionLimit)
                return unexpected(refused(
                    QT_TRANSLATE_NOOP("BackupError", "unpacks to far more than the archive's size at %1"), entry.name));
            // Others write to the volume too: the space counted at the start
            // may be gone by now.
            if (sinceSpaceCheck >= spaceCheckInterval) {
                sinceSpaceCheck = 0;
                const qint64 left = freeBytes(staging);
                if (left >= 0 && left < freeSpaceMargin)
                    return unexpected(
                        refused(QT_TRANSLATE_NOOP("BackupError", "not enough free space for %1"), entry.name));
            }
            const char *at = buffer.data();
            zip_int64_t left = got;
            while (left > 0) {
                const ssize_t put = ::write(fd, at, static_cast<size_t>(left));
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0)
                    return unexpected(BackupError::file(
                        QStringLiteral("cannot write %1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
                at += put;
                left -= put;
            }
        }
        if (got < 0)
            return unexpected(BackupError::file(
                QStringLiteral("%1: %2").arg(entry.name, zipMessage(zip_file_get_error(file.get())))));
    }
    return true;
}
