// SPDX-License-Identifier: AGPL-3.0-or-later
// The built program started on a library it cannot use as it is: gone, on a
// drive that is not mounted, or mounted read-only. It asks before anything
// else, makes nothing where the library should be, and a link another launch
// hands over meanwhile is captured into the folder the user then picks.
#include "FixtureServer.h"
#include "ProgramProcess.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "platform/objectstore/FetchDescriptor.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every path below `folder`, for "nothing was made here".
QStringList contentsOf(const QString &folder)
{
    // A folder that does not exist gives an empty list, so a missing drive can be compared before
    // and after like a full one.
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    // The iterator promises no order; without sorting, two listings of the same folder could
    // compare as different. Only paths are compared, not what the files hold.
    paths.sort();
    return paths;
}

// A failure comes back as a one-entry list with its reason, so the comparison with the expected
// page address fails with a readable text instead of dereferencing a missing result.
QStringList itemURLs(const QString &library)
{
    auto store = ModelContainer::open(DatabaseManager::makeSchema(),
                                      ModelConfiguration::file(library + QStringLiteral("/Database/Model.sqlite")));
    if (!store)
        return {QStringLiteral("no store")};
    const auto items = (*store)->mainContext().fetch(FetchDescriptor<Item>{});
    if (!items)
        return {QStringLiteral("no items")};
    QStringList urls;
    for (const auto &item : *items)
        urls.append(item->url());
    return urls;
}

} // namespace

TEST(ProgramLibraryLocation, AnUnusableLibraryIsAskedAboutAndALinkHandedOverMeanwhileLandsInThePickedOne)
{
    FixtureServer server;
    server.respond("/page.html", {200, "<html><head><title>Harbour log</title></head><body><p>Moorings.</p></body></html>"});
    const QString page = server.url(QStringLiteral("/page.html")).toString();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(page)));
    query.addQueryItem(QStringLiteral("mode"), QStringLiteral("quickurl"));
    QUrl link(QStringLiteral("pellorin://capture"));
    link.setQuery(query);

    // missing creates no folder at all, notMounted creates the library folder but leaves it empty,
    // and the two read-only kinds hold a library skeleton under a read-only mount.
    enum class Kind { missing, notMounted, readOnly, defaultReadOnly };
    struct Case {
        const char *name;
        Kind kind;
        QByteArray reason;   // in the question's text
        // When the unusable library is the default one there is no other to fall back on, so the
        // last button is expected to be Quit instead of Use Default.
        QByteArray lastButton;
    };
    const Case cases[] = {
        {"missing", Kind::missing, "cannot be found", "Use Default"},
        {"empty mount point", Kind::notMounted, "holds no library: the drive or share it is on may not be mounted",
         "Use Default"},
        {"read-only mount", Kind::readOnly, "cannot be written to: ", "Use Default"},
        {"default library read-only", Kind::defaultReadOnly, "cannot be written to: ", "Quit"},
    };
    TempFolder homes;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Short names: the browser's sockets live below the home.
        const QString home = homes.filePath(QString::number(++n));
        // Each case has a numbered home of its own, so the settings and folders left by one case
        // cannot answer for the next.
        const QString defaultLibrary = home + QStringLiteral("/Documents/Pellorin");
        const QString drive = home + QStringLiteral("/drive");
        const QString chosen = c.kind == Kind::defaultReadOnly ? defaultLibrary : drive + QStringLiteral("/Library");
        const QString picked = home + QStringLiteral("/picked");
        QDir().mkpath(picked);
        QByteArray settings = "[General]\ndynamicContentWaitTime=1\nhasCompletedOnboarding=true\n";
        // The default case writes no library setting, so the program has to arrive at
        // Documents/Pellorin by itself.
        if (c.kind != Kind::defaultReadOnly)
            settings += "libraryBookmarkData=" + chosen.toUtf8() + '\n';
        writeTestFile(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"), settings);
        // Held outside the switch to last for the whole iteration. It is declared before the two
        // processes and therefore destroyed after them.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        switch (c.kind) {
        case Kind::missing:
            break;
        case Kind::notMounted:
            QDir().mkpath(chosen);
            break;
        case Kind::readOnly:
        case Kind::defaultReadOnly:
            // The folders have to exist before the mount, because nothing can be created below it
            // afterwards.
            QDir().mkpath(chosen + QStringLiteral("/Archiv/Inbox"));
            QDir().mkpath(chosen + QStringLiteral("/Database"));
            readOnly = std::make_unique<ReadOnlyFolder>(chosen);
            if (!readOnly->mounted()) {
                std::cout << "[ SKIPPED  ] " << c.name << ": this run cannot mount a folder read-only\n";
                // Inside the switch this continues the loop over the cases, so a run without mount
                // rights still checks the cases that need none.
                continue;
            }
            break;
        }
        // Taken after the case is set up, so any later difference was made during the program
        // runs. For the missing case both listings are empty.
        const QStringList before = contentsOf(home + QStringLiteral("/drive"));
        const QStringList defaultBefore = contentsOf(home + QStringLiteral("/Documents"));

        QProcessEnvironment environment = programEnvironment(home);
        // The first launch alone gets this variable, as it is the one the test answers through
        // send().
        environment.insert(QStringLiteral("PELLORIN_ANSWERS_FROM_STDIN"), QStringLiteral("1"));
        ProgramProcess first(environment);
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.waitForOutput("❓ ")) << first.output().constData();
        EXPECT_TRUE(first.output().contains(c.reason)) << first.output().constData();
        EXPECT_TRUE(first.output().contains("[Retry | Choose… | " + c.lastButton + "]")) << first.output().constData();
        EXPECT_TRUE(first.output().contains(chosen.toUtf8())) << first.output().constData();

        // A link handed over while the question is open is received at once.
        ProgramProcess second(programEnvironment(home));
        // The second launch is expected to finish on its own with code 0 while the first still
        // waits for its answer.
        ASSERT_TRUE(second.start({link.toString(QUrl::FullyEncoded)}));
        ASSERT_TRUE(second.waitForExit());
        EXPECT_EQ(second.exitCode(), 0) << second.output().constData();

        // Retry while nothing changed asks again.
        first.send("Retry");
        // The output accumulates, so the first question stays in it. Waiting for a count of 2
        // tells the repeated question from the one already seen.
        ASSERT_TRUE(waitUntil([&] { return first.output().count("❓ ") == 2 || !first.isRunning(); }, 15000))
            << first.output().constData();

        // An answer is the button's text; for Choose… a tab and the folder to pick follow it.
        first.send("Choose…\t" + picked.toUtf8());
        // The link is not sent again, so this capture can come only from the one handed over while
        // the question was open.
        ASSERT_TRUE(first.waitForOutput("✅ Captured ", 120000)) << first.output().constData();
        first.terminate();

        // Exactly one entry, equal to the plain page address: the link was captured once and its
        // escapes were undone.
        EXPECT_EQ(itemURLs(picked), QStringList{page});
        EXPECT_EQ(contentsOf(home + QStringLiteral("/drive")), before) << "nothing made where the library was";
        EXPECT_EQ(contentsOf(home + QStringLiteral("/Documents")), defaultBefore) << "no default library made";
        const QByteArray stored = readTestFile(home + QStringLiteral("/.config/Pellorin/Pellorin.conf"));
        // The pick is stored as the library setting, replacing the unusable folder or, in the
        // default case, adding the line that was absent.
        EXPECT_TRUE(stored.contains("libraryBookmarkData=" + picked.toUtf8())) << stored.constData();
    }
}

TEST(ProgramLibraryLocation, UseDefaultKeepsTheChosenFolderAndQuitEndsTheProgram)
{
    TempFolder home;
    // The folder exists but is empty, which is the "empty mount point" state of the test above.
    const QString chosen = home.filePath(QStringLiteral("drive/Library"));
    QDir().mkpath(chosen);
    writeTestFile(home.filePath(QStringLiteral(".config/Pellorin/Pellorin.conf")),
                  "[General]\nhasCompletedOnboarding=true\nlibraryBookmarkData=" + chosen.toUtf8() + '\n');
    QProcessEnvironment environment = programEnvironment(home.path());
    environment.insert(QStringLiteral("PELLORIN_ANSWERS_FROM_STDIN"), QStringLiteral("1"));
    {
        // The empty folder is left as it is; the default library serves this run.
        ProgramProcess program(environment);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForOutput("❓ ")) << program.output().constData();
        program.send("Use Default");
        ASSERT_TRUE(program.waitForOutput("items ready", 60000)) << program.output().constData();
        program.terminate();
        // Use Default holds for this run only: the chosen folder stays empty and the setting still
        // names it, so the next start asks again. This run also creates the default library that
        // is mounted read-only below.
        EXPECT_TRUE(contentsOf(chosen).isEmpty());
        EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("Documents/Pellorin/Archiv/Inbox"))).isDir());
        EXPECT_TRUE(readTestFile(home.filePath(QStringLiteral(".config/Pellorin/Pellorin.conf")))
                        .contains("libraryBookmarkData=" + chosen.toUtf8()));
    }
    // The default library read-only as well: Quit ends the program there.
    ReadOnlyFolder readOnly(home.filePath(QStringLiteral("Documents/Pellorin")));
    // The first half has already been checked by now; the skip leaves out just the part that needs
    // the mount.
    if (!readOnly.mounted())
        GTEST_SKIP() << "this run cannot mount a folder read-only";
    ProgramProcess program(environment);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForOutput("❓ ")) << program.output().constData();
    program.send("Use Default");
    // The first question is about the chosen folder. Use Default then leads to the read-only
    // default library, which raises the second question, now with Quit as its last button.
    ASSERT_TRUE(waitUntil([&] { return program.output().count("❓ ") == 2; }, 15000)) << program.output().constData();
    EXPECT_TRUE(program.output().contains("[Retry | Choose… | Quit]")) << program.output().constData();
    program.send("Quit");
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(contentsOf(chosen).isEmpty());
}
