// SPDX-License-Identifier: AGPL-3.0-or-later
// The backup ZIP as it is written and as its manifest is read, on libraries
// and archives made in temporary folders.
#include "BackupFixtures.h"
#include "TestHelpers.h"

#include "Pellorin/backup/BackupArchive.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/StoredZipWriter.h"
#include "Pellorin/library/disk/FileStructureManager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTimeZone>

#include <atomic>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

using namespace BackupFixtures;

namespace {

// Exports a library from one temporary folder into another and keeps the result together with the
// progress reported on the way. The tests then open the finished ZIP and compare its entries,
// headers and manifest with what lies in the library.
class BackupExport : public ::testing::Test
{
protected:
    // The service gets only a pointer to the layout, so the caller's layout has to live as long as
    // the service that is returned.
    LibraryBackupService service(FileStructureManager &layout)
    {
        LibraryBackupService::Environment environment;
        environment.layout = &layout;
        environment.temporaryDirectory = temporary.path();
        // A fixed clock makes both the file name and the manifest's time predictable:
        // Pellorin-Backup-2026-04-02.zip, exported at 12:30:05 UTC.
        environment.clock = [] { return QDateTime(QDate(2026, 4, 2), QTime(12, 30, 5), Qt::UTC); };
        return LibraryBackupService(environment);
    }

    struct Run {
        // Starts as an error, so a run whose result was never stored cannot pass for a successful
        // export.
        Expected<QString, BackupError> result = unexpected(BackupError(BackupError::Kind::libraryNotAvailable));
        QList<std::pair<qint64, qint64>> progress;
    };

    // The callback holds references to locals, which is sound because the export is awaited before
    // they go out of scope. The mutex lets progress be reported from another thread than the
    // test's.
    Run exportFrom(LibraryBackupService &backup)
    {
        Run run;
        QMutex lock;
        run.result = await(backup.exportBackup([&](qint64 done, qint64 total) {
            QMutexLocker locked(&lock);
            run.progress.append({done, total});
        }));
        return run;
    }

    // The two folders are kept apart so that the ZIP never becomes part of the library it is made
    // from, and so that a listing of the second shows exactly what an export leaves behind.
    TempFolder library;
    TempFolder temporary;
};

TEST_F(BackupExport, ALibraryIsWrittenSortedStoredAndWithoutHiddenFilesOrLinks)
{
    const Library fixture = buildLibrary(library.path());
    // A link could lead a restore anywhere; the export leaves it out.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), library.filePath(QStringLiteral("Archiv/Inbox/link"))));
    FileStructureManager layout;
    layout.setLibraryRootURL(library.path());
    LibraryBackupService backup = service(layout);

    const Run run = exportFrom(backup);
    ASSERT_TRUE(run.result.has_value()) << run.result.error().message().toStdString();
    EXPECT_EQ(*run.result, temporary.filePath(LibraryBackupService::backupFileName(QDate(2026, 4, 2))));
    EXPECT_TRUE(run.result->endsWith(QStringLiteral("/Pellorin-Backup-2026-04-02.zip")));

    const QStringList names = entryNames(*run.result);
    ASSERT_FALSE(names.isEmpty());
    // The manifest comes last, written once the archive holds everything else.
    EXPECT_EQ(names.last(), QStringLiteral("backup-manifest.json"));
    // The manifest is taken off first: it stands outside the sorted order, and the progress totals
    // do not count it either.
    QStringList entries = names.first(names.size() - 1);
    // Sorted by the bytes of the composed form, not by UTF-16 units.
    QList<QByteArray> keys;
    // The two orders differ beyond U+FFFF. U+1F600 begins with the unit D83D and so sorts before
    // U+FF21 in UTF-16, but its first UTF-8 byte is F0, which sorts after EF.
    for (const QString &name : entries)
        keys.append(name.normalized(QString::NormalizationForm_C).toUtf8());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(entries.contains(QStringLiteral("Archiv/Inbox/")));
    // Folders have entries of their own, ending in a slash. Without them a folder that holds no
    // files would be lost in a restore.
    EXPECT_TRUE(entries.contains(QStringLiteral("Archiv/Empty Folder/")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Archiv/Crawls/example.com/crawl.json")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Collections/Reading/Later/collection.json")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Archiv/") + fixture.nfdFolder + QLatin1Char('/')))
        << "the decomposed name is kept as it is on disk";
    // The two top folders get no entry themselves; they are implied by the paths below them.
    EXPECT_FALSE(entries.contains(QStringLiteral("Archiv/")));
    EXPECT_FALSE(entries.contains(QStringLiteral("Collections/")));
    for (const QString &name : entries) {
        EXPECT_FALSE(name.contains(QStringLiteral("/.")) ) << name.toStdString();
        EXPECT_FALSE(name.endsWith(QStringLiteral("/link"))) << name.toStdString();
    }
    // A parent has to come before what it contains. Sorting by bytes gives this by itself, as a
    // shorter path that begins a longer one sorts first.
    EXPECT_LT(entries.indexOf(QStringLiteral("Archiv/Reading/")), entries.indexOf(QStringLiteral("Archiv/Reading/Later/")));
    EXPECT_TRUE(allStored(*run.result));
    // Every name says it is UTF-8, in the central and the local header, also
    // where it is plain ASCII.
    const QByteArray bytes = readTestFile(*run.result);
    // The flags field starts 8 bytes into a central header and 6 into a local one. It is
    // little-endian, so the UTF-8 flag, bit 11 or 0x0800, is found as 0x08 in the second byte,
    // hence the + 1 below.
    for (const auto &[signature, flagsAt] : {std::pair{QByteArray("PK\x01\x02"), 8}, std::pair{QByteArray("PK\x03\x04"), 6}}) {
        qsizetype headers = 0;
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            ++headers;
            EXPECT_TRUE(quint8(bytes.at(at + flagsAt + 1)) & 0x08) << "header at " << at;
        }
        // One header of each kind is expected for each entry, the manifest included. The data is
        // stored uncompressed, so this count also relies on no file in the fixture containing
        // either signature.
        EXPECT_EQ(headers, names.size());
    }
    const QString sample = QStringLiteral("Archiv/Crawls/example.com/crawl.json");
    EXPECT_EQ(entryData(*run.result, sample), readTestFile(library.filePath(sample)));

    const auto manifest = BackupManifest::decode(entryData(*run.result, QStringLiteral("backup-manifest.json")));
    ASSERT_TRUE(manifest.has_value()) << manifest.error().toStdString();
    EXPECT_EQ(manifest->itemCount, 20);
    EXPECT_EQ(manifest->version, 1);
    EXPECT_EQ(manifest->exportedAt, QDateTime(QDate(2026, 4, 2), QTime(12, 30, 5), Qt::UTC));
    // A test program may have no application version set; the manifest then carries "?" instead of
    // an empty string.
    EXPECT_EQ(manifest->appVersion, QCoreApplication::applicationVersion().isEmpty()
                                        ? QStringLiteral("?")
                                        : QCoreApplication::applicationVersion());

    const qint64 total = entries.size();
    QList<std::pair<qint64, qint64>> expected;
    // Progress comes at every 25th entry and once at the end. 60 entries would give 0, 25, 50 and
    // 60; 50 entries would give 0, 25 and 50, with the total not repeated.
    for (qint64 i = 0; i < total; i += 25)
        expected.append({i, total});
    expected.append({total, total});
    EXPECT_EQ(run.progress, expected);
    // The manifest's temporary file is gone; the ZIP is the only file left.
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::Files), QStringList{QFileInfo(*run.result).fileName()});

    // A second export of the day replaces the first.
    writeItem(library.path(), QStringLiteral("Inbox"), 21, stamp(121));
    // The clock still shows the same day, so the name is the same too. The item just added raises
    // the count from 20 to 21, which shows that the old file was really replaced.
    const Run again = exportFrom(backup);
    ASSERT_TRUE(again.result.has_value());
    EXPECT_EQ(*again.result, *run.result);
    EXPECT_EQ(BackupManifest::decode(entryData(*again.result, QStringLiteral("backup-manifest.json")))->itemCount, 21);
}

TEST_F(BackupExport, ItemsDeletedWhileTheArchiveIsWrittenAreLeftOutAndTheRestRestoresWhole)
{
    QStringList folders;
    for (int n = 0; n < 6; ++n)
        folders.append(writeItem(library.path(), QStringLiteral("Inbox"), n, stamp(n)));
    // Item 4 gets a file in a subfolder, so its removal takes away several listed entries. It must
    // still be reported with a single line.
    writeTestFile(folders[4] + QStringLiteral("/images/a.png"), "png");
    FileStructureManager layout;
    layout.setLibraryRootURL(library.path());
    // Filled in here and not by service(), because the listing hook is needed. No clock is set, so
    // the checks below take the file name from the result and do not expect a certain date.
    LibraryBackupService::Environment environment;
    environment.layout = &layout;
    environment.temporaryDirectory = temporary.path();
    // Listed, then deleted by sync or by the user before their files are read.
    environment.exportListed = [&] {
        for (int n : {1, 4})
            QDir(folders[n]).removeRecursively();
    };
    LibraryBackupService backup(environment);

    testing::internal::CaptureStdout();
    const Run run = exportFrom(backup);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_TRUE(run.result) << run.result.error().message().toStdString();

    // One line for each item left out, naming its folder.
    EXPECT_EQ(printed.count(QStringLiteral("left out")), 2) << printed.toStdString();
    for (int n : {1, 4})
        EXPECT_TRUE(printed.contains(QStringLiteral("Backup: left out Archiv/Inbox/") + QFileInfo(folders[n]).fileName()
                                     + QStringLiteral(", removed while the backup was written")))
            << printed.toStdString();
    const auto manifest = BackupArchive::readManifest(*run.result);
    ASSERT_TRUE(manifest);
    // The manifest counts what was written, not what was listed: 6 items less the 2 deleted ones.
    EXPECT_EQ(manifest->itemCount, 4);
    EXPECT_EQ(entryNames(*run.result).last(), QStringLiteral("backup-manifest.json"));
    // One pass over the library: what was deleted costs nothing more.
    ASSERT_FALSE(run.progress.isEmpty());
    // A second pass would report its start and its end again, so each of these two pairs must
    // occur just once.
    EXPECT_EQ(run.progress.count(run.progress.first()), 1);
    EXPECT_EQ(run.progress.count(run.progress.last()), 1);
    TempFolder staging;
    ASSERT_TRUE(BackupArchive::extract(*run.result, staging.filePath(QStringLiteral("unpacked"))));
    // The library is compared as it is after the deletions. An entry left over from a deleted
    // item, or a file missing from one of the others, would make the two sets differ.
    EXPECT_EQ(filesBelow(staging.filePath(QStringLiteral("unpacked")), QStringLiteral("Archiv")),
              filesBelow(library.path(), QStringLiteral("Archiv")));
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::Files), QStringList{QFileInfo(*run.result).fileName()});
}

TEST_F(BackupExport, AnEmptyLibraryGivesTheManifestAloneAndNoLibraryGivesAnError)
{
    FileStructureManager layout;
    layout.setLibraryRootURL(library.path());
    QDir().mkpath(library.filePath(QStringLiteral("Archiv")));
    LibraryBackupService backup = service(layout);
    const Run run = exportFrom(backup);
    ASSERT_TRUE(run.result.has_value());
    EXPECT_EQ(entryNames(*run.result), QStringList{QStringLiteral("backup-manifest.json")});
    // With no entries the first and the last report are the same pair, and it is given once.
    EXPECT_EQ((QList<std::pair<qint64, qint64>>{{0, 0}}), run.progress);
    // Such a file is no backup to restore from.
    const auto manifest = backup.readManifest(*run.result);
    ASSERT_TRUE(manifest.has_value());
    // Reading such a manifest succeeds; the count of zero is what tells the caller that there is
    // nothing in it.
    EXPECT_EQ(manifest->itemCount, 0);

    // No root is set on this layout, so the export has to fail before it reports any progress.
    FileStructureManager none;
    LibraryBackupService without = service(none);
    const Run refused = exportFrom(without);
    ASSERT_FALSE(refused.result.has_value());
    EXPECT_EQ(refused.result.error().message(), QStringLiteral("The library is not available."));
    EXPECT_TRUE(refused.progress.isEmpty());
}

TEST(BackupManifestReading, TheManifestOrWhatTheEntriesSay)
{
    TempFolder folder;
    // The manifest claims 7 items while the archives below hold 1 or 2 records, so the count alone
    // shows whether the manifest or the entries were used.
    const QByteArray valid = "{\"appVersion\": \"2.1\", \"exportedAt\": \"2026-01-02T03:04:05Z\", \"itemCount\": 7, "
                             "\"version\": 1}";
    // This time and the next one are well-formed dates, but only whole seconds ending in Z are
    // accepted. Anything else makes the reader fall back to the entries.
    const QByteArray fractional = "{\"appVersion\": \"2.1\", \"exportedAt\": \"2026-01-02T03:04:05.250Z\", "
                                  "\"itemCount\": 7, \"version\": 1}";
    const QByteArray offset = "{\"appVersion\": \"2.1\", \"exportedAt\": \"2026-01-02T03:04:05+01:00\", "
                              "\"itemCount\": 7, \"version\": 1}";
    const QByteArray noCount = "{\"appVersion\": \"2.1\", \"exportedAt\": \"2026-01-02T03:04:05Z\", \"version\": 1}";
    const ZipEntry item{"Archiv/Inbox/a/meta.json", "{}"};
    const ZipEntry collectionItem{"Collections/x/meta.json", "{}"};
    const ZipEntry other{"Exports/a.pdf", "%PDF"};
    // A usable manifest is enough, even with no Archiv entry. Without one, the meta.json records
    // are counted, those below Collections too: "no manifest" has one in each tree and gives 2. If
    // there is no Archiv entry either, the file is refused.
    const struct {
        const char *name;
        QList<ZipEntry> entries;
        qint64 itemCount; // -1: refused
        bool synthesised;
    } cases[] = {
        {"own manifest", {{"backup-manifest.json", valid}, item}, 7, false},
        {"own manifest, no Archiv", {{"backup-manifest.json", valid}, other}, 7, false},
        {"no manifest", {item, collectionItem, other}, 2, true},
        {"fraction", {{"backup-manifest.json", fractional}, item}, 1, true},
        {"offset", {{"backup-manifest.json", offset}, item}, 1, true},
        {"no count", {{"backup-manifest.json", noCount}, item}, 1, true},
        {"fraction, no Archiv", {{"backup-manifest.json", fractional}, other}, -1, false},
        {"nothing", {other}, -1, false},
    };
    // Reading needs no library, so the service is made without a layout.
    LibraryBackupService backup;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString zip = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".zip"));
        writeZip(zip, c.entries);
        const auto manifest = backup.readManifest(zip);
        if (c.itemCount < 0) {
            ASSERT_FALSE(manifest.has_value());
            EXPECT_EQ(manifest.error().message(),
                      QStringLiteral("This file is not a valid library backup: no Archiv folder inside"));
            continue;
        }
        ASSERT_TRUE(manifest.has_value()) << manifest.error().message().toStdString();
        EXPECT_EQ(manifest->itemCount, c.itemCount);
        if (c.synthesised) {
            // The placeholder version and date mark a manifest put together from the entries, even
            // where the archive holds one that could not be used.
            EXPECT_EQ(manifest->appVersion, QStringLiteral("?"));
            EXPECT_EQ(manifest->exportedAt, BackupManifest::distantPast());
        } else {
            EXPECT_EQ(manifest->appVersion, QStringLiteral("2.1"));
            EXPECT_EQ(manifest->exportedAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        }
    }

    writeTestFile(folder.filePath(QStringLiteral("not.zip")), "plain text");
    // A file that cannot be opened as a ZIP is a different failure from a ZIP without an Archiv
    // folder: it has its own kind, and the message names the file.
    const auto broken = backup.readManifest(folder.filePath(QStringLiteral("not.zip")));
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error().kind(), BackupError::Kind::fileError);
    EXPECT_TRUE(broken.error().message().contains(QStringLiteral("not.zip")));
}

// A ZIP the writer made, opened as the restore opens it but with every
// local header checked against the central directory.
zip_t *openChecked(const QString &path)
{
    int code = 0;
    // Gives null if the file cannot be opened or its headers disagree. Otherwise the caller owns
    // the handle and has to discard it.
    return zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
}

// The bytes follow from position and seed: seed 1 gives 1, 32, 63 and so on, and position 9 gives
// 280, which wraps to 24. As 31 is odd, the pattern repeats only after 256 bytes, and another seed
// shifts it.
QByteArray sizedBytes(qint64 size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// A viewer's cache in an item folder (an older version kept them there) is
// the device's own, never content: one that a backup brings is dropped.
TEST(BackupUnpacking, ViewerCachesInABackupAreDroppedWhenItArrives)
{
    TempFolder folder;
    const QString zip = folder.filePath(QStringLiteral("backup.zip"));
    writeZip(zip, {{"Archiv/Inbox/item/meta.json", "{}"},
                   {"Archiv/Inbox/item/snapshot.html", "<p>page</p>"},
                   {"Archiv/Inbox/item/.reader_temp.html", "<script>forged</script>"},
                   {"Archiv/Inbox/item/.preview_temp.html", "forged"},
                   {"Archiv/Inbox/item/.markdown_reader_temp.html", "forged"}});
    const QString staging = folder.filePath(QStringLiteral("staging"));
    const auto extracted = BackupArchive::extract(zip, staging);
    ASSERT_TRUE(extracted) << extracted.error().message().toStdString();
    const QString item = staging + QStringLiteral("/Archiv/Inbox/item");
    // Hidden files must be asked for here; without that flag a cache that was unpacked after all
    // would not show in the list.
    EXPECT_EQ(QDir(item).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("meta.json"), QStringLiteral("snapshot.html")}));
}

TEST(StoredZipWriter, FilesOfEverySizeComeBackWholeThroughTheRestoresUnpacking)
{
    TempFolder folder;
    // The sizes below are built from the writer's own buffer size, so they stay on both sides of
    // its limit if that is changed.
    constexpr qint64 buffer = StoredZipWriter::bufferSize;
    const struct {
        const char *name;
        qint64 size;
        qint64 lookedAt; // the size seen before reading: the file may have changed since
    } cases[] = {
        {"empty", 0, 0},
        {"small", 5'000, 5'000},
        {"fills the buffer to its last byte", buffer - 200, buffer - 200},
        {"larger than the buffer", buffer + 12'345, buffer + 12'345},
        {"several buffers", 2 * buffer + 7, 2 * buffer + 7},
        {"grew since", 90'000, 1'000},
        {"grew past the buffer since", buffer + 5, 10},
        {"shrank since", 1'000, 90'000},
        {"emptied since", 0, 4'096},
    };
    const QString zip = folder.filePath(QStringLiteral("out.zip"));
    // The test opens this descriptor and closes it itself, after finish() has written the end of
    // the archive.
    const int out = ::open(QFile::encodeName(zip).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(out, 0);
    StoredZipWriter writer(out, zip);
    ASSERT_TRUE(writer.addFolder("Archiv/", 0));
    QMap<QString, QByteArray> expected;
    int seed = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Archiv/") + QString::fromLatin1(c.name);
        // Each case gets its own seed, so data that ended up under another entry's name would not
        // match.
        const QByteArray bytes = sizedBytes(c.size, ++seed);
        // The same source file is overwritten for every case, so addFile must be done with its
        // contents by the time it returns.
        writeTestFile(folder.filePath(QStringLiteral("source")), bytes);
        const int source = ::open(QFile::encodeName(folder.filePath(QStringLiteral("source"))).constData(), O_RDONLY);
        ASSERT_GE(source, 0);
        // The size passed is the one seen earlier, which may be wrong. "grew since" announces
        // 1,000 bytes while the file gives 90,000, and all of them have to arrive.
        const auto added = writer.addFile(name.toUtf8(), 1'700'000'000, source, c.lookedAt, QStringLiteral("source"));
        ::close(source);
        ASSERT_TRUE(added) << added.error().toStdString();
        expected.insert(name, bytes);
    }
    ASSERT_TRUE(writer.finish());
    ::close(out);

    // This is where a changed size would show: a local header still carrying the announced size
    // would not agree with the directory.
    zip_t *archive = openChecked(zip);
    ASSERT_NE(archive, nullptr) << "local and central headers disagree";
    zip_discard(archive);
    const QString staging = folder.filePath(QStringLiteral("staging"));
    const auto extracted = BackupArchive::extract(zip, staging);
    ASSERT_TRUE(extracted) << extracted.error().message().toStdString();
    EXPECT_EQ(filesBelow(staging, QStringLiteral("Archiv")).size(), expected.size());
    // Compared inside EXPECT_TRUE, so a mismatch prints the entry's name and not the contents of
    // both files.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(readTestFile(staging + QLatin1Char('/') + it.key()) == it.value()) << it.key().toStdString();
}

TEST(StoredZipWriter, MoreEntriesThanTheClassicDirectoryHoldsAreAllListed)
{
    TempFolder folder;
    // The classic end record counts entries in 16 bits, which ends at 65,535. An archive beyond
    // that needs the ZIP64 records.
    constexpr int folders = 70'000;
    const QString zip = folder.filePath(QStringLiteral("many.zip"));
    const int out = ::open(QFile::encodeName(zip).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(out, 0);
    StoredZipWriter writer(out, zip);
    for (int i = 0; i < folders; ++i)
        ASSERT_TRUE(writer.addFolder(QStringLiteral("Archiv/%1/").arg(i).toUtf8(), 1'700'000'000));
    writeTestFile(folder.filePath(QStringLiteral("last")), "the last one");
    const int source = ::open(QFile::encodeName(folder.filePath(QStringLiteral("last"))).constData(), O_RDONLY);
    // 12 is the length of "the last one". This file is added after all the folders, so its
    // directory entry lies well past the classic limit.
    ASSERT_TRUE(writer.addFile("Archiv/last.json", 1'700'000'000, source, 12, QStringLiteral("last")));
    ::close(source);
    ASSERT_TRUE(writer.finish());
    ::close(out);

    zip_t *archive = openChecked(zip);
    ASSERT_NE(archive, nullptr);
    // 70,001 entries. A count cut to 16 bits would come out as 4,465.
    EXPECT_EQ(zip_get_num_entries(archive, 0), folders + 1);
    zip_discard(archive);
    // Entries are listed in the order they were added, so the last folder stands at index 69,999,
    // just before the file.
    EXPECT_EQ(entryNames(zip).at(folders - 1), QStringLiteral("Archiv/%1/").arg(folders - 1));
    EXPECT_EQ(entryData(zip, QStringLiteral("Archiv/last.json")), QByteArray("the last one"));
}

} // namespace

TEST(BackupUnpacking, ItemRecordsAreWrittenAsTheRewriteGivesThemOnceTheCollectionsAreUnpacked)
{
    TempFolder folder;
    const QString zip = folder.filePath(QStringLiteral("backup.zip"));
    // One byte over the limit, so this record has to be written as it is and never reach the
    // rewrite.
    const QByteArray large(int(BackupArchive::recordLimit) + 1, 'x');
    QList<ZipEntry> entries{{"Archiv/", {}, true}, {"Archiv/meta.json", "top"}};
    // More slices of records than are handed to writers at once.
    QMap<QString, QByteArray> records;
    for (int i = 0; i < 600; ++i) {
        const QByteArray name = "Archiv/Inbox/item-" + QByteArray::number(i) + "/meta.json";
        entries.append(ZipEntry{name, "record " + QByteArray::number(i)});
        records.insert(QString::fromUtf8(name), "record " + QByteArray::number(i));
    }
    entries.append(ZipEntry{"Archiv/Inbox/item-0/snapshot.html", "<p>page</p>"});
    entries.append(ZipEntry{"Archiv/Inbox/large/meta.json", large});
    // The collections stand after all the item records in the ZIP, yet the rewrite may look at
    // them. The records therefore have to be held back until these entries are on disk.
    entries.append(ZipEntry{"Collections/Reading/meta.json", "collection"});
    entries.append(ZipEntry{"Collections/Reading/collection.json", "{}"});
    writeZip(zip, entries);

    const QString staging = folder.filePath(QStringLiteral("staging"));
    // Atomic because the rewrite may be called from several writers at the same time.
    std::atomic<int> beforeCollections{0};
    // The rewrite receives the item's folder relative to the staging folder, without the record's
    // name. Item 7 becomes "rewritten Archiv/Inbox/item-7: record 7".
    const auto extracted = BackupArchive::extract(zip, staging, [&](const QString &folder, const QByteArray &record) {
        // This file is the last entry of the archive, so finding it means that the unpacking
        // before it has been done. The calls that come too early are counted and checked once,
        // after the extraction.
        if (!QFile::exists(staging + QStringLiteral("/Collections/Reading/collection.json")))
            ++beforeCollections;
        return "rewritten " + folder.toUtf8() + ": " + record;
    });
    ASSERT_TRUE(extracted) << extracted.error().message().toStdString();
    EXPECT_EQ(beforeCollections, 0);
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        EXPECT_EQ(readTestFile(staging + QLatin1Char('/') + it.key()),
                  "rewritten " + it.key().chopped(QStringLiteral("/meta.json").size()).toUtf8() + ": " + it.value())
            << it.key().toStdString();
    // Only records below an Archiv folder, and none too large to hold.
    EXPECT_EQ(readTestFile(staging + QStringLiteral("/Archiv/meta.json")), "top");
    EXPECT_EQ(readTestFile(staging + QStringLiteral("/Archiv/Inbox/item-0/snapshot.html")), "<p>page</p>");
    EXPECT_TRUE(readTestFile(staging + QStringLiteral("/Archiv/Inbox/large/meta.json")) == large);
    EXPECT_EQ(readTestFile(staging + QStringLiteral("/Collections/Reading/meta.json")), "collection");

    // Refused after slices of records went to their writers: they end first.
    const QString refused = folder.filePath(QStringLiteral("refused.zip"));
    writeZip(refused, entries);
    // The size declared for this page no longer fits its data. The page follows the 600 records in
    // the archive, so the refusal comes when many of them have already been read.
    patchDeclaredSize(refused, [](const QByteArray &name) { return name == "Archiv/Inbox/item-0/snapshot.html"; }, 3);
    const QString refusedStaging = folder.filePath(QStringLiteral("refused"));
    // This rewrite returns the record unchanged, as only the refusal matters here. The temporary
    // folder is removed at the end of the test, so a writer still at work after the return would
    // be writing into a folder that is being deleted.
    const auto stopped =
        BackupArchive::extract(refused, refusedStaging, [](const QString &, const QByteArray &record) { return record; });
    EXPECT_FALSE(stopped);
}

// Item folders are handed over while the unpacking goes on, each once every
// entry below it is written (its record as rewritten), and only those a
// merge takes on their own: not a folder inside another item, not a crawl's
// page (the crawl is read first, at the end). Entries of one item split by
// another's hand it over late, never early.
TEST(BackupUnpacking, ItemFoldersAreHandedOverOnceWholeInTheOrderTheyAreFinished)
{
    TempFolder folder;
    // Too large for the rewrite, but the folder it belongs to is still an item and has to be
    // handed over like the others.
    const QByteArray large(int(BackupArchive::recordLimit) + 1, 'x');
    // The order matters. The inner record stands between b's own files, and c and d are
    // interleaved: d's record arrives before c's page, so c cannot be complete until after that.
    QList<ZipEntry> entries{
        {"Archiv/Inbox/a/assets/image.png", "png"},
        {"Archiv/Inbox/a/meta.json", "record a"},
        {"Archiv/Inbox/a/snapshot.html", "page a"},
        {"Archiv/Inbox/b/meta.json", "record b"},
        {"Archiv/Inbox/b/inner/meta.json", "record b inner"},
        {"Archiv/Inbox/b/snapshot.html", "page b"},
        {"Archiv/Site/crawl.json", "{}"},
        {"Archiv/Site/page/meta.json", "record page"},
        {"Archiv/Site/page/snapshot.html", "page of the crawl"},
        {"Archiv/Inbox/c/meta.json", "record c"},
        {"Archiv/Inbox/d/meta.json", "record d"},
        {"Archiv/Inbox/c/snapshot.html", "page c"},
        {"Archiv/Inbox/d/snapshot.html", "page d"},
        {"Archiv/Inbox/large/meta.json", large},
        {"Collections/Reading/collection.json", "{}"},
    };
    // More records than one slice of rewrites: later items wait for theirs.
    for (int i = 0; i < 300; ++i) {
        const QByteArray item = "Archiv/Many/item-" + QByteArray::number(i);
        entries.append({item + "/meta.json", "record " + QByteArray::number(i)});
        entries.append({item + "/snapshot.html", "page " + QByteArray::number(i)});
    }
    const QString zip = folder.filePath(QStringLiteral("backup.zip"));
    writeZip(zip, entries);
    // Left out on purpose are Archiv/Inbox/b/inner, which belongs to b, and Archiv/Site/page,
    // which belongs to the crawl.
    QStringList expected{QStringLiteral("Archiv/Inbox/a"), QStringLiteral("Archiv/Inbox/b"),
                         QStringLiteral("Archiv/Inbox/c"), QStringLiteral("Archiv/Inbox/d"),
                         QStringLiteral("Archiv/Inbox/large")};
    for (int i = 0; i < 300; ++i)
        expected.append(QStringLiteral("Archiv/Many/item-%1").arg(i));
    const QString rewritten = QStringLiteral("rewritten ");

    // Run both ways because an item's record is finished at a different moment: with a rewrite it
    // is held back, without one it is written as it comes.
    for (const bool rewriting : {true, false}) {
        SCOPED_TRACE(rewriting ? "records rewritten" : "records as they are");
        const QString staging = folder.filePath(rewriting ? QStringLiteral("rewritten") : QStringLiteral("plain"));
        QMutex lock;
        QStringList handed;
        QStringList incomplete;
        // A value no real count can have, so the check at the end also fails if the callback was
        // never called.
        qint64 records = -1;
        const BackupArchive::RecordRewrite rewrite = [&](const QString &, const QByteArray &record) {
            return rewritten.toUtf8() + record;
        };
        const auto extracted = BackupArchive::extract(
            zip, staging, rewriting ? rewrite : BackupArchive::RecordRewrite(),
            [&](const QStringList &folders, qint64 count) {
                // The callback may run on another thread, so the lists and the count are changed
                // only under the lock.
                QMutexLocker locker(&lock);
                records = count;
                // The files are checked inside the callback, because that is the moment the
                // promise is about. After extract() returns, everything would be there however
                // early a folder was handed over.
                for (const QString &item : folders) {
                    handed.append(item);
                    // Every entry below it is on disk, whole, right now.
                    for (const ZipEntry &entry : std::as_const(entries)) {
                        const QString name = QString::fromUtf8(entry.name);
                        // The slash at the end keeps Archiv/Many/item-1 from also matching the
                        // files of item-10.
                        if (!name.startsWith(item + QLatin1Char('/')))
                            continue;
                        QByteArray want = entry.data;
                        // Only records within the limit carry the prefix, so the large one is
                        // expected unchanged in both runs. The record inside b is rewritten too,
                        // although its folder is never handed over by itself.
                        if (rewriting && name.endsWith(QLatin1String("/meta.json")) && want.size() <= BackupArchive::recordLimit)
                            want.prepend(rewritten.toUtf8());
                        QFile file(staging + QLatin1Char('/') + name);
                        if (!file.open(QIODevice::ReadOnly) || file.readAll() != want)
                            incomplete.append(name);
                    }
                }
            });
        ASSERT_TRUE(extracted) << extracted.error().message().toStdString();
        EXPECT_TRUE(incomplete.isEmpty()) << incomplete.join(u' ').toStdString();
        // A set drops repeated names, so the sizes differ as soon as one folder was handed over
        // twice.
        EXPECT_EQ(handed.size(), QSet<QString>(handed.cbegin(), handed.cend()).size()) << "handed over twice";
        QStringList sorted = handed;
        // Compared in sorted form, since this check is only about which folders came. The order is
        // checked separately, and only for the items in Inbox.
        sorted.sort();
        QStringList wanted = expected;
        wanted.sort();
        EXPECT_EQ(sorted, wanted);
        // In the order they were finished: c only by its page, after d's record.
        qsizetype last = -1;
        for (const char *item : {"a", "b", "c", "d", "large"}) {
            const qsizetype at = handed.indexOf(QStringLiteral("Archiv/Inbox/") + QLatin1String(item));
            // A folder that was never handed over has the position -1 and fails here as well, even
            // as the first one, because the comparison starts from -1.
            EXPECT_GT(at, last) << item;
            last = at;
        }
        // 300 records below Many and 7 others: a, b, the one inside b, the crawl's page, c, d and
        // large. The value is the one given with the last call.
        EXPECT_EQ(records, 307); // every item record, the inner one and the crawl's page too
    }
}
