// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LibraryTestSupport.h"

#include "Pellorin/library/disk/LibraryManager.h"

#include "platform/core/Settings.h"

#include "TestHelpers.h"
#include "TestMounts.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Checks how the library manager picks its root folder at launch, judges whether a folder can be
// used, asks about a missing one and prepares a newly chosen one. A Fixture joins the manager to
// settings in a temporary folder and to a real folder layout whose collections and sync partners
// only record calls. Tests put a path under `key`, call the manager, then compare its root, the
// stored value and the tree on disk. Members are built in declaration order, so the folder must
// precede the settings file inside it, and the partners must precede the layout and manager that
// are given them.
struct Fixture {
    TempFolder folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
    RecordingCollections collections;
    RecordingSyncRecorder recorder;
    FileStructureManager layout{&collections, &recorder};
    LibraryManager manager{settings, layout};
    const QString key = LibraryManager::libraryBookmarkDataKey();
};

} // namespace

// With nothing stored, restoring falls back to the default library, builds its tree and gives the
// layout the same root. The default is not written to the settings, so a stored value still means
// a folder somebody chose.
TEST(LibraryManager, FirstLaunchUsesTheDefaultLibrary)
{
    Fixture f;
    // This hangs off the home folder of the test process, so the folders checked below are made
    // there and not in the fixture's temporary folder.
    const QString expected = QDir::homePath() + QStringLiteral("/Documents/Pellorin");
    EXPECT_EQ(LibraryManager::defaultLibraryPath(), expected);
    // The spy counts only signals sent after it is built, so it has to come before the restore.
    QSignalSpy published(&f.manager, &LibraryManager::libraryRootURLChanged);
    f.manager.restoreLibraryAccess();
    EXPECT_EQ(f.manager.libraryRootURL(), expected);
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(f.layout.libraryRootURL(), expected);
    for (const char *sub : {"Archiv/Inbox", "Collections", "Database", "Exports"})
        EXPECT_TRUE(QFileInfo(expected + QLatin1Char('/') + QLatin1String(sub)).isDir()) << sub;
    EXPECT_FALSE(f.settings.hasStoredValue(f.key));
    EXPECT_TRUE(f.manager.validateLibrary());
}

// One stored value goes through four states on the same manager: present, gone, back again and
// malformed. Each stage starts from the root the previous one left, so the order matters.
TEST(LibraryManager, StoredFolderIsRestoredOrKeptWhenGone)
{
    Fixture f;
    TempFolder chosen;
    f.settings.setValue(f.key, chosen.path());
    f.manager.restoreLibraryAccess();
    EXPECT_EQ(f.manager.libraryRootURL(), QDir::cleanPath(chosen.path()));
    // A restored library's tree is not touched here.
    EXPECT_FALSE(QFileInfo::exists(chosen.filePath(QStringLiteral("Archiv"))));

    // Gone (an unmounted drive): the default library serves this run, the
    // chosen folder stays remembered and nothing is made where it was.
    const QString gone = chosen.filePath(QStringLiteral("gone"));
    // The parent of this path exists, so an attempt to create the folder would succeed and be
    // caught by the existence check in the loop.
    f.settings.setValue(f.key, gone);
    // The second round shows that the first did not overwrite the stored path with the default; if
    // it had, the stale message would not be printed again.
    for (int launch = 0; launch < 2; ++launch) {
        const QString printed = capturedOutput([&] { f.manager.restoreLibraryAccess(); });
        EXPECT_TRUE(printed.contains(QStringLiteral("⚠️ Security-scoped bookmark is stale, need to re-select folder")));
        EXPECT_EQ(f.settings.stringValue(f.key), gone);
        EXPECT_EQ(f.manager.libraryRootURL(), LibraryManager::defaultLibraryPath());
        EXPECT_FALSE(QFileInfo::exists(gone));
    }

    // Back again: it opens.
    QDir().mkpath(gone);
    // The manager is on the default library at this point, so this also shows that a restore can
    // switch back to the stored folder.
    f.manager.restoreLibraryAccess();
    EXPECT_EQ(f.manager.libraryRootURL(), QDir::cleanPath(gone));

    // Not a path at all: unresolvable, removed.
    f.settings.setValue(f.key, QStringLiteral("relative/folder"));
    // A missing absolute path keeps its stored value, while a relative one is dropped, so it
    // cannot fail again at the next launch.
    const QString printed = capturedOutput([&] { f.manager.restoreLibraryAccess(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ Failed to resolve security-scoped bookmark: ")));
    EXPECT_FALSE(f.settings.hasStoredValue(f.key));
}

// Each case plays scripted answers to the manager's questions, then restores and checks which
// folder was opened and what is still stored.
TEST(LibraryManager, AMissingFolderIsAskedAboutUntilTheUserDecides)
{
    using Choice = LibraryManager::MissingLibraryChoice;
    struct Case {
        const char *name;
        // Each answer in turn; the folder returns before the answer at `returnsAt`.
        QList<LibraryManager::MissingLibraryAnswer> answers;
        // Compared with the zero-based turn, so -1 means the folder never returns.
        int returnsAt;
        bool opensChosen; // else the default library, with the missing one still stored
        bool opensPicked;
    };
    TempFolder picked;
    // Never created, so picking it has to lead to another question instead of being accepted.
    const QString unusable = picked.filePath(QStringLiteral("not-there"));
    const Case cases[] = {
        {"retry until back", {{Choice::retry, {}}, {Choice::retry, {}}}, 1, true, false},
        {"use default", {{Choice::useDefault, {}}}, -1, false, false},
        {"choose, cancelled then a folder",
         {{Choice::choose, {}}, {Choice::choose, unusable}, {Choice::choose, picked.path()}},
         -1,
         false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        TempFolder parent;
        // Both levels are absent, as when a whole drive is unmounted.
        const QString missing = parent.filePath(QStringLiteral("drive/Library"));
        f.settings.setValue(f.key, missing);
        QStringList asked;
        int turn = 0;
        f.manager.settleMissingLibrary([&](const LibraryManager::LibraryProblem &problem) {
            asked.append(problem.folder);
            // In the retry case turn 0 answers while the folder is still gone, so the manager asks
            // again. At turn 1 the folder is made before the answer is given, the retry succeeds
            // and turn ends at 2, the number of answers. The Archiv inside makes it look like a
            // library and not like an empty mount point.
            if (turn == c.returnsAt)
                QDir().mkpath(missing + QStringLiteral("/Archiv"));
            // If the manager asks more often than scripted, value() hands out useDefault instead
            // of reading past the list, and the turn count below then fails.
            return c.answers.value(turn++, {Choice::useDefault, {}});
        });
        EXPECT_EQ(turn, c.answers.size());
        // Every question names the stored folder, even after a rejected pick: the third case
        // expects the same missing path three times.
        EXPECT_EQ(asked, QStringList(c.answers.size(), missing));
        EXPECT_FALSE(QFileInfo::exists(unusable));
        f.manager.restoreLibraryAccess();
        if (c.opensPicked) {
            const QString root = QDir::cleanPath(picked.path());
            EXPECT_EQ(f.settings.stringValue(f.key), root);
            EXPECT_EQ(f.manager.libraryRootURL(), root);
            // A newly chosen folder gets its tree, as one chosen in the settings does.
            EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Archiv/Inbox")).isDir());
            EXPECT_FALSE(QFileInfo::exists(missing));
        } else if (c.opensChosen) {
            EXPECT_EQ(f.manager.libraryRootURL(), missing);
        } else {
            // Using the default is a decision for this run only; the stored path survives, so the
            // folder can open again once it is back.
            EXPECT_EQ(f.settings.stringValue(f.key), missing);
            EXPECT_EQ(f.manager.libraryRootURL(), LibraryManager::defaultLibraryPath());
            EXPECT_FALSE(QFileInfo::exists(missing));
        }
    }

    // A folder that is there, or none stored, asks nothing.
    Fixture f;
    // Shared by both calls below: the first runs with nothing stored, the second with a folder
    // that exists and holds an Archiv.
    bool asked = false;
    f.manager.settleMissingLibrary([&](const LibraryManager::LibraryProblem &) {
        asked = true;
        return LibraryManager::MissingLibraryAnswer{};
    });
    QDir().mkpath(f.folder.filePath(QStringLiteral("Archiv")));
    f.settings.setValue(f.key, f.folder.path());
    f.manager.settleMissingLibrary([&](const LibraryManager::LibraryProblem &) {
        asked = true;
        return LibraryManager::MissingLibraryAnswer{};
    });
    EXPECT_FALSE(asked);
}

// The first flag lets a new library be started in an existing folder; the second also lets the
// folder itself be created. Without them a folder must already hold a library.
TEST(LibraryManager, AFolderIsUsableWhenItHoldsALibraryThatTakesWrites)
{
    using Fault = LibraryManager::LibraryFault;
    TempFolder parent;
    // Hidden entries are listed too, so a leftover probe file with a leading dot would be noticed.
    const auto contents = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QString gone = parent.filePath(QStringLiteral("gone"));
    EXPECT_EQ(LibraryManager::checkUsable(gone, false).fault, Fault::missing);
    EXPECT_EQ(LibraryManager::checkUsable(gone, true).fault, Fault::missing) << "only the default library is made";
    EXPECT_FALSE(QFileInfo::exists(gone));

    // An empty mount point: nothing is made in it, unless it is picked to be a new library.
    const QString empty = parent.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    EXPECT_EQ(LibraryManager::checkUsable(empty, false).fault, Fault::noLibrary);
    EXPECT_TRUE(contents(empty).isEmpty());
    // The same empty folder is refused without the flag and accepted with it. Only this second
    // check may leave something behind, namely the Database folder.
    EXPECT_EQ(LibraryManager::checkUsable(empty, true).fault, Fault::none);
    EXPECT_EQ(contents(empty), QStringList{QStringLiteral("Database")}) << "no probe left behind";

    // A library with its Archiv only gets its Database folder on the way.
    const QString library = parent.filePath(QStringLiteral("library"));
    QDir().mkpath(library + QStringLiteral("/Archiv"));
    EXPECT_EQ(LibraryManager::checkUsable(library, false).fault, Fault::none);
    EXPECT_TRUE(contents(library + QStringLiteral("/Database")).isEmpty());

    // The default library the first time: made.
    const QString fresh = parent.filePath(QStringLiteral("Documents/Pellorin"));
    EXPECT_EQ(LibraryManager::checkUsable(fresh, true, true).fault, Fault::none);
    EXPECT_TRUE(QFileInfo(fresh + QStringLiteral("/Database")).isDir());

    // Read-only: the reason is the system's.
    ReadOnlyFolder readOnly(library);
    // This part comes last because a skip returns from the test, and the checks above do not need
    // a read-only folder.
    if (!readOnly.mounted())
        GTEST_SKIP() << "this run cannot make a folder read-only";
    // The same folder passed earlier with the same flag, so only the lost write access can explain
    // the different result.
    const LibraryManager::LibraryProblem problem = LibraryManager::checkUsable(library, false);
    EXPECT_EQ(problem.fault, Fault::readOnly);
    EXPECT_FALSE(problem.detail.isEmpty());
    EXPECT_TRUE(contents(library + QStringLiteral("/Database")).isEmpty());
}

// A folder that exists but cannot be written is treated like an absent one: the default library
// serves this run and the stored choice stays.
TEST(LibraryManager, RefusedAccessKeepsTheStoredFolder)
{
    if (TestEnvironment::runningAsRoot())
        GTEST_SKIP() << "file permissions do not bind the superuser";
    Fixture f;
    TempFolder chosen;
    // Only the write permission is taken away. The folder can still be found, listed and entered,
    // so the failure is one of access and not of a missing path.
    QFile::setPermissions(chosen.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    f.settings.setValue(f.key, chosen.path());
    const QString printed = capturedOutput([&] { f.manager.restoreLibraryAccess(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("❌ Failed to start accessing security-scoped resource")));
    EXPECT_EQ(f.manager.libraryRootURL(), LibraryManager::defaultLibraryPath());
    EXPECT_TRUE(f.settings.hasStoredValue(f.key));
    // Write permission is given back before the temporary folder is cleaned up.
    QFile::setPermissions(chosen.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(LibraryManager, ChoosingAFolder)
{
    Fixture f;
    QString openedAt;
    // Stands in for the search index: it notes the path it is given and reports success without
    // touching the file, so the contents can be compared afterwards.
    f.manager.setSearchIndexOpener([&](const QString &path) -> Expected<bool, QString> {
        openedAt = path;
        return true;
    });

    // A folder that cannot be found again is published but neither stored nor prepared.
    TempFolder parent;
    const QString missing = parent.filePath(QStringLiteral("missing"));
    QString printed = capturedOutput([&] { f.manager.setLibraryURL(missing); });
    EXPECT_TRUE(printed.startsWith(QStringLiteral("Failed to create security-scoped bookmark: ")));
    EXPECT_EQ(f.manager.libraryRootURL(), missing);
    EXPECT_FALSE(f.settings.hasStoredValue(f.key));
    // Lets queued work run first; otherwise the missing folder could merely mean that preparation
    // had not had its turn.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(f.manager.validateLibrary());

    // An existing folder: stored, published at once, prepared on the event loop.
    TempFolder chosen;
    const QString root = QDir::cleanPath(chosen.path());
    // An index file at the top of the library is expected to end up in Database before the opener
    // is called.
    writeTestFile(chosen.filePath(QStringLiteral("search.db")), "earlier index");
    QSignalSpy prepared(&f.manager, &LibraryManager::libraryPrepared);
    f.manager.setLibraryURL(chosen.path());
    EXPECT_EQ(f.settings.stringValue(f.key), root);
    EXPECT_EQ(f.manager.libraryRootURL(), root);
    // Checked before the event loop runs again, which shows that setLibraryURL returns before the
    // tree is built.
    EXPECT_FALSE(QFileInfo::exists(chosen.filePath(QStringLiteral("Archiv"))));
    ASSERT_TRUE(waitUntil([&] { return prepared.count() == 1; }));
    EXPECT_TRUE(prepared.at(0).at(1).toBool());
    EXPECT_TRUE(QFileInfo(chosen.filePath(QStringLiteral("Archiv/Inbox"))).isDir());
    EXPECT_EQ(openedAt, root + QStringLiteral("/Database/search.db"));
    EXPECT_EQ(readTestFile(openedAt), "earlier index");
    EXPECT_EQ(f.layout.libraryRootURL(), root);

    // Renewing with a folder that has gone meanwhile changes nothing.
    QDir(chosen.path()).removeRecursively();
    // Unlike restoreLibraryAccess, renewing does not fall back to the default library: the root
    // and the stored value both stay as they were.
    printed = capturedOutput([&] { f.manager.reestablishAccess(); });
    EXPECT_EQ(printed, QStringLiteral("⚠️ Bookmark is stale, need to re-select folder\n"));
    EXPECT_EQ(f.manager.libraryRootURL(), root);
    EXPECT_TRUE(f.settings.hasStoredValue(f.key));
}

// Nothing has been restored or chosen yet, so validation and renewal must each report the missing
// root. Outputs are compared whole, so an extra printed line would fail too.
TEST(LibraryManager, Validation)
{
    Fixture f;
    QString printed = capturedOutput([&] { EXPECT_FALSE(f.manager.validateLibrary()); });
    EXPECT_EQ(printed, QStringLiteral("⚠️ No library URL set\n"));
    printed = capturedOutput([&] { f.manager.reestablishAccess(); });
    EXPECT_EQ(printed, QStringLiteral("⚠️ Cannot reestablish access: missing URL or bookmark data\n"));

    TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("a-file"));
    writeTestFile(file, "x");
    f.manager.setLibraryURL(file); // not a folder: published only
    printed = capturedOutput([&] { EXPECT_FALSE(f.manager.validateLibrary()); });
    EXPECT_EQ(printed, QStringLiteral("⚠️ Library path is not a directory: ") + file + QLatin1Char('\n'));
}

// The decision is yes until the library shows visible content or a folder is stored. A no is also
// written to the settings as completed, so the yes cases have to be checked first.
TEST(LibraryManager, OnboardingDecision)
{
    TempFolder folder;
    const QString library = folder.filePath(QStringLiteral("Pellorin"));
    const QString done = LibraryManager::hasCompletedOnboardingKey();
    {
        // Each block has its own settings file, so the completed flag written here cannot decide
        // the next one.
        Settings settings(folder.filePath(QStringLiteral("a.ini")));
        EXPECT_TRUE(LibraryManager::computeNeedsOnboarding(settings, library)); // no folder
        writeTestFile(library + QStringLiteral("/Archiv/.DS_Store"), "");
        QDir().mkpath(library + QStringLiteral("/Archiv/.hidden"));
        EXPECT_TRUE(LibraryManager::computeNeedsOnboarding(settings, library)); // only hidden names
        EXPECT_FALSE(settings.boolValue(done));
        QDir().mkpath(library + QStringLiteral("/Archiv/Inbox"));
        EXPECT_FALSE(LibraryManager::computeNeedsOnboarding(settings, library));
        EXPECT_TRUE(settings.boolValue(done));
    }
    {
        Settings settings(folder.filePath(QStringLiteral("b.ini")));
        // The library path passed below does not exist, so the stored folder alone must settle the
        // answer.
        settings.setValue(LibraryManager::libraryBookmarkDataKey(), QStringLiteral("/somewhere"));
        EXPECT_FALSE(LibraryManager::computeNeedsOnboarding(settings, folder.filePath(QStringLiteral("none"))));
        EXPECT_TRUE(settings.boolValue(done));
    }

    // Computed once per process: later changes do not alter the answer.
    const bool first = LibraryManager::needsOnboarding();
    Settings::shared().setValue(done, !first);
    EXPECT_EQ(LibraryManager::needsOnboarding(), first);
}
