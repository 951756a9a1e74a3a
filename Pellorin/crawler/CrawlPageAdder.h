// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlServices.h"
#include "platform/core/Expected.h"
#include "platform/objectstore/ModelContext.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CrawlSessionController;
class Item;
class ModelContext;

// Keeps a finished crawl editable: finds the crawl an item belongs to,
// captures one of its pages again in the browser, or saves a further page
// into it, then updates crawl.json and the links between its pages. Also the
// hand-over of a crawl's pages to sync at the end of a run.
//
// crawl.json and an item's folder path may have come from another machine,
// so the crawl folder and every folder name read from the manifest are
// confined to the library before they are used.
namespace CrawlPageAdder {

struct Context {
    QString sessionID;
    QString crawlFolderURL; // absolute path of the crawl folder
    QString crawlFolderRelativePath; // below Archiv
    CrawlConfiguration configuration;
    CrawlManifest manifest;
};

// <crawlFolder>/crawl.json decoded; nothing when it cannot be read or decoded.
std::optional<CrawlManifest> readManifest(const QString &crawlFolder);
// The crawl of `item`, crawl.json read on the calling thread; nothing when
// the item is no page of a readable crawl.
std::optional<Context> loadContext(const Item &item, const CrawlServices &services = {});
// The same, crawl.json read on the thread pool.
QCoro::Task<std::optional<Context>> context(std::shared_ptr<Item> item, CrawlServices services = {});

// Failures are reported by their user-visible text.
QCoro::Task<Expected<bool, QString>> recapture(std::shared_ptr<Item> item, QPointer<ModelContext> modelContext,
    CrawlServices services = {}, const CrawlSessionController *controller = nullptr);
QCoro::Task<Expected<bool, QString>> addPage(QUrl url, Context context, std::optional<QString> parentItemDirName,
    QPointer<ModelContext> modelContext, CrawlServices services = {}, const CrawlSessionController *controller = nullptr);

// The end of a crawl run: releases what sync held back for the session and
// records the crawl's manifest and changed pages.
void recordCrawlForSync(const QStringList &dirNames, const CrawlManifest &manifest, const QString &crawlFolderURL,
    ModelContext &modelContext, const LibraryServices &services = {});
// The pages whose links were rewritten reach sync and the item list as changed.
void touchRelinkedItems(
    const QStringList &dirNames, const CrawlManifest &manifest, ModelContext &modelContext,
    const LibraryServices &services = {});

} // namespace CrawlPageAdder
