// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/crawler/CrawlConfiguration.h"
#include "Pellorin/crawler/CrawlLinkRewriter.h"
#include "Pellorin/crawler/CrawlManifest.h"
#include "Pellorin/crawler/CrawlServices.h"
#include "Pellorin/library/search/SearchIndexSupport.h"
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
// The stored rows of the pages a relink described (CrawlLinkRewriter::
// Relinked::records) made to say what their meta.json says: the hash and
// size of their snapshot.html and the item's size, which the item list, the
// detail pane and sync read from the store. Only rows that differ change;
// they are saved. Returns the updates of their search index entries, for the
// caller to run where the index is written (SearchIndexSupport::apply).
// Store work: on the thread of `modelContext`.
QList<SearchIndexSupport::BatchOp> refreshStoredRecords(
    const QList<CrawlLinkRewriter::PageRecord> &records, ModelContext &modelContext);
// The same for the shared library (the program's own services), its index
// entries updated on the thread pool.
void refreshStoredRecordsAndIndex(const QList<CrawlLinkRewriter::PageRecord> &records, ModelContext &modelContext);
// The pages whose links were rewritten reach sync and the item list as changed.
void touchRelinkedItems(
    const QStringList &dirNames, const CrawlManifest &manifest, ModelContext &modelContext,
    const LibraryServices &services = {});

} // namespace CrawlPageAdder
