// SPDX-License-Identifier: AGPL-3.0-or-later
// One table of hostile archives against both unpackers of outside archives:
// the backup's ZIP and the sync payload's tar, each written as a hostile
// peer or a forged backup would write it. Both keep the same rule for names,
// paths, sizes and entries; each keeps its own limits (made small here).
#include "BackupFixtures.h"
#include "TestHelpers.h"

#include "Pellorin/backup/BackupArchive.h"
#include "Tarvane/packaging/ItemPackager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace BackupFixtures;

namespace {

// One entry as both formats can say it.
struct Hostile {
    QByteArray name;
    QByteArray data;
    mode_t type = S_IFREG;
    QByteArray link;            // a link's target
    qint64 declared = -1;       // a size the header claims instead of the data's
    qint64 holeBefore = -1;     // tar: the data sits at this offset of a `declared`-long file
};

// Writes a tar + zstd archive exactly as given.
void writeTar(const QString &file, const QList<Hostile> &entries)
{
    archive *a = archive_write_new();
    archive_write_add_filter_zstd(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(file).constData()), ARCHIVE_OK);
    for (const Hostile &raw : entries) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.name.constData());
        archive_entry_set_filetype(entry, raw.type);
        archive_entry_set_perm(entry, 0644);
        if (!raw.link.isEmpty())
            archive_entry_set_symlink(entry, raw.link.constData());
        archive_entry_set_size(entry, raw.type == S_IFREG ? raw.data.size() : 0);
        if (raw.declared >= 0) {
            archive_entry_set_size(entry, raw.declared);
            archive_entry_sparse_add_entry(entry, std::max<qint64>(0, raw.holeBefore), raw.data.size());
        }
        ASSERT_GE(archive_write_header(a, entry), ARCHIVE_WARN) << archive_error_string(a);
        if (raw.type == S_IFREG && !raw.data.isEmpty())
            archive_write_data(a, raw.data.constData(), size_t(raw.data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

void writeHostileZip(const QString &file, const QList<Hostile> &entries)
{
    QList<ZipEntry> zip;
    for (const Hostile &raw : entries) {
        ZipEntry entry{raw.name, raw.type == S_IFLNK ? raw.link : raw.data, raw.type == S_IFDIR};
        if (raw.type != S_IFREG && raw.type != S_IFDIR)
            entry.unixMode = raw.type | 0644;
        // Compressed, so the reader takes the data for what it is, not for
        // the size the header claims.
        entry.deflate = raw.declared >= 0 && raw.declared < raw.data.size();
        zip.append(entry);
    }
    writeZip(file, zip);
    for (const Hostile &raw : entries) {
        if (raw.declared >= 0)
            patchDeclaredSize(file, [&](const QByteArray &name) { return name == raw.name; }, quint32(raw.declared));
    }
}

// Every path below `root`, folders with a trailing "/".
QStringList everything(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.append(QDir(root).relativeFilePath(path) + (QFileInfo(path).isDir() ? QStringLiteral("/") : QString()));
    }
    found.sort();
    return found;
}

enum class Unpacker { backup, payload };

} // namespace

TEST(HostileArchives, BothUnpackersRefuseThemAlikeAndWriteNothingOutside)
{
    constexpr qint64 byteLimit = 1 << 20;
    constexpr qint64 entryLimit = 4;
    const QByteArray outsideFile = "outside/abs.txt"; // below the test's folder, made absolute per run
    const Hostile first{"first.txt", "a file before the hostile one"};
    const struct {
        const char *name;
        QList<Hostile> entries;
        QString blamed;        // an unsafe entry's name as the backup says it (the payload says its last piece)
        const char *reason;    // else the backup's words
        bool payload = true;   // the tar format can say it
        bool whileWriting = false; // the backup finds it only as it writes: what came before stays for its caller
    } cases[] = {
        {"parent escape", {first, {"../evil", "pwned"}}, QStringLiteral("../evil"), nullptr},
        {"inner parent escape", {first, {"ok/../../evil", "pwned"}}, QStringLiteral("ok/../../evil"), nullptr},
        {"absolute name", {first, {"/ABSOLUTE", "pwned"}}, QStringLiteral("/ABSOLUTE"), nullptr},
        {"symbolic link", {first, {"passwd", {}, S_IFLNK, "/etc/passwd"}}, QStringLiteral("passwd"), nullptr},
        {"linked folder, then a file in it",
         {first, {"dir", {}, S_IFLNK, "../outside"}, {"dir/evil", "pwned"}}, QStringLiteral("dir"), nullptr},
        {"fifo", {first, {"pipe", {}, S_IFIFO}}, QStringLiteral("pipe"), nullptr},
        {"the same name twice", {first, {"a.txt", "1"}, {"./a.txt", "2"}}, QStringLiteral("./a.txt"), nullptr},
        {"a file's name used as a folder", {first, {"f", "file"}, {"f/g", "inside"}}, QStringLiteral("f"), nullptr},
        {"too many entries", {first, {"b", "b"}, {"c", "c"}, {"d", "d"}, {"e", "e"}}, QString(), "too many entries"},
        // A few bytes that say they unpack to twice the limit.
        {"declared size past the limit", {first, {"bomb", "end", S_IFREG, {}, 2 * byteLimit}}, QString(),
         "unpacks to far more than the archive's size at bomb"},
        // Its only data at the end of a file twice the limit: the hole counts.
        {"a leading hole past the limit",
         {first, {"holes", "end", S_IFREG, {}, 2 * byteLimit, 2 * byteLimit - 3}}, QString(),
         "unpacks to far more than the archive's size at holes"},
        // A tar entry's data is as long as its header says: only a ZIP can lie this way.
        {"more data than declared", {first, {"liar", QByteArray(5000, 'x'), S_IFREG, {}, 10}}, QString(),
         "entry larger than it declares: liar", false, true},
    };
    for (const auto &c : cases) {
        for (const Unpacker unpacker : {Unpacker::backup, Unpacker::payload}) {
            if (unpacker == Unpacker::payload && !c.payload)
                continue;
            SCOPED_TRACE(std::string(c.name) + (unpacker == Unpacker::backup ? ", backup" : ", payload"));
            TempFolder temp;
            writeTestFile(temp.filePath(QStringLiteral("outside/keep.txt")), "untouched");
            QList<Hostile> entries = c.entries;
            for (Hostile &entry : entries) {
                if (entry.name == "/ABSOLUTE")
                    entry.name = QFile::encodeName(temp.filePath(QString::fromUtf8(outsideFile)));
            }
            const QString blamed = c.blamed == QStringLiteral("/ABSOLUTE") ? temp.filePath(QString::fromUtf8(outsideFile))
                                                                            : c.blamed;
            const QString destination = temp.filePath(QStringLiteral("work/dest"));
            QStringList left;
            if (unpacker == Unpacker::backup) {
                const QString zip = temp.filePath(QStringLiteral("hostile.zip"));
                writeHostileZip(zip, entries);
                const auto result = BackupArchive::extract(zip, destination, {}, {},
                                                           BackupArchive::UnpackLimits{entryLimit, 1, byteLimit});
                ASSERT_FALSE(result.has_value());
                EXPECT_EQ(result.error().kind(), BackupError::Kind::invalidBackup);
                const QString expected = c.reason ? QString::fromUtf8(c.reason)
                                                  : QStringLiteral("unsafe entry path: ") + blamed;
                EXPECT_TRUE(result.error().message().contains(expected)) << result.error().message().toStdString();
                // Refused before anything is written: the staging folder stays empty.
                left = {QStringLiteral("hostile.zip"), QStringLiteral("work/"), QStringLiteral("work/dest/")};
                if (c.whileWriting)
                    left << QStringLiteral("work/dest/first.txt") << QStringLiteral("work/dest/liar");
            } else {
                const QString tar = temp.filePath(QStringLiteral("hostile.aar"));
                writeTar(tar, entries);
                const auto result = ItemPackager::unpack(tar, destination, std::nullopt,
                                                         ItemPackager::UnpackLimits{byteLimit, entryLimit});
                ASSERT_FALSE(result.has_value());
                if (!c.reason) {
                    const QStringList pieces = blamed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
                    EXPECT_EQ(result.error(), ItemPackagerError(ItemPackagerError::Kind::unsafeEntry, pieces.last()));
                } else {
                    EXPECT_EQ(result.error().kind(), ItemPackagerError::Kind::archiveFailed);
                }
                // A destination the call made goes whole.
                left = {QStringLiteral("hostile.aar")};
            }
            left << QStringLiteral("outside/") << QStringLiteral("outside/keep.txt");
            left.sort();
            EXPECT_EQ(everything(temp.path()), left);
            EXPECT_EQ(readTestFile(temp.filePath(QStringLiteral("outside/keep.txt"))), "untouched");
        }
    }
}
