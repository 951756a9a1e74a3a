// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/search/SearchIndexSupport.h"

#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
#include "Pellorin/library/search/PageText.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QThreadPool>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>


using namespace Corlith;

namespace SearchIndexSupport {

namespace {

constexpr qsizetype htmlCharacterLimit = 2'000'000;
constexpr qsizetype plainTextByteLimit = 500'000;
constexpr qsizetype bodyCharacterLimit = 500'000;
// A compressed page carries its whole page in one script, so the file is read
// whole; this only keeps a broken or hostile file from filling memory.
constexpr qint64 pageFileByteLimit = 256LL * 1024 * 1024;


std::optional<QString> readUtf8File(const QString &path)
{
    const Expected<QByteArray, QString> bytes = readWholeFile(path, pageFileByteLimit);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString describe(const std::exception &failure)
{
    return QString::fromUtf8(failure.what());
}

void indexLogged(SearchIndexManager &searchIndex, const IndexEntry &entry, const QString &text)
{
    try {
        searchIndex.index(entry, SearchContent{truncatedToCharacters(text, bodyCharacterLimit), std::nullopt});
    } catch (const std::exception &failure) {
        Log::warning(QStringLiteral("SearchIndexSupport: failed to index ") + entry.uuid + QStringLiteral(": ")
                     + describe(failure));
    }
}

QString folderText(const std::optional<QString> &folder)
{
    if (!folder)
        return {};
    return plainText(readIndexableText(*folder));
}

} // namespace

Expected<bool, QString> openIndex(const QString &databasePath)
{
    return openIndex(databasePath, SearchIndexManager::shared());
}

Expected<bool, QString> openIndex(const QString &databasePath, SearchIndexManager &searchIndex)
{
    const auto failure = [&](const std::exception &error) {
        return databasePath + QStringLiteral(": ") + describe(error);
    };
    try {
        searchIndex.open(databasePath);
        if (searchIndex.replacedOlderForm())
            Log::warning(QStringLiteral("Search index was written by an earlier version and cannot find words of every "
                                        "script — emptied; rebuilding it from the library"));
        return true;
    } catch (const SQLite::Exception &error) {
        const int primary = error.getErrorCode() & 0xff;
        if (primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT)
            return unexpected(failure(error));
        // The index holds nothing the library does not: keep the file for a
        // look by hand and build the index again rather than fail every search
        // and every capture's indexing until someone deletes it.
        const auto aside = setFileAside(databasePath, QStringLiteral(".bad"));
        if (!aside)
            return unexpected(failure(error) + QStringLiteral("; ") + aside.error());
        // A journal left beside it would be taken for the fresh file's own.
        for (const char *suffix : {"-wal", "-shm"}) {
            const QString journal = databasePath + QLatin1String(suffix);
            if (QFileInfo::exists(journal) && !QFile::rename(journal, *aside + QLatin1String(suffix)))
                QFile::remove(journal);
        }
        Log::warning(QStringLiteral("Search index was unreadable (%1) — set aside as %2; rebuilding it")
                         .arg(describe(error), QFileInfo(*aside).fileName()));
    } catch (const std::exception &error) {
        return unexpected(failure(error));
    }
    try {
        searchIndex.open(databasePath);
        return true;
    } catch (const std::exception &error) {
        return unexpected(failure(error));
    }
}

BatchOp BatchOp::index(IndexEntry entry, SearchContent content)
{
    BatchOp op;
    op.kind = Kind::index;
    op.entry = std::move(entry);
    op.content = std::move(content);
    return op;
}

BatchOp BatchOp::metadata(IndexEntry entry, std::function<SearchContent()> contentProvider)
{
    BatchOp op;
    op.kind = Kind::metadata;
    op.entry = std::move(entry);
    op.contentProvider = std::move(contentProvider);
    return op;
}

BatchOp BatchOp::remove(QString itemUuid)
{
    BatchOp op;
    op.kind = Kind::remove;
    op.itemUuid = std::move(itemUuid);
    return op;
}

IndexEntry makeIndexEntry(const Item &item)
{
    IndexEntry entry;
    entry.uuid = item.uuid();
    entry.title = item.title();
    entry.domain = item.domain();
    entry.capturedAt = item.capturedAt();
    entry.updatedAt = item.updatedAt();
    entry.url = item.url();
    entry.canonicalUrl = item.canonicalUrl();
    entry.authors = item.authors();
    entry.tags = item.tags();
    entry.sizeBytes = item.sizeBytes();
    entry.isFavorite = item.isFavorite();
    entry.isPinned = item.isPinned();
    entry.isRead = item.isRead();
    entry.ocrDone = item.ocrDone();
    // The Markdown version has no key: the index's readers know these six.
    entry.formats = {
        {QStringLiteral("article"), item.hasArticleFormat()},
        {QStringLiteral("html"), item.hasHtmlFormat()},
        {QStringLiteral("pdf"), item.hasPdfFormat()},
        {QStringLiteral("screenshot"), item.hasScreenshotFormat()},
        {QStringLiteral("mhtml"), item.hasMhtmlFormat()},
        {QStringLiteral("webarchive"), item.hasWebarchiveFormat()},
    };
    return entry;
}

std::optional<QString> readIndexableText(const QString &itemFolder)
{
    if (const std::optional<QString> page = findHTMLFile(itemFolder)) {
        if (std::optional<QString> text = readUtf8File(*page)) {
            // Pages are stored as self-extracting compressed pages by default;
            // their own text is only the loader's.
            if (std::optional<QString> inner = unpackCompressedSnapshot(*text))
                return inner;
            return text;
        }
    }
    return readUtf8File(QDir(itemFolder).filePath(QStringLiteral("snapshot.md")));
}

void index(const Item &item, const std::optional<QString> &text)
{
    index(item, text, SearchIndexManager::shared(), FileStructureManager::shared());
}

void index(const Item &item, const std::optional<QString> &text, SearchIndexManager &searchIndex,
           FileStructureManager &layout)
{
    const QString body = text ? *text : folderText(findItemDirectory(ItemFolderKey::from(item), layout));
    indexLogged(searchIndex, makeIndexEntry(item), body);
}

BatchOp indexOperation(const Item &item, FileStructureManager &layout)
{
    return indexOperation(makeIndexEntry(item), ItemFolderKey::from(item), layout);
}

BatchOp indexOperation(IndexEntry entry, const ItemFolderKey &key, FileStructureManager &layout)
{
    const QString body = folderText(findItemDirectory(key, layout));
    return BatchOp::index(std::move(entry),
                          SearchContent{truncatedToCharacters(body, bodyCharacterLimit), std::nullopt});
}

void indexInBackground(const Item &item)
{
    indexInBackground(item, SearchIndexManager::shared(), FileStructureManager::shared());
}

void indexInBackground(const Item &item, SearchIndexManager &searchIndex, FileStructureManager &layout)
{
    IndexEntry entry = makeIndexEntry(item);
    // Without a library root there is no folder, not even a future one.
    const std::optional<QString> folder = layout.itemDirectory(ItemFolderKey::from(item));
    if (!folder)
        return;
    QThreadPool::globalInstance()->start([entry = std::move(entry), folder, &searchIndex] {
        indexLogged(searchIndex, entry, folderText(folder));
    });
}

QString truncatedToCharacters(const QString &text, qsizetype characters)
{
    // A character never takes fewer than one UTF-16 unit, so shorter texts
    // need no walk over their grapheme clusters.
    if (text.size() <= characters)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype counted = 0;
    while (counted < characters && finder.toNextBoundary() >= 0)
        ++counted;
    const qsizetype end = finder.position();
    return end < 0 ? text : text.left(end);
}

namespace {

QString plainTextOfBytes(const QByteArray &in)
{
    return QString::fromUtf8(PageText::visibleText(in, plainTextByteLimit));
}

} // namespace

QString plainText(const std::optional<QString> &html)
{
    if (!html || html->isEmpty())
        return {};
    return plainTextOfBytes(truncatedToCharacters(*html, htmlCharacterLimit).toUtf8());
}

QString plainTextUtf8(const QByteArray &html)
{
    // No more characters than bytes: a text within the limit in bytes needs
    // no cut, and needs no copy in UTF-16 to find one.
    if (html.size() <= htmlCharacterLimit)
        return plainTextOfBytes(html);
    // A long page's cut is found in a copy of its first bytes only (a page
    // near the crawl's size limit would take twice its size in UTF-16):
    // four bytes a character at most, unless the characters are clusters
    // of many. A cut that falls inside the copy is the whole text's cut,
    // since a boundary depends on the characters on either side of it.
    qsizetype prefixBytes = qMin(html.size(), 4 * htmlCharacterLimit);
    while (prefixBytes < html.size() && (uchar(html.at(prefixBytes)) & 0xC0) == 0x80)
        --prefixBytes;
    const QString prefix = QString::fromUtf8(html.constData(), prefixBytes);
    if (prefix.size() > htmlCharacterLimit) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, prefix);
        qsizetype counted = 0;
        while (counted < htmlCharacterLimit && finder.toNextBoundary() >= 0)
            ++counted;
        const qsizetype end = finder.position();
        if (counted == htmlCharacterLimit && end > 0 && end < prefix.size())
            return plainTextOfBytes(QStringView(prefix).left(end).toUtf8());
    }
    return plainText(QString::fromUtf8(html));
}

void apply(const QList<BatchOp> &operations)
{
    apply(operations, SearchIndexManager::shared());
}

void apply(const QList<BatchOp> &operations, SearchIndexManager &index)
{
    if (operations.isEmpty())
        return;
    auto run = [&index](const BatchOp &op) {
        switch (op.kind) {
        case BatchOp::Kind::index:
            index.index(op.entry, op.content);
            break;
        case BatchOp::Kind::metadata:
            if (!index.updateMetadata(op.entry))
                index.index(op.entry, op.contentProvider());
            break;
        case BatchOp::Kind::remove:
            index.remove(op.itemUuid);
            break;
        }
    };
    try {
        index.inTransaction([&] {
            for (const BatchOp &op : operations)
                run(op);
        });
    } catch (const std::exception &failure) {
        Log::warning(QStringLiteral("SearchIndexSupport: batch transaction failed (") + describe(failure)
                     + QStringLiteral(") — applying per item"));
        for (const BatchOp &op : operations) {
            try {
                run(op);
            } catch (const std::exception &) {
                // One item's failure must not hold back the others.
            }
        }
    }
}

bool plainTextReadsReferencesAsTheParser(QByteArrayView text)
{
    return PageText::readsReferencesAsTheParser(text);
}

} // namespace SearchIndexSupport
