// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/library/search/SearchIndexSupport.h"

#include "Pellorin/library/disk/CompressedSnapshot.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/disk/ItemDirectoryLookup.h"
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

#include <cstring>

using namespace Corlith;

namespace SearchIndexSupport {

namespace {

constexpr qsizetype htmlCharacterLimit = 2'000'000;
constexpr qsizetype plainTextByteLimit = 500'000;
constexpr qsizetype bodyCharacterLimit = 500'000;
// A compressed page carries its whole page in one script, so the file is read
// whole; this only keeps a broken or hostile file from filling memory.
constexpr qint64 pageFileByteLimit = 256LL * 1024 * 1024;


bool isSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether `word` (lower case) is at `at`, letters compared without case.
bool hasWordAt(const QByteArray &bytes, qsizetype at, const char *word)
{
    for (qsizetype i = 0; word[i]; ++i) {
        if (at + i >= bytes.size() || lower(bytes[at + i]) != word[i])
            return false;
    }
    return true;
}

qsizetype findFolded(const QByteArray &bytes, qsizetype from, const char *word)
{
    const char first = word[0];
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (lower(bytes[i]) == first && hasWordAt(bytes, i, word))
            return i;
    }
    return -1;
}

// Where an element whose content is skipped ends: past the ">" after its end
// tag, or the end of the input when either is missing.
qsizetype skipElement(const QByteArray &bytes, qsizetype from, const char *endTag)
{
    const qsizetype end = findFolded(bytes, from, endTag);
    if (end < 0)
        return bytes.size();
    const qsizetype close = bytes.indexOf('>', end + qsizetype(strlen(endTag)));
    return close < 0 ? bytes.size() : close + 1;
}

// `name` followed by white space, "/", ">" or the end of the input.
bool opensElement(const QByteArray &bytes, qsizetype at, const char *name)
{
    if (!hasWordAt(bytes, at, name))
        return false;
    const qsizetype after = at + qsizetype(strlen(name));
    return after >= bytes.size() || isSpace(bytes[after]) || bytes[after] == '/' || bytes[after] == '>';
}

// Where a run of text that is copied as it stands ends: white space, markup,
// an entity or a no-break space.
bool endsTextRun(const QByteArray &bytes, qsizetype at)
{
    const char c = bytes[at];
    return isSpace(c) || c == '<' || c == '&'
        || (static_cast<unsigned char>(c) == 0xC2 && at + 1 < bytes.size()
            && static_cast<unsigned char>(bytes[at + 1]) == 0xA0);
}

struct Entity {
    const char *text;
    const char *replacement;
};
constexpr Entity entities[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", ""}, {"&quot;", "\""}, {"&#39;", "'"},
};

// Named references a page's text often holds, beyond the escapes above, as
// UTF-8; matched with their exact names only.
constexpr Entity namedCharacters[] = {
    {"&copy;", "\u00a9"}, {"&reg;", "\u00ae"}, {"&trade;", "\u2122"}, {"&ndash;", "\u2013"},
    {"&mdash;", "\u2014"}, {"&hellip;", "\u2026"}, {"&laquo;", "\u00ab"}, {"&raquo;", "\u00bb"},
    {"&lsquo;", "\u2018"}, {"&rsquo;", "\u2019"}, {"&ldquo;", "\u201c"}, {"&rdquo;", "\u201d"},
    {"&middot;", "\u00b7"}, {"&bull;", "\u2022"}, {"&para;", "\u00b6"}, {"&sect;", "\u00a7"},
    {"&deg;", "\u00b0"}, {"&times;", "\u00d7"}, {"&rarr;", "\u2192"}, {"&larr;", "\u2190"},
    {"&uarr;", "\u2191"}, {"&darr;", "\u2193"},
};

bool hasExactWordAt(QByteArrayView bytes, qsizetype at, const char *word)
{
    const qsizetype length = qsizetype(strlen(word));
    return at + length <= bytes.size() && bytes.sliced(at, length) == QByteArrayView(word, length);
}

// A numeric reference at `at` ("&#8212;", "&#x2014;") that the parser reads
// as the character it names, without a substitute: with its semicolon, and
// no control, surrogate or number beyond Unicode. Its code and length.
std::optional<std::pair<char32_t, qsizetype>> numericReferenceAt(QByteArrayView bytes, qsizetype at)
{
    if (at + 2 >= bytes.size() || bytes[at] != '&' || bytes[at + 1] != '#')
        return std::nullopt;
    qsizetype i = at + 2;
    const bool hex = bytes[i] == 'x' || bytes[i] == 'X';
    if (hex)
        ++i;
    const qsizetype digits = i;
    while (i < bytes.size() && i - digits <= 8
        && ((bytes[i] >= '0' && bytes[i] <= '9')
            || (hex && ((bytes[i] >= 'a' && bytes[i] <= 'f') || (bytes[i] >= 'A' && bytes[i] <= 'F')))))
        ++i;
    if (i == digits || i - digits > 8 || i >= bytes.size() || bytes[i] != ';')
        return std::nullopt;
    const uint code = bytes.sliced(digits, i - digits).toUInt(nullptr, hex ? 16 : 10);
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return std::nullopt;
    return std::pair { char32_t(code), i + 1 - at };
}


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
    const qsizetype n = in.size();

    QByteArray out;
    out.reserve(std::min<qsizetype>(n, 65'536));
    bool pendingSpace = false;
    auto write = [&](const char *bytes, qsizetype length) {
        if (pendingSpace)
            out.append(' ');
        pendingSpace = false;
        out.append(bytes, length);
    };

    qsizetype i = 0;
    while (i < n && out.size() < plainTextByteLimit) {
        const bool skipMakesSpace = !out.isEmpty();
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (isSpace(char(c))) {
            ++i;
            pendingSpace = pendingSpace || skipMakesSpace;
        } else if (c == '&') {
            bool matched = false;
            for (const Entity &entity : entities) {
                if (!hasWordAt(in, i, entity.text))
                    continue;
                matched = true;
                i += qsizetype(strlen(entity.text));
                if (*entity.replacement)
                    write(entity.replacement, qsizetype(strlen(entity.replacement)));
                else
                    pendingSpace = pendingSpace || skipMakesSpace;
                break;
            }
            for (const Entity &entity : namedCharacters) {
                if (matched || !hasExactWordAt(in, i, entity.text))
                    continue;
                matched = true;
                i += qsizetype(strlen(entity.text));
                write(entity.replacement, qsizetype(strlen(entity.replacement)));
            }
            if (!matched) {
                if (const auto reference = numericReferenceAt(in, i)) {
                    matched = true;
                    i += reference->second;
                    // A space or no-break space written as a reference is one all the same.
                    if (reference->first == 0x20 || reference->first == 0xa0) {
                        pendingSpace = pendingSpace || skipMakesSpace;
                    } else {
                        const QByteArray character = QString::fromUcs4(&reference->first, 1).toUtf8();
                        write(character.constData(), character.size());
                    }
                }
            }
            if (!matched) {
                write("&", 1);
                ++i;
            }
        } else if (c == '<') {
            if (opensElement(in, i + 1, "script")) {
                i = skipElement(in, i + 7, "</script");
            } else if (opensElement(in, i + 1, "style")) {
                i = skipElement(in, i + 6, "</style");
            } else {
                const qsizetype close = in.indexOf('>', i + 1);
                i = close < 0 ? n : close + 1;
            }
            pendingSpace = pendingSpace || skipMakesSpace;
        } else if (c == 0xC2 && i + 1 < n && static_cast<unsigned char>(in[i + 1]) == 0xA0) {
            i += 2;
            pendingSpace = pendingSpace || skipMakesSpace;
        } else {
            // A run of ordinary text goes in one piece, cut at the limit on a
            // character's first byte.
            qsizetype end = i + 1;
            const qsizetype room = std::max<qsizetype>(1, plainTextByteLimit - out.size() - (pendingSpace ? 1 : 0));
            const qsizetype stop = std::min(n, i + room);
            while (end < stop && !endsTextRun(in, end))
                ++end;
            while (end < n && (static_cast<unsigned char>(in[end]) & 0xC0) == 0x80)
                ++end;
            write(in.constData() + i, end - i);
            i = end;
        }
    }
    return QString::fromUtf8(out);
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
    for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        const bool alphanumeric
            = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9');
        if (!alphanumeric && next != '#')
            continue; // an ampersand on its own, as it reads
        if (next == '#') {
            if (!numericReferenceAt(text, at))
                return false;
            continue;
        }
        bool known = false;
        for (const char *name : { "&amp;", "&lt;", "&gt;", "&quot;", "&nbsp;" })
            known = known || hasExactWordAt(text, at, name);
        for (const Entity &entity : namedCharacters)
            known = known || hasExactWordAt(text, at, entity.text);
        if (!known)
            return false;
    }
    return true;
}

} // namespace SearchIndexSupport
