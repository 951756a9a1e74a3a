// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// What the web-view tests of the viewers share: a library folder with its
// store in a temporary folder, set as the program's library for each test,
// and one FixtureServer for the whole suite whose requests each test counts
// from zero.
#include "FixtureServer.h"
#include "TestHelpers.h"

#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/library/model/Item.h"
#include "Pellorin/library/model/Snapshot.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/objectstore/ModelContainer.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

class ViewerLibraryFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { server = new FixtureServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        root = library.filePath(QStringLiteral("Library"));
        QDir().mkpath(root + QStringLiteral("/Archiv/Inbox"));
        FileStructureManager::shared().setLibraryRootURL(root);
        auto opened = ModelContainer::open(
            Schema(QStringLiteral("1.0.0"), {&Item::entityDescription(), &Snapshot::entityDescription()}),
            ModelConfiguration::file(library.filePath(QStringLiteral("Model.sqlite"))));
        ASSERT_TRUE(opened);
        container = *opened;
        server->clearRequests();
        // The viewers' own documents outlive a test in the program's cache: each test starts without them.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/viewer")).removeRecursively();
    }
    void TearDown() override { FileStructureManager::shared().setLibraryRootURL(std::nullopt); }

    static inline FixtureServer *server = nullptr;
    TempFolder library;
    QString root;
    std::shared_ptr<ModelContainer> container;
    ReaderNavigationState navState;
};
