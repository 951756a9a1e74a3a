// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ItemPackager.h"

#include "CanonicalTiebreak.h"

#include "Tarvane/journal/PrivateFiles.h"
#include "platform/core/LocalCacheFiles.h"
#include "platform/core/Log.h"
#include "platform/core/SafeExtraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

QString ItemPackagerError::message() const
{
    switch (m_kind) {
    case Kind::directoryNotFound:
        return QStringLiteral("directoryNotFound(\"%1\")").arg(m_text);
    case Kind::archiveFailed:
        return QStringLiteral("archiveFailed(\"%1\")").arg(m_text);
    case Kind::hashMismatch:
        return QStringLiteral("hashMismatch(expected: \"%1\", actual: \"%2\")").arg(m_text, m_actual);
    case Kind::unsafeEntry:
        return QStringLiteral("unsafeEntry(\"%1\")").arg(m_text);
    case Kind::io:
        return QStringLiteral("io(\"%1\")").arg(m_text);
    }
    return {};
}

namespace ItemPackager {
namespace {

using Error = ItemPackagerError;
using Kind = ItemPackagerError::Kind;

constexpr qint64 hashChunk = 1024 * 1024;
constexpr qint64 copyChunk = 1024 * 1024;

struct ArchiveWriterDeleter {
    void operator()(archive *a) const { archive_write_free(a); }
};
struct ArchiveReaderDeleter {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};
using Writer = std::unique_ptr<archive, ArchiveWriterDeleter>;
using Reader = std::unique_ptr<archive, ArchiveReaderDeleter>;
using Entry = std::unique_ptr<archive_entry, EntryDeleter>;

QString archiveError(archive *a, const char *fallback)
{
    const char *text = archive_error_string(a);
    return QString::fromUtf8(text ? text : fallback);
}

QString lastComponent(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? path : parts.last();
}

// Plain modes only: no set-id or sticky bits travel, in either direction.
mode_t normalisedMode(bool folder, mode_t mode)
{
    return folder || (mode & S_IXUSR) ? 0755 : 0644;
}

struct SourceEntry {
    QByteArray relative; // UTF-8, "/"-separated
    QString absolute;
    bool folder = false;
    struct stat info { };
};

Expected<QList<SourceEntry>, Error> collect(const QString &folder)
{
    QList<SourceEntry> entries;
    const QDir root(folder);
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SourceEntry entry;
        if (::lstat(QFile::encodeName(path).constData(), &entry.info) != 0)
            continue; // vanished while walking
        // A link could point anywhere on this machine, and special files
        // cannot be packed: neither travels.
        if (!S_ISREG(entry.info.st_mode) && !S_ISDIR(entry.info.st_mode))
            return unexpected(Error(Kind::unsafeEntry, QFileInfo(path).fileName()));
        entry.folder = S_ISDIR(entry.info.st_mode);
        // A viewer's cache is this device's own, never part of the item.
        if (!entry.folder && LocalCacheFiles::isLocalCache(it.fileName()))
            continue;
        entry.absolute = path;
        entry.relative = root.relativeFilePath(path).toUtf8();
        entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(),
        [](const SourceEntry &a, const SourceEntry &b) { return a.relative < b.relative; });
    return entries;
}

Expected<bool, Error> writeEntries(archive *writer, const QList<SourceEntry> &entries)
{
    QByteArray buffer(copyChunk, Qt::Uninitialized);
    for (const SourceEntry &source : entries) {
        Entry entry(archive_entry_new());
        archive_entry_set_pathname_utf8(entry.get(), source.relative.constData());
        archive_entry_set_filetype(entry.get(), source.folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry.get(), normalisedMode(source.folder, source.info.st_mode));
        archive_entry_set_size(entry.get(), source.folder ? 0 : source.info.st_size);
        archive_entry_set_mtime(entry.get(), source.info.st_mtime, 0);
        archive_entry_set_uid(entry.get(), 0);
        archive_entry_set_gid(entry.get(), 0);
        if (archive_write_header(writer, entry.get()) < ARCHIVE_WARN)
            return unexpected(Error(Kind::archiveFailed, archiveError(writer, "cannot write entry")));
        if (source.folder)
            continue;
        QFile file(source.absolute);
        if (!file.open(QIODevice::ReadOnly))
            return unexpected(
                Error(Kind::io, QStringLiteral("cannot read %1: %2").arg(source.absolute, file.errorString())));
        qint64 left = source.info.st_size;
        while (left > 0) {
            const qint64 got = file.read(buffer.data(), std::min(left, copyChunk));
            if (got <= 0)
                break; // shrank while packing: the archive pads the rest
            if (archive_write_data(writer, buffer.constData(), static_cast<size_t>(got)) < 0)
                return unexpected(Error(Kind::archiveFailed, archiveError(writer, "cannot write data")));
            left -= got;
        }
        if (file.error() != QFileDevice::NoError)
            return unexpected(
                Error(Kind::io, QStringLiteral("cannot read %1: %2").arg(source.absolute, file.errorString())));
    }
    return true;
}

// The entry's path as components below the destination, or the reason to
// refuse it. An empty list is the archive's own top ("./").
Expected<QStringList, Error> checkedEntryPath(archive_entry *entry)
{
    const char *utf8 = archive_entry_pathname_utf8(entry);
    const char *raw = archive_entry_pathname(entry);
    const QString path = utf8 ? QString::fromUtf8(utf8) : QFile::decodeName(raw ? raw : "");
    const auto refuse = [&] { return unexpected(Error(Kind::unsafeEntry, lastComponent(path))); };
    if (!SafeExtraction::isPlainType(archive_entry_filetype(entry)) || archive_entry_hardlink(entry)
        || archive_entry_symlink(entry))
        return refuse();
    // A type the archive leaves unsaid is no plain file either.
    if (archive_entry_filetype(entry) == 0)
        return refuse();
    const std::optional<QStringList> pieces = SafeExtraction::entryPieces(path);
    if (!pieces)
        return refuse();
    return *pieces;
}

Error refusedBy(const SafeExtraction::Refusal &refusal)
{
    return refusal.kind == SafeExtraction::Refusal::Kind::unsafeEntry ? Error(Kind::unsafeEntry, refusal.entry)
                                                                      : Error(Kind::io, refusal.message);
}

// Where an archive's bytes come from: a file, or bytes held in memory (which
// must outlive the reader).
struct ArchiveSource {
    QString path;
    const QByteArray *bytes = nullptr;
    QString name() const { return bytes ? QStringLiteral("the archive") : QFileInfo(path).fileName(); }
};

Expected<Reader, Error> openArchive(const ArchiveSource &source)
{
    Reader reader(archive_read_new());
    archive_read_support_filter_zstd(reader.get());
    archive_read_support_format_tar(reader.get());
    const int opened = source.bytes
        ? archive_read_open_memory(reader.get(), source.bytes->constData(), size_t(source.bytes->size()))
        : archive_read_open_filename(reader.get(), QFile::encodeName(source.path).constData(), 64 * 1024);
    if (opened != ARCHIVE_OK)
        return unexpected(Error(Kind::archiveFailed,
            QStringLiteral("cannot open %1 for reading: %2")
                .arg(source.name(), archiveError(reader.get(), "unreadable"))));
    return reader;
}

Error pastLimits(const UnpackLimits &limits)
{
    return Error(Kind::archiveFailed,
        QStringLiteral("archive unpacks to more than %1 bytes or %2 entries")
            .arg(limits.maxBytes)
            .arg(limits.maxEntries));
}

// What an archive's entries add up to, kept alike by the check of an
// archive bound for an existing folder and by the unpacking itself, by the
// rule every unpacking of outside archives keeps; every path is used once.
// Every entry but the archive's own top counts once.
class UnpackBudget {
public:
    explicit UnpackBudget(const UnpackLimits &limits)
        : m_limits(limits)
        , m_budget(SafeExtraction::Limits { limits.maxBytes, limits.maxEntries })
    {
    }

    // A new entry at `components`; `entry` is refused when its path clashes
    // with an earlier entry's or it cannot fit as declared.
    Expected<bool, Error> admit(archive_entry *entry, const QStringList &components)
    {
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        const QString path = components.join(QLatin1Char('/'));
        if (const auto blamed = m_names.admit(components, folder, path))
            return unexpected(Error(Kind::unsafeEntry, lastComponent(*blamed)));
        m_current = components.constLast();
        const std::optional<qint64> declared = folder ? std::optional<qint64>(0)
            : archive_entry_size_is_set(entry)        ? std::optional<qint64>(archive_entry_size(entry))
                                                      : std::nullopt;
        return verdict(m_budget.admit(declared));
    }

    // One block of the current entry's data: `length` bytes at `offset`.
    Expected<bool, Error> add(la_int64_t offset, size_t length)
    {
        if (length > size_t(m_limits.maxBytes))
            return unexpected(pastLimits(m_limits));
        return verdict(m_budget.add(offset, qint64(length)));
    }

private:
    Expected<bool, Error> verdict(SafeExtraction::Budget::Verdict verdict) const
    {
        switch (verdict) {
        case SafeExtraction::Budget::Verdict::fits:
            return true;
        case SafeExtraction::Budget::Verdict::pastDeclared:
            return unexpected(Error(Kind::archiveFailed, QStringLiteral("entry larger than it declares: %1").arg(m_current)));
        case SafeExtraction::Budget::Verdict::tooManyEntries:
        case SafeExtraction::Budget::Verdict::tooManyBytes:
            break;
        }
        return unexpected(pastLimits(m_limits));
    }

    const UnpackLimits m_limits;
    SafeExtraction::Budget m_budget;
    SafeExtraction::NameLedger m_names;
    QString m_current;
};

// Writes one file entry's data at its offsets (an archive may leave holes).
Expected<bool, Error> writeFileData(archive *reader, int fd, const QByteArray &name, qint64 size, UnpackBudget &budget)
{
    const void *block = nullptr;
    size_t length = 0;
    la_int64_t offset = 0;
    qint64 end = 0;
    for (;;) {
        const int read = archive_read_data_block(reader, &block, &length, &offset);
        if (read == ARCHIVE_EOF)
            break;
        if (read < ARCHIVE_WARN)
            return unexpected(Error(Kind::archiveFailed, archiveError(reader, "damaged archive")));
        if (auto counted = budget.add(offset, length); !counted)
            return counted;
        if (auto put = SafeExtraction::writeAt(fd, static_cast<const char *>(block), qint64(length), offset, name); !put)
            return unexpected(refusedBy(put.error()));
        end = std::max<qint64>(end, offset + qint64(length));
    }
    // The budget has counted the declared size already.
    if (end < size && ::ftruncate(fd, size) != 0)
        return unexpected(refusedBy(SafeExtraction::systemError(name, "cannot write")));
    return true;
}

// Checks each entry as it comes and writes it in the same pass: a refused
// entry ends the call, and the caller removes what was written.
Expected<bool, Error> extract(const ArchiveSource &source, const QString &destination, const UnpackLimits &limits)
{
    // Sizes written into an archive may lie either way: the budget counts
    // what they declare and what comes out.
    UnpackBudget budget(limits);
    auto reader = openArchive(source);
    if (!reader)
        return unexpected(reader.error());
    auto opened = SafeExtraction::FolderWriter::open(destination);
    if (!opened)
        return unexpected(Error(Kind::io,
            QStringLiteral("cannot open folder %1: %2").arg(destination, PrivateFiles::lastSystemError())));
    SafeExtraction::FolderWriter &writer = **opened;
    archive_entry *entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader->get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status < ARCHIVE_WARN)
            return unexpected(Error(Kind::archiveFailed, archiveError(reader->get(), "damaged archive")));
        auto components = checkedEntryPath(entry);
        if (!components)
            return unexpected(components.error());
        if (components->isEmpty())
            continue;
        if (auto admitted = budget.admit(entry, *components); !admitted)
            return admitted;
        QList<QByteArray> parts;
        parts.reserve(components->size());
        for (const QString &component : std::as_const(*components))
            parts.append(QFile::encodeName(component));
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        const timespec mtime { archive_entry_mtime(entry), archive_entry_mtime_nsec(entry) };
        const bool timed = archive_entry_mtime_is_set(entry);
        if (folder) {
            if (auto made = writer.folder(parts); !made)
                return unexpected(refusedBy(made.error()));
            if (timed)
                writer.noteFolderTime(parts, mtime);
            continue;
        }
        // A peer's copy of a viewer cache is dropped, unread.
        if (LocalCacheFiles::isLocalCache(components->constLast()))
            continue;
        const QByteArray name = parts.takeLast();
        auto parent = writer.folder(parts);
        if (!parent)
            return unexpected(refusedBy(parent.error()));
        auto file = writer.createFile(*parent, name, normalisedMode(false, archive_entry_perm(entry)), true);
        if (!file)
            return unexpected(refusedBy(file.error()));
        const qint64 size = archive_entry_size_is_set(entry) ? std::max<qint64>(0, archive_entry_size(entry)) : 0;
        auto done = writeFileData(reader->get(), *file, name, size, budget);
        if (done && timed) {
            const timespec times[2] = { { 0, UTIME_OMIT }, mtime };
            if (::futimens(*file, times) != 0)
                done = unexpected(refusedBy(SafeExtraction::systemError(name, "cannot set the time of")));
        }
        if (::close(*file) != 0 && done)
            done = unexpected(refusedBy(SafeExtraction::systemError(name, "cannot write")));
        if (!done)
            return done;
    }
    if (auto timed = writer.setFolderTimes(); !timed)
        return unexpected(refusedBy(timed.error()));
    return true;
}

// Moves what the folder `from` holds into the folder `into` (both open,
// neither closed here): a file takes its name's place, whatever is there
// (a link is replaced, never followed); a folder goes in whole where its name
// is free and is merged into a folder of that name, and a folder merged into
// keeps the time it was unpacked with. A folder's name taken by anything
// else (a link, a file) is refused.
Expected<bool, Error> moveInto(int from, int into, bool keepTime)
{
    const auto failed = [](const QString &what, const QByteArray &name) {
        return unexpected(Error(Kind::io, QStringLiteral("cannot %1 %2: %3")
                                              .arg(what, QFile::decodeName(name), PrivateFiles::lastSystemError())));
    };
    const int listed = ::dup(from);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return failed(QStringLiteral("read"), QByteArray("the unpacked folder"));
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    for (const QByteArray &name : std::as_const(names)) {
        struct stat unpacked { };
        if (::fstatat(from, name.constData(), &unpacked, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(QStringLiteral("read"), name);
        struct stat there { };
        const bool taken = ::fstatat(into, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
        if (S_ISDIR(unpacked.st_mode) && taken) {
            if (!S_ISDIR(there.st_mode))
                return unexpected(Error(Kind::unsafeEntry, QFile::decodeName(name)));
            const int inner = ::openat(from, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                return failed(QStringLiteral("read"), name);
            const int target = ::openat(into, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (target < 0) {
                ::close(inner);
                return unexpected(Error(Kind::unsafeEntry, QFile::decodeName(name)));
            }
            auto moved = moveInto(inner, target, true);
            ::close(inner);
            ::close(target);
            if (!moved)
                return moved;
            continue;
        }
        if (::renameat(from, name.constData(), into, name.constData()) != 0)
            return failed(QStringLiteral("write"), name);
    }
    if (keepTime) {
        struct stat own { };
        if (::fstat(from, &own) == 0) {
            const timespec times[2] = { { 0, UTIME_OMIT }, own.st_mtim };
            ::futimens(into, times);
        }
    }
    return true;
}

// Everything below the destination must be a real entry inside it.
Expected<bool, Error> verify(const QString &destination)
{
    const QString root = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    QDirIterator it(destination, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink())
            return unexpected(Error(Kind::unsafeEntry, info.fileName()));
        const QString standard = QDir::cleanPath(info.absoluteFilePath());
        if (standard != root && !standard.startsWith(root + QLatin1Char('/')))
            return unexpected(Error(Kind::unsafeEntry, info.fileName()));
    }
    return true;
}

} // namespace

Expected<PackResult, ItemPackagerError> pack(const QString &folder, const QString &archivePath)
{
    if (!QFileInfo(folder).isDir())
        return unexpected(Error(Kind::directoryNotFound, folder));
    auto entries = collect(folder);
    if (!entries)
        return unexpected(entries.error());

    ::unlink(QFile::encodeName(archivePath).constData());
    if (auto created = PrivateFiles::createFolders(QFileInfo(archivePath).absolutePath()); !created)
        return unexpected(Error(Kind::io, created.error()));
    const int fd = ::open(QFile::encodeName(archivePath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return unexpected(Error(
            Kind::archiveFailed, QStringLiteral("cannot open %1 for writing").arg(QFileInfo(archivePath).fileName())));
    Writer writer(archive_write_new());
    Expected<bool, Error> written = true;
    if (archive_write_add_filter_zstd(writer.get()) != ARCHIVE_OK)
        written = unexpected(Error(Kind::archiveFailed, QStringLiteral("cannot create compression stream")));
    else if (archive_write_set_format_pax_restricted(writer.get()) != ARCHIVE_OK
        || archive_write_open_fd(writer.get(), fd) != ARCHIVE_OK)
        written = unexpected(Error(Kind::archiveFailed, QStringLiteral("cannot create encode stream")));
    else
        written = writeEntries(writer.get(), *entries);
    if (archive_write_close(writer.get()) != ARCHIVE_OK && written)
        written = unexpected(Error(Kind::archiveFailed, archiveError(writer.get(), "cannot finish archive")));
    writer.reset();
    if (::close(fd) != 0 && written)
        written = unexpected(
            Error(Kind::io, QStringLiteral("cannot write %1: %2").arg(archivePath, PrivateFiles::lastSystemError())));
    if (!written)
        return unexpected(written.error());

    const QFileInfo info(archivePath);
    if (!info.exists())
        return unexpected(Error(Kind::io, QStringLiteral("cannot read %1").arg(archivePath)));
    const qint64 size = info.size();
    auto hash = fileHash(archivePath);
    if (!hash)
        return unexpected(hash.error());
    return PackResult { *hash, size };
}

namespace {

// A refusal for size names the archive and where it was going in the log:
// the caller's own line may only say that a payload failed.
Expected<bool, Error> reportedLimits(Expected<bool, Error> result, const ArchiveSource &source,
    const QString &destination, const UnpackLimits &limits)
{
    if (!result && result.error() == pastLimits(limits))
        Log::warning(QStringLiteral("Refused to unpack %1 into %2: it unpacks to more than %3 bytes or %4 entries")
                         .arg(source.name(), destination)
                         .arg(limits.maxBytes)
                         .arg(limits.maxEntries));
    return result;
}

// Unpacks into a folder beside an existing `destination`, made here and
// removed whole when an entry is refused, and only then moves what it holds
// into `destination`: the caller's files there are untouched by an archive
// that is refused, and the archive is read once.
Expected<bool, Error> unpackBeside(const ArchiveSource &source, const QString &destination, const UnpackLimits &limits)
{
    const QString canonical = QFileInfo(destination).canonicalFilePath();
    if (canonical.isEmpty())
        return unexpected(Error(Kind::io, QStringLiteral("cannot resolve folder %1").arg(destination)));
    const QFileInfo target(canonical);
    const QString beside = target.path() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".unpacking-")
        + QUuid::createUuid().toString(QUuid::Id128);
    if (::mkdir(QFile::encodeName(beside).constData(), 0700) != 0)
        return unexpected(Error(Kind::io, QStringLiteral("cannot create folder %1: %2").arg(beside, PrivateFiles::lastSystemError())));
    const auto removeBeside = qScopeGuard([&] { QDir(beside).removeRecursively(); });
    if (auto extracted = extract(source, beside, limits); !extracted)
        return extracted;
    const int from = ::open(QFile::encodeName(beside).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        return unexpected(Error(Kind::io, QStringLiteral("cannot open folder %1: %2").arg(beside, PrivateFiles::lastSystemError())));
    const int into = ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (into < 0) {
        ::close(from);
        return unexpected(Error(Kind::io, QStringLiteral("cannot open folder %1: %2").arg(destination, PrivateFiles::lastSystemError())));
    }
    auto moved = moveInto(from, into, false);
    ::close(from);
    ::close(into);
    return moved;
}

Expected<bool, Error> unpackChecked(const ArchiveSource &source, const QString &destination, const UnpackLimits &limits)
{
    // A destination made here is removed whole when an entry is refused
    // half way; one that exists already may hold the caller's files, so the
    // archive is unpacked beside it first.
    const bool created = !QFileInfo::exists(destination);
    if (!created) {
        auto unpacked = unpackBeside(source, destination, limits);
        // Links the destination held before are not written through, but they
        // would stay in what the caller takes for the archive's content.
        if (unpacked)
            unpacked = verify(destination);
        return reportedLimits(unpacked, source, destination, limits);
    }
    // The first folder this call makes on the way: what a refusal removes.
    QString firstMade = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    while (!QFileInfo::exists(QFileInfo(firstMade).path()))
        firstMade = QFileInfo(firstMade).path();
    if (!QDir().mkpath(destination))
        return unexpected(Error(Kind::io, QStringLiteral("cannot create folder %1").arg(destination)));
    const QString canonical = QFileInfo(destination).canonicalFilePath();
    if (canonical.isEmpty())
        return unexpected(Error(Kind::io, QStringLiteral("cannot resolve folder %1").arg(destination)));
    auto extracted = extract(source, canonical, limits);
    if (!extracted)
        QDir(firstMade).removeRecursively();
    return reportedLimits(extracted, source, destination, limits);
}

} // namespace

Expected<bool, ItemPackagerError> unpack(const QString &archivePath, const QString &destination,
    const std::optional<QString> &expectedHash, const UnpackLimits &limits)
{
    if (expectedHash) {
        auto actual = fileHash(archivePath);
        if (!actual)
            return unexpected(actual.error());
        if (*actual != *expectedHash)
            return unexpected(Error(Kind::hashMismatch, *expectedHash, *actual));
    }
    return unpackChecked(ArchiveSource { archivePath }, destination, limits);
}

Expected<bool, ItemPackagerError> unpackBytes(const QByteArray &archive, const QString &destination,
    const std::optional<QString> &expectedHash, const UnpackLimits &limits)
{
    if (expectedHash) {
        SHA256Digest::Stream digest;
        digest.add(archive.constData(), archive.size());
        const QString actual = SHA256Digest::hexString(digest.result());
        if (actual != *expectedHash)
            return unexpected(Error(Kind::hashMismatch, *expectedHash, actual));
    }
    return unpackChecked(ArchiveSource { QString(), &archive }, destination, limits);
}

Expected<QString, ItemPackagerError> fileHash(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unexpected(Error(Kind::io, QStringLiteral("cannot read %1: %2").arg(path, PrivateFiles::lastSystemError())));
    SHA256Digest::Stream digest;
    // No larger than the file (most archives are far smaller than a chunk),
    // and not cleared first: every byte used is read into it.
    struct stat info { };
    const qint64 fileSize = ::fstat(fd, &info) == 0 ? qint64(info.st_size) : hashChunk;
    const auto bufferSize = static_cast<size_t>(std::clamp<qint64>(fileSize + 1, 4096, hashChunk));
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), bufferSize);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString reason = PrivateFiles::lastSystemError();
            ::close(fd);
            return unexpected(Error(Kind::io, QStringLiteral("cannot read %1: %2").arg(path, reason)));
        }
        digest.add(buffer.get(), got);
    }
    ::close(fd);
    return SHA256Digest::hexString(digest.result());
}

} // namespace ItemPackager
