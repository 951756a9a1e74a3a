// SPDX-License-Identifier: AGPL-3.0-or-later
// A restore killed at any moment: this test program runs the restore as a
// child of its own (the real application state, store, collection store and
// the program's applier), kills it with SIGKILL at a named step or after a
// seeded delay, then launches the built program on the library and checks
// what it made of it: the library as it was, or exactly as restored; never
// neither, nothing left hidden, and nothing lost to the purges eight days on.
#include "../app/ProgramProcess.h"
#include "BackupFixtures.h"
#include "QtPrinters.h"
#include "TestHelpers.h"

#include "Pellorin/app/AppLifecycleManager.h"
#include "Pellorin/app/AppState.h"
#include "Pellorin/app/AppStateCore.h"
#include "Pellorin/app/ObjectStoreService.h"
#include "Pellorin/app/ProgramBackup.h"
#include "Pellorin/backup/BackupArchive.h"
#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/backup/RestoreJournal.h"
#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/FetchDescriptor.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <random>

using namespace BackupFixtures;

namespace {

// The parent test sets these three in the child's environment. The first one being set is also
// what makes RestoreChild run instead of skipping itself.
const char *libraryVariable = "PELLORIN_TEST_RESTORE_LIBRARY";
const char *zipVariable = "PELLORIN_TEST_RESTORE_ZIP";
const char *modeVariable = "PELLORIN_TEST_RESTORE_MODE";

// Both ends are included: uuidRange(0, 199) holds 200 uuids.
QSet<QString> uuidRange(int first, int last)
{
    QSet<QString> uuids;
    for (int n = first; n <= last; ++n)
        uuids.insert(uuid(n));
    return uuids;
}

// What a library holds, read from its files and its store file.
struct Holding {
    // Read from the store, while folders comes from the meta.json files. The two are gathered
    // independently so that comparing them shows a row without files or files without a row.
    QSet<QString> rows;
    QMap<QString, QDateTime> updatedAt;
    QSet<QString> folders;          // visible item folders with their page
    QStringList pagesMissing;       // visible item folders without it
    QStringList hidden;             // leftovers of a restore or a sync apply
    QMap<QString, QStringList> collections; // path below Collections -> members
};

// Adds to the holding instead of replacing it, so setAside() can gather several folders into one.
void readFolders(const QString &folder, Holding &holding)
{
    // QDir::Hidden is needed for the walk to see dot folders at all; without it leftovers would go
    // unnoticed.
    QDirIterator walk(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = walk.fileName();
        // Only the part below the starting folder is tested for a dot. setAside() starts inside
        // .trash, and testing the full path would make everything there count as hidden.
        if (path.mid(folder.size()).contains(QStringLiteral("/."))) {
            // Only the entry that itself starts with a dot is listed. Folders beneath it are
            // passed over, so a leftover with subfolders is reported once.
            if (name.startsWith(QLatin1Char('.')))
                holding.hidden.append(path);
            continue;
        }
        // A folder without meta.json is taken as a grouping folder such as Inbox or Research, not
        // as an item.
        if (!QFileInfo::exists(path + QStringLiteral("/meta.json")))
            continue;
        const auto meta = ItemMeta::decode(readTestFile(path + QStringLiteral("/meta.json")));
        // An unreadable record leaves its uuid out of folders; if the store has the row, the
        // comparison of rows with folders then fails.
        if (!meta)
            continue;
        holding.folders.insert(meta->uuid);
        if (!QFileInfo::exists(path + QStringLiteral("/snapshot.html")))
            holding.pagesMissing.append(path);
    }
}

// Keys are paths relative to the folder given, so the lists of two libraries in different places
// can be compared directly.
QMap<QString, QStringList> readCollections(const QString &folder)
{
    QMap<QString, QStringList> found;
    QDirIterator walk(folder, {CollectionMetadata::fileName()}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString file = walk.next();
        const auto metadata = CollectionMetadata::decode(readTestFile(file));
        // An unreadable list is left out, so expectAllOf() reports the collection as missing.
        if (!metadata)
            continue;
        QStringList members = metadata->items;
        members.sort();
        // The extra 1 drops the slash: a metadata file in <folder>/Work/Projects gives the key
        // "Work/Projects".
        found.insert(QFileInfo(file).absolutePath().mid(folder.size() + 1), members);
    }
    return found;
}

// Meant for a library that no program has open: it opens the store file itself and then walks the
// folders. A journal still lying there counts as hidden, like a staging folder.
Holding readLibrary(const QString &library)
{
    Holding holding;
    {
        // The container lives only in this block, so the test has let go of it before the files
        // are read.
        auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                          ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
        EXPECT_TRUE(store);
        if (store) {
            const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
            // A failed fetch reads as no rows, which then shows up as folders without rows.
            for (const auto &item : items.value_or(std::vector<std::shared_ptr<Item>>{})) {
                holding.rows.insert(item->uuid());
                holding.updatedAt.insert(item->uuid(), item->updatedAt());
            }
        }
    }
    readFolders(library + QStringLiteral("/Archiv"), holding);
    const QStringList rootEntries = QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : rootEntries) {
        // Staging folders lie in the library's root, outside Archiv, so readFolders() would not
        // meet them.
        if (name.startsWith(QStringLiteral(".import-staging-")))
            holding.hidden.append(library + QLatin1Char('/') + name);
    }
    if (QFileInfo::exists(RestoreJournal::path(library)))
        holding.hidden.append(RestoreJournal::path(library));
    holding.collections = readCollections(library + QStringLiteral("/Collections"));
    return holding;
}

// The item folders kept in the trash by a replacement.
QSet<QString> setAside(const QString &library)
{
    // Only the folders of this holding are used. Several pre-restore folders add up to one set,
    // and the result is empty if there is none.
    Holding holding;
    const QStringList kept = QDir(library + QStringLiteral("/.trash"))
                                 .entryList({QStringLiteral("pre-restore-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : kept)
        readFolders(library + QStringLiteral("/.trash/") + name + QStringLiteral("/Archiv"), holding);
    return holding.folders;
}

// Library A, the one the user has: 200 items in three folders, two
// collections, tags. Backup B: items 100 to 249, 100 to 149 newer than A's
// copies and 150 to 199 older, with collections of its own.
// Each item's record and each collection's list name the same memberships.
void buildLibrary(const QString &root, int first, int last, const std::function<QString(int)> &folder,
                  const std::function<QDateTime(int)> &updatedAt, const QMap<QString, QList<int>> &collections)
{
    for (int n = first; n <= last; ++n) {
        QStringList memberOf;
        for (auto it = collections.cbegin(); it != collections.cend(); ++it) {
            // An item in two collections gets both paths: item 20 of library A is in Reading and
            // in Work/Projects.
            if (it.value().contains(n))
                memberOf.append(root + QStringLiteral("/Collections/") + it.key());
        }
        writeItem(root, folder(n), n, updatedAt(n), memberOf);
    }
    for (auto it = collections.cbegin(); it != collections.cend(); ++it) {
        QStringList members;
        for (int n : it.value())
            members.append(uuid(n));
        // The collection's name is the last part of its path: "Work/Projects" is written with the
        // name "Projects".
        writeCollection(root, it.key(), it.key().section(QLatin1Char('/'), -1), members);
    }
    QDir().mkpath(root + QStringLiteral("/Database"));
}

// Nothing here is random, so the pristine copy and the library built for each kill have the same
// content. Folders go by n % 3: item 100 lands in Research, since 100 % 3 is 1. Items 150 and 199
// of Work/Projects are also in backup B, so a merge or a replacement meets items with local
// memberships.
void buildLibraryA(const QString &root)
{
    const QStringList folders{QStringLiteral("Inbox"), QStringLiteral("Research"), QStringLiteral("Research/Deep")};
    QList<int> reading;
    for (int n = 0; n < 50; ++n)
        reading.append(n);
    buildLibrary(root, 0, 199, [&](int n) { return folders.at(n % 3); }, [](int) { return stamp(1000); },
                 {{QStringLiteral("Reading"), reading}, {QStringLiteral("Work/Projects"), {20, 21, 150, 199}}});
}

// Used both to build B and to check the merge, so the two can't drift apart. It must stay later
// than A's stamp(1000).
QDateTime newerInB()
{
    return stamp(2000);
}

// Items 100 to 149 carry stamp(2000) and 150 to 199 stamp(500), against stamp(1000) in A; 200 to
// 249 are not in A. Folders differ as well: item 100 is in Travel here and in Research in A.
// Reading exists on both sides with different members, so a merge has to unite the two lists.
QString buildBackupB(const QString &root, const QString &zip)
{
    buildLibrary(root, 100, 249, [](int n) { return n % 2 ? QStringLiteral("Inbox") : QStringLiteral("Travel"); },
                 [](int n) { return n < 150 ? newerInB() : (n < 200 ? stamp(500) : stamp(1500)); },
                 {{QStringLiteral("Reading"), {100, 120, 240}}, {QStringLiteral("Trips"), {200, 210}}});
    // Collected before the manifest is filled in, because its item count comes from what was
    // found.
    const BackupArchive::Collected collected = BackupArchive::collect(root);
    BackupManifest manifest;
    manifest.version = 1;
    manifest.appVersion = QStringLiteral("test");
    manifest.exportedAt = stamp(3000);
    manifest.itemCount = collected.itemCount;
    const QString manifestFile = root + QStringLiteral("/manifest.json");
    EXPECT_TRUE(BackupArchive::write(zip, manifest, manifestFile, collected.entries, {}));
    return zip;
}


// Every collection of `expected` is there with at least its members.
void expectAllOf(const QMap<QString, QStringList> &expected, const QMap<QString, QStringList> &found)
{
    // More members than expected are accepted, since a merge adds to a list. The ASSERT leaves
    // only this function: after a missing collection the others are not looked at, but the caller
    // carries on.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        ASSERT_TRUE(found.contains(it.key())) << it.key().toStdString();
        for (const QString &member : it.value())
            EXPECT_TRUE(found.value(it.key()).contains(member)) << it.key().toStdString() << " lost " << member.toStdString();
    }
}

// With delayMs at -1 the child is killed while it stands still at the point. From 0 up it is
// released first, and the kill lands somewhere in the work after the point.
struct KillPoint {
    BackupImportMode mode;
    // May end in "#n" for the n-th time the step is reached, as in "sync-item-files-placed#75".
    QByteArray point;   // the step it stops at
    int delayMs = -1;   // >= 0: let it go on from `point` and kill it this much later
};

// For the trace of a failing run: a merge released at a step and killed 12 ms later reads "merge
// at restore-unpack-handed-over + 12 ms".
QString describe(const KillPoint &kill)
{
    return QStringLiteral("%1 at %2%3")
        .arg(kill.mode == BackupImportMode::replace ? QStringLiteral("replace") : QStringLiteral("merge"),
             QString::fromLatin1(kill.point),
             kill.delayMs >= 0 ? QStringLiteral(" + %1 ms").arg(kill.delayMs) : QString());
}

} // namespace

// The child: runs one restore on the library it is given, as the program does.
TEST(RestoreChild, RunsTheRestoreItIsGiven)
{
    // In an ordinary run of the test program the variable is not set and this test skips itself;
    // it does its work only when the parent test starts it.
    if (!qEnvironmentVariableIsSet(libraryVariable))
        GTEST_SKIP() << "run by RestoreKilled as its child";
    const QString folder = qEnvironmentVariable(libraryVariable);
    // The container, the saved library path and the access to the library come before AppState is
    // built, because initialize() starts up on the library they name.
    ASSERT_TRUE(ObjectStoreService::library()->createModelContainer(folder).has_value());
    Settings::shared().setValue(QStringLiteral("libraryBookmarkData"), folder);
    LibraryManager::shared().restoreLibraryAccess();
    AppState state(std::make_unique<AppStateCore>(LifecycleServices::standard()));
    QCoro::waitFor(state.appStateCore().lifecycleManager().initialize());
    // Lets the launch's background work end first, so that a kill hits the restore and not the
    // start-up.
    QThreadPool::globalInstance()->waitForDone();

    // Small batches: a merge has several, two of them under way at once.
    LibraryBackupService::Environment environment;
    // Backup B has 150 items, so batches of at most 40 make at least four, for instance 40, 40, 40
    // and 30. The kill at "restore-merge-batch-planned#4" needs that fourth batch; a larger size
    // could leave the child never pausing there.
    environment.mergeBatchSize = 40;
    LibraryBackupService service(environment);
    // Has to come before importBackup(), since it gives the service the program's applier.
    ProgramBackup::install(service);
    // Whatever is not "replace" runs as a merge.
    const BackupImportMode mode = qEnvironmentVariable(modeVariable) == QLatin1String("replace")
        ? BackupImportMode::replace
        : BackupImportMode::merge;
    Log::info(QStringLiteral("restore child: starting"));
    auto restored = await(service.importBackup(qEnvironmentVariable(zipVariable), mode, state,
                                               state.appStateCore().lifecycleManager().modelContainer(), {}));
    ASSERT_TRUE(restored.has_value()) << restored.error().message().toStdString();
    QThreadPool::globalInstance()->waitForDone();
    // The parent looks for this line to stop waiting when a restore ends before its delay is up.
    // It comes after the thread pool is idle, so background work is finished by then too.
    Log::info(QStringLiteral("restore child: done"));
}

// For each kill a fresh library A is built, the child restores B into it and is killed, and the
// real program is launched on what is left. The result is checked twice, after that launch and
// after the purges of eight days later, against the states the mode allows.
TEST(RestoreKilled, TheNextLaunchEndsWithTheLibraryBeforeOrAfterNeverNeither)
{
    TempFolder work;
    const QString pristine = work.filePath(QStringLiteral("a"));
    // Never restored into; it only supplies the expected collections.
    buildLibraryA(pristine);
    // One ZIP serves all the runs; the child gets its path and is not handed a copy.
    const QString zip = buildBackupB(work.filePath(QStringLiteral("b")), work.filePath(QStringLiteral("b.zip")));
    // The two ranges share items 100 to 199, which is where a merge has to choose between two
    // copies.
    const QSet<QString> inA = uuidRange(0, 199);
    const QSet<QString> inB = uuidRange(100, 249);
    const QMap<QString, QStringList> collectionsA = readCollections(pristine + QStringLiteral("/Collections"));
    const QMap<QString, QStringList> collectionsB =
        readCollections(work.filePath(QStringLiteral("b")) + QStringLiteral("/Collections"));

    // Entries without a delay are killed while paused at the step, so they hit the same place in
    // each run.
    QList<KillPoint> kills;
    for (const char *point : {"restore-unpacked", "restore-replace-journal-written", "restore-replace-move-1",
                              "restore-replace-move-2", "restore-replace-move-3", "restore-replace-move-4",
                              "restore-replace-swapped", "restore-replace-store-cleared",
                              "restore-replace-store-loaded", "restore-replace-restamped"})
        kills.append({BackupImportMode::replace, point});
    // Merge points count single items as well as whole stages. Item numbers up to 150 can be
    // reached because B holds 150 items.
    for (const char *point : {"restore-unpacked", "restore-merge-journal-written", "restore-merge-item-1",
                              "restore-merge-item-2", "restore-merge-item-37", "restore-merge-item-75",
                              "restore-merge-item-149", "restore-merge-item-150", "restore-merge-flushed",
                              // Items half way from the staged backup into the library.
                              "restore-merge-batch-planned", "restore-merge-batch-planned#2",
                              "restore-merge-batch-planned#4", "sync-item-incoming-staged",
                              "sync-item-incoming-staged#60", "sync-item-files-placed#75", "sync-item-files-placed#90",
                              // Unpacking and applying side by side.
                              "restore-unpack-handed-over"})
        kills.append({BackupImportMode::merge, point});
    // Between the named steps: the same seed gives the same moments each run.
    std::mt19937 seeded(68);
    // Both bounds are included. Replace and merge draw in turn from one generator, so adding,
    // dropping or reordering a draw shifts the moments of those after it.
    std::uniform_int_distribution<int> delay(0, 400);
    for (int i = 0; i < 6; ++i) {
        kills.append({BackupImportMode::replace, "restore-replace-journal-written", delay(seeded)});
        kills.append({BackupImportMode::merge, "restore-merge-journal-written", delay(seeded)});
    }
    // A much shorter window than above: these kills should land while the backup is still being
    // unpacked, which the count at the end of the test depends on.
    std::uniform_int_distribution<int> shortly(0, 40);
    for (int i = 0; i < 4; ++i)
        kills.append({BackupImportMode::merge, "restore-unpack-handed-over", shortly(seeded)});

    // A numbered home for each kill, so that no library, settings or journal carries over from one
    // run to the next.
    TempFolder homes;
    int n = 0;
    // Counts the runs in which the launch stopped a merge part way, so the looser checks for that
    // case are known to have been used.
    int stoppedCount = 0;
    for (const KillPoint &kill : std::as_const(kills)) {
        SCOPED_TRACE(describe(kill).toStdString());
        const QString home = homes.filePath(QString::number(++n));
        const QString library = home + QStringLiteral("/Documents/Pellorin");
        buildLibraryA(library);

        {
            // The same home is given to the program launched later, so it finds the library and
            // settings the child left.
            QProcessEnvironment environment = programEnvironment(home);
            environment.insert(QString::fromLatin1(libraryVariable), library);
            environment.insert(QString::fromLatin1(zipVariable), zip);
            environment.insert(QString::fromLatin1(modeVariable),
                               kill.mode == BackupImportMode::replace ? QStringLiteral("replace") : QStringLiteral("merge"));
            environment.insert(QStringLiteral("PELLORIN_PAUSE_AT"), QString::fromLatin1(kill.point));
            ProgramProcess child(environment);
            // The child is this same test binary, filtered down to the one test that does the
            // restore.
            ASSERT_TRUE(child.startProgram(QCoreApplication::applicationFilePath(),
                                           {QStringLiteral("--gtest_filter=RestoreChild.*")}));
            // "name#n" stops at the n-th time the step is reached; the line names the step alone.
            const QByteArray step = kill.point.left(kill.point.indexOf('#'));
            ASSERT_TRUE(child.waitForOutput(QByteArray("⏸ paused at ") + step, 120000))
                << child.output().constData();
            // Without a delay this block is skipped and the child dies at its pause. With one, the
            // wait ends when the time is up or the child reports that it is done, so a quick
            // restore is simply killed after finishing.
            if (kill.delayMs >= 0) {
                child.resume();
                QElapsedTimer running;
                running.start();
                // The moment of the kill is what varies; nothing is awaited here.
                waitUntil([&] { return running.elapsed() >= kill.delayMs || child.output().contains("restore child: done"); },
                          kill.delayMs + 1000);
            }
            child.killHard();
        }
        // Looked up between the kill and the launch, because the launch removes the journal. A
        // journal here means the restore was cut off under way, and the launch then has to say
        // that it dealt with it.
        const bool interrupted = QFileInfo::exists(RestoreJournal::path(library));

        ProgramProcess program(programEnvironment(home));
        ASSERT_TRUE(program.start());
        // Ready means that the items are loaded, the journal is gone and, after an interruption,
        // the recovery has been logged. An error line also ends the wait, so that the check below
        // reports it at once instead of after two minutes.
        ASSERT_TRUE(waitUntil([&] {
            const QByteArray &out = program.output();
            return (out.contains("items ready") && !QFileInfo::exists(RestoreJournal::path(library))
                    && (!interrupted || out.contains("Restore: an interrupted")))
                || out.contains("❌ ");
        }, 120000)) << program.output().constData();
        // Ended before the checks, because readLibrary() opens the same store file.
        program.terminate();
        EXPECT_FALSE(program.output().contains("❌ ")) << program.output().constData();
        if (interrupted) {
            EXPECT_TRUE(program.output().contains("Restore: an interrupted")) << program.output().constData();
        }
        // In this outcome only part of the backup has come in, so the merge is held to different
        // rules below.
        const bool stopped = program.output().contains("Restore: an interrupted merge of a backup was stopped after");
        if (stopped)
            ++stoppedCount;

        // Run once after the launch and once after the purges, with the same demands both times.
        // It returns what it read so that the two readings can be compared.
        const auto check = [&](const char *when) {
            SCOPED_TRACE(when);
            const Holding holding = readLibrary(library);
            // Holds for each outcome, even a partly applied merge: an item has both its row and
            // its folder, or neither.
            EXPECT_EQ(holding.rows, holding.folders) << "rows without folders: "
                                                     << QStringList((holding.rows - holding.folders).values()).join(u' ').toStdString()
                                                     << "; folders without rows: "
                                                     << QStringList((holding.folders - holding.rows).values()).join(u' ').toStdString();
            EXPECT_TRUE(holding.pagesMissing.isEmpty()) << holding.pagesMissing.join(u' ').toStdString();
            // Two results are allowed: A's rows with A's collections, or B's rows with B's. A
            // mixture matches neither and fails in the else branch.
            if (kill.mode == BackupImportMode::replace) {
                if (holding.rows == inA) {
                    expectAllOf(collectionsA, holding.collections);
                    // Trips exists only in the backup, so finding it beside A's rows would mean
                    // the collections were swapped without the items.
                    EXPECT_FALSE(holding.collections.contains(QStringLiteral("Trips")));
                } else {
                    EXPECT_EQ(holding.rows, inB);
                    EXPECT_EQ(holding.collections.keys(), collectionsB.keys());
                    // The items replaced must still be in the trash, all 200 of them. As this is
                    // asked again after the purge, the set-aside folders have to outlast it.
                    EXPECT_EQ(setAside(library), inA);
                }
            } else if (stopped) {
                // Stopped while still unpacking: what came in stays, each a
                // whole copy, and nothing of the library is lost.
                EXPECT_TRUE(holding.rows.contains(inA));
                EXPECT_TRUE((inA | inB).contains(holding.rows));
                // Items 100 to 149 may show either copy, depending on whether the merge had
                // reached them. Items 150 to 199 must keep stamp(1000): the backup's stamp(500) is
                // older and may not win even half way through.
                for (int i = 100; i < 200; ++i) {
                    const QDateTime at = holding.updatedAt.value(uuid(i));
                    EXPECT_TRUE(at == stamp(1000) || (i < 150 && at == newerInB())) << i;
                }
                expectAllOf(collectionsA, holding.collections);
                for (auto it = collectionsB.cbegin(); it != collectionsB.cend(); ++it) {
                    for (const QString &member : it.value()) {
                        // Only items that came in from the backup must be in its collections: 240
                        // in Reading, 200 and 210 in Trips, if their rows are there. Items 100 and
                        // 120 were in A already and are not asked for here.
                        if (holding.rows.contains(member) && !inA.contains(member)) {
                            EXPECT_TRUE(holding.collections.value(it.key()).contains(member))
                                << it.key().toStdString() << " lacks " << member.toStdString();
                        }
                    }
                }
            } else if (holding.rows != inA) {
                // Rows equal to A's pass with the common checks alone. As soon as one row differs,
                // the merge counts as carried out and all 250 items, 0 to 249, must be there.
                EXPECT_EQ(holding.rows, inA | inB)
                    << "missing: " << QStringList(((inA | inB) - holding.rows).values()).join(u' ').toStdString();
                // The later stamp wins: 2000 over 1000 for items 100 to 149, and A's 1000 over 500
                // for 150 to 199.
                for (int i = 100; i < 200; ++i)
                    EXPECT_EQ(holding.updatedAt.value(uuid(i)), i < 150 ? newerInB() : stamp(1000)) << i;
                // Every local membership stays; the backup's are added.
                expectAllOf(collectionsA, holding.collections);
                expectAllOf(collectionsB, holding.collections);
            }
            return holding;
        };
        const Holding launched = check("after the launch");
        // Only a recovered restore has to be tidy straight after the launch. If no journal was
        // found, leftovers may stay until the sweep below.
        if (interrupted) {
            EXPECT_TRUE(launched.hidden.isEmpty()) << launched.hidden.join(u' ').toStdString();
        }

        // Eight days on, the trash purge and the sweep of leftovers change
        // nothing the user has, and leave nothing hidden.
        FileStructureManager layout;
        layout.setLibraryRootURL(library);
        // The later time is passed in, so nothing has to wait. Eight days are one more than the
        // seven the trash is kept.
        const QDateTime later = QDateTime::currentDateTimeUtc().addDays(8);
        ASSERT_TRUE(layout.purgeTrash(7, later));
        // Measured against the later time, leftovers of this run are days old, far past the one
        // hour given here.
        AppLifecycleManager::sweepStagingLeftovers(library, later, std::chrono::hours(1));
        const Holding purged = check("eight days on");
        // check() accepts more than one state, so it alone would not notice a purge turning one
        // into another. The rows must be the very ones found after the launch.
        EXPECT_EQ(purged.rows, launched.rows);
        EXPECT_TRUE(purged.hidden.isEmpty()) << purged.hidden.join(u' ').toStdString();
    }
    // The kills while unpacking hit merges that had not unpacked everything.
    EXPECT_GT(stoppedCount, 0);
}
