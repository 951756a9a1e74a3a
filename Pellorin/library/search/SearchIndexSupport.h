// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "searchindex/IndexEntry.h"
#include "searchindex/SearchIndexManager.h"
#include "platform/core/Expected.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class FileStructureManager;
class Item;
struct ItemFolderKey;

// The application's side of the search index: turns stored items into index
// entries, finds and flattens the text of their saved pages, and feeds the
// index one item at a time or in batches. Nothing here reports a failure to
// its caller: failures are logged (or skipped in a batch's item-by-item pass).
namespace SearchIndexSupport {

// Opens the library's index file. A file that is no database or is damaged
// is set aside as search.db.bad (".bad.2" and on when one is kept already) with
// a log line, and a fresh, empty index is opened in its place: the library load
// indexes every item again when it finds the index empty. The error is that of
// an open that still fails.
Expected<bool, QString> openIndex(const QString &databasePath);
Expected<bool, QString> openIndex(const QString &databasePath, Corlith::SearchIndexManager &searchIndex);

// One piece of index work for `apply`.
struct BatchOp {
    enum class Kind { index, metadata, remove };

    // Index the item with this content.
    static BatchOp index(Corlith::IndexEntry entry, Corlith::SearchContent content);
    // Update the item's searchable metadata; when the index does not hold the
    // item yet, ask `contentProvider` for its content (only then) and index it.
    static BatchOp metadata(Corlith::IndexEntry entry, std::function<Corlith::SearchContent()> contentProvider);
    static BatchOp remove(QString itemUuid);

    Kind kind = Kind::index;
    Corlith::IndexEntry entry;
    Corlith::SearchContent content;
    std::function<Corlith::SearchContent()> contentProvider;
    QString itemUuid;
};

// The operation that indexes the item with the text of its folder, as
// index() does; read in the item's store context.
BatchOp indexOperation(const Item &item, FileStructureManager &layout);
// The same for an item whose entry and folder key were read already: runs on
// any thread.
BatchOp indexOperation(Corlith::IndexEntry entry, const ItemFolderKey &key, FileStructureManager &layout);

// Reads the item's properties, so call it where the item's store context may
// be used; the entry is a plain copy that may go to any thread.
Corlith::IndexEntry makeIndexEntry(const Item &item);

// Saved HTML as one line of the words a reader sees (PageText::visibleText:
// no attribute values, scripts, styles, templates or comments; a frame's
// srcdoc read as its own document). The input is cut to 2,000,000
// characters, the output stops at about 500,000 bytes.
QString plainText(const std::optional<QString> &html);
// The same from the page's UTF-8 bytes.
QString plainTextUtf8(const QByteArray &html);
// Whether every character reference in `text` (a page's text outside its
// tags) is one plainText reads as the character the parser reads it as, so
// that the text reads the same written as it came or as the serializer
// writes it.
bool plainTextReadsReferencesAsTheParser(QByteArrayView text);

// The text of an item folder's page file (a self-extracting compressed page
// expanded to the page it carries), else of its snapshot.md; else nothing.
std::optional<QString> readIndexableText(const QString &itemFolder);

// Indexes the item now, on this thread, with `text` (plain text already) or
// else with the text found in its folder; an item without folder or text is
// indexed with an empty body.
void index(const Item &item, const std::optional<QString> &text = std::nullopt);
void index(const Item &item, const std::optional<QString> &text, Corlith::SearchIndexManager &searchIndex,
           FileStructureManager &layout);

// Builds the entry here, then reads, flattens and indexes on the thread pool.
// Without a library root nothing is indexed.
void indexInBackground(const Item &item);
void indexInBackground(const Item &item, Corlith::SearchIndexManager &searchIndex, FileStructureManager &layout);

// Runs the operations in one transaction; when that fails, rolls it back and
// runs them again one by one without a transaction, skipping those that fail.
void apply(const QList<BatchOp> &operations);
void apply(const QList<BatchOp> &operations, Corlith::SearchIndexManager &searchIndex);

// The first `characters` user-perceived characters of `text`.
QString truncatedToCharacters(const QString &text, qsizetype characters);

} // namespace SearchIndexSupport
