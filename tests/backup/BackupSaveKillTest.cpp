// SPDX-License-Identifier: AGPL-3.0-or-later
// A backup saved over an older one at the same name, its process killed with
// SIGKILL at chosen moments of the save: this test program runs the save as a
// child of its own and stops it at a named step. Whatever the moment, the
// name holds the older backup as it was or the new one whole, never a short
// ZIP, and the next save puts its backup there past what the killed one left.
#include "../app/ProgramProcess.h"
#include "BackupFixtures.h"
#include "TestHelpers.h"

#include "Pellorin/backup/BackupArchive.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace BackupFixtures;

namespace {

const char *sourceVariable = "PELLORIN_TEST_SAVE_SOURCE";
const char *targetVariable = "PELLORIN_TEST_SAVE_TARGET";

// A ZIP of `count` entries of 1 MiB each, stored: several chunks of the copy.
QList<ZipEntry> megabyteEntries(int count, char fill)
{
    QList<ZipEntry> entries;
    for (int n = 0; n < count; ++n)
        entries.append({QByteArray("Archiv/item-") + QByteArray::number(n) + "/page.bin",
                        QByteArray(1024 * 1024, char(fill + n))});
    return entries;
}

QStringList namesOf(const QList<ZipEntry> &entries)
{
    QStringList names;
    for (const ZipEntry &entry : entries)
        names.append(QString::fromUtf8(entry.name));
    return names;
}

} // namespace

// The child: saves the copy it is given, as the backup controls do.
TEST(BackupSaveChild, SavesTheCopyItIsGiven)
{
    if (!qEnvironmentVariableIsSet(sourceVariable))
        GTEST_SKIP() << "run by BackupSaveKilled as its child";
    const Expected<bool, QString> saved =
        BackupArchive::saveCopy(qEnvironmentVariable(sourceVariable), qEnvironmentVariable(targetVariable));
    ASSERT_TRUE(saved.has_value()) << saved.error().toStdString();
    std::printf("save child: done\n");
    std::fflush(stdout);
}

TEST(BackupSaveKilled, TheNameHoldsTheOlderBackupOrTheNewOneWholeAndTheNextSaveGoesPastTheLeftover)
{
    TempFolder work;
    const QList<ZipEntry> olderEntries = megabyteEntries(2, 'a');
    const QList<ZipEntry> newerEntries = megabyteEntries(5, 'k');
    const QList<ZipEntry> latestEntries = megabyteEntries(3, 'u');
    const QString newer = work.filePath(QStringLiteral("exported-newer.zip"));
    const QString latest = work.filePath(QStringLiteral("exported-latest.zip"));
    writeZip(newer, newerEntries);
    writeZip(latest, latestEntries);
    const QByteArray newerBytes = readTestFile(newer);

    struct Kill {
        const char *point;
        bool newOneThere; // the rename has happened
    };
    // The copy goes in chunks of 1 MiB: stopped after the first and midway
    // the .part is short; flushed it is whole but not yet named.
    const QList<Kill> kills{{"backup-save-chunk-written", false},
                            {"backup-save-chunk-written#3", false},
                            {"backup-save-part-flushed", false},
                            {"backup-save-renamed", true}};
    int n = 0;
    for (const Kill &kill : kills) {
        SCOPED_TRACE(kill.point);
        const QString folder = work.filePath(QStringLiteral("drive-%1").arg(++n));
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/Pellorin-Backup.zip");
        writeZip(target, olderEntries);
        const QByteArray olderBytes = readTestFile(target);

        {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(sourceVariable), newer);
            environment.insert(QString::fromLatin1(targetVariable), target);
            environment.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QString::fromLatin1(kill.point));
            ProgramProcess child(environment);
            ASSERT_TRUE(child.startProgram(QCoreApplication::applicationFilePath(),
                                           {QStringLiteral("--gtest_filter=BackupSaveChild.*")}));
            const QByteArray point(kill.point);
            const QByteArray step = point.left(point.indexOf('#'));
            ASSERT_TRUE(child.waitForOutput(QByteArray("⏸ paused at ") + step, 60000)) << child.output().constData();
            child.killHard();
            EXPECT_FALSE(child.output().contains("save child: done"));
        }

        const QByteArray there = readTestFile(target);
        if (kill.newOneThere) {
            EXPECT_EQ(there, newerBytes);
            EXPECT_EQ(entryNames(target), namesOf(newerEntries));
        } else {
            EXPECT_EQ(there, olderBytes) << "the older backup is no longer as it was";
            EXPECT_EQ(entryNames(target), namesOf(olderEntries));
            EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral(".part"))) << "the kill came before the .part";
        }

        // The next save replaces whatever .part the killed one left.
        const Expected<bool, QString> saved = BackupArchive::saveCopy(latest, target);
        ASSERT_TRUE(saved.has_value()) << saved.error().toStdString();
        EXPECT_EQ(readTestFile(target), readTestFile(latest));
        EXPECT_EQ(entryNames(target), namesOf(latestEntries));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Pellorin-Backup.zip")});
    }
}
