// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupArchive.h"
#include "BackupZip.h"
#include "StoredZipWriter.h"

#include "Pellorin/library/disk/LibraryFileOps.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PausePoint.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using BackupZip::readFailure;

namespace {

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
        // `entryPrefix` ends in "/", so "Archiv/" and a folder "a" give the entry "Archiv/a"
        // without a slash, and the recursion gets "Archiv/a/" as its prefix.
        const QString path = entryPrefix + entry.name;
        collected.entries.append({path, entry.path, entry.isFolder});
        // A folder that happens to be named "meta.json" is walked like any other and does not
        // raise the item count.
        if (entry.isFolder)
            walk(entry.path, path + QLatin1Char('/'), collected);
        else if (entry.name == QLatin1String("meta.json"))
            ++collected.itemCount;
    }
}

// --- Writing ---

// Adds one file or folder; a file that is no longer a plain one (a link or
// a pipe put there since it was listed) is left out with a warning. One that
// is gone sets `vanished` and is left out.
Expected<bool, QString> addEntry(StoredZipWriter &writer, const QString &name, const QString &source, bool isFolder,
                                 bool *vanished = nullptr)
{
    const QByteArray native = QFile::encodeName(source);
    if (isFolder) {
        struct stat info {};
        // Asks about the name itself without following a link, and takes the modification time the
        // archive stores for the folder.
        if (::lstat(native.constData(), &info) != 0) {
            // Only a caller that passes `vanished` accepts a missing source, here and for files
            // below. The manifest is added without it, so a manifest file that is gone fails the
            // backup.
            if (errno == ENOENT && vanished) {
                *vanished = true;
                return true;
            }
            return unexpected(readFailure(source, errno));
        }
        // Entry paths carry no trailing slash; ZIP tells a folder from an empty file by it, so it
        // is put on here.
        return writer.addFolder((name + QLatin1Char('/')).toUtf8(), info.st_mtime);
    }
    // Not blocking: opening a pipe would otherwise wait for a writer forever.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && vanished) {
            *vanished = true;
            return true;
        }
        // With O_NOFOLLOW a link as the last part of the path makes open fail with ELOOP. Links
        // further up the path are still followed.
        if (errno == ELOOP) {
            Log::warning(QStringLiteral("Backup: left out the symbolic link %1").arg(source));
            return true;
        }
        return unexpected(readFailure(source, errno));
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    // Type, size and time come from the open descriptor, not from the path: they describe the very
    // file that is read below, even if another one takes its name meanwhile.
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

} // namespace

BackupArchive::Collected BackupArchive::collect(const QString &libraryRoot)
{
    Collected collected;
    for (const QString &folder : {QStringLiteral("Archiv"), QStringLiteral("Collections")}) {
        const QString path = libraryRoot + QLatin1Char('/') + folder;
        if (LibraryFileOps::isFolder(path))
            walk(path, folder + QLatin1Char('/'), collected);
    }
    // The sort key is worked out once per entry, as normalizing inside the comparison would repeat
    // it for every pair compared.
    QList<std::pair<QByteArray, Entry>> keyed;
    keyed.reserve(collected.entries.size());
    for (Entry &entry : collected.entries)
        keyed.append({entry.path.normalized(QString::NormalizationForm_C).toUtf8(), std::move(entry)});
    // A folder's path is a prefix of the paths below it and so sorts before them, which write()
    // needs to notice a removed folder before its contents. They need not follow directly:
    // "Archiv/a-b" sorts between "Archiv/a" and "Archiv/a/x", since "-" is a lower byte than "/".
    // Entries with equal keys keep the order of the walk.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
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
    // O_EXCL refuses a name that already exists, so the clean-up below can only remove a file this
    // call has made.
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd < 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot create %1: %2").arg(temporary, QString::fromLocal8Bit(strerror(errno)))));
    bool closed = false;
    bool moved = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!closed)
            ::close(fd);
        if (!moved)
            ::unlink(QFile::encodeName(temporary).constData());
    });

    StoredZipWriter writer(fd, target);
    // Holds the first failure: the loop ends on it and each later step is skipped, so the one
    // check after finish() reports it and the clean-up removes the temporary file.
    Expected<bool, QString> added = true;
    const qint64 total = entries.size();
    // Folders found gone: what was listed below them is gone too.
    QStringList goneFolders;
    qint64 recordsGone = 0;
    for (qint64 i = 0; added && i < total; ++i) {
        // With 60 entries this reports 0, 25 and 50; the closing (60, 60) comes only after the
        // file has its final name, so a failed export does not report completion.
        if (i % 25 == 0 && progress)
            progress(i, total);
        const Entry &entry = entries.at(i);
        // Uses the same test for a record as the walk did when it counted them, so the number
        // taken off the manifest matches what was counted there.
        const auto leaveOut = [&] {
            if (leftOut)
                leftOut->append(entry.path);
            if (!entry.isFolder && entry.path.endsWith(QLatin1String("/meta.json")))
                ++recordsGone;
        };
        // The stored folders end in "/", so a missing "Archiv/a" takes "Archiv/a/x" with it but
        // not "Archiv/ab". All of them are compared because entries of other folders can sort in
        // between.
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
        // `manifest` is a copy, so the caller's count stays as it was. With 10 items counted and 2
        // records gone it says 8.
        manifest.itemCount -= recordsGone;
        if (auto written = writeFileAtomically(manifestFile, manifest.encode()); !written)
            added = unexpected(written.error());
    }
    if (added)
        added = addEntry(writer, BackupManifest::fileName(), manifestFile, false);
    if (added)
        added = writer.finish();
    if (!added)
        return unexpected(BackupError::file(added.error()));
    // On the drive before it takes the name: a power cut must not leave a short backup there.
    if (::fsync(fd) != 0)
        return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    // Set before the call: a descriptor must not be closed twice even when close reports an error,
    // as its number may already belong to a file another thread has opened.
    closed = true;
    if (::close(fd) != 0)
        return unexpected(BackupError::file(QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return unexpected(BackupError::file(
            QStringLiteral("cannot move %1 into place: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))));
    moved = true;
    // The new name is a change to the folder, which the fsync of the file does not cover.
    flushFolder(QFileInfo(target).absolutePath());
    if (progress)
        progress(total, total);
    return true;
}

Expected<bool, QString> BackupArchive::saveCopy(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    const QByteArray partName = QFile::encodeName(part);
    // Reads errno when called, so nothing that may change it can come between the failed call and
    // this one. The guards' close and unlink run only after the returned message is built.
    const auto systemError = [](const QString &what, const QString &path) {
        return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(strerror(errno)));
    };
    // Opened before the .part is touched, so an unreadable source creates and truncates nothing.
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
        // One write may take less than it is given: if 4096 of 1048576 bytes go through, the next
        // round starts at offset 4096 with the remaining 1044480.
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
    const int closing = ::close(out);
    // Tells the clean-up that the descriptor is gone, whether or not close succeeded; the .part
    // itself is still removed on failure.
    out = -1;
    if (closing != 0)
        return unexpected(systemError(QStringLiteral("cannot write"), part));
    PausePoint::reach("backup-save-part-flushed");
    if (::rename(partName.constData(), QFile::encodeName(target).constData()) != 0)
        return unexpected(systemError(QStringLiteral("cannot move into place"), target));
    moved = true;
    PausePoint::reach("backup-save-renamed");
    // Only a warning: the copy already stands under its final name, and the earlier file can no
    // longer be brought back.
    if (!flushFolder(QFileInfo(target).absolutePath()).isEmpty())
        Log::warning(QStringLiteral("Backup: could not flush the folder of ") + target);
    return true;
}
