// SPDX-License-Identifier: AGPL-3.0-or-later
// The Sync tab offscreen over a real sync manager whose engine is a fake:
// the manager is brought into each state by the cycles it runs.
#include "SyncTabSupport.h"

#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/CaptureOptionInsetCaptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionValueRow.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"
#include "Pellorin/ui/settings/sync/RelativeDateText.h"
#include "Pellorin/ui/settings/sync/SyncSettingsView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Result = FakeEngine::Result;

// Builds a pull result with `count` problems named op0, op1 and so on. The reason holds markup on
// purpose, so a test can see that the pane does not interpret it.
PullSummary withProblems(int count)
{
    PullSummary summary;
    for (int i = 0; i < count; ++i)
        summary.problems.append({QStringLiteral("op%1").arg(i), QStringLiteral("<b>payload missing</b>")});
    return summary;
}

// Fixture with a real manager and view over scripted parts. A test queues a result in the engine,
// lets the manager run a cycle, then reads the widgets by object name. Time passes only when a
// test advances the harness clock, so delays can be checked exactly. Nothing is started in
// SetUp(): a test calls configure() or manager->start() itself, and can change settings first.
class SyncTab : public ::testing::Test
{
protected:
    ManagerHarness h;
    // Grows by one with each engine the manager asks for; the last entry is the one in use.
    std::vector<std::shared_ptr<DevicesEngine>> engines;
    std::unique_ptr<SyncManager> manager;
    std::shared_ptr<ModelContainer> container;
    // Null until the manager first asks for a maintainer, and replaced if it asks again.
    std::shared_ptr<ScriptedMirror> mirror;
    // Read at the moment the manager asks for a maintainer, so it must be set before the action
    // that needs one.
    bool mirrorAvailable = true;
    // Copied into the maintainer when that is made. Changing it later has no effect on an existing
    // one, which takes setRestoreText() directly.
    QString restoreText;
    // Folders the picker gives, taken from the front, one for each call. An empty list acts as a
    // cancelled picker.
    QList<std::optional<QString>> pickerAnswers;
    int pickerCalls = 0;
    std::unique_ptr<SyncSettingsView> view;
    qint64 driveFree = 64 * 1024; // on the library's drive, "USBSTICK"

    // The callbacks are filled in before the services are moved into the manager; later changes go
    // through the fixture's fields, which the callbacks read when they are called.
    void SetUp() override
    {
        SyncManagerServices services = h.services();
        // Reports the current driveFree on each call, so a test makes room on the drive by raising
        // the field.
        services.drive = [this](const QString &) {
            return DiskSpace::Drive{QStringLiteral("USBSTICK"), QStringLiteral("/media/usb"), driveFree};
        };
        services.createEngine = [this](const SyncEngineSetup &) -> Expected<std::shared_ptr<SyncManagerEngine>, QString> {
            engines.push_back(std::make_shared<DevicesEngine>());
            return std::shared_ptr<SyncManagerEngine>(engines.back());
        };
        services.createMirror = [this](const std::shared_ptr<SyncTransport> &transport, const QString &, const QString &staging,
                                       const std::shared_ptr<ModelContainer> &) -> std::shared_ptr<SyncMirrorMaintainer> {
            // A null maintainer is how the factory says that none can be had.
            if (!mirrorAvailable)
                return nullptr;
            mirror = std::make_shared<ScriptedMirror>(transport, staging);
            mirror->setRestoreText(restoreText);
            return mirror;
        };
        manager = std::make_unique<SyncManager>(std::move(services));
        // This object ends with SetUp(), while the container lives on through the shared pointer
        // in the fixture.
        DatabaseManager databases;
        auto made = databases.createModelContainer(QUrl::fromLocalFile(h.library));
        ASSERT_TRUE(made);
        container = *made;

        SyncSettingsView::Services pane;
        pane.settings = &h.settings;
        pane.deviceIdentity = [this] { return h.identity; };
        pane.hostName = [] { return QStringLiteral("test-host"); };
        pane.now = [this] { return h.now(); };
        pane.pickFolder = [this](QWidget *) -> std::optional<QString> {
            ++pickerCalls;
            return pickerAnswers.isEmpty() ? std::nullopt : pickerAnswers.takeFirst();
        };
        // A named label takes the place of the export controls, so a test can compare its pointer
        // before and after the pane is rebuilt.
        pane.localBackupControls = [](QWidget *parent) -> QWidget * {
            auto *controls = new QLabel(QStringLiteral("export"), parent);
            controls->setObjectName(QStringLiteral("exportControls"));
            return controls;
        };
        view = std::make_unique<SyncSettingsView>(*manager, std::move(pane));
        view->resize(600, 560);
    }

    void TearDown() override
    {
        // The view holds a reference to the manager and has to go first.
        view.reset();
        manager.reset();
    }

    // Valid only after the manager has made an engine, since back() on an empty vector is
    // undefined. Tests therefore call configure() before this.
    std::shared_ptr<DevicesEngine> engine() const { return engines.back(); }

    // Starts sync and runs the first scheduled cycle to its end. On return the manager is enabled
    // and idle, so the next cycle a test sees is one it asked for.
    void configure()
    {
        manager->start(h.library, container);
        ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); }));
        advanceSeconds(h.clock, SyncManager::firstCycleDelay);
        ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
        settle();
    }

    // One cycle now, with the engine giving `result`.
    void cycle(Result result)
    {
        // Queued before the cycle starts, since the engine hands out its results while the cycle
        // runs.
        engine()->queue(std::move(result));
        manager->runCycle();
        ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
        settle();
    }

    // Gives the engine a device list and waits until the manager holds exactly that list.
    // Comparing the whole list, not its size, keeps a second call from passing on the devices of
    // the first.
    void showDevices(QList<SyncDevice> devices)
    {
        engine()->setDevices(devices);
        view->show();
        view->refreshDevices();
        ASSERT_TRUE(waitUntil([&] { return view->deviceIdentity().has_value() && manager->registeredDevices() == devices; }));
        settle();
    }

    // Runs three rounds of the event loop, because a change in the manager may reach the widgets
    // through events that post further ones.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Gives null when no child has this name and type. A rebuild of the pane can replace widgets,
    // so tests look them up again after each action instead of keeping the pointer.
    template <typename T = QWidget> T *find(const QString &name) const { return view->findChild<T *>(name); }
    // A missing label and an empty one both read as an empty string; where the difference matters,
    // tests use find() and compare with null.
    QString labelText(const QString &name) const
    {
        auto *label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
    QString captionText(const QString &name) const
    {
        auto *row = find<CaptureOptionInsetCaptionRow>(name);
        return row ? row->text() : QString();
    }
    // A section carries its title as object name, so the title is enough to find it.
    bool hasSection(const QString &title) const { return find(title) != nullptr; }

    // Clicks the button with this text in the open dialog and lets the effects arrive. It fails if
    // no dialog is open or no button matches, so a renamed button shows up here.
    void answer(const QString &buttonText)
    {
        ASSERT_TRUE(view->openDialog());
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : view->openDialog()->buttons())
            if (button->text() == buttonText)
                chosen = button;
        ASSERT_TRUE(chosen) << buttonText.toStdString();
        chosen->click();
        settle();
    }
};

// Takes one view through off, active, failing, catching up and preparing. The order matters: each
// part starts from the state the one before has left.
TEST_F(SyncTab, StatusLineAndTileColourFollowTheManager)
{
    // Sync off: no Mode or Maintenance, nothing to run.
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Sync is off"));
    EXPECT_EQ(view->statusColor(), QColor(0x8e, 0x8e, 0x93));
    EXPECT_FALSE(hasSection(QStringLiteral("Mode")));
    EXPECT_FALSE(hasSection(QStringLiteral("Maintenance")));
    EXPECT_TRUE(hasSection(QStringLiteral("Devices")));
    EXPECT_FALSE(find(QStringLiteral("syncNow"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("uploadExistingItems"))->isEnabled());
    // Kept as a pointer on purpose: the comparison after configure() tells whether the same widget
    // survived, not merely one of the same name.
    QWidget *exportControls = find(QStringLiteral("exportControls"));
    ASSERT_NE(exportControls, nullptr);

    configure();
    EXPECT_EQ(find(QStringLiteral("exportControls")), exportControls) << "an export under way outlives a rebuild";
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Active via Sync Folder"));
    // Green for a working sync; the off state above is grey and a failure below is orange.
    EXPECT_EQ(view->statusColor(), QColor(0x34, 0xc7, 0x59));
    EXPECT_TRUE(hasSection(QStringLiteral("Mode")));
    EXPECT_TRUE(hasSection(QStringLiteral("Maintenance")));
    EXPECT_TRUE(find(QStringLiteral("syncNow"))->isEnabled());
    EXPECT_FALSE(labelText(QStringLiteral("lastSync")).isEmpty());

    // An error keeps the line, turns the tile orange and shows itself under it;
    // only the third failure in a row offers the erase.
    for (int failures = 1; failures <= 3; ++failures) {
        cycle(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("disk full <i>now</i>")))));
        EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Active via Sync Folder"));
        EXPECT_EQ(view->statusColor(), QColor(0xff, 0x95, 0x00));
        // The error text carries markup that must reach the user as typed, so both the text and
        // the plain text format of its label are checked.
        EXPECT_TRUE(captionText(QStringLiteral("lastError")).contains(QStringLiteral("disk full <i>now</i>")));
        EXPECT_EQ(find<CaptureOptionInsetCaptionRow>(QStringLiteral("lastError"))->label()->textFormat(), Qt::PlainText);
        // Compares presence with the count: the row must be missing after failures 1 and 2 and
        // present after 3.
        EXPECT_EQ(find(QStringLiteral("persistentFailure")) != nullptr, failures >= 3) << failures;
    }

    // Preparing wins over catching up, and its line replaces the error's.
    PullSummary behind;
    // Ops left over after a pull are what puts the manager into catching up.
    behind.remainingPendingOps = 40;
    cycle(behind);
    ASSERT_TRUE(manager->isCatchingUp());
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Receiving library…"));
    // An ordinary failure first, so there is an error line for the preparing state to replace. It
    // does not end catching up, which the two assertions below rely on.
    cycle(unexpected(SyncEngineFailure(TransportError::io(QStringLiteral("flaky")))));
    cycle(unexpected(SyncEngineFailure(TransportError::unavailable(QStringLiteral("syncv1")))));
    ASSERT_TRUE(manager->isPreparingCloud());
    ASSERT_TRUE(manager->isCatchingUp());
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Preparing the sync folder…"));
    // Preparing is neither good nor bad news, so the tile takes the secondary text colour of the
    // view instead of a fixed one.
    EXPECT_EQ(view->statusColor(), RowFonts::secondary(view.get()));
    EXPECT_NE(find(QStringLiteral("preparing")), nullptr);
    EXPECT_EQ(find(QStringLiteral("lastError")), nullptr);
    EXPECT_EQ(find(QStringLiteral("persistentFailure")), nullptr);
}

TEST_F(SyncTab, AFullDriveNamesItselfNeverOffersTheEraseAndClearsOnceRoomIsFreed)
{
    configure();
    // However often a pull finds no room, erasing the sync data is not offered: it would not help.
    for (int failures = 1; failures <= 3; ++failures)
        cycle(unexpected(SyncEngineFailure::noSpace(QStringLiteral("No space left on device"))));
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Waiting for space on USBSTICK"));
    EXPECT_EQ(view->statusColor(), QColor(0xff, 0x95, 0x00));
    EXPECT_TRUE(captionText(QStringLiteral("lastError")).startsWith(QStringLiteral("Not enough space on USBSTICK")))
        << captionText(QStringLiteral("lastError")).toStdString();
    EXPECT_EQ(find(QStringLiteral("persistentFailure")), nullptr);

    // Room is made: the pull runs again at once and the pane is as before.
    driveFree += 8 * 1024 * 1024;
    // No cycle is requested here. Passing the check interval has to be enough to start the pull
    // that clears the state.
    advanceSeconds(h.clock, SyncManager::spaceCheckInterval);
    ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing() && manager->noSpaceDrive().isEmpty(); }));
    settle();
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Active via Sync Folder"));
    EXPECT_EQ(find(QStringLiteral("lastError")), nullptr);
}

TEST_F(SyncTab, PendingChangesAndProblemsShowOnlyWhatThereIs)
{
    configure();
    EXPECT_EQ(find(QStringLiteral("pendingChanges")), nullptr) << "nothing pending, no row";
    EXPECT_FALSE(hasSection(QStringLiteral("Sync Problems")));

    // Set before the cycles below and read back at the end of the test, where the pending row must
    // show 3.
    engine()->setOutboxSize(3);
    struct Case {
        int problems;
        int linesShown;
        QString closing;
    };
    // The limit is five lines. Five problems fit and have no closing line, while seven show five
    // lines and count the other 7 − 5 = 2 in words.
    for (const Case &c : {Case{5, 5, {}}, Case{7, 5, QStringLiteral("…and 2 more - most are payloads still in transit and resolve on the next sync.")}}) {
        cycle(withProblems(c.problems));
        ASSERT_TRUE(hasSection(QStringLiteral("Sync Problems")));
        const QList<QLabel *> lines = view->findChildren<QLabel *>(QStringLiteral("problem"));
        EXPECT_EQ(lines.size(), c.linesShown) << c.problems;
        // The reasons contain tags, which a label that guesses its format could render as bold
        // text.
        for (QLabel *line : lines)
            EXPECT_EQ(line->textFormat(), Qt::PlainText);
        // For five problems the expected text is empty, which labelText() also gives when the
        // label is not there.
        EXPECT_EQ(labelText(QStringLiteral("moreProblems")), c.closing) << c.problems;
    }
    EXPECT_EQ(find<CaptureOptionValueRow>(QStringLiteral("pendingChanges"))->value(), QStringLiteral("3"));
}

TEST_F(SyncTab, DevicesMarkThisOneAndWarnAboutTheSilentOnes)
{
    configure();
    const QDateTime now = h.now();
    const QString own = *h.identity;
    const QString a = QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002");
    const QString b = QStringLiteral("cccccccc-0000-4000-8000-000000000003");
    const QString c = QStringLiteral("dddddddd-0000-4000-8000-000000000004");
    // The ages sit on both sides of the limits: 86,400 seconds is a day exactly, 86,401 a second
    // more, and 604,801 is seven days and a second. This device is given 30 days to show that age
    // does not count for it. Two devices share the name Laptop.
    showDevices({device(own, QStringLiteral("Laptop"), now.addDays(-30)),
                 device(a, QStringLiteral("Laptop"), now.addSecs(-86400)),
                 device(b, QStringLiteral("Desk"), now.addSecs(-86401), QStringLiteral("android")),
                 device(c, QStringLiteral("Old"), now.addSecs(-604801), QStringLiteral("ipados"))});

    // Each row has the device identity in its object name, so rows with equal names can still be
    // told apart.
    const auto row = [&](const QString &id) { return find(QStringLiteral("device-") + id); };
    const auto icon = [&](const QString &id) { return row(id)->findChild<CaptureOptionIconTile *>(QStringLiteral("platformIcon"))->icon(); };
    // This device: badge, never a warning or a trash button however old.
    EXPECT_NE(row(own)->findChild<QLabel *>(QStringLiteral("thisDeviceBadge")), nullptr);
    EXPECT_EQ(row(own)->findChild<QToolButton *>(QStringLiteral("removeDevice")), nullptr);
    EXPECT_EQ(row(own)->findChild<QWidget *>(QStringLiteral("holdingBack")), nullptr);
    // A day exactly is not stale; a second more is; a week and a second holds cleanup back.
    EXPECT_EQ(row(a)->findChild<QWidget *>(QStringLiteral("notSyncedRecently")), nullptr);
    EXPECT_NE(row(b)->findChild<QWidget *>(QStringLiteral("notSyncedRecently")), nullptr);
    EXPECT_NE(row(c)->findChild<QWidget *>(QStringLiteral("holdingBack")), nullptr);
    EXPECT_EQ(row(a)->findChild<QLabel *>(QStringLiteral("thisDeviceBadge")), nullptr);
    // Equal names are told apart by their identities; unique ones are not.
    EXPECT_EQ(row(own)->findChild<QLabel *>(QStringLiteral("shortID"))->text(), own.left(8));
    // The short form is the first eight characters of the identity, here bbbbbbbb.
    EXPECT_EQ(row(a)->findChild<QLabel *>(QStringLiteral("shortID"))->text(), a.left(8));
    EXPECT_EQ(row(b)->findChild<QLabel *>(QStringLiteral("shortID")), nullptr);
    // Computers of this program report "linux".
    EXPECT_EQ(icon(own), QStringLiteral("desktopcomputer"));
    EXPECT_EQ(icon(b), QStringLiteral("iphone"));
    EXPECT_EQ(icon(c), QStringLiteral("ipad"));
    // The same relative wording as in the RelativeDateText test: 86,400 seconds reads as
    // yesterday, not as 24 hours.
    EXPECT_EQ(row(a)->findChild<QLabel *>(QStringLiteral("lastSeen"))->text(), QStringLiteral("Last seen yesterday"));

    // The list leaves out this device in spite of its 30 days and the one seen exactly a day ago,
    // and keeps the others in the order they were registered.
    QStringList stale;
    for (const SyncDevice &d : view->staleDevices())
        stale << d.deviceID;
    EXPECT_EQ(stale, (QStringList{b, c}));
    EXPECT_EQ(find<CaptureOptionControlRow>(QStringLiteral("staleDevices"))->title(), QStringLiteral("2 devices haven't synced in a while"));

    // One stale device is named in curly quotes; three are counted.
    showDevices({device(own, QStringLiteral("Laptop"), now), device(b, QStringLiteral("Desk <b>"), now.addDays(-2))});
    // A device name comes from another computer and may hold anything, so the tag in it has to
    // appear in the title as it is.
    EXPECT_EQ(find<CaptureOptionControlRow>(QStringLiteral("staleDevices"))->title(), QStringLiteral("“Desk <b>” hasn't synced in a while"));
    // This device is not in the list at all here, and the three others are still counted.
    showDevices({device(a, QStringLiteral("A"), now.addDays(-2)), device(b, QStringLiteral("B"), now.addDays(-3)),
                 device(c, QStringLiteral("C"), now.addDays(-9))});
    EXPECT_EQ(find<CaptureOptionControlRow>(QStringLiteral("staleDevices"))->title(), QStringLiteral("3 devices haven't synced in a while"));

    // Sync off with devices still listed: the placeholder for this computer.
    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    // The manager reads the provider when it starts, so the changed setting is followed by a new
    // start.
    manager->start(h.library, container);
    settle();
    EXPECT_EQ(find(QStringLiteral("device-") + a), nullptr);
    ASSERT_NE(find(QStringLiteral("thisComputer")), nullptr);
    EXPECT_EQ(labelText(QStringLiteral("identity")), own);
    EXPECT_EQ(find(QStringLiteral("staleDevices")), nullptr);
}

// The actions are tried with Cancel and with confirmation, and the engine's own counts tell
// whether anything was done.
TEST_F(SyncTab, DestructiveActionsAskFirstAndActOnlyOnConfirmation)
{
    configure();
    const QDateTime now = h.now();
    const QString other = QStringLiteral("bbbbbbbb-0000-4000-8000-000000000002");
    const QString third = QStringLiteral("cccccccc-0000-4000-8000-000000000003");
    showDevices({device(*h.identity, QStringLiteral("Here"), now), device(other, QStringLiteral("Gone"), now),
                 device(third, QStringLiteral("Kept"), now)});

    // The refused removal uses a different device than the confirmed one. The list of removed
    // devices checked later must hold just the confirmed one, which settles both cases at once.
    find(QStringLiteral("device-") + third)->findChild<QToolButton *>(QStringLiteral("removeDevice"))->click();
    answer(QStringLiteral("Cancel"));
    find(QStringLiteral("device-") + other)->findChild<QToolButton *>(QStringLiteral("removeDevice"))->click();
    ASSERT_TRUE(view->openDialog());
    EXPECT_EQ(view->openDialog()->windowTitle(), QStringLiteral("Remove Device?"));
    EXPECT_TRUE(view->openDialog()->text().startsWith(QStringLiteral("Removes “Gone” from the sync registry.")));
    answer(QStringLiteral("Remove"));
    // The removal runs in the background, so the test waits for the row to go before it asks the
    // engine what was removed.
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("device-") + other) == nullptr; }));
    EXPECT_EQ(engine()->removed(), QStringList{other});

    emit find<CaptureOptionButtonRow>(QStringLiteral("eraseSyncData"))->activated();
    EXPECT_EQ(view->openDialog()->windowTitle(), QStringLiteral("Erase Sync Data?"));
    answer(QStringLiteral("Cancel"));
    // Checked before the dialog is opened again, so an erase that started despite Cancel cannot be
    // mistaken for the confirmed one.
    EXPECT_EQ(engine()->erased(), 0);
    emit find<CaptureOptionButtonRow>(QStringLiteral("eraseSyncData"))->activated();
    answer(QStringLiteral("Erase"));
    // Waits for the end of the erase too, so that no work is still running when the fixture takes
    // the manager down.
    ASSERT_TRUE(waitUntil([&] { return engine()->erased() == 1 && !manager->isErasing(); }));
}

// Follows the mode from transfer to backup and back, counting full pass requests and moving the
// clock in small steps to see when a cycle starts.
TEST_F(SyncTab, FullBackupAsksForACycleInASecondTransferForNothing)
{
    configure();
    ASSERT_FALSE(manager->isSyncing());
    // A whole-library copy into the shared folder is asked for first, with
    // what it writes and where; cancelled, nothing changes.
    qobject_cast<QPushButton *>(find(QStringLiteral("mode-backup")))->click();
    ASSERT_TRUE(view->openDialog());
    EXPECT_EQ(view->openDialog()->windowTitle(), QStringLiteral("Keep a Full Backup in the Sync Folder?"));
    EXPECT_TRUE(view->openDialog()->text().contains(QStringLiteral("complete copy of this library")));
    // The dialog shows the path in the form of the platform, so the stored path is converted
    // before it is looked for.
    EXPECT_TRUE(view->openDialog()->text().contains(
        QDir::toNativeSeparators(h.settings.stringValue(SyncManager::folderPathKey()))));
    answer(QStringLiteral("Cancel"));
    settle();
    // Nothing has been stored yet, and an empty mode counts as transfer, as the checked button
    // below confirms.
    EXPECT_EQ(h.settings.stringValue(QStringLiteral("syncMode")), QString());
    EXPECT_TRUE(qobject_cast<QPushButton *>(find(QStringLiteral("mode-transfer")))->isChecked());
    EXPECT_FALSE(qobject_cast<QPushButton *>(find(QStringLiteral("mode-backup")))->isChecked());
    // The manager may not have asked for a maintainer at this point, and none at all is as good as
    // one without requests.
    EXPECT_TRUE(!mirror || mirror->fullPassRequests() == 0);

    qobject_cast<QPushButton *>(find(QStringLiteral("mode-backup")))->click();
    answer(QStringLiteral("Start Full Backup"));
    EXPECT_EQ(h.settings.stringValue(QStringLiteral("syncMode")), QStringLiteral("backup"));
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->fullPassRequests(), 1);
    // The pass after this cycle finds another device writing the backup, which gave no name.
    const QString writer = QStringLiteral("eeeeeeee-0000-4000-8000-000000000005");
    // Set before the clock moves, because the pass that follows the cycle reads it. With no name
    // for the other device, the row falls back on its identity.
    mirror->setOutcome({MirrorPassOutcome::Kind::blocked, writer, std::nullopt});
    // Brackets the delay of one second: still idle after 0.9, and started once another 0.1 makes
    // 1.0.
    advanceSeconds(h.clock, 0.9);
    EXPECT_FALSE(manager->isSyncing());
    advanceSeconds(h.clock, 0.1);
    EXPECT_TRUE(manager->isSyncing());
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("backupBlocked")) != nullptr; }));
    EXPECT_EQ(find<CaptureOptionValueRow>(QStringLiteral("backupBlocked"))->value(), writer);
    EXPECT_EQ(find(QStringLiteral("deleteBackup")), nullptr) << "no deletion of the backup being kept";
    // The block is lifted before the takeover, so that a pass following the claim does not bring
    // the row back.
    mirror->setOutcome({});
    emit find<CaptureOptionButtonRow>(QStringLiteral("takeOverBackup"))->activated();
    ASSERT_TRUE(waitUntil([&] { return mirror->claims() == 1 && find(QStringLiteral("backupBlocked")) == nullptr; }));
    settle();
    // Lets any cycle that is still scheduled run out. Otherwise it could start after the change to
    // transfer and look as if that change had caused it.
    advanceSeconds(h.clock, 1);
    ASSERT_TRUE(waitUntil([&] { return !manager->isSyncing(); }));
    settle();

    qobject_cast<QPushButton *>(find(QStringLiteral("mode-transfer")))->click();
    settle();
    // Half a second longer than the delay after choosing backup, so a cycle asked for by the
    // change to transfer would have begun by now.
    advanceSeconds(h.clock, 1.5);
    EXPECT_FALSE(manager->isSyncing());
    // Still the single request from the change to backup: going back to transfer adds none.
    EXPECT_EQ(mirror->fullPassRequests(), 1);
    // The backup is no longer being kept, so its deletion is on offer now.
    EXPECT_NE(find(QStringLiteral("deleteBackup")), nullptr);

    // A value of no known mode reads as transfer and offers nothing of the backup's.
    h.settings.setValue(QStringLiteral("syncMode"), QStringLiteral("mirror-v2"));
    settle();
    EXPECT_TRUE(find(QStringLiteral("Mode"))->findChild<QLabel *>(QStringLiteral("footnote"))->text().startsWith(
        QStringLiteral("The sync folder holds only temporary transfer data")));
    // In known transfer mode this button was there a moment ago; the unknown value takes it away.
    EXPECT_EQ(find(QStringLiteral("deleteBackup")), nullptr);
    EXPECT_EQ(find(QStringLiteral("takeOverBackup")), nullptr);
    // The footnote describes transfer, yet neither button is checked, since the stored value
    // matches neither mode.
    EXPECT_FALSE(qobject_cast<QPushButton *>(find(QStringLiteral("mode-transfer")))->isChecked());
    EXPECT_FALSE(qobject_cast<QPushButton *>(find(QStringLiteral("mode-backup")))->isChecked());
}

// Each outcome of a restore or deletion must end up in the same caption. The steps share one
// maintainer, and the call counts at the end cover all of them.
TEST_F(SyncTab, RestoreAndDeleteReportTheirOutcome)
{
    configure();
    // Opens the restore dialog, checks its question and confirms. The dialog does not appear at
    // once, so it is waited for. A failed assertion in here leaves the lambda, not the test.
    const auto restore = [&](const QString &question) {
        emit find<CaptureOptionButtonRow>(QStringLiteral("restoreBackup"))->activated();
        ASSERT_TRUE(waitUntil([&] { return view->openDialog() != nullptr; }));
        EXPECT_EQ(view->openDialog()->text(), question);
        answer(QStringLiteral("Restore"));
    };
    const QString noManifest = QStringLiteral("The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.");

    // No maintainer can be had.
    mirrorAvailable = false;
    restore(noManifest);
    ASSERT_TRUE(waitUntil([&] { return !captionText(QStringLiteral("backupFlowMessage")).isEmpty(); }));
    EXPECT_EQ(captionText(QStringLiteral("backupFlowMessage")), QStringLiteral("Restore is not available right now."));

    // The maintainer's own account of the restore is shown as it comes.
    mirrorAvailable = true;
    // Set before the restore, because the maintainer is made during it and copies this text as it
    // is created.
    restoreText = QStringLiteral("Restored 0 items; 5 already current.");
    restore(noManifest);
    ASSERT_TRUE(waitUntil([&] { return captionText(QStringLiteral("backupFlowMessage")) == restoreText; }));

    QDir().mkpath(h.syncFolder + QStringLiteral("/pellorin-sync/backup"));
    // Writes the manifest by hand where the question looks for it. Its itemCount of 12 becomes the
    // "12 items" in the question expected below.
    QFile manifest(h.syncFolder + QStringLiteral("/pellorin-sync/backup/library.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(R"({"itemCount": 12, "version": 1})");
    // Closing writes out what is buffered, so the file is complete when the dialog reads it.
    manifest.close();
    // The maintainer exists by now, so the text is given to it directly; changing restoreText
    // would not reach it.
    mirror->setRestoreText(QStringLiteral("Restored 3 items; 1 already current, 2 failed."));
    restore(QStringLiteral("The backup in the sync folder offers 12 items. Missing items are restored; newer local versions are kept."));
    ASSERT_TRUE(waitUntil([&] { return captionText(QStringLiteral("backupFlowMessage")).startsWith(QStringLiteral("Restored 3")); }));
    // Two of the three attempts count, since the first had no maintainer to call.
    EXPECT_EQ(mirror->restores(), 2);

    // No failure gives the pane's own sentence, while a failure text is shown unchanged. As the
    // two messages differ, the second wait cannot pass on what the first round left behind.
    for (const auto &[failure, message] : {std::pair{std::optional<QString>(), QStringLiteral("The backup in the sync folder was deleted.")},
                                           std::pair{std::optional<QString>(QStringLiteral("Permission denied: backup")),
                                                     QStringLiteral("Permission denied: backup")}}) {
        mirror->setDeleteFailure(failure);
        emit find<CaptureOptionButtonRow>(QStringLiteral("deleteBackup"))->activated();
        EXPECT_EQ(view->openDialog()->windowTitle(), QStringLiteral("Delete Backup in the Sync Folder?"));
        answer(QStringLiteral("Delete"));
        ASSERT_TRUE(waitUntil([&] { return captionText(QStringLiteral("backupFlowMessage")) == message; }))
            << captionText(QStringLiteral("backupFlowMessage")).toStdString();
    }
    EXPECT_EQ(mirror->deletions(), 2);
}

// Covers the picker's possible ends in turn: cancelled, a folder that is refused, and a usable
// one. Sync must stay off until the last.
TEST_F(SyncTab, SwitchingOnWithoutAFolderAsksForOneAndRefusesTheLibrary)
{
    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    // Without a stored folder, the switch has to ask for one instead of starting straight away.
    h.settings.remove(SyncManager::folderPathKey());
    manager->start(h.library, container);
    settle();
    auto *toggle = find<CaptureOptionRow>(QStringLiteral("syncSwitch"));
    ASSERT_FALSE(toggle->isOn());

    // Cancelled picker: still off.
    emit toggle->toggled(true);
    settle();
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_EQ(h.settings.stringValue(SyncManager::providerKey()), QStringLiteral("off"));
    // Looked up afresh, because the pane may have been rebuilt and the earlier pointer left
    // behind.
    EXPECT_FALSE(find<CaptureOptionRow>(QStringLiteral("syncSwitch"))->isOn());

    // A folder inside the library, and the library's parent, are refused with a word why.
    const QString inside = h.library + QStringLiteral("/Sync");
    // The folder is created first, so that it is refused for where it lies and not for being
    // absent.
    QDir().mkpath(inside);
    for (const QString &folder : {inside, h.temp.path()}) {
        // One answer for each round. The picker takes it out, so the list is empty again
        // afterwards.
        pickerAnswers = {folder};
        emit find<CaptureOptionRow>(QStringLiteral("syncSwitch"))->toggled(true);
        settle();
        EXPECT_FALSE(captionText(QStringLiteral("folderMessage")).isEmpty()) << folder.toStdString();
        EXPECT_EQ(h.settings.stringValue(SyncManager::providerKey()), QStringLiteral("off"));
        // A refusal must come before anything is written into the chosen folder.
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/pellorin-sync")));
    }
    EXPECT_FALSE(manager->isEnabled());

    const QString shared = h.temp.filePath(QStringLiteral("Elsewhere"));
    QDir().mkpath(shared);
    pickerAnswers = {shared};
    emit find<CaptureOptionRow>(QStringLiteral("syncSwitch"))->toggled(true);
    settle();
    EXPECT_EQ(captionText(QStringLiteral("folderMessage")), QString());
    // The sync folder must be open to its owner alone. On Unix, Qt reports the owner's rights a
    // second time as User when the owner is the current user, so mode 0700 reads as 0x7700. The
    // mask keeps all four groups, and any right for group or others would break the equality.
    EXPECT_EQ(QFileInfo(shared + QStringLiteral("/pellorin-sync")).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // A second Settings object on the same file shows that the choice was written out and not
    // merely held in memory.
    Settings reread(h.settings.fileName());
    EXPECT_EQ(reread.stringValue(SyncManager::providerKey()), QStringLiteral("icloud"));
    // The stored path is the canonical one, so a temporary folder reached through a symbolic link
    // still compares equal.
    EXPECT_EQ(reread.stringValue(SyncManager::folderPathKey()), QFileInfo(shared).canonicalFilePath());
    ASSERT_TRUE(waitUntil([&] { return manager->isEnabled(); })) << "the switch starts sync";
    settle();
    EXPECT_EQ(labelText(QStringLiteral("statusText")), QStringLiteral("Active via Sync Folder"));

    emit find<CaptureOptionRow>(QStringLiteral("syncSwitch"))->toggled(false);
    settle();
    EXPECT_FALSE(manager->isEnabled());
    // Read through a new object again, so that switching off is also checked in the file.
    EXPECT_EQ(Settings(h.settings.fileName()).stringValue(SyncManager::providerKey()), QStringLiteral("off"));
}

// Switching sync on adds the mode switch and its rows below Sync Now: the
// button stays where the pointer was, and what takes its place is nothing.
TEST_F(SyncTab, SwitchingOnAddsControlsBelowAndMovesNothingUnderThePointer)
{
    h.settings.setValue(SyncManager::providerKey(), QStringLiteral("off"));
    manager->start(h.library, container);
    // Taller than the fixture's default, and shown, because positions mean something only after
    // the layout has run.
    view->resize(600, 900);
    view->show();
    settle();
    // Gives the widget's top left corner in the coordinates of the view. A missing widget gives
    // (-1, -1), which fails the y() > 0 checks that serve as the sign of a finished layout.
    const auto at = [&](const QString &name) {
        QWidget *widget = find(name);
        return widget ? widget->mapTo(view.get(), QPoint(0, 0)) : QPoint(-1, -1);
    };
    ASSERT_EQ(find(QStringLiteral("mode-backup")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return at(QStringLiteral("syncNow")).y() > 0; })) << "never laid out";
    // Both positions are taken before the switch is used, since the pane may be rebuilt
    // afterwards.
    const QPoint syncNowBefore = at(QStringLiteral("syncNow"));
    const QPoint switchBefore = at(QStringLiteral("syncSwitch"));

    emit find<CaptureOptionRow>(QStringLiteral("syncSwitch"))->toggled(true);
    // Waits for the new controls to be placed, not just created; one that has no layout yet would
    // be measured at the top.
    ASSERT_TRUE(waitUntil([&] {
        return manager->isEnabled() && find(QStringLiteral("mode-backup")) != nullptr
               && at(QStringLiteral("mode-backup")).y() > 0;
    }));
    settle();
    EXPECT_EQ(at(QStringLiteral("syncNow")), syncNowBefore);
    EXPECT_EQ(at(QStringLiteral("syncSwitch")), switchBefore);
    // Comparing with the lower edge rules out overlap: a button at y = 100 that is 30 high needs
    // the mode buttons to start below 130.
    const int syncNowBottom = syncNowBefore.y() + find(QStringLiteral("syncNow"))->height();
    EXPECT_GT(at(QStringLiteral("mode-transfer")).y(), syncNowBottom);
    EXPECT_GT(at(QStringLiteral("mode-backup")).y(), syncNowBottom);
}

// Checks the wording for past and future moments against a fixed present, so the result does not
// depend on when the test runs.
TEST(RelativeDateText, NamesTheLargestWholeUnit)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    struct Case {
        qint64 secondsAgo;
        QString text;
    };
    // A negative value lies in the future: -3 × 3600 moves the moment three hours ahead. Only
    // whole units count, so 8 days make one week and 400 days one year. A single day, week or year
    // is put in words, while a single minute keeps its number.
    for (const Case &c : {Case{10, QStringLiteral("now")}, Case{60, QStringLiteral("1 minute ago")},
                          Case{7200, QStringLiteral("2 hours ago")}, Case{86400, QStringLiteral("yesterday")},
                          Case{3 * 86400, QStringLiteral("3 days ago")}, Case{8 * 86400, QStringLiteral("last week")},
                          Case{400 * 86400, QStringLiteral("last year")}, Case{-3 * 3600, QStringLiteral("in 3 hours")}})
        EXPECT_EQ(RelativeDateText::describe(now.addSecs(-c.secondsAgo), now), c.text) << c.secondsAgo;
}

} // namespace
