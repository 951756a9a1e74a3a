// SPDX-License-Identifier: AGPL-3.0-or-later
// Two libraries, each with its own store, recorder, applier and sync
// manager, sharing one sync folder. Nothing but the managers' own timers
// (moved by a manual clock) carries a capture and a rename across.
#include "ApplierTestLibrary.h"
#include "ManagerTestSupport.h"

#include "Pellorin/library/collections/CollectionMetadata.h"
#include "Pellorin/library/folders/FolderHierarchyService.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/syncbridge/manager/SyncQuitGuard.h"
#include "platform/objectstore/ModelContext.h"
#include "Pellorin/syncbridge/recorder/EngineChangeRecorder.h"

#include "platform/core/NotificationCenter.h"

#include "Tarvane/journal/EpochFile.h"

#include <QSignalSpy>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr qint64 base = 1'750'000'000;

struct LibraryDevice {
    explicit LibraryDevice(const QString &settingsPath, qint64 driveBytes = 0)
        : library([](LibraryServices services) { return std::make_unique<EngineChangeRecorder>(services); },
                  driveBytes)
        , operations(library.services())
        , settings(settingsPath)
    {
    }
    EngineChangeRecorder &recorder() { return static_cast<EngineChangeRecorder &>(*library.recorder); }

    ApplierTestLibrary library;
    ItemOperationService operations;
    Settings settings;
    std::unique_ptr<SyncManager> manager;
    std::shared_ptr<SyncEngine> engine; // the one the recorder records into
};

class ManagerLibraries : public ::testing::Test {
protected:
    ManagerLibraries()
    {
        // A journal that already has its epoch, as after any first device.
        EpochFile epoch;
        epoch.epochID = QStringLiteral("test-epoch");
        epoch.createdAt = QDateTime::currentDateTimeUtc();
        epoch.createdBy = ids[0];
        writeTestFile(h.syncFolder + QStringLiteral("/pellorin-sync/syncv1/epoch.json"), epoch.encoded());
        for (int i = 0; i < 2; ++i)
            devices.push_back(
                std::make_unique<LibraryDevice>(h.temp.filePath(QStringLiteral("settings%1.ini").arg(i))));
        NotificationCenter::shared().observe(QStringLiteral("SyncApplied"), &context,
            [this](const QVariantMap &) { notices << QStringLiteral("applied"); });
    }
    ~ManagerLibraries() override
    {
        // The cycles' threads hold the appliers, whose index batches run on
        // after a cycle: both end before the libraries they work on go.
        for (auto &d : devices) {
            if (d->manager) {
                d->manager->stop();
                if (d->manager->hasRunningWork()) {
                    QSignalSpy ended(d->manager.get(), &SyncManager::workEnded);
                    EXPECT_TRUE(ended.wait(60000));
                }
            }
            d->library.applier->waitForIndexing();
        }
    }

    void startDevice(int i)
    {
        LibraryDevice &d = *devices[size_t(i)];
        d.settings.setValue(SyncManager::providerKey(), QStringLiteral("icloud"));
        d.settings.setValue(SyncManager::folderPathKey(), h.syncFolder);

        SyncManagerServices services = h.services();
        services.settings = &d.settings;
        services.seedOnConfigure = true;
        services.library = d.library.services();
        services.deviceIdentity = [id = ids[i]] { return std::optional<QString>(id); };
        services.createEngine = SyncManagerServices::standard().createEngine;
        if (engineClock)
            services.engineClock = engineClock;
        services.createApplier = [&d](const QString &, const std::shared_ptr<ModelContainer> &) {
            auto applier = d.library.applier;
            return std::optional<SyncManagerApplier>(
                SyncManagerApplier{ applier, [applier] { return applier->drainContentRequests(); } });
        };
        services.attachRecorder = [&d](const std::shared_ptr<SyncEngine> &engine, std::function<void(double)> cycle) {
            if (!engine) {
                d.recorder().detachEngine();
                return;
            }
            d.recorder().setCycleScheduler(
                [cycle](std::chrono::milliseconds delay) { cycle(double(delay.count()) / 1000.0); });
            d.recorder().attachEngine(engine);
            d.engine = engine;
        };
        services.recordContentRequest = [&d](const QString &uuid) { d.recorder().recordContentRequest(uuid); };
        services.reloadCollections = [&d](std::function<void()> done) {
            d.library.collections.reloadCollections(std::move(done));
        };
        d.manager = std::make_unique<SyncManager>(std::move(services));
        d.manager->start(d.library.root(), d.library.container);
        ASSERT_TRUE(waitUntil([&] { return d.manager->isEnabled(); }));
    }

    // Moves the managers' clock a second at a time, letting each cycle and
    // walk end, until `reached` holds.
    bool runUntil(const std::function<bool()> &reached, int seconds)
    {
        for (int s = 0; s < seconds && !reached(); ++s) {
            // Changes reach the engine on the recorder's own thread: the
            // manual clock must not run past them before they are queued.
            for (auto &d : devices) {
                if (!d->manager)
                    continue;
                QFuture<void> queued = d->recorder().awaitQueuedRecords();
                if (!waitUntil([&] { return queued.isFinished(); }, 30000))
                    return false;
            }
            advanceSeconds(h.clock, 1);
            if (engineClock)
                engineClock->advance(std::chrono::seconds(1));
            const bool idle = waitUntil(
                [&] {
                    for (auto &d : devices) {
                        if (d->manager && d->manager->isSyncing())
                            return false;
                    }
                    return true;
                },
                30000);
            if (!idle)
                return false;
        }
        return reached();
    }

    LibraryDevice &a() { return *devices[0]; }
    LibraryDevice &b() { return *devices[1]; }

    // Items 1…count in A's "Projects/Birds", each page `pieces` random pieces
    // long: text that does not pack smaller.
    void addRandomPages(int count, int pieces, quint32 seed)
    {
        QRandomGenerator random(seed);
        for (int n = 1; n <= count; ++n) {
            QString page = QStringLiteral("word%1 ").arg(n);
            for (int i = 0; i < pieces; ++i)
                page += QChar(u'a' + char16_t(random.bounded(26))) + QString::number(random.generate() % 1000);
            a().library.addItem(testItem(testUuid(n), base + n, QStringLiteral("Projects/Birds")), page);
        }
    }
    // A has offered its whole library to the journal on its own.
    bool aHasOfferedItsLibrary()
    {
        return runUntil([&] { return a().manager->pendingOpsCount() == 0 && a().manager->lastSyncAt().isValid()
                                  && h.clock.now() > std::chrono::seconds(20); },
            120);
    }

    ManagerHarness h;
    const QStringList ids = { QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"),
        QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7") };
    std::vector<std::unique_ptr<LibraryDevice>> devices;
    // The engines' own clock, moved with the managers' when set (retries wait on it).
    std::shared_ptr<ManualSyncClock> engineClock;
    QStringList notices;
    QObject context;
};

} // namespace

TEST_F(ManagerLibraries, ACaptureAndARenameOnOneReachTheOtherByTheManagersAlone)
{
    startDevice(0);
    startDevice(1);

    // The capture on A: folder, row, meta.json, and the recorder's upsert.
    ItemMeta meta = testItem(testUuid(1), base + 1);
    auto item = a().library.addItem(meta, QStringLiteral("gannet"));
    a().recorder().recordItemUpsert(ItemMeta::from(*item), a().library.itemFolderPath(meta), false);
    ASSERT_TRUE(runUntil([&] { return b().library.item(testUuid(1)) != nullptr; }, 90));
    b().library.applier->waitForIndexing();
    EXPECT_FALSE(b().library.item(testUuid(1))->contentPending());
    EXPECT_TRUE(b().library.searchFinds(QStringLiteral("gannet"), testUuid(1)));
    EXPECT_FALSE(notices.isEmpty());

    a().operations.renameItem(*item, QStringLiteral("Renamed on A"), *a().library.container);
    ASSERT_TRUE(
        runUntil([&] { return b().library.item(testUuid(1))->title() == QStringLiteral("Renamed on A"); }, 90));

    for (LibraryDevice *d : { &a(), &b() }) {
        EXPECT_EQ(d->manager->consecutiveFailedCycles(), 0) << d->manager->lastError().toStdString();
        EXPECT_TRUE(d->manager->problems().isEmpty());
    }
}

TEST_F(ManagerLibraries, AJoiningDeviceReceivesTheWholeLibrary)
{
    // A's library from before sync: nothing of it was ever recorded.
    auto inbox = a().library.addItem(testItem(testUuid(1), base + 1), QStringLiteral("albatross"));
    a().library.addItem(testItem(testUuid(2), base + 2, QStringLiteral("Projects/Birds")), QStringLiteral("bittern"));
    ItemMeta bare = testItem(testUuid(3), base + 3);
    bare.snapshots.clear();
    a().library.addItem(bare);
    QDir().mkpath(a().library.archiv() + QStringLiteral("/Empty/Nested"));
    auto collection = a().library.collections.createCollection(QStringLiteral("Seabirds"));
    ASSERT_TRUE(collection);
    ASSERT_TRUE(a().library.collections.addItem(testUuid(1), collection->path, true));

    startDevice(0);
    // A offers its library to the journal on its own, then B joins.
    ASSERT_TRUE(aHasOfferedItsLibrary());
    startDevice(1);
    const auto holdsAll = [&] {
        for (int n = 1; n <= 3; ++n) {
            const auto item = b().library.item(testUuid(n));
            if (!item || item->contentPending())
                return false;
        }
        return QFileInfo::exists(b().library.archiv() + QStringLiteral("/Empty/Nested"))
            && CollectionMetadata::read(b().library.collectionPath(QStringLiteral("Seabirds")))
                   .value_or(CollectionMetadata{})
                   .items.contains(testUuid(1));
    };
    ASSERT_TRUE(runUntil(holdsAll, 180));
    b().library.applier->waitForIndexing();
    EXPECT_TRUE(b().library.searchFinds(QStringLiteral("bittern"), testUuid(2)));
    EXPECT_EQ(b().library.item(testUuid(2))->physicalFolderPath(), QStringLiteral("Projects/Birds"));
    EXPECT_TRUE(b().manager->seedingPeerIDs().isEmpty());
    EXPECT_TRUE(a().manager->seedingPeerIDs().isEmpty());
}

TEST_F(ManagerLibraries, APullThatFillsTheDriveRecordsNoneOfWhatItHalfPlacedAndEndsOnceThereIsRoom)
{
    // B joins with its items' folders on a drive of their own; a file takes
    // all of it but room for a few of A's pages, so the pull stages each
    // page whole on the disk and runs out while placing them.
    constexpr qint64 driveBytes = 32 * 1024 * 1024;
    devices[1] = std::make_unique<LibraryDevice>(h.temp.filePath(QStringLiteral("settings1.ini")), driveBytes);
    SmallDrive *drive = b().library.drive();
    if (!drive)
        GTEST_SKIP() << "this run cannot mount a small drive";
    engineClock = std::make_shared<ManualSyncClock>(quint64(QDateTime::currentMSecsSinceEpoch()));
    constexpr int items = 16;
    // Each page takes its room on the drive.
    addRandomPages(items, 100000, 85);
    startDevice(0);
    ASSERT_TRUE(aHasOfferedItsLibrary());

    const QString filler = b().library.archiv() + QStringLiteral("/.filler");
    {
        const qint64 room = 1200 * 1024; // two or three of A's pages
        const qint64 free = QStorageInfo(b().library.archiv()).bytesAvailable();
        ASSERT_GT(free, room);
        QFile file(filler);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        for (qint64 written = 0; written < free - room; written += block.size())
            ASSERT_EQ(file.write(block), block.size());
        ASSERT_TRUE(file.flush());
    }

    testing::internal::CaptureStdout();
    startDevice(1);
    const auto holds = [&] {
        int held = 0;
        for (int n = 1; n <= items; ++n) {
            const auto item = b().library.item(testUuid(n));
            held += item && !item->contentPending() ? 1 : 0;
        }
        return held;
    };
    // It pulls until the drive is full, and says which drive waits for room.
    const bool filled = runUntil([&] { return !b().manager->noSpaceDrive().isEmpty(); }, 120);
    const int heldWhenFull = holds();
    const QString errorWhenFull = b().manager->lastError();
    QStringList halfPlaced;
    QDirIterator staged(b().library.archiv(), {QStringLiteral(".sync-incoming-*")},
                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (staged.hasNext())
        halfPlaced << staged.next();

    // Room given back: the manager sees it and pulls again within a few
    // seconds, not after the cycle timer or a retry delay.
    const bool removed = QFile::remove(filler);
    const auto freedAt = h.clock.now();
    const bool resumed = removed && runUntil([&] { return b().manager->noSpaceDrive().isEmpty(); }, 60);
    const auto resumedAfter = h.clock.now() - freedAt;
    const bool whole = resumed && runUntil([&] { return holds() == items; }, 600);
    // What B recorded meanwhile has reached the journal, and A has read it.
    runUntil([&] { return b().manager->pendingOpsCount() == 0; }, 30);
    runUntil([] { return false; }, 5);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_TRUE(filled) << "the drive never filled: " << b().manager->lastError().toStdString() << printed.toStdString();
    ASSERT_TRUE(removed);
    ASSERT_TRUE(whole) << printed.toStdString();

    EXPECT_GT(heldWhenFull, 0) << "the drive filled before any page was placed";
    EXPECT_LT(heldWhenFull, items);
    EXPECT_TRUE(errorWhenFull.startsWith(QStringLiteral("Not enough space on "))) << errorWhenFull.toStdString();
    EXPECT_TRUE(halfPlaced.isEmpty()) << halfPlaced.join(u' ').toStdString();
    EXPECT_LT(resumedAfter, std::chrono::seconds(qint64(SyncManager::timerInterval)));
    // No folder op naming an item's folder: not in B's outbox, none refused by A.
    QStringList recordedFolders;
    for (const auto &entry : b().engine->stateSnapshot().outbox) {
        if (entry.op.kind == SyncOp::Kind::folderUpsert)
            recordedFolders.append(entry.op.subjectID);
    }
    for (const QString &subject : std::as_const(recordedFolders))
        EXPECT_FALSE(FolderHierarchyService::isItemDirectoryName(subject.section(QLatin1Char('/'), -1))) << subject.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("is not a name this library gives its folders"))) << printed.toStdString();
    // The two libraries end equal, file for file.
    const auto filesOf = [](const QString &archiv) {
        QMap<QString, qint64> files;
        QDirIterator it(archiv, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            files.insert(QDir(archiv).relativeFilePath(file.filePath()), file.size());
        }
        return files;
    };
    EXPECT_EQ(filesOf(b().library.archiv()), filesOf(a().library.archiv()));
}

TEST_F(ManagerLibraries, AQuitDuringAPullEndsOnceTheCycleHasAndTheNextStartCompletesThePull)
{
    // Pages large enough that B's first pull is still placing them when the quit comes.
    constexpr int items = 12;
    addRandomPages(items, 40000, 31);
    startDevice(0);
    ASSERT_TRUE(aHasOfferedItsLibrary());

    // B joins; the second its first cycle starts, the application is asked to quit.
    startDevice(1);
    bool pulling = false;
    for (int s = 0; s < 60 && !pulling; ++s) {
        advanceSeconds(h.clock, 1);
        pulling = b().manager->isSyncing();
        if (!pulling) {
            ASSERT_TRUE(waitUntil([&] { return !a().manager->isSyncing(); }, 30000));
        }
    }
    ASSERT_TRUE(pulling);
    const auto holds = [&] {
        int held = 0;
        for (int n = 1; n <= items; ++n) {
            const auto item = b().library.item(testUuid(n));
            held += item && !item->contentPending() ? 1 : 0;
        }
        return held;
    };
    int heldAtQuit = -1;
    {
        SyncQuitGuard guard(*b().manager);
        QSignalSpy released(&guard, &SyncQuitGuard::quitReleased);
        bool heldWhileWorking = false;
        // Asked in the middle of the pull's first store step, while its
        // thread waits for this one (or, should it store nothing, as the
        // cycle ends), from the application's own loop.
        const auto quit = [&] {
            if (heldAtQuit >= 0)
                return;
            heldAtQuit = holds();
            QCoreApplication::quit();
            heldWhileWorking = guard.isHoldingQuit() && b().manager->hasRunningWork();
        };
        QObject context;
        QObject::connect(&b().library.context(), &ModelContext::objectChanged, &context, quit);
        QObject::connect(b().manager.get(), &SyncManager::cycleEnded, &context, quit);
        // The application's own loop serves the stopped cycle until its thread ended.
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(heldWhileWorking);
        ASSERT_EQ(released.count(), 1);
        EXPECT_TRUE(released.front().front().toBool()) << "the quit ran out of patience";
        EXPECT_FALSE(b().manager->hasRunningWork());
        EXPECT_FALSE(b().manager->isEnabled());
    }
    std::cout << "the quit came with " << heldAtQuit << " of " << items << " items in B's library, "
              << holds() << " were there when it let go\n";
    b().library.applier->waitForIndexing();

    // Nothing half placed stays behind, and the next start pulls the rest.
    const auto halfPlaced = [&] {
        QStringList found;
        QDirIterator staged(b().library.archiv(), {QStringLiteral(".sync-incoming-*")},
                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (staged.hasNext())
            found << staged.next();
        return found;
    };
    EXPECT_TRUE(halfPlaced().isEmpty()) << halfPlaced().join(u' ').toStdString();
    b().manager.reset();
    startDevice(1);
    ASSERT_TRUE(runUntil([&] { return holds() == items; }, 300)) << b().manager->lastError().toStdString();
    b().library.applier->waitForIndexing();
    EXPECT_TRUE(b().library.searchFinds(QStringLiteral("word7"), testUuid(7)));
    EXPECT_EQ(b().manager->consecutiveFailedCycles(), 0) << b().manager->lastError().toStdString();
    EXPECT_TRUE(halfPlaced().isEmpty());
    const auto filesOf = [](const QString &archiv) {
        QMap<QString, qint64> files;
        QDirIterator it(archiv, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            files.insert(QDir(archiv).relativeFilePath(file.filePath()), file.size());
        }
        return files;
    };
    EXPECT_EQ(filesOf(b().library.archiv()), filesOf(a().library.archiv()));
}
