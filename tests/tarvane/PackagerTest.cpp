// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Tarvane/packaging/ItemPackager.h"

#include "TarvaneTestPrinters.h"
#include "TestHelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = ItemPackagerError::Kind;

// Every file and folder below `root` with its bytes ("/" for folders).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // A QMap keeps its keys sorted, which lets the tests compare keys() with a plain list written
    // in sorted order.
    QMap<QString, QByteArray> files;
    // Hidden and System matter: without them dotfiles, broken links and special files would be
    // skipped, and something left behind by an unpack could go unseen.
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        files.insert(relative, QFileInfo(path).isDir() ? QByteArrayLiteral("/") : readTestFile(path));
    }
    return files;
}

// Uses lstat, so a link reports its own mode and not that of its target. A failed call gives 0,
// which no existing file has, since its type bits are never all zero.
mode_t modeOf(const QString &file)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode : 0;
}

// The cases below fill this by position, so the order of the fields is part of its use: a new
// field belongs at the end, with a default.
struct RawEntry {
    QByteArray path;
    mode_t type = AE_IFREG;
    QByteArray content;
    QByteArray link; // symlink target, or hard-link target when `hardLink`
    bool hardLink = false;
    mode_t perm = 0644;
    qint64 sparseSize = 0; // with it: `content` at `sparseOffset` of a file this long, the rest holes
    qint64 sparseOffset = 0;
};

// Writes a tar + zstd archive exactly as given, the way a hostile peer could.
void writeRawArchive(const QString &file, const QList<RawEntry> &entries)
{
    archive *a = archive_write_new();
    archive_write_add_filter_zstd(a);
    archive_write_set_format_pax_restricted(a);
    // A gtest ASSERT returns from this function only, which is why it returns void. The calling
    // test carries on, with the failure already recorded.
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(file).constData()), ARCHIVE_OK);
    for (const RawEntry &raw : entries) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.path.constData());
        archive_entry_set_filetype(entry, raw.type);
        archive_entry_set_perm(entry, raw.perm);
        archive_entry_set_uid(entry, 0);
        // Both kinds of link share one field, so the flag is looked at first; a non-empty target
        // without the flag means a symbolic link.
        if (raw.hardLink)
            archive_entry_set_hardlink(entry, raw.link.constData());
        else if (!raw.link.isEmpty())
            archive_entry_set_symlink(entry, raw.link.constData());
        // Only a regular file that is not a hard link has a body of its own; links, folders and
        // devices declare zero bytes.
        archive_entry_set_size(entry, raw.type == AE_IFREG && !raw.hardLink ? raw.content.size() : 0);
        // Replaces the size set above: the header now declares the full length, while the sparse
        // map lists only the stretch that holds data. With "data", offset 0 and a size of 4194305,
        // four bytes are listed and the other 4194301 are a hole.
        if (raw.sparseSize > 0) {
            archive_entry_set_size(entry, raw.sparseSize);
            archive_entry_sparse_add_entry(entry, raw.sparseOffset, raw.content.size());
        }
        // libarchive orders its codes so that real failures lie below ARCHIVE_WARN; a header
        // written with a warning is still good enough for a test archive.
        ASSERT_GE(archive_write_header(a, entry), ARCHIVE_WARN) << archive_error_string(a);
        if (raw.type == AE_IFREG && !raw.content.isEmpty())
            archive_write_data(a, raw.content.constData(), static_cast<size_t>(raw.content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

// The archive read by the unpacker from its file, or read into memory first.
enum class Reading { file, memory };

// Gives both entry points the same arguments, so a loop over Reading holds them to the same
// outcome. Without a hash no expected value is passed on, and the default limits are those of the
// packager.
Expected<bool, ItemPackagerError> unpackBy(Reading reading, const QString &archive, const QString &destination,
    const std::optional<QString> &hash = std::nullopt, const ItemPackager::UnpackLimits &limits = {})
{
    if (reading == Reading::file)
        return ItemPackager::unpack(archive, destination, hash, limits);
    return ItemPackager::unpackBytes(readTestFile(archive), destination, hash, limits);
}

const char *nameOf(Reading reading)
{
    return reading == Reading::file ? "from the file" : "from memory";
}

} // namespace

TEST(ItemPackagerTest, RoundTripKeepsEveryFileAndIsDeterministic)
{
    TempFolder temp;
    const QString item = temp.filePath(QStringLiteral("Archiv/item"));
    // Random bytes hardly compress, so the archive stays megabytes long as well, and the odd
    // length of 3145745 bytes ends off any round block size.
    QByteArray big(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
    writeTestFile(item + QStringLiteral("/meta.json"), "{\"title\":\"x\"}");
    writeTestFile(item + QStringLiteral("/.hidden"), "hidden bytes");
    writeTestFile(item + QStringLiteral("/assets/deep/big.bin"), big);
    writeTestFile(item + QStringLiteral("/caf\u00e9 page.html"), "<p>accents</p>");
    writeTestFile(item + QStringLiteral("/assets/empty.txt"), "");
    ASSERT_TRUE(QDir().mkpath(item + QStringLiteral("/emptyfolder")));
    // Sets the set-user-id bit on the source, so that the mode check after unpacking has something
    // to find missing.
    ASSERT_EQ(::chmod(QFile::encodeName(item + QStringLiteral("/meta.json")).constData(), 04755), 0);

    // Neither staging nor nested exists yet, so packing has to create the folders above the
    // archive.
    const QString archive = temp.filePath(QStringLiteral("staging/nested/a.aar"));
    auto packed = ItemPackager::pack(item, archive);
    ASSERT_TRUE(packed) << packed.error().message().toStdString();
    EXPECT_EQ(packed->byteSize, QFileInfo(archive).size());
    EXPECT_EQ(ItemPackager::fileHash(archive).value(), packed->contentHash);
    // A SHA-256 digest has 32 bytes, written as 64 hex digits.
    EXPECT_EQ(packed->contentHash.size(), 64);
    // Only the owner may read or write the archive, whatever the modes of the files inside it.
    EXPECT_EQ(modeOf(archive) & 0777, 0600u);

    // Packed to another name on purpose: equal results mean that neither the archive's path nor
    // the moment of packing gets into its bytes.
    auto again = ItemPackager::pack(item, temp.filePath(QStringLiteral("staging/b.aar")));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *packed) << "the same folder gives the same bytes";

    const QString destination = temp.filePath(QStringLiteral("incoming/item"));
    auto unpacked = ItemPackager::unpack(archive, destination, packed->contentHash);
    ASSERT_TRUE(unpacked) << unpacked.error().message().toStdString();
    // Compares names and contents, including the dotfile, the accented name, the empty file and
    // the empty folder. Modes and times are not part of a snapshot and are checked separately
    // below.
    EXPECT_EQ(snapshot(destination), snapshot(item));
    EXPECT_EQ(modeOf(destination + QStringLiteral("/meta.json")) & 07000, 0u) << "no set-id bits come back";
    // Compared in whole seconds, so a lost fraction of a second does not count as a difference.
    EXPECT_EQ(QFileInfo(destination + QStringLiteral("/assets/deep/big.bin")).lastModified().toSecsSinceEpoch(),
        QFileInfo(item + QStringLiteral("/assets/deep/big.bin")).lastModified().toSecsSinceEpoch());

    // Unpacking again into the existing folder, and without a hash, works too.
    EXPECT_TRUE(ItemPackager::unpack(archive, destination));
    EXPECT_EQ(snapshot(destination), snapshot(item));
}

// The rule goes by name and not by the leading dot: .hidden has to survive the same trip that
// drops the three cache files.
TEST(ItemPackagerTest, ViewerCachesNeverTravelAndAreDroppedWhenTheyArrive)
{
    TempFolder temp;
    const QString item = temp.filePath(QStringLiteral("Archiv/item"));
    writeTestFile(item + QStringLiteral("/meta.json"), "{}");
    writeTestFile(item + QStringLiteral("/.hidden"), "content of the item");
    for (const char *cache : {".reader_temp.html", ".preview_temp.html", ".markdown_reader_temp.html"})
        writeTestFile(item + QLatin1Char('/') + QLatin1String(cache), "this device's cache");
    const QString archive = temp.filePath(QStringLiteral("a.aar"));
    ASSERT_TRUE(ItemPackager::pack(item, archive));
    const QString destination = temp.filePath(QStringLiteral("incoming/item"));
    ASSERT_TRUE(ItemPackager::unpack(archive, destination));
    // Looks at the round trip as a whole: a cache absent here may have been left out by either
    // step. The archive written by hand below tests the unpacking side alone.
    EXPECT_EQ(snapshot(destination).keys(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("meta.json")}));

    // A peer's archive that holds one anyway, into a new folder and into an existing one.
    const QString hostile = temp.filePath(QStringLiteral("hostile.aar"));
    // Written by hand because it must hold cache files whatever pack does. The one under sub shows
    // that the rule applies below the top folder too.
    writeRawArchive(hostile, {{"meta.json", AE_IFREG, "{}"}, {".reader_temp.html", AE_IFREG, "<script>forged</script>"},
                                 {"sub/.preview_temp.html", AE_IFREG, "forged"}});
    for (const Reading reading : {Reading::file, Reading::memory}) {
        for (const bool existing : {false, true}) {
            // Gives each of the four rounds its own folder, in-0-0 to in-1-1, so that no round
            // sees files of another.
            const QString into = temp.filePath(QStringLiteral("in-%1-%2").arg(int(reading)).arg(existing));
            if (existing)
                writeTestFile(into + QStringLiteral("/other.txt"), "kept");
            auto unpacked = unpackBy(reading, hostile, into);
            // A cache file in the archive is skipped and is no reason to refuse: the unpack
            // succeeds and meta.json arrives.
            ASSERT_TRUE(unpacked) << nameOf(reading) << unpacked.error().message().toStdString();
            EXPECT_TRUE(QFileInfo::exists(into + QStringLiteral("/meta.json"))) << nameOf(reading);
            EXPECT_FALSE(QFileInfo::exists(into + QStringLiteral("/.reader_temp.html"))) << nameOf(reading) << existing;
            EXPECT_FALSE(QFileInfo::exists(into + QStringLiteral("/sub/.preview_temp.html"))) << nameOf(reading) << existing;
        }
    }
}

// An empty folder is a valid item with an archive of its own, while a source that is no folder, or
// that holds a link, is refused.
TEST(ItemPackagerTest, EmptyFolderAndRefusedSources)
{
    TempFolder temp;
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("empty"))));
    auto packed = ItemPackager::pack(temp.filePath(QStringLiteral("empty")), temp.filePath(QStringLiteral("e.aar")));
    ASSERT_TRUE(packed);
    EXPECT_GT(packed->byteSize, 0);
    ASSERT_TRUE(ItemPackager::unpack(
        temp.filePath(QStringLiteral("e.aar")), temp.filePath(QStringLiteral("out")), packed->contentHash));
    // Hidden is asked for as well, so a stray dotfile would also count against the empty result.
    EXPECT_TRUE(
        QDir(temp.filePath(QStringLiteral("out"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    writeTestFile(temp.filePath(QStringLiteral("file")), "x");
    // A plain file and a missing path give the same kind of error, with the path as it was passed
    // in.
    for (const QString &source : { temp.filePath(QStringLiteral("file")), temp.filePath(QStringLiteral("missing")) }) {
        auto refused = ItemPackager::pack(source, temp.filePath(QStringLiteral("x.aar")));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), ItemPackagerError(Kind::directoryNotFound, source));
    }

    // A link two levels down: refused by its own name, the older archive kept.
    const QString item = temp.filePath(QStringLiteral("linked"));
    writeTestFile(item + QStringLiteral("/a/b/real.txt"), "x");
    ASSERT_EQ(::symlink("/etc/passwd", QFile::encodeName(item + QStringLiteral("/a/b/passwd-link")).constData()), 0);
    // Puts something at the target path first: a refused pack must leave those bytes alone, so the
    // target cannot be opened for writing before the source has been accepted.
    writeTestFile(temp.filePath(QStringLiteral("old.aar")), "older archive");
    auto linked = ItemPackager::pack(item, temp.filePath(QStringLiteral("old.aar")));
    ASSERT_FALSE(linked);
    // The error carries the last part of the path, "passwd-link", and not "a/b/passwd-link".
    EXPECT_EQ(linked.error(), ItemPackagerError(Kind::unsafeEntry, QStringLiteral("passwd-link")));
    EXPECT_EQ(readTestFile(temp.filePath(QStringLiteral("old.aar"))), "older archive");
}

TEST(ItemPackagerTest, HashMismatchAndDamagedArchivesCreateNothing)
{
    TempFolder temp;
    writeTestFile(temp.filePath(QStringLiteral("item/meta.json")), "{}");
    auto packed = ItemPackager::pack(temp.filePath(QStringLiteral("item")), temp.filePath(QStringLiteral("a.aar")));
    ASSERT_TRUE(packed);
    writeTestFile(temp.filePath(QStringLiteral("garbage.aar")), QByteArray(5000, 'z'));
    const QString destination = temp.filePath(QStringLiteral("out"));
    for (const Reading reading : { Reading::file, Reading::memory }) {
        SCOPED_TRACE(nameOf(reading));
        // The same digest in capitals counts as a mismatch: the comparison is exact, and callers
        // have to pass the hash in lower case, as pack returns it.
        auto mismatch
            = unpackBy(reading, temp.filePath(QStringLiteral("a.aar")), destination, packed->contentHash.toUpper());
        ASSERT_FALSE(mismatch);
        // The expected hash comes first and the actual one second, and the message keeps that
        // order.
        EXPECT_EQ(mismatch.error(),
            ItemPackagerError(Kind::hashMismatch, packed->contentHash.toUpper(), packed->contentHash));
        EXPECT_EQ(mismatch.error().message(),
            QStringLiteral("hashMismatch(expected: \"%1\", actual: \"%2\")")
                .arg(packed->contentHash.toUpper(), packed->contentHash));
        EXPECT_FALSE(QFile::exists(destination));

        // No hash is passed, so the refusal has to come from reading the archive itself.
        auto damaged = unpackBy(reading, temp.filePath(QStringLiteral("garbage.aar")), destination);
        ASSERT_FALSE(damaged);
        EXPECT_EQ(damaged.error().kind(), Kind::archiveFailed);
        EXPECT_FALSE(QFile::exists(destination));

        // The intact archive unpacks to the same path right after two refusals, which shows that
        // they left nothing in its way.
        ASSERT_TRUE(unpackBy(reading, temp.filePath(QStringLiteral("a.aar")), destination, packed->contentHash));
        EXPECT_EQ(readTestFile(destination + QStringLiteral("/meta.json")), "{}");
        // Clears the way for the next round, whose first checks expect that the destination does
        // not exist.
        QDir(destination).removeRecursively();
    }
}

TEST(ItemPackagerTest, HostileArchivesWriteNothingOutsideTheDestination)
{
    // Stands first in each case, so an unpacker that writes as it reads would already have put a
    // file down when it meets the refused entry. That file must not remain either.
    const RawEntry benign { "first.txt", AE_IFREG, "written before the hostile entry?" };
    struct Case {
        const char *name;
        QList<RawEntry> entries;
        // The last part of the refused entry's path: "../evil" is reported as "evil". In the
        // linked folder case it is "dir", so the link itself is refused before the file beneath it
        // matters.
        QString refusedName;
    };
    // The hidden escape goes down one level and up two: "ok/.." is back at the destination, and
    // the second ".." lies above it. A check of the first path part alone would let it through.
    const QList<Case> cases {
        { "parent escape", { benign, { "../evil", AE_IFREG, "pwned" } }, QStringLiteral("evil") },
        { "hidden parent escape", { benign, { "ok/../../evil", AE_IFREG, "pwned" } }, QStringLiteral("evil") },
        { "absolute path", { benign, { "/tmp/pellorin-abs-evil", AE_IFREG, "pwned" } },
            QStringLiteral("pellorin-abs-evil") },
        { "symbolic link", { benign, { "passwd", AE_IFLNK, {}, "/etc/passwd" } }, QStringLiteral("passwd") },
        { "linked folder then a file inside it",
            { benign, { "dir", AE_IFLNK, {}, "../outside" }, { "dir/evil", AE_IFREG, "pwned" } },
            QStringLiteral("dir") },
        { "hard link", { benign, { "hard", AE_IFREG, {}, "/etc/passwd", true } }, QStringLiteral("hard") },
        { "device", { benign, { "dev", AE_IFCHR } }, QStringLiteral("dev") },
        { "fifo", { benign, { "pipe", AE_IFIFO } }, QStringLiteral("pipe") },
    };
    // A destination the call makes is removed whole; one that was there
    // keeps exactly what it held.
    for (const Reading reading : { Reading::file, Reading::memory }) {
        for (const bool existing : { false, true }) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.name) + (existing ? ", existing destination" : ", new destination") + ", "
                    + nameOf(reading));
                // A fresh folder for each case, since the whole tree is compared afterwards and
                // leftovers would show up in it.
                TempFolder temp;
                const QString outside = temp.filePath(QStringLiteral("outside"));
                writeTestFile(outside + QStringLiteral("/keep.txt"), "untouched");
                const QString archive = temp.filePath(QStringLiteral("hostile.aar"));
                writeRawArchive(archive, c.entries);
                const QString destination = temp.filePath(QStringLiteral("work/dest"));
                // Must be in sorted order, as snapshot keys are. With a new destination "work" is
                // not listed, so the parent folder that the call had to create must be gone as
                // well.
                QStringList expected {
                    QStringLiteral("hostile.aar"), QStringLiteral("outside"), QStringLiteral("outside/keep.txt")
                };
                if (existing) {
                    writeTestFile(destination + QStringLiteral("/mine.txt"), "the caller's");
                    expected << QStringLiteral("work") << QStringLiteral("work/dest") << QStringLiteral("work/dest/mine.txt");
                }

                auto result = unpackBy(reading, archive, destination);
                ASSERT_FALSE(result);
                EXPECT_EQ(result.error(), ItemPackagerError(Kind::unsafeEntry, c.refusedName));
                EXPECT_EQ(snapshot(temp.path()).keys(), expected) << "nothing may be written";
                // This path lies outside the temporary folder, where the snapshot cannot see it,
                // so it is checked by itself.
                EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/pellorin-abs-evil")));
            }
        }
    }
}

TEST(ItemPackagerTest, ArchivesPastTheLimitsAreRefusedAndLeaveNothing)
{
    // Zeros compress to almost nothing: a small archive, a large unpack.
    const QByteArray zeros(4 << 20, '\0');
    // The first number is the bytes allowed, 4 MiB or 4194304, the second the entries allowed. The
    // limits are inclusive: four entries pass and a fifth is refused.
    const ItemPackager::UnpackLimits limits { 4 << 20, 4 };
    struct Case {
        const char *name;
        QList<RawEntry> entries;
        bool refused;
    };
    // The sparse cases count the length a file would have, not the data stored. An offset of
    // 4194301 plus 4 bytes ends at 4194305, one past the limit; 4194300 plus 4 ends right at it.
    // The last case adds 2097152 and 2097153, each allowed alone, to 4194305.
    const QList<Case> cases {
        { "bytes at the limit", { { "a", AE_IFREG, zeros } }, false },
        { "one byte past the limit", { { "a", AE_IFREG, zeros }, { "b", AE_IFREG, "x" } }, true },
        { "entries at the limit", { { "a", AE_IFREG }, { "b", AE_IFREG }, { "c", AE_IFREG }, { "d", AE_IFREG } },
            false },
        { "one entry past the limit",
            { { "a", AE_IFREG }, { "b", AE_IFREG }, { "c", AE_IFREG }, { "d", AE_IFREG }, { "e", AE_IFREG } }, true },
        { "a hole that ends past the limit", { { "a", AE_IFREG, "data", {}, false, 0644, (4 << 20) + 1 } }, true },
        { "a hole that ends at the limit", { { "a", AE_IFREG, "data", {}, false, 0644, 4 << 20 } }, false },
        { "a leading hole that ends past the limit",
            { { "a", AE_IFREG, "data", {}, false, 0644, (4 << 20) + 1, (4 << 20) - 3 } }, true },
        { "a leading hole that ends at the limit",
            { { "a", AE_IFREG, "data", {}, false, 0644, 4 << 20, (4 << 20) - 4 } }, false },
        { "declared sizes that add up past the limit",
            { { "a", AE_IFREG, "data", {}, false, 0644, 2 << 20 }, { "b", AE_IFREG, "data", {}, false, 0644, (2 << 20) + 1 } },
            true },
    };
    // The same rule holds for a new destination, which is removed whole, and
    // for an existing one, which keeps exactly what it held.
    for (const Reading reading : { Reading::file, Reading::memory }) {
        for (const bool existing : { false, true }) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.name) + (existing ? ", existing destination" : ", new destination") + ", "
                    + nameOf(reading));
                TempFolder temp;
                const QString archive = temp.filePath(QStringLiteral("bomb.aar"));
                writeRawArchive(archive, c.entries);
                // Keeps the premise true: each archive is below 65536 bytes, so its own size gives
                // no hint of what it unpacks to.
                EXPECT_LT(QFileInfo(archive).size(), 64 << 10);
                const QString destination = temp.filePath(QStringLiteral("dest"));
                if (existing)
                    writeTestFile(destination + QStringLiteral("/mine.txt"), "the caller's");
                auto result = unpackBy(reading, archive, destination, std::nullopt, limits);
                // Checks both directions at once, so a limit that is one too strict fails here
                // just like one that is too loose.
                EXPECT_EQ(!result, c.refused);
                if (existing) {
                    const QStringList kept { QStringLiteral("mine.txt") };
                    // Only a refusal leaves the caller's file alone in the folder; after an
                    // accepted archive the new files lie beside it.
                    if (c.refused)
                        EXPECT_EQ(snapshot(destination).keys(), kept);
                    EXPECT_EQ(readTestFile(destination + QStringLiteral("/mine.txt")), "the caller's");
                } else {
                    // A new destination exists exactly when the unpack was accepted, so a refusal
                    // halfway leaves no partial folder.
                    EXPECT_EQ(QFile::exists(destination), !c.refused);
                }
            }
        }
    }
}

TEST(ItemPackagerTest, ASparseArchiveOfAFewHundredBytesIsRefusedOnEveryPathWithALine)
{
    // A few hundred bytes that declare a 20 GiB file whose only data sits at
    // its end: nothing written counts past the limit, the leading hole does.
    const qint64 huge = qint64(20) << 30;
    TempFolder temp;
    const QString archive = temp.filePath(QStringLiteral("sparse.aar"));
    // The data starts at huge - 3 and is 3 bytes long, so it ends exactly at the declared size and
    // everything before it is a hole.
    writeRawArchive(archive, { { "meta.json", AE_IFREG, "{}" }, { "zeros.bin", AE_IFREG, "end", {}, false, 0644, huge, huge - 3 } });
    ASSERT_LT(QFileInfo(archive).size(), 1024);
    for (const Reading reading : { Reading::file, Reading::memory }) {
        for (const bool existing : { false, true }) {
            SCOPED_TRACE(std::string(existing ? "existing destination, " : "new destination, ") + nameOf(reading));
            const QString destination = temp.filePath(QStringLiteral("dest"));
            // All four rounds share one path, so what the round before left is removed first and
            // the folder is made again only where the case asks for it.
            QDir(destination).removeRecursively();
            if (existing)
                ASSERT_TRUE(QDir().mkpath(destination));
            testing::internal::CaptureStdout();
            // No limits are passed: the defaults alone have to refuse a file of this size.
            auto result = unpackBy(reading, archive, destination);
            // Ends the capture before the first assertion, since an early return with stdout still
            // captured would swallow the output that follows.
            const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().kind(), Kind::archiveFailed);
            // The log line has to name the destination too, so that a reader can tell which item
            // was refused.
            EXPECT_TRUE(log.contains(QStringLiteral("Refused to unpack")) && log.contains(destination)) << log.toStdString();
            // A folder that was there before the call stays, and one made by the call is removed.
            EXPECT_EQ(QFile::exists(destination), existing);
            EXPECT_FALSE(QFile::exists(destination + QStringLiteral("/zeros.bin")));
        }
    }
}

TEST(ItemPackagerTest, ExistingLinkInTheDestinationIsNotFollowed)
{
    TempFolder temp;
    const QString outside = temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString destination = temp.filePath(QStringLiteral("dest"));
    ASSERT_TRUE(QDir().mkpath(destination));
    // The link sits inside the destination and leads out of it, so writing "sub/evil" through it
    // would create outside/evil. The entry's own path is harmless; only a look at what is on disk
    // can catch this.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                  QFile::encodeName(destination + QStringLiteral("/sub")).constData()),
        0);
    const QString archive = temp.filePath(QStringLiteral("a.aar"));
    writeRawArchive(archive, { { "sub/evil", AE_IFREG, "pwned" } });

    auto result = ItemPackager::unpack(archive, destination);
    EXPECT_FALSE(result);
    EXPECT_FALSE(QFile::exists(outside + QStringLiteral("/evil")));

    // Links above the destination (a library under a linked home) are fine.
    const QString linkedParent = temp.filePath(QStringLiteral("linked-home"));
    // Here the link is above the destination, in the part of the path the caller chose, and has to
    // be followed: linked-home/item is really outside/item.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(linkedParent).constData()), 0);
    // The folder gets 0755 because the default of 0644 has no execute bit, without which a folder
    // cannot be entered to place the page in it.
    writeRawArchive(archive, { { "folder", AE_IFDIR, {}, {}, false, 0755 }, { "folder/page.html", AE_IFREG, "ok" } });
    auto placed = ItemPackager::unpack(archive, linkedParent + QStringLiteral("/item"));
    ASSERT_TRUE(placed) << placed.error().message().toStdString();
    // Read through the real path, which proves that the link was followed and not replaced by a
    // folder.
    EXPECT_EQ(readTestFile(outside + QStringLiteral("/item/folder/page.html")), "ok");
}

// Compares the streamed hash with one taken over all the bytes at once, so a chunk that is
// skipped, repeated or cut short at a boundary changes the result.
TEST(ItemPackagerTest, FileHashStreamsExactMultiplesOfTheChunk)
{
    TempFolder temp;
    // Nothing at all, exactly 4 MiB, and 8388609 bytes, which is two times 4 MiB and one byte
    // more: an empty read, a full last read and a last read of a single byte at that step.
    for (const qsizetype size : { qsizetype(0), qsizetype(4 * 1024 * 1024), qsizetype(8 * 1024 * 1024 + 1) }) {
        const QByteArray bytes(size, 'q');
        writeTestFile(temp.filePath(QStringLiteral("f")), bytes);
        EXPECT_EQ(ItemPackager::fileHash(temp.filePath(QStringLiteral("f"))).value(),
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    // A missing file is an error and not the hash of no bytes, which is what the empty file above
    // gives.
    EXPECT_EQ(ItemPackager::fileHash(temp.filePath(QStringLiteral("missing"))).error().kind(), Kind::io);
}
