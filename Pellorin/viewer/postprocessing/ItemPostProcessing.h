// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/model/SnapshotType.h"
#include "platform/core/Expected.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class Item;
class MarkdownConversionRecord;
class Snapshot;
class UndoRedoStack;

struct ItemPostProcessingError {
    enum Kind {
        noSavedContent,
        unreadableSnapshot,
        failed, // a step's own error, passed on as its text
    };
    Kind kind = failed;
    QString detail;

    QString message() const;
    static ItemPostProcessingError because(const QString &text) { return {failed, text}; }
};

// Rewriting the folders of stored items: removing their images, adding a
// Markdown version, converting them to Markdown only (with its undo record),
// and the steps these share. The stored rows, meta.json, the search index and
// sync follow each change. Main thread only. Nothing here follows a link in
// an item folder: links are moved or removed as links.
namespace ItemPostProcessing {

using Items = QList<std::shared_ptr<Item>>;
template<typename T>
using Result = Expected<T, ItemPostProcessingError>;

inline constexpr const char *htmlTrashKind = "html";
inline constexpr const char *markdownTrashKind = "md";

// Not marked deleted and still in a store context.
bool isLive(const Item &item);

// The page text of a saved HTML file, a compressed page expanded; a
// compressed page that does not expand is `unreadableSnapshot`.
Result<QString> readSavedHTML(const QString &file);
void refreshSnapshotRecord(Item &item, SnapshotType type, const QString &text);
// Deletes the direct sub-folders named "…_files" (never "assets").
void removeImageFolders(const QString &itemFolder);
QCoro::Task<Result<QString>> writeMarkdownVersion(std::shared_ptr<Item> item, QString itemFolder, QString htmlFile);
QStringList htmlFilesForTrash(const QString &itemFolder, const QString &markdown);
// "<kind>-<uuid>_<seconds>-<8 characters>"; the uuid must be canonical.
Result<QString> trashFolderName(const QString &kind, const QString &uuid, const QDateTime &now);
// Moves the existing files into a new folder of the library trash; returns it.
Result<QString> moveFilesToLibraryTrash(const QStringList &files, const QString &uuid, const QString &kind);
// Moves every entry of a trash folder back into `destination`, then removes
// the trash folder. Whatever sits at a target already goes to the library
// trash first, never deleted.
Result<bool> restoreTrashFolder(const QString &trashFolder, const QString &destination);
void removeSnapshotRecords(Item &item, SnapshotType type);
void attachSnapshotRecord(const std::shared_ptr<Snapshot> &snapshot, const std::shared_ptr<Item> &item);
qint64 folderByteSize(const QString &folder);
// Size, date, meta.json, store save, index (with `text`), sync.
Result<bool> commitItemChange(Item &item, const QString &itemFolder, const std::optional<QString> &text);

Result<bool> stripImagesFromItem(const std::shared_ptr<Item> &item);
// What a removal of images cut short left in `folder`: its unfinished new
// pages go, and each old page kept under a second name goes back in place
// unless meta.json already describes the new one. Any thread. Returns the
// number of files dealt with.
int recoverInterruptedImageRemoval(const QString &folder);
QCoro::Task<Result<bool>> saveMarkdownVersion(std::shared_ptr<Item> item);
QCoro::Task<Result<std::shared_ptr<MarkdownConversionRecord>>> convertToMarkdownOnly(std::shared_ptr<Item> item);

// The batch forms: live items one at a time, stopping at the first failure,
// whose text they return for the item list's alert. `onItemDone` hears how
// many of the items are behind them, after each one.
using BatchProgress = std::function<void(int done)>;
std::optional<QString> removeImagesFromItems(const Items &items);
QCoro::Task<std::optional<QString>> saveMarkdownVersionForItems(Items items, BatchProgress onItemDone = {});
// Each conversion goes onto `stack` as an undo entry of its own.
QCoro::Task<std::optional<QString>> convertItemsToMarkdownOnly(Items items, UndoRedoStack *stack,
                                                                BatchProgress onItemDone = {});

QString markdownConversionConfirmation(const Items &items);
QString removeImagesConfirmation(const Items &items);

} // namespace ItemPostProcessing
