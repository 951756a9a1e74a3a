// SPDX-License-Identifier: AGPL-3.0-or-later
// Synced library folders: what recognises them and what the pickers ask.
#include "ManualClock.h"
#include "TestHelpers.h"

#include "Pellorin/ui/settings/storage/CloudLibraryFolderPrompts.h"
#include "Pellorin/ui/settings/storage/CloudLocation.h"
#include "Pellorin/ui/settings/storage/CloudSyncedLibraryRow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Tests how a library folder is recognised as synced and what the user is then asked. The fixture
// gives CloudLocation::detect a Context whose sync folder, gvfs root and mount table all lie in a
// temporary folder, so the machine's real mounts play no part. The later tests press buttons in
// the dialogs of CloudLibraryFolderPrompts, with a manual clock for the delayed answer, and check
// the text of the row that names the tool.
class CloudLocations : public ::testing::Test
{
protected:
    TempFolder temp;
    CloudLocation::Context context;

    // mountInfoPath has to be set before writeMountInfo, which opens that path.
    void SetUp() override
    {
        context.syncFolder = folder(QStringLiteral("home/Shared"));
        context.gvfsRoot = folder(QStringLiteral("run/gvfs"));
        context.mountInfoPath = temp.filePath(QStringLiteral("mountinfo"));
        writeMountInfo({});
    }

    // Creates the folder with its parents and returns its absolute path, so a case can name a
    // folder and make it in one go.
    QString folder(const QString &relative)
    {
        const QString path = temp.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

    // Replaces the whole table on each call, since WriteOnly truncates the file. The ext4 root
    // line is written every time, so a path under no other mount still belongs to a local disk.
    void writeMountInfo(const QStringList &extra)
    {
        QStringList lines{QStringLiteral("22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw")};
        lines += extra;
        QFile file(context.mountInfoPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(u'\n').toUtf8() + '\n');
    }

    std::optional<CloudLocation> detect(const QString &path) const { return CloudLocation::detect(path, context); }
};

TEST_F(CloudLocations, TheSyncFolderIsRefusedAndOtherSyncToolsAreNamed)
{
    const auto own = CloudLocation{CloudLocation::Kind::appSyncContainer, {}};
    const auto by = [](const char *name) { return CloudLocation{CloudLocation::Kind::fileProvider, QString::fromLatin1(name)}; };

    const QString synced = folder(QStringLiteral("home/Sync"));
    // The marker lies in home/Sync while the library is two levels deeper, so detection has to
    // look through the parent folders.
    QDir().mkpath(synced + QStringLiteral("/.stfolder"));
    const QString syncedLibrary = folder(QStringLiteral("home/Sync/Notes/Library"));
    // Links to both kinds of folder show that a path is resolved before it is judged; their own
    // names give nothing away.
    ASSERT_TRUE(QFile::link(syncedLibrary, temp.filePath(QStringLiteral("home/link-to-library"))));
    ASSERT_TRUE(QFile::link(context.syncFolder, temp.filePath(QStringLiteral("home/link-to-shared"))));
    const QString cloudClient = folder(QStringLiteral("home/Cloud"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. The file's name alone must mark the folder.
    QFile(cloudClient + QStringLiteral("/.sync_3f2a9c.db")).open(QIODevice::WriteOnly);
    const QString sshfs = folder(QStringLiteral("mnt/remote box"));
    const QString fuseblk = folder(QStringLiteral("mnt/windows"));
    // The mount table separates fields by spaces, so a space within a path is written as \040.
    // Detection has to undo this to match "remote box". The file system type follows the lone
    // dash.
    writeMountInfo({QStringLiteral("90 22 0:51 / %1 rw,nosuid - fuse.sshfs me@host:/srv rw").arg(QString(sshfs).replace(u' ', QStringLiteral("\\040"))),
                    QStringLiteral("91 22 8:3 / %1 rw - fuseblk /dev/sda3 rw").arg(fuseblk)});

    struct Case {
        QString path;
        std::optional<CloudLocation> expected;
    };
    // The gvfs case takes its name from the part before the colon, so "sftp:host=example.org"
    // gives "sftp". fuseblk is a FUSE mount too but sits on a local disk, so it must not be
    // reported like sshfs.
    for (const Case &c : {Case{context.syncFolder, own},
                          Case{folder(QStringLiteral("home/Shared/pellorin-sync/Library")), own},
                          Case{temp.filePath(QStringLiteral("home/link-to-shared")), own},
                          Case{syncedLibrary, by("Syncthing")},
                          Case{temp.filePath(QStringLiteral("home/link-to-library")), by("Syncthing")},
                          Case{folder(QStringLiteral("home/Cloud/Library")), by("Nextcloud")},
                          Case{folder(QStringLiteral("mnt/remote box/Library")), by("sshfs")},
                          Case{folder(QStringLiteral("run/gvfs/sftp:host=example.org/home/Library")), by("sftp")},
                          Case{folder(QStringLiteral("mnt/windows/Library")), std::nullopt},
                          Case{folder(QStringLiteral("home/Documents/Library")), std::nullopt},
                          // Beside the sync folder, not in it.
                          Case{folder(QStringLiteral("home/SharedLibrary")), std::nullopt}}) {
        EXPECT_EQ(detect(c.path), c.expected) << c.path.toStdString();
    }
    EXPECT_EQ(by("sshfs").displayName(), QStringLiteral("sshfs"));
}

// Presses a button of the open dialog by its text.
void press(CloudLibraryFolderPrompts &prompts, const QString &text)
{
    // A failure ends this helper but not the test that called it.
    ASSERT_TRUE(prompts.openDialog());
    for (QAbstractButton *button : prompts.openDialog()->buttons()) {
        if (button->text() == text) {
            button->click();
            // Leaves at once, because the click can close the dialog whose buttons are being
            // walked.
            return;
        }
    }
    FAIL() << "no button " << text.toStdString();
}

TEST(CloudLibraryFolderPrompts, EachAnswerReachesOnlyItsAction)
{
    QWidget host;
    // Time moves only when the test advances it, so the delay before the folder picker can be
    // checked to the millisecond.
    ManualClock clock;
    CloudLibraryFolderPrompts prompts(&host, clock.factory());
    const CloudLibraryPrompt prompt{QStringLiteral("/srv/Sync/Library"), {CloudLocation::Kind::fileProvider, QStringLiteral("Syncthing")}};

    // Plays the caller's note of an open question: set when asking and cleared by onClosed.
    std::optional<CloudLibraryPrompt> pending;
    QStringList calls;
    const auto ask = [&] {
        pending = prompt;
        CloudLibraryFolderPrompts::Answers answers;
        answers.onClosed = [&] { pending.reset(); };
        answers.onUse = [&](const CloudLibraryPrompt &p) { calls << QStringLiteral("use ") + p.folder; };
        // Records whether the question was still noted as open, which proves that onClosed runs
        // before this answer.
        answers.onChooseAnother = [&] { calls << (pending ? QStringLiteral("another, still pending") : QStringLiteral("another")); };
        QMessageBox *box = prompts.showConfirmation(prompt, std::move(answers));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Use a cloud-synced folder?"));
        EXPECT_EQ(box->text(), QStringLiteral("This folder is synced by Syncthing. Your archives will leave this computer, and "
                                              "the database inside a synced folder can get corrupted or evicted."));
    };

    ask();
    press(prompts, QStringLiteral("Use This Folder"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("use /srv/Sync/Library")});
    EXPECT_FALSE(pending);

    calls.clear();
    ask();
    press(prompts, QStringLiteral("Choose Another Folder…"));
    // The question is closed at once; only the call that opens the next picker is held back.
    EXPECT_FALSE(pending);
    // Nothing may happen after 399 ms. One more millisecond completes the 400 and delivers the
    // answer, once.
    clock.advance(std::chrono::milliseconds(399));
    EXPECT_TRUE(calls.isEmpty()) << "the picker waits for the dialog to go";
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(calls, QStringList{QStringLiteral("another")});

    calls.clear();
    ask();
    press(prompts, QStringLiteral("Cancel"));
    // Well past the 400 ms, so an answer that was wrongly scheduled by Cancel would have shown up.
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(pending);

    bool refusalClosed = false;
    // The refusal has a single outcome, so it takes one callback instead of a set of answers.
    QMessageBox *refusal = prompts.showRefusal([&] { refusalClosed = true; });
    EXPECT_EQ(refusal->windowTitle(), QStringLiteral("Folder Not Usable"));
    press(prompts, QStringLiteral("OK"));
    EXPECT_TRUE(refusalClosed);
}

TEST(CloudSyncedLibraryRow, NamesTheToolPlainly)
{
    // The name may come from outside, such as a mount's type, so markup is used here to show that
    // it appears letter by letter.
    CloudSyncedLibraryRow row({CloudLocation::Kind::fileProvider, QStringLiteral("<b>nfs4</b>")});
    auto *title = row.findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Synced by <b>nfs4</b>"));
    // By default a QLabel guesses the format and would render the tags as bold text, while text()
    // would still return the same string. The format therefore needs its own check.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

} // namespace
