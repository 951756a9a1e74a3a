// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

// Writes the whole content to a temporary sibling, then moves it into place,
// so a reader sees either the old file or the new one, never a torn write.
// The error names the file. `permissions`, when given, is applied before the move.
Expected<bool, QString> writeFileAtomically(const QString &path, const QByteArray &content,
                                            std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The same for many files at a time, their flushes to disk side by side:
// `stageFile` writes the content beside its target under a hidden temporary
// name (flushed only when asked); `commitStagedFiles` moves each staged file over its
// target once its content is on disk (a new file either way: a target with
// other hard links keeps their content), then flushes each folder the moves
// went into once. A crash leaves each target whole, as it was or as staged.
// The errors name the files; an empty one means done.
// Writes all of `content` to an open descriptor, going on after
// interruptions and short writes; 0, or the errno of the failure.
int writeAll(int descriptor, const QByteArray &content);

// Creates `temporary` anew (never through a link, never over an existing
// file), writes the whole content, flushes it to disk when asked, then moves
// it over `path`: a reader sees the old file or the new one, and a link at
// `path` is replaced, never followed. On failure the temporary is removed.
// The error names `path`.
Expected<bool, QString> writeThenRename(const QString &path, const QString &temporary, const QByteArray &content,
                                        int mode, bool flushToDisk);
// The first half of that: `temporary` made and written (flushed when asked),
// left in place for the caller to move.
Expected<bool, QString> writeNewFile(const QString &path, const QString &temporary, const QByteArray &content,
                                     int mode, bool flushToDisk);

// Content handed over piece by piece: calls `take` with each piece in order
// and says whether every piece was taken (it stops at the first refused).
// A long text is so written without being put together in memory first.
using ContentPieces = std::function<bool(const std::function<bool(QByteArrayView)> &take)>;
// writeNewFile for such content, gathered into blocks of a mebibyte so that
// many small pieces are not written one call each.
Expected<bool, QString> writeNewFileInPieces(const QString &path, const QString &temporary,
                                             const ContentPieces &content, int mode, bool flushToDisk);

// `flushToDisk`: the staged content goes to disk as it is written, so that
// callers staging many files side by side wait for the disk there and the
// commit only moves them.
struct StagedFile {
    QString path;
    QString staged;
    bool flushed = false;
};
Expected<StagedFile, QString> stageFile(const QString &path, const QByteArray &content, bool flushToDisk = false);
Expected<StagedFile, QString> stageFileInPieces(const QString &path, const ContentPieces &content,
                                                bool flushToDisk = false);
QStringList commitStagedFiles(const QList<StagedFile> &files);
// The first part of that: each staged file moved over its target once its
// content is on disk, the folders not flushed yet. Callers moving many
// batches flush the folders of all once (`foldersOfMoves`, `flushEach`);
// until then a crash may leave a target as it was, never torn.
QStringList moveStagedFiles(const QList<StagedFile> &files);
// A name `stageFile` gives ("." + name + "." + 32 hex digits + ".staged"):
// what a crash between staging and commit leaves behind.
bool isStagedFileName(const QString &name);
// Flushes the entries of one folder (names made, moved or removed) to disk.
QString flushFolder(const QString &folder);

// A file descriptor, closed when the last holder lets it go.
class HeldDescriptor {
public:
    explicit HeldDescriptor(int descriptor);
    ~HeldDescriptor();
    HeldDescriptor(const HeldDescriptor &) = delete;
    HeldDescriptor &operator=(const HeldDescriptor &) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

struct FlushTarget {
    QString path;
    bool folder = false;
    // The file as it was written, when still open: flushed through it,
    // neither looked up nor opened again.
    std::shared_ptr<const HeldDescriptor> open;
};

// writeNewFile that leaves the new file open for its flush: a target for
// `flushEach` holding the descriptor that wrote it. While many such files
// wait for their flush at once, a new one is closed at once and flushed
// by its path, so that waiting files never use up the program's
// descriptors. Nothing is flushed here.
Expected<FlushTarget, QString> writeNewFileToFlush(const QString &path, const QString &temporary,
                                                   const QByteArray &content, int mode);
Expected<FlushTarget, QString> writeNewFileInPiecesToFlush(const QString &path, const QString &temporary,
                                                           const ContentPieces &content, int mode);
// How many descriptors files waiting for their flush may hold at once.
constexpr int maxDescriptorsHeldForFlush = 256;
// The folders that the staged files without an error (by `moveStagedFiles`'
// errors) went into, each once.
QList<FlushTarget> foldersOfMoves(const QList<StagedFile> &files, const QStringList &errors);
// Who else may write where the targets lie.
enum class FlushTrust {
    // Only this program: each target is what the caller made, and one that
    // cannot be opened is an error.
    ownFiles,
    // Anyone who can write the folder (a shared sync folder), who may have
    // put something else there since: no link is followed, a file target
    // where no regular file is any more (gone, a link, a FIFO) and a folder
    // that cannot be opened are passed over; what is there and fails to
    // flush is an error.
    othersWrite,
};
// Flushes each file's content or folder's entries to disk, side by side on
// `pool` (a shared one when none is given) and on the calling thread: the
// disk serves many waiting flushes at once, and no other program's writes
// are waited for. One error text per target, in order, empty when done (or
// passed over).
QStringList flushEach(const QList<FlushTarget> &targets, FlushTrust trust = FlushTrust::ownFiles,
                      QThreadPool *pool = nullptr);

// Reads a whole file, refusing anything larger than `maxBytes`.
Expected<QByteArray, QString> readWholeFile(const QString &path, qint64 maxBytes = 64 * 1024 * 1024);

// Moves a file that could not be used out of the way, beside itself, as
// `path` + `suffix` ("capture-queue.json.bad"), or, when that name is taken by an
// earlier one, with ".2", ".3", … appended: an earlier file kept for a look by hand
// is never replaced. Returns the new path.
Expected<QString, QString> setFileAside(const QString &path, const QString &suffix);
