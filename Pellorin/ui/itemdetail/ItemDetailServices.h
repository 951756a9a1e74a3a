// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/app/StoreContainer.h"
#include "Pellorin/crawler/CrawlPageAdder.h"
#include "Pellorin/export/CrawlExportService.h"
#include "Pellorin/export/ItemExportKind.h"
#include "platform/core/Expected.h"
#include "platform/core/SingleShotTimer.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppState;
class Item;
class ModelContext;

// What the detail pane reaches outside itself: the store, the exports, the
// crawl a page belongs to, the desktop and the application's requests. The
// program's come from `fromAppState`; tests hand in their own library and
// record what the pane asked for.
struct ItemDetailServices {
    std::function<StoreContainerPtr()> container;
    // An export of one item: its error text, or nothing when it was written or cancelled.
    std::function<QCoro::Task<std::optional<QString>>(std::shared_ptr<Item>, ItemExportKind)> exportItem;
    // The combined export of a crawl; it shows its own outcome.
    std::function<QCoro::Task<>(CrawlExportFormat, QString sessionID, QString title, ModelContext *)> exportWholeCrawl;
    std::function<void(std::vector<std::shared_ptr<Item>>)> deleteItems;
    // Opens the quick-capture window prefilled with the address.
    std::function<void(const QUrl &)> requestQuickCapture;
    std::function<void(const QUrl &)> openURL;
    // Opens a file-manager window on the folder's contents.
    std::function<void(const QString &folder)> openFolder;
    std::function<QCoro::Task<std::optional<CrawlPageAdder::Context>>(std::shared_ptr<Item>)> crawlContext;
    std::function<QCoro::Task<Expected<bool, QString>>(QUrl, CrawlPageAdder::Context, std::optional<QString> sourceFolder,
                                                       QPointer<ModelContext>)>
        addPageToCrawl;
    std::function<QCoro::Task<Expected<bool, QString>>(std::shared_ptr<Item>, QPointer<ModelContext>)> recapture;
    // The timers of the "Link copied!" badges.
    SingleShotTimer::Factory timers = &SingleShotTimer::make;

    static ItemDetailServices fromAppState(AppState &appState);
};
