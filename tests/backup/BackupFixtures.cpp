// SPDX-License-Identifier: AGPL-3.0-or-later
#include "BackupFixtures.h"

#include "TestHelpers.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <sys/stat.h>
#include <zip.h>

namespace BackupFixtures {

// Makes the ZIPs and library folders the backup tests feed in, and reads results back as plain
// names and bytes. ZIPs are written and read through libzip; patchDeclaredSize() then edits the
// finished bytes directly. The library side hangs on the item number: uuid() and stamp() turn it
// into a fixed id and date, itemMeta() into a record, and writeItem() adds a page with matching
// hash and size. buildLibrary() combines these, and its item records and collection lists must
// name the same members. An ASSERT here leaves just the helper, so the calling test goes on.
void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr) << code;
    std::vector<std::unique_ptr<QByteArray>> kept;
    for (const ZipEntry &entry : entries) {
        // A raw name carries no UTF-8 flag, so a reader takes its bytes as code page 437.
        const zip_flags_t flags = entry.rawName ? ZIP_FL_ENC_RAW : ZIP_FL_ENC_UTF_8;
        zip_int64_t index;
        if (entry.folder) {
            index = zip_dir_add(archive, entry.name.constData(), flags);
        } else {
            // The buffer outlives the source: libzip reads it at zip_close().
            kept.push_back(std::make_unique<QByteArray>(entry.data));
            const QByteArray *copy = kept.back().get();
            // The last argument 0 tells libzip not to free the buffer, which `kept` owns.
            zip_source_t *source = zip_source_buffer(archive, copy->constData(), copy->size(), 0);
            index = zip_file_add(archive, entry.name.constData(), source, flags);
            ASSERT_GE(index, 0) << zip_strerror(archive);
            zip_set_file_compression(archive, index, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        }
        ASSERT_GE(index, 0) << entry.name.constData() << ": " << zip_strerror(archive);
        // The upper 16 bits of the external attributes hold the Unix mode: a link, S_IFLNK | 0777,
        // is 0xA1FF and goes in as 0xA1FF0000.
        if (entry.unixMode)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// An archive that cannot be opened gives an empty list, so a comparison of names or counts fails
// without a crash.
QStringList entryNames(const QString &zipPath)
{
    QStringList names;
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, i, ZIP_FL_ENC_STRICT)));
    zip_discard(archive);
    return names;
}

// A missing archive, a missing entry and an empty entry give the same empty result.
QByteArray entryData(const QString &zipPath, const QString &name)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return {};
    QByteArray data;
    if (zip_file_t *file = zip_fopen(archive, name.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t got;
        // zip_fread() gives 0 at the end and -1 on an error; both end the loop, and what was read
        // so far is returned.
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
            data.append(buffer, got);
        zip_fclose(file);
    }
    zip_discard(archive);
    return data;
}

// False for an archive that cannot be opened, true for one without entries.
bool allStored(const QString &zipPath)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return false;
    bool stored = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        stored = stored && stat.comp_method == ZIP_CM_STORE;
    }
    zip_discard(archive);
    return stored;
}

namespace {

// ZIP numbers are little-endian: the bytes 10 27 00 00 read as 0x2710, 10000. The unsigned cast
// keeps a byte above 0x7f from spreading its sign, and the caller must make sure four bytes exist
// from `at` on.
quint32 read32(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 read16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// The reverse of read32(): 10 is written as 0A 00 00 00, over bytes that must exist already.
void write32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

} // namespace

// Walks the central directory by its signature, rewrites the size at offset 24 of a matching
// header, and follows the offset at 42 to the local header, whose size field is at 22. Both copies
// change, so a reader of either sees the same false size; compressed size, checksum and data stay.
// The entries' data must not contain the signature bytes, as the search runs over the whole file.
void patchDeclaredSize(const QString &zipPath, const std::function<bool(const QByteArray &name)> &which, quint32 size)
{
    QByteArray bytes = readTestFile(zipPath);
    const QByteArray central("PK\x01\x02", 4);
    for (qsizetype at = bytes.indexOf(central); at >= 0; at = bytes.indexOf(central, at + 4)) {
        const quint16 nameLength = read16(bytes, at + 28);
        const QByteArray name = bytes.mid(at + 46, nameLength);
        if (!which(name))
            continue;
        write32(bytes, at + 24, size);
        const quint32 local = read32(bytes, at + 42);
        write32(bytes, local + 22, size);
    }
    writeTestFile(zipPath, bytes);
}

QString uuid(int n)
{
    // Padded to twelve digits: 7 ends in 000000000007.
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

QDateTime stamp(int minutes)
{
    // More minutes mean a later date: stamp(50) is 09:50, stamp(120) is 11:00.
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
}

// The capture date follows from `n`, the update date is given apart, so two copies of an item can
// differ in age alone.
ItemMeta itemMeta(const QString &folder, int n, const QDateTime &updatedAt, const QStringList &collections)
{
    ItemMeta meta;
    meta.uuid = uuid(n);
    meta.url = QStringLiteral("https://example.com/page-%1").arg(n);
    meta.title = QStringLiteral("Page %1").arg(n);
    meta.domain = QStringLiteral("example.com");
    meta.capturedAt = stamp(n);
    meta.updatedAt = updatedAt;
    meta.collections = collections;
    meta.physicalFolderPath = folder;
    meta.formats.html = true;
    return meta;
}

QString writeItem(const QString &root, const QString &folder, int n, const QDateTime &updatedAt,
                  const QStringList &collections, const QString &word)
{
    ItemMeta meta = itemMeta(folder, n, updatedAt, collections);
    const QByteArray page = QStringLiteral("<html><body><p>%1 page number %2</p></body></html>")
                                .arg(word.isEmpty() ? QStringLiteral("plain") : word)
                                .arg(n)
                                .toUtf8();
    SnapshotMeta snapshot;
    snapshot.type = SnapshotType::html;
    snapshot.relativePath = QStringLiteral("snapshot.html");
    snapshot.contentHash = QString::fromLatin1(QCryptographicHash::hash(page, QCryptographicHash::Sha256).toHex());
    snapshot.byteSize = page.size();
    snapshot.createdAt = meta.capturedAt;
    meta.snapshots = {snapshot};
    meta.sizeBytes = page.size();
    // The name comes from the program's own rule, applied to the record that is written as
    // meta.json below.
    const QString path = root + QStringLiteral("/Archiv/") + folder + QLatin1Char('/')
        + FileStructureManager::itemDirectoryName(ItemFolderKey::from(meta));
    writeTestFile(path + QStringLiteral("/snapshot.html"), page);
    writeTestFile(path + QStringLiteral("/meta.json"), meta.encode());
    return path;
}

void writeCollection(const QString &root, const QString &path, const QString &name, const QStringList &items,
                     const QString &description)
{
    CollectionMetadata metadata;
    metadata.name = name;
    metadata.items = items;
    metadata.createdAt = stamp(0);
    metadata.updatedAt = stamp(0);
    if (!description.isEmpty())
        metadata.description = description;
    const QString folder = root + QStringLiteral("/Collections/") + path;
    QDir().mkpath(folder);
    ASSERT_TRUE(metadata.write(folder).has_value());
}

Library buildLibrary(const QString &root)
{
    Library library;
    library.root = root;
    // Item records name their collections by absolute path, so they hold this library's root.
    const QString reading = root + QStringLiteral("/Collections/Reading");
    const QString later = reading + QStringLiteral("/Later");
    for (int n = 1; n <= 20; ++n)
        library.uuids.append(uuid(n));
    for (int n = 1; n <= 10; ++n) {
        QStringList in;
        if (n <= 2)
            in.append(reading);
        if (n == 3)
            in.append(later);
        writeItem(root, QStringLiteral("Inbox"), n, stamp(100 + n), in, n == 1 ? QStringLiteral("zeppelin") : QString());
    }
    for (int n = 11; n <= 13; ++n)
        writeItem(root, QStringLiteral("Reading/Later"), n, stamp(100 + n), n == 11 ? QStringList{reading} : QStringList{});
    // A name as some file systems hand it back: decomposed.
    library.nfdFolder = QStringLiteral("Cafe\u0301");
    writeItem(root, library.nfdFolder, 14, stamp(114));
    const QString crawl = QStringLiteral("Crawls/example.com");
    QStringList pages;
    for (int n = 15; n <= 19; ++n) {
        // crawl.json lists the pages by uuid and folder name, so the items are written first.
        const QString folder = writeItem(root, crawl, n, stamp(100 + n));
        pages.append(QStringLiteral("{\"itemUUID\": \"%1\", \"itemDirName\": \"%2\"}")
                         .arg(uuid(n), QFileInfo(folder).fileName()));
    }
    writeTestFile(root + QStringLiteral("/Archiv/") + crawl + QStringLiteral("/crawl.json"),
                  QStringLiteral("{\"sessionID\": \"session-1\", \"createdAt\": \"2026-03-01T09:00:00Z\", "
                                 "\"startURL\": \"https://example.com/\", \"pages\": [%1]}")
                      .arg(pages.join(QStringLiteral(", ")))
                      .toUtf8());
    const QString first = writeItem(root, QStringLiteral("Inbox"), 20, stamp(120));
    writeTestFile(first + QStringLiteral("/.reader_temp.html"), "cache");
    writeTestFile(root + QStringLiteral("/Archiv/.staging/leftover.txt"), "hidden");
    // Holds no file, so it reaches a backup only if folders are stored too.
    QDir().mkpath(root + QStringLiteral("/Archiv/Empty Folder"));
    writeCollection(root, QStringLiteral("Reading"), QStringLiteral("Reading"), {uuid(1), uuid(2), uuid(11)},
                    QStringLiteral("to read"));
    writeCollection(root, QStringLiteral("Reading/Later"), QStringLiteral("Later"), {uuid(3)});
    return library;
}

QMap<QString, QByteArray> filesBelow(const QString &root, const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QString base = root + QLatin1Char('/') + folder;
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the base and its slash: /lib/Archiv/Inbox/a becomes Inbox/a for the folder Archiv.
        // Empty folders leave no key.
        files.insert(path.mid(base.size() + 1), readTestFile(path));
    }
    return files;
}

} // namespace BackupFixtures
