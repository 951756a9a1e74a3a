// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ctime>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

// The one rule by which an archive from outside (a backup ZIP, a peer's item
// package) is unpacked, whatever its format: every entry's name is checked
// piece by piece, no path is used twice nor a file's path as a folder, the
// entries and the bytes they declare or write stay under the caller's
// limits, and every folder is opened from its parent without following a
// link, so nothing lands outside the destination. The format's reader stays
// with its caller, which also picks the limits and its own words for a
// refusal. Files are written by descriptor; nothing here keeps state between
// unpackings.
namespace SafeExtraction {

// Why an entry, or the archive at it, was refused.
struct Refusal {
    enum class Kind {
        unsafeEntry,  // a name that could leave the destination, or no plain file or folder
        pastLimits,   // more entries or bytes than the caller allows
        pastDeclared, // an entry that writes more than its header declares
        io,           // the disk failed
    };
    Kind kind = Kind::io;
    QString entry;   // the entry's name as the archive gives it, or the piece refused
    QString message; // io: what failed and the system's reason

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// The pieces of an entry's path below the destination, or nothing when the
// path is empty, absolute, holds a NUL or a ".." piece. "." and empty
// pieces are dropped: no pieces left is the archive's own top.
std::optional<QStringList> entryPieces(const QString &path);

// Plain files and folders only (`type` in the S_IFMT bits; 0 when the
// archive does not say, which counts as plain): a link could lead out of
// the destination, and devices, FIFOs and sockets are no content.
bool isPlainType(mode_t type);

// The paths one unpacking has seen: a second entry of one path is refused,
// and so is a path that is a file for one entry and a folder (or a folder
// above an entry) for another, in either order.
class NameLedger
{
public:
    // Nothing when the entry at `pieces` (named `name` in the archive) is
    // clear; else the name of the entry to blame: the file whose path is
    // used as a folder, or this second entry of one path.
    std::optional<QString> admit(const QStringList &pieces, bool isFolder, const QString &name);

private:
    QSet<QString> m_seen;
    QHash<QString, QString> m_files; // path -> the entry's name
    QSet<QString> m_folders;         // folder entries and every folder above an entry
};

// What one unpacking may write at most.
struct Limits {
    qint64 maxBytes = 0;
    qint64 maxEntries = 0;
};

// What an archive's entries add up to. Every entry counts once; a file
// counts the most of the size its header declares, the furthest byte its
// data reaches and the bytes it decodes: a hole, leading or trailing, takes
// no room in the archive but becomes a file every later reader (a backup, a
// mirror, a hash) reads in full. Data past a declared size is refused
// outright: the reader would otherwise trust a header that lies.
class Budget
{
public:
    enum class Verdict { fits, tooManyEntries, tooManyBytes, pastDeclared };

    explicit Budget(Limits limits);

    // A new entry; `declaredSize` nothing when its header gives none (folders: 0).
    Verdict admit(std::optional<qint64> declaredSize);
    // One block of the current entry's data: `length` bytes at `offset`.
    Verdict add(qint64 offset, qint64 length);
    const Limits &limits() const { return m_limits; }

private:
    qint64 current() const;
    Verdict check() const;

    const Limits m_limits;
    qint64 m_entries = 0;
    qint64 m_settled = 0; // entries done
    std::optional<qint64> m_declared; // the current entry's
    qint64 m_reach = 0;
    qint64 m_decoded = 0;
};

// Writes entries below one folder held open, never by path from the top:
// each folder is opened from its parent without following a link, and each
// file is made anew without following one. A link already in the
// destination, or one swapped in while unpacking, is never written through.
// The folders of the current entry's path stay open for the next entry,
// which (entries mostly come sorted) shares most of them.
class FolderWriter
{
public:
    // The writer for the existing folder `destination`.
    static Expected<std::unique_ptr<FolderWriter>, Refusal> open(const QString &destination);
    ~FolderWriter();
    FolderWriter(const FolderWriter &) = delete;
    FolderWriter &operator=(const FolderWriter &) = delete;

    // The destination, held open as long as the writer lives.
    int root() const { return m_root; }
    // The folder at `parts` below the root, made when missing.
    Expected<int, Refusal> folder(const QList<QByteArray> &parts);
    // A new file `name` in `folder`, the caller's to close. With
    // `replaceFile` a file of that name goes first (never a folder, never
    // what a link there points to); without it an existing name is refused.
    Expected<int, Refusal> createFile(int folder, const QByteArray &name, mode_t mode, bool replaceFile);

    void noteFolderTime(const QList<QByteArray> &parts, const timespec &mtime);
    // Folder times go last: writing into a folder moves its time.
    Expected<bool, Refusal> setFolderTimes();

private:
    explicit FolderWriter(int root);
    void closeFrom(qsizetype depth);

    struct Open {
        QByteArray name;
        int fd = -1;
    };
    const int m_root;
    std::vector<Open> m_chain;
    std::vector<std::pair<QList<QByteArray>, timespec>> m_folderTimes;
};

// A new file at `parts` (its folders, then its name) below the folder held
// by `root`, from any thread: each folder is opened from its parent without
// following a link and none is made; an existing name is refused. The
// caller closes the descriptor.
Expected<int, Refusal> createFileBeneath(int root, const QList<QByteArray> &parts, mode_t mode);

// Writes `length` bytes at `offset` of `fd` (an archive may leave holes);
// `name` is the entry's, for the refusal.
Expected<bool, Refusal> writeAt(int fd, const char *data, qint64 length, qint64 offset, const QByteArray &name);

// A refusal of the disk's: "<what> <name>: <the system's reason>" from errno.
Refusal systemError(const QByteArray &name, const char *what);

} // namespace SafeExtraction
