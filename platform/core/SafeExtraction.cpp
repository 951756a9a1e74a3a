// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SafeExtraction.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeExtraction {

// Reduces an archive path to its names: "a//./b/" gives "a" and "b". Any ".." is refused, even in
// "a/../b", which would stay inside. A path such as "./" succeeds with an empty list, meaning the
// destination itself, so callers must allow for no pieces. A NUL is refused because system calls
// would read the name only up to it.
std::optional<QStringList> entryPieces(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(u'\0')))
        return std::nullopt;
    QStringList pieces;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            return std::nullopt;
        if (piece != QLatin1String("."))
            pieces.append(piece);
    }
    return pieces;
}

bool isPlainType(mode_t type)
{
    // Takes the type bits alone, not a full mode with permissions. Links, devices, pipes and
    // sockets fail; type bits of zero pass.
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Returns nothing when the entry is accepted, otherwise the name to report. A path may appear
// once, and cannot be both file and folder in either order: after a file "a", "a/b" is refused
// with the name recorded for "a"; after "a/b", a file "a" is refused with its own name. A folder
// entry "a" after "a/b" is accepted, since it was only implied before.
std::optional<QString> NameLedger::admit(const QStringList &pieces, bool isFolder, const QString &name)
{
    const QString path = pieces.join(QLatin1Char('/'));
    if (m_seen.contains(path))
        return name;
    // Every folder above it: the path up to each "/" (pieces hold none).
    for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1)) {
        const QString above = path.left(at);
        if (const auto file = m_files.constFind(above); file != m_files.cend())
            return *file;
        m_folders.insert(above);
    }
    if (!isFolder && m_folders.contains(path))
        return name;
    m_seen.insert(path);
    if (isFolder)
        m_folders.insert(path);
    else
        m_files.insert(path, name);
    return std::nullopt;
}

Budget::Budget(Limits limits) : m_limits(limits) {}

Budget::Verdict Budget::admit(std::optional<qint64> declaredSize)
{
    // The previous entry's cost must be added before the fields it is computed from are reset
    // below.
    m_settled += current();
    // A negative declared size counts as zero, so it cannot lower the total.
    m_declared = declaredSize ? std::optional<qint64>(std::max<qint64>(0, *declaredSize)) : std::nullopt;
    m_reach = m_decoded = 0;
    if (++m_entries > m_limits.maxEntries)
        return Verdict::tooManyEntries;
    return check();
}

Budget::Verdict Budget::add(qint64 offset, qint64 length)
{
    // The length is checked first so that the subtraction cannot go negative, and the sum offset +
    // length is not formed until it is known to fit.
    if (offset < 0 || length < 0 || length > m_limits.maxBytes || offset > m_limits.maxBytes - length)
        return Verdict::tooManyBytes;
    // Reach and decoded bytes catch different things: 10 bytes at offset 90 reach 100 but decode
    // 10, while writing the same 10 bytes twice reaches 10 but decodes 20.
    m_reach = std::max(m_reach, offset + length);
    m_decoded += length;
    if (m_declared && (m_reach > *m_declared || m_decoded > *m_declared))
        return Verdict::pastDeclared;
    return check();
}

qint64 Budget::current() const
{
    // The entry is charged the largest of the three figures, so a declared size counts in full
    // before any data comes.
    return std::max({m_declared.value_or(0), m_reach, m_decoded});
}

Budget::Verdict Budget::check() const
{
    // Compares with what the settled entries leave, which avoids adding two large numbers.
    if (current() > m_limits.maxBytes - m_settled)
        return Verdict::tooManyBytes;
    return Verdict::fits;
}

Refusal systemError(const QByteArray &name, const char *what)
{
    // errno is read before anything else here can change it; callers likewise must come here
    // straight after the failed call.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return Refusal{Refusal::Kind::io, QFile::decodeName(name),
                   QStringLiteral("%1 %2: %3").arg(QLatin1String(what), QFile::decodeName(name), reason)};
}

namespace {

Refusal unsafe(const QByteArray &piece)
{
    return Refusal{Refusal::Kind::unsafeEntry, QFile::decodeName(piece), QString()};
}

// Opens the folder `name` in `parent` without following a link; a name
// something else took (a link, a file) is refused as unsafe.
Expected<int, Refusal> openFolderIn(int parent, const QByteArray &name)
{
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    // With these flags, ELOOP or ENOTDIR means the name exists but is no real folder; other errors
    // are reported as plain I/O failures.
    if (errno == ELOOP || errno == ENOTDIR)
        return unexpected(unsafe(name));
    return unexpected(systemError(name, "cannot open folder"));
}

} // namespace

Expected<std::unique_ptr<FolderWriter>, Refusal> FolderWriter::open(const QString &destination)
{
    const QByteArray native = QFile::encodeName(destination);
    // Links are followed here, unlike below: the destination may itself be a link to a folder.
    const int root = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return unexpected(systemError(native, "cannot open folder"));
    return std::unique_ptr<FolderWriter>(new FolderWriter(root));
}

FolderWriter::FolderWriter(int root) : m_root(root) {}

FolderWriter::~FolderWriter()
{
    closeFrom(0);
    ::close(m_root);
}

// Keeps the last path open as a chain of descriptors and reuses the common start: after a/b/c,
// asking for a/d closes c and b, keeps a and opens d. The descriptor returned stays the writer's,
// must not be closed by the caller, and may be closed by the next call for another path.
Expected<int, Refusal> FolderWriter::folder(const QList<QByteArray> &parts)
{
    qsizetype shared = 0;
    while (shared < qsizetype(m_chain.size()) && shared < parts.size() && m_chain[shared].name == parts[shared])
        ++shared;
    closeFrom(shared);
    for (qsizetype i = shared; i < parts.size(); ++i) {
        const int parent = i == 0 ? m_root : m_chain.back().fd;
        // An existing name is accepted for now; opening it next decides whether it really is a
        // folder.
        if (::mkdirat(parent, parts[i].constData(), 0755) != 0 && errno != EEXIST)
            return unexpected(systemError(parts[i], "cannot create folder"));
        auto opened = openFolderIn(parent, parts[i]);
        if (!opened)
            return unexpected(opened.error());
        // Each folder joins the chain as soon as it is open, so a failure further down leaves
        // nothing unowned.
        m_chain.push_back({parts[i], *opened});
    }
    return parts.isEmpty() ? m_root : m_chain.back().fd;
}

Expected<int, Refusal> FolderWriter::createFile(int folder, const QByteArray &name, mode_t mode, bool replaceFile)
{
    // O_EXCL makes the call fail on any existing name, links included, so existing data is never
    // written through. Replacing therefore removes the name and creates a new file. The caller
    // owns the descriptor.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(folder, name.constData(), flags, mode);
    // Without AT_REMOVEDIR, unlinkat() does not remove a folder, so a folder in the way remains
    // and the call fails.
    if (fd < 0 && errno == EEXIST && replaceFile && ::unlinkat(folder, name.constData(), 0) == 0)
        fd = ::openat(folder, name.constData(), flags, mode);
    if (fd < 0)
        return unexpected(systemError(name, "cannot create file"));
    return fd;
}

// Only recorded here, because creating entries in a folder changes its modification time.
// setFolderTimes() belongs after the last file has been written.
void FolderWriter::noteFolderTime(const QList<QByteArray> &parts, const timespec &mtime)
{
    m_folderTimes.push_back({parts, mtime});
}

Expected<bool, Refusal> FolderWriter::setFolderTimes()
{
    for (const auto &[parts, mtime] : m_folderTimes) {
        auto fd = folder(parts);
        if (!fd)
            return unexpected(fd.error());
        // UTIME_OMIT leaves the access time as it is.
        const timespec times[2] = {{0, UTIME_OMIT}, mtime};
        if (::futimens(*fd, times) != 0)
            return unexpected(systemError(parts.isEmpty() ? QByteArray() : parts.last(), "cannot set the time of"));
    }
    return true;
}

void FolderWriter::closeFrom(qsizetype depth)
{
    while (qsizetype(m_chain.size()) > depth) {
        ::close(m_chain.back().fd);
        m_chain.pop_back();
    }
}

// Unlike FolderWriter, this creates no folders: a missing one is an error. `root` stays open and
// the caller's, while the returned descriptor passes to the caller.
Expected<int, Refusal> createFileBeneath(int root, const QList<QByteArray> &parts, mode_t mode)
{
    if (parts.isEmpty())
        return unexpected(unsafe(QByteArray()));
    int folder = root;
    const auto closeFolder = [&] {
        if (folder != root)
            ::close(folder);
    };
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        auto opened = openFolderIn(folder, parts[i]);
        // The parent can go as soon as the child has been tried; a failure is already stored in
        // `opened`, so close() cannot disturb its errno.
        closeFolder();
        if (!opened)
            return unexpected(opened.error());
        folder = *opened;
    }
    const int fd = ::openat(folder, parts.last().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // The result is built before the folder is closed, for the same reason.
    Expected<int, Refusal> made = fd >= 0 ? Expected<int, Refusal>(fd)
                                          : Expected<int, Refusal>(unexpected(systemError(parts.last(), "cannot create file")));
    closeFolder();
    return made;
}

Expected<bool, Refusal> writeAt(int fd, const char *data, qint64 length, qint64 offset, const QByteArray &name)
{
    for (qint64 done = 0; done < length;) {
        // pwrite() may take fewer bytes than asked, so the loop advances data and offset together
        // by what was written. The descriptor's own position is not used.
        const ssize_t put = ::pwrite(fd, data + done, size_t(length - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // A result of zero counts as failure too, since retrying without progress could loop for
        // ever.
        if (put <= 0)
            return unexpected(systemError(name, "cannot write"));
        done += put;
    }
    return true;
}

} // namespace SafeExtraction
