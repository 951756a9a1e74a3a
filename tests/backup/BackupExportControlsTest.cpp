// SPDX-License-Identifier: AGPL-3.0-or-later
// The "Export Library…" controls offscreen, exporting real library folders
// through the real backup service; only the save panel answers by itself.
#include "BackupFixtures.h"
#include "TestHelpers.h"
#include "TestMounts.h"

#include "Pellorin/backup/LibraryBackupService.h"
#include "Pellorin/export/DestinationChooser.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/ui/settings/rows/BackupExportControls.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace BackupFixtures;

namespace {

// Runs the export controls against a real LibraryBackupService, with a panel that answers at once
// from its `answer` field. The fixture joins the three in SetUp() and gathers the progress texts
// from the changed signal in `shown`. A test then sets the library root on `layout`, awaits
// startExport(), and compares the texts, the panel's requests and the files left in the
// `temporary` and `chosen` folders. An unset `answer` stands for a cancelled panel, and an unset
// library root leads to the error text instead of a panel.
class AnsweringPanel : public DestinationChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseDestination(SavePanelRequest request) override
    {
        requests.append(request);
        // Read before the answer is given, so a test learns what text stood in the controls at the
        // moment the panel opened.
        progressWhenAsked = controls ? controls->progressText() : std::nullopt;
        co_return std::optional<QString>(answer);
    }
    std::optional<QString> answer;
    QList<SavePanelRequest> requests;
    // Not owned; set once the controls exist, because their constructor needs the panel first.
    BackupExportControls *controls = nullptr;
    std::optional<QString> progressWhenAsked;
};

class ExportControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel = std::make_shared<AnsweringPanel>();
        LibraryBackupService::Environment environment;
        // The service gets the address of the fixture's own layout, so `layout` is declared before
        // `service` and outlives it.
        environment.layout = &layout;
        environment.temporaryDirectory = temporary.path();
        service = std::make_shared<LibraryBackupService>(environment);
        controls = std::make_unique<BackupExportControls>(service, panel);
        panel->controls = controls.get();
        QObject::connect(controls.get(), &BackupExportControls::changed, [this] {
            // The signal may come again with the same text, so a text equal to the last one is
            // dropped and `shown` lists the steps.
            if (controls->progressText() && (shown.isEmpty() || shown.last() != *controls->progressText()))
                shown.append(*controls->progressText());
        });
    }

    // 60 entries: 20 folders with two files each.
    void fillLibrary()
    {
        for (int n = 0; n < 20; ++n) {
            const QString folder = library.filePath(QStringLiteral("Archiv/folder-%1").arg(n, 2, 10, QLatin1Char('0')));
            writeTestFile(folder + QStringLiteral("/a.txt"), "a");
            writeTestFile(folder + QStringLiteral("/b.txt"), "b");
        }
        layout.setLibraryRootURL(library.path());
    }

    TempFolder library;
    TempFolder temporary;
    TempFolder chosen;
    FileStructureManager layout;
    std::shared_ptr<LibraryBackupService> service;
    std::shared_ptr<AnsweringPanel> panel;
    std::unique_ptr<BackupExportControls> controls;
    QStringList shown;
};

TEST_F(ExportControls, ProgressIsShownUntilThePanelOpensAndTheZipEndsWhereChosen)
{
    fillLibrary();
    panel->answer = chosen.filePath(QStringLiteral("mine.zip"));
    writeTestFile(*panel->answer, "an older file");
    QCoro::waitFor(controls->startExport());

    // The text moves on after 25 entries at a time and once more at the end, 60, which is no
    // multiple of 25.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Archiving 0 of 60 files…"), QStringLiteral("Archiving 25 of 60 files…"),
                                  QStringLiteral("Archiving 50 of 60 files…"), QStringLiteral("Archiving 60 of 60 files…")}));
    ASSERT_EQ(panel->requests.size(), 1);
    EXPECT_TRUE(panel->requests.first().defaultName.startsWith(QStringLiteral("Pellorin-Backup-")));
    EXPECT_EQ(panel->requests.first().defaultSuffix, QStringLiteral("zip"));
    // An empty value here means something because the size check above proves the panel was asked.
    EXPECT_FALSE(panel->progressWhenAsked.has_value());
    EXPECT_EQ(controls->resultMessage().value_or(QString()), QStringLiteral("Backup saved to mine.zip."));
    EXPECT_EQ(entryNames(*panel->answer).size(), 61);
    // Hidden files are listed too, so a partial file left beside the target would fail this.
    EXPECT_EQ(QDir(chosen.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.zip")});
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_FALSE(controls->isExporting());
    EXPECT_TRUE(controls->exportRow()->isEnabled());
}

TEST_F(ExportControls, ASaveThatFillsTheDriveKeepsTheEarlierBackupAndSaysWhereTheNewOneIs)
{
    // A new backup of some 3 MiB, an earlier one of 1 MiB on a drive of 2 MiB.
    for (int n = 0; n < 3; ++n)
        writeTestFile(library.filePath(QStringLiteral("Archiv/item-%1/page.bin").arg(n)), QByteArray(1024 * 1024, char('a' + n)));
    layout.setLibraryRootURL(library.path());
    TempFolder drive;
    // Mounted before the earlier backup is written, so that backup takes up 1 MiB of the drive's 2
    // MiB.
    SmallDrive small(drive.path(), 2 * 1024 * 1024);
    if (!small.mounted())
        GTEST_SKIP() << "this run cannot mount a small drive";
    const QString target = drive.filePath(QStringLiteral("mine.zip"));
    QByteArray earlier(1024 * 1024, 'e');
    // Four bytes replace four, so the file starts with a ZIP signature and still has its full 1
    // MiB.
    earlier.replace(0, 4, "PK\x03\x04");
    writeTestFile(target, earlier);
    panel->answer = target;

    QCoro::waitFor(controls->startExport());

    EXPECT_EQ(readTestFile(target), earlier);
    EXPECT_EQ(QDir(drive.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.zip")});
    const QStringList kept = QDir(temporary.path()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString exported = temporary.filePath(kept.first());
    // Three item folders, three files and one entry more, as 60 gives 61 in the first test.
    EXPECT_EQ(entryNames(exported).size(), 7);
    const QString message = controls->resultMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not save the backup to ") + target)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("No space left on device"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("The earlier backup there is unchanged; the new one is kept at ")
                                 + exported)) << message.toStdString();

    // With room again the same backup is saved over it.
    ASSERT_TRUE(small.resize(8 * 1024 * 1024));
    // Given just the exported file's path; the result below lands at the target chosen before.
    QCoro::waitFor(controls->saveExportedBackup(exported));
    EXPECT_EQ(controls->resultMessage().value_or(QString()), QStringLiteral("Backup saved to mine.zip."));
    EXPECT_EQ(entryNames(target).size(), 7);
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

TEST_F(ExportControls, ACancelledPanelLeavesNoTextAndNoFile)
{
    fillLibrary();
    // `answer` was never set, so the panel returns nothing, as when the user cancels.
    QCoro::waitFor(controls->startExport());
    EXPECT_EQ(panel->requests.size(), 1);
    EXPECT_FALSE(controls->resultMessage().has_value());
    EXPECT_FALSE(controls->progressText().has_value());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    EXPECT_TRUE(controls->exportRow()->isEnabled());
}

TEST_F(ExportControls, WithoutALibraryTheErrorIsShownAndNoPanelOpens)
{
    // fillLibrary() is not called, so `layout` has no root.
    QCoro::waitFor(controls->startExport());
    EXPECT_TRUE(panel->requests.isEmpty());
    EXPECT_EQ(controls->resultMessage().value_or(QString()), QStringLiteral("The library is not available."));
    EXPECT_FALSE(controls->isExporting());
}

TEST_F(ExportControls, ASecondPressWhileExportingDoesNothing)
{
    fillLibrary();
    // A QCoro task runs at once up to its first suspension, so the controls are already busy when
    // the call returns.
    QCoro::Task<> first = controls->startExport();
    EXPECT_TRUE(controls->isExporting());
    EXPECT_FALSE(controls->exportRow()->isEnabled());
    QCoro::waitFor(controls->startExport());
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(panel->requests.size(), 1);
}

} // namespace
