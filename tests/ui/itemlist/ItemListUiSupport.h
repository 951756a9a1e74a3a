// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "ItemListTestLibrary.h"
#include "ManualClock.h"

#include "Pellorin/app/FocusManager.h"
#include "Pellorin/itemlist/ItemListFetchCache.h"
#include "Pellorin/library/disk/FileStructureManager.h"
#include "Pellorin/ui/itemlist/ItemListModel.h"
#include "Pellorin/ui/itemlist/ItemListView.h"
#include "platform/objectstore/ModelContext.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

// A plain item `n` of the fixtures, in `folder`, captured `n` hours in.
inline TestItem plainItem(int n, const QString &folder = QStringLiteral("Inbox"))
{
    return {.number = n, .title = QStringLiteral("Item %1").arg(n), .hour = double(n), .folder = folder};
}

// Inserts all and saves once: a large fixture without a save per item.
inline void addInOneSave(TestLibrary &library, const std::vector<TestItem> &specs)
{
    FileStructureManager::shared().setLibraryRootURL(library.root());
    std::vector<std::pair<std::shared_ptr<Item>, QString>> added;
    for (const TestItem &spec : specs) {
        auto item = std::make_shared<Item>(uuidOf(spec.number), QStringLiteral("https://%1/p/%2").arg(spec.domain).arg(spec.number),
                                           std::nullopt, spec.title, QStringList(), spec.domain, hoursIn(spec.hour), spec.tags);
        item->setPhysicalFolderPath(spec.folder);
        item->setIsFavorite(spec.favorite);
        item->setIsRead(spec.read);
        item->setCrawlSessionID(spec.session);
        item->setIsCrawlLandingPage(spec.landing);
        item->setSizeBytes(spec.size);
        item->setHasHtmlFormat(true);
        library.container->mainContext().insert(item);
        added.emplace_back(item, spec.folder);
    }
    ASSERT_TRUE(library.container->mainContext().save());
    // Each item has its folder, as a capture leaves it, for the meta.json writes.
    for (const auto &[item, folder] : added)
        ASSERT_TRUE(FileStructureManager::shared().createItemDirectory(*item, folder));
}

// A list view over its own library and cache; the debounce runs on a clock the test moves.
struct ListSetup {
    TestLibrary library;
    ManualClock cacheClock;
    ManualClock clock;
    QElapsedTimer elapsed;
    FocusManager focus;
    std::unique_ptr<ItemListFetchCache> cache;
    bool showDeleteButton = true;
    QStringList confirmed;
    QStringList deleted;
    QString backDescription;
    std::unique_ptr<ItemListView> view;

    ListSetup() { elapsed.start(); }

    void open()
    {
        FileStructureManager::shared().setLibraryRootURL(library.root());
        ItemListFetchCache::Options options;
        options.timers = cacheClock.factory();
        options.nowMs = [this] { return qint64(cacheClock.now().count()); };
        options.libraryRoot = [this]() -> std::optional<QString> { return library.root(); };
        options.searchIndex = &library.searchIndex;
        cache = std::make_unique<ItemListFetchCache>(options);
        cache->prewarm(library.container);
        ItemListEnvironment env;
        env.container = [this] { return library.container; };
        env.libraryRoot = [this]() -> std::optional<QString> { return library.root(); };
        env.focusManager = &focus;
        env.showDeleteButton = [this] { return showDeleteButton; };
        env.confirmDeletion = [this](const QStringList &uuids) { confirmed = uuids; };
        env.deleteItems = [this](const std::vector<std::shared_ptr<Item>> &items) {
            for (const auto &item : items)
                deleted << item->uuid();
        };
        env.backTargetDescription = [this] { return backDescription; };
        env.cache = cache.get();
        env.timers = clock.factory();
        view = std::make_unique<ItemListView>(env);
        view->resize(420, 700);
    }

    // Waits for the full query of the current key to have reached the view.
    bool settle()
    {
        // Saves reach the cache on the next turn of the event loop.
        QCoreApplication::processEvents();
        return waitUntil([this] {
            const auto entry = cache->entry(view->cacheKey());
            return entry && !entry->isFirstPageOnly && !cache->isInflight(view->cacheKey())
                   && entry->epoch == cache->epoch();
        }) && (view->refresh(), true);
    }

    ItemListModel &model() { return *view->model(); }
    QStringList texts()
    {
        QStringList out;
        for (int i = 0; i < model().rowCount(); ++i) {
            if (model().kind(i) == ItemListModel::RowKind::header || model().kind(i) == ItemListModel::RowKind::showMore)
                out << model().headerText(i);
        }
        return out;
    }
};
