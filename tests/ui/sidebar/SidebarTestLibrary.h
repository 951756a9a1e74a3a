// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/library/SyncChangeRecorder.h"
#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/folders/ArchivFolderOperations.h"
#include "Pellorin/library/model/DatabaseManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/operations/ItemOperationService.h"
#include "Pellorin/ui/sidebar/LibrarySidebar.h"
#include "platform/core/Settings.h"
#include "platform/objectstore/ModelContainer.h"
#include "platform/objectstore/ModelContext.h"

#include "ManualClock.h"
#include "TestHelpers.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

// A library folder with a real store, the services the folder operations
// need, settings of its own and a clock the test moves.
struct SidebarTestLibrary {
    // The order of the members matters: the initialisers below use those above them, such as root
    // from temp and layout from collections and recorder. Destruction runs in reverse, so the
    // temporary folder goes last.
    TempFolder temp;
    // Symbolic links are resolved first, as the tests compare paths as plain text. Library is
    // added afterwards because canonicalPath() returns an empty string for a path that does not
    // exist yet.
    QString root = QDir(temp.path()).canonicalPath() + QStringLiteral("/Library");
    QString archiv = root + QStringLiteral("/Archiv");
    Settings settings{temp.path() + QStringLiteral("/settings.ini")};
    // A shared instance and not one per library, so what it holds can carry over between tests.
    SyncChangeRecorder &recorder = SyncChangeRecorder::shared();
    CollectionManager collections{&recorder};
    FileStructureManager layout{&collections, &recorder};
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ItemOperationService> itemOperations;
    ManualClock clock;
    QString backLabel;
    // Kept apart from root and read anew on each call of the environment's callback, so a test can
    // change or clear it later.
    std::optional<QString> libraryRoot = root;

    // The library is laid out before the store is opened, because the store's file lies beneath
    // root. The item service comes last and gets pointers to members set up before it.
    SidebarTestLibrary()
    {
        collections.setLibraryURL(root);
        EXPECT_TRUE(layout.initializeLibrary(root));
        auto opened = ModelContainer::open(DatabaseManager::makeSchema(),
                                           ModelConfiguration::file(root + QStringLiteral("/Database/Model.sqlite")));
        EXPECT_TRUE(opened);
        container = *opened;
        itemOperations = std::make_unique<ItemOperationService>(LibraryServices{&layout, &collections, &recorder});
    }
    QString path(const QString &relative) const { return archiv + QLatin1Char('/') + relative; }
    // Missing parents are made too: "Work/Sub" gives both Work and Work/Sub.
    void makeFolders(const QStringList &relatives) const
    {
        for (const QString &relative : relatives)
            EXPECT_TRUE(QDir(archiv).mkpath(relative)) << qPrintable(relative);
    }
    // An item `n` saved in `folder` (relative to Archiv) with its item folder on disk.
    QString addItem(int n, const QString &folder)
    {
        // The number is padded to twelve digits, so 7 ends in 000000000007. Using the same n twice
        // in one library gives the same uuid.
        const QString uuid = QStringLiteral("5D1C6E0A-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
        auto item = std::make_shared<Item>(uuid, QStringLiteral("https://example.org/%1").arg(n), std::nullopt,
                                           QStringLiteral("Page %1").arg(n), QStringList(), QStringLiteral("example.org"),
                                           QDateTime(QDate(2025, 2, 3), QTime(4, 5, n % 60), QTimeZone::utc()),
                                           QStringList());
        // The store and the disk get the same folder, so both agree on where the item lies.
        item->setPhysicalFolderPath(folder);
        container->mainContext().insert(item);
        EXPECT_TRUE(container->mainContext().save());
        EXPECT_TRUE(layout.createItemDirectory(*item, folder));
        return uuid;
    }
    QString folderOf(const QString &uuid)
    {
        auto fetched = container->mainContext().fetch(FetchDescriptor<Item>{Item::Key::uuid.in(QStringList{uuid})});
        // Empty for a failed fetch and for an unknown uuid alike, so it cannot be told from an
        // item whose folder is empty.
        return fetched && !fetched->empty() ? fetched->front()->physicalFolderPath() : QString();
    }
    ArchivFolderOperations operations()
    {
        return ArchivFolderOperations(*container, *itemOperations, root, LibraryServices{&layout, &collections, &recorder});
    }
    SidebarEnvironment environment()
    {
        SidebarEnvironment env;
        // The callbacks capture this, so the library must outlive the environment and stay where
        // it is in memory.
        env.libraryRoot = [this] { return libraryRoot; };
        env.isInitialized = [] { return true; };
        env.container = [this] { return container; };
        env.folderOperations = [this] { return operations(); };
        env.moveItems = [this](const std::vector<std::shared_ptr<Item>> &items, const QString &destination) {
            return itemOperations->moveItems(items, destination, *container);
        };
        env.backTargetDescription = [this] { return backLabel; };
        env.setBackTargetDescription = [this](const QString &label) { backLabel = label; };
        env.collections = &collections;
        env.recorder = &recorder;
        env.settings = &settings;
        // Timers come from the manual clock, so delays run out only when a test advances it.
        env.timers = clock.factory();
        return env;
    }
    ArchivFolder folder(const QString &relative) const
    {
        ArchivFolder folder;
        folder.path = path(relative);
        // The name is the last part of the path: "Work/Sub" gives Sub. The disk is not consulted,
        // so the folder need not exist.
        folder.name = relative.section(QLatin1Char('/'), -1);
        return folder;
    }
};
